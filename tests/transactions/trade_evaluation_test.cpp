// Team B's answer to a trade: strength bands, the prospect bonus, the star offer, the reasons
// per player, the money test, a human-managed team B, and every shortstop swap of the built
// league.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "league/Team.h"
#include "platform/paths.h"
#include "support/LeagueFixtures.h"
#include "support/UnsteppedChanges.h"
#include "transactions/TradeEvaluation.h"
#include "transactions/TradeFixture.h"
#include "transactions/TradeTests.h"

namespace {
// Keys up to 10 are positions; 11 to 13 are pitchers, the key being 10 plus the role. NewPlayer()
// turns a key back into position and role.
constexpr int C = 2, B2 = 4, SS = 6, SP = 11, MR = 12;
constexpr int TEAM_B = 2;

// Team B of the generated league rebuilt by hand: five starters of 300 and a sixth of 1,
// seven middle relievers (six of 200 and one of 1), two catchers of 300 and a
// player of 300 at every other position 3..9: strength 1500 + 1200 + 2400 = 5100.
class TradeEvaluationTest : public TradeLeague {
protected:
    TradeEvaluationTest() {
        // Both systems are off so that the ratings set by hand decide; the money test switches the
        // financial one on for itself.
        m_league->m_isCoachSystemOn = 0;
        m_league->m_isFinancialSystemOn = 0;
        m_teamB.Load(TEAM_B);
        for (int slot = 0; slot < 470; ++slot)
            m_teamB.SetPlayerSlot(slot, 0);
        m_teamB.m_isHumanManaged = 0;
        // With no revenue and no cash, the room for salaries in the money test does not depend on
        // the generated league.
        m_teamB.m_lastMerchandisingRevenue = m_teamB.m_lastAttendanceRevenue = 0;
        m_teamB.m_lastBroadcastRevenue = m_teamB.m_cash = 0;
        // The signing order matters: players fill the slots from the front, and tests take slot 0
        // as a starter of 300 and slot 5 as the sixth starter of 1.
        for (int i = 0; i < 5; ++i)
            SignB(300, SP);
        SignB(1, SP);
        for (int i = 0; i < 6; ++i)
            m_reliever = SignB(200, MR).m_id;
        SignB(1, MR);
        m_catcher = SignB(300, C).m_id;
        SignB(300, C);
        for (int position = 3; position <= 9; ++position)
            m_starterAt[position] = SignB(300, position).m_id;
    }

    // A 28-year-old in no organisation; 11..13 make a pitcher of that role.
    CPlayer& NewPlayer(int value, int key) {
        // Players are held by pointer, so references returned earlier stay valid when g_allPlayers
        // grows.
        auto player = std::make_unique<CPlayer>();
        player->Clear();
        // The id is the player's place in g_allPlayers counted from 1, which leaves 0 free to mean
        // an empty slot.
        player->m_id = static_cast<int16_t>(g_allPlayers.size() + 1);
        player->m_overallValues[0] = static_cast<int16_t>(value);
        player->m_position = static_cast<int16_t>(key > 10 ? 1 : key);
        player->m_isPitcher = key > 10 ? 1 : 0;
        player->m_pitcherRole = static_cast<uint8_t>(key > 10 ? key - 10 : 0);
        player->m_age = 28;
        g_allPlayers.push_back(std::move(player));
        return *g_allPlayers.back();
    }
    // The same, in team B's organisation (and on its active roster).
    CPlayer& SignB(int value, int key) {
        CPlayer& player = NewPlayer(value, key);
        // The count of filled slots is also the offset of the next free one, because the
        // constructor emptied them all and they fill without gaps.
        const int n = m_teamB.CountFilledSlots(ORGANIZATION_SLOTS);
        m_teamB.SetPlayerSlot(ORGANIZATION_SLOTS.first + n, player.m_id);
        // The same offset is used on the active roster while it has room; later players are in the
        // organization only.
        if (n < ACTIVE_ROSTER_SLOTS.count)
            m_teamB.SetPlayerSlot(ACTIVE_ROSTER_SLOTS.first + n, player.m_id);
        CLayingOutLeague layingOut;
        EXPECT_TRUE(m_teamB.Save(TEAM_B));
        return player;
    }
    // Needed after changing m_teamB itself, since a proposal is given only the team's number.
    // Changes to a player reached through PlayerById() need no save.
    void SaveB() {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(m_teamB.Save(TEAM_B));
    }

    TradeEvaluation Evaluate(const CSide& fromA, const CSide& fromB) const {
        return MakeProposal(1, TEAM_B, fromA, fromB).EvaluateForTeamB();
    }

