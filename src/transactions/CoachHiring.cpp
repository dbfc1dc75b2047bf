// The coaches and scouts hiring period: recording offers, the computer teams' offers and the
// round end with its signings and log lines.
#include "transactions/CoachHiring.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/helpers.h"
#include "common/objectlists.h"
#include "league/Coach.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/LeagueUi.h"
#include "league/NewsLogs.h"
#include "league/Team.h"
#include "league/sortpredicates.h"
#include "league/texttables.h"
#include "teamops/contracts.h"

namespace {

const char* const COACH_LOG = "coachlog.txt";

constexpr int FIRST_HIRING_ROUND = 1;
constexpr int LAST_HIRING_ROUND = 5;
// Rounds before this one look only at coaches of this overall rating or better.
constexpr int OPEN_HIRING_FROM_ROUND = 3;
constexpr int EARLY_ROUNDS_MIN_OVERALL = 10;
// The odds of a team trying a coach who already holds an offer: one in three early, one in
// five later.
constexpr int EARLY_TAKEOVER_ODDS = 3;
constexpr int LATE_TAKEOVER_ODDS = 5;
// Terms: 1 % to 20 % above the demand; a big market pays a star 91 % to 110 % more, and a
// star may get a year more.
constexpr int RAISE_PERCENT_DRAW = 20;
constexpr int BIG_MARKET_ABOVE = 7;
constexpr int STAR_ABOVE = 13;
constexpr int BIG_MARKET_BONUS_BASE = 90;

bool IsJob(int job) { return job >= 1 && job <= TEAM_COACH_JOBS; }

// The coach type a job needs: the three staff jobs their own, the three managers' jobs one.
int JobCoachType(int job) {
    constexpr int TYPES[TEAM_COACH_JOBS] = {COACH_TYPE_HITTING,        COACH_TYPE_PITCHING,
                                            COACH_TYPE_SCOUT,          COACH_TYPE_MINORS_MANAGER,
                                            COACH_TYPE_MINORS_MANAGER, COACH_TYPE_MINORS_MANAGER};
    return IsJob(job) ? TYPES[job - 1] : 0;
}

// For an available coach an offer held means terms held: the round end clears the terms of
// every coach left without an offering team.
bool HoldsOffer(const CCoach& coach) { return coach.m_salary != 0; }

// A stored round outside 1..5 counts as the nearest one, so the period always ends.
int HiringRound(const CLeague& league) {
    return std::clamp(league.m_coachHiringRound, FIRST_HIRING_ROUND, LAST_HIRING_ROUND);
}

struct CCoachTerms {
    int salary;
    int years;
};

// The computer's terms for the coach; draws the raise, the big-market bonus (only for a star
// in a big market) and the coin for the extra year (always).
CCoachTerms ComputerTerms(const CCoach& coach, const CTeam& team) {
    const int demand = ComputeCoachSalaryDemand(coach);
    int salary = demand + RoundToHundreds(RandomInt(RAISE_PERCENT_DRAW) / 100.0 * demand);
    if (team.m_marketSize > BIG_MARKET_ABOVE && coach.m_overall > STAR_ABOVE)
        salary += RoundToHundreds((RandomInt(RAISE_PERCENT_DRAW) + BIG_MARKET_BONUS_BASE) / 100.0 * salary);
    int years = ComputeCoachContractYears(coach);
    if (CoinFlip() && coach.m_overall > STAR_ABOVE)
        ++years;
    return {salary, years};
}

// Whether the team tries the coach for a job of his type: early rounds want a good coach,
// and a coach who holds an offer is tried only now and then.
bool TriesCoach(const CCoach& coach, bool earlyRound) {
    if (earlyRound && coach.m_overall < EARLY_ROUNDS_MIN_OVERALL)
        return false;
    return !HoldsOffer(coach) || RandomInt(earlyRound ? EARLY_TAKEOVER_ODDS : LATE_TAKEOVER_ODDS) == 1;
}

// Each vacant job goes to the first coach of the list (best first) who is tried and takes
// the terms; a job nobody takes stays without an offer this round.
void MakeTeamOffers(const CTeam& team, const CObjectList<CCoach>& coaches, bool earlyRound) {
    for (int job = 1; job <= TEAM_COACH_JOBS; ++job) {
        if (team.GetCoachId(job) != 0)
            continue;
        for (const auto& coach : coaches) {
            if (coach->m_type != JobCoachType(job) || !TriesCoach(*coach, earlyRound))
                continue;
            const CCoachTerms terms = ComputerTerms(*coach, team);
            if (RecordCoachOffer(*coach, team, job, terms.salary, terms.years))
                break;
        }
    }
}

// The team an offer names, loaded; null when the number is no team of the league or its
// record could not be read, so that no fresh team is ever saved over a real one.
std::unique_ptr<CTeam> LoadOfferingTeam(const CCoach& coach) {
    const int number = coach.m_offeringTeam;
    if (number < 1 || number > g_league->GetTeamCount() || !IsJob(coach.m_offeredJob))
        return nullptr;
    auto team = std::make_unique<CTeam>();
    team->Load(number);
    if (team->m_number != number)
        return nullptr;
    return team;
}

// Hires the coach into the job he was offered. False, nothing written, when the offer names
// no team or job, or the job was filled meanwhile (two offers for one job).
bool SignOffer(CCoach& coach) {
    std::unique_ptr<CTeam> team = LoadOfferingTeam(coach);
    if (!team)
        return false;
    const int job = coach.m_offeredJob;
    coach.m_offeringTeam = 0;
    if (!team->HireCoach(job, coach))
        return false;
    if (team->m_isHumanManaged != 0)
        g_leagueUi->ShowMessage(CoachTypeName(coach.m_type) + " " + coach.FullName(),
                                "signs with " + team->GetName() + ".");
    AppendCoachLogLine(*team, coach);
    team->Save(team->m_number);
    return true;
}

} // namespace

