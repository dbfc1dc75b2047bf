// The game screen on a game held in memory: the prompts and their input loop (digits, Escape,
// clicks, quit, Simulate, Back to Pitch, the redraw after a regained display, the replay, a
// click on a player) and the drawing (buttons and focus, line score, field panels).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "gamescreen/GameScreen.h"
#include "gamescreen/GameScreenCodes.h"
#include "league/GameCodes.h"
#include "league/League.h"
#include "league/Park.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/termination.h"
#include "platform/window.h"
#include "playbyplay/Announcer.h"
#include "playbyplay/CommentaryPanel.h"
#include "support/DisplayFixture.h"
#include "support/EngineFixture.h"
#include "ui/MainScreenTargets.h"
#include "ui/commands.h"
#include "ui/display.h"

namespace {

// The window's button panels start 35 down; the line score 30.
constexpr int QUIT_Y = 45;
constexpr int SIMULATE_Y = 70;

// Joins a game state held in memory to a real CDisplayedGameScreen on the headless display. A test
// sets the state, queues input, calls one method of the screen, and then reads the state, the
// queue and the draw log. Queued input must be enough to end the prompt, and StepsLeft of 0 shows
// that all of it was used.
class GameScreenTest : public ::testing::Test {
protected:
    // The settings text is a parameter so that a derived fixture can start in full screen. It has
    // to be known before Open, and so it goes through the initialiser list.
    explicit GameScreenTest(const std::string& graphicsIni = "fullscreen mode,no\n")
        : m_display(Options(graphicsIni)) {
        EXPECT_EQ(m_display.Open(), 0);
        Game().m_quickSim = false;
        // The game only points at the screen. m_play is declared after m_screen and therefore
        // destroyed before it, so the pointer stays valid for the whole life of the game.
        Game().m_screen = &m_screen;
        g_league->m_pbpSpeed = 5;
        headless::ClearDrawLog();
    }
    ~GameScreenTest() override { g_command = CMD_NONE; }

    static CDisplayOptions Options(const std::string& graphicsIni) {
        CDisplayOptions options;
        options.graphicsIni = graphicsIni;
        return options;
    }

    CGameState& Game() { return m_play.Game(); }
    // The index uses the fielding team of the moment. After SetHalfInning changes sides, the
    // helper has to be called again to mark the new fielding team.
    void HumanDefense() { Game().m_humanControl[CONTROL_DEFENSE * 2 + Game().m_fieldingTeam] = 1; }
    void HumanOffense() { Game().m_humanControl[CONTROL_OFFENSE * 2 + Game().m_battingTeam] = 1; }
    static void ClickAt(int x, int y) {
        headless::Press(x, y);
        headless::Release(x, y);
    }
    // Returns the records in drawing order, shadows included, so back() is the one drawn last and
    // front() may be a shadow.
    static std::vector<CDrawRecord> Texts(const std::string& text) {
        std::vector<CDrawRecord> found;
        for (const CDrawRecord& r : headless::DrawLog())
            if (r.kind == EDrawKind::Text && r.text == text)
                found.push_back(r);
        return found;
    }
    static bool Drawn(const std::string& text) { return !Texts(text).empty(); }
    // Gives every field position its own place on the screen, 10 apart across and 50 apart down,
    // so a click or a drawn panel can be traced to one position. Point 6, for example, lies at
    // 460, 350.
    void GivePark() {
        Game().m_park = std::make_unique<CPark>();
        for (int p = 0; p < PARK_POINT_COUNT; ++p) {
            Game().m_park->m_screenPoints[0][p] = static_cast<int16_t>(400 + 10 * p);
            Game().m_park->m_screenPoints[1][p] = static_cast<int16_t>(50 + 50 * p);
        }
    }

    CHeadlessDisplay m_display;
    CAnnouncer m_announcer{CommentaryPanel()};
    CDisplayedGameScreen m_screen;
    CPlayState m_play;
};

} // namespace

