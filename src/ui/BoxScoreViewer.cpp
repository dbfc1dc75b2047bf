// Showing a box score file in the text-file viewer.
#include "ui/BoxScoreViewer.h"

#include "stats/BoxScore.h"
#include "ui/TextFileViewer.h"

void ShowBoxScoreFile(int gameNumber) {
    CTextFileViewer viewer(BoxScorePath(gameNumber), "");
    viewer.Run();
}
