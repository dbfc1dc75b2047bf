// The pre-game screen: the MATCHUPS rule, the rows and their lines, the buttons and their
// answers, and a cancelled or repeated set-up of a displayed exhibition.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Game.h"
#include "engine/GameInStep.h"
#include "gamescreen/GameScreen.h"
#include "gamescreen/PregameScreen.h"
#include "league/GameCodes.h"
#include "league/League.h"
#include "platform/drawlog.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "platform/window.h"
#include "playbyplay/Announcer.h"
#include "playbyplay/CommentaryPanel.h"
#include "stats/BoxScore.h"
#include "stats/PlayerStatistics.h"
#include "support/DisplayFixture.h"
#include "support/EngineFixture.h"
#include "ui/commands.h"
#include "ui/display.h"

namespace {

// Ids of teams in the league, as the CGame constructor and CEngineLeague::Team take them. VISITORS
// and HOME, used below, index the two sides inside a game.
constexpr int V = CEngineLeague::VISITING_TEAM;
constexpr int H = CEngineLeague::HOME_TEAM;

// Only queues the two events. They wait until a screen runs its input loop, so tests script their
// clicks before they open the screen.
void ClickAt(int x, int y) {
    headless::Press(x, y);
    headless::Release(x, y);
}
constexpr int BACK_X = 440, BACK_Y = 730;
constexpr int CANCEL_X = 580, CANCEL_Y = 730;

// Counts exact matches over the whole log since it was last cleared. A text drawn with its shadow
// is logged twice, which is why several expectations below are written as 2 * n.
int Count(const std::string& text) {
    const std::vector<std::string> texts = headless::TextsDrawn();
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
}
// Position and text must match exactly; colour is ignored, so a shadow record at that very point
// would count too.
bool TextAt(const std::string& text, int x, int y) {
    for (const CDrawRecord& r : headless::DrawLog())
        if (r.kind == EDrawKind::Text && r.text == text && r.left == x && r.top == y)
            return true;
    return false;
}
// A null surface accepts a picture from any surface, for checks where only the place and the size
// matter. The size is worked out from the edges of the drawn rectangle.
bool BlitAt(const CSurface* surface, int x, int y, int w, int h) {
    for (const CDrawRecord& r : headless::DrawLog())
        if (r.kind == EDrawKind::Blit && (surface == nullptr || r.surface == surface) && r.left == x &&
            r.top == y && r.right - r.left == w && r.bottom - r.top == h)
            return true;
    return false;
}
std::vector<std::string> TextsStartingWith(const std::string& start) {
    std::vector<std::string> found;
    // rfind with position 0 can only match at the very start of the text, which makes it a prefix
    // test that does not search the rest.
    for (const std::string& text : headless::TextsDrawn())
        if (text.rfind(start, 0) == 0)
            found.push_back(text);
    return found;
}

} // namespace

// The lead is measured against the lower value: 103 against 100 is 3 in 100 and gives the edge,
// though it is only 2.9 percent of 103. Nothing is rounded up, so 1029 against 1000 stays even and
// 1030 does not. With zero or negative values the higher side still wins (50 against 0, -5 against
// -20), and equal values are even.
TEST(MatchupEdgeTest, ThreePercentOrMoreGivesTheEdge) {
    struct CCase {
        int visitors;
        int home;
        EMatchupEdge edge;
    };
    const CCase cases[] = {
        {100, 102, EMatchupEdge::Even},     {100, 103, EMatchupEdge::Home},
        {103, 100, EMatchupEdge::Visitors}, {102, 100, EMatchupEdge::Even},
        {95, 100, EMatchupEdge::Home},      {0, 0, EMatchupEdge::Even},
        {50, 0, EMatchupEdge::Visitors},    {0, 50, EMatchupEdge::Home},
        {-5, -20, EMatchupEdge::Visitors},  {-5, 4, EMatchupEdge::Home},
        {-7, -7, EMatchupEdge::Even},       {120, 115, EMatchupEdge::Visitors},
        {1000, 1029, EMatchupEdge::Even},   {1000, 1030, EMatchupEdge::Home},
    };
    for (const CCase& c : cases)
        EXPECT_EQ(MatchupEdge(c.visitors, c.home), c.edge) << c.visitors << " " << c.home;
}