// Of the five keys only the last may end the prompt: were an earlier one accepted, the strategy
// would differ and keys would be left over. The items follow six fixed buttons, which puts item 5
// at index 6 + 4 = 10.
TEST_F(GameScreenTest, DigitsPickMenuItemsAndIgnoreTheRest) {
    HumanDefense();
    m_play.SetBases(&m_play.Batter(0, 5), nullptr, nullptr);
    // Three balls take the pitch-out off the menu, leaving five items, so that 6 is the first
    // number past the end.
    Game().m_balls = 3;
    // 0 and a number past the last item do nothing; Enter on the focused item picks nothing.
    for (int key : {int{'0'}, int{'6'}, int{'9'}, VK_RETURN, int{'5'}})
        headless::Key(key);
    m_screen.AskPitchingStrategy(Game());
    EXPECT_EQ(Game().m_pitchingStrategy, STRAT_HOLD_RUNNER);
    EXPECT_EQ(Game().m_screenMode, GAME_MODE_PITCHING_STRATEGY);
    EXPECT_EQ(headless::StepsLeft(), 0u);
    EXPECT_EQ(m_screen.Buttons().At(10)->m_caption, "5) Hold Runner");
}

// Escape does not leave the field at 0: the strategy then holds CMD_CLOSE, so code that reads it
// must expect a command code among the strategies.
TEST_F(GameScreenTest, EscapeIsStoredAsTheSidesCodeAndAComputerSideIsNotAsked) {
    HumanOffense();
    Game().m_defensiveAlignment = STRAT_GUARD_LINES;
    headless::Key(VK_ESCAPE);
    m_screen.AskOffensiveStrategy(Game());
    EXPECT_EQ(Game().m_offensiveStrategy, CMD_CLOSE);
    EXPECT_TRUE(Drawn("OFFENSIVE STRATEGY (DEFENSE: GUARD LINES)"));

    // The defense is the computer's: cleared, not asked.
    Game().m_pitchingStrategy = STRAT_PITCH;
    // Emptied so that the check below can show that the computer's side caused no drawing at all,
    // not even a redraw of the screen.
    headless::ClearDrawLog();
    m_screen.AskPitchingStrategy(Game());
    EXPECT_EQ(Game().m_pitchingStrategy, 0);
    EXPECT_TRUE(headless::DrawLog().empty());
}

TEST_F(GameScreenTest, AClickOnAnItemPicksIt) {
    HumanOffense();
    // "2) Bunt for Hit": column 0, row 1.
    ClickAt(400, 660 + 22 + 10);
    m_screen.AskOffensiveStrategy(Game());
    EXPECT_EQ(Game().m_offensiveStrategy, STRAT_BUNT_FOR_HIT);
}

TEST_F(GameScreenTest, BackToPitchAndContinue) {
    HumanDefense();
    // The sixth alignment item is the way back. It is reported through m_backToPitch, and the
    // alignment itself stays 0 instead of taking the item's code.
    headless::Key('6');
    m_screen.AskDefensiveAlignment(Game());
    EXPECT_TRUE(Game().m_backToPitch);
    EXPECT_EQ(Game().m_defensiveAlignment, 0);

    headless::Key('1');
    m_screen.AskContinue(Game());
    EXPECT_EQ(Game().m_screenMode, GAME_MODE_CONTINUE);
    EXPECT_TRUE(Drawn("1) Continue"));
}

// The dialog offers the innings after the current one up to the 9th, then "End", 32 apart from
// 365. In the 3rd, "7th" is the fourth button, at 365 + 96 = 461, and the click lands 15 inside
// it. In the 8th only "9th" is left, so "End" moves up to 397. An until of 0 means the end of the
// game, and from the 9th on it is set without asking.
TEST_F(GameScreenTest, SimulateAsksForTheInningBeforeTheNinthAndPlaysToTheEndFromIt) {
    struct CCase {
        int inning;
        int clickX; // in the SIMULATE UNTIL dialog; 0: no dialog
        int until;
    };
    const CCase cases[] = {
        {3, 476, 7}, // "7th": 4th..7th from x = 365, 32 apart
        {3, 572, 0}, // "End" after 4th..9th
        {8, 412, 0}, // "End" after "9th"
        {9, 0, 0},   {11, 0, 0},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.inning);
        m_play.SetHalfInning(c.inning, VISITORS);
        HumanDefense();
        // A copy taken after HumanDefense, compared again once the prompt returns. Simulating must
        // not change the flags here.
        const std::vector<uint8_t> flags(std::begin(Game().m_humanControl), std::end(Game().m_humanControl));
        Game().m_simulateUntil = false;
        // Starts at a value that no row expects, so that a 0 can only come from the screen having
        // written it.
        Game().m_simulateUntilInning = 5;
        headless::ClearDrawLog();
        ClickAt(900, SIMULATE_Y);
        if (c.clickX != 0)
            ClickAt(c.clickX, 405);
        m_screen.AskPitchingStrategy(Game());
        EXPECT_EQ(headless::StepsLeft(), 0u);
        EXPECT_EQ(Drawn("SIMULATE UNTIL:"), c.clickX != 0);
        EXPECT_EQ(Game().m_pitchingStrategy, STRAT_PITCH);
        EXPECT_TRUE(Game().m_simulateUntil);
        EXPECT_EQ(Game().m_simulateUntilInning, c.until);
        // The screen leaves the flags to the engine, which saves them as it simulates.
        EXPECT_EQ(std::vector<uint8_t>(std::begin(Game().m_humanControl), std::end(Game().m_humanControl)),
                  flags);
    }
}

