// Opening finances and the revenue level of a team.
//
// Records may hold anything a damaged file or an editor put there, so sums are taken in 64 bits
// and kept within int32 when stored.
#include "teamops/TeamFinances.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "common/helpers.h"
#include "league/League.h"
#include "league/Park.h"
#include "league/Team.h"
#include "league/texttables.h"
#include "teamops/contracts.h"

namespace {
// A revenue must lie strictly above the limit to earn the level, so exactly 45,000,000 gives 4 and
// one more gives 5.
struct CRevenueBand {
    int64_t above;
    int level;
};
// Must stay sorted from the highest limit down, because the search stops at the first row that
// matches.
constexpr CRevenueBand REVENUE_BANDS[] = {
    {80000000, 10}, {75000000, 9}, {70000000, 8}, {65000000, 7}, {55000000, 6},
    {45000000, 5},  {40000000, 4}, {35000000, 3}, {30000000, 2},
};

// Fan loyalty by how full the home park was last season: the first band whose fill (in %)
// lies above its floor.
struct CLoyaltyBand {
    int fillAbove;
    int loyalty;
};
constexpr CLoyaltyBand LOYALTY_BANDS[] = {{90, 7}, {80, 6}, {70, 5}, {60, 4}, {45, 3}, {30, 2}};
constexpr int LOYALTY_FLOOR = 1;
constexpr int PARK_CAPACITY_MAX = 10000000;
constexpr int MARKET_MIN = 1;
constexpr int MARKET_MAX = 10;

// The broadcasting deal grows with the market the team had before this opening.
double MarketFactor(int marketSize) {
    if (marketSize >= 10)
        return 1.1;
    if (marketSize >= 7)
        return 1.07;
    if (marketSize == 6)
        return 1.05;
    return 1.0;
}
} // namespace

// The first operand is widened so that the whole sum is taken in 64 bits. Revenue at or below the
// lowest limit, negative sums included, gives level 1.
int ComputeTeamRevenueLevel(const CTeam& team) {
    const int64_t revenue =
        int64_t{team.m_lastBroadcastRevenue} + team.m_lastAttendanceRevenue + team.m_lastMerchandisingRevenue;
    for (const CRevenueBand& band : REVENUE_BANDS)
        if (revenue > band.above)
            return band.level;
    return 1;
}

// Each step feeds the next: attendance gives its revenue, that and the payroll give the
// broadcasting deal, the deal gives merchandising, and all three give cash and market size.
// Reordering them would mix in old figures.
void InitTeamFinances(CTeam& team) {
    if (team.m_lastAttendance == 0) {
        team.m_fanLoyalty = OPENING_FAN_LOYALTY;
        team.m_lastAttendance = OPENING_ATTENDANCE;
    }
    team.m_ticketPrice = OPENING_TICKET_PRICE;
    int payroll = team.ComputePayroll();
    // The substitute lives only in the local variable, yet it is also what the cash below is
    // charged with.
    if (payroll == 0)
        payroll = OPENING_PAYROLL_OF_EMPTY_TEAM; // the stored payroll stays 0
    else
        team.m_lastPayroll = payroll;
    team.m_lastAttendanceRevenue = ClampToInt32(int64_t{team.m_lastAttendance} * team.m_ticketPrice);

    // For an empty team with opening attendance, leaving out the random draws: 2,300,000 x 7 =
    // 16,100,000 from attendance, and (50,000,000 - 16,100,000) x 0.75 + 950,000 = 26,375,000
    // here. With a market factor of 1.0 and the fixed 2,000,000, broadcasting ends at 28,375,000.
    int broadcast = RoundToInt((static_cast<double>(payroll) - team.m_lastAttendanceRevenue) * 0.75) +
                    RandomInt(100000) + 950000;
    broadcast = RoundToInt(broadcast * MarketFactor(team.m_marketSize));
    team.m_lastBroadcastRevenue = ClampToInt32(int64_t{broadcast} + 2000000);
    team.m_lastMerchandisingRevenue =
        ClampToInt32(int64_t{RoundToInt(team.m_lastBroadcastRevenue * 0.25)} + RandomInt(10000) - 5000);

    const int64_t cash = int64_t{team.m_lastMerchandisingRevenue} + team.m_lastBroadcastRevenue +
                         team.m_lastAttendanceRevenue - payroll;
    // Only the top is capped; a team whose payroll exceeds its revenues opens with negative cash.
    team.m_cash = ClampToInt32(std::min<int64_t>(cash, OPENING_CASH_MAXIMUM));
    // Stored last, since MarketFactor above still needs the old size and the level needs all three
    // new revenues.
    team.m_marketSize = static_cast<uint8_t>(ComputeTeamRevenueLevel(team));
}

