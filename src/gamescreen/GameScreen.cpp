// The game screen's prompts and its modal input loop: the strategy menus, the command
// buttons, a click on a player or on the out-of-town scoreboard, and the scoreboard's turns.
#include "gamescreen/GameScreen.h"

#include <cstdint>

#include "common/helpers.h"
#include "engine/Game.h"
#include "gamescreen/BoxScoreViewer.h"
#include "gamescreen/GameOptionsScreen.h"
#include "gamescreen/GameScreenCodes.h"
#include "gamescreen/LineupChangeScreen.h"
#include "gamescreen/PregameScreen.h"
#include "gamescreen/SimulateUntilDialog.h"
#include "league/GameCodes.h"
#include "league/League.h"
#include "league/Park.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/clock.h"
#include "platform/termination.h"
#include "platform/window.h"
#include "playbyplay/CommentaryPanel.h"
#include "ui/MessagePanel.h"
#include "ui/commands.h"
#include "ui/display.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace {

constexpr uint32_t SCOREBOARD_TURN_MS = 3500;
constexpr int REPLAY_LINE_MS = 800;
constexpr int ALL_STAR_GAME = 5000;

// The flags lie in pairs, one pair for each control area with one flag for each side, the same
// layout that the game options screen writes.
bool HumanControl(const CGameState& game, int area, int team) {
    return game.m_humanControl[area * 2 + team] != 0;
}

std::string Numbered(int number, const std::string& name) { return IntToString(number) + ") " + name; }

} // namespace

// Null when the state is not a full CGame. The game log and the out-of-town scoreboard belong to
// CGame alone, so code that uses them goes through here first.
CGame* AsGame(CGameState& game) { return dynamic_cast<CGame*>(&game); }

// Each item carries its label, the code that Prompt returns when it is chosen, and two numbers
// that place it in the menu. An unknown mode gives an empty menu.
std::vector<CGameMenuItem> GameMenuItems(const CGameState& game, int mode) {
    std::vector<CGameMenuItem> items;
    const bool first = game.m_runnerOnFirst != nullptr;
    const bool second = game.m_runnerOnSecond != nullptr;
    const bool third = game.m_runnerOnThird != nullptr;
    switch (mode) {
    case GAME_MODE_PITCHING_STRATEGY:
        items = {{"1) Pitch + Normal Def.", STRAT_PITCH_NORMAL_DEFENCE, 0, 0},
                 {"2) Pitch", STRAT_PITCH, 0, 1},
                 {"3) Pitch Around", STRAT_PITCH_AROUND, 0, 2},
                 {"4) Intentional BB", STRAT_INTENTIONAL_WALK, 0, 3}};
        // The numbers are fixed: Pitch Out is never offered without Hold Runner.
        if (first || second)
            items.push_back({Numbered(5, "Hold Runner"), STRAT_HOLD_RUNNER, 1, 1});
        // Offered only with first taken and second open, which also means that item 5 is there. A
        // fourth ball walks the batter, so it is dropped at three balls.
        if (first && !second && game.m_balls < 3)
            items.push_back({Numbered(6, "Pitch Out"), STRAT_PITCH_OUT, 1, 2});
        break;
    case GAME_MODE_DEFENSIVE_ALIGNMENT:
        items = {
            {"1) Normal", STRAT_NORMAL_DEFENCE, 0, 0},   {"2) Guard Lines", STRAT_GUARD_LINES, 0, 1},
            {"3) Corners In", STRAT_CORNERS_IN, 0, 2},   {"4) Infield In", STRAT_INFIELD_IN, 1, 0},
            {"5) Outfield In", STRAT_OUTFIELD_IN, 1, 1}, {"6) Back to Pitch", STRAT_BACK_TO_PITCH, 1, 2}};
        break;
    case GAME_MODE_OFFENSIVE_STRATEGY: {
        const bool loaded = first && second && third;
        const bool empty = !first && !second && !third;
        const bool belowTwoStrikes = game.m_strikes < 2;
        // Shared by the three steal entries: fewer than two strikes and no steal mark set. Which
        // of them appear then depends on the bases; with first and second taken and third open,
        // both Steal 3rd and Double Steal do.
        const bool canSteal = belowTwoStrikes && game.m_stealMark == 0;
        const struct {
            const char* name;
            int code;
            bool offered;
        } table[] = {
            {"Swing Away", STRAT_SWING_AWAY, true},
            {"Bunt", STRAT_BUNT, !loaded && !empty && game.m_outs < 2 && !third},
            {"Bunt for Hit", STRAT_BUNT_FOR_HIT, !loaded},
            {"Squeeze Bunt", STRAT_SQUEEZE, third && game.m_outs < 2},
            {"Hit & Run", STRAT_HIT_AND_RUN, belowTwoStrikes && !empty && game.m_hitAndRunOn == 0},
            {"Steal 2nd", STRAT_STEAL_SECOND, canSteal && first && !second},
            {"Steal 3rd", STRAT_STEAL_THIRD, canSteal && second && !third},
            {"Double Steal", STRAT_DOUBLE_STEAL, canSteal && first && second && !third},
            {"Back to Pitch", STRAT_BACK_TO_PITCH, HumanControl(game, CONTROL_DEFENSE, game.m_fieldingTeam)},
        };
        // Only offered entries are numbered, so these numbers shift with the situation, in groups
        // of four. With a runner on first only, nobody out, no strikes and no steal or hit-and-run
        // on, Squeeze Bunt is skipped and Steal 2nd has index 4: it reads "5) Steal 2nd" and is
        // placed at 1, 0.
        for (const auto& entry : table) {
            if (!entry.offered)
                continue;
            const int index = static_cast<int>(items.size());
            items.push_back({Numbered(index + 1, entry.name), entry.code, index / 4, index % 4});
        }
        break;
    }
    case GAME_MODE_CONTINUE:
        items = {{"1) Continue", STRAT_PITCH, 0, 0}};
        break;
    default:
        break;
    }
    return items;
}

