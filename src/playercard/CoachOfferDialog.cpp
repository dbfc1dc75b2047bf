// The coach contract offer dialog: salary and years typed, the coach's comment, and the
// hiring or the submission of the offer for the job the user picks.
#include "playercard/CoachOfferDialog.h"

#include <memory>
#include <vector>

#include "common/helpers.h"
#include "league/Coach.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/Team.h"
#include "league/texttables.h"
#include "teamops/contracts.h"
#include "transactions/CoachHiring.h"
#include "ui/CoachJobPopup.h"
#include "ui/MessagePanel.h"
#include "ui/drawing.h"

namespace {

// With no league loaded this answers false, so the dialog then behaves as it does outside the
// hiring period. Draw, CoachAnswer and SubmitOffer all branch on it and must agree, or the button
// would promise something other than what happens.
bool IsHiringPeriod() { return g_league && g_league->m_isCoachHiringPeriod != 0; }

const char* Either(const char* first, const char* second) { return CoinFlip() ? first : second; }

// The refusals that need no offer; empty for any other answer.
std::string RefusalText(int answer) {
    // The empty text doubles as "no refusal": CoachAnswer tests for it before naming his wishes. A
    // new refusal code therefore needs its own case here, or he states a salary instead of
    // refusing.
    switch (answer) {
    case COACH_OFFER_DISLIKES_ORGANIZATION:
        return "I don't like your organization!";
    case COACH_OFFER_WANTS_SMALLER_ORGANIZATION:
        return "I want to work for a smaller organization!";
    case COACH_OFFER_WANTS_WINNING_ORGANIZATION:
        return "I want to work for a winning organization!";
    default:
        return "";
    }
}

// Sets both colours itself but takes the text alignment as it finds it, so Draw selects left
// alignment before the first call.
void Fact(int labelX, int valueX, int y, const std::string& label, const std::string& value) {
    SetTextColorIndex(6);
    DrawShadowedText(labelX, y, label);
    SetTextColorIndex(100);
    DrawShadowedText(valueX, y, value);
}

} // namespace

// Both pointers are kept without ownership and dereferenced at once by Draw, so neither may be
// null and both must outlive the dialog.
CCoachOfferDialog::CCoachOfferDialog(CTeam* team, CCoach* coach) : m_team(team), m_coach(coach) { Draw(); }

CCoachOfferDialog::~CCoachOfferDialog() = default;

void CCoachOfferDialog::Draw() {
    m_background.SaveOrRestore();
    BeginScreenBatch();
    // The offer panel and the closing row add their buttons again on every draw, so the old ones
    // have to go first.
    m_buttons.Clear();

    const CCoach& coach = *m_coach;
    DrawOfferDialogFrame(410, SanitizeName(coach.FirstName()) + " " + SanitizeName(coach.LastName()));
    SetTextAlignment(TEXT_ALIGN_LEFT);
    Fact(320, 410, 270, "Age: ", IntToString(coach.m_age));
    Fact(470, 570, 270, "Occupation: ", CoachTypeName(coach.m_type));
    Fact(320, 410, 290, "Experience: ", IntToString(coach.m_experience));
    Fact(470, 570, 290, "Preference: ", CoachMotivationText(coach.m_workPreference));

    DrawOfferPanel(m_buttons, 330, AvailableMoneyLine(*m_team, false), "CONTRACT OFFER", m_offeredSalary,
                   m_offeredYears);
    DrawCommentaryPanel(458, "Coach commentary:");
    // Must run before the caption is chosen: outside the hiring period it is the coach's answer
    // that sets m_offerAccepted, read just below.
    DrawCoachAnswer();

    // During the hiring period two positive numbers are enough, whatever he thinks of them:
    // 400,000 for 2 years gives "SUBMIT OFFER". Outside it the same offer gives "SIGN CONTRACT"
    // only once he has accepted it; otherwise the caption stays empty.
    std::string signCaption;
    if (IsHiringPeriod() && m_offeredSalary > 0 && m_offeredYears > 0)
        signCaption = "SUBMIT OFFER";
    else if (!IsHiringPeriod() && m_offerAccepted)
        signCaption = "SIGN CONTRACT";
    FinishOfferButtons(m_buttons, 518, signCaption);
    EndScreenBatch();
}

void CCoachOfferDialog::DrawCoachAnswer() { DrawComment(483, CoachAnswer()); }

std::string CCoachOfferDialog::CoachAnswer() {
    const CCoach& coach = *m_coach;
    // An offer of 0 for 0 years is evaluated only to learn whether he refuses the team itself; any
    // other answer to it is ignored and his demand is named instead.
    if (!m_offerComplete || IsHiringPeriod()) {
        // What he wants; during the hiring period he only answers a submission.
        const std::string refusal = RefusalText(EvaluateCoachOffer(coach, *m_team, 0, 0));
        if (!refusal.empty())
            return refusal;
        return "I would like $" + FormatThousands(ComputeCoachSalaryDemand(coach)) + ", for " +
               IntToString(ComputeCoachContractYears(coach)) + " years.";
    }
    // The flag is rewritten with each evaluation, so an acceptance does not outlast a change of
    // the offer. If 2 years were accepted and 6 are then too many, it drops to 0 and the sign
    // caption disappears on the same draw.
    const int answer = EvaluateCoachOffer(coach, *m_team, m_offeredSalary, m_offeredYears);
    m_offerAccepted = answer == COACH_OFFER_ACCEPTED ? 1 : 0;
    switch (answer) {
    case COACH_OFFER_ACCEPTED:
        return "That is a fine offer!";
    case COACH_OFFER_WANTS_MORE_MONEY:
        return Either("I want more money!", "The amount of $ is not enough!");
    case COACH_OFFER_TOO_MANY_YEARS:
        return Either("I don't want so many years!", "I don't want to be tied up so long!");
    default:
        return RefusalText(answer);
    }
}

