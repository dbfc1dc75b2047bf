// Computer teams during the season: signings from the pool of unassigned players, for a
// need or as an upgrade, and releases of old or surplus minor leaguers.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "common/helpers.h"
#include "common/keysort.h"
#include "common/objectlists.h"
#include "league/League.h"
#include "league/PitcherRatingGeneration.h"
#include "league/Player.h"
#include "league/PlayerMarks.h"
#include "league/Team.h"
#include "league/sortpredicates.h"
#include "league/texttables.h"
#include "teamops/ComputerTransactions.h"
#include "teamops/RosterLevels.h"
#include "teamops/contracts.h"

namespace {

constexpr int KEY_COUNT = POSITION_KEY_CLOSER + 1;
// Players out this long do not fill a need.
constexpr int LONG_INJURY_DAYS = 60;
constexpr int EVERY_INJURY = std::numeric_limits<int>::max();
constexpr int CAREER_OVER = 254;
constexpr int HEALTH_INJURED = 5;
// Releases wait until the team has seen enough of its players, and keep an organisation
// above this size.
constexpr int RELEASES_FROM_GAME = 50;
constexpr int SMALLEST_RELEASING_ORGANIZATION = 40;
constexpr int OLD_MINOR_LEAGUER = 30;
constexpr int OLD_A_PLAYER = 28;

using CKeyCounts = std::array<int, KEY_COUNT>;

// Players of the listed organisation per position key (pitchers by role, batters by
// position); the injury limit leaves out the long-term injured.
CKeyCounts CountByKey(const CTeam& team, int injuryDaysBelow) {
    CKeyCounts counts{};
    for (const CPlayer* player : team.m_players) {
        const int key = GetPlayerPositionKey(*player);
        if (key >= 0 && key < KEY_COUNT && player->m_injuryDays < injuryDaysBelow)
            ++counts[key];
    }
    return counts;
}

// The organisation's players per key. Only keys and injuries are read, which scouting
// never changes, so the list is built as stored.
CKeyCounts CountOrganizationByKey(CTeam& team, int injuryDaysBelow) {
    team.BuildOrganizationListUnscouted();
    const CKeyCounts counts = CountByKey(team, injuryDaysBelow);
    team.m_players.clear();
    return counts;
}

bool IsSurplus(const CKeyCounts& counts, int key) {
    int limit = 0;
    if (key == POSITION_KEY_STARTER || key == POSITION_KEY_MIDDLE_RELIEVER)
        limit = 18;
    else if (key == POSITION_KEY_CLOSER)
        limit = 3;
    else if (key == 2)
        limit = 8;
    else if (key >= 3 && key <= 9)
        limit = 6;
    else
        return false;
    return counts[key] > limit;
}

bool IsInPool(const CPlayer& player) {
    return player.m_isDraftEligible != 0 && player.m_isEmptySlot == 0 && player.m_injuryDays != CAREER_OVER;
}

// The pool, best first, in the team's candidate list. With a list of an earlier gathering
// (in g_allPlayers order) the pool is taken from it: right where only the pool's own
// players can have left it since. The gathering is kept in that list.
void GatherPool(CTeam& team, std::vector<CPlayer*>* gathered = nullptr) {
    team.m_candidates.clear();
    if (gathered != nullptr && !gathered->empty()) {
        for (CPlayer* player : *gathered)
            if (IsInPool(*player))
                team.m_candidates.push_back(player);
    } else {
        for (const auto& player : g_allPlayers)
            if (player && IsInPool(*player))
                team.m_candidates.push_back(player.get());
    }
#ifndef NDEBUG
    // A pool taken from an earlier gathering must be the one a walk of every player finds.
    if (gathered != nullptr && !gathered->empty()) {
        std::vector<CPlayer*> walked;
        for (const auto& player : g_allPlayers)
            if (player && IsInPool(*player))
                walked.push_back(player.get());
        if (walked != team.m_candidates) {
            std::fprintf(stderr, "A player joined the pool of free agents after it was gathered.\n");
            std::abort();
        }
    }
#endif
    if (gathered != nullptr)
        *gathered = team.m_candidates;
    // ComparePlayersOverallValue's order, from keys read once.
    g_sortDescending = 1;
    ShellSortByKey(
        team.m_candidates, [](const CPlayer* player) { return static_cast<uint16_t>(player->m_overallValues[0]); },
        true);
}

// Signs the pool player on the terms; false (nothing changed) when the organisation is full.
bool SignFromPool(CTeam& team, CPlayer& player, CContractTerms terms, bool upgrade) {
    if (!team.AddPlayerToOrganization(player.m_id))
        return false;
    if (upgrade)
        player.m_signedThisSeason = 1;
    player.m_isDraftEligible = 0;
    player.m_contract = terms;
    MarkPlayerChanged(player);

    const std::string who = PositionAbbrev(player.m_position) + " " + NewsName(player);
    const std::string team1 = "1   " + SanitizeName(team.GetName()) + ": Free agent " + who;
    if (terms.m_isBigLeague == 0) {
        WriteTransactionItem(team, {team1 + " has been signed to a minor league contract."},
                             {"1     Free agent " + who + " has been signed to a minor league contract."});
        return true;
    }
    const std::string money = "1     $" + FormatThousands(terms.m_salary) + " per year, for " +
                              IntToString(terms.m_years) + " year.";
    WriteTransactionItem(team, {team1 + " has been signed to a contract of", money},
                         {"1     Free agent " + who + " has been signed to a contract of", money});
    return true;
}

// Needs signings: the first candidate of the key the team can afford. NONE when nobody
// was, FULL when the organisation had no room.
enum class ESigning { NONE, SIGNED, FULL };

ESigning SignForNeed(CTeam& team, int key) {
    for (CPlayer* player : team.m_candidates) {
        if (GetPlayerPositionKey(*player) != key)
            continue;
        const CContractTerms demand = ComputeSalaryDemand(*player, false);
        if (!team.CanAffordExtraPayroll(RestOfSeasonCost(team, demand.m_salary), false))
            continue;
        return SignFromPool(team, *player, demand, false) ? ESigning::SIGNED : ESigning::FULL;
    }
    return ESigning::NONE;
}

bool HasPlayedThisSeason(const CPlayer& player) {
    return player.m_seasonBatting.m_games != 0 || player.m_seasonPitching.m_games != 0;
}

void ReleaseFromOrganization(CTeam& team, CPlayer& player) {
    team.m_playerExpenses =
        ClampToInt32(int64_t{team.m_playerExpenses} + RestOfSeasonCost(team, player.m_contract.m_salary));
    const std::string who = PositionAbbrev(player.m_position) + " " + NewsName(player) + ".";
    team.ReleasePlayer(player.m_id, true);
    player.m_isDraftEligible = 1;
    WriteTransactionItem(team, {"1   " + SanitizeName(team.GetName()) + ": Released " + who},
                         {"1     Released " + who});
    team.AutoManageRoster();
}

// Releases the lowest rated of the listed organisation's players that pass; false when
// nobody does.
template <class Pass> bool ReleaseLowestRated(CTeam& team, Pass pass) {
    team.m_candidates.clear();
    const std::vector<CPlayer*> organization = team.m_players;
    for (CPlayer* player : organization)
        if (pass(*player))
            team.m_candidates.push_back(player);
    if (team.m_candidates.empty())
        return false;
    g_sortDescending = 0;
    ShellSortObjects(team.m_candidates, ComparePlayersOverallValue);
    CPlayer* lowest = team.m_candidates.front();
    team.m_candidates.clear();
    ReleaseFromOrganization(team, *lowest);
    return true;
}

bool OrganizationCanRelease(CTeam& team) {
    team.BuildOrganizationList();
    return static_cast<int>(team.m_players.size()) > SMALLEST_RELEASING_ORGANIZATION;
}

// Debug builds: the team's list is the organisation list a build gives now.
void CheckListAsBuilt([[maybe_unused]] CTeam& team) {
#ifndef NDEBUG
    const std::vector<CPlayer*> kept = team.m_players;
    team.BuildOrganizationList();
    if (team.m_players != kept) {
        std::fprintf(stderr, "The organisation of team %d changed without a release.\n",
                     static_cast<int>(team.m_number));
        std::abort();
    }
#endif
}

} // namespace