// The question comes only where quitting is allowed. In a challenge that is the top of the 1st
// with nobody out; after an out, or with the home team batting, a message refuses instead. The
// online league row is refused even at the very start of the game.
TEST_F(GameScreenTest, QuitIsAskedRefusedOrConfirmed) {
    struct CQuitCase {
        const char* name;
        bool challenge;
        bool internet;
        int outs;
        int battingTeam;
        int answer; // key for the question; 0 when there is none
        const char* message;
        bool quits;
    };
    const CQuitCase cases[] = {
        {"ordinary, yes", false, false, 2, HOME, VK_RETURN, "Are you sure?", true},
        {"ordinary, no", false, false, 0, VISITORS, VK_ESCAPE, "Are you sure?", false},
        {"challenge, before the first out", true, false, 0, VISITORS, VK_RETURN, "Are you sure?", true},
        {"challenge, after an out", true, false, 1, VISITORS, 0, "This game has already started.", false},
        {"challenge, home team batting", true, false, 0, HOME, 0, "This game has already started.", false},
        {"online league", false, true, 0, VISITORS, 0, "An online league game", false},
    };
    for (const CQuitCase& c : cases) {
        SCOPED_TRACE(c.name);
        g_league->m_isChallengeMode = c.challenge ? 1 : 0;
        g_league->m_isInternetLeague = c.internet ? 1 : 0;
        m_play.SetHalfInning(1, c.battingTeam);
        Game().m_outs = c.outs;
        Game().m_quit = false;
        Game().m_gameOver = false;
        // Set after SetHalfInning, because the fielding team depends on who bats in the row.
        // Without a human on that side the prompt would return without reading the click.
        Game().m_humanControl[CONTROL_DEFENSE * 2 + Game().m_fieldingTeam] = 1;
        ClickAt(900, QUIT_Y);
        headless::Key(c.answer != 0 ? c.answer : VK_RETURN); // the question, or the message's OK
        // A refusal returns to the same prompt, which needs an input of its own to end. In the
        // "ordinary, no" row the first Escape answers the question and the second closes the
        // prompt.
        if (!c.quits)
            headless::Key(VK_ESCAPE); // the prompt goes on
        headless::ClearDrawLog();
        m_screen.AskPitchingStrategy(Game());
        EXPECT_TRUE(Drawn(c.message));
        EXPECT_EQ(Game().m_quit, c.quits);
        // Quitting is kept apart from a finished game: m_quit is set while m_gameOver stays false.
        EXPECT_FALSE(Game().m_gameOver);
        EXPECT_EQ(Game().m_pitchingStrategy, c.quits ? CMD_GAME_QUIT : CMD_CLOSE);
        EXPECT_EQ(headless::StepsLeft(), 0u);
    }
}

// Closing the window during a prompt leads to the same confirmation as Quit Game. Once it is
// confirmed the game carries the quit, and the global command is back at CMD_NONE, so nothing
// tells the program itself to end.
TEST_F(GameScreenTest, AConfirmedCloseEndsTheGameNotTheProgram) {
    HumanDefense();
    headless::Close();
    headless::Key(VK_RETURN);
    m_screen.AskPitchingStrategy(Game());
    EXPECT_TRUE(Game().m_quit);
    EXPECT_EQ(Game().m_pitchingStrategy, CMD_GAME_QUIT);
    EXPECT_EQ(g_command, CMD_NONE);
}

