/*
 * Decides how team B answers a proposed trade. EvaluateForTeamB loads team B and compares its
 * strength with and without the trade for a first answer, then tests age, value, salary, position
 * and payroll, with Refuse recording the reasons against single players. The order of the steps
 * matters because later ones win: the payroll test replaces the verdict, and human management
 * overrides every refusal. The strength functions read team.m_players as it stands, so that list
 * must be built before they are called.
 */
#include "transactions/TradeEvaluation.h"

#include <memory>
#include <vector>

#include "common/helpers.h"
#include "league/Coach.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "teamops/ComputerTransactions.h"
#include "teamops/RosterLevels.h"
#include "teamops/scouting.h"
#include "transactions/TradeTests.h"

namespace {
constexpr int ROTATION_COUNTED = 5;
constexpr int RELIEVERS_COUNTED = 6;
constexpr int STAR_OFFER_MARGIN = 200;

std::vector<CPlayer*> SidePlayers(const int32_t (&side)[TRADE_SIDE_SLOTS]) {
    std::vector<CPlayer*> players;
    for (int32_t id : side)
        if (id != 0)
            if (CPlayer* player = PlayerById(id))
                players.push_back(player);
    return players;
}

// Counts ids without looking them up, so the result can exceed the size of SidePlayers, which
// skips an id that finds no player.
int CountIds(const int32_t (&side)[TRADE_SIDE_SLOTS]) {
    int count = 0;
    for (int32_t id : side)
        count += id != 0 ? 1 : 0;
    return count;
}

// The strength sum over the candidates, which it sorts highest first.
int StrengthOf(std::vector<CPlayer*>& candidates) {
    // The order matters because the loop takes the first five starters, the first six relievers
    // and the first fielder at each position.
    SortByOverallValueDescending(candidates);
    int rotation = 0, starters = 0, bullpen = 0, relievers = 0, fielders = 0;
    bool positionFound[10] = {};
    for (const CPlayer* player : candidates) {
        const int value = TradeOverallValue(*player);
        if (player->m_pitcherRole == 1 && starters < ROTATION_COUNTED) {
            rotation += value;
            ++starters;
        }
        if ((player->m_pitcherRole == 2 || player->m_pitcherRole == 3) && relievers < RELIEVERS_COUNTED) {
            bullpen += value;
            ++relievers;
        }
        if (player->m_position >= 2 && player->m_position <= 9 && !positionFound[player->m_position]) {
            positionFound[player->m_position] = true;
            fielders += value;
        }
    }
    // Five starters at 300 add 1500 but four add nothing, so giving up one of only five costs the
    // whole rotation.
    return (starters == ROTATION_COUNTED ? rotation : 0) + bullpen + fielders;
}

// The team's listed players out fewer than 254 days, less side B, plus side A when asked.
std::vector<CPlayer*> Candidates(const CTeam& team, const CTradeProposal* proposal) {
    // The injury limit applies only to the team's own players; those from side A are added
    // whatever their injury.
    std::vector<CPlayer*> candidates;
    for (CPlayer* player : team.m_players)
        if (player->m_injuryDays < TRADE_COUNT_INJURY_LIMIT &&
            (proposal == nullptr || proposal->IsPlayerNotOnSide(player->m_id, TRADE_SIDE_B)))
            candidates.push_back(player);
    if (proposal != nullptr)
        for (CPlayer* player : SidePlayers(proposal->m_playersFromA))
            candidates.push_back(player);
    return candidates;
}

// A slot holds one reason, so a later refusal of the same player replaces the earlier one.
void Refuse(TradeEvaluation& result, int (&reasons)[TRADE_SIDE_SLOTS],
            const int32_t (&side)[TRADE_SIDE_SLOTS], int playerId, int reason) {
    result.m_accepts = 0;
    result.m_verdict = TRADE_VERDICT_REFUSED;
    for (int slot = 0; slot < TRADE_SIDE_SLOTS; ++slot)
        if (side[slot] == playerId)
            reasons[slot] = reason;
}

// The loss is the strength now minus the strength after, so 95 points give POOR. Zero or a gain
// gives REFUSED, which EvaluateForTeamB turns into ACCEPT when the trade is accepted.
int VerdictForLoss(int loss) {
    if (loss > 200)
        return TRADE_VERDICT_ABSURD;
    if (loss > 120)
        return TRADE_VERDICT_BAD;
    if (loss > 70)
        return TRADE_VERDICT_POOR;
    if (loss > 20)
        return TRADE_VERDICT_CLOSE;
    if (loss > 0)
        return TRADE_VERDICT_NEARLY;
    return TRADE_VERDICT_REFUSED;
}
} // namespace

