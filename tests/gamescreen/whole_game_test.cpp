// Whole displayed games on the game screen: played to the end by digit keys alone, or
// handed to Simulate in the first inning; the Box Score button during a game with logs on;
// the out-of-town scoreboard's turns and its box scores.
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Game.h"
#include "engine/GameInStep.h"
#include "gamescreen/GameOptionsScreen.h"
#include "gamescreen/GameScreen.h"
#include "gamescreen/LineupChangeScreen.h"
#include "gamescreen/PregameScreen.h"
#include "league/Coach.h"
#include "league/GameCodes.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/clock.h"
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
#include "teamops/scouting.h"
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
        {
            CLayingOutLeague layingOut;
            m_league = std::make_unique<CEngineLeague>(false, 4);
        }
        g_league->m_pbpSpeed = 5;
        LayOut(*m_league);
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
    // GAME OPTIONS: the four control buttons of a side (its name's value column turns to
    // the manager's), then Escape.
    static void ManageSide(int team) {
        for (int area = 0; area < 4; ++area)
            ClickAt(team == VISITORS ? 300 : 600, 395 + 25 * area);
    }
    // Both sides managed here, then each side's lineup screen left as set up and the
    // pre-game screen left with Escape.
    static void ManageBothSides() {
        ManageSide(VISITORS);
        ManageSide(HOME);
        headless::Key(VK_ESCAPE);
        headless::Key(VK_ESCAPE);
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
    CAnnouncer m_announcer{CommentaryPanel()};
    CDisplayedGameScreen m_screen;
    std::unique_ptr<CEngineLeague> m_league;
};

} // namespace

TEST_F(WholeGameTest, TheDigitOneAloneManagesBothSidesToTheEnd) {
    const std::vector<std::string> before = LeagueFiles();
    ManageBothSides();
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
    ManageBothSides();
    ClickAt(900, 70);         // Simulate
    ClickAt(638, 405);        // "End", after "2nd" .. "9th"
    headless::Key(VK_ESCAPE); // the box score viewer
    {
        CGame game(H, V, false, true, 0);
        ASSERT_TRUE(game.m_ready);
        headless::ClearDrawLog();
        game.Play();
        EXPECT_TRUE(game.m_gameOver);
        EXPECT_GT(game.m_inning, 8);
    }
    // The box score came up at the end in its viewer; nothing was asked after the first prompt.
    EXPECT_EQ(headless::StepsLeft(), 0u);
    EXPECT_EQ(Count("1) Swing Away"), 0);
    EXPECT_EQ(Count("DEFENSIVE POSITION"), 0);
    EXPECT_GT(Count("Box Scores"), 0);
    EXPECT_GT(Count("Show Game Log"), 0);
    // Under the box score the game screen shows how the game ended: the line score has the
    // figures of the last inning's column (x 515), which the 1st inning's frame had not.
    const std::vector<CDrawRecord>& log = headless::DrawLog();
    const auto boxScore = std::find_if(log.begin(), log.end(), [](const CDrawRecord& r) {
        return r.kind == EDrawKind::Text && r.text == "Box Scores";
    });
    ASSERT_NE(boxScore, log.end());
    const int top = 30; // the line score's top in a window
    EXPECT_TRUE(std::any_of(log.begin(), boxScore, [top](const CDrawRecord& r) {
        return r.kind == EDrawKind::Text && r.left == 515 && r.top > top + 10 && r.top < top + 60;
    }));
}

