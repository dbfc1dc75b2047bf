// Challenge-mode scoring: the formula, score.dat, the history lines and the score screen,
// driven headless with scripted input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "PanelTestSupport.h"
#include "common/randomscript.h"
#include "league/ChallengeScoreTable.h"
#include "league/Team.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/paths.h"
#include "platform/surface.h"
#include "platform/text.h"
#include "platform/window.h"
#include "support/DisplayFixture.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingLogSink.h"
#include "support/UnsteppedChanges.h"
#include "ui/ChallengeScore.h"
#include "ui/commands.h"
#include "ui/display.h"
#include "ui/drawing.h"

namespace {
// Checks challenge scoring from the bare formula up to the whole end of a season. The first tests
// call the scoring, sealing and verdict functions on teams and brackets made in memory. The
// fixture tests save teams to a league folder on the headless display, queue the input, and then
// run ShowChallengeScore or FinishChallengeSeason, which read that input as they go. Results are
// judged by the draw log, the history lines and score.dat. Input must be queued before the call,
// and StepsLeft shows whether all of it was used.
constexpr int CLOSE_X = 510;
constexpr int CLOSE_Y = 595;
const char* const HISTORY = "lhistory.txt";

// Makes a team in memory only; SaveTeam writes one to disk. Number and market are cut to 8 bits,
// so they must lie within 0 to 255. A market of 200 arrives unchanged, which leaves the limit of
// 10 to the scoring code.
std::unique_ptr<CTeam> MakeTeam(int number, double winPct, int market, const std::string& name = "Team") {
    auto team = std::make_unique<CTeam>();
    team->m_number = static_cast<uint8_t>(number);
    team->m_winPct = winPct;
    team->m_marketSize = static_cast<uint8_t>(market);
    team->SetName(name);
    return team;
}

// Series slot s, round r (1-based): side 1 is team a with wins wa, side 2 team b with wins wb.
void SetSeries(CLeague& league, int s, int r, int a, int wa, int b, int wb) {
    // Rounds count from 1 in the arguments but from 0 in the arrays, so r must be at least 1.
    league.m_seriesTeams[s][0][r - 1] = static_cast<uint8_t>(a);
    league.m_seriesTeams[s][1][r - 1] = static_cast<uint8_t>(b);
    league.m_seriesWins[s][0][r - 1] = static_cast<uint8_t>(wa);
    league.m_seriesWins[s][1][r - 1] = static_cast<uint8_t>(wb);
}

// Panel texts are drawn twice (shadow, then text); screen texts once.
int CountTexts(const std::string& text) {
    // Counts exact matches in everything logged since the last clear, so a test that repeats a
    // screen clears the log before each run.
    int count = 0;
    for (const std::string& drawn : headless::TextsDrawn())
        count += drawn == text ? 1 : 0;
    return count;
}

// Picks the trophy out of all blits by its left edge: 150 pixels wide and centred on x 510, it
// starts at 510 - 75 = 435.
std::vector<CDrawRecord> Blits() {
    std::vector<CDrawRecord> blits;
    for (const CDrawRecord& record : headless::DrawLog())
        if (record.kind == EDrawKind::Blit && record.left == 435)
            blits.push_back(record);
    return blits;
}
} // namespace

