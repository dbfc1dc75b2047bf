// CTradeScreen: the trade board ("PLAYER TRADE"). The user puts up to five players of an
// offering team against up to five of a receiving team and sees at once how the receiving team
// answers: its comments and, when it accepts, "Complete Trade", which carries the trade out
// and closes the board. The trade lives only in the screen; the board stores no proposal.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "league/ShownWhileFolderGone.h"
#include "transactions/TradeEvaluation.h"
#include "ui/ScreenButtons.h"

class CTeam;
class CTradeProposal;

// The board's commands.
enum : int {
    CMD_TRADE_ADD_FROM_A = 1,
    CMD_TRADE_ADD_FROM_B = 2,
    CMD_TRADE_CHOOSE_RECEIVING_TEAM = 3,
    CMD_TRADE_CHOOSE_OFFERING_TEAM = 4,
    CMD_TRADE_COMPLETE = 5,
    CMD_TRADE_CLEAR_A_BASE = 10, // + slot 0..4
    CMD_TRADE_CLEAR_B_BASE = 20, // + slot 0..4
    CMD_TRADE_FIND_BY_NAME = 30,
    CMD_TRADE_FIND_BY_RATINGS = 31,
    // A player's button sends this + his id. Far above every other code, so that any player id
    // (1..32767) has a code of its own.
    CMD_TRADE_PLAYER_BASE = 100000,
};
constexpr int TRADE_PLAYER_ID_MAX = 32767;

// The two sides of the board.
enum class ETradeSide { Offering, Receiving };

class CTradeScreen {
public:
    // Offers for the first human-managed team (team 1 when there is none), builds the main menu
    // bar and draws.
    CTradeScreen();
    ~CTradeScreen();
    CTradeScreen(const CTradeScreen&) = delete;
    CTradeScreen& operator=(const CTradeScreen&) = delete;

    // In an internet league with a commissioner password, the password first (a wrong one
    // leaves at once). Then the loop, until a main-menu code (2000..2999), CMD_QUIT or
    // CMD_CLOSE, which stays in g_command for the main screen.
    void Run();
    // The whole board in one batch; the comments are worked out afresh.
    void Draw();
    // The receiving team's comments panel (only with a receiving team).
    void DrawComments();

    // The named operations behind the commands; each leaves the redraw to the caller.
    // A team chosen for the side (0 or a number outside the league: none). The side is
    // emptied in every case; the team changes only when it is not the other side's team.
    void ChooseTeamForSide(ETradeSide side, int teamNumber);
    // Into the first empty slot of the side; a player already there gets "Player is already
    // in the list !", a sixth player is not added. Ids that name no player are ignored.
    void AddPlayer(ETradeSide side, int playerId);
    void ClearSlot(ETradeSide side, int slot);
    // Carries the trade out; false (with a message) when it was refused.
    bool CompleteTrade();
    // One command of the board, then a redraw, with g_command cleared (a quit asked for meanwhile
    // stays); false for a code that is not the board's. A completed trade leaves CMD_CLOSE.
    bool HandleCommand(int command);

    const CTradeProposal& Proposal() const { return *m_proposal; }
    const CTeam& OfferingTeam() const { return *m_offeringTeam; }
    // Null until a receiving team is chosen.
    const CTeam* ReceivingTeam() const { return m_receivingTeam.get(); }
    const CScreenButtons& Buttons() const { return m_buttons; }

private:
    // Runs the chooser on the side's team and adds the player picked.
    void AddFromChooser(ETradeSide side);
    void OpenPlayerCard(int playerId);
    void DrawSide(ETradeSide side);
    CTeam* TeamOf(ETradeSide side) const;
    int32_t* SlotsOf(ETradeSide side) const;

    CScreenButtons m_buttons;
    std::unique_ptr<CTeam> m_offeringTeam;
    std::unique_ptr<CTeam> m_receivingTeam;
    std::unique_ptr<CTradeProposal> m_proposal;
    // The verdict last shown, by the offer's bytes.
    CShownWhileFolderGone<std::string, TradeEvaluation> m_shownVerdict;
};

// The comment lines below the receiving team's title for an evaluated trade, top to bottom:
// "That's a good offer !" when it accepts, the verdict's line (one of its pair by CoinFlip,
// drawn now), then the reasons grouped by reason, each group in slot order.
std::vector<std::string> TradeCommentLines(const CTradeProposal& proposal, const TradeEvaluation& evaluation);

// Opens the board from the League menu: creates it, runs it and deletes it.
void RunTradeScreen();
