// Booking a game from another copy's exchange file: what the files and memory become, the
// schedule slot, the series, the day change, the messages, and the files refused whole.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/ExportResults.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/ScheduleDay.h"
#include "league/Team.h"
#include "platform/files.h"
#include "platform/journal.h"
#include "platform/paths.h"
#include "results/GameImport.h"
#include "results/ImportedGameLines.h"
#include "support/ExchangeFileFixture.h"
#include "support/LeagueFixtures.h"
#include "support/NothingLeftToSave.h"
#include "support/RecordingLeagueUi.h"
#include "support/UnsteppedChanges.h"
#include "support/WriteFailure.h"

namespace {

constexpr int DAY = 91; // the fixture league's opening day: two games of four teams
constexpr std::size_t TEAM_BLOCK = TEAM_RECORD_SIZE + TEAM_STAFF_RECORD_SIZE;

template <class T> T At(const std::string& bytes, std::size_t offset) {
    T value{};
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}
template <class T> void Put(std::string& bytes, std::size_t offset, T value) {
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

// Where the parts of an exchange file lie.
struct CLayout {
    explicit CLayout(const std::string& bytes)
        : visitors(At<int32_t>(bytes, TEAM_BLOCK)),
          homeTeam(TEAM_BLOCK + 4 + static_cast<std::size_t>(visitors) * EXPORTED_PLAYER_SIZE),
          home(At<int32_t>(bytes, homeTeam + TEAM_BLOCK)) {}
    std::size_t Team(int side) const { return side == 0 ? 0 : homeTeam; }
    int Count(int side) const { return side == 0 ? visitors : home; }
    std::size_t Player(int side, int i) const {
        return Team(side) + TEAM_BLOCK + 4 + static_cast<std::size_t>(i) * PLAYER_RECORD_SIZE;
    }
    std::size_t Line(int side, int i) const {
        return Team(side) + TEAM_BLOCK + 4 + static_cast<std::size_t>(Count(side)) * PLAYER_RECORD_SIZE +
               static_cast<std::size_t>(i) * PLAYER_GAME_RESULT_SIZE;
    }
    int32_t visitors;
    std::size_t homeTeam;
    int32_t home;
};

std::map<std::string, std::string> LeagueFiles() {
    std::map<std::string, std::string> files;
    for (const std::string& name : ListFolder(LeaguePath("")))
        if (!IsPlainFolder(LeaguePath(name)))
            files[name] = ReadWholeFile(LeaguePath(name)).value_or("");
    return files;
}

std::vector<CPlayerRecord> PlayersInMemory() {
    std::vector<CPlayerRecord> players;
    for (const auto& player : g_allPlayers)
        players.push_back(player->Record());
    return players;
}

bool SameBytes(const void* a, const void* b, std::size_t size) { return std::memcmp(a, b, size) == 0; }

// Whether the team record stored is the exchange file's (at offset of its bytes) but for the
// standings the import's step stores from the won-lost counters, as a game played here does
// (games behind, place, magic number).
bool IsFilesTeamRecord(const CTeamRecord& stored, const std::string& bytes, std::size_t offset) {
    CTeamRecord expected = At<CTeamRecord>(bytes, offset);
    expected.m_gamesBehind = stored.m_gamesBehind;
    expected.m_divisionPlace = stored.m_divisionPlace;
    expected.m_magicNumber = stored.m_magicNumber;
    return SameBytes(&expected, &stored, TEAM_RECORD_SIZE);
}

// What the news steps saw.
struct CNewsCall {
    int step;
    std::vector<CPlayerGameResult> lines[2];
    int visitors;
    int home;
    CGameResultRecord result;
};
std::vector<CNewsCall> g_newsCalls;
template <int STEP> void RecordNews(CGameResultRecord result, int visitors, int home) {
    g_newsCalls.push_back({STEP, {g_importedGameLines[0], g_importedGameLines[1]}, visitors, home, result});
    if (STEP == 2)
        ClearImportedGameLines();
}

class GameImportTest : public ::testing::Test {
protected:
    GameImportTest() : m_saved{g_importNewsSteps[0], g_importNewsSteps[1], g_importNewsSteps[2]} {
        g_importNewsSteps[0] = RecordNews<0>;
        g_importNewsSteps[1] = RecordNews<1>;
        g_importNewsSteps[2] = RecordNews<2>;
        g_newsCalls.clear();
        GoToDay(DAY);
    }
    ~GameImportTest() override {
        for (int i = 0; i < 3; ++i)
            g_importNewsSteps[i] = m_saved[i];
        ClearImportedGameLines();
    }

    static CScheduleDay Day(int number = DAY) {
        CScheduleDay day;
        day.Load(number);
        return day;
    }
    // The exchange file of the day's slot, played on the "other copy".
    std::string Export(int slot) {
        const CScheduledGame& game = Day().m_games[slot];
        return ExportQuickGame(game.m_homeTeam, game.m_visitingTeam, game.m_gameId);
    }
    static int GameId(int slot) { return Day().m_games[slot].m_gameId; }
    // The exchange file as it arrived from the other copy.
    static void Write(int gameId, const std::string& bytes) {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(WriteWholeFileAtomic(GameResultPath(gameId), bytes));
    }
    // The day as the test arranges it before the import.
    static void ArrangeDay(CScheduleDay& day) {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(day.Save(DAY));
    }

    CTestLeague m_league{CTestLeagueSpec{}};
    CRecordingLeagueUi m_ui;
    CImportNewsStep m_saved[3];
};

} // namespace

TEST_F(GameImportTest, BothTeamsAndPlayersTakeTheFilesVersionsAndTheSlotItsResult) {
    const std::string bytes = Export(0);
    ASSERT_FALSE(bytes.empty());
    const CLayout layout(bytes);
    ASSERT_GT(layout.visitors, 0);
    ASSERT_GT(layout.home, 0);
    {
        CScheduleDay day = Day();
        day.m_games[0].m_timesPlayed = 2;
        day.m_games[0].m_wasStarted = 1;
        ArrangeDay(day);
    }
    const int someone = At<int16_t>(bytes, layout.Player(1, 0) + offsetof(CPlayerRecord, m_id));
    g_allPlayers[someone - 1]->m_sortScore = 7.5; // a transient value that stays
    const std::string leagueFile = ReadWholeFile(LeaguePath("league.dat")).value_or("");
    const std::vector<CPlayerRecord> before = PlayersInMemory();

    EXPECT_TRUE(ImportGameResult(GameId(0), DAY, true));
    EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{"Import complete !|"});

