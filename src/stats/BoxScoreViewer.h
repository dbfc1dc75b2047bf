// The box score viewer of a displayed game until the game screen brings its own: a game
// screen whose only operation is to show box\box<n>.txt in the text-file viewer. It
// installs itself as the game screen for its lifetime and puts the previous one back.
#pragma once

#include "engine/GameSeams.h"

class CBoxScoreTextViewer : public CGameScreen {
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