int ComputeTeamStrength(const CTeam& team) {
    std::vector<CPlayer*> candidates = Candidates(team, nullptr);
    return StrengthOf(candidates);
}

int ComputeTeamStrengthAfterTrade(const CTeam& team, const CTradeProposal& proposal) {
    std::vector<CPlayer*> candidates = Candidates(team, &proposal);
    return StrengthOf(candidates);
}

bool OffersYoungProspect(const CTradeProposal& proposal) {
    for (const CPlayer* player : SidePlayers(proposal.m_playersFromA))
        if (player->m_age < 24 && TradeGradeValue(*player) > 310)
            return true;
    return false;
}

bool CanAffordTradePayroll(const CTeam& team, const CTradeProposal& proposal) {
    return PayrollAfterTrade(team, proposal, TRADE_SIDE_B) <= TradeFunds(team) + TRADE_PAYROLL_ALLOWANCE;
}

// Rebuilds team.m_players, so do not rely on its earlier content or order across a call. A player
// can count both in a role and at a position.
bool IsPositionShortAfterTrade(int key, CTeam& team, const CTradeProposal& proposal) {
    team.BuildOrganizationList();
    int byRole[4] = {};
    int byPosition[11] = {};
    for (const CPlayer* player : Candidates(team, &proposal)) {
        if (player->m_pitcherRole >= 1 && player->m_pitcherRole <= 3)
            ++byRole[player->m_pitcherRole];
        if (player->m_position >= 2 && player->m_position <= 10)
            ++byPosition[player->m_position];
    }
    if (key == POSITION_KEY_STARTER)
        return byRole[1] < 5;
    if (key == POSITION_KEY_MIDDLE_RELIEVER)
        return byRole[2] < 5;
    if (key == 2)
        return byPosition[2] < 2;
    if (key >= 3 && key <= 9)
        return byPosition[key] == 0;
    return false;
}