TEST_F(WholeGameTest, TheBoxesShowTheGradesTheRosterWindowsShow) {
    // The visitors are managed here and have a scouting director of middling eye.
    CCoach scout;
    scout.m_id = 1;
    scout.m_type = COACH_TYPE_SCOUT;
    scout.m_scoutHitting = 3;
    scout.m_scoutPitching = 3;
    scout.m_birthYear = 1961;
    scout.m_birthMonth = 4;
    scout.m_birthDay = 9;
    m_league->Team(V).m_coachIds[COACH_JOB_SCOUTING_DIRECTOR - 1] = 1;
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(scout.Save(1));
        m_league->Write();
    }
    // The players come as another view left them: one that hides every grade, or that scout's
    // from before the system was turned off.
    for (const bool systemOn : {true, false}) {
        SCOPED_TRACE(systemOn ? "coaches and scouts on" : "coaches and scouts off");
        g_league->m_isCoachSystemOn = 1;
        for (const auto& player : g_allPlayers)
            if (player)
                ComputeScoutedRatings(*player, systemOn ? nullptr : &scout);
        g_league->m_isCoachSystemOn = systemOn ? 1 : 0;
        ManageSide(VISITORS);
        headless::Key(VK_ESCAPE); // GAME OPTIONS
        headless::Key(VK_ESCAPE); // the visitors' lineup screen
        headless::Key(VK_ESCAPE); // the pre-game screen
        CGame game(H, V, false, true, 0);
        ASSERT_TRUE(game.m_ready);
        EXPECT_EQ(headless::StepsLeft(), 0u);
        ASSERT_NE(game.m_scoutingDirector, nullptr);

        // The pitcher's and the batter's boxes as drawn (every text at their place).
        const auto boxes = [this, &game] {
            headless::ClearDrawLog();
            m_screen.DrawGameScreen(game);
            std::vector<std::string> shown;
            for (const CDrawRecord& r : headless::DrawLog())
                if (r.kind == EDrawKind::Text && r.left >= 700 && r.top >= 485)
                    shown.push_back(std::to_string(r.left) + "," + std::to_string(r.top) + " " + r.text);
            return shown;
        };
        const std::vector<std::string> before = boxes();
        ASSERT_FALSE(before.empty());
        // A roster window of either side lists its players through the game's scout: what the
        // boxes show must not change by opening one.
        for (int team : {HOME, VISITORS})
            for (bool pitchers : {true, false})
                CLineupChangeScreen(*game.m_teams[team], game, pitchers);
        EXPECT_EQ(boxes(), before);
    }
}

namespace {

using CControlFlags = std::vector<uint8_t>;
CControlFlags Flags(const uint8_t (&flags)[8]) { return CControlFlags(std::begin(flags), std::end(flags)); }

// Answers each prompt, pause and question with a "1" as it comes, and at the first pitching
// prompt of each inning the test names runs that inning's script instead. It notes the inning
// of every prompt and full draw, and what the game looked like when the prompts came back.
class CInningScriptScreen : public CDisplayedGameScreen {
public:
    struct CPromptSeen {
        int inning;
        int outs;
        int battingTeam;
        CControlFlags control;
        CControlFlags saved;
    };

    void DrawGameScreen(CGameState& game) override {
        m_drawInnings.push_back(game.m_inning);
        CDisplayedGameScreen::DrawGameScreen(game);
    }
    void AskPitchingStrategy(CGameState& game) override {
        m_prompts.push_back({game.m_inning, game.m_outs, game.m_battingTeam, Flags(game.m_humanControl),
                             Flags(game.m_savedHumanControl)});
        auto script = m_scripts.find(game.m_inning);
        if (script != m_scripts.end()) {
            auto run = std::move(script->second);
            m_scripts.erase(script);
            run(game);
        } else {
            KeyWhenIdle();
        }
        CDisplayedGameScreen::AskPitchingStrategy(game);
    }
    void AskDefensiveAlignment(CGameState& game) override {
        KeyWhenIdle();
        CDisplayedGameScreen::AskDefensiveAlignment(game);
    }
    void AskOffensiveStrategy(CGameState& game) override {
        KeyWhenIdle();
        CDisplayedGameScreen::AskOffensiveStrategy(game);
    }
    void AskContinue(CGameState& game) override {
        KeyWhenIdle();
        CDisplayedGameScreen::AskContinue(game);
    }
    void PauseForKey(CGameState& game) override {
        KeyWhenIdle();
        CDisplayedGameScreen::PauseForKey(game);
    }
    void WaitForKeyOrClick(CGameState& game) override {
        KeyWhenIdle();
        CDisplayedGameScreen::WaitForKeyOrClick(game);
    }
    bool AskYesNo(CGameState& game, const std::string& question) override {
        KeyWhenIdle();
        return CDisplayedGameScreen::AskYesNo(game, question);
    }
    void ShowBoxScore(CGameState& game, int gameNumber) override {
        m_boxScoresShown.push_back(ReadWholeFile(BoxScorePath(gameNumber)).value_or("missing"));
        m_logsWhenShown.push_back(ReadWholeFile(GameLogPath(gameNumber)).value_or("missing"));
        CDisplayedGameScreen::ShowBoxScore(game, gameNumber);
    }

    std::map<int, std::function<void(CGameState&)>> m_scripts;
    std::vector<CPromptSeen> m_prompts;
    std::vector<int> m_drawInnings;
    std::vector<std::string> m_boxScoresShown;
    std::vector<std::string> m_logsWhenShown;

private:
    static void KeyWhenIdle() {
        if (headless::StepsLeft() == 0)
            headless::Key('1');
    }
};

// The SIMULATE UNTIL dialog's buttons: the inning's, or "End" after the innings to the 9th.
int InningButtonX(int currentInning, int inning) { return 380 + 32 * (inning - currentInning - 1); }
int EndButtonX(int currentInning) { return 383 + 32 * (9 - currentInning); }
void PressAndRelease(int x, int y) {
    headless::Press(x, y);
    headless::Release(x, y);
}

class ScriptedWholeGameTest : public WholeGameTest {
protected:
    void Play() {
        ManageBothSides();
        CGame game(H, V, false, true, 0);
        ASSERT_TRUE(game.m_ready);
        game.Play();
        EXPECT_TRUE(game.m_gameOver);
        EXPECT_GT(game.m_inning, 8);
    }
    static bool Contains(const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    }