int RestOfSeasonCost(const CTeam& team, int salary) {
    const int games = g_league ? g_league->m_seasonGames : 0;
    if (games <= 0)
        return 0;
    const double played = std::clamp(static_cast<double>(team.m_gamesPlayed) / games, 0.0, 1.0);
    return RoundToInt(salary - salary * played);
}

int ChooseSigningNeed(CTeam& team) {
    const CKeyCounts counts = CountOrganizationByKey(team, LONG_INJURY_DAYS);
    if (counts[POSITION_KEY_STARTER] < 5)
        return POSITION_KEY_STARTER;
    for (int key = 2; key <= 9; ++key)
        if (counts[key] < 2)
            return key;
    if (counts[POSITION_KEY_MIDDLE_RELIEVER] < 5)
        return POSITION_KEY_MIDDLE_RELIEVER;
    if (counts[POSITION_KEY_CLOSER] < 1)
        return POSITION_KEY_CLOSER;
    return 0;
}

bool TeamHasSurplusAtPositionKey(CTeam& team, int key) {
    return IsSurplus(CountOrganizationByKey(team, EVERY_INJURY), key);
}

bool CTeam::HasEnoughAtPositionKey(int key) {
    BuildOrganizationListUnscouted();
    return IsSurplus(CountByKey(*this, EVERY_INJURY), key);
}

void CTeam::SignFreeAgentsForNeeds() {
    std::vector<CPlayer*> gathered;
    ::SignFreeAgentsForNeeds(*this, gathered);
}