TEST_F(GameScreenTest, APlayerClickOpensHisCardAndTheScreenComesBack) {
    HumanDefense();
    GivePark();
    std::vector<std::pair<int, const CTeam*>> shown;
    // Stands in for the player card and notes who was asked for. The lambda holds a reference to
    // the local vector, so the target is set back to null before the test leaves.
    g_mainScreenTargets.playerCard = [&shown](CPlayer& player, CTeam* team) {
        shown.push_back({player.m_id, team});
    };
    // Lineup rows are 25 high from 535, so the third spot begins at 585 and the click falls 10
    // below that.
    ClickAt(100, 535 + 25 * 2 + 10); // the third lineup spot
    ClickAt(Game().m_park->m_screenPoints[0][6] + 100, Game().m_park->m_screenPoints[1][6] + 20); // shortstop
    headless::Key(VK_ESCAPE);
    m_screen.AskPitchingStrategy(Game());
    g_mainScreenTargets.playerCard = nullptr;
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].first, m_play.Batter(VISITORS, 2).m_id);
    EXPECT_EQ(shown[0].second, nullptr);
    // GetFielder takes no team, so the current team is set to the home side before the position is
    // looked up.
    Game().m_currentTeam = Game().m_teams[HOME].get();
    EXPECT_EQ(shown[1].first, Game().GetFielder(6)->m_id);
    // One drawing when the prompt opens and one after each of the two cards.
    EXPECT_EQ(Texts("PITCHING STRATEGY").size(), 3u);
}

TEST_F(GameScreenTest, ReplayShowsALineEvery800MsThenThePause) {
    for (int i = 0; i < 20; ++i)
        Game().m_pbpLines.push_back(
            std::make_unique<CPlayByPlayLine>(CPlayByPlayLine{"line " + std::to_string(i)}));
    // Queued for the pause that ends the replay; the lines themselves need no key.
    headless::Key(VK_SPACE);
    const uint64_t presents = headless::PresentCount();
    const uint32_t start = GetTickCount();
    m_screen.ReplayPlayByPlay(Game());
    // Twenty lines at 800 ms each make at least 16000 ms on the clock. The unsigned difference
    // stays right even if the tick count wraps.
    EXPECT_GE(GetTickCount() - start, 20u * 800u);
    EXPECT_GE(headless::PresentCount() - presents, 20u);
    // The last lines are drawn at the box's rows, the oldest gone.
    EXPECT_EQ(Texts("line 19").back().top, 490 + 17 * 14);
    EXPECT_EQ(Texts("line 6").back().top, 490 + 17 * 1);
    EXPECT_EQ(Game().m_pbpLineCount, 1);
    EXPECT_EQ(headless::StepsLeft(), 0u);
    // The pause line follows the last line (the boxes are brought up to date after it).
    const std::vector<std::string> texts = headless::TextsDrawn();
    const auto last = std::find(texts.rbegin(), texts.rend(), "line 19");
    ASSERT_NE(last, texts.rend());
    EXPECT_TRUE(std::any_of(texts.rbegin(), last, [](const std::string& text) {
        return text.find("continue") != std::string::npos;
    }));
}

// The presents of the screen still to come before the end is asked (0: none), and the virtual
// time at which it was asked.
int g_presentsToEnd = 0;
uint32_t g_ticksAtEnd = 0;
// The countdown lives in globals because the observer is given nothing but the surface. Set to 6,
// it lets five presents pass and asks for the end at the sixth. Once at 0 it stays there, so later
// presents do not ask again.
void AskTheEndAtPresent(const CSurface&) {
    if (g_presentsToEnd != 0 && --g_presentsToEnd == 0) {
        RequestTermination();
        g_ticksAtEnd = GetTickCount();
    }
}

