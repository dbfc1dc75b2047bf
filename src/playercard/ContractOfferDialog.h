// CContractOfferDialog: the modal panel in which a team negotiates with one player, a new
// contract for a free agent or an extension for one of its own. The player comments on
// every change of the offer; an accepted deal is signed, or during the free-agency period
// submitted as his standing offer, either written as one step. The opener constructs it
// (which draws it), calls Run and deletes it; a cancelled dialog writes nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "league/PlayerRecord.h"
#include "playercard/OfferDialogParts.h"
#include "ui/ScreenButtons.h"

class CPlayer;
class CTeam;

class CContractOfferDialog {
public:
    // Decides whether the player takes only a minor-league contract (an extension, or no
    // free-agency period, and QualifiesForMinorLeagueContract), then draws.
    CContractOfferDialog(CTeam* team, CPlayer* player, bool isExtension);
    ~CContractOfferDialog();
    CContractOfferDialog(const CContractOfferDialog&) = delete;
    CContractOfferDialog& operator=(const CContractOfferDialog&) = delete;

    // Until "Cancel", Escape or the sign button; the caller redraws its own screen.
    void Run();
    // The whole dialog in one batch; rebuilds the buttons; evaluates the offer.
    void Draw();
    // Evaluates the current offer (which for an extension may count against his patience)
    // and draws the player's comment.
    void DrawPlayerAnswer();
    // The comment DrawPlayerAnswer draws; sets or clears m_hasAnswered.
    std::string PlayerAnswer();
    // Concludes the deal or records the free-agency offer.
    void SignContract();

    void FocusNextButton();
    void FocusPreviousButton();
    void PressFocusedButton();
    void HitTestButtons();

    CScreenButtons m_buttons;
    CTeam* m_team;
    CPlayer* m_player;
    uint8_t m_isExtension;
    uint8_t m_hasAnswered = 0;   // the player accepts the complete offer: the sign button
    uint8_t m_offerComplete = 0; // a salary and years have both been entered; never cleared
    uint8_t m_isMinorLeagueDeal = 0;
    CContractTerms m_offer{};

private:
    void EnterOffer(int code);
    // The signing or the standing offer as one step of the game: all of it or none, told once.
    // False when the step failed.
    bool SignInStep(const std::function<void()>& sign);
    // The three signing cases' writes and news.
    void SignExtension();
    bool SignNewContract();
    void AppendSigningNews() const;
    void DrawFacts() const;
    void DrawStatistics() const;

    COfferBackground m_background;
};