TEST(ChallengeScoreFormula, ScoresByTheTable) {
    CTestLeague league(8);
    struct CCase {
        const char* name;
        double winPct;
        int market;
        bool champion;
        int wins; // postseason games of team 1 against team 2 (0 and 0: no postseason)
        int losses;
        double raw;
        int score;
    };
    // The raw value is 500 times the percentage, less 105, plus the market term and the postseason
    // terms. The score is raw / 350 in percent, rounded and held to 0 to 100. The first case gives
    // 300 - 105 + 10 - 50 = 155, and 155 / 350 is 44.3%, so 44.
    const CCase cases[] = {
        {"missed the postseason", 0.600, 5, false, 0, 0, 155, 44},
        {"unbeaten champion", 0.700, 10, true, 11, 0, 341, 97},
        // One loss: neither the penalty nor the unbeaten bonus.
        {"one postseason loss", 0.600, 5, false, 3, 1, 300 - 105 + 3 - 2 + 10, 59},
        {"raw 350 or more", 1.000, 1, true, 11, 0, 500 - 105 + 11 + 50 + 80, 100},
        {"negative raw", 0.100, 10, false, 0, 0, 50 - 105 + 5 - 50, 0},
        {"market 0 scores as 1", 0.600, 0, false, 0, 0, 300 - 105 + 50 - 50, 56},
        {"market 200 scores as 10", 0.600, 200, false, 0, 0, 300 - 105 + 5 - 50, 43},
        {"percentage above 1", 7.0, 10, false, 0, 0, 500 - 105 + 5 - 50, 100},
        {"negative percentage", -3.0, 10, false, 0, 0, 0 - 105 + 5 - 50, 0},
        {"percentage not a number", std::nan(""), 10, false, 0, 0, 0 - 105 + 5 - 50, 0},
        {"infinite percentage", std::numeric_limits<double>::infinity(), 10, false, 0, 0, 350, 100},
    };
    for (const CCase& c : cases) {
        CLeague& l = *league;
        // The league is shared by all cases, so the bracket of the case before must be wiped or
        // its games would count again.
        std::memset(l.m_seriesTeams, 0, sizeof(l.m_seriesTeams));
        std::memset(l.m_seriesWins, 0, sizeof(l.m_seriesWins));
        // For 11 wins, team 1 gets 6 on side 1 of round 1 and 5 on side 2 of round 2. With no
        // games the bracket stays empty, which is what missing the postseason means here.
        if (c.wins + c.losses > 0) {
            // Spread over two rounds and both sides, so that each side is read.
            SetSeries(l, 0, 1, 1, c.wins - c.wins / 2, 2, c.losses - c.losses / 2);
            SetSeries(l, 1, 2, 3, c.losses / 2, 1, c.wins / 2);
        }
        // Team 4 exists in this league of eight, so the other cases have a real champion that is
        // not team 1.
        l.m_champion = static_cast<int16_t>(c.champion ? 1 : 4);
        const auto team = MakeTeam(1, c.winPct, c.market);
        const CTeamChallengeScore score = ComputeTeamChallengeScore(*team, l);
        EXPECT_EQ(score.m_raw, c.raw) << c.name;
        EXPECT_EQ(score.m_score, c.score) << c.name;
        EXPECT_EQ(score.m_postseasonWins, c.wins) << c.name;
        EXPECT_EQ(score.m_postseasonLosses, c.losses) << c.name;
        EXPECT_EQ(score.m_isChampion, c.champion) << c.name;
    }
}

TEST(ChallengeScoreFormula, MarketTermIsAnIntegerDivision) {
    CTestLeague league(2);
    // 50 / market with the remainder dropped: 50 / 3 gives 16 and 50 / 9 gives 5, the same as
    // market 10.
    const int expected[] = {50, 25, 16, 12, 10, 8, 7, 6, 5, 5};
    // Market 10 adds 5, so taking 5 off leaves the part of the raw value that does not depend on
    // the market.
    const double base = ComputeTeamChallengeScore(*MakeTeam(1, 0.5, 10), *league).m_raw - 5;
    for (int market = 1; market <= 10; ++market)
        EXPECT_EQ(ComputeTeamChallengeScore(*MakeTeam(1, 0.5, market), *league).m_raw - base,
                  expected[market - 1])
            << market;
}

TEST(ChallengeScoreFormula, NumbersOutsideTheLeagueMatchNothing) {
    CTestLeague league(2);
    // Team 3 does not exist in a league of two: its bracket entries and the champion slot are
    // stale data, not postseason games.
    SetSeries(*league, 0, 1, 3, 4, 2, 0);
    league->m_champion = 3;
    const CTeamChallengeScore score = ComputeTeamChallengeScore(*MakeTeam(3, 0.6, 5), *league);
    EXPECT_EQ(score.m_postseasonWins, 0);
    EXPECT_FALSE(score.m_isChampion);
    // The same 155 raw points as a team that missed the postseason: the stale four wins and the
    // title add nothing.
    EXPECT_EQ(score.m_score, 44);
}

