// The computer's trade passes on a generated two-team league whose organisations are replaced
// by hand-made players: one deal per pass, the partner's chance, stored offers for a human
// partner, and the sell-off's date and injury edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/randomscript.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Ratings.h"
#include "league/Team.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingLeagueUi.h"
#include "support/UnsteppedChanges.h"
#include "transactions/TradeFixture.h"
#include "transactions/TradeProposal.h"
#include "transactions/TradeTests.h"

namespace {
constexpr int C = 2, B1 = 3, B2 = 4, B3 = 5, SS = 6, LF = 7, CF = 8, RF = 9, SP = 11, MR = 12, CL = 13;

struct CHand {
    int key;
    int value;
    int age = 28;
    int grade = 300;
    int injuryDays = 0;
};

CTestLeagueSpec TwoTeams() {
    CTestLeagueSpec spec;
    spec.m_teamCount = 2;
    spec.m_leagueCount = 1;
    return spec;
}

class TradePassesTest : public ::testing::Test {
protected:
    TradePassesTest() {
        CLeague& league = *m_league;
        league.m_isCoachSystemOn = 0; // the hand-set values are what the lists read
        league.m_isFinancialSystemOn = 0;
        league.m_noticeTradeOffers = 0;
        league.m_month = 6;
        league.m_day = 10;
        randomtest::Seed(11);
    }
    ~TradePassesTest() override { randomtest::Reset(); }

    // The team's organisation becomes one 300 player a fielding key and five starters, five
    // relievers and a closer, with the key's value replaced where given (0: nobody there).
    void Shape(int number, const std::map<int, int>& values = {}) {
        CTeam team;
        team.Load(number);
        for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot)
            team.SetPlayerSlot(slot, 0);
        team.m_isHumanManaged = 0;
        team.m_marketSize = 5;
        team.m_winPct = 0.5;
        {
            CLayingOutLeague layingOut;
            ASSERT_TRUE(team.Save(number));
        }
        const auto valueOf = [&](int key) {
            const auto found = values.find(key);
            return found == values.end() ? 300 : found->second;
        };
        for (int key = C; key <= 13; ++key) {
            const int count = key == SP || key == MR ? 5 : 1;
            for (int i = 0; i < count; ++i)
                if (valueOf(key) != 0)
                    Add(number, {key, valueOf(key)});
        }
    }

    // A player of the key (11..13: a pitcher of that role) in the team's organisation and, while
    // there is room, on its active roster.
    CPlayer& Add(int number, const CHand& hand, int id = 0) {
        if (id == 0)
            id = static_cast<int>(g_allPlayers.size()) + 1;
        while (g_allPlayers.size() < static_cast<std::size_t>(id)) {
            auto empty = std::make_unique<CPlayer>();
            empty->m_id = static_cast<int16_t>(g_allPlayers.size() + 1);
            empty->m_isEmptySlot = 1;
            g_allPlayers.push_back(std::move(empty));
        }
        CPlayer& player = *g_allPlayers[static_cast<std::size_t>(id) - 1];
        player.Clear();
        player.m_id = static_cast<int16_t>(id);
        player.SetFirstName("Hand");
        player.SetLastName("Made" + std::to_string(id));
        const bool pitcher = hand.key > 10;
        player.m_position = static_cast<int16_t>(pitcher ? 1 : hand.key);
        player.m_isPitcher = pitcher ? 1 : 0;
        player.m_pitcherRole = static_cast<uint8_t>(pitcher ? hand.key - 10 : 0);
        player.m_overallValues[0] = static_cast<int16_t>(hand.value);
        player.m_overallValues[7] = static_cast<int16_t>(hand.grade);
        player.m_age = static_cast<int16_t>(hand.age);
        player.m_injuryDays = static_cast<int16_t>(hand.injuryDays);
        player.m_experience = 5;
        player.m_loyalty = 3; // never tests the market
        player.m_contract.m_isBigLeague = 1;
        player.m_contract.m_years = 2;
        player.m_contract.m_salary = 500000;
        Place(number, id);
        return player;
    }

