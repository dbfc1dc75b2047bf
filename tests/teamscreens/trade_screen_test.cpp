// The trade board and its player chooser on a generated league: the offering team, the choice
// of teams, adding and clearing players, the receiving team's comments, completing a trade,
// player cards, the commissioner's password, and the chooser's filters, picks and scout.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/randomscript.h"
#include "league/Coach.h"
#include "league/League.h"
#include "league/LeagueUi.h"
#include "league/Player.h"
#include "league/Team.h"
#include "league/password.h"
#include "platform/headless.h"
#include "platform/window.h"
#include "screens/PlayerListPanel.h"
#include "support/DisplayFixture.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingLogSink.h"
#include "support/UnsteppedChanges.h"
#include "teamops/RosterLevels.h"
#include "teamops/scouting.h"
#include "teamscreens/TeamScreens.h"
#include "teamscreens/TradePlayerChooser.h"
#include "teamscreens/TradeScreen.h"
#include "transactions/TradeEvaluation.h"
#include "transactions/TradeProposal.h"
#include "ui/MainScreenTargets.h"
#include "ui/PanelLeagueUi.h"
#include "ui/ScrollingList.h"
#include "ui/commands.h"

namespace {
using ESide = ETradeSide;

// Compares whole strings, so a caller gives the text exactly as the screen composes it, prefix and
// spacing included. A match from an earlier draw counts too, so tests clear the draw log before
// the draw they mean to check.
bool WasDrawn(const std::string& text) {
    const std::vector<std::string> texts = headless::TextsDrawn();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The texts of the comments panel, below its title, top to bottom.
std::vector<std::string> CommentLines() {
    std::vector<std::string> lines;
    // Only texts starting exactly at x 510 with a top from 630 to 699 are taken. They keep the
    // order in which they were drawn; nothing is sorted here.
    for (const CDrawRecord& record : headless::DrawLog())
        if (record.kind == EDrawKind::Text && record.left == 510 && record.top >= 630 && record.top < 700)
            lines.push_back(record.text);
    return lines;
}

// Looks at the command alone, not at the label or place, so it answers whether the board offers an
// action at the moment of its last layout.
bool HasButton(const CScreenButtons& buttons, int command) {
    for (int i = 0; i < buttons.Count(); ++i)
        if (buttons.At(i)->m_command == command)
            return true;
    return false;
}

// A click on the middle of the first button with the command.
void ClickButton(const CScreenButtons& buttons, int command) {
    // The click is only queued here; it takes effect when the screen next reads its input, for
    // example in Run(). A button must therefore already be laid out, which is why the caller
    // redraws first.
    for (int i = 0; i < buttons.Count(); ++i) {
        const CScreenButton& button = *buttons.At(i);
        if (button.m_command == command) {
            const int x = (button.m_left + button.m_right) / 2;
            const int y = (button.m_top + button.m_bottom) / 2;
            headless::Click(x, y, x, y);
            return;
        }
    }
    // Reached only when no button has the command. The failure is not fatal, so the test goes on
    // with no click queued.
    ADD_FAILURE() << "no button " << command;
}

// The chooser's list rows.
int ChooserRowY(int row) { return 295 + 5 + LIST_ROW_HEIGHT * row + LIST_ROW_HEIGHT / 2; }
// Used with ChooserRowY, which puts row 0 at y 300 plus half a row and adds LIST_ROW_HEIGHT for
// each further row. A row number past the end of the list gives a point below its last player.
constexpr int CHOOSER_ROW_X = 400;

// Copies all the slots of the side, the zeros of empty ones included, so that a test can compare
// gaps as well as ids. The copy does not follow later changes of the proposal.
std::vector<int> Side(const CTradeProposal& proposal, ESide side) {
    const int32_t* ids = side == ESide::Offering ? proposal.m_playersFromA : proposal.m_playersFromB;
    return std::vector<int>(ids, ids + TRADE_SIDE_SLOTS);
}

// Loads the team anew at each call, so it shows what was last saved and not the copy a screen
// holds. Empty slots are skipped: index 2 of the result is the third player found, which need not
// be the third slot.
std::vector<int> Organisation(int team) {
    CTeam loaded;
    loaded.Load(team);
    std::vector<int> ids;
    for (int slot = ORGANIZATION_SLOTS.first; slot < ORGANIZATION_SLOTS.end(); ++slot)
        if (loaded.GetPlayerSlot(slot) != 0)
            ids.push_back(loaded.GetPlayerSlot(slot));
    return ids;
}

// Goes through Organisation(), so a call made after a trade reads the team as the trade saved it.
bool InOrganisation(int team, int id) {
    const std::vector<int> ids = Organisation(team);
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Every team starts computer-managed and every special mode is off, so a test turns on just what
// it is about. Input has to be queued before the call that reads it, as screens and messages run
// on the queue without returning to the test.
class TradeScreenTest : public ::testing::Test {
protected:
    // The display is opened before the league is generated, and either failure ends the setup at
    // once, because the lines below write through g_league.
    void SetUp() override {
        ASSERT_EQ(m_display.Open(), 0);
        CTestLeagueSpec spec;
        // A fixed seed, so that repeated runs get the same generated teams and the index-based
        // picks such as Organisation(1)[0] stay the same.
        spec.m_seed = 11;
        m_league = std::make_unique<CTestLeague>(spec);
        ASSERT_TRUE(m_league->IsBuilt());
        g_league->m_month = 5;
        g_league->m_isInternetLeague = 0;
        g_league->m_isChallengeMode = 0;
        g_league->m_isCoachSystemOn = 0;
        g_league->m_isFinancialSystemOn = 0;
        for (int team = 1; team <= g_league->GetTeamCount(); ++team)
            SetHuman(team, false);
        // The card screen is replaced by a recorder that captures this fixture, so TearDown must
        // remove it before the fixture goes. The team is kept as a bare pointer, which lets tests
        // check that it is null or one particular object.
        g_mainScreenTargets.playerCard = [this](CPlayer& player, CTeam* team) {
            m_cards.push_back({player.m_id, team});
        };
    }
    // Runs while m_league still exists, so g_league can be written here. The command, the card
    // target and the scripted random numbers are global and would otherwise reach the next test.
    void TearDown() override {
        g_mainScreenTargets.playerCard = nullptr;
        g_league->m_isChallengeMode = 0;
        g_command = CMD_NONE;
        randomtest::Reset();
    }

    // Changes the stored team and not a copy held by an open screen; a screen sees the new flag
    // only when it loads the team again. A failed ASSERT leaves this function only, not the
    // calling test.
    static void SetHuman(int team, bool human) {
        CTeam record;
        record.Load(team);
        record.m_isHumanManaged = human ? 1 : 0;
        CLayingOutLeague layingOut;
        ASSERT_TRUE(record.Save(team));
    }
    // Runs one command of the board on the queued input and redraws into a fresh log.
    static void Command(CTradeScreen& screen, int command) {
        headless::ClearDrawLog();
        // Reset first, so that the value found afterwards comes from this command: CMD_NONE means
        // the board stays open, CMD_CLOSE that it ends.
        g_command = CMD_NONE;
        EXPECT_TRUE(screen.HandleCommand(command));
        // Input left over would mean that an expected message or chooser never asked for it, and
        // it would be read by the next step of the test.
        EXPECT_EQ(headless::StepsLeft(), 0u);
    }
    // Clearing before drawing is what gives the EXPECT_FALSE checks their meaning, since a text of
    // the previous state would still be in the log.
    static void Redraw(CTradeScreen& screen) {
        headless::ClearDrawLog();
        screen.Draw();
    }

    struct CCard {
        int id;
        CTeam* team;
    };
    // Members are destroyed in reverse order, so the league goes before the display it was built
    // after.
    CHeadlessDisplay m_display;
    std::unique_ptr<CTestLeague> m_league;
    std::vector<CCard> m_cards;
};

TEST_F(TradeScreenTest, TheFirstHumanTeamOffersAndNoReceivingTeamIsChosen) {
    // Opened from the League menu.
    CMainScreenTargets targets;
    // Fills the local targets, leaving the global g_mainScreenTargets and its recording playerCard
    // as SetUp made them.
    InstallTeamScreens(targets);
    ASSERT_TRUE(targets.playerTrade);
    // Queued before the call, because playerTrade() runs the board's own loop and returns only
    // once it is closed.
    headless::Key(VK_ESCAPE);
    headless::ClearDrawLog();
    targets.playerTrade();
    EXPECT_EQ(g_command, CMD_CLOSE);
    EXPECT_TRUE(WasDrawn("PLAYER TRADE"));
    EXPECT_TRUE(WasDrawn("NO TEAM SELECTED!"));
    EXPECT_TRUE(WasDrawn(GetTeamName(1))); // no human team: team 1
    EXPECT_TRUE(WasDrawn("WEAKNESSES"));
    EXPECT_TRUE(WasDrawn("INVOLVED PLAYERS"));

    // Saved before the screen is constructed, as the offering team is chosen in the constructor.
    // With team 3 the one human team, it wins over team 1, the fallback checked above.
    SetHuman(3, true);
    CTradeScreen screen;
    EXPECT_EQ(screen.OfferingTeam().m_number, 3);
    EXPECT_EQ(screen.Proposal().m_teamA, 3);
    EXPECT_EQ(screen.ReceivingTeam(), nullptr);
    EXPECT_TRUE(HasButton(screen.Buttons(), CMD_TRADE_CHOOSE_OFFERING_TEAM));
    EXPECT_FALSE(HasButton(screen.Buttons(), CMD_TRADE_ADD_FROM_B));

    // In challenge mode the offering team stays the user's own.
    g_league->m_isChallengeMode = 1;
    // A second board is built because the mode is set after the first one was laid out. Only the
    // button for the offering team goes; the receiving team can still be chosen.
    CTradeScreen challenge;
    EXPECT_EQ(challenge.OfferingTeam().m_number, 3);
    EXPECT_FALSE(HasButton(challenge.Buttons(), CMD_TRADE_CHOOSE_OFFERING_TEAM));
    EXPECT_TRUE(HasButton(challenge.Buttons(), CMD_TRADE_CHOOSE_RECEIVING_TEAM));
}

// The rows run on one board, so each starts from the teams the row before left. The first four end
// with 1 against 2, the fifth makes it 1 against 3 and the last 4 against 3. A refused choice
// keeps the team but still empties the side: picking 99 leaves team B at 2 with no players.
TEST_F(TradeScreenTest, ChangingATeamEmptiesItsSideInEveryCase) {
    CTradeScreen screen;
    screen.ChooseTeamForSide(ESide::Receiving, 2);
    ASSERT_NE(screen.ReceivingTeam(), nullptr);
    EXPECT_EQ(screen.Proposal().m_teamB, 2);
    struct Case {
        const char* what;
        ESide side;
        int team;
        int offering;
        int receiving;
    };
    for (const Case& c : std::vector<Case>{{"the offering team as receiving", ESide::Receiving, 1, 1, 2},
                                           {"nothing picked", ESide::Receiving, 0, 1, 2},
                                           {"a number outside the league", ESide::Receiving, 99, 1, 2},
                                           {"the receiving team as offering", ESide::Offering, 2, 1, 2},
                                           {"another receiving team", ESide::Receiving, 3, 1, 3},
                                           {"another offering team", ESide::Offering, 4, 4, 3}}) {
        const bool offering = c.side == ESide::Offering;
        // One player goes on each side first, so that the emptied side can be told from one that
        // was empty anyway, and the untouched side is seen to keep its player.
        screen.AddPlayer(ESide::Offering, Organisation(screen.OfferingTeam().m_number)[0]);
        screen.AddPlayer(ESide::Receiving, Organisation(screen.ReceivingTeam()->m_number)[0]);
        screen.ChooseTeamForSide(c.side, c.team);
        // The side is compared whole, as five zeros, so a player left in a later slot would be
        // found too.
        EXPECT_EQ(Side(screen.Proposal(), c.side), std::vector<int>(5, 0)) << c.what;
        EXPECT_NE(Side(screen.Proposal(), offering ? ESide::Receiving : ESide::Offering)[0], 0) << c.what;
        EXPECT_EQ(screen.OfferingTeam().m_number, c.offering) << c.what;
        EXPECT_EQ(screen.Proposal().m_teamA, c.offering) << c.what;
        EXPECT_EQ(screen.ReceivingTeam()->m_number, c.receiving) << c.what;
        EXPECT_EQ(screen.Proposal().m_teamB, c.receiving) << c.what;
        // Both sides must be empty again for the next row. Otherwise its AddPlayer would meet a
        // player already listed and open a message for which no key is queued.
        screen.ClearSlot(ESide::Offering, 0);
        screen.ClearSlot(ESide::Receiving, 0);
    }
}

TEST_F(TradeScreenTest, PlayersGoIntoTheFirstEmptySlotOnceAndFiveAtMost) {
    const std::vector<int> a = Organisation(1);
    CTradeScreen screen;
    // Six different players are offered to five slots; the sixth is not taken and pushes nobody
    // out.
    for (int i = 0; i < 6; ++i)
        screen.AddPlayer(ESide::Offering, a[static_cast<std::size_t>(i)]);
    EXPECT_EQ(Side(screen.Proposal(), ESide::Offering), std::vector<int>(a.begin(), a.begin() + 5));

    // A cleared slot leaves a gap, filled by the next player.
    screen.ClearSlot(ESide::Offering, 1);
    // The players behind the gap do not move up, so a slot number stays valid after another slot
    // is cleared.
    EXPECT_EQ(Side(screen.Proposal(), ESide::Offering), (std::vector<int>{a[0], 0, a[2], a[3], a[4]}));
    headless::Key(VK_RETURN); // OK
    headless::ClearDrawLog();
    // a[2] still sits in slot 2, so he is refused although slot 1 is free. The queued Return
    // closes the message, and the check for zero steps shows that it was used.
    screen.AddPlayer(ESide::Offering, a[2]);
    EXPECT_TRUE(WasDrawn("Player is already in the list !"));
    EXPECT_EQ(headless::StepsLeft(), 0u);
    // The search starts at slot 0, and slot 1 is the first with a zero, so a[6] lands between a[0]
    // and a[2].
    screen.AddPlayer(ESide::Offering, a[6]);
    EXPECT_EQ(Side(screen.Proposal(), ESide::Offering), (std::vector<int>{a[0], a[6], a[2], a[3], a[4]}));

    // Without a receiving team, side B cannot be filled.
    headless::Key(VK_RETURN);
    // Sent directly, since without a receiving team the board shows no button for it. The command
    // still has to answer with a message and keep the board open.
    Command(screen, CMD_TRADE_ADD_FROM_B);
    EXPECT_TRUE(WasDrawn("Choose a Team first !"));
    EXPECT_EQ(g_command, CMD_NONE);
}

TEST_F(TradeScreenTest, CommentsNeedPlayersOnBothSidesAndAHumanTeamAcceptsAnyTrade) {
    const std::vector<int> a = Organisation(1);
    const std::vector<int> b = Organisation(2);
    CTradeScreen screen;
    screen.ChooseTeamForSide(ESide::Receiving, 2);
    const std::string title = GetTeamName(2) + " Comments :";
    // Three stages follow: no players, side A only, then both sides. The panel's title is drawn in
    // each, while comment lines and the complete button wait for the third.
    Redraw(screen);
    EXPECT_TRUE(WasDrawn(title));
    EXPECT_TRUE(CommentLines().empty());
    screen.AddPlayer(ESide::Offering, a[0]);
    Redraw(screen);
    EXPECT_TRUE(WasDrawn(title));
    EXPECT_TRUE(CommentLines().empty());
    EXPECT_FALSE(HasButton(screen.Buttons(), CMD_TRADE_COMPLETE));

    // Team B read afresh at the draw: made human meanwhile, it takes even a lopsided trade.
    SetHuman(2, true);
    screen.AddPlayer(ESide::Receiving, b[0]);
    screen.AddPlayer(ESide::Receiving, b[1]);
    screen.AddPlayer(ESide::Receiving, b[2]);
    // The three players went into slots 0, 1 and 2, so clearing slot 1 leaves 0 and 2 filled,
    // which the board labels Player 1 and Player 3.
    screen.ClearSlot(ESide::Receiving, 1);
    Redraw(screen);
    // Fatal on purpose: the next line reads element 0, which an empty list does not have.
    ASSERT_FALSE(CommentLines().empty());
    EXPECT_EQ(CommentLines()[0], "That's a good offer !");
    EXPECT_TRUE(HasButton(screen.Buttons(), CMD_TRADE_COMPLETE));
    // Both rows of side B keep their slot numbers round the gap.
    EXPECT_TRUE(WasDrawn("Player 1 :"));
    EXPECT_TRUE(WasDrawn("Player 3 :"));
    EXPECT_FALSE(WasDrawn("Player 2 :"));
    // The command carries the slot counted from 0, so the row labelled Player 3 has base plus 2.
    EXPECT_TRUE(HasButton(screen.Buttons(), CMD_TRADE_CLEAR_B_BASE + 2));
    EXPECT_FALSE(HasButton(screen.Buttons(), CMD_TRADE_CLEAR_B_BASE + 1));
}

TEST_F(TradeScreenTest, CompletingCarriesTheTradeOutAndClosesTheBoard) {
    // Both ids are read before the trade, because afterwards Organisation() would give the changed
    // teams.
    const int fromA = Organisation(1)[0];
    const int fromB = Organisation(2)[0];
    CTradeScreen screen;
    screen.ChooseTeamForSide(ESide::Receiving, 2);
    SetHuman(2, true);
    screen.AddPlayer(ESide::Offering, fromA);
    screen.AddPlayer(ESide::Receiving, fromB);

    // A player who has left his team since: refused, nothing changes, the board stays.
    CTeam teamA;
    teamA.Load(1);
    // The slot number is kept so that the player can be put back in the same place for the second
    // attempt.
    const int slot = teamA.FindSlot(ORGANIZATION_SLOTS, fromA);
    // The team is changed and saved behind the open board, whose proposal still names the player.
    // Completing must therefore look at the stored team, not at what was true when he was added.
    teamA.SetPlayerSlot(slot, 0);
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(teamA.Save(1));
    }
    headless::Key(VK_RETURN);
    Command(screen, CMD_TRADE_COMPLETE);
    EXPECT_TRUE(WasDrawn("The trade could not be completed !"));
    EXPECT_EQ(g_command, CMD_NONE);
    // Checked from both ends, so that a trade carried out by half, with side B's player moved or
    // copied, would be noticed.
    EXPECT_TRUE(InOrganisation(2, fromB));
    EXPECT_FALSE(InOrganisation(1, fromB));

    teamA.SetPlayerSlot(slot, fromA);
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(teamA.Save(1));
    }
    // Created after the refused attempt, so the texts read from it below belong to the trade that
    // went through.
    CRecordingLogSink logs;
    Command(screen, CMD_TRADE_COMPLETE);
    EXPECT_EQ(g_command, CMD_CLOSE);
    EXPECT_TRUE(InOrganisation(2, fromA));
    EXPECT_TRUE(InOrganisation(1, fromB));
    EXPECT_FALSE(InOrganisation(1, fromA));
    // One completed trade must be told in the league's log and in the log of each of the two
    // teams.
    for (const char* log : {"ltrans.txt", "ttrans1.txt", "ttrans2.txt"})
        EXPECT_NE(logs.Text(log).find("Trade"), std::string::npos) << log;
    // The board stores no proposal.
    EXPECT_EQ(ReadTradeProposalCount(), 0);
}

TEST_F(TradeScreenTest, APlayerButtonOpensHisCardWhateverHisId) {
    // A league some seasons old: ids far above 5000.
    const CPlayer& source = *PlayerById(Organisation(1)[0]);
    // The list is indexed by id minus one, so 6000 entries are needed for id 6000 at index 5999.
    // The list holds its players by pointer, so resizing it does not move the player that source
    // refers to.
    g_allPlayers.resize(6000);
    auto high = std::make_unique<CPlayer>();
    high->Clear();
    high->m_id = 6000;
    high->SetFirstName(source.FirstName());
    high->SetLastName("Sixthousand");
    // Position 4 is what gives the button text its "2B" in front of the name.
    high->m_position = 4;
    g_allPlayers[5999] = std::move(high);

    CTradeScreen screen;
    // The new player stands in no team's slots; adding him works from the id alone.
    screen.AddPlayer(ESide::Offering, 6000);
    Redraw(screen);
    // A player's button command is the base plus his id, so a high id gives a high command, which
    // the board must still recognise as a player's.
    ASSERT_TRUE(HasButton(screen.Buttons(), CMD_TRADE_PLAYER_BASE + 6000));
    EXPECT_TRUE(WasDrawn("2B " + source.FirstName() + " Sixthousand"));
    // The click is queued from the layout of the last redraw, then Escape, and Run() takes both in
    // that order: first the card, then the close.
    ClickButton(screen.Buttons(), CMD_TRADE_PLAYER_BASE + 6000);
    headless::Key(VK_ESCAPE);
    screen.Run();
    EXPECT_EQ(g_command, CMD_CLOSE);
    ASSERT_EQ(m_cards.size(), 1u);
    EXPECT_EQ(m_cards[0].id, 6000);
    // The board opens the card without a team, unlike the chooser, which passes the team it lists.
    EXPECT_EQ(m_cards[0].team, nullptr);
}

TEST_F(TradeScreenTest, AWrongCommissionerPasswordLeavesWithoutTheLoop) {
    // The password prompt is drawn by this implementation, so it must be in place before Run().
    // The previous one is kept and put back at the end, because g_leagueUi is global.
    CLeagueUi* previous = InstallPanelLeagueUi();
    g_league->m_isInternetLeague = 1;
    ScramblePassword("boss", g_league->m_commissionerPassword);
    {
        CTradeScreen screen;
        // The whole dialogue is queued up front, with no Escape for the board. If the board's loop
        // ran after the refusal, it would find no input to end it.
        headless::Type("bad");
        headless::Key(VK_RETURN);
        headless::Key(VK_RETURN); // OK of the message
        headless::ClearDrawLog();
        screen.Run();
        EXPECT_EQ(headless::StepsLeft(), 0u);
        EXPECT_TRUE(WasDrawn("Please enter Password :"));
        // Three typed letters show as three asterisks followed by the cursor, and the line after
        // checks that the letters themselves never appear.
        EXPECT_TRUE(WasDrawn("***_"));
        EXPECT_FALSE(WasDrawn("bad_"));
        EXPECT_TRUE(WasDrawn("Incorrect Password !"));
        // CMD_CLOSE comes from leaving the board's loop, so its absence shows that the loop was
        // not entered. The second block, with the right password, does end with it.
        EXPECT_NE(g_command, CMD_CLOSE);
    }
    {
        CTradeScreen screen;
        headless::Type("boss");
        headless::Key(VK_RETURN);
        headless::Key(VK_ESCAPE); // the loop runs
        screen.Run();
        EXPECT_EQ(g_command, CMD_CLOSE);
    }
    g_leagueUi = previous;
}

// The comment lines of an evaluation, with the coin scripted.
class TradeCommentTest : public ::testing::Test {
protected:
    void TearDown() override { randomtest::Reset(); }
    CTestPlayers m_players;
};

TEST_F(TradeCommentTest, VerdictLinesTakeTheirTextByTheCoin) {
    m_players.Add(1, "Able").SetFirstName("Al");
    m_players.Add(2, "Baker").SetFirstName("Bo");
    CTradeProposal proposal;
    proposal.m_playersFromA[0] = 1;
    proposal.m_playersFromB[0] = 2;
    struct Case {
        int verdict;
        int coin; // 1 true, 2 false, 0 none drawn
        std::vector<std::string> lines;
    };
    for (const Case& c : std::vector<Case>{
             {TRADE_VERDICT_ABSURD, 1, {"This is a joke, isn't it?"}},
             {TRADE_VERDICT_ABSURD, 2, {"Are you kidding?!"}},
             {TRADE_VERDICT_BAD, 2, {"No way we would accept that offer!"}},
             {TRADE_VERDICT_POOR, 1, {"No, make a better offer."}},
             {TRADE_VERDICT_CLOSE, 2, {"You're getting pretty close."}},
             {TRADE_VERDICT_NEARLY, 1, {"This is VERY close, but still not acceptable."}},
             {TRADE_VERDICT_CANNOT_AFFORD, 0, {"We cannot afford the contracts of the offered players!"}},
             {TRADE_VERDICT_REFUSED, 0, {"This trade would hurt our team!"}},
             {TRADE_VERDICT_ACCEPT, 0, {"That's a good offer !"}},
         }) {
        // Set up inside the loop because each row ends with a Reset. A row with coin 0 scripts no
        // result at all.
        randomtest::SetStrict(true);
        if (c.coin != 0)
            randomtest::ScriptResults({c.coin});
        TradeEvaluation evaluation;
        evaluation.m_verdict = c.verdict;
        evaluation.m_accepts = c.verdict == TRADE_VERDICT_ACCEPT ? 1 : 0;
        EXPECT_EQ(TradeCommentLines(proposal, evaluation), c.lines) << c.verdict;
        // Counts the random draws made for the row. A verdict with two wordings asks once; one
        // with a single wording must not ask, as an extra draw would shift the random numbers of
        // whatever follows.
        EXPECT_EQ(randomtest::TakeRequestedRanges().size(), c.coin != 0 ? 1u : 0u) << c.verdict;
        randomtest::Reset();
    }
}

TEST_F(TradeCommentTest, ReasonLinesComeByReasonThenSlot) {
    const char* names[] = {"Able", "Baker", "Cole", "Dunn", "Eads", "Ford"};
    for (int id = 1; id <= 6; ++id)
        m_players.Add(id, names[id - 1]).SetFirstName("J");
    CTradeProposal proposal;
    // Side A: Able, a gap, Baker, Cole; side B: Dunn, Eads, Ford.
    proposal.m_playersFromA[0] = 1;
    // Slot 1 stays empty, so the reasons must be matched to players by slot and not by counting
    // players: slot 2 is Baker, though he is the second man on the side.
    proposal.m_playersFromA[2] = 2;
    proposal.m_playersFromA[3] = 3;
    for (int slot = 0; slot < 3; ++slot)
        proposal.m_playersFromB[slot] = 4 + slot;
    TradeEvaluation evaluation;
    evaluation.m_verdict = TRADE_VERDICT_REFUSED;
    evaluation.m_reasonsA[0] = TRADE_REASON_TOO_OLD;
    evaluation.m_reasonsA[2] = TRADE_REASON_NOT_NEEDED;
    evaluation.m_reasonsA[3] = TRADE_REASON_NOT_NEEDED;
    evaluation.m_reasonsB[0] = TRADE_REASON_POSITION_SHORT;
    evaluation.m_reasonsB[1] = TRADE_REASON_PROSPECT_KEPT;
    evaluation.m_reasonsB[2] = TRADE_REASON_OVERPAID; // a side-A reason on side B: not shown
    // The verdict comes first, then the reasons in a fixed order that mixes the sides. The two
    // players not needed follow by slot, 2 before 3, and Eads in slot 1 of side B comes before
    // Dunn in slot 0, because his reason ranks earlier.
    EXPECT_EQ(TradeCommentLines(proposal, evaluation),
              (std::vector<std::string>{"This trade would hurt our team!", "We don't need J Baker.",
                                        "We don't need J Cole.", "We won't trade J Eads.",
                                        "We cannot trade J Dunn.",
                                        "J Able is much older than the player you want."}));

    // The overpaid line ranks between those for Eads and Dunn, so Able moves from the last line to
    // index 4: verdict, Baker, Cole, Eads, Able. An accepting verdict does not suppress the
    // reasons.
    evaluation.m_reasonsA[0] = TRADE_REASON_OVERPAID;
    evaluation.m_reasonsB[2] = 0;
    evaluation.m_verdict = TRADE_VERDICT_ACCEPT;
    evaluation.m_accepts = 1;
    // A name with a control byte cannot break the line.
    PlayerById(1)->SetLastName("Ab\nle");
    EXPECT_EQ(TradeCommentLines(proposal, evaluation)[0], "That's a good offer !");
    EXPECT_EQ(TradeCommentLines(proposal, evaluation)[4], "We will not accept J Able, he just eats $$!");
}

// The chooser on the generated league, with team 2's players seen by team 1's scout.
class TradeChooserTest : public TradeScreenTest {
protected:
    // The base setup must come first, since both teams are loaded from the league it generates. It
    // also installs the card recorder used below.
    void SetUp() override {
        TradeScreenTest::SetUp();
        m_listed.Load(2);
        m_scoutTeam.Load(1);
    }
    // Runs a chooser on the queued input.
    int RunChooser() {
        // The chooser gets the fixture's own team objects, so a recorded card can be compared with
        // &m_listed. The ids are copied out after the run, before the chooser goes, and show the
        // list as last filtered.
        CTradePlayerChooser chooser(m_listed, m_scoutTeam);
        headless::ClearDrawLog();
        const int picked = chooser.Run();
        EXPECT_EQ(headless::StepsLeft(), 0u);
        m_shown.clear();
        for (const CPlayer* player : chooser.PlayerList().m_players)
            m_shown.push_back(player->m_id);
        return picked;
    }
    CTeam m_listed;
    CTeam m_scoutTeam;
    std::vector<int> m_shown;
};

TEST_F(TradeChooserTest, FiltersListTheOrganisationByPosition) {
    constexpr int FILTER_Y = 185;
    // Gives the x inside a filter button, counted from 0: index 0 is at 250 and index 10 at 680.
    auto filterX = [](int index) { return 235 + 43 * index + 15; };
    headless::Click(filterX(10), FILTER_Y); // "SP"
    headless::Key(VK_ESCAPE);
    EXPECT_EQ(RunChooser(), 0);
    // Without this check an empty list would pass the loop below without testing anything.
    ASSERT_FALSE(m_shown.empty());
    for (int id : m_shown)
        EXPECT_EQ(GetPlayerPositionKey(*PlayerById(id)), 11) << id;

    headless::Click(filterX(10), FILTER_Y);
    // Narrowing first and widening again shows that a filter works from the full organisation and
    // not from the list the previous filter left.
    headless::Click(filterX(0), FILTER_Y); // "All"
    headless::Key(VK_ESCAPE);
    EXPECT_EQ(RunChooser(), 0);
    std::vector<int> all = Organisation(2);
    // Both lists are sorted because the chooser has an order of its own; equal sorted lists mean
    // nobody is missing and nobody appears twice.
    std::sort(all.begin(), all.end());
    std::sort(m_shown.begin(), m_shown.end());
    EXPECT_EQ(m_shown, all);
}

TEST_F(TradeChooserTest, ARightClickPicksALeftClickOpensTheCard) {
    // A right click below the last closer does nothing; Escape then answers 0.
    headless::Click(235 + 43 * 12 + 15, 185); // "CL"
    headless::RightClick(CHOOSER_ROW_X, ChooserRowY(12));
    headless::Key(VK_ESCAPE);
    EXPECT_EQ(RunChooser(), 0);
    // Confirms what the click relied on: with fewer than 12 rows, row 12 lies below the list.
    ASSERT_LT(m_shown.size(), 12u);

    // The left click shows the card and leaves the chooser running, so the right click on the next
    // row is still read. That pick ends the run, which is why no Escape is queued.
    headless::Click(CHOOSER_ROW_X, ChooserRowY(1), CHOOSER_ROW_X, ChooserRowY(1));
    headless::RightClick(CHOOSER_ROW_X, ChooserRowY(2));
    const int picked = RunChooser();
    ASSERT_GE(m_shown.size(), 3u);
    EXPECT_EQ(picked, m_shown[2]);
    ASSERT_EQ(m_cards.size(), 1u);
    EXPECT_EQ(m_cards[0].id, m_shown[1]);
    EXPECT_EQ(m_cards[0].team, &m_listed);
}

TEST_F(TradeChooserTest, TheBoardAddsThePickAndNothingOnEscape) {
    CTradeScreen screen;
    screen.ChooseTeamForSide(ESide::Receiving, 2);
    headless::Key(VK_ESCAPE);
    Command(screen, CMD_TRADE_ADD_FROM_B);
    // Escape makes the chooser answer 0, and the board must not treat that as a player.
    EXPECT_EQ(Side(screen.Proposal(), ESide::Receiving), std::vector<int>(5, 0));
    EXPECT_EQ(g_command, CMD_NONE);

    headless::RightClick(CHOOSER_ROW_X, ChooserRowY(0));
    Command(screen, CMD_TRADE_ADD_FROM_B);
    const int picked = Side(screen.Proposal(), ESide::Receiving)[0];
    EXPECT_TRUE(InOrganisation(2, picked));
    // The same point is used for the other side; this time the chooser lists team 1, so the pick
    // has to belong there.
    headless::RightClick(CHOOSER_ROW_X, ChooserRowY(0));
    Command(screen, CMD_TRADE_ADD_FROM_A);
    EXPECT_TRUE(InOrganisation(1, Side(screen.Proposal(), ESide::Offering)[0]));
    EXPECT_TRUE(WasDrawn(GetTeamName(2) + " Comments :"));
}

// Filled by RecordScout, where a later rating of the same player replaces the earlier one. The
// scouts are pointers to coaches the map does not own.
std::map<int, const CCoach*> g_scoutOf;
void RecordScout(const CPlayer& player, const CCoach* scout) { g_scoutOf[player.m_id] = scout; }

TEST_F(TradeChooserTest, RatingsAreThoseOfTheOfferingTeamsScout) {
    g_league->m_isCoachSystemOn = 1;
    // Each team with a scouting director of its own.
    for (int team = 1; team <= 2; ++team) {
        CCoach scout;
        // Coach ids equal team numbers here, so the two directors get skills 4 and 5 and cannot be
        // taken for one another.
        scout.m_id = team;
        scout.m_type = 3;
        scout.m_scoutHitting = scout.m_scoutPitching = 3 + team;
        scout.SetLastName(team == 1 ? "Ours" : "Theirs");
        CLayingOutLeague layingOut;
        ASSERT_TRUE(scout.Save(team));
        CTeam record;
        record.Load(team);
        // Jobs count from 1 and the array from 0, hence the minus one.
        record.m_coachIds[COACH_JOB_SCOUTING_DIRECTOR - 1] = team;
        ASSERT_TRUE(record.Save(team));
    }
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(WriteCoachCount(2));
    }
    // SetUp loaded both teams before they had directors, so the copies must be read again.
    m_listed.Load(2);
    m_scoutTeam.Load(1);
    g_scoutOf.clear();
    scoutingtest::SetObserver(RecordScout);
    headless::Click(235 + 43 * 11 + 15, 185); // "MR": the list is made again
    headless::Key(VK_ESCAPE);
    RunChooser();
    // Taken off before the fatal checks below, which could leave the test with the observer still
    // installed.
    scoutingtest::SetObserver(nullptr);
    ASSERT_FALSE(m_shown.empty());
    for (int id : m_shown) {
        // Indexing the map adds a null entry for a player never rated, so this catches both a
        // missing rating and a rating made without a scout.
        ASSERT_NE(g_scoutOf[id], nullptr) << id;
        EXPECT_EQ(g_scoutOf[id]->LastName(), "Ours") << id;
    }
}

} // namespace