TEST(ChallengeScoreTable, KnownChecksumAndSeal) {
    // The standard check value of CRC-32, which pins the polynomial, the start value and the final
    // inversion.
    EXPECT_EQ(Crc32("123456789", 9), 0xCBF43926u);
    CChallengeScoreTable table;
    table.m_score = 90;
    EXPECT_FALSE(table.IsSealed());
    table.Seal();
    EXPECT_TRUE(table.IsSealed());
    table.m_score = 100; // an edited score no longer matches
    EXPECT_FALSE(table.IsSealed());
}

TEST(ChallengeScoreVerdict, ByBand) {
    // Scores at or near the edges of the bands, where an off-by-one would show: 79 and 80 differ,
    // while 90 and 99 agree.
    const std::pair<int, const char*> cases[] = {
        {0, "This is a terrible score! Job suggestion: Clubhouse Cleaner"},
        {9, "This is a terrible score! Job suggestion: Clubhouse Cleaner"},
        {10, "This is a very bad score! Job suggestion: Grounds Crew Member"},
        {29, "This is a bad score! Job suggestion: Bat Boy"},
        {30, "This is a rather weak score! Job suggestion: Official Scorer"},
        {49, "This is an average score! Job suggestion: 1st Base Coach"},
        {60, "This is a good score! Job suggestion: Assistant Manager"},
        {79, "This is a very good score! Job suggestion: Team Manager"},
        {80, "This is an excellent score! Job suggestion: General Manager"},
        {90, "This is a brilliant score! Job suggestion: Team Owner"},
        {99, "This is a brilliant score! Job suggestion: Team Owner"},
        {100, "This is the PERFECT score! Job suggestion: League Owner"},
    };
    for (const auto& [score, verdict] : cases)
        EXPECT_EQ(ChallengeVerdict(score), verdict) << score;

    // 50-59: the coin names the coach; a seeded run shows both.
    randomtest::Seed(7);
    bool hitting = false;
    bool pitching = false;
    for (int i = 0; i < 64; ++i) {
        // Runs through 50 to 59 over and over, so that the whole band is covered.
        const std::string verdict = ChallengeVerdict(50 + i % 10);
        hitting |= verdict == "This is a rather good score! Job suggestion: Hitting Coach";
        pitching |= verdict == "This is a rather good score! Job suggestion: Pitching Coach";
    }
    EXPECT_TRUE(hitting);
    EXPECT_TRUE(pitching);
    // This test has no fixture to do it, so the seeded source is put back by hand.
    randomtest::Reset();
}

namespace {
class ChallengeScoreScreenTest : public ::testing::Test {
protected:
    // Opens the display first and then creates the league folder that SaveTeam writes to. The path
    // cache is dropped last, so that look-ups see the new folder.
    void SetUp() override {
        ASSERT_EQ(m_display.Open(), 0);
        g_leagueFolder = "test.lg";
        CreateFolder(LeaguePath(""));
        InvalidatePathCache();
    }
    // Some tests script the coin; without the reset that would carry over into the next test.
    void TearDown() override { randomtest::Reset(); }

    // Writes a plain 150 by 270 picture in the place of the trophy. Call it before the screen is
    // shown; tests that leave it out run without a trophy.
    void InstallTrophy() {
        CSurface trophy(150, 270);
        trophy.Fill(MakeColor(200, 170, 40));
        // The program asks for graphics/trophy.bmp; the folder may spell it otherwise.
        CreateFolder(ProgramPath("Graphics"));
        ASSERT_TRUE(SaveBmp(trophy, ResolvePath(ProgramPath("Graphics")) + "/Trophy.BMP"));
        InvalidatePathCache();
    }