// The end asked as the replay shows a line (each is shown with the whole screen, then paced):
// the rest of the replay goes by without a line's pace and without waiting for its pause.
TEST_F(GameScreenTest, TheEndAskedDuringAReplayEndsItAtOnce) {
    for (int i = 0; i < 20; ++i)
        Game().m_pbpLines.push_back(
            std::make_unique<CPlayByPlayLine>(CPlayByPlayLine{"line " + std::to_string(i)}));
    // The first line, two in the middle and the last one, where only the closing pause is still to
    // come. The lines stay in the game, so each pass replays the same twenty.
    for (const int line : {1, 6, 13, 20}) {
        SCOPED_TRACE("the end asked at replayed line " + std::to_string(line));
        g_presentsToEnd = line;
        headless::SetPresentObserver(AskTheEndAtPresent);
        const uint64_t polls = headless::PollCount();
        m_screen.ReplayPlayByPlay(Game()); // no input scripted: the pause may not wait
        headless::SetPresentObserver(nullptr);
        const bool ended = IsTerminationRequested();
        // The request is global and is cleared before the ASSERT, which could leave the function
        // and hand the request on to the next test. Its state is saved first for the check.
        ClearTerminationRequest();
        ASSERT_TRUE(ended);
        // 800 is the pace of a single line, so not even one more line may have been waited for.
        EXPECT_LT(GetTickCount() - g_ticksAtEnd, 800u);
        EXPECT_LE(headless::PollCount() - polls, 10u);
    }
}

// In play mode there are just the six fixed buttons and the focus is on the first. The four
// pitching items follow them, and the focus moves to index 6, the first item, so that the keyboard
// starts in the menu. The whole drawing is presented once, not panel by panel.
TEST_F(GameScreenTest, FocusAndButtonsFollowTheMode) {
    Game().m_screenMode = GAME_MODE_PLAY;
    m_screen.DrawGameScreen(Game());
    EXPECT_EQ(m_screen.Buttons().Count(), 6);
    EXPECT_EQ(m_screen.Buttons().m_focusedButton, 0);
    EXPECT_EQ(m_screen.Buttons().At(0)->m_caption, "Quit Game");
    Game().m_screenMode = GAME_MODE_PITCHING_STRATEGY;
    Game().m_boxFaded = true;
    const uint64_t presents = headless::PresentCount();
    m_screen.DrawGameScreen(Game());
    EXPECT_EQ(headless::PresentCount() - presents, 1u);
    EXPECT_EQ(m_screen.Buttons().Count(), 10);
    EXPECT_EQ(m_screen.Buttons().m_focusedButton, 6);
    EXPECT_TRUE(m_screen.Buttons().At(6)->m_leftAligned);
    EXPECT_FALSE(Game().m_boxFaded);
}

// The line score is a window of nine innings that ends at the current one once nine have been
// reached: the 10th starts it at 2 and the 12th at 4, while the 3rd leaves it at 1. A side without
// runs in the current inning has an empty cell there, even while it is batting.
TEST_F(GameScreenTest, LineScoreShowsTheLastNineInningsAndTheCurrentCell) {
    struct CLineCase {
        int inning;
        int battingTeam;
        int visitorsRuns; // in the current inning
        int firstHead;
        int visitorsColor; // of the current cell; 0 when empty
        bool homeCell;
    };
    const CLineCase cases[] = {
        {10, VISITORS, 0, 2, 0, false},
        {12, VISITORS, 2, 4, 6, false},
        {3, HOME, 1, 1, 6, false},
    };
    for (const CLineCase& c : cases) {
        SCOPED_TRACE(c.inning);
        m_play.SetHalfInning(c.inning, c.battingTeam);
        // The rows share one game, so the runs of the previous row are wiped before new ones are
        // set.
        for (auto& row : Game().m_runsByInning)
            row[0] = row[1] = 0;
        Game().m_runsByInning[c.inning - 1][VISITORS] = c.visitorsRuns;
        // The home side's runs go into the inning before the current one. They must appear one
        // column to the left and not in the current home cell.
        Game().m_runsByInning[c.inning - 2][HOME] = 3;
        headless::ClearDrawLog();
        m_screen.DrawLineScore(Game());
        const int top = 30;
        std::vector<std::string> heads;
        int visitorsColor = 0;
        bool homeCell = false;
        const int currentX = 315 + 25 * (c.inning - c.firstHead);
        for (const CDrawRecord& r : headless::DrawLog()) {
            if (r.kind != EDrawKind::Text)
                continue;
            // The nine heads stand 25 apart from 315, the last at 515. The limit of 550 leaves out
            // whatever stands further right on the same line.
            if (r.top == top + 3 && r.left < 550)
                heads.push_back(r.text);
            // A later record replaces an earlier one, so where a shadow is drawn first the colour
            // that remains is that of the text itself.
            if (r.left == currentX && r.top == top + 21)
                visitorsColor = r.color;
            if (r.left == currentX && r.top == top + 42)
                homeCell = true;
        }
        ASSERT_EQ(heads.size(), 9u);
        EXPECT_EQ(heads.front(), std::to_string(c.firstHead));
        EXPECT_EQ(heads.back(), std::to_string(c.firstHead + 8));
        EXPECT_EQ(visitorsColor, c.visitorsColor);
        EXPECT_EQ(homeCell, c.homeCell);
    }
}

