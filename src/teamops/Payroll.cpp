// A team's payroll: the current one, the projection for this or next season, whether an
// extra salary fits and the money left.
//
// Salaries come from player and coach records that an editor or a damaged file may have
// filled with anything, so every sum is taken in 64 bits and only the answers are kept
// within int32.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "league/Coach.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "teamops/contracts.h"

namespace {
constexpr int64_t AFFORDABILITY_ALLOWANCE = 1000000;

// Calls f(coach) for each filled job whose coach is stored in Coaches.dat. Each coach is
// read into a fresh object, so a record that fails to load counts nothing.
template <class F> void ForEachStaffCoach(const CTeam& team, F f) {
    int count = -1; // read once, when a job is filled
    const CRecordReader coaches = OpenCoachesForReading();
    for (int job = 1; job <= TEAM_COACH_JOBS; ++job) {
        const int id = team.GetCoachId(job);
        if (id <= 0)
            continue;
        if (count < 0)
            count = ReadCoachCount();
        if (id > count)
            continue;
        CCoach coach;
        if (coach.Load(coaches, id))
            f(coach);
    }
}

// The salaries the team is committed to in the season asked for, before any new one.
int64_t ProjectPayroll(const CTeam& team, bool nextSeason) {
    int64_t total = 0;
    for (int slot = ORGANIZATION_SLOTS.first; slot < ORGANIZATION_SLOTS.end(); ++slot) {
        const CPlayer* player = PlayerById(team.GetPlayerSlot(slot));
        if (player == nullptr || player->m_contract.m_isBigLeague == 0)
            continue;
        if (player->m_contract.m_years > 1)
            total += player->m_contract.m_salary;
        else if (player->m_contract.m_years == 1)
            total += nextSeason ? player->m_extension.m_salary : player->m_contract.m_salary;
    }
    if (g_league && g_league->m_isCoachSystemOn) {
        ForEachStaffCoach(team, [&](const CCoach& coach) {
            if (coach.m_contractYears > 1 || (coach.m_contractYears == 1 && nextSeason))
                total += coach.m_salary;
        });
    }
    if (g_league && g_league->m_isFreeAgencyPeriod) {
        // Open offers bind the money before they are answered.
        for (const auto& player : g_allPlayers) {
            if (player && player->m_isEmptySlot == 0 && player->m_isDraftEligible != 0 &&
                player->m_experience > 0 && player->m_bestOffer.m_offeringTeam == team.m_number)
                total += player->m_bestOffer.m_salary;
        }
    }
    return total;
}

int64_t LastSeasonFunds(const CTeam& team) {
    return int64_t{team.m_lastMerchandisingRevenue} + team.m_lastAttendanceRevenue +
           team.m_lastBroadcastRevenue + team.m_cash;
}
} // namespace

int CTeam::ComputePayroll() const {
    int64_t total = 0;
    for (int slot = ORGANIZATION_SLOTS.first; slot < ORGANIZATION_SLOTS.end(); ++slot) {
        const CPlayer* player = PlayerById(GetPlayerSlot(slot));
        if (player != nullptr && player->m_contract.m_isBigLeague != 0)
            total += player->m_contract.m_salary;
    }
    ForEachStaffCoach(*this, [&](const CCoach& coach) { total += coach.m_salary; });
    return ClampToInt32(total);
}

bool CTeam::CanAffordExtraPayroll(int amount, bool nextSeason) const {
    return ProjectPayroll(*this, nextSeason) + amount <=
           LastSeasonFunds(*this) + m_lastPlayoffRevenue + AFFORDABILITY_ALLOWANCE;
}

int CTeam::ComputeAvailableMoney(bool nextSeason) const {
    return ClampToInt32(std::max<int64_t>(0, LastSeasonFunds(*this) - ProjectPayroll(*this, nextSeason)));
}