bool CLeague::InitTeamFinances() {
    bool saved = true;
    for (int number = 1; number <= GetTeamCount(); ++number) {
        CTeam team;
        team.Load(number);
        ::InitTeamFinances(team);
        // Save stands on the left of && so that one failed save does not keep later teams from
        // being saved.
        saved = team.Save(number) && saved;
    }
    return saved;
}

// When level and size are equal, both this test and the next are false and the market rests.
bool CTeam::IsMarketBelowRevenueLevel() const { return ComputeTeamRevenueLevel(*this) > m_marketSize; }
bool CTeam::IsMarketAboveRevenueLevel() const { return ComputeTeamRevenueLevel(*this) < m_marketSize; }

// A fill of 75 gives 5, exactly 70 gives 4, and 30 or less gives the floor.
int LoyaltyForFill(int fillPercent) {
    for (const CLoyaltyBand& band : LOYALTY_BANDS)
        if (fillPercent > band.fillAbove)
            return band.loyalty;
    return LOYALTY_FLOOR;
}

namespace {
// Last season's average crowd as a share of the home park, in %; nothing when the season
// length or the park's capacity gives no share (a missing park record).
std::optional<int> ParkFillPercent(const CTeam& team, int seasonGames) {
    CPark park;
    park.Load(team.m_ballpark);
    const int capacity = std::clamp(park.m_capacity, 0, PARK_CAPACITY_MAX);
    // Both values end up as divisors below; a negative capacity has already been clamped to 0.
    if (seasonGames <= 0 || capacity == 0)
        return std::nullopt;
    // Half the season's games count as home games. With 162 games, 2,300,000 / 81 rounds to
    // 28,395, which in a park of 45,000 is 63%.
    const int perGame = RoundToInt(team.m_lastAttendance / (seasonGames / 2.0));
    return RoundToInt(perGame * 100.0 / capacity);
}
} // namespace

void CTeam::UpdateFanLoyaltyAndMarket() {
    if (!g_league || g_league->m_isFinancialSystemOn == 0)
        return;
    const std::string abbreviation = GetAbbreviation();
    const std::string name = GetName();

    if (const std::optional<int> fill = ParkFillPercent(*this, g_league->m_seasonGames)) {
        const int target = LoyaltyForFill(*fill);
        // Loyalty jumps straight to the target, however far away, but only when the coin allows
        // it.
        if (target != m_fanLoyalty && CoinFlip()) {
            // Must be read before the next line overwrites the old loyalty.
            const bool rising = target > m_fanLoyalty;
            m_fanLoyalty = static_cast<uint8_t>(target);
            const std::string sentence = rising ? "Fan loyalty increases to " + QualityWord(target) + " !!"
                                                : "Fan loyalty drops to " + QualityWord(target) + " ...";
            AppendTeamNews("1     " + sentence);
            AppendTeamHistory("1     " + sentence);
            g_league->AppendLeagueNews("1     " + abbreviation + ": " + sentence);
        }
    }

    // The size moves one step per call at most: after growing it is still no higher than the
    // revenue level, so the fall test below cannot succeed too.
    if (RandomInt(3) == 1 && IsMarketBelowRevenueLevel()) {
        const int size = m_marketSize + 1;
        if (size < MARKET_MIN || size > MARKET_MAX)
            return;
        m_marketSize = static_cast<uint8_t>(size);
        const std::string line = "1     Team market grows to " + SizeWord(size) + " !!";
        AppendTeamNews(line);
        AppendTeamHistory(line);
        AppendTeamHistory("");
        g_league->AppendLeagueNews("1     " + name + " : Team market grows to " + SizeWord(size) + " !!");
    }
    if (RandomInt(3) == 1 && IsMarketAboveRevenueLevel()) {
        const int size = m_marketSize - 1;
        // A stored size of 11 can fall to 10, but from 12 up the result is still out of range and
        // the record stays unchanged.
        if (size < MARKET_MIN || size > MARKET_MAX)
            return;
        m_marketSize = static_cast<uint8_t>(size);
        const std::string line = "1     Team market falls to " + SizeWord(size) + ".";
        AppendTeamNews(line);
        AppendTeamHistory(line);
        AppendTeamHistory("");
        g_league->AppendLeagueNews("1     " + name + " : Team market falls to " + SizeWord(size) + " !!");
    }
}