// The starter's throwing hand picks which of the batter's two values counts, then the form shifts
// it by 15: a cold 110 and a hot 80 both come to 95. A starter at 100 moves by 20 instead, to 120
// or 80.
TEST(MatchupEdgeTest, ValuesFollowTheStartersHandAndTheForm) {
    CTestPlayers players;
    CPlayer batter;
    batter.m_overallValues[4] = 80;  // against left-handed pitching
    batter.m_overallValues[5] = 110; // against right-handed pitching
    CPlayer lefty;
    lefty.m_throws = 'L';
    CPlayer righty;
    righty.m_throws = 'R';
    EXPECT_EQ(BatterMatchupValue(batter, &lefty), 80);
    EXPECT_EQ(BatterMatchupValue(batter, &righty), 110);
    EXPECT_EQ(BatterMatchupValue(batter, nullptr), 110); // no starter: right-handed
    batter.m_hotCold = FORM_COLD;
    EXPECT_EQ(BatterMatchupValue(batter, &righty), 95);
    batter.m_hotCold = FORM_HOT;
    EXPECT_EQ(BatterMatchupValue(batter, &lefty), 95);
    CPlayer starter;
    starter.m_overallValues[0] = 100;
    starter.m_hotCold = FORM_HOT;
    EXPECT_EQ(StarterMatchupValue(starter), 120);
    starter.m_hotCold = FORM_COLD;
    EXPECT_EQ(StarterMatchupValue(starter), 80);
}

namespace {

// Holds a laid-out league and a ready game whose batters and starters are all level, so every
// verdict is EVEN until a test changes a value. Tests change the players first and build the
// CPregameScreen afterwards, because the screen draws as it is constructed.
class PregameTest : public ::testing::Test {
protected:
    PregameTest() {
        CDisplayOptions options;
        options.graphicsIni = "fullscreen mode,no\n";
        m_display = std::make_unique<CHeadlessDisplay>(options);
        EXPECT_EQ(m_display->Open(), 0);
        {
            // The guard covers only the construction of the league and is gone again before LayOut
            // runs on it.
            CLayingOutLeague layingOut;
            m_league = std::make_unique<CEngineLeague>(false, 4);
        }
        LayOut(*m_league);
        // A fixed seed set before the game is made keeps its random draws the same from run to
        // run.
        SeedRandom(9);
        m_game = NewGameInStep(false, 7);
        EXPECT_TRUE(m_game->m_ready);
        // Right-handed starters make entry 5 of the batters' values the one that counts, so a test
        // needs to change only that entry. With 100 on both sides each comparison starts out even.
        for (int team : {VISITORS, HOME}) {
            Starter(team).m_throws = 'R';
            Starter(team).m_overallValues[0] = 100;
            for (int slot = 0; slot < LINEUP_SLOTS; ++slot)
                Batter(team, slot).m_overallValues[5] = 100;
        }
        // Whatever the set-up drew is dropped, so the counts in the tests begin at the screen
        // under test.
        headless::ClearDrawLog();
    }
    // The game goes before the league it was made from. The global command is cleared because it
    // would otherwise reach the next test.
    ~PregameTest() override {
        m_game.reset();
        m_league.reset();
        g_command = CMD_NONE;
    }
    // Dereferences the lookup without a check, so the slot must hold a player. Slots count from 0,
    // while the rows on the screen are numbered from 1.
    CPlayer& Batter(int team, int slot) { return *FindLineupPlayer(*m_game->m_teams[team], slot); }
    CPlayer& Starter(int team) { return *m_game->m_teams[team]->m_fielders[0]; }
    std::string Abbreviation(int team) { return m_game->m_teams[team]->GetAbbreviation(); }

    std::unique_ptr<CHeadlessDisplay> m_display;
    std::unique_ptr<CEngineLeague> m_league;
    CGameInStep m_game;
};

} // namespace

// Slot 3 shows the form at work: the visitor's cold 110 counts as 95, so the home side's 100 wins
// by about 5 percent. The hot visiting starter counts 120 against 115, a lead of about 4 percent.
TEST_F(PregameTest, MatchupsNameTheSideWithTheEdgeBySlotAndForTheStarters) {
    Batter(HOME, 0).m_overallValues[5] = 102;     // slot 1: even
    Batter(HOME, 1).m_overallValues[5] = 103;     // slot 2: the home side
    Batter(VISITORS, 2).m_overallValues[5] = 110; // slot 3: a cold 110 is 95 against 100
    Batter(VISITORS, 2).m_hotCold = FORM_COLD;
    Batter(VISITORS, 3).m_overallValues[5] = 0; // slot 4: 0 and 0
    Batter(HOME, 3).m_overallValues[5] = 0;
    Batter(VISITORS, 4).m_overallValues[5] = 50; // slot 5: 50 against 0
    Batter(HOME, 4).m_overallValues[5] = 0;
    Starter(VISITORS).m_hotCold = FORM_HOT; // 120 against 115
    Starter(HOME).m_overallValues[0] = 115;
    const CPregameScreen screen(*m_game);
    // Takes the row number from 1, so row 1 starts at 142. The badge is drawn at the row's top and
    // its text ten lower.
    const auto rowY = [](int slot) { return 92 + 50 * slot; };
    EXPECT_TRUE(TextAt("EVEN", 510, rowY(1) + 10));
    EXPECT_TRUE(TextAt(Abbreviation(HOME), 507, rowY(2) + 10));
    EXPECT_TRUE(BlitAt(nullptr, 490, rowY(2), 40, 40));
    EXPECT_TRUE(TextAt(Abbreviation(HOME), 507, rowY(3) + 10));
    EXPECT_TRUE(TextAt("EVEN", 510, rowY(4) + 10));
    EXPECT_TRUE(TextAt(Abbreviation(VISITORS), 507, rowY(5) + 10));
    EXPECT_TRUE(TextAt("EVEN", 510, rowY(6) + 10));
    EXPECT_TRUE(TextAt(Abbreviation(VISITORS), 507, 634));
    EXPECT_TRUE(TextAt("MATCHUPS", 510, 112));
}