// An alignment other than the five listed leaves the word empty, and the title is still built
// around it.
std::string OffensiveMenuTitle(const CGameState& game) {
    std::string word;
    switch (game.m_defensiveAlignment) {
    case STRAT_NORMAL_DEFENCE:
        word = "NORMAL";
        break;
    case STRAT_GUARD_LINES:
        word = "GUARD LINES";
        break;
    case STRAT_CORNERS_IN:
        word = "CORNERS IN";
        break;
    case STRAT_INFIELD_IN:
        word = "INFIELD IN";
        break;
    case STRAT_OUTFIELD_IN:
        word = "OUTFIELD IN";
        break;
    default:
        break;
    }
    return "OFFENSIVE STRATEGY (DEFENSE: " + word + ")";
}

// Makes this the current game screen and remembers the one before it, which the destructor puts
// back. Nested screens must therefore be destroyed in the reverse order of their making.
CDisplayedGameScreen::CDisplayedGameScreen() : m_previous(g_gameScreen) { g_gameScreen = this; }

CDisplayedGameScreen::~CDisplayedGameScreen() { g_gameScreen = m_previous; }

// DrawGameScreen takes no mode of its own, so the mode goes on the game first. It stays there, and
// the redraws that Dispatch makes while waiting show the same prompt.
int CDisplayedGameScreen::Prompt(CGameState& game, int mode) {
    game.m_screenMode = mode;
    DrawGameScreen(game);
    return RunInput(game);
}

// Stays 0 without a prompt when the computer runs the fielding side's defense. If the user quits
// at the prompt, CMD_GAME_QUIT lands in the strategy, and m_quit tells that it is no pitch.
void CDisplayedGameScreen::AskPitchingStrategy(CGameState& game) {
    game.m_pitchingStrategy = 0;
    if (HumanControl(game, CONTROL_DEFENSE, game.m_fieldingTeam))
        game.m_pitchingStrategy = Prompt(game, GAME_MODE_PITCHING_STRATEGY);
}