// Unlike during play, a 0 in the last inning is drawn once the game is over, provided the side
// batted. In the first row the home side's only run is in the 1st, so its last cell must read "0".
// A home side that did not need its last turn keeps that cell empty.
TEST_F(GameScreenTest, TheFinalLineScoreShowsTheInningsPlayedNobodyAtBatAndNoCount) {
    // Each game ends in the engine's own end of a plate appearance.
    struct CEndCase {
        const char* name;
        int inning;
        int battingTeam;
        int outs;
        int visitors, home;
        int firstHead;
        bool homeLastCell; // the home side batted in the last inning
    };
    const CEndCase cases[] = {
        {"home side behind after the bottom of the 9th", 9, HOME, 3, 3, 1, 1, true},
        {"home side behind after the bottom of the 11th", 11, HOME, 3, 5, 4, 3, true},
        {"home side ahead after the top of the 9th", 9, VISITORS, 3, 1, 3, 1, false},
        {"walk-off in the 10th", 10, HOME, 1, 2, 3, 2, true},
    };
    for (const CEndCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_play.SetHalfInning(c.inning, c.battingTeam);
        Game().m_gameOver = false;
        for (auto& row : Game().m_runsByInning)
            row[0] = row[1] = 0;
        // One run in each side's first inning (the column that was lost), the rest in the last;
        // a home side that did not bat in the last has them all in the first.
        Game().m_runsByInning[0][VISITORS] = 1;
        // The two cells add up to the final score. For visitors with 3 runs that is 1 in the first
        // inning and 2 in the last.
        Game().m_runsByInning[c.inning - 1][VISITORS] = c.visitors - 1;
        Game().m_runsByInning[0][HOME] = c.homeLastCell ? 1 : c.home;
        if (c.homeLastCell)
            Game().m_runsByInning[c.inning - 1][HOME] = c.home - 1;
        // Set to the same totals as the cells above, because the score and the runs by inning are
        // given separately.
        m_play.SetScore(c.visitors, c.home);
        Game().m_outs = c.outs;
        // A full count is left standing on purpose of the check below: it would show up in the
        // drawing if the finished game still displayed its count.
        Game().m_balls = 3;
        Game().m_strikes = 2;
        Game().EndPlateAppearance();
        // The checks that follow describe a finished game and mean nothing if the engine did not
        // end it here.
        ASSERT_TRUE(Game().m_gameOver);

        headless::ClearDrawLog();
        m_screen.DrawLineScore(Game());
        const int top = 30;
        const int lastX = 315 + 25 * (c.inning - c.firstHead);
        std::vector<std::string> heads;
        std::vector<std::string> count;
        std::string lastVisitors, lastHome;
        bool atBat = false;
        for (const CDrawRecord& r : headless::DrawLog()) {
            if (r.kind != EDrawKind::Text)
                continue;
            if (r.top == top + 3 && r.left < 550)
                heads.push_back(r.text);
            // The count is read from 660 rightwards on the visitors' line; no text at all may
            // stand there.
            if (r.top == top + 21 && r.left >= 660)
                count.push_back(r.text);
            if (r.left == lastX && r.top == top + 21)
                lastVisitors = r.text;
            if (r.left == lastX && r.top == top + 42)
                lastHome = r.text;
            // The side at bat is marked by a leading star at x 285. One such record on either line
            // is enough to set the flag.
            atBat = atBat || (r.left == 285 && r.text.rfind('*', 0) == 0);
        }
        ASSERT_EQ(heads.size(), 9u);
        EXPECT_EQ(heads.front(), std::to_string(c.firstHead));
        EXPECT_EQ(heads.back(), std::to_string(c.firstHead + 8));
        EXPECT_EQ(lastVisitors, std::to_string(c.visitors - 1));
        EXPECT_EQ(lastHome, c.homeLastCell ? std::to_string(c.home - 1) : std::string());
        EXPECT_FALSE(atBat);
        // The message is only built when the check fails, so front() is not called on an empty
        // vector.
        EXPECT_TRUE(count.empty()) << count.front();
    }
}