// Hot and cold rows trade their season line for the streak line and get a picture behind them, one
// surface for hot and another for cold. The numbers are chosen so that the formats show: 9 for 22
// prints as .409, and 18 innings with no thirds as 18.0.
TEST_F(PregameTest, HotAndColdRowsShowTheirStreakOnTheirPictures) {
    m_game->m_postseasonGame = true;
    CPlayer& hot = Batter(VISITORS, 0);
    hot.m_hotCold = FORM_HOT;
    hot.m_formGames = 6;
    hot.m_recentBatting.m_hits = 9;
    hot.m_recentBatting.m_atBats = 22;
    // The average is a stored field and not worked out from hits and at-bats when drawn, so it has
    // to be set along with them.
    hot.m_recentBatting.m_avg = 9.0 / 22;
    hot.m_recentBatting.m_homeRuns = 2;
    hot.m_recentBatting.m_rbi = 7;
    Batter(HOME, 7).m_hotCold = FORM_COLD;
    CPlayer& starter = Starter(HOME);
    starter.m_hotCold = FORM_COLD;
    starter.m_formGames = 4;
    starter.m_recentPitching.m_wins = 0;
    starter.m_recentPitching.m_losses = 3;
    starter.m_recentPitching.m_era = 7.5;
    starter.m_recentPitching.m_innings = 18;
    starter.m_recentPitching.m_thirds = 0;
    const CPregameScreen screen(*m_game);
    EXPECT_EQ(Count("Last 6 games: 9-22, .409, 2 HR, 7 RBI."), 1);
    EXPECT_EQ(Count("Last 4 games: 0-3, 7.50 ERA, 18.0 IP."), 1);
    EXPECT_TRUE(BlitAt(g_preback2Surface.get(), 135, 140, 300, 45));
    EXPECT_TRUE(BlitAt(g_preback3Surface.get(), 585, 140 + 7 * 50, 300, 45));
    EXPECT_TRUE(BlitAt(g_preback3Surface.get(), 585, 620, 300, 50));
    // Every other row reads the postseason: 16 batters (the pitcher's row among them, whatever
    // his form) and the visiting starter.
    EXPECT_EQ(TextsStartingWith("Postseason: ").size(), 17u);
    EXPECT_TRUE(TextsStartingWith("Season: ").empty());
    m_game->m_postseasonGame = false;
    // Without clearing, the lines of the first screen would still be in the log beside those of
    // the second.
    headless::ClearDrawLog();
    const CPregameScreen season(*m_game);
    EXPECT_EQ(TextsStartingWith("Season: ").size(), 17u);
}

TEST_F(PregameTest, AnEmptySpotOrAMissingStarterDrawsAnEmptyRowAndNoVerdict) {
    // A default entry stands for a lineup spot with nobody in it. Slot 3 is the fourth row, hence
    // the 50 * 4 in the check below.
    LineupSlot(*m_game->m_teams[HOME], 3) = CGameLineupEntry{};
    m_game->m_teams[VISITORS]->m_fielders[0] = nullptr;
    const CPregameScreen screen(*m_game);
    // Eight batter verdicts and none for the starters.
    EXPECT_EQ(Count("EVEN"), 2 * 8);
    EXPECT_FALSE(TextAt("EVEN", 510, 92 + 50 * 4 + 10));
    EXPECT_FALSE(TextAt("EVEN", 510, 634));
    // The heading is still drawn for both sides, twice each with its shadow, although one side has
    // no starter.
    EXPECT_EQ(Count("STARTING PITCHER"), 4);
}