    static void Place(int number, int id) {
        CTeam team;
        team.Load(number);
        // Placed by hand: joining an organisation the usual way writes this season's history.
        for (const CSlotRange range : {ORGANIZATION_SLOTS, ACTIVE_ROSTER_SLOTS})
            for (int slot = range.first; slot < range.end(); ++slot)
                if (team.GetPlayerSlot(slot) == 0) {
                    team.SetPlayerSlot(slot, id);
                    break;
                }
        CLayingOutLeague layingOut;
        EXPECT_TRUE(team.Save(number));
    }

    static void Edit(int number, void (*edit)(CTeam&)) {
        CTeam team;
        team.Load(number);
        edit(team);
        CLayingOutLeague layingOut;
        ASSERT_TRUE(team.Save(number));
    }

    // The list a trading step builds, every key's league average set to 300 (280 for the
    // middle relievers, whose five lose 20).
    static std::unique_ptr<CLeagueTeamList> List() {
        auto list = std::make_unique<CLeagueTeamList>();
        for (int& average : g_league->m_averageRatingByPosition)
            average = 300;
        g_league->m_averageRatingByPosition[MR] = 280;
        return list;
    }

    static bool Owns(int number, int id) {
        CTeam team;
        team.Load(number);
        return team.FindSlot(ORGANIZATION_SLOTS, id) >= 0;
    }
    // The list's copy of the team, as the pass left it.
    static bool ListOwns(const CLeagueTeamList& list, int number, int id) {
        return list.m_teams[static_cast<std::size_t>(number) - 1]->FindSlot(ORGANIZATION_SLOTS, id) >= 0;
    }

    CTestLeague m_league{TwoTeams()};
};

// Team 1: a spare shortstop of 340, weak at catcher; team 2: a third catcher of 350, weak at
// shortstop, and team 1 has a cheap young first baseman to balance the deal.
struct CSurplusDeal {
    int shortstop;
    int catcher;
    int filler;
};

class SurplusTrades : public TradePassesTest {
protected:
    CSurplusDeal Build() {
        Shape(1, {{C, 280}, {SS, 420}, {B1, 340}});
        Shape(2, {{SS, 280}, {C, 420}});
        CSurplusDeal deal{};
        deal.shortstop = Add(1, {SS, 340}).m_id;
        deal.filler = Add(1, {B1, 200, 22, 200}).m_id;
        Add(2, {C, 400});
        deal.catcher = Add(2, {C, 350}).m_id;
        return deal;
    }
};
} // namespace

TEST_F(SurplusTrades, OneForOneWithAFillerFromTheSideBehind) {
    const CSurplusDeal deal = Build();
    randomtest::ScriptResults({1, 2, 2}); // team 1, partner team 2, the partner's chance
    auto list = List();
    list->ProposeSurplusTrades();

    EXPECT_TRUE(Owns(1, deal.catcher));
    EXPECT_TRUE(Owns(2, deal.shortstop));
    EXPECT_TRUE(Owns(2, deal.filler)) << "340 + 5 < 350: team 1 adds a filler";
    // Both list teams were read again.
    EXPECT_TRUE(ListOwns(*list, 1, deal.catcher));
    EXPECT_TRUE(ListOwns(*list, 2, deal.shortstop));
    EXPECT_EQ(ReadTradeProposalCount(), 0) << "a computer partner trades at once";
}

