// Contract extensions of computer teams on September 1, the position-key answers they rest
// on, and what the computer's moves share.
#include <cstdint>
#include <string>
#include <vector>

#include "common/helpers.h"
#include "common/objectlists.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "league/sortpredicates.h"
#include "teamops/ComputerTransactions.h"
#include "teamops/RosterLevels.h"
#include "teamops/contracts.h"

namespace {

// An overall value above this makes a player worth counting next season.
constexpr int NEXT_SEASON_VALUE = 325;
constexpr int STAR_VALUE = 380;
constexpr int PROSPECT_AGE = 24;
constexpr int PROSPECT_GRADE_VALUE = 300;
constexpr int PROSPECT_VALUE = 280;
constexpr int OLDEST_WANTED_BATTER = 36;
// A young player on a minimum salary is not worth an extension yet.
constexpr int NEW_PLAYER_EXPERIENCE = 3;
constexpr int NEW_PLAYER_SALARY = 100'000;
// The computer adds a little to the demand, so that the player signs.
constexpr double EXTENSION_RAISE = 0.02;
// The grade value's entry of m_overallValues.
constexpr int GRADE_VALUE_ENTRY = 7;

// Relievers are judged on a smaller scale than other players.
double NextSeasonFactor(int key) {
    switch (key) {
    case POSITION_KEY_MIDDLE_RELIEVER:
        return 0.5;
    case POSITION_KEY_CLOSER:
        return 0.7;
    default:
        return 1.0;
    }
}

double ProspectFactor(int key) {
    switch (key) {
    case POSITION_KEY_MIDDLE_RELIEVER:
        return 0.7;
    case POSITION_KEY_CLOSER:
        return 0.75;
    default:
        return 1.0;
    }
}

// How many players of the key a team wants under contract next season; -1 for none.
int NextSeasonTarget(int key) {
    switch (key) {
    case POSITION_KEY_STARTER:
    case POSITION_KEY_MIDDLE_RELIEVER:
        return 5;
    case POSITION_KEY_CLOSER:
        return 0;
    case 2:
        return 2;
    default:
        return key >= 3 && key <= 10 ? 0 : -1;
    }
}

int GradeValue(const CPlayer& player) {
    return static_cast<uint16_t>(player.m_overallValues[GRADE_VALUE_ENTRY]);
}

bool StaysNextSeason(const CPlayer& player) {
    return player.m_contract.m_years > 1 || player.m_extension.m_salary != 0;
}

// The extension the computer offers: the demand, its salary raised by 2 % (rounded to
// hundreds); worked out in 64 bits, as a damaged salary may be anything.
CContractTerms ExtensionTerms(CPlayer& player) {
    CContractTerms terms = ComputeSalaryDemand(player, true);
    const int64_t salary = terms.m_salary;
    terms.m_salary = ClampToInt32(salary + RoundToHundreds(static_cast<double>(salary) * EXTENSION_RAISE));
    return terms;
}

bool IsConsideredForExtension(const CPlayer& player) {
    if (player.m_contract.m_isBigLeague == 0 || player.m_contract.m_years != 1 || HasSignedExtension(player))
        return false;
    return !(player.m_experience <= NEW_PLAYER_EXPERIENCE && player.m_contract.m_salary <= NEW_PLAYER_SALARY);
}

// The conditions in the order given, each draw only when it is reached.
bool TeamWantsExtension(CTeam& team, const CPlayer& player, int key) {
    if (QualifiesForMinorLeagueContract(player) && CoinFlip())
        return true;
    if (TeamNeedsPositionNextSeason(key, team, player.m_id))
        return true;
    if (player.m_age <= OLDEST_WANTED_BATTER || player.m_isPitcher != 0)
        return true;
    return !team.HasProspectAtPositionKey(key, player.m_id);
}

bool TeamOffersExtension(CTeam& team, const CPlayer& player, int key, int salary) {
    const int level = team.GetPlayerLevel(player.m_id);
    if (!(QualifiesForMinorLeagueContract(player) || level == ROSTER_LEVEL_ACTIVE ||
          level == ROSTER_LEVEL_DL || TeamNeedsPositionNextSeason(key, team, player.m_id)))
        return false;
    return RandomInt(3) != 1 && !PlayerWantsToTestMarket(player) &&
           team.CanAffordExtraPayroll(salary, true) && IsSalaryWithinMarketLimit(team, salary);
}

void ExtendPlayer(CTeam& team, CPlayer& player, CContractTerms terms) {
    const std::string name = NewsName(player);
    if (QualifiesForMinorLeagueContract(player)) {
        terms.m_salary = 0;
        terms.m_years = 0;
        terms.m_isBigLeague = 0;
        terms.m_isMinorLeague = 1;
        player.m_extension = terms;
        // Minor-league extensions are the team's business only.
        WriteTransactionItem(team, {},
                             {"1    " + name + " has been signed to a minor league contract extention."});
        return;
    }
    player.m_extension = terms;
    std::string terms2(1, '$');
    terms2 += FormatThousands(terms.m_salary);
    terms2 += " per year, for ";
    terms2 += IntToString(terms.m_years);
    terms2 += " years.";
    WriteTransactionItem(
        team,
        {"1    " + SanitizeName(team.GetName()) + " : " + name + " has been signed to a contract extention,",
         "1       " + terms2},
        {"1    " + name + " has been signed to a contract extention,", "1     " + terms2});
}

} // namespace