void SignFreeAgentsForNeeds(CTeam& team, std::vector<CPlayer*>& gathered) {
    if (team.m_isHumanManaged != 0)
        return;
    bool signedAny = false;
    // Between the passes only this team's signings take players from the pool: after a pass
    // without one the pool is the last pass's. Nor has the organisation changed then, so the
    // need is the last pass's too (the demands asked meanwhile were the pool players').
    bool poolChanged = true;
    int key = 0;
    for (int pass = 1; pass <= RandomInt(5); ++pass) {
        if (poolChanged) {
            GatherPool(team, &gathered);
            key = ChooseSigningNeed(team);
        }
#ifndef NDEBUG
        else if (key != ChooseSigningNeed(team)) {
            std::fprintf(stderr, "A pass that signed nobody changed the need of team %d.\n",
                         static_cast<int>(team.m_number));
            std::abort();
        }
#endif
        poolChanged = false;
        if (key == 0)
            continue;
        const ESigning result = SignForNeed(team, key);
        if (result == ESigning::FULL)
            break;
        poolChanged = result == ESigning::SIGNED;
        signedAny = signedAny || poolChanged;
    }
    team.m_candidates.clear();
    team.m_players.clear();
    if (signedAny)
        team.AutoManageRoster();
}

void CTeam::SignFreeAgentUpgrades() {
    if (m_isHumanManaged != 0)
        return;
    GatherPool(*this);
    const bool relieversOnly = RandomInt(3) == 3;
    // Nothing changes in the organisation before the one signing, so each key's answers
    // are worked out once.
    std::optional<CKeyCounts> counts;
    std::array<std::optional<bool>, KEY_COUNT> stars{};
    const auto isSkipped = [&](int key) {
        if (!counts)
            counts = CountOrganizationByKey(*this, EVERY_INJURY);
        if (IsSurplus(*counts, key))
            return true;
        if (key < 0 || key >= KEY_COUNT)
            return TeamHasStarAtPositionKey(key, *this);
        if (!stars[key])
            stars[key] = TeamHasStarAtPositionKey(key, *this);
        return *stars[key];
    };

    bool signedOne = false;
    const std::vector<CPlayer*> pool = m_candidates;
    for (CPlayer* player : pool) {
        if (relieversOnly) {
            if (player->m_pitcherRole != PITCHER_ROLE_MIDDLE_RELIEVER &&
                player->m_pitcherRole != PITCHER_ROLE_CLOSER)
                continue;
        } else if (isSkipped(GetPlayerPositionKey(*player))) {
            continue;
        }
        CContractTerms demand = ComputeSalaryDemand(*player, false);
        if (QualifiesForMinorLeagueContract(*player)) {
            demand.m_isBigLeague = 0;
            demand.m_salary = 0;
            demand.m_years = 1;
        }
        if (!CanAffordExtraPayroll(RestOfSeasonCost(*this, demand.m_salary), false) ||
            !IsSalaryWithinMarketLimit(*this, demand.m_salary))
            continue;
        signedOne = SignFromPool(*this, *player, demand, true);
        break; // signed, or no room for anybody
    }
    m_candidates.clear();
    m_players.clear();
    if (signedOne)
        AutoManageRoster();
}

void CTeam::ReleaseSurplusPlayers() {
    if (m_isHumanManaged != 0 || m_gamesPlayed < RELEASES_FROM_GAME || CoinFlip())
        return;
    if (!OrganizationCanRelease(*this))
        return;
    // Every key's surplus answer before the walk: working one out rebuilds the list walked.
    const CKeyCounts counts = CountByKey(*this, EVERY_INJURY);
    const bool released = ReleaseLowestRated(*this, [&](const CPlayer& player) {
        if (player.m_signedThisSeason != 0 || player.m_age < OLD_MINOR_LEAGUER ||
            player.m_healthStatus >= HEALTH_INJURED)
            return false;
        const int level = GetPlayerLevel(player.m_id);
        if (level < ROSTER_LEVEL_AAA || level > ROSTER_LEVEL_A)
            return false;
        if (!IsSurplus(counts, GetPlayerPositionKey(player)) && RandomInt(4) != 1)
            return false;
        return !HasPlayedThisSeason(player) &&
               (player.m_contract.m_years <= 1 || player.m_contract.m_isBigLeague == 0) &&
               !HasSignedExtension(player);
    });
    // Without a release the organisation and its list are those the first test saw.
    if (released) {
        if (!OrganizationCanRelease(*this))
            return;
    } else {
        CheckListAsBuilt(*this);
    }
    ReleaseLowestRated(*this, [&](const CPlayer& player) {
        return player.m_signedThisSeason == 0 && player.m_age >= OLD_A_PLAYER &&
               player.m_healthStatus < HEALTH_INJURED && GetPlayerLevel(player.m_id) == ROSTER_LEVEL_A &&
               !HasPlayedThisSeason(player) && player.m_contract.m_isBigLeague == 0 &&
               !HasSignedExtension(player);
    });
    m_players.clear();
}