TEST_F(SurplusTrades, HumanPartnerGetsTheOfferStoredWithoutAChanceDraw) {
    const CSurplusDeal deal = Build();
    Edit(2, [](CTeam& team) { team.m_isHumanManaged = 1; });
    g_league->m_noticeTradeOffers = 1;
    CRecordingLeagueUi ui;
    randomtest::ScriptResults({1, 2});
    auto list = List();
    list->ProposeSurplusTrades();

    const std::vector<int> ranges = randomtest::TakeRequestedRanges();
    EXPECT_EQ(std::count(ranges.begin(), ranges.end(), 3), 0) << "no chance is drawn for a human partner";
    ASSERT_EQ(ReadTradeProposalCount(), 1);
    CTradeProposal stored;
    ASSERT_TRUE(stored.Read(1));
    EXPECT_EQ(stored.m_teamA, 1);
    EXPECT_EQ(stored.m_teamB, 2);
    EXPECT_EQ(stored.m_playersFromA[0], deal.shortstop);
    EXPECT_EQ(stored.m_playersFromA[1], deal.filler);
    EXPECT_EQ(stored.m_playersFromB[0], deal.catcher);
    EXPECT_EQ(stored.m_isClosed, 0);
    EXPECT_TRUE(Owns(1, deal.shortstop)) << "nothing moves before the user answers";
    ASSERT_FALSE(ui.Events().empty());
    EXPECT_EQ(ui.Events()[0].line1.rfind("Incoming Trade Proposal for ", 0), 0u);

    // The stored offer keeps its players out of every later pass.
    for (int pass = 0; pass < 5; ++pass)
        list->ProposeSurplusTrades();
    EXPECT_EQ(ReadTradeProposalCount(), 1);
}

TEST_F(TradePassesTest, PositionSwapGivesASecondBasemanForASurplusOutfielder) {
    Shape(1, {{B2, 0}});
    Shape(2, {{B2, 0}});
    Add(1, {LF, 320});
    const int outfielder = Add(1, {LF, 310}).m_id;
    const int second = Add(2, {B2, 330, 29, 250}).m_id;
    randomtest::ScriptResults({2, 2}); // partner team 2, its chance
    auto list = List();
    list->ProposePositionSwapTrades();

    EXPECT_TRUE(Owns(1, second));
    EXPECT_TRUE(Owns(2, outfielder));
}

TEST_F(TradePassesTest, StarTradeSwapsTwoStarsWithTwoFillersASide) {
    // Each team is very weak where the other has its star.
    // A team keeps a filler's position filled for next season (a regular above 325).
    Shape(1, {{CF, 250}, {B1, 340}, {LF, 340}});
    Shape(2, {{SS, 250}, {B2, 340}, {RF, 340}});
    const int star1 = Add(1, {SS, 450}).m_id;
    Add(1, {SS, 320, 28, 320}); // who replaces him
    const int fillers1[] = {Add(1, {B1, 200, 22, 200}).m_id, Add(1, {LF, 200, 22, 200}).m_id};
    const int star2 = Add(2, {CF, 450}).m_id;
    Add(2, {CF, 300, 28, 300});
    const int fillers2[] = {Add(2, {B2, 200, 22, 200}).m_id, Add(2, {RF, 200, 22, 200}).m_id};
    // The pass runs, team 1, partner team 2, its one-in-twenty chance.
    randomtest::ScriptResults({1, 1, 2, 2});
    auto list = List();
    list->ProposeStarTrades();

    EXPECT_TRUE(Owns(2, star1));
    EXPECT_TRUE(Owns(1, star2));
    for (int id : fillers1)
        EXPECT_TRUE(Owns(2, id));
    for (int id : fillers2)
        EXPECT_TRUE(Owns(1, id));
}

TEST_F(TradePassesTest, StarPassRunsOnlyOnItsDraw) {
    Shape(1, {{CF, 250}});
    Shape(2, {{SS, 250}});
    const int star1 = Add(1, {SS, 450}).m_id;
    Add(1, {SS, 320, 28, 320});
    Add(2, {CF, 450});
    Add(2, {CF, 300, 28, 300});
    randomtest::ScriptResults({2});
    auto list = List();
    list->ProposeStarTrades();
    EXPECT_EQ(randomtest::TakeRequestedRanges(), std::vector<int>{2});
    EXPECT_TRUE(Owns(1, star1));
}