    // Saves team n of the league folder.
    void SaveTeam(int number, const std::string& name, double winPct, int market, bool human) {
        CLayingOutLeague layingOut;
        const auto team = MakeTeam(number, winPct, market, name);
        team->m_isHumanManaged = human ? 1 : 0;
        team->m_gamesPlayed = 162;
        // Wins and losses follow from the percentage over 162 games: 0.600 gives 97.2, so 97 wins
        // and 65 losses. winPct must lie within 0 to 1 for both to fit.
        team->m_wins = static_cast<uint8_t>(std::lround(winPct * 162));
        team->m_losses = static_cast<uint8_t>(162 - team->m_wins);
        ASSERT_TRUE(team->Save(number));
    }

    CHeadlessDisplay m_display;
    CRecordingLogSink m_logs;
};
} // namespace

// Draws the screen for a champion and for another team and compares positions, fonts and trophy.
// The champion's trophy covers y 260 to 530 and pushes the score down to 540; without it the score
// moves up to 260, and the verdict follows 25 pixels below in both cases.
TEST_F(ChallengeScoreScreenTest, ChampionAndNonChampionLayout) {
    CTestLeague league(2);
    InstallTrophy();
    struct CCase {
        bool champion;
        const char* headline;
        int scoreY;
        size_t trophies;
    };
    for (const CCase c :
         {CCase{true, "CONGRATULATIONS, CHAMP!", 540, 1}, CCase{false, "THE SEASON IS OVER!", 260, 0}}) {
        headless::ClearDrawLog();
        // The screen runs its own loop, so the key that ends it is queued before the call.
        headless::Key(VK_ESCAPE);
        ShowChallengeScore("BOSTON", 97, c.champion);
        const CDrawRecord* name = FindDrawnText("BOSTON");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->left, 510);
        EXPECT_EQ(name->top, 210);
        // Font 16's line is taller than the 20 pixels between the two lines: the next heading
        // font keeps them apart.
        EXPECT_EQ(name->font, 15);
        const CDrawRecord* headline = FindDrawnText(c.headline);
        ASSERT_NE(headline, nullptr);
        EXPECT_EQ(headline->top, 230);
        EXPECT_EQ(headline->font, 15);
        // The font's line must fit into the 20 pixels between the two texts, or they would
        // overlap.
        EXPECT_LE(ScreenFont(15)->CellHeight(), headline->top - name->top);
        const CDrawRecord* score = FindDrawnText("YOUR SCORE: 97/100");
        ASSERT_NE(score, nullptr);
        EXPECT_EQ(score->top, c.scoreY);
        EXPECT_EQ(score->font, 5);
        EXPECT_EQ(score->color, 1);
        const CDrawRecord* verdict = FindDrawnText("This is a brilliant score! Job suggestion: Team Owner");
        ASSERT_NE(verdict, nullptr);
        EXPECT_EQ(verdict->top, c.scoreY + 25);
        EXPECT_EQ(verdict->font, 1);
        const std::vector<CDrawRecord> trophies = Blits();
        // Must hold before trophies[0] is read below; for the other team the list is empty.
        ASSERT_EQ(trophies.size(), c.trophies);
        if (c.champion) {
            EXPECT_EQ(trophies[0].top, 260);
            EXPECT_EQ(trophies[0].right - trophies[0].left, 150);
            EXPECT_EQ(trophies[0].bottom - trophies[0].top, 270);
            EXPECT_EQ(trophies[0].key, 0);
        }
        EXPECT_EQ(headless::StepsLeft(), 0u);
    }
}

TEST_F(ChallengeScoreScreenTest, MissingTrophyStillDrawsTheScreen) {
    CTestLeague league(2);
    headless::Key(VK_ESCAPE);
    ShowChallengeScore("BOSTON", 100, true);
    EXPECT_TRUE(Blits().empty());
    ASSERT_NE(FindDrawnText("YOUR SCORE: 100/100"), nullptr);
    // The score keeps its place below the trophy's space even though no picture was drawn.
    EXPECT_EQ(FindDrawnText("YOUR SCORE: 100/100")->top, 540);
}