    // Installs itself over the fixture's screen while it lives.
    CInningScriptScreen m_scripted;
};

} // namespace

TEST_F(ScriptedWholeGameTest, SimulateUntilTheSeventhComesBackAtItsFirstBatter) {
    CControlFlags before;
    std::size_t simulatedAt = 0;
    std::size_t drawsAt = 0;
    m_scripted.m_scripts[3] = [&](CGameState& game) {
        before = Flags(game.m_humanControl);
        simulatedAt = m_scripted.m_prompts.size(); // the next prompt's index
        drawsAt = m_scripted.m_drawInnings.size(); // this prompt's own draw
        ClickAt(900, 70);                          // Simulate
        ClickAt(InningButtonX(3, 7), 405);         // "7th"
    };
    m_scripted.m_scripts[7] = [&](CGameState& game) {
        EXPECT_EQ(game.m_simulateUntilInning, 7);
        ClickAt(900, 70);            // Simulate again, now to the end
        ClickAt(EndButtonX(7), 405); // "End" after "8th" and "9th"
        headless::Key(VK_ESCAPE);    // the box score viewer
    };
    headless::ClearDrawLog();
    Play();
    EXPECT_TRUE(m_scripted.m_scripts.empty());
    EXPECT_EQ(headless::StepsLeft(), 0u);
    ASSERT_GT(m_scripted.m_prompts.size(), simulatedAt);
    // No prompt and no draw between the Simulate of the 3rd and the 7th.
    const CInningScriptScreen::CPromptSeen& back = m_scripted.m_prompts[simulatedAt];
    EXPECT_EQ(back.inning, 7);
    for (std::size_t i = drawsAt + 1; i < m_scripted.m_drawInnings.size(); ++i)
        EXPECT_GE(m_scripted.m_drawInnings[i], 7) << i;
    // The first batter of the 7th, with the flags from before the Simulate saved and back.
    EXPECT_EQ(back.outs, 0);
    EXPECT_EQ(back.battingTeam, VISITORS);
    EXPECT_EQ(back.saved, before);
    EXPECT_EQ(back.control, before);
    // "End" in the 7th: nothing asked after it, and the box score in the viewer.
    EXPECT_EQ(m_scripted.m_prompts.back().inning, 7);
    EXPECT_EQ(m_scripted.m_boxScoresShown.size(), 1u);
    EXPECT_GT(Count("Box Scores"), 0);
}

TEST_F(ScriptedWholeGameTest, TheBoxScoreButtonInTheFourthShowsTheGameSoFarAndTheLogGoesOn) {
    g_league->m_generateGameLogs = 1;
    m_scripted.m_scripts[4] = [](CGameState&) {
        ClickAt(900, 95);         // Box Score
        ClickAt(350, 632);        // its viewer's "Show Game Log"
        headless::Key(VK_ESCAPE); // closes it
        headless::Key('1');       // the prompt goes on
    };
    m_scripted.m_scripts[5] = [](CGameState&) {
        ClickAt(900, 70); // Simulate
        ClickAt(EndButtonX(5), 405);
        headless::Key(VK_ESCAPE); // the final box score
    };
    headless::ClearDrawLog();
    Play();
    EXPECT_EQ(headless::StepsLeft(), 0u);
    ASSERT_EQ(m_scripted.m_boxScoresShown.size(), 2u);
    // The log as the viewer read it held the game up to the 4th.
    const std::string& soFar = m_scripted.m_logsWhenShown[0];
    EXPECT_TRUE(Contains(soFar, "top of 4th"));
    EXPECT_FALSE(Contains(soFar, "top of 5th"));
    EXPECT_GT(Count("Game Log"), 0);
    // The later lines went on in the same file.
    const std::string log = ReadWholeFile(GameLogPath(0)).value_or("");
    EXPECT_EQ(log.substr(0, soFar.size()), soFar);
    EXPECT_TRUE(Contains(log, "top of 9th"));
}

