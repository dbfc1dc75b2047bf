// The player contract offer dialog: the offer typed in two prompts, the player's comment on
// every draw, and the signing or free-agency submission.
#include "playercard/ContractOfferDialog.h"

#include <algorithm>
#include <array>
#include <span>

#include "common/helpers.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/Player.h"
#include "league/Team.h"
#include "league/texttables.h"
#include "playercard/StatsTable.h"
#include "teamops/contracts.h"
#include "transactions/FreeAgency.h"
#include "ui/MessagePanel.h"
#include "ui/drawing.h"

namespace {

using BatLine = CSeasonBattingLine;
using PitchLine = CSeasonPitchingLine;

// Each entry joins a heading, its x position and a formatter bound to one field at compile time,
// so a heading and its field must be changed together. The array size has to follow the number of
// entries.
constexpr std::array<CStatColumn<BatLine>, 15> BATTING_COLUMNS = {{
    {"G", 275, Count<&BatLine::m_games>},
    {"GS", 310, Count<&BatLine::m_gamesStarted>},
    {"PA", 345, Count<&BatLine::m_plateAppearances>},
    {"AB", 380, Count<&BatLine::m_atBats>},
    {"H", 415, Count<&BatLine::m_hits>},
    {"2B", 440, Count<&BatLine::m_doubles>},
    {"3B", 465, Count<&BatLine::m_triples>},
    {"HR", 490, Count<&BatLine::m_homeRuns>},
    {"RBI", 525, Count<&BatLine::m_rbi>},
    {"R", 560, Count<&BatLine::m_runs>},
    {"K", 595, Count<&BatLine::m_strikeouts>},
    {"BB", 630, Count<&BatLine::m_walks>},
    {"AVG", 675, Rate<&BatLine::m_avg, 3>},
    {"OBP", 720, Rate<&BatLine::m_obp, 3>},
    {"SLG", 765, Rate<&BatLine::m_slg, 3>},
}};

// Works like the batting columns, except that IP is built from two fields, the whole innings and
// the thirds, and ERA has a formatter of its own.
constexpr std::array<CStatColumn<PitchLine>, 16> PITCHING_COLUMNS = {{
    {"G", 275, Count<&PitchLine::m_games>},
    {"GS", 300, Count<&PitchLine::m_gamesStarted>},
    {"W", 325, Count<&PitchLine::m_wins>},
    {"L", 350, Count<&PitchLine::m_losses>},
    {"S", 375, Count<&PitchLine::m_saves>},
    {"IP", 420, InningsText<&PitchLine::m_innings, &PitchLine::m_thirds>},
    {"HA", 455, Count<&PitchLine::m_hits>},
    {"R", 490, Count<&PitchLine::m_runs>},
    {"ER", 525, Count<&PitchLine::m_earnedRuns>},
    {"ERA", 570, InningRate<&PitchLine::m_era, 2>},
    {"BB", 605, Count<&PitchLine::m_walks>},
    {"K", 640, Count<&PitchLine::m_strikeouts>},
    {"2B", 665, Count<&PitchLine::m_doubles>},
    {"3B", 690, Count<&PitchLine::m_triples>},
    {"HR", 715, Count<&PitchLine::m_homeRuns>},
    {"AVG", 760, Rate<&PitchLine::m_avgAgainst, 3>},
}};

// ResultText picks one of these with a random number from 1 to 5, so a change in their number also
// needs a change to that range.
constexpr std::array<const char*, 5> BROKEN_OFF_TEXTS = {
    "I have better things to do than talking with you again!",
    "You had your chance!",
    "No way, now I won't talk contract anymore with you.",
    "Your offers make me sick. I want to test the market now.",
    "Your chance is gone, I will play elsewhere next year.",
};

// False when no league is loaded. A true answer therefore also proves that g_league is not null,
// which PlayerAnswer relies on.
bool IsFreeAgencyPeriod() { return g_league && g_league->m_isFreeAgencyPeriod != 0; }

const char* Either(const char* first, const char* second) { return CoinFlip() ? first : second; }

std::string WishSentence(int salary, int years) {
    return "I would like $" + FormatThousands(salary) + " per year, for " + IntToString(years) + " years.";
}

std::string WinningTeamText(bool isExtension) {
    return isExtension ? "I want to play for a winning team next year."
                       : "I want to play for a winning team this year.";
}

// The answer to an evaluated complete offer (and the texts of timing and patience).
std::string ResultText(int result, bool isExtension) {
    // The evaluation codes become sentences here. Several are drawn by coin toss, so a redraw may
    // change the wording while the answer stays the same; a code without a case gives an empty
    // comment.
    switch (result) {
    case OFFER_ACCEPTED:
        return Either("That's a good offer!", "OK, let's make a deal!");
    case OFFER_WANTS_WINNING_TEAM:
        return WinningTeamText(isExtension);
    case OFFER_WANTS_MORE_MONEY:
        return Either("I want more money!", "The amount of $ is not enough!");
    case OFFER_WANTS_MORE_YEARS:
        return Either("I want more years!", "I want a longer contract!");
    case OFFER_TOO_MANY_YEARS:
        return Either("I don't want so many years!", "I don't want to be tied up so long!");
    case OFFER_WONT_RESIGN:
        return "I will not sign with you again this year.";
    case OFFER_TALKS_BROKEN_OFF:
        // The clamp keeps the number within 1 to 5 before 1 is subtracted, so the index stays
        // within 0 to 4: a 5 picks the last text, and anything below 1 would pick the first.
        return BROKEN_OFF_TEXTS[static_cast<std::size_t>(std::clamp(RandomInt(5), 1, 5) - 1)];
    case OFFER_TOO_EARLY:
        return "It's too early in the season to talk about an extention!";
    case OFFER_NOT_FINAL_YEAR:
        return "I'm not in my final year. I won't talk right now.";
    case OFFER_WONT_LAST:
        return "I won't last that long anyway ... ";
    default:
        return "";
    }
}

// Any value other than 0 or 1 gets the top word, which the caller supplies because it differs by
// trait: "Strong" for one, "Loyal" for the other.
std::string TraitWord(int value, const char* top) {
    return value == 0 ? "Minimal" : value == 1 ? "Average" : top;
}

// Like Value, sets its colour on each call, so the two can be mixed in any order; font and
// alignment are left to the caller.
void Label(int x, int y, const std::string& text) {
    SetTextColorIndex(6);
    DrawShadowedText(x, y, text);
}

void Value(int x, int y, const std::string& text) {
    SetTextColorIndex(100);
    DrawShadowedText(x, y, text);
}

std::string FullName(const CPlayer& player) {
    return SanitizeName(player.FirstName()) + " " + SanitizeName(player.LastName());
}

} // namespace

