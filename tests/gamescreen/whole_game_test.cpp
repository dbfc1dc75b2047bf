// Whole displayed games on the game screen: played to the end by digit keys alone, or
// handed to Simulate in the first inning; the Box Score button during a game with logs on;
// the out-of-town scoreboard's turns and its box scores.
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Game.h"
#include "engine/GameCodes.h"
#include "gamescreen/GameScreen.h"
#include "gamescreen/LineupChangeScreen.h"
#include "league/League.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "platform/window.h"
#include "playbyplay/Announcer.h"
#include "stats/BoxScore.h"
#include "stats/PlayerStatistics.h"
#include "support/DisplayFixture.h"
#include "support/EngineFixture.h"
#include "ui/commands.h"

namespace {

constexpr int V = CEngineLeague::VISITING_TEAM;
constexpr int H = CEngineLeague::HOME_TEAM;

class WholeGameTest : public ::testing::Test {
protected:
    WholeGameTest() {
        CDisplayOptions options;
        options.graphicsIni = "fullscreen mode,no\n";
        m_display = std::make_unique<CHeadlessDisplay>(options);
        EXPECT_EQ(m_display->Open(), 0);
        m_league = std::make_unique<CEngineLeague>(false, 4);
        g_league->m_pbpSpeed = 5;
        m_league->Write();
        SeedRandom(11);
    }
    ~WholeGameTest() override {
        m_league.reset();
        g_command = CMD_NONE;
    }

    static std::vector<std::string> LeagueFiles() {
        std::vector<std::string> bytes;
        for (const char* name : {"Teams.dat", "players.dat"})
            bytes.push_back(ReadWholeFile(LeaguePath(name)).value_or("missing"));
        return bytes;
    }
    static void ClickAt(int x, int y) {
        headless::Press(x, y);
        headless::Release(x, y);
    }
    // "Do you want to manage" both sides, then each side's lineup screen left as set up.
    static void AnswerYesToBoth() {
        headless::Key(VK_RETURN);
        headless::Key(VK_RETURN);
        headless::Key(VK_ESCAPE);
        headless::Key(VK_ESCAPE);
    }
    static int Count(const std::string& text) {
        int n = 0;
        for (const std::string& drawn : headless::TextsDrawn())
            n += drawn == text ? 1 : 0;
        return n;
    }

    std::unique_ptr<CHeadlessDisplay> m_display;
    CPlayerStatistics m_statistics;
    CAnnouncer m_announcer;
    CDisplayedGameScreen m_screen;
    std::unique_ptr<CEngineLeague> m_league;
};

} // namespace

TEST_F(WholeGameTest, TheDigitOneAloneManagesBothSidesToTheEnd) {
    const std::vector<std::string> before = LeagueFiles();
    AnswerYesToBoth();
    // Every prompt, pause and question of the game takes a "1"; the box score viewer
    // passes over the rest and closes on Escape.
    for (int i = 0; i < 4000; ++i)
        headless::Key('1');
    headless::Key(VK_ESCAPE);
    {
        CGame game(H, V, false, true, 0);
        ASSERT_TRUE(game.m_ready);
        for (int area = CONTROL_OFFENSE; area <= CONTROL_DEFENSE; ++area)
            for (int team : {VISITORS, HOME})
                EXPECT_EQ(game.m_humanControl[area * 2 + team], 1);
        EXPECT_EQ(game.m_humanControl[CONTROL_SUBSTITUTIONS * 2 + VISITORS], 1);
        game.Play();
        EXPECT_TRUE(game.m_gameOver);
        EXPECT_GT(game.m_inning, 8);
    }
    EXPECT_EQ(headless::StepsLeft(), 0u);
    EXPECT_GT(Count("PITCHING STRATEGY"), 30);
    EXPECT_GT(Count("1) Swing Away"), 30);
    EXPECT_TRUE(FileExists(BoxScorePath(0)));
    EXPECT_EQ(LeagueFiles(), before);
}

TEST_F(WholeGameTest, SimulateInTheFirstEndsTheGameWithoutPrompts) {
    AnswerYesToBoth();
    ClickAt(900, 70);         // Simulate
    headless::Key(VK_ESCAPE); // the box score viewer
    {
        CGame game(H, V, false, true, 0);
        ASSERT_TRUE(game.m_ready);
        headless::ClearDrawLog();
        game.Play();
        EXPECT_TRUE(game.m_gameOver);
        EXPECT_GT(game.m_inning, 8);
    }
    // The box score came up at the end; nothing was asked after the first prompt.
    EXPECT_EQ(headless::StepsLeft(), 0u);
    EXPECT_EQ(Count("1) Swing Away"), 0);
    EXPECT_EQ(Count("DEFENSIVE POSITION"), 0);
}