void CDisplayedGameScreen::AskDefensiveAlignment(CGameState& game) {
    game.m_defensiveAlignment = 0;
    if (HumanControl(game, CONTROL_DEFENSE, game.m_fieldingTeam))
        game.m_defensiveAlignment = Prompt(game, GAME_MODE_DEFENSIVE_ALIGNMENT);
}

// Goes by the batting side's offense flag. An answer of 0 can mean a computer offense or Back to
// Pitch; m_backToPitch tells the two apart.
void CDisplayedGameScreen::AskOffensiveStrategy(CGameState& game) {
    game.m_offensiveStrategy = 0;
    if (HumanControl(game, CONTROL_OFFENSE, game.m_battingTeam))
        game.m_offensiveStrategy = Prompt(game, GAME_MODE_OFFENSIVE_STRATEGY);
}

// The answer is dropped: a quit or a simulation asked for here reaches the engine through the
// flags that Dispatch sets on the game.
void CDisplayedGameScreen::AskContinue(CGameState& game) { Prompt(game, GAME_MODE_CONTINUE); }

void CDisplayedGameScreen::RunGameOptions(CGameState& game) {
    // The options open over the field of the game they set up.
    BeginScreenBatch();
    DrawParkField(game);
    // The field must be drawn before the options are constructed, as their constructor saves this
    // picture as the background of every later drawing.
    EndScreenBatch();
    CGameOptionsScreen options(game);
    options.Run();
}

void CDisplayedGameScreen::RunLineupChange(CGameState& game, CTeam& team, int mode) {
    // Mode 1 opens on the pitchers, 0 on the position players.
    CLineupChangeScreen screen(team, game, mode == 1);
    screen.Run();
}

int CDisplayedGameScreen::RunPregame(CGameState& game) {
    CPregameScreen pregame(game);
    return pregame.Run();
}

void CDisplayedGameScreen::ShowBoxScore(CGameState& game, int gameNumber) {
    // A game simulated to its end was not drawn while it ran: the screen under the box score
    // shows how it ended, not how it stood when Simulate was chosen.
    if (game.m_quickSim)
        DrawGameScreen(game);
    CBoxScoreViewer viewer(gameNumber, 1, "");
    viewer.Run();
}

// Each call to Dispatch is one turn. Its return value, not the result, tells when to stop, because
// 0 is itself a valid answer (Back to Pitch).
int CDisplayedGameScreen::RunInput(CGameState& game) {
    for (;;) {
        int result = 0;
        if (Dispatch(game, result))
            return result;
    }
}

void CDisplayedGameScreen::TurnScoreboard(CGameState& game) {
    CGame* full = AsGame(game);
    if (full == nullptr || !game.m_outOfTownScoreboard)
        return;
    // The unsigned 32-bit difference stays right when the tick counter wraps: from 4294966296 to
    // 2600 it is 3600, more than 3500, so the board turns.
    if (static_cast<uint32_t>(GetTickCount() - full->m_scoreboardTick) <= SCOREBOARD_TURN_MS)
        return;
    // Starts at the slot after the shown one, so an index of -1 begins at slot 0, and passes over
    // empty slots. The step limit ends the search when no slot holds a game; the index may then
    // rest on an empty one, which is why Dispatch tests the slot before opening it.
    int index = (full->m_scoreboardIndex + 1) % CGame::OTHER_GAME_SLOTS;
    for (int step = 0; step < 41 && !full->m_otherGames[index]; ++step)
        index = (index + 1) % CGame::OTHER_GAME_SLOTS;
    full->m_scoreboardIndex = index;
    DrawOutOfTownScoreboard(game);
    // Taken after the drawing, so the time spent drawing does not shorten the next game's turn on
    // the board.
    full->m_scoreboardTick = GetTickCount();
}

