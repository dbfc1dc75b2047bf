// The box score viewer of a displayed game until the game screen brings its own: a game
// screen that shows box\box<n>.txt in the text-file viewer, with the shared pause and prompts. It
// installs itself as the game screen for its lifetime and puts the previous one back.
#pragma once

#include "ui/PromptingGameScreen.h"

class CBoxScoreTextViewer : public CPromptingGameScreen {
public:
    CBoxScoreTextViewer();
    ~CBoxScoreTextViewer() override;
    CBoxScoreTextViewer(const CBoxScoreTextViewer&) = delete;
    CBoxScoreTextViewer& operator=(const CBoxScoreTextViewer&) = delete;

    // Runs the viewer on the file until the user closes it.
    void ShowBoxScore(CGameState& game, int gameNumber) override;

private:
    CGameScreen* m_previous;
};
