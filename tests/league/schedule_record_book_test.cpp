// schedule.dat and records.dat.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "league/RecordBook.h"
#include "league/ScheduleDay.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "record_bytes.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingLeagueUi.h"
#include "support/TempFolder.h"
#include "support/WriteFailure.h"

namespace {

// Day n is the 504-byte record at n * 504, so day 365 starts at 183960. Loading must pick exactly
// that record, and saving must change no byte before or after it.
TEST(Schedule, Day365OccupiesOnlyItsRecord) {
    CTempProgramFolder folder;
    // Records 0 to 365 fill 366 * 504 bytes; the 30 bytes after them belong to no day and show
    // whether a save cuts or overwrites the end of the file.
    const std::string original = RandomBytes(366 * 504 + 30, 21);
    folder.WriteFile("test.lg/schedule.dat", original);

    CScheduleDay day;
    day.Load(365);
    EXPECT_EQ(Bytes(day), original.substr(183960, 504));
    // The last slot and the day number are changed so that the saved image differs from the loaded
    // one; a save that wrote nothing would otherwise pass.
    day.m_games[19].m_gameId = 4321;
    day.m_dayNumber = 365;
    ASSERT_TRUE(day.Save(365));
    EXPECT_TRUE(WrittenOnlyAt(original, folder.ReadFile("test.lg/schedule.dat"), 183960, Bytes(day)));
}

// A league without a schedule that saves a day (a simulated empty day) gets a whole calendar,
// the other days empty, so its schedule.dat never reads as a damaged, cut one.
TEST(Schedule, ADaySavedWithoutAFileStartsAWholeCalendar) {
    CTempProgramFolder folder;
    for (const int number : {92, SCHEDULE_LAST_DAY}) {
        // The second pass must also start without a file, or it would only write into the calendar
        // left by day 92.
        RemoveFile(LeaguePath("schedule.dat"));
        CScheduleDay day;
        day.m_games[0].m_gameId = 5;
        day.m_dayNumber = number;
        ASSERT_TRUE(day.Save(number));
        const std::string file = folder.ReadFile("test.lg/schedule.dat");
        // One more than the highest day, because record 0 takes up space ahead of day 1.
        const std::size_t days = std::max(number, SCHEDULE_DAYS) + 1;
        // This has to stop the test on a wrong size: with a file too short for the day, the
        // replace below would throw.
        ASSERT_EQ(file.size(), days * SCHEDULE_DAY_SIZE) << number;
        std::string expected(file.size(), '\0');
        expected.replace(static_cast<std::size_t>(number) * SCHEDULE_DAY_SIZE, SCHEDULE_DAY_SIZE, Bytes(day));
        EXPECT_EQ(file, expected);
    }
}

TEST(Schedule, BadDayNumbersAndMissingFilesLeaveTheDay) {
    CTempProgramFolder folder;
    CRecordingLeagueUi messages;
    CScheduleDay day;
    day.m_games[0].m_gameId = 17;
    day.Load(3); // no file
    EXPECT_EQ(day.m_games[0].m_gameId, 17);

    // Day 3 starts at 1512 and only 10 of its bytes exist.
    folder.WriteFile("test.lg/schedule.dat", RandomBytes(3 * 504 + 10, 22));
    // Number 0 is refused although the file has room for a record 0; valid days start at 1.
    for (int number : {0, -1, SCHEDULE_LAST_DAY + 1}) {
        day.Load(number);
        EXPECT_EQ(day.m_games[0].m_gameId, 17);
        EXPECT_FALSE(day.Save(number));
    }
    // A record cut short fills only what is there.
    day.m_dayNumber = 88;
    // The ten bytes reach the first game's id but not the day number, so the id changes while 88
    // stays.
    day.Load(3);
    EXPECT_NE(day.m_games[0].m_gameId, 17);
    EXPECT_EQ(day.m_dayNumber, 88);

    {
        CWriteFailure failure;
        EXPECT_FALSE(day.Save(200));
    }
    // Only the last message is compared, since the refused saves above are not checked for
    // messages of their own.
    EXPECT_EQ(messages.Messages().back(), FailedSaveMessage(LeaguePath("schedule.dat")));
}

TEST(Schedule, SlotsResultsAndTheWeekday) {
    CTempProgramFolder folder;
    CScheduleDay day;
    day.m_games[3].m_gameId = 30;
    day.m_games[7].m_gameId = 70;
    std::vector<int> used;
    for (int slot = 0; slot < SCHEDULE_GAMES_PER_DAY; ++slot)
        if (!day.Game(slot)->IsFree())
            used.push_back(day.Game(slot)->m_gameId);
    EXPECT_EQ(used, (std::vector<int>{30, 70}));
    // Slots run from 0 to 19; outside them the answer is a null pointer, so a caller with an
    // unchecked slot must test it.
    EXPECT_EQ(day.Game(20), nullptr);
    EXPECT_EQ(day.Game(-1), nullptr);

    CScheduledGame& game = *day.Game(3);
    game.RecordResult(12, 4, 5, 3, 10, 901, 902);
    // Recording a game again replaces the score and the pitchers but adds to the times played: the
    // runs go from 5 to 6, the count from 1 to 2.
    game.RecordResult(12, 4, 6, 3, 9, 903, 904);
    EXPECT_EQ(game.m_timesPlayed, 2);
    EXPECT_EQ(game.m_isPlayed, 1);
    EXPECT_EQ(game.m_homeRuns, 6); // the home team's runs
    EXPECT_EQ(game.m_visitorRuns, 3);
    EXPECT_EQ(game.m_winningPitcher, 903);
    EXPECT_EQ(game.GetHomeTeam(), 12);
    EXPECT_EQ(game.GetVisitingTeam(), 4);

    game.m_wasStarted = 1;
    // Clearing takes away the result only. The game id and both teams stay, so the game is still
    // on the schedule and can be played again.
    game.ClearResult();
    EXPECT_EQ(game.m_gameId, 30);
    EXPECT_EQ(game.GetHomeTeam(), 12);
    // The OR is 0 only when all four fields are 0.
    EXPECT_EQ(game.m_timesPlayed | game.m_isPlayed | game.m_wasStarted | game.m_homeRuns, 0);
    EXPECT_EQ(game.m_winningPitcher, 0);

    // Stored team numbers beyond 40 name no team.
    game.m_homeTeam = 41;
    game.m_visitingTeam = 255;
    // The getters answer 0 for 41 and 255, so callers can treat 0 as no team instead of indexing
    // with a stored number.
    EXPECT_EQ(game.GetHomeTeam(), 0);
    EXPECT_EQ(game.GetVisitingTeam(), 0);

    // The weekday is the first byte only; the other three round-trip.
    std::string bytes(2 * 504, '\0');
    // Day 1 starts at 504 and its weekday at byte 480 of the record. The next three bytes are
    // nonzero on purpose: reading all four as one little-endian integer would give 0x33221107, not
    // 7.
    bytes[504 + 480] = 7;
    bytes[504 + 481] = '\x11';
    bytes[504 + 482] = '\x22';
    bytes[504 + 483] = '\x33';
    bytes[504 + 500] = '\x44';
    folder.WriteFile("test.lg/schedule.dat", bytes);
    CScheduleDay loaded;
    loaded.Load(1);
    EXPECT_EQ(loaded.GetWeekday(), 7);
    loaded.SetWeekday(2);
    ASSERT_TRUE(loaded.Save(1));
    const std::string after = folder.ReadFile("test.lg/schedule.dat");
    // Only the first byte becomes 2; a four-byte store would have cleared the other three.
    EXPECT_EQ(after.substr(504 + 480, 4), std::string("\x02\x11\x22\x33"));
    EXPECT_EQ(after[504 + 500], '\x44');
}

TEST(RecordBook, EntriesLieWhereTheFileExpectsThem) {
    CTempProgramFolder folder;
    auto book = std::make_unique<CRecordBook>();
    CRecordBookEntry* homeRuns = book->LeagueEntry(1, RECORD_HOME_RUNS);
    ASSERT_NE(homeRuns, nullptr);
    homeRuns->m_count = 61;
    homeRuns->SetHolderName("Roger Maris");
    homeRuns->SetTeamName("A team name longer than twenty");
    CRecordBookEntry* average = book->TeamEntry(40, RECORD_BATTING_AVERAGE);
    ASSERT_NE(average, nullptr);
    average->m_rate = 0.406;
    book->TeamEntry(1, 34)->m_playerId = 1234;
    ASSERT_TRUE(book->Save());

    const std::string file = folder.ReadFile("test.lg/records.dat");
    // Two league sections of 47 entries and forty team sections of 35, at 96 bytes an entry: 2 *
    // 4512 + 40 * 3360 = 143424.
    ASSERT_EQ(file.size(), 143424u);
    int32_t count = 0;
    // League 1 starts after the 4512 bytes of league 0, and the home run entry lies 12 entries in:
    // 4512 + 12 * 96 = 5664.
    std::memcpy(&count, file.data() + 5664, 4);
    EXPECT_EQ(count, 61);
    EXPECT_EQ(file.substr(5664 + 16, 11), "Roger Maris");
    // The name is cut to 20 characters when it is set, and loading gives back the same cut name.
    EXPECT_EQ(file.substr(5664 + 56, 20), "A team name longer t");
    double rate = 0;
    // Team sections start at 9024 and team 40 is the fortieth: 9024 + 39 * 3360 = 140064, with the
    // rate 8 bytes into the entry.
    std::memcpy(&rate, file.data() + 140072, 8);
    EXPECT_EQ(rate, 0.406);
    std::memcpy(&count, file.data() + 9024 + 34 * 96 + 88, 4);
    EXPECT_EQ(count, 1234);

    auto loaded = std::make_unique<CRecordBook>();
    loaded->Load();
    EXPECT_EQ(loaded->LeagueEntry(1, RECORD_HOME_RUNS)->GetTeamName(), "A team name longer t");
    EXPECT_EQ(loaded->LeagueEntry(1, RECORD_HOME_RUNS)->GetHolderName(), "Roger Maris");
    EXPECT_FALSE(loaded->LeagueEntry(1, RECORD_HOME_RUNS)->IsEmpty());
    EXPECT_TRUE(loaded->LeagueEntry(0, RECORD_HOME_RUNS)->IsEmpty());
}

TEST(RecordBook, AccessorsKeepToTheSections) {
    auto book = std::make_unique<CRecordBook>();
    EXPECT_NE(book->LeagueEntry(0, 46), nullptr);
    EXPECT_NE(book->TeamEntry(1, 0), nullptr);
    // Leagues are 0 and 1 with entries 0 to 46; teams count from 1 to 40 with entries 0 to 34.
    // Each pair here is just outside one of these bounds.
    for (auto [league, entry] : {std::pair{-1, 0}, {2, 0}, {0, 47}, {1, -1}})
        EXPECT_EQ(book->LeagueEntry(league, entry), nullptr) << league << "," << entry;
    for (auto [team, entry] : {std::pair{0, 0}, {41, 0}, {1, 35}, {40, -1}})
        EXPECT_EQ(book->TeamEntry(team, entry), nullptr) << team << "," << entry;
    const CRecordBook& constBook = *book;
    // Team numbers start at 1 but the array at 0, so team 40 is section 39. The const accessor
    // must point to the same entry, not to a copy.
    EXPECT_EQ(constBook.TeamEntry(40, 34), &book->m_teamSections[39][34]);
}

TEST(RecordBook, EmptyBookSavesZerosAndShortFilesFillWhatTheyHold) {
    CTempProgramFolder folder;
    CRecordingLeagueUi messages;
    auto book = std::make_unique<CRecordBook>();
    book->Load(); // no file: stays empty
    ASSERT_TRUE(book->Save());
    EXPECT_EQ(folder.ReadFile("test.lg/records.dat"), std::string(143424, '\0'));

    // A short file fills the start; the rest keeps what the book held.
    book->TeamEntry(40, 34)->m_count = 5;
    folder.WriteFile("test.lg/records.dat", std::string(100, '\x01'));
    // 100 bytes cover the first entry and four bytes of the second, far short of team 40's last
    // entry, which keeps its 5.
    book->Load();
    EXPECT_EQ(book->LeagueEntry(0, 0)->m_count, 0x01010101);
    EXPECT_EQ(book->TeamEntry(40, 34)->m_count, 5);

    // A failed save leaves the old file whole.
    {
        // The limit leaves room for the old 100 bytes but not for the 143424 of the book.
        CWriteFailure failure(200);
        EXPECT_FALSE(book->Save());
    }
    EXPECT_EQ(folder.ReadFile("test.lg/records.dat"), std::string(100, '\x01'));
    EXPECT_EQ(messages.Messages().back(), FailedSaveMessage(LeaguePath("records.dat")));
}

} // namespace