namespace {
// A losing small-market team that cannot pay its best regular's next contract (a generated
// player: the demand refreshes his value from his ratings); a winning partner, weak at his
// position, with two spare players of another key and a young prospect of a third.
class SellOffTrades : public TradePassesTest {
protected:
    void Build(int spareInjuryDays = 0) {
        CPlayer& star = GeneratedRegular();
        const int key = star.m_position;
        const int spareKey = key == B2 ? LF : B2;
        const int prospectKey = key == B3 ? RF : B3;
        Shape(1);
        Shape(2, {{key, 280}, {prospectKey, 340}});
        Edit(1, [](CTeam& team) {
            team.m_marketSize = 3;
            team.m_winPct = 0.400;
            team.m_lastMerchandisingRevenue = team.m_lastAttendanceRevenue = team.m_lastBroadcastRevenue = 0;
            team.m_cash = 0;
        });
        Edit(2, [](CTeam& team) {
            team.m_marketSize = 8;
            team.m_winPct = 0.550;
        });
        star.m_injuryDays = 0;
        star.m_experience = 5;
        star.m_loyalty = 3;
        star.m_contract.m_isBigLeague = 1;
        star.m_contract.m_years = 1;
        star.m_contract.m_salary = 500000;
        star.m_extension = CContractTerms{};
        for (int row = 0; row < CPlayerRecord::HISTORY_ROWS; ++row)
            star.BattingHistoryRow(row)->SetTeams("");
        m_star = star.m_id;
        Place(1, m_star);
        m_spares[0] = Add(2, {spareKey, 330, 26, 300, spareInjuryDays}).m_id;
        m_spares[1] = Add(2, {spareKey, 320, 26, 300, spareInjuryDays}).m_id;
        m_prospect = Add(2, {prospectKey, 250, 21, 350}).m_id;
    }

    // The best generated fielder worth more than 360, now on no team.
    static CPlayer& GeneratedRegular() {
        CPlayer* best = nullptr;
        for (const auto& player : g_allPlayers) {
            if (player->m_isEmptySlot != 0 || player->m_isPitcher != 0 || player->m_position < C ||
                player->m_position > RF)
                continue;
            ComputeOverallValues(*player);
            if (best == nullptr || TradeOverallValue(*player) > TradeOverallValue(*best))
                best = player.get();
        }
        EXPECT_TRUE(best != nullptr && TradeOverallValue(*best) > 360);
        return *best;
    }
    int m_star = 0, m_spares[2] = {}, m_prospect = 0;
};
} // namespace

TEST_F(SellOffTrades, JulyStarGoesForASparePlayerAndAProspect) {
    Build();
    g_league->m_month = 7;
    auto list = List();
    list->ProposeSellOffTrades();

    EXPECT_TRUE(Owns(2, m_star));
    EXPECT_TRUE(Owns(1, m_spares[1])) << "the second of the two";
    EXPECT_TRUE(Owns(1, m_prospect));
}

TEST_F(SellOffTrades, NoSellOffBeforeJuly) {
    Build();
    randomtest::RecordRanges();
    auto list = List();
    list->ProposeSellOffTrades();
    EXPECT_TRUE(randomtest::TakeRequestedRanges().empty());
    EXPECT_TRUE(Owns(1, m_star));
}

TEST_F(SellOffTrades, PartnerWhoseSurplusIsAllHurtIsPassedOver) {
    Build(40); // both spares out 40 days: nobody to give at their key
    g_league->m_month = 7;
    auto list = List();
    list->ProposeSellOffTrades();

    EXPECT_TRUE(Owns(1, m_star));
    for (int id : m_spares)
        EXPECT_TRUE(Owns(2, id));
}

TEST_F(TradePassesTest, PitcherTradeBringsACloserForASurplusFielderAndAProspect) {
    Shape(1, {{CL, 250}, {CF, 340}});
    Shape(2, {{CL, 310}, {LF, 280}});
    Add(1, {LF, 330});
    const int fielder = Add(1, {LF, 320}).m_id;
    const int prospect = Add(1, {CF, 250, 21, 350}).m_id;
    const int closer = Add(2, {CL, 260}).m_id;
    // Team 1, partner team 2, its chance, no filler from team 1, none from team 2.
    randomtest::ScriptResults({1, 2, 2, 1, 1});
    auto list = List();
    list->ProposePitcherTrades();

    EXPECT_TRUE(Owns(1, closer));
    EXPECT_TRUE(Owns(2, fielder));
    EXPECT_TRUE(Owns(2, prospect));
}