    const std::string teams = ReadWholeFile(LeaguePath("Teams.dat")).value_or("");
    const std::string staff = ReadWholeFile(LeaguePath("Teams2.dat")).value_or("");
    const std::string players = ReadWholeFile(LeaguePath("players.dat")).value_or("");
    std::vector<bool> listed(g_allPlayers.size() + 1, false);
    int numbers[2] = {};
    for (int side = 0; side < 2; ++side) {
        const std::size_t team = layout.Team(side);
        numbers[side] = At<uint8_t>(bytes, team + offsetof(CTeamRecord, m_number));
        EXPECT_TRUE(IsFilesTeamRecord(At<CTeamRecord>(teams, numbers[side] * TEAM_RECORD_SIZE), bytes, team));
        EXPECT_EQ(staff.compare(numbers[side] * TEAM_STAFF_RECORD_SIZE, TEAM_STAFF_RECORD_SIZE, bytes,
                                team + TEAM_RECORD_SIZE, TEAM_STAFF_RECORD_SIZE),
                  0);
        for (int i = 0; i < layout.Count(side); ++i) {
            const std::size_t record = layout.Player(side, i);
            const int id = At<int16_t>(bytes, record + offsetof(CPlayerRecord, m_id));
            listed[static_cast<std::size_t>(id)] = true;
            EXPECT_EQ(players.compare(id * PLAYER_RECORD_SIZE, PLAYER_RECORD_SIZE, bytes, record,
                                      PLAYER_RECORD_SIZE),
                      0)
                << id;
            EXPECT_TRUE(SameBytes(&g_allPlayers[id - 1]->Record(), bytes.data() + record, PLAYER_RECORD_SIZE))
                << id;
        }
    }
    EXPECT_EQ(g_allPlayers[someone - 1]->m_sortScore, 7.5);
    for (std::size_t id = 1; id <= g_allPlayers.size(); ++id) {
        if (!listed[id]) {
            EXPECT_TRUE(SameBytes(&g_allPlayers[id - 1]->Record(), &before[id - 1], PLAYER_RECORD_SIZE))
                << id;
        }
    }

