// GAME OPTIONS: the value column and what each option changes, the challenge-mode lock, the
// scoreboard option's place, the park list, redraws on the saved background, the ways out,
// and what the set-up of a displayed game does with the choices.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/Game.h"
#include "engine/GameInStep.h"
#include "gamescreen/GameOptionsScreen.h"
#include "gamescreen/GameScreen.h"
#include "league/GameCodes.h"
#include "league/League.h"
#include "league/Park.h"
#include "platform/headless.h"
#include "platform/random.h"
#include "platform/surface.h"
#include "platform/window.h"
#include "playbyplay/Announcer.h"
#include "playbyplay/CommentaryPanel.h"
#include "stats/PlayerStatistics.h"
#include "support/DisplayFixture.h"
#include "support/EngineFixture.h"
#include "ui/commands.h"
#include "ui/display.h"

namespace {

// League team numbers, used with the league's Team() and the game constructor. VISITORS and HOME
// are something else: they index the two sides inside a game.
constexpr int V = CEngineLeague::VISITING_TEAM;
constexpr int H = CEngineLeague::HOME_TEAM;

// Nothing is handled here: the press and release join the script, and a screen takes them when its
// Run reads input. Tests therefore write their clicks before the screen runs.
void ClickAt(int x, int y) {
    headless::Press(x, y);
    headless::Release(x, y);
}
// The control button of a side's area (0 offense .. 3 base running).
void ClickControl(int team, int area) { ClickAt(team == VISITORS ? 300 : 600, 395 + 25 * area); }
// Fixed pixel positions inside the screen's buttons. If the layout moves, these clicks miss and
// the tests report unchanged options.
constexpr int PARK_X = 295, PARK_Y = 525;
// List rows are 22 pixels apart from y 170, so the third begins at 170 + 44 = 214, and the extra
// 10 puts the click inside it, at 224.
constexpr int PARK_LIST_X = 300, PARK_THREE_Y = 170 + 2 * 22 + 10; // the list's third park
constexpr int DH_X = 595, DH_Y = 525;
constexpr int SPEED_X = 295, SPEED_Y = 550;
constexpr int SCOREBOARD_X = 320, SCOREBOARD_Y = 580;

// Compares whole strings, so a caption contained in a longer text is not counted. The result
// covers what was drawn since the log was last cleared.
int Count(const std::string& text) {
    const std::vector<std::string> texts = headless::TextsDrawn();
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
}

// Takes a copy row by row, each row through its own pointer, so the rows need not adjoin in memory
// and later drawing cannot change the result.
std::vector<uint32_t> BackBufferPixels() {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < g_backBuffer->Height(); ++y)
        pixels.insert(pixels.end(), g_backBuffer->Row(y), g_backBuffer->Row(y) + g_backBuffer->Width());
    return pixels;
}

// Three parks: the home team plays in park 1; park 3 is small, with short fences and its own
// screen points.
void WriteParks() {
    CLayingOutLeague layingOut;
    for (int number = 1; number <= 3; ++number) {
        CPark park;
        park.SetName("Park " + std::to_string(number));
        park.SetPictureFile("park" + std::to_string(number) + ".bmp");
        // The gap between 900 and 50000 lets the crowd test tell which park the attendance was
        // drawn against.
        park.m_capacity = number == 3 ? 900 : 50000;
        for (int i = 0; i < 7; ++i) {
            // The values depend on the park number, so a record copied from the wrong park is
            // noticed: fences run 310 to 316 in park 1 and 330 to 336 in park 3, with walls of 3
            // and 9.
            park.m_fenceDistances[i] = static_cast<int16_t>(300 + 10 * number + i);
            park.m_wallHeights[i] = static_cast<int16_t>(number * 3);
        }
        for (int p = 0; p < PARK_POINT_COUNT; ++p) {
            park.m_screenPoints[0][p] = static_cast<int16_t>(100 * number + p);
            park.m_screenPoints[1][p] = static_cast<int16_t>(200 * number + p);
        }
        // Has to follow the loop above, which also writes this point; every park gets a field size
        // of 400 by 300.
        park.m_screenPoints[0][PARK_POINT_FIELD_SIZE] = 400;
        park.m_screenPoints[1][PARK_POINT_FIELD_SIZE] = 300;
        // ASSERT_TRUE can stand only in a function returning void, so the parks are written by
        // this helper, while the fixture's constructor itself uses EXPECT.
        ASSERT_TRUE(park.Save(number));
    }
    ASSERT_TRUE(WriteParkCount(3));
}

