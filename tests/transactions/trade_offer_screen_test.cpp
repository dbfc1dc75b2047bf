// The incoming trade offers of a human team, driven as the user drives them: declining,
// postponing and accepting, offers voided by an accepted one, a trade no longer possible, a
// player's card, and a closed window.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "league/CommandWord.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/headless.h"
#include "platform/surface.h"
#include "support/DisplayFixture.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingLeagueUi.h"
#include "support/UnsteppedChanges.h"
#include "transactions/TradeFixture.h"
#include "transactions/TradeOfferScreen.h"
#include "transactions/TradeProposal.h"
#include "ui/MainScreenTargets.h"
#include "ui/commands.h"
#include "ui/display.h"

namespace {
// Clicks are queued before the screen is run and used up while it runs, so a test lists its
// answers first and then calls ShowIncomingTradeOffers.
void Click(int x, int y) { headless::Click(x, y); }

// The answer buttons' rows for an offer of fromA players for fromB.
int AnswerTop(int fromA, int fromB) { return 300 + 21 * fromA + 30 + 21 * fromB + 20; }
// The three answers are 21 pixels apart, below both player lists. For one player against one,
// AnswerTop is 300+21+30+21+20 = 392, which puts the clicks at 402, 423 and 444. Each further
// player on either side moves them down by 21, so the counts passed must match the offer on
// screen.
void CheckLater(int fromA, int fromB) { Click(510, AnswerTop(fromA, fromB) + 10); }
void Accept(int fromA, int fromB) { Click(510, AnswerTop(fromA, fromB) + 31); }
void Decline(int fromA, int fromB) { Click(510, AnswerTop(fromA, fromB) + 52); }

int CountDrawn(const std::string& text) {
    // Only whole texts that match exactly are counted. A heading drawn with its shadow counts as
    // 2.
    const std::vector<std::string> texts = headless::TextsDrawn();
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
}

class TradeOfferScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(m_display.Open(), 0);
        m_league = std::make_unique<CTestLeague>(CTestLeagueSpec{});
        ASSERT_TRUE(m_league->IsBuilt());
        m_ui.emplace(); // records from here, not the league's building
        g_league->m_noticeTradeOffers = 0;
        CTeam team;
        // Team 2 is the human team whose offers the tests open. The flag has to be saved, as later
        // loads read the stored team.
        team.Load(2);
        team.m_isHumanManaged = 1;
        {
            CLayingOutLeague layingOut;
            ASSERT_TRUE(team.Save(2));
        }
        // The card target is global, so the previous one is kept for TearDown. The replacement
        // opens no card and just notes which player and which team it was given.
        m_savedCard = g_mainScreenTargets.playerCard;
        g_mainScreenTargets.playerCard = [this](CPlayer& player, CTeam* team) {
            m_cards.push_back(player.m_id);
            m_cardTeams.push_back(team);
        };
        // Drawing done during the setup must not count in CountDrawn.
        headless::ClearDrawLog();
    }
    void TearDown() override {
        // The replacement captures this fixture and must not outlive it.
        g_mainScreenTargets.playerCard = m_savedCard;
        g_command = CMD_NONE;
    }

    // The n-th (from 0) organisation player of the team.
    static int Org(int team, int nth) {
        CTeam record;
        record.Load(team);
        record.BuildOrganizationListUnscouted();
        // The at() call throws when the team has too few players, where an index would read past
        // the list.
        return record.m_players.at(static_cast<std::size_t>(nth))->m_id;
    }
    static bool Owns(int team, int id) {
        CTeam record;
        // The team is loaded afresh on each call, so the answer reflects what was stored and not a
        // copy held by the test.
        record.Load(team);
        return record.FindSlot(ORGANIZATION_SLOTS, id) >= 0;
    }
    static CTradeProposal Stored(int index) {
        CTradeProposal proposal;
        // ASSERT_TRUE cannot be used in a function that returns a value, so a failed read is
        // reported and the proposal is still returned.
        EXPECT_TRUE(proposal.Read(index));
        return proposal;
    }

    // Members are destroyed in reverse order: the recording UI goes before the league, and the
    // league before the display.
    CHeadlessDisplay m_display;
    std::unique_ptr<CTestLeague> m_league;
    std::optional<CRecordingLeagueUi> m_ui;
    std::function<void(CPlayer&, CTeam*)> m_savedCard;
    std::vector<int> m_cards;
    std::vector<CTeam*> m_cardTeams;
};
} // namespace