CContractOfferDialog::CContractOfferDialog(CTeam* team, CPlayer* player, bool isExtension)
    : m_team(team), m_player(player), m_isExtension(isExtension ? 1 : 0) {
    m_offer.m_isBigLeague = 1;
    // In the free-agency period a new contract stays a big-league one even for a player who would
    // qualify for the minor-league kind. Otherwise the two kind flags are switched together, since
    // the whole offer is later copied to the player's record.
    if ((isExtension || !IsFreeAgencyPeriod()) && QualifiesForMinorLeagueContract(*player)) {
        m_isMinorLeagueDeal = 1;
        m_offer.m_isBigLeague = 0;
        m_offer.m_isMinorLeague = 1;
    }
    // Comes last because drawing reads the kind of deal to choose the layout and the player's
    // answer.
    Draw();
}

CContractOfferDialog::~CContractOfferDialog() = default;

// Control runs from the frame and facts to the offer panel, then the player's answer, then the
// buttons. The answer is worked out anew on each call, so a redraw is not just painting: it
// evaluates a big-league offer again.
void CContractOfferDialog::Draw() {
    m_background.SaveOrRestore();
    BeginScreenBatch();
    m_buttons.Clear();

    DrawOfferDialogFrame(450, FullName(*m_player));
    DrawFacts();
    DrawStatistics();

    const bool minor = m_isMinorLeagueDeal != 0;
    const char* word = m_isExtension ? "EXTENTION" : "CONTRACT";
    // A minor-league deal has no terms to negotiate, so the offer panel is left out and the salary
    // and years stay at 0.
    if (!minor)
        DrawOfferPanel(m_buttons, 380, AvailableMoneyLine(*m_team, m_isExtension != 0),
                       std::string(word) + " OFFER", m_offer.m_salary, m_offer.m_years);
    // Without the offer panel the commentary moves up from 508 to 420, and the closing buttons
    // follow 65 below it, at 485 instead of 573. DrawPlayerAnswer holds its own matching heights,
    // which must be moved along.
    const int commentaryY = minor ? 420 : 508;
    DrawCommentaryPanel(commentaryY, "Player commentary:");
    // Has to precede the choice of caption, because PlayerAnswer updates m_hasAnswered, which
    // decides whether signing is offered.
    DrawPlayerAnswer();

    // In the free-agency period two positive numbers allow a submission without his consent.
    // Outside it a big-league deal needs his acceptance, while a minor-league one can be signed
    // from the first draw.
    std::string signCaption;
    if (IsFreeAgencyPeriod() && m_offer.m_salary > 0 && m_offer.m_years > 0)
        signCaption = "SUBMIT OFFER";
    else if (m_hasAnswered || minor)
        signCaption = std::string("SIGN ") + word;
    FinishOfferButtons(m_buttons, commentaryY + 65, signCaption);
    EndScreenBatch();
}