    // The three news steps, in order, each with the lines in file order and both numbers.
    ASSERT_EQ(g_newsCalls.size(), 3u);
    const CGameResultRecord result = At<CGameResultRecord>(bytes, bytes.size() - GAME_RESULT_RECORD_SIZE);
    for (int step = 0; step < 3; ++step) {
        const CNewsCall& call = g_newsCalls[static_cast<std::size_t>(step)];
        EXPECT_EQ(call.step, step);
        EXPECT_EQ(call.visitors, numbers[0]);
        EXPECT_EQ(call.home, numbers[1]);
        EXPECT_TRUE(SameBytes(&call.result, &result, sizeof result));
        for (int side = 0; side < 2; ++side) {
            ASSERT_EQ(call.lines[side].size(), static_cast<std::size_t>(layout.Count(side)));
            for (int i = 0; i < layout.Count(side); ++i)
                EXPECT_TRUE(SameBytes(&call.lines[side][static_cast<std::size_t>(i)],
                                      bytes.data() + layout.Line(side, i), PLAYER_GAME_RESULT_SIZE));
        }
    }
    EXPECT_TRUE(g_importedGameLines[0].empty() && g_importedGameLines[1].empty());

    const CScheduledGame& slot = Day().m_games[0];
    EXPECT_EQ(slot.m_homeRuns, result.m_homeRuns);
    EXPECT_EQ(slot.m_visitorRuns, result.m_visitorRuns);
    EXPECT_EQ(slot.m_innings, result.m_innings);
    EXPECT_EQ(slot.m_winningPitcher, result.m_winningPitcher);
    EXPECT_EQ(slot.m_losingPitcher, result.m_losingPitcher);
    EXPECT_EQ(slot.m_isPlayed, 1);
    EXPECT_EQ(slot.m_timesPlayed, 2);
    EXPECT_EQ(slot.m_wasStarted, 1);
    EXPECT_EQ(Day().m_games[1].m_isPlayed, 0);
    // The day is not complete: no day change, and the import itself leaves league.dat alone.
    EXPECT_EQ(g_league->m_dayNumber, DAY);
    EXPECT_EQ(ReadWholeFile(LeaguePath("league.dat")).value_or(""), leagueFile);
    // The exchange file is kept.
    EXPECT_EQ(ReadWholeFile(GameResultPath(GameId(0))).value_or(""), bytes);
}

TEST_F(GameImportTest, PostseasonRunsCreditTheSeriesAndTheRestartIsReported) {
    const std::string exported = Export(0);
    ASSERT_FALSE(exported.empty());
    const CScheduledGame scheduled = Day().m_games[0];
    struct Case {
        int visitorRuns, homeRuns;
        bool postseason, restarted;
        int visitorWins, homeWins;
    } const cases[] = {
        {5, 3, true, false, 1, 0},  // more visitor runs: the visitors' series win
        {4, 4, true, true, 0, 1},   // equal runs: the home team's
        {2, 6, true, false, 0, 1},  //
        {5, 3, false, false, 0, 0}, // regular season: no series win
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.visitorRuns) + "-" + std::to_string(c.homeRuns));
        CScheduleDay day = Day();
        day.m_games[0].ClearResult();
        ArrangeDay(day);
        g_league->m_isPostseason = c.postseason ? 1 : 0;
        g_league->m_postseasonRound = 1;
        g_league->m_postseasonRoundCount = 1;
        g_league->SetSeriesTeam(0, 0, 1, scheduled.m_visitingTeam);
        g_league->SetSeriesTeam(0, 1, 1, scheduled.m_homeTeam);
        g_league->SetSeriesWins(0, 0, 1, 0);
        g_league->SetSeriesWins(0, 1, 1, 0);
        std::string bytes = exported;
        const std::size_t result = bytes.size() - GAME_RESULT_RECORD_SIZE;
        Put<int32_t>(bytes, result + offsetof(CGameResultRecord, m_homeRuns), c.homeRuns);
        Put<int32_t>(bytes, result + offsetof(CGameResultRecord, m_visitorRuns), c.visitorRuns);
        Put<uint8_t>(bytes, result + offsetof(CGameResultRecord, m_isRestart), c.restarted ? 1 : 0);
        Write(scheduled.m_gameId, bytes);
        m_ui.ClearEvents();

        EXPECT_TRUE(ImportGameResult(scheduled.m_gameId, DAY, true));
        EXPECT_EQ(g_league->GetSeriesWins(0, 0, 1), c.visitorWins);
        EXPECT_EQ(g_league->GetSeriesWins(0, 1, 1), c.homeWins);
        EXPECT_EQ(Day().m_games[0].m_visitorRuns, c.visitorRuns);
        std::vector<std::string> messages;
        if (c.restarted)
            messages.push_back("The game " + GetTeamName(scheduled.m_visitingTeam) + " @ " +
                               GetTeamName(scheduled.m_homeTeam) + "|was RESTARTED !!!");
        messages.push_back("Import complete !|");
        EXPECT_EQ(m_ui.Messages(), messages);
        // Each said once the import's step holds.
        for (const CLeagueUiEvent& event : m_ui.Events())
            EXPECT_FALSE(event.stepOpen) << event.line1;
    }
}

