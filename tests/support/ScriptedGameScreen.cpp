#include "support/ScriptedGameScreen.h"

#include "engine/GameState.h"

CScriptedGameScreen::CScriptedGameScreen() : m_previous(g_gameScreen) { g_gameScreen = this; }

CScriptedGameScreen::~CScriptedGameScreen() { g_gameScreen = m_previous; }

void CScriptedGameScreen::Record(const std::string& name, CGameState& game) {
    m_calls.push_back({name, game.m_inning, game.m_battingTeam, game.m_quickSim});
    if (m_watch)
        m_watch(m_calls.back(), game);
}

bool CScriptedGameScreen::Prompt(CGameState& game) {
    ++m_prompts;
    if (m_quitAtPrompt != 0 && m_prompts == m_quitAtPrompt) {
        game.m_quit = true;
        return true;
    }
    if (m_simulateAt != 0 && game.m_inning == m_simulateAt) {
        m_simulateAt = 0;
        game.m_simulateUntil = true;
        game.m_simulateUntilInning = m_simulateUntil;
        return true;
    }
    return false;
}

std::vector<CScreenCall> CScriptedGameScreen::Named(const std::string& name) const {
    std::vector<CScreenCall> calls;
    for (const CScreenCall& call : m_calls)
        if (call.name == name)
            calls.push_back(call);
    return calls;
}

void CScriptedGameScreen::DrawGameScreen(CGameState& game) { Record("DrawGameScreen", game); }
void CScriptedGameScreen::DrawLineScore(CGameState& game) { Record("DrawLineScore", game); }

void CScriptedGameScreen::AskPitchingStrategy(CGameState& game) {
    Record("AskPitchingStrategy", game);
    if (!Prompt(game))
        game.m_pitchingStrategy = STRAT_PITCH;
}

void CScriptedGameScreen::AskDefensiveAlignment(CGameState& game) {
    Record("AskDefensiveAlignment", game);
    if (Prompt(game))
        return;
    game.m_defensiveAlignment = STRAT_NORMAL_DEFENCE;
    if (m_backToPitch) {
        m_backToPitch = false;
        game.m_backToPitch = true;
    }
}

void CScriptedGameScreen::AskOffensiveStrategy(CGameState& game) {
    Record("AskOffensiveStrategy", game);
    if (!Prompt(game))
        game.m_offensiveStrategy = STRAT_SWING_AWAY;
}

void CScriptedGameScreen::AskContinue(CGameState& game) {
    Record("AskContinue", game);
    Prompt(game);
}

void CScriptedGameScreen::RunGameOptions(CGameState& game) {
    Record("RunGameOptions", game);
    if (m_options)
        m_options(game);
}

void CScriptedGameScreen::RunLineupChange(CGameState& game, CTeam& team, int) {
    Record("RunLineupChange", game);
    if (m_fill)
        m_fill(game, team);
}

int CScriptedGameScreen::RunPregame(CGameState& game) {
    Record("RunPregame", game);
    if (m_pregame.empty())
        return 0;
    const PregameAnswer answer = m_pregame.front();
    m_pregame.pop_front();
    if (answer == CANCEL_GAME) {
        game.m_ready = false;
        return 0;
    }
    return answer == BACK_TO_LINEUPS ? 1 : 0;
}

void CScriptedGameScreen::ShowBoxScore(CGameState& game, int) { Record("ShowBoxScore", game); }