TEST_F(WholeGameTest, TheScoreboardTurnsToTheNextGameAndShowsItsBoxScore) {
    CGameInStep game = NewGameInStep(false, 7);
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
    ManageSide(HOME); // the visitors stay the computer's
    headless::Key(VK_ESCAPE);
    // Its lineup screen at the set-up: the first two batters change places.
    drag(CARD_X, spotY(1), CARD_X, spotY(2));
    headless::Key(VK_ESCAPE);
    headless::Key(VK_ESCAPE); // the pre-game screen
    // The first prompt: "Defensive Roster"; the first middle reliever (the sixth pitcher of
    // the list) onto the pitcher's spot, the ninth.
    ClickAt(80, 105);
    drag(200, 315 + 20 * 5, CARD_X, spotY(9));
    headless::Key(VK_RETURN); // "Insert ... to spot #9 ?"
    headless::Key(VK_ESCAPE);
    ClickAt(900, 70);            // Simulate
    ClickAt(EndButtonX(1), 405); // "End" of SIMULATE UNTIL
    headless::Key(VK_ESCAPE);    // the box score viewer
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

// Keeps a picture of the first pitching prompt, and one of the SIMULATE UNTIL dialog of the
// 3rd as it closes (nothing draws over it while the game is simulated).
class CPictureTakingGameScreen : public CInningScriptScreen {
public:
    void DrawGameScreen(CGameState& game) override {
        CInningScriptScreen::DrawGameScreen(game);
        if (m_menuPicture.empty() && game.m_screenMode == GAME_MODE_PITCHING_STRATEGY &&
            game.m_pitcher != nullptr) {
            m_menuPicture = std::filesystem::absolute("korvane-game-menus.bmp").string();
            EXPECT_TRUE(headless::SaveBackBuffer(m_menuPicture));
        }
    }
    void AskPitchingStrategy(CGameState& game) override {
        CInningScriptScreen::AskPitchingStrategy(game);
        if (m_dialogPicture.empty() && game.m_simulateUntil && game.m_inning == 3) {
            m_dialogPicture = std::filesystem::absolute("korvane-simulate-until.bmp").string();
            EXPECT_TRUE(headless::SaveBackBuffer(m_dialogPicture));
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
    void RunGameOptions(CGameState& game) override {
        CGameOptionsScreen options(game);
        m_optionsPicture = std::filesystem::absolute("korvane-game-options.bmp").string();
        EXPECT_TRUE(headless::SaveBackBuffer(m_optionsPicture));
        options.Run();
    }
    int RunPregame(CGameState& game) override {
        CPregameScreen pregame(game);
        m_pregamePicture = std::filesystem::absolute("korvane-pregame.bmp").string();
        EXPECT_TRUE(headless::SaveBackBuffer(m_pregamePicture));
        return pregame.Run();
    }
    std::string m_menuPicture;
    std::string m_dialogPicture;
    std::string m_optionsPicture;
    std::string m_pregamePicture;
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
    CEngineLeague league = LaidOutEngineLeague();
    g_league->m_pbpSpeed = 5;
    LayOut(league);
    SeedRandom(3);
    CPlayerStatistics statistics;
    CAnnouncer announcer{CommentaryPanel()};
    CPictureTakingGameScreen screen;
    // Simulated to the 3rd at once: a displayed inning takes long on a real window.
    screen.m_scripts[1] = [](CGameState&) {
        PressAndRelease(900, 70);
        PressAndRelease(InningButtonX(1, 3), 405);
    };
    screen.m_scripts[3] = [](CGameState&) {
        PressAndRelease(900, 70);                  // Simulate
        PressAndRelease(InningButtonX(3, 7), 405); // "7th"
    };
    screen.m_scripts[7] = [](CGameState&) {
        PressAndRelease(900, 70); // Simulate
        PressAndRelease(EndButtonX(7), 405);
        headless::Key(VK_ESCAPE); // the box score viewer at the end
    };
    for (int team : {VISITORS, HOME})
        for (int area = 0; area < 4; ++area)
            PressAndRelease(team == VISITORS ? 300 : 600, 395 + 25 * area);
    headless::Key(VK_ESCAPE); // GAME OPTIONS
    headless::Key(VK_ESCAPE); // both lineup screens of the set-up
    headless::Key(VK_ESCAPE);
    headless::Key(VK_ESCAPE); // the pre-game screen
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
    ASSERT_FALSE(screen.m_dialogPicture.empty());
    std::printf("The game screen: %s, %s and %s\n", screen.m_menuPicture.c_str(),
                screen.m_dialogPicture.c_str(), end.c_str());
    std::printf("GAME OPTIONS: %s; the pre-game screen: %s\n", screen.m_optionsPicture.c_str(),
                screen.m_pregamePicture.c_str());
    for (const std::string& picture : screen.m_lineupPictures)
        std::printf("The lineup screen: %s\n", picture.c_str());
}
