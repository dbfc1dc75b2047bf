// The incoming trade offers of a human-managed team: every open stored proposal addressed to
// it, one small screen each, where the user accepts, declines or postpones it.
#pragma once

#include <memory>

#include "ui/ScreenButtons.h"

class CSurface;
class CTradeProposal;

// Commands of the offer screen. A player's button sends the base + his id (1..32767), above
// every menu and window code.
constexpr int CMD_OFFER_ACCEPT = 1;
constexpr int CMD_OFFER_DECLINE = 2;
constexpr int CMD_OFFER_PLAYER_BASE = 100000;

// Run's results.
constexpr int OFFER_CHECK_LATER = 0;
constexpr int OFFER_ACCEPTED = 1;
constexpr int OFFER_DECLINED = 2;

class CTradeOfferScreen {
public:
    // Stores the proposal (not owned) and draws.
    explicit CTradeOfferScreen(CTradeProposal& proposal);
    ~CTradeOfferScreen();
    CTradeOfferScreen(const CTradeOfferScreen&) = delete;
    CTradeOfferScreen& operator=(const CTradeOfferScreen&) = delete;

    // One batch: the panel, the offering team, both sides' players as buttons (side A rated
    // as team B's scouting director sees them), and the three answers; the first button
    // focused.
    void Draw();
    // Until an answer: OFFER_ACCEPTED, OFFER_DECLINED, or OFFER_CHECK_LATER for "Check Later
    // Again", Escape and a closed window (CMD_QUIT is left in g_command). A player's button
    // opens his card and redraws the offer.
    int Run();

    void FocusNextButton() { m_controls.FocusNext(); }
    void FocusPreviousButton() { m_controls.FocusPrevious(); }
    void PressFocusedButton() { m_controls.ActivateFocused(); }

    const CScreenButtons& Controls() const { return m_controls; }

private:
    // The id of a player shown on this screen whose button sent the command, else 0.
    int ShownPlayerOfCommand(int command) const;

    CScreenButtons m_controls;
    CTradeProposal* m_proposal;
    // The screen under the offer as the first draw dimmed it: a player card opened from the
    // offer gives it back before the offer is drawn again.
    std::unique_ptr<CSurface> m_background;
};

// Walks Trade.dat (every record written back) and shows each open proposal to the team in
// file order. Accept carries the trade out and closes it; a trade that can no longer be
// carried out is announced and closed. Decline closes it; "Check Later Again" leaves it
// open. A closed window ends the walk with CMD_QUIT in g_command; otherwise g_command is left
// as it was.
void ShowIncomingTradeOffers(int team);
// Whether Trade.dat holds an open proposal to the team (nothing is written).
bool HasIncomingTradeOffers(int team);