// In the 95th the window runs from 87 to 95, and all nine columns fall back to the last row of the
// table. The visitors' 7 is therefore drawn nine times, while the heads still show the real
// innings.
TEST_F(GameScreenTest, LineScoreOfAnInningPastTheTablesReadsTheLastRow) {
    m_play.SetHalfInning(95, HOME);
    Game().m_runsByInning[BY_INNING_ROWS - 1][VISITORS] = 7;
    Game().m_runsByInning[BY_INNING_ROWS - 1][HOME] = 5;
    m_screen.DrawLineScore(Game());
    EXPECT_EQ(Texts("7").size(), 9u);
    EXPECT_TRUE(Drawn("95"));
}

// A switch hitter takes the side opposite the pitcher's hand: the right-hand box against a
// left-hander and the left-hand box against a right-hander. The pitcher has thrown 101 pitches
// with a limit of 100, which turns his name to colour 2.
TEST_F(GameScreenTest, FieldPanelsShowTheBatterBoxAndATiredPitcher) {
    GivePark();
    CPlayer& batter = *Game().m_batter;
    batter.m_bats = 'S';
    Game().m_pitcher->m_throws = 'L';
    Game().m_pitcher->m_gamePitches = 101;
    Game().m_pitcher->m_pitchLimit = 100;
    Game().m_screenMode = GAME_MODE_PLAY;
    m_screen.DrawGameScreen(Game());
    const std::string shortName = batter.FirstName().substr(0, 1) + ". " + batter.LastName();
    const int boxX = Game().m_park->m_screenPoints[0][PARK_POINT_RIGHT_BATTER];
    const std::vector<CDrawRecord> names = Texts(shortName);
    // Any match will do, since the short name may also be drawn elsewhere on the screen. Only the
    // one 75 to the right of the box point belongs to the batter's panel.
    EXPECT_TRUE(
        std::any_of(names.begin(), names.end(), [&](const CDrawRecord& r) { return r.left == boxX + 75; }));
    const std::vector<CDrawRecord> mound = Texts("L   " + Game().m_pitcher->FullName());
    ASSERT_FALSE(mound.empty());
    // The last record is the one left visible on top, so its colour is checked and not that of an
    // earlier shadow.
    EXPECT_EQ(mound.back().color, 2);
    EXPECT_TRUE(Drawn("Season"));
    EXPECT_FALSE(Drawn("Posts."));

    batter.m_bats = 'S';
    Game().m_pitcher->m_throws = 'R';
    Game().m_postseasonGame = true;
    // The second drawing is judged alone; the box position and the statistics label of the first
    // must not satisfy its checks.
    headless::ClearDrawLog();
    m_screen.DrawGameScreen(Game());
    const int leftX = Game().m_park->m_screenPoints[0][PARK_POINT_LEFT_BATTER];
    const std::vector<CDrawRecord> again = Texts(shortName);
    EXPECT_TRUE(
        std::any_of(again.begin(), again.end(), [&](const CDrawRecord& r) { return r.left == leftX + 75; }));
    EXPECT_TRUE(Drawn("Posts."));
}

TEST_F(GameScreenTest, RatingValuesAreDrawnInTheirBandColours) {
    const std::pair<int, int> cases[] = {{1, 2}, {3, 12}, {5, 6}, {8, 9}, {9, 7}};
    for (const auto& [value, color] : cases) {
        headless::ClearDrawLog();
        DrawRatingValue(500, 500, value);
        // A light colour over a light part of the picture gets its shadow (colour 0) first.
        std::vector<CDrawRecord> texts = Texts(std::to_string(value));
        // Removes the first record only when it is a shadow: colour 0 and 2 to the right of the
        // text. Two drawings of any other kind stay and fail the count below.
        if (texts.size() == 2 && texts[0].color == 0 && texts[0].left == texts[1].left + 2)
            texts.erase(texts.begin());
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].color, color);
    }
}