// The return value alone does not tell the outcome. 1 goes back to the lineups; 0 means play when
// m_ready is still true and cancelled when it is false. The third button appears only once a human
// manages the substitutions.
TEST_F(PregameTest, ButtonsAndTheirAnswers) {
    {
        const CPregameScreen screen(*m_game);
        const CScreenButtons& buttons = screen.Buttons();
        ASSERT_EQ(buttons.Count(), 2);
        EXPECT_EQ(buttons.At(0)->m_caption, "CONTINUE GAME");
        EXPECT_EQ(buttons.m_focusedButton, 0);
        EXPECT_EQ(buttons.At(1)->m_caption, "Cancel Game");
        EXPECT_EQ(Count("Back to Lineups"), 0);
    }
    m_game->m_humanControl[CONTROL_SUBSTITUTIONS * 2 + HOME] = 1;
    // The scripts are lambdas without captures, so they convert to the plain function pointer held
    // here. They can use constants but no local variables of the test.
    struct CCase {
        const char* name;
        void (*script)();
        int answer;
        bool ready;
    };
    const CCase cases[] = {
        {"Enter", [] { headless::Key(VK_RETURN); }, 0, true},
        {"Escape", [] { headless::Key(VK_ESCAPE); }, 0, true},
        {"CONTINUE GAME", [] { ClickAt(510, 695); }, 0, true},
        {"Back to Lineups", [] { ClickAt(BACK_X, BACK_Y); }, 1, true},
        // Only CONTINUE GAME takes Enter: on another button it does nothing.
        {"Right, Enter, Escape",
         [] {
             // If Enter acted on the newly focused button, the run would end there and the Escape
             // would remain in the queue, which the StepsLeft check would report.
             headless::Key(VK_RIGHT);
             headless::Key(VK_RETURN);
             headless::Key(VK_ESCAPE);
         },
         0, true},
        {"Cancel Game", [] { ClickAt(CANCEL_X, CANCEL_Y); }, 0, false},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset for each row, since Cancel Game leaves it false.
        m_game->m_ready = true;
        c.script();
        CPregameScreen screen(*m_game);
        EXPECT_EQ(screen.Buttons().Count(), 3);
        EXPECT_EQ(screen.Run(), c.answer);
        EXPECT_EQ(m_game->m_ready, c.ready);
        EXPECT_EQ(headless::StepsLeft(), 0u);
        EXPECT_EQ(g_command, CMD_NONE);
    }
}

namespace {

// Adds what a displayed game needs, for tests that build a whole CGame. These members are
// constructed after the base fixture, so the display is already open when the announcer takes its
// panel.
class PregameSetUpTest : public PregameTest {
protected:
    CPlayerStatistics m_statistics;
    CAnnouncer m_announcer{CommentaryPanel()};
    CDisplayedGameScreen m_screen;
};

} // namespace

TEST_F(PregameSetUpTest, CancelGamePlaysNothingAndLeavesTheFilesAsTheyWere) {
    m_game.reset();
    // Reads the files as raw bytes, once before and once after. A file that is absent becomes the
    // word "missing", so a file created or deleted in between also counts as a difference.
    const auto files = [] {
        std::vector<std::string> bytes;
        for (const char* name : {"records.dat", "Teams.dat", "players.dat"})
            bytes.push_back(ReadWholeFile(LeaguePath(name)).value_or("missing"));
        return bytes;
    };
    const std::vector<std::string> before = files();
    headless::Key(VK_ESCAPE); // GAME OPTIONS
    ClickAt(CANCEL_X, CANCEL_Y);
    {
        // The set-up screens run inside the constructor, so the input has to be queued before this
        // line. The block ends the game's life before the files are compared, which brings
        // anything its destructor writes into the check.
        CGame game(H, V, false, true, 0);
        EXPECT_FALSE(game.m_ready);
    }
    EXPECT_EQ(headless::StepsLeft(), 0u);
    EXPECT_FALSE(FileExists(BoxScorePath(0)));
    EXPECT_EQ(files(), before);
}

TEST_F(PregameSetUpTest, BackToLineupsOpensTheLineupScreenAgain) {
    m_game.reset();
    // Four clicks 25 apart, from 395 to 470, one for each control area of the home side. Its
    // lineup screen and the Back to Lineups button depend on them.
    for (int area = 0; area < 4; ++area)
        ClickAt(600, 395 + 25 * area); // the home side is managed here
    headless::Key(VK_ESCAPE);
    headless::Key(VK_ESCAPE); // its lineup screen
    ClickAt(BACK_X, BACK_Y);
    headless::Key(VK_ESCAPE); // its lineup screen again
    headless::Key(VK_ESCAPE); // the pre-game screen
    CGame game(H, V, false, true, 0);
    EXPECT_TRUE(game.m_ready);
    EXPECT_EQ(headless::StepsLeft(), 0u);
    // Two showings of the screen, each drawing the text twice with its shadow. The lineup title
    // below is counted the same way, so both screens must have opened exactly twice.
    EXPECT_EQ(Count("MATCHUPS"), 2 * 2);
    EXPECT_EQ(Count(m_league->Team(H).GetName() + " Lineup and Pitcher"), 2 * 2);
}