TEST_F(ChallengeScoreScreenTest, EndsOnCloseAndConsumesTheCommand) {
    CTestLeague league(2);
    struct CCase {
        const char* name;
        // The lambdas capture nothing, so they convert to plain function pointers. Each queues its
        // input only when its case runs.
        void (*script)();
    };
    const CCase cases[] = {
        {"Escape", [] { headless::Key(VK_ESCAPE); }},
        {"Enter on Close", [] { headless::Key(VK_RETURN); }},
        {"click on Close", [] { headless::Click(CLOSE_X, CLOSE_Y); }},
        {"window closed", [] { headless::Close(); }},
        // A click beside the button does nothing; Escape then ends it.
        {"click outside, then Escape",
         [] {
             headless::Click(100, 100);
             headless::Key(VK_ESCAPE);
         }},
    };
    for (const CCase& c : cases) {
        c.script();
        // A leftover command from elsewhere: it must neither end the screen early nor survive it.
        g_command = 1234;
        EXPECT_EQ(ShowChallengeScore("BOSTON", 40, false), 0) << c.name;
        EXPECT_EQ(g_command, CMD_NONE) << c.name;
        EXPECT_EQ(headless::StepsLeft(), 0u) << c.name;
    }
}

TEST_F(ChallengeScoreScreenTest, RestoredDisplayRedrawsAndKeepsTheScreen) {
    CTestLeague league(2);
    // Only one coin result is scripted, for the single toss that a score of 55 needs.
    randomtest::ScriptResults({2});
    headless::Activate();
    headless::Minimize();
    headless::Activate();
    headless::Key(VK_ESCAPE);
    headless::ClearDrawLog();
    ShowChallengeScore("BOSTON", 55, false);
    EXPECT_EQ(headless::StepsLeft(), 0u);
    // Screen texts are logged once per draw, so 2 means the first draw and one redraw for the
    // whole series of messages.
    EXPECT_EQ(CountTexts("YOUR SCORE: 55/100"), 2);
    // One draw of the coin: the redraw keeps the same job suggestion.
    EXPECT_EQ(CountTexts("This is a rather good score! Job suggestion: Pitching Coach"), 2);
}

TEST_F(ChallengeScoreScreenTest, ChallengeBoundariesForTheScoreFile) {
    CTestLeague league(2);
    league->m_isChallengeMode = 1;
    league->m_humanTeam = 1;
    league->m_year = 2001;
    // One postseason loss, market 10: raw = p - 102; p 378, 382, 386 score 79, 80, 81.
    SetSeries(*league, 0, 1, 1, 0, 2, 1);
    struct CCase {
        double winPct;
        int score;
        bool file;
        bool message;
    };
    // The file begins at 80 but the message only above 80, so 80 itself writes silently. For 0.764
    // the raw value is 382 - 102 = 280, and 280 / 350 is exactly 80%.
    for (const CCase c :
         {CCase{0.756, 79, false, false}, CCase{0.764, 80, true, false}, CCase{0.772, 81, true, true}}) {
        // A file left by the case before would make the FileExists check pass or fail wrongly.
        RemoveFile(ProgramPath("score.dat"));
        m_logs.Clear();
        headless::ClearDrawLog();
        SaveTeam(1, "Boston", c.winPct, 10, true);
        headless::Key(VK_ESCAPE);
        // The message needs a key of its own after the one for the score screen. Queued in the
        // other cases, it would be left over and fail the StepsLeft check.
        if (c.message)
            headless::Key(VK_RETURN);
        FinishChallengeSeason();
        EXPECT_EQ(headless::StepsLeft(), 0u) << c.score;
        EXPECT_EQ(FileExists(ProgramPath("score.dat")), c.file) << c.score;
        EXPECT_EQ(m_logs.Lines(HISTORY),
                  (std::vector<std::string>{
                      "~", "5   BOSTON CHALLENGE MODE SCORE: " + std::to_string(c.score), "~"}));
        // One showing of the message counts as 2, because panel texts are drawn with a shadow.
        EXPECT_EQ(CountTexts("Your score exceeds 80 points!"), c.message ? 2 : 0) << c.score;
        if (c.message) {
            EXPECT_EQ(CountTexts("Your score record was saved as:"), 2);
            // The real path, as spelled on disk.
            EXPECT_EQ(CountTexts(g_programFolder + "score.dat"), 2);
        }
    }
}