bool RecordCoachOffer(CCoach& coach, const CTeam& team, int job, int salary, int years) {
    if (!IsJob(job) || EvaluateCoachOffer(coach, team, salary, years) != COACH_OFFER_ACCEPTED)
        return false;
    coach.m_offeringTeam = team.m_number;
    coach.m_offeredJob = job;
    coach.m_salary = salary;
    coach.m_contractYears = years;
    return true;
}

void WithdrawCoachOffer(CCoach& coach) {
    coach.m_offeringTeam = 0;
    coach.m_salary = 0;
    coach.m_contractYears = 0;
}

bool MakeComputerCoachOffers() {
    if (!g_league)
        return true;
    // The offers and the mark that they were made: all of it or none.
    CLeagueStep step("The computer's coach offers were interrupted and have been undone.");
    if (step.Failed())
        return step.Commit();
    CLeague& league = *g_league;
    league.m_computerOffersMade = 1;

    CObjectList<CCoach> coaches;
    LoadAllCoaches(coaches, true);
    g_sortDescending = 1;
    ShellSortObjects(coaches, CompareCoachesOverallRating);

    // A team whose record could not be read makes no offer in the name of a team 0.
    std::vector<std::unique_ptr<CTeam>> teams;
    for (int number = 1; number <= league.GetTeamCount(); ++number) {
        auto team = std::make_unique<CTeam>();
        team->Load(number);
        if (team->m_number == number && team->m_isHumanManaged == 0)
            teams.push_back(std::move(team));
    }
    if (teams.empty())
        return step.Commit();

    std::vector<std::string> before;
    for (const auto& coach : coaches)
        before.emplace_back(reinterpret_cast<const char*>(&coach->Record()), sizeof(CCoachRecord));
    // The coach objects are shared: a later team sees, and may beat, the earlier offers.
    const bool earlyRound = HiringRound(league) < OPEN_HIRING_FROM_ROUND;
    while (!teams.empty()) {
        const auto picked = teams.begin() + (RandomInt(static_cast<int>(teams.size())) - 1);
        MakeTeamOffers(**picked, coaches, earlyRound);
        teams.erase(picked);
    }
    // Only the coaches who were offered a job are written.
    for (std::size_t i = 0; i < coaches.size() && !step.Failed(); ++i)
        if (std::memcmp(before[i].data(), &coaches[i]->Record(), sizeof(CCoachRecord)) != 0)
            coaches[i]->Save(coaches[i]->m_id);
    return step.Commit();
}

bool FinishCoachHiringRound() {
    if (!g_league)
        return true;
    CLeagueStep step("The end of the last coach hiring round was interrupted and has been undone.");
    // A league that cannot be written signs nobody, in memory either.
    if (step.Failed())
        return step.Commit();
    CLeague& league = *g_league;

    CObjectList<CCoach> coaches;
    LoadAllCoaches(coaches, false);
    for (std::size_t index = 0; index < coaches.size(); ++index) {
        CCoach& coach = *coaches[index];
        if (coach.m_isAvailable == 0 || SignOffer(coach))
            continue;
        // No offer, or one that cannot be signed: he stays in the pool without terms.
        WithdrawCoachOffer(coach);
        coach.Save(static_cast<int>(index) + 1);
    }

    league.m_computerOffersMade = 0;
    league.m_coachHiringRound = HiringRound(league) + 1;
    if (league.m_coachHiringRound > LAST_HIRING_ROUND) {
        league.m_isCoachHiringPeriod = 0;
        // Told once the round's end is kept.
        TellAfterCommit("The coaches hiring period is over!",
                        league.m_isInitialDraftPending != 0
                            ? "Please continue with the initial draft."
                            : "Please continue with the free agent signings.");
        return step.Commit();
    }
    AppendUndatedLog(COACH_LOG, "");
    AppendUndatedLog(COACH_LOG, "6  Round " + IntToString(league.m_coachHiringRound) + " :");
    return step.Commit();
}

void FinishAllCoachHiringRounds() {
    // Each round end moves the round on, and the fifth closes the period.
    while (g_league && g_league->m_isCoachHiringPeriod != 0) {
        if (g_league->m_computerOffersMade == 0 && !MakeComputerCoachOffers())
            break;
        // A round that could not be written is undone, and the rounds stop there.
        if (!FinishCoachHiringRound())
            break;
    }
}

void AppendCoachLogLine(CTeam& team, const CCoach& coach) {
    const std::string teamName = SanitizeName(team.GetName());
    const std::string unit = coach.m_contractYears < 2 ? "year" : "years";
    const std::string signing = CoachTypeName(coach.m_type) + " " + SanitizeName(coach.FirstName()) + " " +
                                SanitizeName(coach.LastName()) + ", " + FormatThousands(coach.m_salary) +
                                " per year, for " + IntToString(coach.m_contractYears) + " " + unit + ".";
    AppendUndatedLog(COACH_LOG, "1     " + teamName + ": " + signing);
    if (g_league)
        g_league->AppendTransactionNews("1     Coach/Scout signed by " + teamName + ": " + signing);
    team.AppendTeamTransactionNews("1     Coach/Scout signed: " + signing);
}