TEST_F(GameImportTest, TheLastOpenGameOfTheCurrentDayChangesTheDayOnce) {
    const std::string bytes = Export(0);
    ASSERT_FALSE(bytes.empty());
    struct Case {
        int leagueDay;
        int expectedDay;
    } const cases[] = {{DAY, DAY + 1}, {DAY - 1, DAY - 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leagueDay);
        GoToDay(c.leagueDay);
        CScheduleDay day = Day();
        day.m_games[0].ClearResult();
        day.m_games[1].m_isPlayed = 1;
        ArrangeDay(day);
        EXPECT_TRUE(ImportGameResult(GameId(0), DAY, false));
        EXPECT_EQ(g_league->m_dayNumber, c.expectedDay);
    }
    EXPECT_TRUE(m_ui.Messages().empty());
}

// The import's step holds everything it changed, the standings its game moved with the rest:
// saving everything the program keeps afterwards writes nothing.
TEST_F(GameImportTest, NothingIsLeftToSaveAfterAnImport) {
    ASSERT_FALSE(Export(0).empty());
    {
        CLayingOutLeague layingOut;
        StoreStandingsAsComputed();
    }
    ASSERT_EQ(WhatSavingEverythingChanges(), std::vector<std::string>{});
    EXPECT_TRUE(ImportGameResult(GameId(0), DAY, false));
    EXPECT_EQ(g_league->m_dayNumber, DAY) << "the day is not complete: no day change";
    EXPECT_EQ(WhatSavingEverythingChanges(), std::vector<std::string>{});
}

TEST_F(GameImportTest, AVisitingSideWithoutPlayersReplacesOnlyItsTeamRecord) {
    const std::string exported = Export(0);
    ASSERT_FALSE(exported.empty());
    const CLayout layout(exported);
    std::string bytes =
        exported.substr(0, TEAM_BLOCK) + std::string(4, '\0') + exported.substr(layout.homeTeam);
    Write(GameId(0), bytes);
    const std::vector<CPlayerRecord> before = PlayersInMemory();

    EXPECT_TRUE(ImportGameResult(GameId(0), DAY, false));
    ASSERT_EQ(g_newsCalls.size(), 3u);
    EXPECT_TRUE(g_newsCalls[0].lines[0].empty());
    EXPECT_EQ(g_newsCalls[0].lines[1].size(), static_cast<std::size_t>(layout.home));
    const int visitors = At<uint8_t>(bytes, offsetof(CTeamRecord, m_number));
    CTeam team;
    team.Load(visitors);
    EXPECT_TRUE(IsFilesTeamRecord(team.Record(), bytes, 0));
    for (int i = 0; i < layout.visitors; ++i) {
        const int id = At<int16_t>(exported, layout.Player(0, i) + offsetof(CPlayerRecord, m_id));
        EXPECT_TRUE(SameBytes(&g_allPlayers[id - 1]->Record(), &before[id - 1], PLAYER_RECORD_SIZE)) << id;
    }
}