TEST_F(ChallengeScoreScreenTest, ScoreFileLayout) {
    CTestLeague league(2);
    league->m_isChallengeMode = 1;
    league->m_humanTeam = 2;
    league->m_year = 2003;
    league->m_champion = 2;
    // Unbeaten in two rounds, as either side: 300 - 105 + 8 + 16 + 40 + 40 = 299, score 85.
    SetSeries(*league, 0, 1, 1, 0, 2, 4);
    // Team 2 is on side 2 in the first round and on side 1 here, so its 8 wins add up only if both
    // sides are read.
    SetSeries(*league, 0, 2, 2, 4, 1, 0);
    SaveTeam(2, "Cleveland", 0.600, 3, true);
    headless::Key(VK_ESCAPE);
    headless::Key(VK_RETURN);
    FinishChallengeSeason();

    // The offsets below pin the layout byte by byte, so moving or resizing a field of the record
    // breaks this test.
    const std::optional<std::string> bytes = ReadWholeFile(ProgramPath("score.dat"));
    ASSERT_TRUE(bytes.has_value());
    ASSERT_EQ(bytes->size(), 4200u);
    const auto field = [&](int offset, int size) { return bytes->substr(offset, size); };
    // Copies the bytes out instead of casting the pointer, which would break the aliasing rules.
    const auto int32At = [&](int offset) {
        int32_t v = 0;
        std::memcpy(&v, bytes->data() + offset, 4);
        return v;
    };
    EXPECT_EQ(field(0, 8), "KVSCORE1");
    // The name fills a fixed field of 50 bytes: 9 letters and 41 zeros, with nothing left over
    // from memory.
    EXPECT_EQ(field(8, 50), std::string("Cleveland") + std::string(41, '\0'));
    int16_t year = 0;
    std::memcpy(&year, bytes->data() + 58, 2);
    EXPECT_EQ(year, 2003);
    EXPECT_EQ(int32At(60), 162);
    // From here 97 wins and 65 losses, as SaveTeam derives them from 0.600 over 162 games.
    EXPECT_EQ(int32At(64), 97);
    EXPECT_EQ(int32At(68), 65);
    double pct = 0;
    std::memcpy(&pct, bytes->data() + 72, 8);
    EXPECT_EQ(pct, 0.600);
    EXPECT_EQ(int32At(80), 8);
    EXPECT_EQ(int32At(84), 0);
    EXPECT_EQ(int32At(88), 3);
    EXPECT_EQ(int32At(92), 1);
    EXPECT_EQ(int32At(96), 85);
    uint32_t crc = 0;
    std::memcpy(&crc, bytes->data() + 100, 4);
    // The checksum covers the 100 bytes before it and not itself.
    EXPECT_EQ(crc, Crc32(bytes->data(), 100));
    // The rest of the 4200 bytes must be zero, since the checksum does not cover it.
    EXPECT_EQ(bytes->substr(104), std::string(4200 - 104, '\0'));
}