TradeEvaluation CTradeProposal::EvaluateForTeamB() const {
    TradeEvaluation result;
    std::vector<CPlayer*> listA = SidePlayers(m_playersFromA);
    std::vector<CPlayer*> listB = SidePlayers(m_playersFromB);
    // The board's half-built trade (or a damaged record) gets a plain refusal.
    if (!g_league || m_teamB < 1 || m_teamB > g_league->GetTeamCount() || listA.empty() || listB.empty())
        return result;

    auto teamB = std::make_unique<CTeam>();
    teamB->Load(m_teamB);
    teamB->BuildOrganizationList();
    const int nA = CountIds(m_playersFromA);
    const int nB = CountIds(m_playersFromB);

    // Both strengths are taken before side A is scouted below, so they compare the ratings as they
    // stood on entry.
    const int after = ComputeTeamStrengthAfterTrade(*teamB, *this);
    const int now = ComputeTeamStrength(*teamB);
    result.m_accepts = after > now ? 1 : 0;
    result.m_verdict = VerdictForLoss(now - after);

    // Each player received beyond the number given adds 1 percent. With after 3000, now 3020 and
    // two players for one, 3000 * 1.002 * 1.01 rounds to 3036, so a young prospect turns the
    // refusal into acceptance.
    const int adjusted = RoundToInt(after * 1.002 * (1 + 0.01 * (nA - nB)));
    if (adjusted > now && OffersYoungProspect(*this))
        result.m_accepts = 1;

    // Team B judges the offered players as its own scout sees them.
    if (g_league->m_isCoachSystemOn) {
        const CCoach* scout = teamB->GetCoach(COACH_JOB_SCOUTING_DIRECTOR);
        for (CPlayer* player : listA)
            ComputeScoutedRatings(*player, scout);
    }
    // Brings each side's best player to the front, after scouting so that the new ratings count.
    // The early return has ruled out empty lists.
    SortByOverallValueDescending(listA);
    SortByOverallValueDescending(listB);
    const CPlayer& bestA = *listA.front();
    const CPlayer& bestB = *listB.front();
    int valueA = 0, valueB = 0;
    for (const CPlayer* player : listA)
        valueA += TradeOverallValue(*player);
    for (const CPlayer* player : listB)
        valueB += TradeOverallValue(*player);

    // A best offered player worth 480 against 270 is 210 ahead, which skips the tests in the else
    // branch; the position and payroll tests still follow.
    if (TradeOverallValue(bestA) - TradeOverallValue(bestB) > STAR_OFFER_MARGIN) {
        result.m_accepts = 1;
        result.m_verdict = TRADE_VERDICT_ACCEPT;
    } else {
        const int key = GetPlayerPositionKey(bestA);
        const CPlayer* incumbent = FindBestHealthyPlayerAtKey(key, *teamB);
        // An incumbent who is himself part of the trade makes room for the offered player, so this
        // refusal needs him to be staying.
        if (incumbent != nullptr && TradeOverallValue(bestA) > 330 && TeamHasStarAtPositionKey(key, *teamB) &&
            !IsPlayerInProposal(incumbent->m_id, *this))
            Refuse(result, result.m_reasonsA, m_playersFromA, bestA.m_id, TRADE_REASON_NOT_NEEDED);
        for (const CPlayer* player : listB)
            if (TradeGradeValue(*player) > 330 && player->m_age < 24 && TradeOverallValue(bestA) < 410)
                Refuse(result, result.m_reasonsB, m_playersFromB, player->m_id, TRADE_REASON_PROSPECT_KEPT);
        for (const CPlayer* player : listA)
            if (TradeOverallValue(*player) < 340 && player->m_age >= 35 &&
                player->m_contract.m_salary > 3000000)
                Refuse(result, result.m_reasonsA, m_playersFromA, player->m_id, TRADE_REASON_OVERPAID);
        // From 38 on, value no longer excuses the salary: a player valued at 400 and earning
        // 1,500,000 passes the test above but not this one.
        for (const CPlayer* player : listA)
            if (player->m_age >= 38 && player->m_contract.m_salary > 1000000)
                Refuse(result, result.m_reasonsA, m_playersFromA, player->m_id, TRADE_REASON_OVERPAID);
        // A best player seven or more years older needs a gain of at least 80 in summed value: 700
        // against 640 is refused, 720 is not.
        if (bestA.m_age - bestB.m_age >= 7 && valueA - valueB < 80)
            Refuse(result, result.m_reasonsA, m_playersFromA, bestA.m_id, TRADE_REASON_TOO_OLD);
    }

    // Each slot is tested against the whole trade, so a side A player at the same key can make up
    // for the one given away.
    for (int slot = 0; slot < TRADE_SIDE_SLOTS; ++slot) {
        const CPlayer* player = m_playersFromB[slot] != 0 ? PlayerById(m_playersFromB[slot]) : nullptr;
        if (player != nullptr && IsPositionShortAfterTrade(GetPlayerPositionKey(*player), *teamB, *this))
            Refuse(result, result.m_reasonsB, m_playersFromB, player->m_id, TRADE_REASON_POSITION_SHORT);
    }

    if (g_league->m_isFinancialSystemOn != 0 && !CanAffordTradePayroll(*teamB, *this)) {
        result.m_accepts = 0;
        result.m_verdict = TRADE_VERDICT_CANNOT_AFFORD;
    }
    // Comes after all the refusals so that it overrides them; reasons already written stay in the
    // result.
    if (teamB->m_isHumanManaged != 0)
        result.m_accepts = 1;
    if (result.m_accepts == 1)
        result.m_verdict = TRADE_VERDICT_ACCEPT;
    return result;
}