// Builds what the screen needs in order of dependence: an open display, the league, its files and
// parks, and last a game held between steps. The tests change that game or g_league directly and
// then run the screen on it.
class GameOptionsTest : public ::testing::Test {
protected:
    GameOptionsTest() {
        CDisplayOptions options;
        options.graphicsIni = "fullscreen mode,no\n";
        m_display = std::make_unique<CHeadlessDisplay>(options);
        EXPECT_EQ(m_display->Open(), 0);
        {
            CLayingOutLeague layingOut;
            m_league = std::make_unique<CEngineLeague>(false, 4);
        }
        // Set before the league is laid out and the game is made, so that the game opens in park
        // 1, which the park test relies on.
        m_league->Team(H).m_ballpark = 1;
        LayOut(*m_league);
        WriteParks();
        // A fixed seed makes the game's random choices the same on every run.
        SeedRandom(5);
        m_game = NewGameInStep(false, 7);
        EXPECT_TRUE(m_game->m_ready);
        // Drops the texts drawn during set-up, so that Count sees what the test itself causes.
        headless::ClearDrawLog();
    }
    ~GameOptionsTest() override {
        // The game goes before the league it was made from. The command is a global, so it is put
        // back for the next test.
        m_game.reset();
        m_league.reset();
        g_command = CMD_NONE;
    }

    // The screen on the game, the scripted input, then Escape.
    void RunScreen() {
        // Escape is queued behind the clicks the test has already written, so it is the last step.
        // No steps left over means the screen did not close early, and CMD_NONE means that leaving
        // asked for no other screen.
        headless::Key(VK_ESCAPE);
        CGameOptionsScreen screen(*m_game);
        screen.Run();
        EXPECT_EQ(headless::StepsLeft(), 0u);
        EXPECT_EQ(g_command, CMD_NONE);
    }

    std::unique_ptr<CHeadlessDisplay> m_display;
    std::unique_ptr<CEngineLeague> m_league;
    CGameInStep m_game;
};

} // namespace

TEST_F(GameOptionsTest, PlayByPlaySpeedCyclesAndAnOddStoredSpeedReadsNormal) {
    struct CCase {
        int stored;
        const char* shown;
        int afterClick;
        const char* shownAfter;
    };
    // A click steps 1 to 5 and wraps from 5 to 1. Values outside that range, and 0, read as Normal
    // and step on from 3, so 9 becomes 4.
    const CCase cases[] = {
        {5, "Very Fast", 1, "Very Slow"}, {1, "Very Slow", 2, "Slow"}, {2, "Slow", 3, "Normal"},
        {4, "Fast", 5, "Very Fast"},      {0, "Normal", 4, "Fast"},    {9, "Normal", 4, "Fast"},
        {-3, "Normal", 4, "Fast"},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(PbpSpeedText(c.stored), c.shown);
        g_league->m_pbpSpeed = c.stored;
        headless::ClearDrawLog();
        ClickAt(SPEED_X, SPEED_Y);
        RunScreen();
        EXPECT_EQ(g_league->m_pbpSpeed, c.afterClick);
        // The old text comes from the first drawing and the new one from the redraw after the
        // click. The log was cleared before both, and repeated redraws may add more, hence at
        // least one.
        EXPECT_GE(Count(c.shown), 1);
        EXPECT_GE(Count(c.shownAfter), 1);
    }
}