TEST_F(WholeGameTest, TheBoxScoreButtonKeepsTheGameLogGoing) {
    g_league->m_generateGameLogs = 1;
    AnswerYesToBoth();
    ClickAt(900, 95);         // Box Score, before the first pitch
    headless::Key(VK_ESCAPE); // its viewer
    ClickAt(900, 70);         // Simulate
    headless::Key(VK_ESCAPE); // the final box score
    {
        CGame game(H, V, false, true, 0);
        ASSERT_TRUE(game.m_ready);
        game.Play();
        EXPECT_TRUE(game.m_gameOver);
    }
    EXPECT_EQ(headless::StepsLeft(), 0u);
    const std::string log = ReadWholeFile(GameLogPath(0)).value_or("");
    EXPECT_NE(log.find("top of 1st"), std::string::npos);
    EXPECT_NE(log.find("top of 9th"), std::string::npos);
}

TEST_F(WholeGameTest, TheScoreboardTurnsToTheNextGameAndShowsItsBoxScore) {
    std::unique_ptr<CGame> game = m_league->NewGame(false, 7);
    ASSERT_TRUE(game->m_ready);
    game->m_quickSim = false;
    game->m_screen = &m_screen;
    game->m_outOfTownScoreboard = true;
    game->m_otherGames[5] = m_league->NewGame(false, 12);
    game->m_otherGames[17] = m_league->NewGame(false, 13);
    game->m_scoreboardIndex = 17;
    game->m_scoreboardTick = GetTickCount();
    headless::Advance(3400);
    headless::Advance(200);
    ClickAt(780, 60);         // the scoreboard, now on slot 5
    headless::Key(VK_ESCAPE); // the box score of game 12
    headless::Key('1');
    m_screen.AskContinue(*game);
    EXPECT_EQ(game->m_scoreboardIndex, 5);
    EXPECT_TRUE(FileExists(BoxScorePath(12)));
    EXPECT_TRUE(game->m_otherGames[5]->m_quickSim);
    EXPECT_EQ(headless::StepsLeft(), 0u);
    EXPECT_GE(Count("Elsewhere:"), 2);
}

TEST_F(WholeGameTest, TheHomeSideSetsItsLineupAndBringsInAReliever) {
    constexpr int CARD_X = 800;
    const auto spotY = [](int spot) { return 230 + 40 * spot; };
    const auto drag = [](int x1, int y1, int x2, int y2) {
        headless::Press(x1, y1);
        headless::MoveMouse(x2, y2);
        headless::Release(x2, y2);
    };
    headless::Key(VK_ESCAPE); // the visitors stay the computer's
    headless::Key(VK_RETURN); // the home side is managed
    // Its lineup screen at the set-up: the first two batters change places.
    drag(CARD_X, spotY(1), CARD_X, spotY(2));
    headless::Key(VK_ESCAPE);
    // The first prompt: "Defensive Roster"; the first middle reliever (the sixth pitcher of
    // the list) onto the pitcher's spot, the ninth.
    ClickAt(80, 105);
    drag(200, 315 + 20 * 5, CARD_X, spotY(9));
    headless::Key(VK_RETURN); // "Insert ... to spot #9 ?"
    headless::Key(VK_ESCAPE);
    ClickAt(900, 70);         // Simulate
    headless::Key(VK_ESCAPE); // the box score viewer
    CPlayer* reliever = nullptr;
    CPlayer* starter = nullptr;
    {
        CGame game(H, V, false, true, 0);
        ASSERT_TRUE(game.m_ready);
        const CTeam& home = *game.m_teams[HOME];
        EXPECT_EQ(LineupSlot(home, 0).m_playerId, m_league->Id(H, 12));
        EXPECT_EQ(LineupSlot(home, 1).m_playerId, m_league->Id(H, 16));
        EXPECT_EQ(game.m_humanControl[CONTROL_SUBSTITUTIONS * 2 + HOME], 1);
        EXPECT_EQ(game.m_humanControl[CONTROL_SUBSTITUTIONS * 2 + VISITORS], 0);
        starter = game.m_startingPitchers[HOME];
        EXPECT_EQ(starter->m_seasonPitching.m_games, 1);
        game.Play();
        EXPECT_TRUE(game.m_gameOver);
        ASSERT_GE(game.m_pitchersUsed[HOME].size(), 2u);
        EXPECT_EQ(game.m_pitchersUsed[HOME][0], starter);
        reliever = game.m_pitchersUsed[HOME][1];
        EXPECT_EQ(reliever->m_id, m_league->Id(H, 5));
        EXPECT_EQ(reliever->m_gamePitching.m_games, 1);
        for (int team : {VISITORS, HOME})
            EXPECT_TRUE(game.IsLineupComplete(*game.m_teams[team], false));
    }
    EXPECT_EQ(headless::StepsLeft(), 0u);
    EXPECT_EQ(Count("Insert First" + std::to_string(m_league->Id(H, 5)) + " P" +
                    std::to_string(m_league->Id(H, 5)) + " to spot #9 ?"),
              2); // once, with its shadow
}