TEST_F(GameImportTest, ADamagedOrHostileFileIsRefusedWholeAndChangesNothing) {
    const std::string exported = Export(0);
    ASSERT_FALSE(exported.empty());
    const CLayout layout(exported);
    const std::size_t id0 = layout.Player(0, 0) + offsetof(CPlayerRecord, m_id);
    const std::size_t id1 = layout.Player(0, 1) + offsetof(CPlayerRecord, m_id);
    const std::size_t line0 = layout.Line(0, 0) + offsetof(CPlayerGameResult, m_playerId);
    const std::size_t line1 = layout.Line(0, 1) + offsetof(CPlayerGameResult, m_playerId);
    const std::size_t homeNumber = layout.homeTeam + offsetof(CTeamRecord, m_number);
    const int visitorsNumber = At<uint8_t>(exported, offsetof(CTeamRecord, m_number));
    // A player of the league in neither organisation of the file.
    int outsider = 0;
    {
        std::vector<bool> listed(g_allPlayers.size() + 1, false);
        for (int side = 0; side < 2; ++side)
            for (int i = 0; i < layout.Count(side); ++i)
                listed[static_cast<std::size_t>(
                    At<int16_t>(exported, layout.Player(side, i) + offsetof(CPlayerRecord, m_id)))] = true;
        for (std::size_t id = 1; id <= g_allPlayers.size() && outsider == 0; ++id)
            if (!listed[id])
                outsider = static_cast<int>(id);
        ASSERT_NE(outsider, 0);
    }
    const auto setId = [&](std::string& bytes, int id) {
        Put<int16_t>(bytes, id0, static_cast<int16_t>(id));
        Put<int32_t>(bytes, line0, id);
    };
    struct Case {
        const char* name;
        std::function<void(std::string&)> change;
    } const cases[] = {
        {"one byte short", [](std::string& b) { b.pop_back(); }},
        {"one byte long", [](std::string& b) { b.push_back('\0'); }},
        {"larger than two organisations", [](std::string& b) { b.resize(EXCHANGE_FILE_MAX + 1); }},
        {"visitors -1", [](std::string& b) { Put<int32_t>(b, TEAM_BLOCK, -1); }},
        {"visitors 251", [](std::string& b) { Put<int32_t>(b, TEAM_BLOCK, 251); }},
        {"team 0", [](std::string& b) { Put<uint8_t>(b, offsetof(CTeamRecord, m_number), 0); }},
        {"team beyond the league",
         [&](std::string& b) {
             Put<uint8_t>(b, homeNumber, static_cast<uint8_t>(g_league->GetTeamCount() + 1));
         }},
        {"both teams alike",
         [&](std::string& b) { Put<uint8_t>(b, homeNumber, static_cast<uint8_t>(visitorsNumber)); }},
        {"conference 2", [](std::string& b) { Put<uint8_t>(b, offsetof(CTeamRecord, m_conference), 2); }},
        {"player id 0", [&](std::string& b) { setId(b, 0); }},
        {"id beyond the players",
         [&](std::string& b) { setId(b, static_cast<int>(g_allPlayers.size()) + 1); }},
        {"id outside the organisation", [&](std::string& b) { setId(b, outsider); }},
        {"empty-marked record",
         [&](std::string& b) {
             Put<uint8_t>(b, layout.Player(0, 0) + offsetof(CPlayerRecord, m_isEmptySlot), 1);
         }},
        {"an id twice",
         [&](std::string& b) {
             Put<int16_t>(b, id1, At<int16_t>(b, id0));
             Put<int32_t>(b, line1, At<int32_t>(b, line0));
         }},
        {"payload of another player", [&](std::string& b) { Put<int32_t>(b, line0, At<int32_t>(b, line1)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = exported;
        c.change(bytes);
        Write(GameId(0), bytes);
        const auto files = LeagueFiles();
        const std::vector<CPlayerRecord> before = PlayersInMemory();
        m_ui.ClearEvents();

        EXPECT_FALSE(ImportGameResult(GameId(0), DAY, true));
        EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{"Invalid file !|Import not completed !"});
        EXPECT_TRUE(LeagueFiles() == files);
        const std::vector<CPlayerRecord> after = PlayersInMemory();
        ASSERT_EQ(after.size(), before.size());
        EXPECT_TRUE(SameBytes(after.data(), before.data(), before.size() * sizeof(CPlayerRecord)));
        EXPECT_TRUE(g_newsCalls.empty());
        EXPECT_TRUE(g_importedGameLines[0].empty() && g_importedGameLines[1].empty());
    }
}

TEST_F(GameImportTest, AMissingFileIsReportedWithItsPathAndTouchesNothing) {
    const auto files = LeagueFiles();
    g_importedGameLines[0].resize(3); // lines of an earlier import go all the same
    EXPECT_FALSE(ImportGameResult(GameId(0), DAY, true));
    EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{"File not found :|" + GameResultPath(GameId(0))});
    EXPECT_TRUE(LeagueFiles() == files);
    EXPECT_TRUE(g_newsCalls.empty());
    EXPECT_TRUE(g_importedGameLines[0].empty());
}

TEST_F(GameImportTest, PeerNamesArriveWithoutLinkMarkersOrLineBreaks) {
    std::string bytes = Export(0);
    ASSERT_FALSE(bytes.empty());
    const CLayout layout(bytes);
    const std::string teamName = "Port\xA7Town\nSharks";
    std::memset(bytes.data() + offsetof(CTeamRecord, m_name), 0, TEAM_NAME_WIDTH);
    std::memcpy(bytes.data() + offsetof(CTeamRecord, m_name), teamName.data(), teamName.size());
    Put<char>(bytes, offsetof(CTeamRecord, m_manager), '\n');
    const std::size_t player = layout.Player(1, 0);
    const int id = At<int16_t>(bytes, player + offsetof(CPlayerRecord, m_id));
    std::memcpy(bytes.data() + player + offsetof(CPlayerRecord, m_lastName), "Ro\xA7\rss\0", 7);
    std::memcpy(bytes.data() + player + offsetof(CPlayerRecord, m_firstName), "\nAl\0", 4);
    Write(GameId(0), bytes);

    EXPECT_TRUE(ImportGameResult(GameId(0), DAY, false));
    CTeam team;
    team.Load(At<uint8_t>(bytes, offsetof(CTeamRecord, m_number)));
    EXPECT_EQ(team.GetName(), "PortTownSharks");
    EXPECT_EQ(team.GetManager().find('\n'), std::string::npos);
    EXPECT_EQ(g_allPlayers[id - 1]->LastName(), "Ross");
    EXPECT_EQ(g_allPlayers[id - 1]->FirstName(), "Al");
    CPlayer stored;
    ASSERT_TRUE(ReadRecord(LeaguePath("players.dat"), id * static_cast<int64_t>(PLAYER_RECORD_SIZE),
                           &stored.Record(), PLAYER_RECORD_SIZE));
    EXPECT_EQ(stored.LastName(), "Ross");
}

TEST_F(GameImportTest, AWriteFailureStopsTheImportWhereItHappened) {
    const std::string bytes = Export(0);
    ASSERT_FALSE(bytes.empty());
    const auto files = LeagueFiles();
    {
        CWriteFailure full;
        EXPECT_FALSE(ImportGameResult(GameId(0), DAY, true));
    }
    ASSERT_FALSE(m_ui.Messages().empty());
    EXPECT_EQ(m_ui.Messages()[0].rfind("Could not save file :", 0), 0u);
    EXPECT_EQ(m_ui.Messages().back().find("Import complete"), std::string::npos);
    // Whatever the import wrote before the failure showed, its news with it, is undone.
    EXPECT_TRUE(LeagueFiles() == files);
    EXPECT_TRUE(g_importedGameLines[0].empty() && g_importedGameLines[1].empty());
    EXPECT_EQ(Day().m_games[0].m_isPlayed, 0);
}

// The import is one step: a write that fails anywhere in it puts every file and the players
// in memory back as they were, with one message naming the file and the import undone.
TEST_F(GameImportTest, AWriteFailureAnywhereUndoesTheWholeImport) {
    ASSERT_FALSE(Export(0).empty());
    const std::string undone = "The import of game " + std::to_string(GameId(0)) + " has been undone.";
    for (int n : {0, 1, 2, 12}) {
        SCOPED_TRACE("failing change " + std::to_string(n + 1));
        const auto files = LeagueFiles();
        const std::vector<CPlayerRecord> before = PlayersInMemory();
        m_ui.ClearEvents();
        filetest::FailWriteAfter(n, ENOSPC);
        EXPECT_FALSE(ImportGameResult(GameId(0), DAY, true));
        EXPECT_TRUE(filetest::HasFailedWrite());
        filetest::FailWriteAfter(-1, 0);

        ASSERT_EQ(m_ui.Messages().size(), 1u);
        EXPECT_EQ(m_ui.Messages()[0].rfind("Could not save file :|", 0), 0u) << m_ui.Messages()[0];
        EXPECT_NE(m_ui.Messages()[0].find(undone), std::string::npos) << m_ui.Messages()[0];
        EXPECT_TRUE(LeagueFiles() == files);
        const std::vector<CPlayerRecord> after = PlayersInMemory();
        ASSERT_EQ(after.size(), before.size());
        EXPECT_TRUE(SameBytes(after.data(), before.data(), before.size() * sizeof(CPlayerRecord)));
        EXPECT_TRUE(g_importedGameLines[0].empty() && g_importedGameLines[1].empty());
        EXPECT_EQ(Day().m_games[0].m_isPlayed, 0);
    }
    // Nothing is left over: the same file imports afterwards.
    m_ui.ClearEvents();
    EXPECT_TRUE(ImportGameResult(GameId(0), DAY, true));
    EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{"Import complete !|"});
    EXPECT_EQ(Day().m_games[0].m_isPlayed, 1);
}