TEST_F(ChallengeScoreScreenTest, ScoreFileInTheWayIsReportedAndTheSeasonStillEnds) {
    CTestLeague league(2);
    league->m_isChallengeMode = 1;
    league->m_humanTeam = 1;
    league->m_champion = 1;
    SetSeries(*league, 0, 1, 1, 4, 2, 0);
    SaveTeam(1, "Boston", 0.700, 10, true);
    // A folder of that name makes it impossible to create the file, which forces the write to
    // fail.
    ASSERT_TRUE(CreateFolder(ProgramPath("score.dat")));
    headless::Key(VK_RETURN); // the failure message
    headless::Key(VK_ESCAPE); // the score screen
    FinishChallengeSeason();
    EXPECT_EQ(headless::StepsLeft(), 0u);
    EXPECT_EQ(CountTexts("Could not write the score file :"), 2);
    EXPECT_EQ(CountTexts(g_programFolder + "score.dat"), 2);
    EXPECT_TRUE(FolderExists(ProgramPath("score.dat")));
    // The three lines of one season entry: the history is written even though the score file
    // failed.
    EXPECT_EQ(m_logs.Lines(HISTORY).size(), 3u);
    // Raw 350 - 105 + 4 + 5 + 80 = 334, or 95.4% of 350. That is above 80, so a successful write
    // would have brought up the saved message.
    EXPECT_EQ(CountTexts("YOUR SCORE: 95/100"), 1);
    // Nothing was saved, so nothing claims it was.
    EXPECT_EQ(CountTexts("Your score record was saved as:"), 0);
}

TEST_F(ChallengeScoreScreenTest, WithoutChallengeModeEveryHumanTeamInOrder) {
    CTestLeague league(3);
    // The name is split after the escape because a hex escape takes in every hex digit that
    // follows, and the a would become part of it. The accented letter also checks that capitals
    // work beyond plain ASCII.
    SaveTeam(1,
             "Montr\xe9"
             "al",
             0.600, 5, true);
    SaveTeam(2, "Computer", 0.900, 5, false);
    SaveTeam(3, "Boston", 0.400, 5, true);
    // One key for each of the two human teams, whose screens follow one another. A third screen
    // for team 2 would find no input left.
    headless::Key(VK_ESCAPE);
    headless::Key(VK_RETURN);
    FinishChallengeSeason();
    EXPECT_EQ(headless::StepsLeft(), 0u);
    // Each team gets its own block of three lines, in order of team number. The second score is
    // 200 - 105 + 10 - 50 = 55 raw, or 16.
    EXPECT_EQ(m_logs.Lines(HISTORY),
              (std::vector<std::string>{"~",
                                        "5   MONTR\xc9"
                                        "AL CHALLENGE MODE SCORE: 44",
                                        "~", "~", "5   BOSTON CHALLENGE MODE SCORE: 16", "~"}));
    const std::vector<std::string> texts = headless::TextsDrawn();
    const auto first = std::find(texts.begin(), texts.end(),
                                 "MONTR\xc9"
                                 "AL");
    const auto second = std::find(texts.begin(), texts.end(), "BOSTON");
    EXPECT_LT(first, second);
    EXPECT_EQ(CountTexts("COMPUTER"), 0);
    EXPECT_FALSE(FileExists(ProgramPath("score.dat")));
}

TEST_F(ChallengeScoreScreenTest, ChallengeTeamOutsideTheLeagueScoresNothing) {
    CTestLeague league(2);
    league->m_isChallengeMode = 1;
    // This team would score 100 and write a file, so picking it by mistake could not go unnoticed.
    SaveTeam(1, "Boston", 1.0, 1, true);
    // Below the first number, one past the last, and negative: no team of a league of two.
    for (int human : {0, 3, -1}) {
        league->m_humanTeam = human;
        FinishChallengeSeason(); // an empty script: any screen would fail the test
        EXPECT_TRUE(m_logs.Lines(HISTORY).empty()) << human;
        EXPECT_FALSE(FileExists(ProgramPath("score.dat"))) << human;
    }
    // A challenge team whose record is missing is no team of zeros.
    league->m_humanTeam = 2;
    // Number 2 is within the league but was never saved, so only the failed load can stop the
    // scoring.
    FinishChallengeSeason();
    EXPECT_TRUE(m_logs.Lines(HISTORY).empty());
}