    CTeam m_teamB;
    int m_reliever = 0;
    int m_catcher = 0;
    int m_starterAt[10] = {};
};

TEST_F(TradeEvaluationTest, StrengthLossGivesTheVerdictBand) {
    CTeam listed;
    listed.Load(TEAM_B);
    listed.BuildOrganizationListUnscouted();
    // Fixes the starting strength, since the losses below are counted from 5100.
    ASSERT_EQ(ComputeTeamStrength(listed), 5100);
    struct Case {
        int loss, verdict;
    };
    // The offered shortstop is worth 300 minus the loss, so team B's strength falls by exactly
    // that: a loss of 70 gives 5030. Both edges of the bands are tried: 1 to 20, 21 to 70, 71 to
    // 120, 121 to 200 and from 201. A loss of -1 is a gain and is accepted.
    for (const Case& c : std::vector<Case>{{0, 1},
                                           {1, 7},
                                           {20, 7},
                                           {21, 3},
                                           {70, 3},
                                           {71, 4},
                                           {120, 4},
                                           {121, 5},
                                           {200, 5},
                                           {201, 6},
                                           {-1, 0}}) {
        const TradeEvaluation result = Evaluate({NewPlayer(300 - c.loss, SS).m_id}, {m_starterAt[SS]});
        EXPECT_EQ(result.m_verdict, c.verdict) << "loss " << c.loss;
        EXPECT_EQ(result.m_accepts, c.verdict == 0 ? 1 : 0) << "loss " << c.loss;
        // A verdict that comes from strength alone leaves no reason on a player's slot.
        for (int slot = 0; slot < TRADE_SIDE_SLOTS; ++slot)
            EXPECT_EQ(result.m_reasonsA[slot] + result.m_reasonsB[slot], 0);
    }
}

TEST_F(TradeEvaluationTest, AYoungProspectTipsACloseTwoForOne) {
    // after x 1.002 x 1.01 must round above 5100: 5040 does (5100.58), 5039 does not.
    for (const auto& [loss, accepts] : std::vector<std::pair<int, int>>{{60, 1}, {61, 0}}) {
        // A reliever of 1 adds nothing to the strength, as six of 200 already count, so he matters
        // only through the bonus.
        CPlayer& prospect = NewPlayer(1, MR);
        prospect.m_age = 23;
        prospect.m_overallValues[7] = 311;
        const TradeEvaluation result =
            Evaluate({NewPlayer(300 - loss, SS).m_id, prospect.m_id}, {m_starterAt[SS]});
        EXPECT_EQ(result.m_accepts, accepts) << loss;
        // Without enough bonus the ordinary band applies: a loss of 61 lies in 21 to 70, which is
        // verdict 3.
        EXPECT_EQ(result.m_verdict, accepts ? 0 : 3) << loss;
        // One point less at index 7 ends the bonus, so even the loss of 60 that was accepted above
        // is refused.
        prospect.m_overallValues[7] = 310; // no prospect: no bonus
        EXPECT_EQ(Evaluate({NewPlayer(300 - loss, SS).m_id, prospect.m_id}, {m_starterAt[SS]}).m_accepts, 0);
    }
}

TEST_F(TradeEvaluationTest, AStarOfferIsAcceptedUnlessShortOrUnaffordable) {
    // Team B gives its shortstop and a starter (its sixth, of 1, steps in): a loss of 98 or 99.
    const int starter = m_teamB.GetPlayerSlot(0);
    // The new shortstop gains 201 and the sixth starter costs 299, so the loss is 98. That alone
    // would fall in the band of 71 to 120, so acceptance here comes from the star offer.
    const TradeEvaluation star = Evaluate({NewPlayer(501, SS).m_id}, {m_starterAt[SS], starter});
    EXPECT_EQ(star.m_verdict, 0);
    EXPECT_EQ(star.m_accepts, 1);
    EXPECT_EQ(Evaluate({NewPlayer(500, SS).m_id}, {m_starterAt[SS], starter}).m_verdict, TRADE_VERDICT_POOR);

    // Giving one of two catchers leaves team B short there.
    const TradeEvaluation shortCatcher =
        Evaluate({NewPlayer(501, SS).m_id}, {m_starterAt[SS], starter, m_catcher});
    // The shortage outranks the star offer, and the reason stands at index 2, the catcher's place
    // among the players team B gives; the other two get none.
    EXPECT_EQ(shortCatcher.m_verdict, TRADE_VERDICT_REFUSED);
    EXPECT_EQ(shortCatcher.m_accepts, 0);
    EXPECT_EQ(shortCatcher.m_reasonsB[2], TRADE_REASON_POSITION_SHORT);
    EXPECT_EQ(shortCatcher.m_reasonsB[0] + shortCatcher.m_reasonsB[1], 0);

    // The money test: team B has no revenue and 2,000,000 of room.
    m_league->m_isFinancialSystemOn = 1;
    CPlayer& expensive = NewPlayer(501, SS);
    expensive.m_contract.m_isBigLeague = 1;
    expensive.m_contract.m_salary = 2000000;
    // A salary equal to the room is still affordable; one more, below, is not, and that also
    // overrides the star offer.
    EXPECT_EQ(Evaluate({expensive.m_id}, {m_starterAt[SS], starter}).m_verdict, TRADE_VERDICT_ACCEPT);
    expensive.m_contract.m_salary = 2000001;
    const TradeEvaluation broke = Evaluate({expensive.m_id}, {m_starterAt[SS], starter});
    EXPECT_EQ(broke.m_verdict, TRADE_VERDICT_CANNOT_AFFORD);
    EXPECT_EQ(broke.m_accepts, 0);
}

TEST_F(TradeEvaluationTest, ReasonsMarkThePlayersSlots) {
    PlayerById(m_starterAt[SS])->m_age = 32; // not much younger than the offered veteran
    CPlayer& veteran = NewPlayer(310, SS);
    veteran.m_age = 38;
    veteran.m_contract.m_salary = 1000000;
    // A salary of exactly 1,000,000 passes for this veteran; the next one up is overpaid.
    EXPECT_EQ(Evaluate({veteran.m_id}, {m_starterAt[SS]}).m_verdict, TRADE_VERDICT_ACCEPT);
    veteran.m_contract.m_salary = 1000001;
    // The leading 0 leaves the first slot empty, so the reason must land at index 1, where the
    // veteran really is, and not at the first filled position.
    TradeEvaluation overpaid = Evaluate({0, veteran.m_id}, {m_starterAt[SS]});
    EXPECT_EQ(overpaid.m_verdict, TRADE_VERDICT_REFUSED);
    EXPECT_EQ(overpaid.m_reasonsA[1], TRADE_REASON_OVERPAID);

    // Ten years older, and not 80 points better: too old, on the best offered player's slot.
    PlayerById(m_starterAt[SS])->m_age = 28;
    // Without a salary the overpaid reason cannot apply, which leaves age to decide: 38 against
    // 28, for a gain of only 10 points.
    veteran.m_contract.m_salary = 0;
    overpaid = Evaluate({veteran.m_id}, {m_starterAt[SS]});
    EXPECT_EQ(overpaid.m_reasonsA[0], TRADE_REASON_TOO_OLD);

    // Team B keeps a young prospect unless the offer is worth 410.
    CPlayer& prospect = *PlayerById(m_starterAt[B2]);
    prospect.m_age = 23;
    prospect.m_overallValues[7] = 331;
    // The prospect is the second player team B gives, so his reason is at index 1. The offer of
    // 409 is one short of the 410 that lifts it.
    const TradeEvaluation kept = Evaluate({NewPlayer(409, B2).m_id}, {m_starterAt[SS], prospect.m_id});
    EXPECT_EQ(kept.m_reasonsB[1], TRADE_REASON_PROSPECT_KEPT);
    EXPECT_EQ(kept.m_verdict, TRADE_VERDICT_REFUSED);
    EXPECT_EQ(Evaluate({NewPlayer(410, B2).m_id}, {m_starterAt[SS], prospect.m_id}).m_reasonsB[1], 0);

    // A star on team B's roster at the offered player's position: not needed.
    PlayerById(m_starterAt[SS])->m_overallValues[0] = 381;
    const TradeEvaluation notNeeded = Evaluate({NewPlayer(400, SS).m_id}, {m_reliever});
    EXPECT_EQ(notNeeded.m_reasonsA[0], TRADE_REASON_NOT_NEEDED);
    EXPECT_EQ(notNeeded.m_accepts, 0);
}

TEST_F(TradeEvaluationTest, AHumanManagedTeamBAcceptsAndKeepsTheReasons) {
    m_teamB.m_isHumanManaged = 1;
    // The flag must reach the saved team, or the evaluation would still treat team B as run by the
    // computer.
    SaveB();
    PlayerById(m_starterAt[SS])->m_age = 32;
    // He would cost 200 points of strength and is overpaid as well, so the acceptance can only
    // come from the human manager; the reason is still recorded.
    CPlayer& veteran = NewPlayer(100, SS);
    veteran.m_age = 38;
    veteran.m_contract.m_salary = 1000001;
    const TradeEvaluation result = Evaluate({veteran.m_id}, {m_starterAt[SS]});
    EXPECT_EQ(result.m_accepts, 1);
    EXPECT_EQ(result.m_verdict, TRADE_VERDICT_ACCEPT);
    EXPECT_EQ(result.m_reasonsA[0], TRADE_REASON_OVERPAID);
}

TEST_F(TradeEvaluationTest, AHalfBuiltOrDamagedProposalIsRefused) {
    const int offered = NewPlayer(900, SS).m_id;
    // In turn: nothing from team B, nothing from team A, team 0, team 99, and a player id of 30000
    // that the league does not hold. A shortstop of 900 would otherwise be a clear gain, so the
    // refusal comes from the damage.
    for (const CTradeProposal& proposal :
         {MakeProposal(1, TEAM_B, {offered}, {}), MakeProposal(1, TEAM_B, {}, {m_starterAt[SS]}),
          MakeProposal(1, 0, {offered}, {m_starterAt[SS]}), MakeProposal(1, 99, {offered}, {m_starterAt[SS]}),
          MakeProposal(1, TEAM_B, {offered}, {30000})}) {
        const TradeEvaluation result = proposal.EvaluateForTeamB();
        EXPECT_EQ(result.m_verdict, TRADE_VERDICT_REFUSED);
        EXPECT_EQ(result.m_accepts, 0);
    }
}

TEST_F(TradeEvaluationTest, FourStartersCountNothingBeforeOrAfter) {
    CTeam listed;
    listed.Load(TEAM_B);
    listed.BuildOrganizationListUnscouted();
    const int starter = listed.GetPlayerSlot(0);
    PlayerById(listed.GetPlayerSlot(5))->m_injuryDays = 254; // the sixth is out: five left
    PlayerById(listed.GetPlayerSlot(1))->m_injuryDays = 254; // four left
    // Below five healthy starters the whole group counts 0, not the sum of those left: 5100 - 1500
    // = 3600.
    EXPECT_EQ(ComputeTeamStrength(listed), 3600);
    // The swap replaces one healthy starter with another, so there are still four and even a 999
    // adds nothing.
    const CTradeProposal swap = MakeProposal(1, TEAM_B, {NewPlayer(999, SP).m_id}, {starter});
    EXPECT_EQ(ComputeTeamStrengthAfterTrade(listed, swap), 3600);
    PlayerById(swap.m_playersFromA[0])->m_injuryDays = 255; // arriving players count whatever their injury
    // A second arriving starter brings the count back to five: 999, three healthy ones of 300 and
    // the new 1 make 1900, so the strength is 5500.
    EXPECT_EQ(
        ComputeTeamStrengthAfterTrade(
            listed, MakeProposal(1, TEAM_B, {swap.m_playersFromA[0], NewPlayer(1, SP).m_id}, {starter})),
        3600 + 999 + 300 + 300 + 300 + 1);
}
} // namespace

