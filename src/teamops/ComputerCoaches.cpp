// A team's coaching staff: the two primitives every staff change goes through, and the
// weekly staff moves of a computer team from the pool of available coaches.
#include <string>

#include "common/helpers.h"
#include "common/objectlists.h"
#include "league/Coach.h"
#include "league/League.h"
#include "league/Team.h"
#include "league/sortpredicates.h"
#include "teamops/ComputerTransactions.h"
#include "teamops/contracts.h"

CCoachArray g_availableCoaches;

namespace {

int CoachTypeForJob(int job) { return job <= COACH_JOB_SCOUTING_DIRECTOR ? job : COACH_TYPE_MINORS_MANAGER; }

bool IsJob(int job) { return job >= 1 && job <= TEAM_COACH_JOBS; }

// A freshly loaded team, whose staff is not loaded yet, answers as a loaded one.
CCoach* StaffCoach(CTeam& team, int job) {
    if (team.GetCoachId(job) != 0 && team.m_coaches.IsEmpty())
        team.LoadCoaches();
    return team.GetCoach(job);
}
// The same question without loading the staff, so the staff a caller walks stays as it was.
bool IsJobVacant(const CTeam& team, int job) {
    if (team.GetCoach(job) != nullptr)
        return false;
    const int id = team.GetCoachId(job);
    if (id == 0 || !team.m_coaches.IsEmpty())
        return true;
    CCoach stored;
    return !stored.Load(id);
}

// Who replaces a weak coach in his last contract year: the job, whether the team's batting
// or pitching must be poor as well (then also an equal rating will do), and the news words.
enum class EPoorResults { NONE, BATTING, PITCHING };
struct CReplacementRule {
    int job;
    EPoorResults poorResults;
    const char* words;
};
constexpr CReplacementRule REPLACEMENT_RULES[] = {
    {COACH_JOB_SCOUTING_DIRECTOR, EPoorResults::NONE, "Fired scout "},
    {COACH_JOB_AAA_MANAGER, EPoorResults::NONE, "Fired minors coach "},
    {COACH_JOB_AA_MANAGER, EPoorResults::NONE, "Fired minors coach "},
    {COACH_JOB_A_MANAGER, EPoorResults::NONE, "Fired minors coach "},
    {COACH_JOB_HITTING_COACH, EPoorResults::BATTING, "Fired hitting coach "},
    {COACH_JOB_PITCHING_COACH, EPoorResults::PITCHING, "Fired pitching coach "},
};
constexpr double POOR_BATTING_AVERAGE = 0.250;
constexpr double POOR_ERA = 5.5;

// A NaN average or ERA is never poor.
bool ResultsArePoor(const CTeam& team, EPoorResults results) {
    switch (results) {
    case EPoorResults::BATTING:
        return team.m_battingTotals.m_avg < POOR_BATTING_AVERAGE;
    case EPoorResults::PITCHING:
        return team.m_pitchingTotals.m_era > POOR_ERA;
    default:
        return true;
    }
}

// The first available pool coach (the pool is sorted best first) of the type whose rating
// beats the given one (or reaches it, when orEqual); any rating when there is none to beat.
CCoach* FindPoolCoach(int type, const CCoach* toBeat, bool orEqual) {
    for (const auto& coach : g_availableCoaches) {
        if (coach->m_isAvailable == 0 || coach->m_type != type)
            continue;
        if (toBeat == nullptr || coach->m_overall > toBeat->m_overall ||
            (orEqual && coach->m_overall == toBeat->m_overall))
            return coach.get();
    }
    return nullptr;
}

// The pool coach's terms are his demand; he is not asked.
void SetSigningTerms(CCoach& coach) {
    coach.m_salary = ComputeCoachSalaryDemand(coach);
    coach.m_contractYears = ComputeCoachContractYears(coach);
    if (coach.m_contractYears == 1)
        coach.m_contractYears = 2;
}

} // namespace

bool CTeam::FireCoach(int job) {
    if (!IsJob(job))
        return false;
    CCoach* coach = StaffCoach(*this, job);
    if (coach == nullptr)
        return false;
    const CCoach before = *coach;
    coach->m_isAvailable = 1;
    coach->m_contractYears = 0;
    coach->m_salary = 0;
    if (!coach->Save(GetCoachId(job))) {
        *coach = before;
        return false;
    }
    m_coachIds[job - 1] = 0;
    Save(m_number);
    return true;
}

bool CTeam::HireCoach(int job, CCoach& coach) {
    if (!IsJob(job) || coach.m_id < 1 || coach.m_id > COACH_MAX_ID || !IsJobVacant(*this, job))
        return false;
    coach.m_isAvailable = 0;
    if (!coach.Save(coach.m_id)) {
        coach.m_isAvailable = 1;
        return false;
    }
    m_coachIds[job - 1] = coach.m_id;
    Save(m_number);
    return true;
}

void CTeam::ManageComputerCoaches() {
    if (!g_league || g_league->m_isCoachSystemOn == 0 || g_availableCoaches.IsEmpty() ||
        m_isHumanManaged != 0)
        return;
    g_sortDescending = 1;
    ShellSortObjects(g_availableCoaches.Items(), CompareCoachesOverallRating);
    // Loaded once: a job filled below is not reconsidered.
    LoadCoaches();
    const std::string abbreviation = SanitizeName(GetAbbreviation());

    // An id naming no stored coach leaves the job as vacant as none.
    for (int job = 1; job <= TEAM_COACH_JOBS; ++job) {
        if (GetCoach(job) != nullptr)
            continue;
        CCoach* coach = FindPoolCoach(CoachTypeForJob(job), nullptr, false);
        if (coach == nullptr)
            continue;
        SetSigningTerms(*coach);
        if (!HireCoach(job, *coach))
            continue;
        const std::string signedText = "Signed coach/scout " + NewsName(*coach) + ".";
        WriteTransactionItem(*this, {"1     " + abbreviation + ": " + signedText}, {"1     " + signedText});
    }

    for (const CReplacementRule& rule : REPLACEMENT_RULES) {
        const CCoach* old = GetCoach(rule.job);
        if (old == nullptr || old->m_contractYears != 1)
            continue;
        const bool poorResultsOnly = rule.poorResults != EPoorResults::NONE;
        if (poorResultsOnly && (RandomInt(5) != 1 || !ResultsArePoor(*this, rule.poorResults)))
            continue;
        CCoach* better = FindPoolCoach(CoachTypeForJob(rule.job), old, poorResultsOnly);
        if (better == nullptr)
            continue;
        const std::string oldName = NewsName(*old);
        if (!FireCoach(rule.job))
            continue;
        SetSigningTerms(*better);
        if (!HireCoach(rule.job, *better))
            continue;
        const std::string firedText = rule.words + oldName + ", he is replaced by " + NewsName(*better) + ".";
        WriteTransactionItem(*this, {"1     " + abbreviation + ": " + firedText}, {"1     " + firedText});
    }
    Save(m_number);
}