namespace {
class FullScreenGameScreenTest : public GameScreenTest {
protected:
    FullScreenGameScreenTest() : GameScreenTest("fullscreen mode,yes\n") {}
};
} // namespace

// Of the three window events only one leads to a redraw, so the title is drawn twice in all. The
// prompt does not take them for an answer and still waits for the 2, which picks the second item.
TEST_F(FullScreenGameScreenTest, ARegainedDisplayRedrawsAndThePromptGoesOn) {
    HumanDefense();
    headless::Activate();
    headless::Minimize();
    headless::Activate();
    headless::Key('2');
    m_screen.AskPitchingStrategy(Game());
    EXPECT_EQ(Game().m_pitchingStrategy, STRAT_PITCH);
    EXPECT_EQ(Texts("PITCHING STRATEGY").size(), 2u);
}

TEST_F(GameScreenTest, ATerminationSignalQuitsTheGameWithoutAsking) {
    HumanDefense();
    // Set beforehand to show that the quit overrides it: afterwards the game counts as quit and
    // not as finished.
    Game().m_gameOver = true;
    RequestTermination();
    m_screen.AskPitchingStrategy(Game()); // no input scripted: nothing may be asked
    // The request outlives the call, so it is withdrawn here before it can end the prompts of
    // later tests.
    ClearTerminationRequest();
    EXPECT_TRUE(Game().m_quit);
    EXPECT_FALSE(Game().m_gameOver);
}

// At a pause the boxes show the play just made (the pitch count on the mound), while the
// play-by-play stays as it was said.
TEST_F(GameScreenTest, ThePauseShowsTheBoxesOfThePlayJustMadeAndKeepsThePlayByPlay) {
    GivePark();
    Game().m_screenMode = GAME_MODE_PLAY;
    CPlayer& pitcher = *Game().m_pitcher;
    pitcher.m_gamePitches = 12;
    pitcher.m_gameStrikes = 8;
    m_screen.DrawGameScreen(Game());
    DrawCommentaryLine(1, "Strike three called!", 100);
    DrawCommentaryPauseLine();
    // Copies the pixels of the commentary area, 360 wide and 260 high, from the back buffer.
    // Comparing pixels shows that nothing was painted over the spoken lines, which the draw log
    // alone would not tell.
    const auto commentary = [] {
        std::vector<uint32_t> pixels;
        for (int y = 500; y < 760; ++y)
            for (int x = 335; x < 695; ++x)
                pixels.push_back(g_backBuffer->Pixel(x, y));
        return pixels;
    };
    const std::vector<uint32_t> said = commentary();

    // The wait after an announcement's own pause line, and the pause that draws its line.
    for (const bool pause : {false, true}) {
        SCOPED_TRACE(pause ? "PauseForKey" : "WaitForKeyOrClick");
        // The counts grow on every pass, from 12/8 to 16/11 and then 20/14, so the text looked for
        // cannot come from an earlier drawing. The sum is an int and is narrowed back to the
        // field's type.
        pitcher.m_gamePitches = static_cast<uint16_t>(pitcher.m_gamePitches + 4);
        pitcher.m_gameStrikes = static_cast<uint16_t>(pitcher.m_gameStrikes + 3);
        const std::string count =
            "Pitches: " + std::to_string(pitcher.m_gamePitches) + "/" + std::to_string(pitcher.m_gameStrikes);
        headless::ClearDrawLog();
        headless::Key(VK_SPACE);
        const uint64_t presents = headless::PresentCount();
        if (pause)
            m_screen.PauseForKey(Game());
        else
            m_screen.WaitForKeyOrClick(Game());
        EXPECT_EQ(headless::StepsLeft(), 0u);
        const std::vector<std::string> texts = headless::TextsDrawn();
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&count](const std::string& text) {
            return text.find(count) != std::string::npos;
        }));
        // Drawing into the back buffer is not enough: the new boxes must also have been presented
        // during the wait.
        EXPECT_GT(headless::PresentCount(), presents);
        // PauseForKey draws its own line into the commentary area, so only the plain wait can be
        // held to unchanged pixels.
        if (!pause) {
            EXPECT_TRUE(commentary() == said);
        }
    }
}