// Sets the same two flags as a confirmed Quit, so the engine sees one kind of quit. It passes by
// the challenge and internet league refusals, which would otherwise keep the program waiting.
bool CDisplayedGameScreen::QuitOnTermination(CGameState& game, int& result) {
    // A termination signal quits the game without asking, so the program can save and end.
    if (!IsTerminationRequested())
        return false;
    game.m_quit = true;
    game.m_gameOver = false;
    result = CMD_GAME_QUIT;
    return true;
}

// One turn of the input loop. Buttons and keys only put a code in g_command, and the switch at the
// end acts on it. True means that result holds the prompt's answer; false means that the turn was
// used up and the prompt still waits.
bool CDisplayedGameScreen::Dispatch(CGameState& game, int& result) {
    if (QuitOnTermination(game, result))
        return true;
    // Cleared before the input is read, so a code left from the last turn is not acted on twice.
    g_command = CMD_NONE;
    LoopIdleHook();
    TurnScoreboard(game);

    if (PollLeftClick()) {
        m_buttons.HandleClick();
        const int x = GetMouseX();
        const int y = GetMouseY();
        // Buttons come first: a click that gave a command is not also looked up as a player or the
        // scoreboard beneath it.
        if (g_command == CMD_NONE) {
            if (CPlayer* player = PlayerAt(game, x, y)) {
                // The press is taken whole here, so that it is not reported again.
                WaitLeftButtonRelease();
                ShowGamePlayerCard(game, *player);
                DrawGameScreen(game);
            }
        }
        if (g_command == CMD_NONE) {
            const int top = BoxTop();
            CGame* full = AsGame(game);
            // The scoreboard's box, 67 pixels high below BoxTop. The index is checked against both
            // ends before the slot is read, since no game may have been shown yet.
            if (x > 720 && x < 845 && y > top && y < top + 67 && full != nullptr &&
                game.m_outOfTownScoreboard && full->m_scoreboardIndex >= 0 &&
                full->m_scoreboardIndex < CGame::OTHER_GAME_SLOTS &&
                full->m_otherGames[full->m_scoreboardIndex]) {
                WaitLeftButtonRelease();
                ShowOtherGameBoxScore(game);
            }
        }
    }

    CWindowMessage message;
    if (m_buttons.PumpMessage(message) && message.message == WM_KEYDOWN) {
        if (message.key == VK_ESCAPE)
            g_command = CMD_CLOSE;
        // The character the key typed follows its key-down.
        CWindowMessage next;
        // Looks without removing, then removes the message only if it is the typed character;
        // anything else stays queued for the next pump.
        if (PeekWindowMessage(next, false) && next.message == WM_CHAR) {
            PeekWindowMessage(next, true);
            const int value = next.key >= '0' && next.key <= '9' ? next.key - '0' : 0;
            if (value >= 1 && value <= 10) {
                // Key 1 stands for At(6) and key 3 for At(8), so the numbered menu items must come
                // after six other buttons for keys and labels to agree. A number beyond the last
                // button finds none and does nothing.
                if (const CScreenButton* button = m_buttons.At(value + 5))
                    g_command = button->m_command;
            }
        }
    }

    switch (g_command) {
    case CMD_GAME_OFFENSIVE_ROSTER:
    case CMD_GAME_DEFENSIVE_ROSTER:
        // The batting side's roster opens on its position players, the fielding side's on its
        // pitchers.
        if (g_command == CMD_GAME_OFFENSIVE_ROSTER)
            RunLineupChange(game, *game.m_teams[game.m_battingTeam], 0);
        else
            RunLineupChange(game, *game.m_teams[game.m_fieldingTeam], 1);
        g_command = CMD_NONE;
        DrawGameScreen(game);
        return false;
    case CMD_GAME_BOX_SCORE:
        ShowGameBoxScore(game);
        g_command = CMD_NONE;
        DrawGameScreen(game);
        return false;
    case CMD_GAME_REPLAY_PBP:
        ReplayPlayByPlay(game);
        g_command = CMD_NONE;
        DrawGameScreen(game);
        return false;
    case CMD_GAME_SIMULATE:
        // From the 9th on there is no later inning to stop at. The engine saves the control
        // flags as it hands both sides to the computer and restores them at the chosen inning.
        game.m_simulateUntilInning = game.m_inning < 9 ? AskSimulateUntilInning(game.m_inning) : 0;
        // A termination signal may have come while the inning dialog was open; it is tested again
        // here so that no simulation starts on a program that is ending.
        if (QuitOnTermination(game, result))
            return true;
        game.m_simulateUntil = true;
        // Ends whichever prompt is open with an ordinary answer, so that play goes on;
        // m_simulateUntil is what tells the engine to simulate.
        result = STRAT_PITCH;
        return true;
    case CMD_GAME_QUIT:
        // When it answers false, Quit has already cleared the command and redrawn the screen, so
        // the prompt simply goes on waiting.
        if (Quit(game)) {
            result = CMD_GAME_QUIT;
            return true;
        }
        return false;
    case CMD_QUIT:
        // A close box's Yes ends the game, not the program.
        if (Quit(game)) {
            g_command = CMD_NONE;
            result = CMD_GAME_QUIT;
            return true;
        }
        return false;
    case STRAT_BACK_TO_PITCH:
        game.m_backToPitch = true;
        result = 0;
        return true;
    case CMD_REDRAW:
        DrawGameScreen(game);
        return false;
    default:
        break;
    }
    // What no case above took is the prompt's answer if its code is over 10. Smaller codes are
    // dropped, and the next turn clears them.
    if (g_command > 10) {
        result = g_command;
        return true;
    }
    return false;
}

