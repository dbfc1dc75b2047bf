// Showing a box score file in the text-file viewer.
#include "ui/BoxScoreViewer.h"

#include "stats/BoxScore.h"
#include "ui/TextFileViewer.h"

CBoxScoreTextViewer::CBoxScoreTextViewer() : m_previous(g_gameScreen) { g_gameScreen = this; }

CBoxScoreTextViewer::~CBoxScoreTextViewer() { g_gameScreen = m_previous; }

void CBoxScoreTextViewer::ShowBoxScore(CGameState&, int gameNumber) {
    CTextFileViewer viewer(BoxScorePath(gameNumber), "");
    viewer.Run();
}