void CContractOfferDialog::DrawFacts() const {
    const CPlayer& p = *m_player;
    SelectFontIndex(5);
    SetTextAlignment(TEXT_ALIGN_LEFT);
    Label(360, 264, "Age: ");
    Value(450, 264, IntToString(p.m_age));
    Label(510, 264, "Position: ");
    Value(580, 264, PositionName(p.m_position));
    Label(360, 280, "Experience: ");
    Value(450, 280, IntToString(p.m_experience));
    if (p.m_isPitcher != 0) {
        Label(510, 280, "Role: ");
        Value(580, 280, PitcherRoleAbbrev(p.m_pitcherRole));
    } else {
        Label(510, 280, "Range: ");
        // Guards the index into m_defense: only positions 1 to 9 have their grade looked up, and a
        // position of 10, say, shows "-" instead.
        const bool fielder = p.m_position >= 1 && p.m_position <= 9;
        Value(580, 280, fielder ? GradeLetter(p.m_defense[p.m_position]) : "-");
    }
    Label(360, 296, "Desire f.w.: ");
    Value(450, 296, TraitWord(p.m_desireForWinner, "Strong"));
    Label(510, 296, "Loyalty: ");
    Value(580, 296, TraitWord(p.m_loyalty, "Loyal"));
}

void CContractOfferDialog::DrawStatistics() const {
    SelectPanelTile(14);
    DrawPanel(220, 319, 580, 50, 200);
    SelectFontIndex(5);
    // An extension is judged on this season, a new contract on the last one.
    const CPlayer& p = *m_player;
    if (p.m_isPitcher != 0) {
        // The table takes rows as an array, so the one season is wrapped in an array of one with
        // an empty row title. The row only points at the player's own line and lives just for this
        // call.
        const std::array<CStatRow<PitchLine>, 1> rows = {
            {{"", 344, m_isExtension ? &p.m_seasonPitching : &p.m_previousSeasonPitching}}};
        DrawStatTable<PitchLine>(PITCHING_COLUMNS, 324, 230, rows);
    } else {
        const std::array<CStatRow<BatLine>, 1> rows = {
            {{"", 344, m_isExtension ? &p.m_seasonBatting : &p.m_previousSeasonBatting}}};
        DrawStatTable<BatLine>(BATTING_COLUMNS, 324, 230, rows);
    }
}

void CContractOfferDialog::DrawPlayerAnswer() {
    // The fixed reply is drawn without calling PlayerAnswer, so a minor-league deal is never
    // evaluated by a draw.
    if (m_isMinorLeagueDeal) {
        DrawComment(443, "I will agree to a minor league contract.");
        return;
    }
    DrawComment(533, PlayerAnswer());
}