namespace {
std::map<std::string, std::string> LeagueFiles() {
    std::map<std::string, std::string> files;
    std::error_code ec;
    // With an error code, a directory that cannot be opened gives an empty map instead of an
    // exception; the caller asserts that the map is not empty.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(LeaguePath(""), ec))
        if (entry.is_regular_file())
            files[entry.path().string()] = ReadWholeFile(entry.path().string()).value_or("");
    return files;
}
} // namespace

TEST(TradeEvaluationBuiltLeague, EveryShortstopSwapGetsAVerdictAndWritesNothing) {
    if (!std::filesystem::is_directory(std::string(KORVANE_BUILT_PROGRAM_DIR) + "car2000.lg"))
        GTEST_SKIP() << "no built car2000.lg in " << KORVANE_BUILT_PROGRAM_DIR;
    CBuiltLeagueCopy built;
    const auto before = LeagueFiles();
    ASSERT_FALSE(before.empty());
    const int teams = g_league->GetTeamCount();
    // Indexed by team number, hence one extra entry; 0 marks a team without a healthy shortstop,
    // and its pairs are passed over.
    std::vector<int> shortstops(static_cast<std::size_t>(teams) + 1, 0);
    for (int team = 1; team <= teams; ++team) {
        CTeam record;
        record.Load(team);
        record.BuildOrganizationList();
        if (const CPlayer* best = FindBestHealthyPlayerAtKey(SS, record))
            shortstops[static_cast<std::size_t>(team)] = best->m_id;
    }
    int evaluated = 0;
    for (int a = 1; a <= teams; ++a)
        for (int b = 1; b <= teams; ++b) {
            // Both directions of a pair are evaluated, since only the second team's answer is
            // asked for.
            if (a == b || shortstops[a] == 0 || shortstops[b] == 0)
                continue;
            const TradeEvaluation result =
                MakeProposal(a, b, {shortstops[a]}, {shortstops[b]}).EvaluateForTeamB();
            EXPECT_GE(result.m_verdict, 0);
            EXPECT_LE(result.m_verdict, 7);
            EXPECT_EQ(result.m_accepts == 1, result.m_verdict == 0) << a << " to " << b;
            ++evaluated;
        }
    // Guards against a loop that skipped nearly everything and so proved nothing.
    EXPECT_GT(evaluated, teams);
    // Compares the maps first, so a failure prints two truth values and not the contents of every
    // league file.
    EXPECT_EQ(LeagueFiles() == before, true);
}