TEST_F(TradeOfferScreenTest, OffersForTheTeamAreShownInTurnAndAnswered) {
    const CTradeProposal first = MakeProposal(1, 2, {Org(1, 0), 0, 0, 0, 0}, {Org(2, 0), 0, 0, 0, 0});
    // Here team 2 is the side making the offer, so it is not an incoming one and must be passed
    // over.
    const CTradeProposal elsewhere = MakeProposal(2, 3, {Org(2, 5), 0, 0, 0, 0}, {Org(3, 0), 0, 0, 0, 0});
    const CTradeProposal second =
        MakeProposal(3, 2, {Org(3, 1), Org(3, 2), 0, 0, 0}, {Org(2, 1), 0, 0, 0, 0});
    WriteTradeFile(TradeFileOf(3, {first, elsewhere, second}));
    const std::string elsewhereBytes = RecordBytes(elsewhere);

    // A value set beforehand shows whether the screen puts the caller's command back after using
    // clicks of its own.
    g_command = 2120;
    Decline(1, 1);
    // The second offer gives two players, so its buttons sit one row lower than those of the
    // first.
    CheckLater(2, 1);
    ShowIncomingTradeOffers(2);
    // No steps left means that both clicks were used, one for each offer shown.
    EXPECT_EQ(headless::StepsLeft(), 0u);
    EXPECT_EQ(g_command, 2120) << "the caller's command is kept";
    EXPECT_EQ(CountDrawn(GetTeamName(1) + " offers ..."), 2); // with its shadow
    EXPECT_EQ(CountDrawn(GetTeamName(3) + " offers ..."), 2);
    EXPECT_NE(Stored(1).m_isClosed, 0);
    EXPECT_EQ(RecordBytes(Stored(2)), elsewhereBytes) << "another team's offer is written back unchanged";
    EXPECT_EQ(Stored(3).m_isClosed, 0);
    EXPECT_TRUE(Owns(1, first.m_playersFromA[0]));

    // Postponed: shown again the next time, now declined.
    headless::ClearDrawLog();
    // Only one answer is queued, since the declined offer must not come up again.
    Decline(2, 1);
    ShowIncomingTradeOffers(2);
    EXPECT_EQ(CountDrawn(GetTeamName(1) + " offers ..."), 0);
    EXPECT_EQ(CountDrawn(GetTeamName(3) + " offers ..."), 2);
    EXPECT_NE(Stored(3).m_isClosed, 0);
    EXPECT_TRUE(m_ui->Events().empty());
}

TEST_F(TradeOfferScreenTest, AcceptingCarriesTheTradeOutAndVoidsOffersSharingAPlayer) {
    const int given = Org(1, 0);
    const int taken = Org(2, 0);
    const CTradeProposal offer = MakeProposal(1, 2, {given, 0, 0, 0, 0}, {taken, 0, 0, 0, 0});
    const CTradeProposal sharing = MakeProposal(3, 2, {Org(3, 0), 0, 0, 0, 0}, {taken, 0, 0, 0, 0});
    WriteTradeFile(TradeFileOf(2, {offer, sharing}));

    // A single click is enough: the other offer wants the same player of team 2 and is closed
    // before its turn comes.
    Accept(1, 1);
    ShowIncomingTradeOffers(2);
    EXPECT_EQ(headless::StepsLeft(), 0u);
    EXPECT_EQ(CountDrawn(GetTeamName(3) + " offers ..."), 0) << "the voided offer is not shown";
    EXPECT_TRUE(Owns(2, given));
    EXPECT_TRUE(Owns(1, taken));
    EXPECT_NE(Stored(1).m_isClosed, 0);
    EXPECT_NE(Stored(2).m_isClosed, 0);
}

TEST_F(TradeOfferScreenTest, AnOfferNoLongerPossibleIsAnnouncedAndClosed) {
    const int given = Org(1, 0);
    const int taken = Org(2, 0);
    WriteTradeFile(TradeFileOf(1, {MakeProposal(1, 2, {given, 0, 0, 0, 0}, {taken, 0, 0, 0, 0})}));
    // He has left team 1 since the offer was stored.
    CLayingOutLeague layingOut;
    CTeam team;
    team.Load(1);
    // The offer is still open in the file, but team 1 no longer has the player it promises, so
    // accepting has to fail.
    team.ReleasePlayer(given, false);
    ASSERT_TRUE(team.Save(1));

    Accept(1, 1);
    ShowIncomingTradeOffers(2);
    ASSERT_EQ(m_ui->Events().size(), 1u);
    EXPECT_EQ(m_ui->Events()[0].line1, "This trade is not possible anymore !");
    EXPECT_EQ(m_ui->Events()[0].line2, "A player has left his team.");
    EXPECT_NE(Stored(1).m_isClosed, 0);
    // Team 2 keeps its player: the failed trade must not be carried out for one side only.
    EXPECT_TRUE(Owns(2, taken));
    EXPECT_FALSE(Owns(1, taken));
}

