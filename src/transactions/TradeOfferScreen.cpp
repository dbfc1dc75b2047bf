/*
 * Takes one team through the open trade proposals addressed to it and acts on the user's answer to
 * each. ShowIncomingTradeOffers scans the stored proposals and builds a screen for each match,
 * whose Run turns the global g_command into a result. Accepting calls the proposal's Execute, and
 * the closed flag is set on the scanned record itself. Player buttons carry the player's id inside
 * their command number, so a press can be traced back to the player.
 */
#include "transactions/TradeOfferScreen.h"

#include <string>

#include "league/CommandWord.h"
#include "league/LeagueStep.h"
#include "league/LeagueUi.h"
#include "league/Player.h"
#include "league/Team.h"
#include "league/texttables.h"
#include "platform/window.h"
#include "teamops/scouting.h"
#include "transactions/TradeProposal.h"
#include "platform/surface.h"
#include "ui/ShowPlayerCard.h"
#include "ui/commands.h"
#include "ui/display.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace {
constexpr int SCOUTING_DIRECTOR_JOB = 3;
// Bounds both the making and the decoding of player commands, which therefore run from 100001 to
// 132767.
constexpr int MAX_BUTTON_PLAYER_ID = 32767;

std::string PlayerCaption(const CPlayer& player) {
    return PositionAbbrev(player.m_position) + " " + player.FirstName() + " " + player.LastName();
}

// One button a listed player, from y on, 21 pixels apart; ids naming nobody get none.
void AddPlayerButtons(CScreenButtons& controls, const int32_t (&side)[TRADE_SIDE_SLOTS], int& y,
                      const CCoach* scout, bool rescout) {
    // y is the caller's own variable and moves only for a button really added, so skipped ids
    // leave no gap and the caller goes on below the last one.
    for (int32_t id : side) {
        if (id < 1 || id > MAX_BUTTON_PLAYER_ID)
            continue;
        CPlayer* player = PlayerById(id);
        if (player == nullptr)
            continue;
        if (rescout)
            ComputeScoutedRatings(*player, scout);
        controls.Add(420, y, 600, y + 20, CMD_OFFER_PLAYER_BASE + id, false, PlayerCaption(*player));
        y += 21;
    }
}
} // namespace

// Run draws only on CMD_REDRAW or after a player card, so the first picture has to come from here.
CTradeOfferScreen::CTradeOfferScreen(CTradeProposal& proposal) : m_proposal(&proposal) { Draw(); }

// Defined here because the header only forward-declares CSurface, and unique_ptr needs the
// complete type to delete it.
CTradeOfferScreen::~CTradeOfferScreen() = default;

void CTradeOfferScreen::Draw() {
    BeginScreenBatch();
    if (!m_background) {
        FadeInScreen();
        m_background = CreateSystemSurface(LOGICAL_SCREEN_WIDTH, LOGICAL_SCREEN_HEIGHT);
        if (m_background && g_backBuffer)
            CopySurfaceRect(*g_backBuffer, 0, 0, LOGICAL_SCREEN_WIDTH, LOGICAL_SCREEN_HEIGHT, *m_background, 0, 0);
    } else if (g_backBuffer) {
        CopySurfaceRect(*m_background, 0, 0, LOGICAL_SCREEN_WIDTH, LOGICAL_SCREEN_HEIGHT, *g_backBuffer, 0, 0);
    }
    SelectPanelTile(1);
    DrawFramedPanel(360, 200, 300, 360, 200);
    SelectPanelTile(14);
    DrawPanel(370, 210, 280, 45, 220);
    SetTextAlignment(TEXT_ALIGN_CENTER);
    SelectFontIndex(2);
    SetTextColorIndex(6);
    DrawShadowedText(510, 220, "TRADE OFFER");
    SelectFontIndex(5);
    DrawShadowedText(510, 280, GetTeamName(m_proposal->m_teamA) + " offers ...");

    // Draw runs again after each player card; without clearing, the buttons would pile up.
    m_controls.Clear();
    // With two players from A, their buttons start at 300 and 321, "For ..." stands at 352 and B's
    // first button at 372.
    int y = 300;
    CTeam teamB;
    teamB.Load(m_proposal->m_teamB);
    teamB.LoadCoaches();
    // Team B judges what it would get through its own scout's eyes.
    AddPlayerButtons(m_controls, m_proposal->m_playersFromA, y, teamB.GetCoach(SCOUTING_DIRECTOR_JOB), true);
    y += 10;
    SetTextColorIndex(6);
    DrawShadowedText(510, y, "For ...");
    y += 20;
    AddPlayerButtons(m_controls, m_proposal->m_playersFromB, y, nullptr, false);
    y += 20;
    m_controls.Add(430, y, 590, y + 20, CMD_CLOSE, false, "Check Later Again");
    y += 21;
    m_controls.Add(430, y, 590, y + 20, CMD_OFFER_ACCEPT, false, "Accept Offer");
    y += 21;
    m_controls.Add(430, y, 590, y + 20, CMD_OFFER_DECLINE, false, "Decline Offer");
    // Index 0 exists even if no player got a button, since the three answers are added regardless.
    m_controls.At(0)->Focus();
    m_controls.m_focusedButton = 0;
    m_controls.DrawAll();
    EndScreenBatch();
}