TEST_F(GameImportTest, ImportAllBooksTheFoundGamesAndReportsTheMissingOne) {
    // A third open game on the day, whose file never came.
    CScheduleDay day = Day();
    ASSERT_TRUE(day.m_games[2].IsFree());
    day.m_games[2] = day.m_games[1];
    day.m_games[2].m_gameId = 4321;
    ArrangeDay(day);
    ASSERT_FALSE(Export(0).empty());
    const std::string second = Export(1);
    ASSERT_FALSE(second.empty());
    // From another machine, spelled in small letters.
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(RemoveFile(GameResultPath(GameId(1))));
        ASSERT_TRUE(
            WriteWholeFileAtomic(LeaguePath("EXPIMP/game" + std::to_string(GameId(1)) + ".exp"), second));
    }

    ImportAllGames(DAY);
    EXPECT_EQ(m_ui.Messages(), (std::vector<std::string>{"File not found :|" + GameResultPath(4321),
                                                         "All found games have|been imported !"}));
    EXPECT_EQ(g_newsCalls.size(), 6u);
    EXPECT_EQ(Day().m_games[0].m_isPlayed, 1);
    EXPECT_EQ(Day().m_games[1].m_isPlayed, 1);
    EXPECT_EQ(Day().m_games[2].m_isPlayed, 0);
    EXPECT_EQ(g_league->m_dayNumber, DAY);
}

// Import All is one step: a disk that stays full fails it once, with one message, and leaves
// the day's games and the league's files as they were.
TEST_F(GameImportTest, ImportAllOnAFullDiskIsUndoneWholeWithOneMessage) {
    ASSERT_FALSE(Export(0).empty());
    ASSERT_FALSE(Export(1).empty());
    const auto files = LeagueFiles();
    filetest::FailWritesFrom(0, ENOSPC);
    ImportAllGames(DAY);
    filetest::FailWritesFrom(-1, 0);
    ASSERT_EQ(m_ui.Messages().size(), 1u);
    EXPECT_EQ(m_ui.Messages()[0].rfind("Could not save file :|", 0), 0u) << m_ui.Messages()[0];
    EXPECT_TRUE(LeagueFiles() == files);
    EXPECT_EQ(Day().m_games[0].m_isPlayed, 0);
    EXPECT_EQ(Day().m_games[1].m_isPlayed, 0);
}
