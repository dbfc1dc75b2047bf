/*
 * Holds the part of a player search that does not depend on its criteria: frame, buttons, result
 * list and event loop. A derived dialog's Draw starts with DrawDialogFrame and ends with
 * DrawButtons, and its Search hands the matches to SetResults. Run passes commands to
 * HandleCommand and returns with CMD_CLOSE or CMD_QUIT still in g_command for the caller.
 */
#include "transactions/PlayerResultsDialog.h"

#include "league/CommandWord.h"
#include "league/Team.h"
#include "platform/window.h"
#include "screens/PlayerListPanel.h"
#include "ui/ShowPlayerCard.h"
#include "ui/commands.h"
#include "ui/drawing.h"
#include "ui/input.h"

CPlayerResultsDialog::CPlayerResultsDialog()
    : m_resultList(std::make_unique<CPlayerListPanel>(410, 210, 610, 14, PLAYER_LIST_CUSTOM, nullptr, 1, 0)),
      m_screenUnder(0, 0, LOGICAL_SCREEN_WIDTH, LOGICAL_SCREEN_HEIGHT) {
    m_screenUnder.SaveOrRestore();
}

// Defined here, where CPlayerListPanel is a complete type: the unique_ptr needs the full class to
// delete the list.
CPlayerResultsDialog::~CPlayerResultsDialog() = default;

void CPlayerResultsDialog::DrawDialogFrame(int x, int y, int width, int height, const std::string& title) {
    m_screenUnder.SaveOrRestore();
    // The boxes of a paper dialog are paper, as the offer dialogs' are.
    SelectPanelTile(14);
    DrawFramedPanel(x, y, width, height, 200);
    SelectPanelTile(1);
    DrawPanel(x + 10, y + 10, width - 20, 50, 200);
    SelectFontIndex(2);
    SetTextColorIndex(100);
    SetTextAlignment(TEXT_ALIGN_CENTER);
    // The title is centred on x = 510 whatever the frame's place, so a dialog has to be centred
    // there too: 200 + 620 / 2 = 510.
    DrawScreenText(510, y + 22, title);
}

void CPlayerResultsDialog::DrawButtons() {
    if (CScreenButton* button = m_buttons.At(0))
        button->Focus();
    m_buttons.m_focusedButton = 0;
    m_buttons.DrawAll();
}

void CPlayerResultsDialog::SetResults(const std::vector<CPlayer*>& players) {
    m_resultList->m_players = players;
    // A scroll position left from a longer list could lie past the end of this one.
    m_resultList->m_firstRow = 0;
}

void CPlayerResultsDialog::Run() {
    CScreenTurn turn;
    turn.clickTargets = {[this] {
                             if (ShowsResults())
                                 m_resultList->DragScrollBar();
                         },
                         m_buttons.ClickTarget(), [this] {
                             if (!ShowsResults())
                                 return;
                             if (CPlayer* player = PlayerById(m_resultList->PlayerIdAtMouse())) {
                                 WaitLeftButtonRelease(); // one card for one press
                                 ShowPlayerCard(*player, nullptr);
                                 // A window close inside the card stays in g_command for Run to
                                 // see; any other code is cleared so that closing the card does
                                 // not close the dialog as well.
                                 if (g_command == CMD_QUIT)
                                     return;
                                 g_command = CMD_NONE;
                                 Draw();
                             }
                         }};
    for (;;) {
        m_buttons.TakeTurn(turn);
        if (g_command == CMD_CLOSE || g_command == CMD_QUIT)
            return;
        if (g_command != CMD_NONE) {
            HandleCommand(g_command);
            g_command = CMD_NONE;
        }
    }
}

// The pointers are used after the local team is gone, so they must refer to players it does not
// own.
std::vector<CPlayer*> OrganisationOf(int number, bool scouted) {
    CTeam team;
    team.Load(number);
    if (scouted)
        team.BuildOrganizationList();
    else
        team.BuildOrganizationListUnscouted();
    std::vector<CPlayer*> players;
    for (CPlayer* player : team.m_players)
        if (player != nullptr)
            players.push_back(player);
    return players;
}