// Returns true only after a Yes, with the flags set; a refusal or a No leaves the game as it was.
bool CDisplayedGameScreen::Quit(CGameState& game) {
    // Nobody out in the top of the first counts as not started, so a challenge game can still be
    // quit then. One out, the home half or a second inning each makes it started.
    const bool started = game.m_outs > 0 || game.m_battingTeam == HOME || game.m_inning > 1;
    if (g_league && g_league->m_isChallengeMode != 0 && started) {
        ShowMessage("This game has already started.", "It cannot be quit in challenge mode!");
    } else if (g_league && g_league->m_isInternetLeague != 0) {
        ShowMessage("An online league game", "cannot be quit!");
    } else if (::AskYesNo("Are you sure?", "")) {
        game.m_quit = true;
        game.m_gameOver = false;
        return true;
    }
    // Reached by both refusals and by a No: the redraw removes the message or question from the
    // screen.
    g_command = CMD_NONE;
    DrawGameScreen(game);
    return false;
}

// The log is closed while the box score is up, because the viewer can switch to this game's log
// file, and it is reopened so that play can go on writing to it.
void CDisplayedGameScreen::ShowGameBoxScore(CGameState& game) {
    CGame* full = AsGame(game);
    if (full != nullptr)
        full->CloseGameLog();
    // True for a game that counts, and also for game number 5000 though it may be marked as not
    // counting.
    game.WriteBoxScore(!game.m_nonCounting || game.m_gameNumber == ALL_STAR_GAME);
    if (full != nullptr)
        full->ReopenGameLog();
}

// Must be called only with a full CGame whose scoreboard index names a filled slot; Dispatch
// checks both before the call, and nothing here tests them again.
void CDisplayedGameScreen::ShowOtherGameBoxScore(CGameState& game) {
    CGame& other = *AsGame(game)->m_otherGames[AsGame(game)->m_scoreboardIndex];
    other.CloseGameLog();
    // The other game shows its box score only while it counts as displayed.
    other.m_quickSim = false;
    other.WriteBoxScore(!game.m_nonCounting);
    other.m_quickSim = true;
    other.ReopenGameLog();
    g_command = CMD_NONE;
    DrawGameScreen(game);
}

