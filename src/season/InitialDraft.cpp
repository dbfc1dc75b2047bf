// The start of an initial draft: empty organisations, a reset season, every player in the
// pool with a fresh demand, and a random order of 40 rounds.
#include <cstring>
#include <string>

#include "common/helpers.h"
#include "league/DraftState.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "season/NextYear.h"
#include "teamops/contracts.h"

namespace {
void EmptyOrganisation(int number, bool fireCoaches) {
    CTeam team;
    team.Load(number);
    team.LoadCoaches();
    for (int slot = ORGANIZATION_SLOTS.first; slot < ORGANIZATION_SLOTS.end(); ++slot)
        if (const int id = team.GetPlayerSlot(slot); id != 0)
            team.ReleasePlayer(id, true);
    if (fireCoaches)
        for (int job = 1; job <= TEAM_COACH_JOBS; ++job)
            team.FireCoach(job);
    team.Save(number);
}

// What a player asks for as the initial draft's free agent.
void OfferToPool(CPlayer& player) {
    player.m_isDraftEligible = 1;
    player.m_contract = ComputeSalaryDemand(player, false);
    CContractTerms& contract = player.m_contract;
    contract.m_salary =
        ClampToInt32(int64_t{contract.m_salary} + RoundToTenThousands(contract.m_salary * 0.2));
    if (player.m_experience < 5 && player.m_overallValues[0] < 290) {
        contract.m_salary = 100000;
        contract.m_years = 1;
    }
    if (player.m_overallValues[0] > 400 && RandomInt(4) == 1)
        player.m_contract = ComputeAskingContract(player, false);
    player.m_contract.m_years = RandomInt(5);
    player.m_bestOffer = {};
    if (QualifiesForMinorLeagueContract(player) && RandomInt(4) < 4) {
        player.m_contract.m_isBigLeague = 0;
        player.m_contract.m_salary = 0;
        player.m_contract.m_years = 0;
    }
    // The rows the coming season fills lose the old club.
    for (CBattingSeason& row : player.m_battingHistory)
        if (row.m_year == 0)
            std::memset(row.m_teams, 0, 10);
    for (CPitchingSeason& row : player.m_pitchingHistory)
        if (row.m_year == 0)
            std::memset(row.m_teams, 0, 10);
}
} // namespace

void CLeague::PrepareInitialDraft() {
    const bool keepCoaches = m_keepCoachesOnInitialDraft != 0;
    for (int number = 1; number <= GetTeamCount(); ++number)
        EmptyOrganisation(number, !keepCoaches);

    // The reset closes every phase; kept coaches keep the hiring period as it was.
    const uint8_t hiringPeriod = m_isCoachHiringPeriod;
    StartNewSeason(0, 0);
    m_isCoachHiringPeriod = hiringPeriod;

    // The demands are those of the first free-agency round.
    m_isFreeAgencyPeriod = 1;
    m_freeAgencyRound = 1;
    if (!keepCoaches) {
        m_computerOffersMade = 0;
        m_isCoachHiringPeriod = 1;
    }
    if (m_isCoachSystemOn == 0)
        m_isCoachHiringPeriod = 0;
    m_coachHiringRound = 1;

    for (const auto& player : g_allPlayers)
        if (player && player->m_isEmptySlot == 0)
            OfferToPool(*player);
    m_isFreeAgencyPeriod = 0;

    CDraftState draft;
    draft.m_isCareerDraft = m_isReplayMode == 0 ? 1 : 0;
    draft.m_round = 1;
    draft.m_roundCount = 40;
    draft.m_isAmateurDraft = 0;
    draft.m_slot = 1;
    draft.RandomizeDraftOrder();
    draft.Save();

    RestartDraftLog();
    RestartSigningsLog("coachlog.txt", "6  Coach/Scout signings :");
    m_isInitialDraftPending = 1;

    // Emptied organisations and their players go to disk together.
    SaveAllPlayers();
    Save();
}