// Takes one of two paths. A complete offer outside the free-agency period gets a verdict that
// controls the sign button; everything else gets a hint of what he wants, tried from the most
// pressing reason to the least. Each path evaluates the offer once, and since that may cost
// patience in an extension, calling this an extra time is not harmless.
std::string CContractOfferDialog::PlayerAnswer() {
    CPlayer& player = *m_player;
    const bool extension = m_isExtension != 0;
    const bool period = IsFreeAgencyPeriod();
    if (m_isMinorLeagueDeal)
        return "I will agree to a minor league contract.";
    if (m_offerComplete && !period) {
        // Cleared before the evaluation, so that an offer changed for the worse loses the
        // acceptance the earlier one had earned.
        m_hasAnswered = 0;
        const int result = EvaluateContractOffer(player, *m_team, m_offer, extension);
        if (result == OFFER_ACCEPTED)
            m_hasAnswered = 1;
        return ResultText(result, extension);
    }

    const CContractTerms demand = ComputeSalaryDemand(player, extension);
    // Evaluated even while the offer is incomplete, because the reasons of timing and broken-off
    // talks do not depend on the user having finished typing.
    const int result = EvaluateContractOffer(player, *m_team, m_offer, extension);
    // A free agent outside the period names his demand outright. The remaining hints are thus
    // reached only for an extension or during the free-agency period.
    if (!period && !extension)
        return WishSentence(demand.m_salary, demand.m_years);
    // The team must be more than five losses behind: with 40 wins, 45 losses do not count as
    // losing, but 46 do.
    const bool losingTeam = m_team->m_wins + 5 < m_team->m_losses;
    // The round is read only for a new contract, and such a case gets this far only in the
    // free-agency period, when g_league is known to be set. For an extension the test stops before
    // touching it. New signings hear this wish in round 1 only.
    if (losingTeam && PlayerWantsWinningTeam(player) && (extension || g_league->m_freeAgencyRound == 1))
        return WinningTeamText(extension);
    // Only these three results are spoken here. Others, such as wanting more money, are passed
    // over, so a submitted offer's weak points are not disclosed during the free-agency period.
    if (result == OFFER_TALKS_BROKEN_OFF || result == OFFER_TOO_EARLY || result == OFFER_NOT_FINAL_YEAR)
        return ResultText(result, extension);
    if (PlayerWantsToTestMarket(player))
        return "Probably I'll test the market, but let me hear an offer.";
    // A complete offer outside the free-agency period has already returned above, so this reply
    // belongs to that period alone; it commits him to nothing.
    if (m_offerComplete)
        return "I will consider your offer.";
    // His mood decides how much he gives away: his demand in rounded form, a separately computed
    // asking contract, or no figures at all.
    switch (GetPlayerNegotiationMood(player)) {
    case NEGOTIATION_NAMES_DEMAND:
        return WishSentence(RoundToTenThousands(demand.m_salary), demand.m_years);
    case NEGOTIATION_NAMES_ASKING_CONTRACT: {
        const CContractTerms asking = ComputeAskingContract(player, extension);
        return WishSentence(asking.m_salary, asking.m_years);
    }
    default:
        return "Please let me hear your offer!";
    }
}

// The prompt works on the offer's own field, and any code but OFFER_CMD_SALARY means the years.
// Completion needs both values above 0, so 750,000 with 0 years still counts as unfinished and the
// player goes on hinting instead of judging.
void CContractOfferDialog::EnterOffer(int code) {
    const bool taken =
        code == OFFER_CMD_SALARY ? PromptOfferSalary(m_offer.m_salary) : PromptOfferYears(m_offer.m_years);
    if (taken && m_offer.m_salary > 0 && m_offer.m_years > 0)
        m_offerComplete = 1;
}

// Hands the shared loop the actions for entering a value, redrawing and signing. A redraw after an
// entry is what brings the player's reaction to the new figures.
void CContractOfferDialog::Run() {
    RunOfferDialog(
        m_buttons, [this](int code) { EnterOffer(code); }, [this] { Draw(); }, [this] { SignContract(); });
}

// Sorts the deal into its case and runs that case inside a step. Minor-league deals are handled
// first and return early, so they skip the payroll check and keep their own kind flags.
void CContractOfferDialog::SignContract() {
    const bool period = IsFreeAgencyPeriod();
    if (m_isMinorLeagueDeal && m_isExtension) {
        SignInStep([this] { SignExtension(); });
        return;
    }
    if (m_isMinorLeagueDeal && !period) {
        SignInStep([this] { SignNewContract(); });
        return;
    }
    // From here on the deal is a big-league one, and the offer has to say so before it is copied
    // to the player as a contract, extension or standing offer.
    m_offer.m_isBigLeague = 1;
    // Checked before any step is opened, so a refusal for lack of money changes and writes
    // nothing.
    if (!m_team->CanAffordExtraPayroll(m_offer.m_salary, m_isExtension != 0)) {
        ShowMessage("You cannot afford this deal !", "");
        return;
    }
    if (period) {
        // Recorded only when he takes it, a refusal silent and writing nothing, and only in a
        // step that can be written: a league that cannot be written keeps his offer as it was.
        const CContractTerms previous = m_player->m_bestOffer;
        if (!SignInStep([this] {
                if (RecordStandingOffer(*m_player, *m_team, m_offer))
                    m_player->Save(m_player->m_id);
            }))
            m_player->m_bestOffer = previous; // not kept where it could not be written
        return;
    }
    if (m_isExtension)
        SignInStep([this] { SignExtension(); });
    else
        SignInStep([this] { SignNewContract(); });
}