// Tries the batting side's lineup rows, then the fielders, then the runners, and the first box hit
// wins. It also sets m_currentTeam: the batting side when a row is hit, the fielding side once the
// field is searched.
CPlayer* CDisplayedGameScreen::PlayerAt(CGameState& game, int x, int y) {
    if (CTeam* batting = game.m_teams[game.m_battingTeam].get()) {
        game.m_currentTeam = batting;
        for (int i = 0; i < 9; ++i) {
            // Rows are 25 pixels apart and the lineup counts from 1: y 600 lies between 585 and
            // 610, so i is 2 and the player comes from m_gameLineup[3].
            if (x > 7 && x < 335 && y > 535 + 25 * i && y < 560 + 25 * i) {
                const int id = batting->m_gameLineup[i + 1].m_playerId;
                // Id 0 is an empty lineup slot. A hit on its row ends the search with null instead
                // of going on to the field.
                return id != 0 ? batting->FindPlayer(id) : nullptr;
            }
        }
    }
    if (!game.m_park)
        return nullptr;
    // A name box on the field, 200 by 45 pixels from the park's screen point, edges left out. A
    // park chosen in the options keeps the old screen points, so these boxes still match the
    // loaded picture.
    const auto inBox = [&](int point) {
        const int px = game.m_park->m_screenPoints[0][point];
        const int py = game.m_park->m_screenPoints[1][point];
        return px < x && x < px + 200 && py < y && y < py + 45;
    };
    game.m_currentTeam = game.m_teams[game.m_fieldingTeam].get();
    // The park's points 1 to 9 are the fielding positions themselves, so one number serves both
    // the box and GetFielder.
    for (int position = 1; position <= 9; ++position)
        if (inBox(position))
            return game.GetFielder(position);
    CPlayer* runners[] = {game.m_runnerOnFirst, game.m_runnerOnSecond, game.m_runnerOnThird};
    // The runners' points follow one another from first base on, in the order of the array. An
    // empty base is skipped, so a click there finds no one.
    for (int base = 0; base < 3; ++base)
        if (runners[base] != nullptr && inBox(PARK_POINT_RUNNER_FIRST + base))
            return runners[base];
    return nullptr;
}

void CDisplayedGameScreen::ReplayPlayByPlay(CGameState& game) {
    SelectFontIndex(1);
    SetTextColorIndex(100);
    SetTextAlignment(TEXT_ALIGN_LEFT);
    game.ClearCommentaryBox();
    const int count = static_cast<int>(game.m_pbpLines.size());
    // Each pass shows one more line and presents it before the wait, so the lines appear one by
    // one. With no lines the loop is passed over.
    for (int j = 1; j <= count; ++j) {
        game.m_pbpLineCount = j;
        if (j < 14) {
            DrawCommentaryLine(j, game.m_pbpLines[j - 1]->m_text, 100);
        } else {
            // From the 14th line on the box is full and is drawn again with the latest 14, which
            // makes it scroll. At j = 20, rows 1 to 14 take indexes 6 to 19; at j = 14 they take 0
            // to 13.
            game.ClearCommentaryBox();
            for (int row = 1; row <= 14; ++row)
                DrawCommentaryLine(row, game.m_pbpLines[j - 15 + row]->m_text, 100);
        }
        PresentScreen();
        WaitTicks(REPLAY_LINE_MS);
    }
    game.m_pbpLineCount = 1;
    game.ShowCommentary(99);
    PresentScreen();
    // Holds the finished replay on the screen, since Dispatch draws the whole game screen again as
    // soon as this returns.
    WaitForKeyOrClick(game);
}