namespace {

// Keeps a picture of the first pitching prompt.
class CPictureTakingGameScreen : public CDisplayedGameScreen {
public:
    void DrawGameScreen(CGameState& game) override {
        CDisplayedGameScreen::DrawGameScreen(game);
        if (m_menuPicture.empty() && game.m_screenMode == GAME_MODE_PITCHING_STRATEGY &&
            game.m_pitcher != nullptr) {
            m_menuPicture = std::filesystem::absolute("korvane-game-menus.bmp").string();
            EXPECT_TRUE(headless::SaveBackBuffer(m_menuPicture));
        }
    }
    // The set-up's lineup screen and the first one opened during play, as drawn when opened.
    void RunLineupChange(CGameState& game, CTeam& team, int mode) override {
        CLineupChangeScreen lineups(team, game, mode == 1);
        const char* name = game.m_settingUp ? "korvane-lineup-setup.bmp" : "korvane-lineup-change.bmp";
        const std::string path = std::filesystem::absolute(name).string();
        if (std::find(m_lineupPictures.begin(), m_lineupPictures.end(), path) == m_lineupPictures.end()) {
            EXPECT_TRUE(headless::SaveBackBuffer(path));
            m_lineupPictures.push_back(path);
        }
        lineups.Run();
    }
    std::string m_menuPicture;
    std::vector<std::string> m_lineupPictures;
};

} // namespace

TEST(DisplayedGameSmokeTest, AnExhibitionOnTheRealWindowLeavesPictures) {
    if (std::getenv("DISPLAY") == nullptr)
        GTEST_SKIP() << "no X display: run the tests through scripts/test (Xvfb)";
#if defined(__SANITIZE_ADDRESS__)
    // The system's GL driver leaks a little; what it allocates here is not ours.
    __lsan::ScopedDisabler systemLibrariesLeak;
#endif
    CDisplayOptions options;
    options.graphicsIni = "fullscreen mode,no\n";
    options.realDisplay = true;
    CHeadlessDisplay display(options);
    ASSERT_EQ(display.Open(), 0);
    CEngineLeague league;
    league.Write();
    SeedRandom(3);
    CPlayerStatistics statistics;
    CAnnouncer announcer;
    CPictureTakingGameScreen screen;
    headless::Key(VK_RETURN);
    headless::Key(VK_RETURN);
    headless::Key(VK_ESCAPE); // both lineup screens of the set-up
    headless::Key(VK_ESCAPE);
    // A pitching change: the first middle reliever onto the pitcher's spot.
    headless::Press(80, 105);
    headless::Release(80, 105);
    headless::Press(200, 415);
    headless::MoveMouse(500, 500);
    headless::MoveMouse(800, 590);
    headless::Release(800, 590);
    headless::Key(VK_RETURN);
    headless::Key(VK_ESCAPE);
    headless::Key('1');
    headless::Press(900, 70); // Simulate, at the offensive prompt
    headless::Release(900, 70);
    headless::Key(VK_ESCAPE);
    {
        CGame game(H, V, false, true, 0);
        ASSERT_TRUE(game.m_ready);
        game.Play();
        EXPECT_TRUE(game.m_gameOver);
    }
    EXPECT_EQ(headless::StepsLeft(), 0u);
    const std::string end = std::filesystem::absolute("korvane-game-end.bmp").string();
    ASSERT_TRUE(headless::SaveBackBuffer(end));
    ASSERT_FALSE(screen.m_menuPicture.empty());
    std::printf("The game screen: %s and %s\n", screen.m_menuPicture.c_str(), end.c_str());
    for (const std::string& picture : screen.m_lineupPictures)
        std::printf("The lineup screen: %s\n", picture.c_str());
}