TEST_F(TradeOfferScreenTest, APlayerButtonOpensHisCardWithoutATeam) {
    // Id 1910 sent 2010 (a redraw) in the old scheme; his button now opens his card.
    while (g_allPlayers.size() < 1910) {
        auto empty = std::make_unique<CPlayer>();
        empty->m_id = static_cast<int16_t>(g_allPlayers.size() + 1);
        empty->m_isEmptySlot = 1;
        g_allPlayers.push_back(std::move(empty));
    }
    // A player's id is his index plus one, so 1910 is found at 1909.
    CPlayer& player = *g_allPlayers[1909];
    // The assignment copies the whole player, including his id, so the id and the empty-slot flag
    // must be set after it.
    player = *PlayerById(Org(1, 0));
    player.m_id = 1910;
    player.m_isEmptySlot = 0;
    player.SetLastName("Tenten");
    {
        CLayingOutLeague layingOut;
        CTeam team;
        team.Load(1);
        // He must belong to team 1 for the offer naming him to be one that team can make.
        team.AddPlayerToOrganization(1910);
        ASSERT_TRUE(team.Save(1));
    }
    WriteTradeFile(TradeFileOf(1, {MakeProposal(1, 2, {1910, 0, 0, 0, 0}, {Org(2, 0), 0, 0, 0, 0})}));

    // The player rows start at 300 and are 21 high, so 310 falls on the first player offered.
    Click(510, 310);
    // After the card the offer is still waiting, so it needs an answer of its own; postponing
    // leaves it open.
    CheckLater(1, 1);
    ShowIncomingTradeOffers(2);
    EXPECT_EQ(m_cards, std::vector<int>{1910});
    EXPECT_EQ(m_cardTeams, std::vector<CTeam*>{nullptr});
    EXPECT_EQ(Stored(1).m_isClosed, 0);
}

TEST_F(TradeOfferScreenTest, ClosingTheWindowLeavesTheOfferOpenAndShowsNoMore) {
    WriteTradeFile(TradeFileOf(2, {MakeProposal(1, 2, {Org(1, 0), 0, 0, 0, 0}, {Org(2, 0), 0, 0, 0, 0}),
                                   MakeProposal(3, 2, {Org(3, 0), 0, 0, 0, 0}, {Org(2, 1), 0, 0, 0, 0})}));
    g_command = 2120;
    // Closing the window is queued like a click and arrives while the first offer is on screen.
    headless::Close();
    ShowIncomingTradeOffers(2);
    // Unlike an ordinary answer, closing replaces the caller's command, so that the quit reaches
    // the caller.
    EXPECT_EQ(g_command, CMD_QUIT);
    EXPECT_EQ(CountDrawn(GetTeamName(3) + " offers ..."), 0);
    EXPECT_EQ(Stored(1).m_isClosed, 0);
    EXPECT_EQ(Stored(2).m_isClosed, 0);
}

// The card opened from an offer gives the screen back: the offer is drawn again over the
// screen it first came up on, not over what the card left.
TEST_F(TradeOfferScreenTest, TheOfferComesBackOverItsOwnScreenAfterACard) {
    WriteTradeFile(TradeFileOf(1, {MakeProposal(1, 2, {Org(1, 0), 0, 0, 0, 0}, {Org(2, 0), 0, 0, 0, 0})}));
    uint32_t beside = 0;
    g_mainScreenTargets.playerCard = [&beside](CPlayer&, CTeam*) {
        // The pixel is read before the fill, so it holds what the offer's screen showed there. The
        // fill then stands for a card that paints over everything.
        beside = g_backBuffer->Pixel(100, 100);
        for (int y = 0; y < g_backBuffer->Height(); ++y)
            std::fill(g_backBuffer->Row(y), g_backBuffer->Row(y) + g_backBuffer->Width(), 0xFF123456u);
    };
    Click(510, 310);
    CheckLater(1, 1);
    ShowIncomingTradeOffers(2);
    // If the sample already had the fill colour, the comparison below could not tell a restored
    // screen from a painted one.
    EXPECT_NE(beside, 0xFF123456u);
    EXPECT_EQ(g_backBuffer->Pixel(100, 100), beside);
    // A second point far from the first shows that the restoring reaches beyond one corner.
    EXPECT_NE(g_backBuffer->Pixel(1000, 700), 0xFF123456u);
}
