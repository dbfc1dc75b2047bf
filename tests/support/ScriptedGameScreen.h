// A scripted game screen for the displayed paths of the engine: it records every call with
// the inning and half it came in, answers the prompts of a human side with plain play
// (pitch, normal defence, swing away), and follows a script: Simulate until an inning at
// the first prompt of a chosen inning, quit at a chosen prompt, Back to Pitch once, the
// pre-game screen's answers (Back to Lineups, Cancel Game) and a lineup screen that fills
// the holes of a human side's lineup.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "gamescreen/PromptingGameScreen.h"

struct CScreenCall {
    std::string name;
    int inning = 0;
    int battingTeam = 0;
    bool quickSim = false;
};

class CScriptedGameScreen : public CPromptingGameScreen {
public:
    enum PregameAnswer { PLAY_BALL = 0, BACK_TO_LINEUPS = 1, CANCEL_GAME = 2 };

    CScriptedGameScreen();
    ~CScriptedGameScreen() override;
    CScriptedGameScreen(const CScriptedGameScreen&) = delete;
    CScriptedGameScreen& operator=(const CScriptedGameScreen&) = delete;

    // At the first prompt in inning `at`, choose Simulate until inning `until`.
    void SimulateAt(int at, int until) {
        m_simulateAt = at;
        m_simulateUntil = until;
    }
    // Quit at the n-th prompt (1-based) of the game.
    void QuitAtPrompt(int n) { m_quitAtPrompt = n; }
    // "Back to Pitch" at the first alignment prompt.
    void BackToPitchOnce() { m_backToPitch = true; }
    void ScriptPregame(PregameAnswer answer) { m_pregame.push_back(answer); }
    // Called by RunLineupChange (set-up and in-game) to make the lineup whole.
    void OnLineupChange(std::function<void(CGameState&, CTeam&)> fill) { m_fill = std::move(fill); }
    void OnGameOptions(std::function<void(CGameState&)> options) { m_options = std::move(options); }
    // Called with every recorded call, after it was recorded.
    void OnCall(std::function<void(const CScreenCall&, CGameState&)> watch) { m_watch = std::move(watch); }

    void DrawGameScreen(CGameState& game) override;
    void DrawLineScore(CGameState& game) override;
    void AskPitchingStrategy(CGameState& game) override;
    void AskDefensiveAlignment(CGameState& game) override;
    void AskOffensiveStrategy(CGameState& game) override;
    void AskContinue(CGameState& game) override;
    void RunGameOptions(CGameState& game) override;
    void RunLineupChange(CGameState& game, CTeam& team, int mode) override;
    int RunPregame(CGameState& game) override;
    void ShowBoxScore(CGameState& game, int gameNumber) override;

    const std::vector<CScreenCall>& Calls() const { return m_calls; }
    std::vector<CScreenCall> Named(const std::string& name) const;
    // The prompts answered (the three strategy prompts and the continue prompt).
    int Prompts() const { return m_prompts; }

private:
    void Record(const std::string& name, CGameState& game);
    // Counts a prompt; true when the script ended the prompt (quit or Simulate).
    bool Prompt(CGameState& game);

    CGameScreen* m_previous;
    std::vector<CScreenCall> m_calls;
    std::deque<PregameAnswer> m_pregame;
    std::function<void(CGameState&, CTeam&)> m_fill;
    std::function<void(CGameState&)> m_options;
    std::function<void(const CScreenCall&, CGameState&)> m_watch;
    int m_simulateAt = 0;
    int m_simulateUntil = 0;
    int m_quitAtPrompt = 0;
    int m_prompts = 0;
    bool m_backToPitch = false;
};