TEST_F(GameOptionsTest, ControlFlagsToggleAndShowTheManagerOrHuman) {
    CTeam& home = *m_game->m_teams[HOME];
    std::strncpy(home.m_manager, "Casey Stone", sizeof home.m_manager);
    EXPECT_EQ(ControlValueText(home, true), "Casey Stone");
    EXPECT_EQ(ControlValueText(home, false), "Computer");
    // An empty manager name is what makes a human side read "Human" instead of a name.
    std::memset(home.m_manager, 0, sizeof home.m_manager);
    EXPECT_EQ(ControlValueText(home, true), "Human");
    // Every button turns its own flag and no other; a second click turns it back.
    for (int code = OPTION_VISITORS_OFFENSE; code < OPTION_PARK; ++code) {
        SCOPED_TRACE(code);
        // The option codes run in fours, the visitors' before the home team's, and (code - 1) % 4
        // finds the area: code 6 gives 5 % 4 = 1.
        const int team = code < OPTION_HOME_OFFENSE ? VISITORS : HOME;
        const int area = (code - 1) % 4;
        // Starts each round from all zeros, so that the check below can demand exactly one flag
        // set.
        std::fill(std::begin(m_game->m_humanControl), std::end(m_game->m_humanControl), 0);
        ClickControl(team, area);
        RunScreen();
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(m_game->m_humanControl[i], i == area * 2 + team ? 1 : 0) << i;
        // The flags are stored by area and then by side, so an area's two flags are neighbours at
        // area * 2 + team.
        ClickControl(team, area);
        RunScreen();
        EXPECT_EQ(m_game->m_humanControl[area * 2 + team], 0);
    }
    EXPECT_GE(Count("Human"), 1);
}

TEST_F(GameOptionsTest, ChallengeModeKeepsTheComputerSideButNotTheUsersOwn) {
    g_league->m_isChallengeMode = 1;
    CTeam& home = *m_game->m_teams[HOME];
    // Marks the home team as the user's own, which is what lets its control change in challenge
    // mode while the visitors' click has no effect.
    home.m_isHumanManaged = 1;
    std::strncpy(home.m_manager, "Casey Stone", sizeof home.m_manager);
    ClickControl(VISITORS, CONTROL_OFFENSE);
    ClickControl(HOME, CONTROL_OFFENSE);
    // Clears the drawn texts and leaves the two queued clicks in the script.
    headless::ClearDrawLog();
    RunScreen();
    EXPECT_EQ(m_game->m_humanControl[CONTROL_OFFENSE * 2 + VISITORS], 0);
    EXPECT_EQ(m_game->m_humanControl[CONTROL_OFFENSE * 2 + HOME], 1);
    EXPECT_GE(Count("Casey Stone"), 1);
    // Back to the computer, and outside challenge mode the visitors can be taken over.
    ClickControl(HOME, CONTROL_OFFENSE);
    RunScreen();
    EXPECT_EQ(m_game->m_humanControl[CONTROL_OFFENSE * 2 + HOME], 0);
    g_league->m_isChallengeMode = 0;
    ClickControl(VISITORS, CONTROL_OFFENSE);
    RunScreen();
    EXPECT_EQ(m_game->m_humanControl[CONTROL_OFFENSE * 2 + VISITORS], 1);
}

TEST_F(GameOptionsTest, TheScoreboardOptionShowsOnlyForACountingGameOutsideAnInternetLeague) {
    struct CCase {
        bool nonCounting;
        bool internet;
        bool shown;
    };
    for (const CCase& c : {CCase{false, false, true}, CCase{true, false, false}, CCase{false, true, false}}) {
        SCOPED_TRACE(c.nonCounting * 2 + c.internet);
        m_game->m_nonCounting = c.nonCounting;
        g_league->m_isInternetLeague = c.internet ? 1 : 0;
        // Starts as true in every case. Where the option is shown the click turns it to false;
        // where it is missing the same click finds nothing and the value stays, hence !c.shown
        // below.
        m_game->m_outOfTownScoreboard = true;
        headless::ClearDrawLog();
        CGameOptionsScreen screen(*m_game);
        EXPECT_EQ(screen.Buttons().Count(), c.shown ? 14 : 13);
        // Counted before Run, since constructing the screen already draws it.
        EXPECT_EQ(Count("YES (Todays games will be simulated while playing)") > 0, c.shown);
        // The option's presence must not disturb the order or the starting focus: the first button
        // stays the visitors' offense.
        EXPECT_EQ(screen.Buttons().At(0)->m_caption, "Offense:");
        EXPECT_EQ(screen.Buttons().m_focusedButton, 0);
        ClickAt(SCOREBOARD_X, SCOREBOARD_Y);
        headless::Key(VK_ESCAPE);
        screen.Run();
        EXPECT_EQ(m_game->m_outOfTownScoreboard, !c.shown);
        EXPECT_EQ(Count("NO (Todays games will not be simulated while playing)") > 0, c.shown);
    }
    g_league->m_isInternetLeague = 0;
}