// Checking the range first turns small codes such as CMD_OFFER_ACCEPT into 0; the search then
// rejects ids that have no button here.
int CTradeOfferScreen::ShownPlayerOfCommand(int command) const {
    const int id = command - CMD_OFFER_PLAYER_BASE;
    if (id < 1 || id > MAX_BUTTON_PLAYER_ID)
        return 0;
    for (int index = 0; index < m_controls.Count(); ++index)
        if (m_controls.At(index)->m_command == command)
            return id;
    return 0;
}

int CTradeOfferScreen::Run() {
    for (;;) {
        m_controls.TakeDialogTurn(EDialogMessage::UnlessPressed);
        switch (g_command) {
        case CMD_OFFER_ACCEPT:
            return OFFER_ACCEPTED;
        case CMD_OFFER_DECLINE:
            return OFFER_DECLINED;
        case CMD_CLOSE:
        case CMD_QUIT:
            return OFFER_CHECK_LATER;
        case CMD_REDRAW:
            Draw();
            continue;
        default:
            break;
        }
        if (CPlayer* player = PlayerById(ShownPlayerOfCommand(g_command))) {
            ShowPlayerCard(*player, nullptr);
            if (g_command == CMD_QUIT)
                return OFFER_CHECK_LATER;
            // Drops whatever command the card left, so that it is not taken for an answer to the
            // offer.
            g_command = CMD_NONE;
            Draw();
        }
    }
}

// True from the callback stops the scan at the first match and becomes the result.
bool HasIncomingTradeOffers(int team) {
    return ScanTradeProposals(
        [team](CTradeProposal& proposal) { return proposal.m_isClosed == 0 && proposal.m_teamB == team; }, false);
}

void ShowIncomingTradeOffers(int team) {
    const int savedCommand = g_command;
    bool quit = false;
    ScanTradeProposals(
        [team, &quit](CTradeProposal& proposal) {
            if (proposal.m_isClosed != 0 || proposal.m_teamB != team)
                return false;
            int answer = OFFER_CHECK_LATER;
            {
                // The inner block destroys the screen, with its buttons and saved background,
                // before the trade is carried out.
                CTradeOfferScreen screen(proposal);
                answer = screen.Run();
            }
            // Read before Execute and ShowMessage run, so it reflects the command that ended the
            // offer screen.
            quit = g_command == CMD_QUIT;
            if (answer == OFFER_ACCEPTED) {
                // A player may have left his team since the offer was stored.
                if (!proposal.Execute()) {
                    // A trade undone for a failed write has said so, and stays open.
                    if (HasLastLeagueStepFailed())
                        return quit;
                    g_leagueUi->ShowMessage("This trade is not possible anymore !",
                                            "A player has left his team.");
                }
                proposal.m_isClosed = 1;
            } else if (answer == OFFER_DECLINED) {
                proposal.m_isClosed = 1;
            }
            return quit;
        },
        true);
    // An answer leaves its own code, such as 1 for accept, in g_command; restoring the saved one
    // keeps the caller from acting on it.
    g_command = quit ? CMD_QUIT : savedCommand;
}