// ---- Shared by the computer's moves ---------------------------------------------------------

int PlayerOverallValue(const CPlayer& player) { return static_cast<uint16_t>(player.m_overallValues[0]); }

bool HasSignedExtension(const CPlayer& player) {
    return player.m_extension.m_salary != 0 || player.m_extension.m_isMinorLeague != 0;
}

std::string NewsName(const CPlayer& player) { return SanitizeName(player.FullName()); }

std::string NewsName(const CCoach& coach) { return SanitizeName(coach.FullName()); }

void WriteTransactionItem(CTeam& team, std::initializer_list<std::string> leagueLines,
                          std::initializer_list<std::string> teamLines) {
    if (leagueLines.size() != 0 && g_league) {
        for (const std::string& line : leagueLines)
            g_league->AppendTransactionNews(line);
        g_league->AppendTransactionNews("");
    }
    if (teamLines.size() != 0) {
        for (const std::string& line : teamLines)
            team.AppendTeamTransactionNews(line);
        team.AppendTeamTransactionNews("");
    }
}

// ---- Position keys --------------------------------------------------------------------------

bool TeamNeedsPositionNextSeason(int key, const CTeam& team, int excludedPlayerId) {
    const int target = NextSeasonTarget(key);
    if (target < 0)
        return false;
    const double factor = NextSeasonFactor(key);
    int count = 0;
    for (const CPlayer* player : team.m_players) {
        if (player == nullptr || player->m_id == excludedPlayerId || !StaysNextSeason(*player) ||
            GetPlayerPositionKey(*player) != key)
            continue;
        if (RoundToInt(PlayerOverallValue(*player) * factor) > NEXT_SEASON_VALUE)
            ++count;
    }
    return count <= target;
}

bool TeamHasStarAtPositionKey(int key, CTeam& team) {
    if (key > 10)
        return false;
    team.BuildActiveRosterList();
    for (const CPlayer* player : team.m_players)
        if (GetPlayerPositionKey(*player) == key && PlayerOverallValue(*player) > STAR_VALUE)
            return true;
    return false;
}

bool CTeam::HasProspectAtPositionKey(int key, int excludedPlayerId) const {
    const double factor = ProspectFactor(key);
    const int value = RoundToInt(PROSPECT_VALUE * factor);
    for (const CPlayer* player : m_players) {
        if (player == nullptr || player->m_id == excludedPlayerId || GetPlayerPositionKey(*player) != key)
            continue;
        if (player->m_age <= PROSPECT_AGE && GradeValue(*player) >= PROSPECT_GRADE_VALUE * factor &&
            PlayerOverallValue(*player) >= value)
            return true;
    }
    return false;
}

bool IsSalaryWithinMarketLimit(const CTeam& team, int salary) {
    // The largest salary a market below each size carries: 6,000,000 up to market 4 (a
    // 7,500,000 tier for market 4 alone would let it pay more than its size allows), then
    // 5,000,000 for market 2 and 4,000,000 for market 1; from market 5 there is no limit.
    static constexpr struct {
        int below;
        int limit;
    } LIMITS[] = {{5, 6'000'000}, {3, 5'000'000}, {2, 4'000'000}};
    for (const auto& rule : LIMITS)
        if (team.m_marketSize < rule.below && salary > rule.limit)
            return false;
    return true;
}

// ---- Extensions -----------------------------------------------------------------------------

void CTeam::RunComputerExtensions() {
    if (m_isHumanManaged != 0)
        return;
    BuildOrganizationList();
    // The best get the first claim on the payroll.
    for (CPlayer* player : m_players)
        player->m_sortScore = PlayerOverallValue(*player) + GradeValue(*player);
    g_sortDescending = 1;
    ShellSortObjects(m_players, ComparePlayersSortScore);
    const std::vector<CPlayer*> order = m_players;

    for (CPlayer* player : order) {
        if (!IsConsideredForExtension(*player))
            continue;
        const int key = GetPlayerPositionKey(*player);
        if (!TeamWantsExtension(*this, *player, key))
            continue;
        const CContractTerms terms = ExtensionTerms(*player);
        if (TeamOffersExtension(*this, *player, key, terms.m_salary))
            ExtendPlayer(*this, *player, terms);
    }
}
