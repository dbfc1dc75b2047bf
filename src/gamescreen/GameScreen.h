// CDisplayedGameScreen: the screen of a displayed game. It draws the park, the lineup, the
// pitcher's and batter's cards, the fielders and runners, the line score and the out-of-town
// scoreboard, and asks the human sides for their strategy before every pitch through its
// modal input loop. One game is displayed at a time, so the buttons and their focus live
// here. It installs itself as the game screen while it exists.
#pragma once

#include <string>
#include <vector>

#include "gamescreen/PromptingGameScreen.h"
#include "ui/ScreenButtons.h"

class CGame;
class CPlayer;

// One item of a strategy menu: its caption, its strategy code and its place in the menu's
// grid (column 0 or 1, row 0..3).
struct CGameMenuItem {
    std::string caption;
    int code = 0;
    int column = 0;
    int row = 0;
};

// The items a menu offers in the game's present situation; none in the play mode.
std::vector<CGameMenuItem> GameMenuItems(const CGameState& game, int mode);
// The offensive menu's title, naming the fielding team's alignment.
std::string OffensiveMenuTitle(const CGameState& game);
// The colour of a 0..10 display grade, and the grade drawn in it.
int RatingValueColor(int value);
void DrawRatingValue(int x, int y, int value);
// The game of the state, when it is one: only a full game has a park picture and other games.
CGame* AsGame(CGameState& game);
// The player card of one of the game's players, as the game's scout sees him. The card is
// opened on a copy, so the game plays on as it was; what the commissioner's editor changed
// is carried to the player, who goes on playing on his true ratings.
void ShowGamePlayerCard(const CGameState& game, CPlayer& player);

class CDisplayedGameScreen : public CPromptingGameScreen {
public:
    CDisplayedGameScreen();
    ~CDisplayedGameScreen() override;
    CDisplayedGameScreen(const CDisplayedGameScreen&) = delete;
    CDisplayedGameScreen& operator=(const CDisplayedGameScreen&) = delete;

    void DrawGameScreen(CGameState& game) override;
    void DrawLineScore(CGameState& game) override;
    // Brings every box up to the play just made (the pitch count, the pitcher's line, the
    // runners), keeps the play-by-play as it stands, and then waits.
    void WaitForKeyOrClick(CGameState& game) override;
    void AskPitchingStrategy(CGameState& game) override;
    void AskDefensiveAlignment(CGameState& game) override;
    void AskOffensiveStrategy(CGameState& game) override;
    void AskContinue(CGameState& game) override;
    void RunGameOptions(CGameState& game) override;
    void RunLineupChange(CGameState& game, CTeam& team, int mode) override;
    int RunPregame(CGameState& game) override;
    void ShowBoxScore(CGameState& game, int gameNumber) override;

    // The modal loop of a prompt: the chosen strategy code, STRAT_PITCH after Simulate,
    // CMD_GAME_QUIT after a confirmed quit, 0 after "Back to Pitch", CMD_CLOSE after Escape.
    int RunInput(CGameState& game);
    // The scoreboard box of the shown slot, presented; nothing when it is off or the slot is empty.
    void DrawOutOfTownScoreboard(CGameState& game);
    // The player under the point (lineup table, fielders, runners), or null.
    CPlayer* PlayerAt(CGameState& game, int x, int y);
    // The play-by-play lines since the box was cleared, one every 800 ms, then the pause.
    void ReplayPlayByPlay(CGameState& game);

    const CScreenButtons& Buttons() const { return m_buttons; }
    // The park's background and field pictures, into the batch the caller runs.
    void DrawParkField(CGameState& game);

private:
    // The top edge of the line score and the scoreboard (the button panels sit 5 lower in a window).
    static int BoxTop();
    int Prompt(CGameState& game, int mode);
    // Everything DrawGameScreen shows, drawn into the batch the caller runs.
    void DrawGameScreenParts(CGameState& game);
    void DrawMenu(CGameState& game);
    void DrawLineup(CGameState& game);
    void DrawPitcherCard(CGameState& game);
    void DrawBatterCard(CGameState& game);
    void DrawFieldPanels(CGameState& game);
    // Steps 2-5 of one pass of the loop; true when the loop returns *result.
    bool Dispatch(CGameState& game, int& result);
    // A stopped program quits the game: true with *result CMD_GAME_QUIT.
    bool QuitOnTermination(CGameState& game, int& result);
    bool Quit(CGameState& game);
    void ShowGameBoxScore(CGameState& game);
    void ShowOtherGameBoxScore(CGameState& game);
    void TurnScoreboard(CGameState& game);

    CScreenButtons m_buttons;
    CGameScreen* m_previous;
};