// The callback runs only if the step could be started, but Commit is asked in either case and its
// answer decides the result. True means that the step was committed, not that a contract was
// signed: the callers' lambdas drop the false with which SignNewContract reports a full
// organisation.
bool CContractOfferDialog::SignInStep(const std::function<void()>& sign) {
    CLeagueStep step(IsFreeAgencyPeriod() && !m_isMinorLeagueDeal
                         ? "The last contract offer was interrupted and has been undone."
                         : "The last contract signing was interrupted and has been undone.");
    if (!step.Failed())
        sign();
    if (step.Commit()) {
        // What the signing tells (a refusal of it) once the step has ended.
        RunAfterCommits();
        return true;
    }
    // Undone: the players were read again with the league; the team is read again here.
    if (m_team->m_number != 0)
        m_team->Load(m_team->m_number);
    return false;
}

// The offer goes into m_extension and leaves m_contract alone, so his current terms stay in force
// beside the new ones. The offering team is set to 0 because this is a signed deal, no longer a
// bid.
void CContractOfferDialog::SignExtension() {
    m_player->m_extension = m_offer;
    m_player->m_extension.m_offeringTeam = 0;
    m_player->Save(m_player->m_id);
    AppendSigningNews();
}

bool CContractOfferDialog::SignNewContract() {
    CPlayer& player = *m_player;
    // He joins the organisation with the new terms on his record; a full organisation
    // refuses him and nothing of his stays changed.
    const CContractTerms previousContract = player.m_contract;
    // Kept together with the old contract, because both are overwritten before it is known whether
    // there is room for him; a refusal has to restore the two of them.
    const uint8_t previousMark = player.m_isDraftEligible;
    // The new terms and the cleared mark are set before he is added, since AddPlayerToOrganization
    // is given only his id and not the terms.
    player.m_contract = m_offer;
    player.m_contract.m_offeringTeam = 0;
    player.m_isDraftEligible = 0;
    if (!m_team->AddPlayerToOrganization(player.m_id)) {
        player.m_contract = previousContract;
        player.m_isDraftEligible = previousMark;
        // Queued instead of shown at once, because this runs inside the open step; SignInStep
        // shows it after the commit, so no message waits for the user in the middle of the writes.
        AfterCommit([] { ShowMessage("The organization is full !", ""); });
        return false;
    }
    // Reached only once he has been taken in, so a refused signing leaves no news. The team is
    // saved last, after both the addition and the news.
    AppendSigningNews();
    m_team->Save(m_team->m_number);
    return true;
}

// Reports the deal twice, each time as a sentence and a line with its terms: in the team's own
// news without the team's name, and in the league's news with it in front. It uses g_league
// unchecked, so a league must be loaded.
void CContractOfferDialog::AppendSigningNews() const {
    const std::string name = FullName(*m_player);
    const std::string teamName = SanitizeName(m_team->GetName());
    const std::string terms = "$" + FormatThousands(m_offer.m_salary) + " per year, for " +
                              IntToString(m_offer.m_years) + " years.";
    if (m_isExtension) {
        m_team->AppendTeamTransactionNews("1    " + name + " has been signed to a contract extention,");
        m_team->AppendTeamTransactionNews("1     " + terms);
        g_league->AppendTransactionNews("1    " + teamName + " : " + name +
                                        " has been signed to a contract extention,");
        g_league->AppendTransactionNews("1      " + terms);
    } else {
        m_team->AppendTeamTransactionNews("1     Free agent " + name + " has been signed to a contract of");
        m_team->AppendTeamTransactionNews("1     " + terms);
        g_league->AppendTransactionNews("1     " + teamName + " : Free agent " + name +
                                        " has been signed to a contract of");
        g_league->AppendTransactionNews("1       " + terms);
    }
}

void CContractOfferDialog::FocusNextButton() { m_buttons.FocusNext(); }

void CContractOfferDialog::FocusPreviousButton() { m_buttons.FocusPrevious(); }

void CContractOfferDialog::PressFocusedButton() { m_buttons.ActivateFocused(); }

void CContractOfferDialog::HitTestButtons() { m_buttons.HandleClick(); }