// Any code other than OFFER_CMD_SALARY asks for the years. The offer counts as complete once both
// values are positive: a salary of 400,000 with 0 years is not, and entering 2 years then makes it
// so. Nothing here clears the mark again.
void CCoachOfferDialog::EnterOffer(int code) {
    const bool taken =
        code == OFFER_CMD_SALARY ? PromptOfferSalary(m_offeredSalary) : PromptOfferYears(m_offeredYears);
    if (taken && m_offeredSalary > 0 && m_offeredYears > 0)
        m_offerComplete = 1;
}

// The shared loop gets three callbacks: enter a value, redraw, submit. They capture this, so the
// dialog has to live until the loop returns.
void CCoachOfferDialog::Run() {
    RunOfferDialog(
        m_buttons, [this](int code) { EnterOffer(code); }, [this] { Draw(); }, [this] { SubmitOffer(); });
}

// Everything that can be declined or refused by a check comes before a step is opened, so each
// early return leaves the coach, the team and their records unchanged.
void CCoachOfferDialog::SubmitOffer() {
    // A team that cannot pay gets neither a coach nor an offer out.
    if (!m_team->CanAffordExtraPayroll(m_offeredSalary, false)) {
        ShowMessage("You cannot afford this deal !", "");
        return;
    }
    // Jobs count from 1 and the array from 0, so job 1 is m_coachIds[0]. The range test also keeps
    // that index inside the array; an id of 0 marks a vacant job.
    const int job = ChooseCoachJob(m_coach);
    if (job < 1 || job > TEAM_COACH_JOBS)
        return; // the popup was closed
    if (m_team->m_coachIds[job - 1] != 0) {
        ShowMessage("This spot is already occupied!", "");
        return;
    }
    if (!IsHiringPeriod()) {
        CLeagueStep step("The last coach signing was interrupted and has been undone.");
        if (!step.Failed()) {
            // The terms go on the coach first, so that HireCoach receives him with the salary and
            // years already agreed.
            m_coach->m_salary = m_offeredSalary;
            m_coach->m_contractYears = m_offeredYears;
            m_team->HireCoach(job, *m_coach);
        }
        EndStep(step);
        return;
    }
    // Asked first: the offers withdrawn and the new one are then written as one step.
    std::vector<std::unique_ptr<CCoach>> withdrawn;
    if (!ChooseOffersToWithdraw(job, withdrawn))
        return;
    CLeagueStep step("The last coach offer was interrupted and has been undone.");
    if (!step.Failed()) {
        // The withdrawn coaches are separate objects from the one being negotiated with, so each
        // is saved under his own id. All these saves belong to the same step as the new offer.
        for (const std::unique_ptr<CCoach>& other : withdrawn) {
            WithdrawCoachOffer(*other);
            other->Save(other->m_id);
        }
        if (RecordCoachOffer(*m_coach, *m_team, job, m_offeredSalary, m_offeredYears))
            m_coach->Save(m_coach->m_id);
    }
    EndStep(step);
}

// Also called when the step had already failed at its start. Reloading overwrites whatever was
// changed in memory, so the dialog's objects do not show a deal that was never kept; a team
// numbered 0 is not reloaded.
void CCoachOfferDialog::EndStep(CLeagueStep& step) {
    if (step.Commit())
        return;
    // Undone: the coach and the team as the folder holds them.
    m_coach->Load(m_coach->m_id);
    if (m_team->m_number != 0)
        m_team->Load(m_team->m_number);
}

// Only collects the offers to withdraw and changes no coach. With two rival offers, a yes to the
// first and a no to the second returns false, and the first stays in force too. With no rival
// offer it returns true without asking.
bool CCoachOfferDialog::ChooseOffersToWithdraw(int job, std::vector<std::unique_ptr<CCoach>>& withdrawn) {
    std::vector<std::unique_ptr<CCoach>> coaches;
    LoadAllCoaches(coaches, true);
    for (std::unique_ptr<CCoach>& other : coaches) {
        // His own earlier offer of the job is simply replaced.
        if (other->m_id < 1 || other->m_id == m_coach->m_id)
            continue;
        if (other->m_offeringTeam != m_team->m_number || other->m_offeredJob != job)
            continue;
        ShowMessage("You have already offered", "this job to another coach!");
        if (!AskYesNo("Withdraw other offer?", "(Clears current offer otherwise)"))
            return false;
        // Ownership moves to the caller's list, because the local list is destroyed on return. The
        // emptied slot is not visited again by this loop.
        withdrawn.push_back(std::move(other));
    }
    return true;
}

void CCoachOfferDialog::FocusNextButton() { m_buttons.FocusNext(); }

void CCoachOfferDialog::FocusPreviousButton() { m_buttons.FocusPrevious(); }

void CCoachOfferDialog::PressFocusedButton() { m_buttons.ActivateFocused(); }

void CCoachOfferDialog::HitTestButtons() { m_buttons.HandleClick(); }