TEST_F(GameOptionsTest, DhAndWarmupRuleToggleOnTheGame) {
    EXPECT_FALSE(m_game->m_useDH);
    EXPECT_FALSE(m_game->m_warmUpRule);
    ClickAt(DH_X, DH_Y);
    ClickAt(595, 550);
    RunScreen();
    EXPECT_TRUE(m_game->m_useDH);
    EXPECT_TRUE(m_game->m_warmUpRule);
    EXPECT_EQ(m_league->Team(H).m_usesDesignatedHitter, 0); // the team's rule stays
}

TEST_F(GameOptionsTest, TheParkListGivesTheGameTheChosenRecordButKeepsTheShownField) {
    // A copy, not a reference, because choosing a park overwrites the game's own record and the
    // old screen points are compared later.
    const CPark home = *m_game->m_park;
    ASSERT_EQ(home.GetName(), "Park 1");
    // Escape in the list keeps the park.
    ClickAt(PARK_X, PARK_Y);
    // This Escape closes the list; the one RunScreen adds closes the screen.
    headless::Key(VK_ESCAPE);
    RunScreen();
    EXPECT_EQ(m_game->m_park->GetName(), "Park 1");
    EXPECT_EQ(m_game->m_park->m_capacity, 50000);
    // Park 3: the third button of the list.
    ClickAt(PARK_X, PARK_Y);
    ClickAt(PARK_LIST_X, PARK_THREE_Y);
    headless::ClearDrawLog();
    RunScreen();
    CPark third;
    // Read back from the saved file, so the game's record is compared with what the list had to
    // load.
    third.Load(3);
    const CPark& park = *m_game->m_park;
    EXPECT_EQ(park.GetName(), "Park 3");
    EXPECT_EQ(park.m_capacity, 900);
    EXPECT_TRUE(std::equal(std::begin(park.m_fenceDistances), std::end(park.m_fenceDistances),
                           std::begin(third.m_fenceDistances)));
    EXPECT_TRUE(std::equal(std::begin(park.m_wallHeights), std::end(park.m_wallHeights),
                           std::begin(third.m_wallHeights)));
    // The picture loaded for park 1 and the points drawn on it stay.
    EXPECT_EQ(std::memcmp(park.m_screenPoints, home.m_screenPoints, sizeof park.m_screenPoints), 0);
    EXPECT_EQ(park.GetPictureFile(), "park1.bmp");
    EXPECT_GE(Count("Park 3"), 1);
}

TEST_F(GameOptionsTest, RedrawsPutTheSavedBackgroundBackFirst) {
    CGameOptionsScreen screen(*m_game);
    const std::vector<uint32_t> first = BackBufferPixels();
    // Drawing over the old picture without restoring the background would leave traces of the
    // earlier text, and the pixels would differ.
    screen.Draw();
    EXPECT_EQ(BackBufferPixels(), first);
    // An option turned and turned back draws the same picture again.
    ClickAt(DH_X, DH_Y);
    // Between the two clicks another value is drawn in the same place, so anything it leaves
    // behind shows up in the last comparison.
    ClickAt(DH_X, DH_Y);
    headless::Key(VK_ESCAPE);
    screen.Run();
    EXPECT_EQ(BackBufferPixels(), first);
}

