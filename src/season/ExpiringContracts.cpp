// The contracts that run out at the change of year: big-league years count down, signed
// extensions take over, expired players go into free agency and coaches' contracts count
// down, after which the computer teams rebuild their rosters without promotion news.
#include <vector>

#include "league/Coach.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"

namespace {
void SettlePlayerContract(CPlayerRecord& p) {
    CContractTerms& contract = p.m_contract;
    if (contract.m_isBigLeague != 0 && --contract.m_years < 0)
        contract.m_years = 0;
    // An extension with a salary comes first, so it never reaches the salary-less rule.
    if (contract.m_years == 0 && p.m_extension.m_salary != 0) {
        contract = p.m_extension;
        p.m_extension = {};
        p.m_bestOffer = {};
    }
    if (contract.m_years == 0 && p.m_extension.m_isMinorLeague != 0) {
        contract = p.m_extension;
        contract.m_isMinorLeague = 0;
        contract.m_isBigLeague = 0;
        p.m_extension = {};
        p.m_bestOffer = {};
    }
    const bool expiring = contract.m_isBigLeague != 0 && contract.m_years == 0;
    // A young player who never appeared loses his big-league terms but keeps his place.
    if (expiring && p.m_experience <= 4 && p.m_previousSeasonBatting.m_plateAppearances == 0 &&
        p.m_previousSeasonPitching.m_battersFaced == 0) {
        contract.m_isBigLeague = 0;
        contract.m_salary = 0;
    }
    // The minimum contract of a young player is renewed for a year.
    if (contract.m_isBigLeague != 0 && contract.m_years == 0 && contract.m_salary == 100000 &&
        p.m_experience < 5)
        contract.m_years = 1;
    p.m_bestOffer = {};
}

void SettleTeamContracts(int number) {
    CTeam team;
    team.Load(number);
    team.BuildOrganizationList();
    const std::vector<CPlayer*> listed = team.m_players;
    for (CPlayer* player : listed) {
        if (player->m_contract.m_isBigLeague == 0 || player->m_contract.m_years != 0)
            continue;
        team.ReleasePlayer(player->m_id, true);
        team.AppendTeamNews("1    " + player->FirstName() + " " + player->LastName() +
                            " becomes a free agent.");
    }

    // The countdown, the firing and the save all act on the staff's own coach object, so
    // the save cannot bring a fired coach back.
    team.LoadCoaches();
    for (int job = 1; job <= TEAM_COACH_JOBS; ++job) {
        CCoach* coach = team.GetCoach(job);
        if (coach == nullptr)
            continue;
        --coach->m_contractYears;
        if (coach->m_contractYears <= 0)
            team.FireCoach(job);
        coach->Save(coach->m_id);
    }
    team.Save(number);
}
} // namespace

void CLeague::ReleaseExpiringContracts() {
    m_isFreeAgencyPeriod = 1;
    m_isCoachHiringPeriod = m_isCoachSystemOn != 0 ? 1 : 0;
    m_computerOffersMade = 0;
    m_coachHiringRound = 1;
    m_freeAgencyRound = 1;

    for (const auto& player : g_allPlayers)
        if (player && player->m_isEmptySlot == 0)
            SettlePlayerContract(*player);

    const int teams = GetTeamCount();
    for (int number = 1; number <= teams; ++number)
        SettleTeamContracts(number);

    m_suppressRosterNews = 1;
    AutoManageComputerTeams();
    m_suppressRosterNews = 0;
}
