// CCoachOfferDialog: the modal panel in which a team offers a job and a contract to one
// coach or scout. Outside the hiring period an accepted offer is signed at once for the job
// the user picks; during it the offer is submitted and recorded on the coach when he takes
// it. The opener loads the coach, constructs the dialog (which draws it), runs it and deletes
// it; the submission writes what it changes as one step of the game (nothing when the dialog
// is cancelled or the coach refuses).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "playercard/OfferDialogParts.h"
#include "ui/ScreenButtons.h"

class CCoach;
class CLeagueStep;
class CTeam;

class CCoachOfferDialog {
public:
    CCoachOfferDialog(CTeam* team, CCoach* coach);
    ~CCoachOfferDialog();
    CCoachOfferDialog(const CCoachOfferDialog&) = delete;
    CCoachOfferDialog& operator=(const CCoachOfferDialog&) = delete;

    // Until "Cancel", Escape or the sign button.
    void Run();
    // The whole dialog in one batch; rebuilds the buttons; asks the coach again.
    void Draw();
    // Draws CoachAnswer's line.
    void DrawCoachAnswer();
    // The coach's comment on the offer; sets or clears m_offerAccepted for a complete offer
    // outside the hiring period.
    std::string CoachAnswer();
    // Hires the coach, or during the hiring period records the offer on him.
    void SubmitOffer();

    void FocusNextButton();
    void FocusPreviousButton();
    void PressFocusedButton();
    void HitTestButtons();

    CScreenButtons m_buttons;
    CTeam* m_team;
    CCoach* m_coach;
    int m_offeredSalary = 0;
    int m_offeredYears = 0;
    uint8_t m_offerAccepted = 0;
    uint8_t m_offerComplete = 0;

private:
    void EnterOffer(int code);
    // During the hiring period: the team's offers of the job to other coaches, each withdrawn
    // on the user's yes; false when one stays (the user kept it).
    bool ChooseOffersToWithdraw(int job, std::vector<std::unique_ptr<CCoach>>& withdrawn);
    // Commits the submission's step; after a failed one the coach and the team are read again.
    void EndStep(CLeagueStep& step);

    COfferBackground m_background;
};
