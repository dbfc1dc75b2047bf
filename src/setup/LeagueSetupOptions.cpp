// The option commands of the League Setup screen.
#include "setup/LeagueSetupOptions.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/helpers.h"
#include "league/Era.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/LeagueUi.h"
#include "league/Team.h"
#include "platform/files.h"
#include "setup/CommissionerCheck.h"
#include "setup/LeagueOptions.h"
#include "teamops/contracts.h"

namespace {
// Eras are numbered from 1, so this is also the last valid index.
constexpr int ERA_COUNT = 5;
constexpr int FREQUENCY_STEPS = 5;
// This and AWARD_NAME_WIDTH are handed to CopyToFixedField as the sizes of the record's name
// fields, so they have to agree with the arrays they are used on.
constexpr int NAME_WIDTH = 25;
constexpr int AWARD_NAME_WIDTH = 50;

const char* const PASSWORD_PROMPT = "Please enter Password:";

void Flip(uint8_t& option) { option = option == 0 ? 1 : 0; }

// The change of a command, its questions answered; empty when it was refused or there is
// nothing to change.
using CChange = std::function<void()>;

// The change that stores a typed text as the record keeps it (no link marker or control byte
// can reach the news, the history or the web site through it); a blank text is a name, a cancel
// changes nothing.
CChange TypedNameChange(const std::function<void(const std::string&)>& store,
                        const std::string& prompt = "Enter new name:", const std::string& line2 = "") {
    // The prompt runs now, while no step is open. Only the returned function touches the record,
    // later and inside the step.
    const std::optional<std::string> typed = g_leagueUi->PromptForText(prompt, line2);
    // An empty function stands for a known command with nothing to do; RunLeagueOptionCommand then
    // opens no step.
    if (!typed)
        return {};
    // The function outlives this call, so it takes its own copies of store and of the cleaned
    // name.
    return [store, name = SanitizeName(*typed)] { store(name); };
}

// ---- League options ------------------------------------------------------------------------

void ChangeLeagueMode() {
    // In a challenge league the mode stays as it is, yet the two calls below still run.
    if (!IsChallengeLeague())
        Flip(g_league->m_isReplayMode);
    // The marks depend on m_isReplayMode, so the flip has to come first; set before it, they would
    // follow the old mode.
    MarkEstablishedPlayers();
    g_league->AutoManageComputerTeams();
}

CChange AskInternetLeague() {
    // Switching the mode on asks nothing. Switching it off needs the commissioner's password, and
    // a failed check gives an empty change.
    if (g_league->m_isInternetLeague == 0)
        return [] { g_league->m_isInternetLeague = 1; };
    if (PassesCommissionerCheck(PASSWORD_PROMPT))
        return [] { g_league->m_isInternetLeague = 0; };
    return {};
}

CChange AskCoachSystem() {
    if (!PassesCommissionerCheck(PASSWORD_PROMPT) || IsChallengeLeague())
        return {};
    // Only switching the system off asks for a confirmation; switching it on goes straight to the
    // change.
    if (g_league->m_isCoachSystemOn != 0 &&
        !g_leagueUi->AskYesNo("Are you sure?", "This will disable the coaches/scouts system!"))
        return {};
    return [] {
        CLeague& league = *g_league;
        Flip(league.m_isCoachSystemOn);
        // Switching the system off also ends a coach hiring period; switching it on leaves that
        // field alone.
        if (league.m_isCoachSystemOn == 0)
            league.m_isCoachHiringPeriod = 0;
    };
}

// ---- League totals -------------------------------------------------------------------------

struct CTotalRow {
    const char* prompt;
    // A member pointer, so that one prompt and one EnterTotal can serve every total in the table.
    int32_t CLeagueRecord::*total;
};

// Codes 20..27 in order.
const CTotalRow TOTAL_ROWS[] = {
    {"Enter League Total AB:", &CLeagueRecord::m_totalAtBats},
    {"Enter League Total Hits:", &CLeagueRecord::m_totalHits},
    {"Enter League Total 2B:", &CLeagueRecord::m_totalDoubles},
    {"Enter League Total 3B:", &CLeagueRecord::m_totalTriples},
    {"Enter League Total HR:", &CLeagueRecord::m_totalHomeRuns},
    {"Enter League Total BB:", &CLeagueRecord::m_totalWalks},
    {"Enter League Total HBP:", &CLeagueRecord::m_totalHitByPitch},
    {"Enter League Total K's:", &CLeagueRecord::m_totalStrikeouts},
};

// Stores one total and renews the figures derived from it: the average from at bats and hits, the
// plate appearances from at bats, walks and hit batters. At bats feed both.
void EnterTotal(const CTotalRow& row, int32_t typed) {
    CLeague& league = *g_league;
    league.*row.total = typed;
    const bool atBatsOrHits =
        row.total == &CLeagueRecord::m_totalAtBats || row.total == &CLeagueRecord::m_totalHits;
    // Without at bats there is nothing to divide by, so the old average stays. With 10000 at bats
    // and 2600 hits it becomes 0.26.
    if (atBatsOrHits && league.m_totalAtBats > 0)
        league.m_totalAvg =
            static_cast<double>(league.m_totalHits) / static_cast<double>(league.m_totalAtBats);
    // The sum is formed in 64 bits because three 32-bit totals can exceed the 32-bit range; it is
    // clamped only when stored. 10000 at bats, 900 walks and 100 hit batters give 11000.
    if (row.total == &CLeagueRecord::m_totalAtBats || row.total == &CLeagueRecord::m_totalWalks ||
        row.total == &CLeagueRecord::m_totalHitByPitch)
        league.m_totalPlateAppearances = ClampToInt32(
            int64_t{league.m_totalAtBats} + int64_t{league.m_totalWalks} + int64_t{league.m_totalHitByPitch});
}

// ---- Era -----------------------------------------------------------------------------------

void ChangeEra() {
    CLeague& league = *g_league;
    // 1 goes to 2 and 5 wraps to 1; a stored index outside 1..5 also starts again at 1.
    league.m_eraIndex = league.m_eraIndex >= 1 && league.m_eraIndex < ERA_COUNT ? league.m_eraIndex + 1 : 1;
    if (!league.m_era)
        league.m_era = std::make_unique<CEra>();
    // Has to come before ApplyEraRotationSize, which takes the rotation size from m_era.
    league.m_era->Load(league.m_eraIndex);
    ApplyEraRotationSize();
}

// ---- Names and the designated hitter -------------------------------------------------------

// League 0 or 1 of a code 101..110 or 201..210.
CLeagueConference& ConferenceOf(int code) { return g_league->GetConference(code / 100 - 1); }

void ChangeDesignatedHitter(int code) {
    // The league holds the rule and each team holds a copy of it, so after the flip the teams are
    // loaded, set and saved one by one.
    CLeagueConference& conference = ConferenceOf(code);
    Flip(conference.m_designatedHitter);
    // The stored range may be anything: only the league's own teams are touched.
    const int first = std::max(conference.GetFirstTeam(), 1);
    // In a league of 30 teams a stored range of 0..40 is cut to 1..30. A range that ends before it
    // starts touches no team.
    const int last = std::min(conference.GetLastTeam(), g_league->GetTeamCount());
    for (int number = first; number <= last; ++number) {
        CTeam team;
        team.Load(number);
        team.m_usesDesignatedHitter = conference.m_designatedHitter;
        team.Save(number); // a failed save has shown its message; the other teams go on
    }
}

std::optional<CChange> AskConferenceChange(int code) {
    // The code holds both the league and the item: 204 is league 1, item 4, and so division 1,
    // both counted from 0. The returned functions keep the code and look the league up again when
    // they run.
    const int league = code / 100 - 1;
    const int item = code % 100;
    // nullopt means that the code belongs to no option, unlike an empty CChange, which is a known
    // command that was refused or cancelled.
    if (league < 0 || league > 1)
        return std::nullopt;
    if (item == SETUP_LEAGUE_NAME % 100)
        return TypedNameChange([code](const std::string& name) { ConferenceOf(code).SetName(name); });
    if (item == SETUP_LEAGUE_ABBREVIATION % 100)
        return TypedNameChange([code](const std::string& typed) { ConferenceOf(code).SetAbbreviation(typed); },
                               "Enter new abbreviation:", "(Max. 3 characters)");
    if (item >= SETUP_DIVISION_NAME % 100 && item < SETUP_DIVISION_NAME % 100 + LEAGUE_DIVISION_MAX)
        return TypedNameChange([code, division = item - SETUP_DIVISION_NAME % 100](const std::string& name) {
            ConferenceOf(code).SetDivisionName(division, name);
        });
    if (item == SETUP_DESIGNATED_HITTER % 100)
        return [code] { ChangeDesignatedHitter(code); };
    return std::nullopt;
}

// Gives the name buffer inside the league record. The null for other codes also serves
// AskOptionChange as its test for an award code.
char* AwardField(int code) {
    CLeague& league = *g_league;
    switch (code) {
    case SETUP_BATTER_AWARD:
        return league.m_batterAwardName;
    case SETUP_PITCHER_AWARD:
        return league.m_pitcherAwardName;
    case SETUP_ROOKIE_AWARD:
        return league.m_rookieAwardName;
    default:
        return nullptr;
    }
}

// ---- Hall of Fame --------------------------------------------------------------------------

struct CHallOfFameRow {
    int code;
    const char* prompt;
    const char* line2;
    int32_t CLeagueRecord::*count; // null for the two decimals
    // Exactly one of count and decimal is set in a row; AskHallOfFameValue chooses the parser by
    // whether count is null.
    double CLeagueRecord::*decimal;
};

const CHallOfFameRow HALL_OF_FAME_ROWS[] = {
    {SETUP_HOF_BATTER_HITS, "Enter number of hits:", "", &CLeagueRecord::m_hofBatterHits, nullptr},
    {SETUP_HOF_BATTER_HOME_RUNS, "Enter number of HR:", "", &CLeagueRecord::m_hofBatterHomeRuns, nullptr},
    {SETUP_HOF_BATTER_HITS_WITH_AVG, "Enter number of hits:", "", &CLeagueRecord::m_hofBatterHitsWithAvg,
     nullptr},
    {SETUP_HOF_BATTER_AVG, "Enter batting AVG:", "Example: 0.310", nullptr, &CLeagueRecord::m_hofBatterAvg},
    {SETUP_HOF_PITCHER_WINS, "Enter number of Wins:", "", &CLeagueRecord::m_hofPitcherWins, nullptr},
    {SETUP_HOF_PITCHER_SAVES, "Enter number of Saves:", "", &CLeagueRecord::m_hofPitcherSaves, nullptr},
    {SETUP_HOF_PITCHER_WINS_WITH_ERA, "Enter number of Wins:", "", &CLeagueRecord::m_hofPitcherWinsWithEra,
     nullptr},
    {SETUP_HOF_PITCHER_ERA, "Enter ERA:", "Example: 3.50", nullptr, &CLeagueRecord::m_hofPitcherEra},
};

// A cancel, or a text that is no number (refused), changes nothing.
CChange AskHallOfFameValue(const CHallOfFameRow& row) {
    const std::optional<std::string> typed = g_leagueUi->PromptForNumberText(row.prompt, row.line2);
    if (!typed)
        return {};
    // The row lies in a static table, so a reference to it stays good until the change runs; the
    // typed text is a local and is copied.
    return [&row, typed = *typed] {
        if (row.count != nullptr)
            g_league.get()->*row.count = ParseIntLikeAtoi(typed);
        else
            g_league.get()->*row.decimal = ParseDoubleLikeAtof(typed);
    };
}

// The command's questions (prompts, the commissioner's password, "Are you sure?"), asked
// before its step opens, and the change they lead to; nothing for a code of no option.
std::optional<CChange> AskOptionChange(int code) {
    // Commands without a question return their change at once; the others ask here, so every
    // answer is known before a step opens.
    switch (code) {
    case SETUP_LEAGUE_MODE:
        return ChangeLeagueMode;
    case SETUP_FINANCIAL_SYSTEM:
        return [] {
            if (!IsChallengeLeague())
                Flip(g_league->m_isFinancialSystemOn);
        };
    case SETUP_INTERNET_LEAGUE:
        return AskInternetLeague();
    case SETUP_INJURIES:
        // InjuriesEnabled and ComputerTradesOn give references, so Flip writes straight into the
        // setting.
        return [] { Flip(g_league->InjuriesEnabled()); };
    case SETUP_COMPUTER_TRADES:
        return [] { Flip(g_league->ComputerTradesOn()); };
    case SETUP_SIMULATE_MINORS:
        return [] { Flip(g_league->m_simulateMinors); };
    case SETUP_COACH_SYSTEM:
        return AskCoachSystem();
    case SETUP_TRADE_FREQUENCY:
        return [] { g_league->m_tradeFrequency = NextFrequencyStep(g_league->m_tradeFrequency); };
    case SETUP_INJURY_FREQUENCY:
        return [] { g_league->m_injuryFrequency = NextFrequencyStep(g_league->m_injuryFrequency); };
    case SETUP_RECALCULATE_TOTALS:
        return [] { g_league->RecomputeLeagueTotals(); };
    case SETUP_CHANGE_ERA:
        return ChangeEra;
    default:
        break;
    }
    if (code >= SETUP_TOTAL_AT_BATS && code <= SETUP_TOTAL_STRIKEOUTS) {
        // The code is the index: 22 - 20 = 2 picks the doubles. The order of TOTAL_ROWS therefore
        // has to follow the codes.
        const CTotalRow& row = TOTAL_ROWS[code - SETUP_TOTAL_AT_BATS];
        const std::optional<int> typed = g_leagueUi->PromptForNumber(row.prompt, "");
        // CChange{} and not plain braces: those would make the optional itself empty, and a
        // cancelled prompt would be reported as an unknown code.
        if (!typed)
            return CChange{};
        return [&row, typed = *typed] { EnterTotal(row, typed); };
    }
    if (code >= SETUP_ROUND_NAME && code < SETUP_ROUND_NAME + POSTSEASON_ROUND_MAX)
        return TypedNameChange([code](const std::string& name) {
            // Codes count the rounds from 0: 302 writes index 1, the second round.
            CopyToFixedField(name, g_league->m_roundNames[code - SETUP_ROUND_NAME].m_name, NAME_WIDTH);
        });
    // The field is looked up once more inside the function, so the name goes into the league
    // record as it is when the change runs.
    if (AwardField(code) != nullptr)
        return TypedNameChange(
            [code](const std::string& name) { CopyToFixedField(name, AwardField(code), AWARD_NAME_WIDTH); });
    for (const CHallOfFameRow& row : HALL_OF_FAME_ROWS)
        if (row.code == code)
            return AskHallOfFameValue(row);
    // This lets through codes that no option uses, such as 200; AskConferenceChange finds item 0
    // there and answers nullopt.
    if (code > 100 && code < 300)
        return AskConferenceChange(code);
    return std::nullopt;
}

} // namespace

int NextFrequencyStep(int value) { return value >= 1 && value < FREQUENCY_STEPS ? value + 1 : 1; }

bool ChangeLeagueSetup(const std::function<void()>& change) {
    CLeagueStep step(LEAGUE_SETUP_UNDONE);
    // The change is not run on a step that has already failed. Commit is called either way, and
    // its answer is the result.
    if (!step.Failed())
        change();
    return step.Commit();
}

bool RunLeagueOptionCommand(int code) {
    const std::optional<CChange> change = AskOptionChange(code);
    // Two kinds of empty are told apart here. No optional value is an unknown code, left for the
    // caller to try elsewhere; an empty function is a cancelled or refused command, which still
    // counts as handled.
    if (!change)
        return false;
    if (*change)
        ChangeLeagueSetup(*change);
    return true;
}