TEST_F(GameOptionsTest, EscapeContinueAndEnterOnContinueLeave) {
    // The -1 stands for a mouse click on Continue. In the last way, Left moves the focus from the
    // first button to Continue and Enter presses it.
    const std::vector<std::vector<int>> ways = {{VK_ESCAPE}, {-1}, {VK_LEFT, VK_RETURN}};
    for (const std::vector<int>& way : ways) {
        for (int key : way) {
            if (key < 0)
                ClickAt(510, 652);
            else
                headless::Key(key);
        }
        CGameOptionsScreen screen(*m_game);
        screen.Run();
        EXPECT_EQ(headless::StepsLeft(), 0u);
        EXPECT_EQ(g_command, CMD_NONE);
    }
}

namespace {

// A displayed exhibition set up through the game screen.
class GameOptionsSetUpTest : public GameOptionsTest {
protected:
    // Constructing the game runs GAME OPTIONS and then the pre-game screen, so the input for both
    // must be queued before this is called. The fixture's own game is released first, and the
    // caller owns the new one.
    CGameInStep NewDisplayedGame(bool nonCounting) {
        m_game.reset();
        return CGameInStep(H, V, false, nonCounting, nonCounting ? 0 : 7);
    }
    CPlayerStatistics m_statistics;
    CAnnouncer m_announcer{CommentaryPanel()};
    CDisplayedGameScreen m_screen;
};

bool HasOtherGames(const CGame& game) {
    // The slots own their games, so a non-null pointer means that another game was set up to be
    // simulated alongside.
    return std::any_of(std::begin(game.m_otherGames), std::end(game.m_otherGames),
                       [](const std::unique_ptr<CGame>& other) { return other != nullptr; });
}

} // namespace

TEST_F(GameOptionsSetUpTest, ANonCountingGamePlaysWithoutTheScoreboard) {
    headless::Key(VK_ESCAPE); // GAME OPTIONS
    headless::Key(VK_ESCAPE); // the pre-game screen
    CGameInStep game = NewDisplayedGame(true);
    ASSERT_TRUE(game->m_ready);
    // Both Escapes were used, so both screens did open during the set-up.
    EXPECT_EQ(headless::StepsLeft(), 0u);
    EXPECT_FALSE(game->m_outOfTownScoreboard);
    EXPECT_FALSE(HasOtherGames(*game));
    EXPECT_EQ(Count("Out Of Town Scoreboard:"), 0);
}

TEST_F(GameOptionsSetUpTest, DhChosenHereGivesBothLineupsADesignatedHitter) {
    // The choice can reach the lineups only if they are settled after GAME OPTIONS closes, which
    // is what the loop below checks on both sides.
    ClickAt(DH_X, DH_Y);
    headless::Key(VK_ESCAPE);
    headless::Key(VK_ESCAPE); // the pre-game screen
    CGameInStep game = NewDisplayedGame(true);
    ASSERT_TRUE(game->m_ready);
    EXPECT_TRUE(game->m_useDH);
    for (int team : {VISITORS, HOME}) {
        bool designatedHitter = false;
        bool pitcherBats = false;
        for (int slot = 0; slot < LINEUP_SLOTS; ++slot) {
            // Position 10 is the designated hitter and 1 the pitcher; the flags gather over all
            // slots, as either may stand anywhere in the order.
            designatedHitter = designatedHitter || LineupSlot(*game->m_teams[team], slot).m_position == 10;
            pitcherBats = pitcherBats || LineupSlot(*game->m_teams[team], slot).m_position == 1;
        }
        EXPECT_TRUE(designatedHitter) << team;
        EXPECT_FALSE(pitcherBats) << team;
    }
}

TEST_F(GameOptionsSetUpTest, TheCrowdIsDrawnAgainstTheChosenPark) {
    ClickAt(PARK_X, PARK_Y);
    ClickAt(PARK_LIST_X, PARK_THREE_Y);
    headless::Key(VK_ESCAPE);
    headless::Key(VK_ESCAPE); // the pre-game screen
    CGameInStep game = NewDisplayedGame(false);
    ASSERT_TRUE(game->m_ready);
    // Park 1 holds 50000, so a crowd drawn before the choice could far exceed the 900 allowed
    // here.
    EXPECT_EQ(game->m_park->m_capacity, 900);
    EXPECT_GT(game->m_attendance, 0);
    EXPECT_LE(game->m_attendance, 900);
}
