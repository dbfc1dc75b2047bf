// The league record and league.dat, the era records and the calendar.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/helpers.h"
#include "league/Calendar.h"
#include "league/Era.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/SeasonFeats.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "record_bytes.h"
#include "support/TempFolder.h"

namespace {

// A stored part with only the given changes.
template <class Change> std::string LeagueFile(Change change) {
    CLeagueRecord record{};
    change(record);
    return Bytes(record);
}

// The program folder of a test with a fresh league record and season feats.
class LeagueTest : public ::testing::Test {
protected:
    // The feats are created before the league because CLeague::Load fills g_specialFeats as well
    // as the record; TearDown releases the two in the opposite order.
    void SetUp() override {
        g_specialFeats = std::make_unique<CSpecialFeats>();
        g_league = std::make_unique<CLeague>();
    }
    void TearDown() override {
        g_league.reset();
        g_specialFeats.reset();
    }

    void WriteLeagueFile(const std::string& bytes) const { m_folder.WriteFile("test.lg/league.dat", bytes); }

    CTempProgramFolder m_folder;
};

TEST(Calendar, MonthLengthsAndDaysOfTheYear) {
    EXPECT_EQ(GetMonthLength(2), 28);
    EXPECT_EQ(GetMonthLength(4), 30);
    EXPECT_EQ(GetMonthLength(12), 31);
    EXPECT_EQ(GetMonthLength(13), 0);
    EXPECT_EQ(GetMonthLength(0), 0);
    EXPECT_EQ(GetMonthLength(-1), 0);

    struct Case {
        int day, month, expected;
    };
    // A valid date gives the days of the earlier months plus its own day: 1/3 is 31 + 28 + 1 = 60.
    // A day its month does not have, or a month outside 1..12, answers 1.
    const Case cases[] = {
        {1, 1, 1}, {31, 12, 365}, {1, 3, 60},  {30, 2, 1}, {28, 2, 59}, {31, 4, 1},
        {0, 5, 1}, {-3, 5, 1},    {15, 13, 1}, {15, 0, 1}, {1, 7, 182},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ComputeDayOfYear(c.day, c.month), c.expected) << c.day << "/" << c.month;
}

// The record is all zero here while several settings checked below are not, so those settings live
// outside the stored bytes. A record field with a nonzero default would break the first check.
TEST_F(LeagueTest, ConstructionGivesTheDefaultsAndAZeroRecord) {
    const CLeague& league = *g_league;
    EXPECT_EQ(Bytes(league.GetRecord()), std::string(LEAGUE_RECORD_SIZE, '\0'));
    EXPECT_EQ(league.m_boxScoreDays, 7);
    for (uint8_t choice :
         {league.m_htmlIncludeLeaders, league.m_htmlIncludeLeagueNews, league.m_htmlIncludeRecordBook,
          league.m_htmlIncludeHistory, league.m_htmlIncludeLeagueReports, league.m_htmlIncludeTeamNews,
          league.m_htmlPlayerPages, league.m_htmlIncludeBattingReport, league.m_htmlIncludePitchingReport,
          league.m_htmlIncludeFieldingReport, league.m_htmlIncludeTeamReports,
          league.m_htmlIncludeTeamHistory})
        EXPECT_EQ(choice, 1);
    EXPECT_EQ(league.m_adjustHittersBelowAb, 100);
    EXPECT_EQ(league.m_adjustPitchersBelowIp, 20);
    EXPECT_EQ(league.m_badHittersBelowAb, 0);
    EXPECT_EQ(league.m_badPitchersBelowIp, 0);
    EXPECT_EQ(league.m_makeGenericSplits, 1);
    EXPECT_EQ(league.m_talentFromWholeCareer, 1);
    EXPECT_EQ(league.m_isHistoricImport, 1);
    EXPECT_EQ(league.m_isChallengeMode, 0);
    EXPECT_EQ(league.m_databasePath, "stats");
    EXPECT_TRUE(league.m_loadedDatabasePath.empty());
    ASSERT_NE(league.m_era, nullptr);
    EXPECT_EQ(league.m_era->m_typicalRotation, 0);
    // The stored league count is still 0; the getter raises it to 1, so a loop over the leagues
    // visits at least one.
    EXPECT_EQ(league.GetLeagueCount(), 1);
}

// Random bytes fill the fields with arbitrary values, and Load has to keep them exactly as read.
// Save then replaces the record at the front of the file and leaves the tail behind it alone.
TEST_F(LeagueTest, RandomRecordRoundTripsEveryByteAndKeepsBytesPastIt) {
    const std::string image = RandomBytes(LEAGUE_RECORD_SIZE, 7);
    const std::string tail = "bytes another version left";
    WriteLeagueFile(image + tail);
    g_league->Load();
    EXPECT_EQ(Bytes(g_league->GetRecord()), image);

    g_league->m_year = 0x0A0B;
    {
        // The program saves the league's record only in a step.
        CLeagueStep step("The test's save of the league was interrupted and has been undone.");
        ASSERT_TRUE(g_league->Save());
        ASSERT_TRUE(step.Commit());
    }
    // m_year lies at offset 34, low byte first: 0x0A0B is stored as 0B, then 0A. No other byte may
    // differ from the file as first written.
    std::string expected = image + tail;
    expected[34] = '\x0B';
    expected[35] = '\x0A';
    EXPECT_EQ(m_folder.ReadFile("test.lg/league.dat"), expected);

    CLeague reloaded;
    reloaded.Load();
    EXPECT_EQ(Bytes(reloaded.GetRecord()), expected.substr(0, LEAGUE_RECORD_SIZE));
}

// Load derives the flag from m_challengeCode: 100000 leaves it off and 100001 turns it on. The
// comparison is signed, so -200000 counts as low and not as a huge code.
TEST_F(LeagueTest, ChallengeModeStartsAboveOneHundredThousand) {
    struct Case {
        int32_t code;
        uint8_t challenge;
    };
    for (const Case c :
         {Case{100000, 0}, Case{100001, 1}, Case{200000, 1}, Case{99999, 0}, Case{-200000, 0}}) {
        WriteLeagueFile(LeagueFile([&](CLeagueRecord& r) { r.m_challengeCode = c.code; }));
        // The flag starts at the opposite of the expected value, so a Load that left it alone
        // would fail in both directions.
        g_league->m_isChallengeMode = 1 - c.challenge;
        g_league->Load();
        EXPECT_EQ(g_league->m_isChallengeMode, c.challenge) << c.code;
    }
}

// With no league.dat, Load fills in the web defaults and stops: the feats and era files are
// present but stay unread, and the team count keeps its value in memory.
TEST_F(LeagueTest, LoadWithoutLeagueFileSetsWebDefaultsAndReadsNothingElse) {
    // Both files hold nonzero filler, so a stray read would show as a nonzero feat or era field
    // further down.
    m_folder.WriteFile("test.lg/special.dat", std::string(196, '\x05'));
    m_folder.WriteFile("Eras.dat", std::string(6 * ERA_RECORD_SIZE, '\x09'));
    g_league->m_htmlTextColor[0] = 'x';
    CopyToFixedField("/somewhere/else", g_league->m_siteFolder, sizeof(g_league->m_siteFolder));
    g_league->m_teamCount = 12;

    filetest::StartJournal();
    g_league->Load();
    const auto writes = filetest::TakeJournal();
    filetest::StopJournal();

    EXPECT_TRUE(writes.empty());
    EXPECT_EQ(ReadFixedField(g_league->m_htmlTextColor, 10), "#FFFFFF");
    EXPECT_EQ(ReadFixedField(g_league->m_htmlBackgroundColor, 10), "#353585");
    EXPECT_EQ(ReadFixedField(g_league->m_htmlLinkColor, 10), "#00FFFF");
    EXPECT_EQ(ReadFixedField(g_league->m_siteFolder, 40), "leaguesite");
    EXPECT_EQ(g_league->m_teamCount, 12);
    EXPECT_EQ(g_specialFeats->m_threeHomerGames, 0);
    EXPECT_EQ(g_league->m_era->m_pitcherEndurance, 0);
}

TEST_F(LeagueTest, LoadReadsTheSeasonFeatsAndTheLeaguesEra) {
    CEra era;
    era.SetName("Dead Ball");
    era.m_typicalRotation = 4;
    // Two zero records come first, so the named era is number 2 and begins at byte 160. Counting
    // from 1 would land on a zero record.
    m_folder.WriteFile("Eras.dat", std::string(2 * ERA_RECORD_SIZE, '\0') +
                                       std::string(reinterpret_cast<const char*>(&era), sizeof(era)));
    CSpecialFeats feats;
    feats.m_cycles = 2;
    feats.m_lastCyclePlayer = 417;
    m_folder.WriteFile("test.lg/special.dat",
                       std::string(reinterpret_cast<const char*>(&feats), sizeof(feats)));
    WriteLeagueFile(LeagueFile([](CLeagueRecord& r) { r.m_eraIndex = 2; }));

    g_league->Load();
    EXPECT_EQ(g_league->m_era->GetName(), "Dead Ball");
    EXPECT_EQ(g_league->m_era->m_typicalRotation, 4);
    EXPECT_EQ(g_specialFeats->m_cycles, 2);
    EXPECT_EQ(g_specialFeats->m_lastCyclePlayer, 417);
}

// Twelve characters and 18 zeros make a file of 30 bytes. Load overwrites just those bytes of the
// record, so the Z goes, while the fields at offsets 42 and 1072 keep what was in memory.
TEST_F(LeagueTest, ShortLeagueFileFillsOnlyWhatItHolds) {
    g_league->m_teamCount = 24; // offset 42, past the short file
    g_league->m_eraIndex = 3;   // offset 1072
    g_league->m_name[0] = 'Z';
    WriteLeagueFile("Short League" + std::string(18, '\0'));
    g_league->Load();
    EXPECT_EQ(g_league->GetName(), "Short League");
    EXPECT_EQ(g_league->m_teamCount, 24);
    EXPECT_EQ(g_league->m_eraIndex, 3);
}

TEST_F(LeagueTest, ThreeCharacterAbbreviationReadsBackExactly) {
    CLeagueConference& conference = g_league->m_leagues[1];
    conference.SetName("Northern League");
    conference.SetAbbreviation("NOR");
    conference.SetDivisionName(0, "East");
    ASSERT_TRUE(g_league->Save());

    CLeague reloaded;
    reloaded.Load();
    EXPECT_EQ(reloaded.GetConference(1).GetAbbreviation(), "NOR");
    EXPECT_EQ(reloaded.GetConference(1).GetName(), "Northern League");
    EXPECT_EQ(reloaded.GetConference(1).GetDivisionName(0), "East");
    // The second league starts at 696, its name takes 25 bytes and the abbreviation 3, so the E of
    // East follows NOR directly. Reading the abbreviation therefore has to stop at the field's
    // width, not at a zero.
    EXPECT_EQ(m_folder.ReadFile("test.lg/league.dat").substr(696 + 25, 4), "NORE");
}

// Load keeps the stored numbers and the getters bound them. Counts are cut to their limit, so 300
// teams become 40 and 9 divisions become 3. A team number above 40 becomes 0 instead, since
// cutting it to 40 would name a wrong team.
TEST_F(LeagueTest, OutOfRangeCountsAndTeamNumbersStayInRange) {
    WriteLeagueFile(LeagueFile([](CLeagueRecord& r) {
        r.m_teamCount = 300;
        r.m_leagueCount = 7;
        r.m_postseasonRound = 9;
        r.m_postseasonRoundCount = 200;
        r.m_eraIndex = 77;
        r.m_leagues[0].m_divisionCount = 9;
        r.m_leagues[1].m_divisionCount = 255;
        r.m_leagues[0].m_firstTeam = 250;
        r.m_leagues[0].m_lastTeam = 41;
        std::memset(r.m_leagues[0].m_divisionTeams, 200, sizeof(r.m_leagues[0].m_divisionTeams));
        std::memset(r.m_seriesTeams, 99, sizeof(r.m_seriesTeams));
        std::memset(r.m_leagues[0].m_name, 'N',
                    sizeof(r.m_leagues[0].m_name) + 3); // name and abbreviation unterminated
    }));
    g_league->Load();
    const CLeague& league = *g_league;

    EXPECT_EQ(league.m_teamCount, 300); // the stored bytes keep what was read
    EXPECT_EQ(league.GetTeamCount(), 40);
    EXPECT_EQ(league.GetLeagueCount(), 2);
    EXPECT_EQ(league.GetPostseasonRound(), 3);
    EXPECT_EQ(league.GetPostseasonRoundCount(), 3);
    EXPECT_EQ(league.m_era->m_typicalRotation, 0);
    for (int l = 0; l < league.GetLeagueCount(); ++l) {
        const CLeagueConference& conference = league.GetConference(l);
        EXPECT_EQ(conference.GetDivisionCount(), 3);
        for (int d = 0; d < conference.GetDivisionCount(); ++d)
            for (int k = 0; k < LEAGUE_DIVISION_SLOTS; ++k)
                EXPECT_EQ(conference.GetDivisionTeam(d, k), 0);
    }
    EXPECT_EQ(league.GetConference(0).GetFirstTeam(), 0);
    EXPECT_EQ(league.GetConference(0).GetLastTeam(), 0);
    EXPECT_EQ(league.GetConference(0).GetName(), std::string(25, 'N'));
    EXPECT_EQ(league.GetConference(0).GetAbbreviation(), "NNN");
    for (int s = 0; s < POSTSEASON_SERIES_MAX; ++s)
        for (int r = 1; r <= league.GetPostseasonRoundCount(); ++r)
            EXPECT_EQ(league.GetSeriesTeam(s, 0, r) + league.GetSeriesTeam(s, 1, r), 0);
    // Indices outside the tables answer 0 or empty instead of reading past them.
    EXPECT_EQ(league.GetConference(0).GetDivisionTeam(3, 0), 0);
    EXPECT_EQ(league.GetConference(0).GetDivisionTeam(0, 10), 0);
    EXPECT_EQ(league.GetConference(0).GetDivisionName(-1), "");
    EXPECT_EQ(league.GetSeriesTeam(4, 0, 1), 0);
    EXPECT_EQ(league.GetSeriesTeam(0, 2, 1), 0);
    EXPECT_EQ(league.GetSeriesTeam(0, 0, 4), 0);
    EXPECT_EQ(league.GetPostseasonBestOf(0), 0);
    EXPECT_EQ(league.GetRoundName(4), "");
    // A reference cannot be empty, so a conference index out of range gets the first league.
    // Comparing addresses rules out a copy.
    EXPECT_EQ(&league.GetConference(5), &league.m_leagues[0]);
}

TEST_F(LeagueTest, SeriesTablesLieWhereThePostseasonCodeExpectsThem) {
    // Side 0 of series s in round r at 66 + 8s + r, side 1 at 70 + 8s + r; wins 32 bytes later.
    for (int s = 0; s < POSTSEASON_SERIES_MAX; ++s)
        for (int r = 1; r <= POSTSEASON_ROUND_MAX; ++r) {
            // Every team slot gets its own value, 2 to 13 on side 0 and 21 to 32 on side 1, so a
            // mixed-up index shows. Rounds run from 1, which leaves the first of each side's four
            // bytes unset.
            g_league->SetSeriesTeam(s, 0, r, 1 + s * 3 + r);
            g_league->SetSeriesTeam(s, 1, r, 20 + s * 3 + r);
            g_league->SetSeriesWins(s, 0, r, r);
            g_league->SetSeriesWins(s, 1, r, 4 + r);
        }
    g_league->m_postseasonBestOf[2] = 7;
    const std::string bytes = Bytes(g_league->GetRecord());
    for (int s = 0; s < POSTSEASON_SERIES_MAX; ++s)
        for (int r = 1; r <= POSTSEASON_ROUND_MAX; ++r) {
            EXPECT_EQ(bytes[66 + 8 * s + r], 1 + s * 3 + r);
            EXPECT_EQ(bytes[70 + 8 * s + r], 20 + s * 3 + r);
            EXPECT_EQ(bytes[98 + 8 * s + r], r);
            EXPECT_EQ(bytes[102 + 8 * s + r], 4 + r);
        }
    EXPECT_EQ(bytes[61], 7);
    EXPECT_EQ(g_league->GetPostseasonBestOf(3), 7);
    // Series 3, side 1, round 3 is the last team byte: 70 + 24 + 3 = 97, holding 20 + 9 + 3 = 32.
    // The wins table follows at 98.
    EXPECT_EQ(g_league->GetSeriesTeam(3, 1, 3), 32);
}

// The two switches are the same byte, 169, of the two league entries: 522 + 169 = 691 for injuries
// and 696 + 169 = 865 for computer trades. The accessors hand out a reference, so assigning
// through them changes the record itself.
TEST_F(LeagueTest, OptionBytesOfTheTwoLeagues) {
    g_league->InjuriesEnabled() = 1;
    g_league->ComputerTradesOn() = 1;
    const std::string bytes = Bytes(g_league->GetRecord());
    EXPECT_EQ(bytes[522 + 169], 1);
    EXPECT_EQ(bytes[865], 1);
}

// Saving number 5 into a missing file makes it 480 bytes long, with zeros in the 400 bytes before
// the record. The 50-character name starts at byte 4 of its record and comes back whole.
TEST(Eras, RecordsLieAtTheirNumberTimesEighty) {
    CTempProgramFolder folder;
    CEra era;
    era.SetName("Modern Era With A Name Exactly Fifty Characters Lo");
    era.m_pitcherEndurance = -2;
    era.m_pinchHitting = 2;
    ASSERT_TRUE(era.Save(5));
    const std::string file = folder.ReadFile("Eras.dat");
    ASSERT_EQ(file.size(), 6u * ERA_RECORD_SIZE);
    EXPECT_EQ(file.substr(0, 5 * ERA_RECORD_SIZE), std::string(5 * ERA_RECORD_SIZE, '\0'));
    EXPECT_EQ(file.substr(5 * ERA_RECORD_SIZE + 4, 50), era.GetName());

    CEra loaded;
    loaded.Load(5);
    EXPECT_EQ(loaded.GetName(), "Modern Era With A Name Exactly Fifty Characters Lo");
    EXPECT_EQ(loaded.m_pitcherEndurance, -2);
    EXPECT_EQ(loaded.m_pinchHitting, 2);

    // Numbers outside 0..5 neither read nor write.
    CEra other;
    other.m_bunting = 1;
    other.Load(6);
    other.Load(-1);
    EXPECT_EQ(other.m_bunting, 1);
    EXPECT_FALSE(other.Save(6));
    EXPECT_EQ(folder.ReadFile("Eras.dat"), file);
}

TEST(Eras, MissingOrShortFileLeavesTheRestUnchanged) {
    CTempProgramFolder folder;
    CEra era;
    era.m_typicalRotation = 5;
    era.Load(1);
    EXPECT_EQ(era.m_typicalRotation, 5);

    // Record 1 starts at byte 80, so the file holds just its first ten bytes. m_unused0[0] lies
    // within them and becomes 1; m_typicalRotation lies beyond and stays 5.
    folder.WriteFile("Eras.dat", std::string(ERA_RECORD_SIZE + 10, '\x01'));
    era.Load(1);
    EXPECT_EQ(era.m_unused0[0], 1);
    EXPECT_EQ(era.m_typicalRotation, 5);
}

} // namespace
