// The trade board: its layout as tables, the comments of the receiving team, the loop and the
// operations behind its buttons.
#include "teamscreens/TradeScreen.h"

#include "common/helpers.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/Player.h"
#include "league/Team.h"
#include "league/texttables.h"
#include "screens/PickLists.h"
#include "setup/CommissionerCheck.h"
#include "teamscreens/TeamScreens.h"
#include "teamscreens/TradePlayerChooser.h"
#include "transactions/FindPlayerDialog.h"
#include "transactions/PlayerSearchDialog.h"
#include "transactions/TradeEvaluation.h"
#include "transactions/TradeProposal.h"
#include "transactions/TradeTests.h"
#include "ui/MessagePanel.h"
#include "ui/ScreenMenu.h"
#include "ui/ShowPlayerCard.h"
#include "ui/commands.h"
#include "ui/display.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace {
// Lets the user build a trade between two teams and shows the receiving team's answer. The two
// CTeam objects and the slot arrays and team numbers in m_proposal are the shared state:
// operations change them, and Draw derives panels, buttons and comments from them again. Run
// checks the password and then hands HandleCommand to the button loop, which passes it the code of
// the button pressed. A handled command ends in a redraw, except a completed trade, which leaves
// CMD_CLOSE to end the loop. Modals also write g_command, so it is cleaned up after them.
constexpr int BLACK = 0;
constexpr int DARK_BLUE = 1;
constexpr int RED = 2;
constexpr int RULE = 5;
constexpr int YELLOW = 6;
constexpr int WHITE = 100;

// The receiving side stands this far right of the offering side.
constexpr int SIDE_SHIFT = 420;

// One side of the board; every x is the offering side's, shifted for the receiving side.
struct CSideLayout {
    // The codes and caption in which the two sides differ. A slot's "Clear" button sends clearBase
    // plus the slot index, so slot 2 sends 12 on the offering side and 22 on the receiving side.
    int teamCommand;
    const char* teamCaption;
    int addCommand;
    int clearBase;
};
constexpr CSideLayout OFFERING_SIDE = {CMD_TRADE_CHOOSE_OFFERING_TEAM, "Offering Team:", CMD_TRADE_ADD_FROM_A,
                                       CMD_TRADE_CLEAR_A_BASE};
constexpr CSideLayout RECEIVING_SIDE = {CMD_TRADE_CHOOSE_RECEIVING_TEAM,
                                        "Receiving Team:", CMD_TRADE_ADD_FROM_B, CMD_TRADE_CLEAR_B_BASE};

constexpr int SIDE_PANEL_LEFT = 130;
constexpr int SIDE_X0 = 150;
constexpr int SIDE_CENTRE = 300;
// Five rows start at y 445, 467, 489, 511 and 533. The last one's buttons end at 553, just above
// "Add Player" at 555, so a larger step or a sixth row would overlap it.
constexpr int ROWS_TOP = 445;
constexpr int ROW_STEP = 22;
constexpr int COMMENT_CENTRE = 510;
constexpr int COMMENT_STEP = 17;

// The position keys listed under WEAKNESSES, in order (the designated hitter is not).
constexpr int WEAKNESS_KEYS[] = {2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13};

// The two texts of a verdict; a verdict with one text has no second.
struct CVerdictText {
    int verdict;
    const char* first;
    const char* second;
};
// A verdict without a row here produces no verdict line.
constexpr CVerdictText VERDICT_TEXTS[] = {
    {TRADE_VERDICT_REFUSED, "This trade would hurt our team!", nullptr},
    {TRADE_VERDICT_ABSURD, "This is a joke, isn't it?", "Are you kidding?!"},
    {TRADE_VERDICT_BAD, "That is a really bad offer!", "No way we would accept that offer!"},
    {TRADE_VERDICT_POOR, "No, make a better offer.", "We will not accept this one."},
    {TRADE_VERDICT_CLOSE, "Give us little more and we have a deal.", "You're getting pretty close."},
    {TRADE_VERDICT_NEARLY, "This is VERY close, but still not acceptable.", "You're getting VERY close."},
    {TRADE_VERDICT_CANNOT_AFFORD, "We cannot afford the contracts of the offered players!", nullptr},
};

// The reason lines, in the order they are shown: the side whose slots carry the reason, and
// the text around the player's name.
struct CReasonText {
    int reason;
    ETradeSide side;
    const char* before;
    const char* after;
};
// Row order is display order. The side must match the array in which the evaluation stores that
// reason, because it selects both the reasons and the player ids.
constexpr CReasonText REASON_TEXTS[] = {
    {TRADE_REASON_NOT_NEEDED, ETradeSide::Offering, "We don't need ", "."},
    {TRADE_REASON_PROSPECT_KEPT, ETradeSide::Receiving, "We won't trade ", "."},
    {TRADE_REASON_OVERPAID, ETradeSide::Offering, "We will not accept ", ", he just eats $$!"},
    {TRADE_REASON_POSITION_SHORT, ETradeSide::Receiving, "We cannot trade ", "."},
    {TRADE_REASON_TOO_OLD, ETradeSide::Offering, "", " is much older than the player you want."},
};

// With no league the count is 0: FirstHumanTeam then falls back to 1, and ChooseTeamForSide
// accepts no number.
int TeamCount() { return g_league ? g_league->GetTeamCount() : 0; }

std::string PlayerName(const CPlayer& player) {
    return SanitizeName(player.FirstName()) + " " + SanitizeName(player.LastName());
}

// The first human-managed team, or team 1.
int FirstHumanTeam() {
    for (int number = 1; number <= TeamCount(); ++number)
        if (IsTeamHumanControlled(number))
            return number;
    return 1;
}

// All slots are examined, because clearing one can leave a gap before a filled one.
bool HasPlayer(const int32_t* slots) {
    for (int slot = 0; slot < TRADE_SIDE_SLOTS; ++slot)
        if (slots[slot] != 0)
            return true;
    return false;
}

void CentredText(int y, int font, int color, const std::string& text, int x = COMMENT_CENTRE) {
    DrawStyledText(x, y, font, color, TEXT_ALIGN_CENTER, text);
}

// A window close or a quit request asked for inside a modal stays for the loop to leave on.
void ClearUnlessQuit() {
    // Cancelling the chooser, for example, leaves CMD_CLOSE behind, which would close the board
    // too if it stayed.
    if (g_command != CMD_QUIT)
        g_command = CMD_NONE;
}
} // namespace

std::vector<std::string> TradeCommentLines(const CTradeProposal& proposal,
                                           const TradeEvaluation& evaluation) {
    std::vector<std::string> lines;
    if (evaluation.m_accepts)
        lines.emplace_back("That's a good offer !");
    // At most one verdict line is added. The null test comes before the coin, so a verdict with a
    // single text draws no random number.
    for (const CVerdictText& text : VERDICT_TEXTS) {
        if (text.verdict != evaluation.m_verdict)
            continue;
        // The coin is drawn at every draw, so the wording may change between redraws.
        lines.emplace_back(text.second == nullptr || CoinFlip() ? text.first : text.second);
        break;
    }
    // Reasons form the outer loop and slots the inner one, which groups the lines. If offered
    // slots 0 and 2 are not needed and slot 1 is overpaid, the lines name slots 0, 2 and then 1.
    for (const CReasonText& text : REASON_TEXTS) {
        const bool offering = text.side == ETradeSide::Offering;
        const int* reasons = offering ? evaluation.m_reasonsA : evaluation.m_reasonsB;
        const int32_t* ids = offering ? proposal.m_playersFromA : proposal.m_playersFromB;
        for (int slot = 0; slot < TRADE_SIDE_SLOTS; ++slot) {
            if (reasons[slot] != text.reason)
                continue;
            // reasons and ids run in parallel, so the same slot index gives the player concerned;
            // an id that finds no player gives no line.
            if (const CPlayer* player = PlayerById(ids[slot]))
                lines.push_back(text.before + PlayerName(*player) + text.after);
        }
    }
    return lines;
}

// The offering team exists from here on, while the receiving team stays null until one is chosen.
// The proposal's m_teamA must name the team that was loaded, and the menu bar is built before Draw
// so that the first picture includes it.
CTradeScreen::CTradeScreen()
    : m_offeringTeam(std::make_unique<CTeam>()), m_proposal(std::make_unique<CTradeProposal>()) {
    const int offering = FirstHumanTeam();
    m_offeringTeam->Load(offering);
    m_offeringTeam->BuildOrganizationList();
    m_proposal->m_teamA = offering;
    BuildMainMenuBar();
    Draw();
}

CTradeScreen::~CTradeScreen() { m_buttons.Clear(); }

// The result can be null for the receiving side, so callers test it before use.
CTeam* CTradeScreen::TeamOf(ETradeSide side) const {
    return side == ETradeSide::Offering ? m_offeringTeam.get() : m_receivingTeam.get();
}

// Although the method is const, the pointer leads into the proposal and is writable: ClearSlot,
// AddPlayer and ChooseTeamForSide change the offer through it.
int32_t* CTradeScreen::SlotsOf(ETradeSide side) const {
    return side == ETradeSide::Offering ? m_proposal->m_playersFromA : m_proposal->m_playersFromB;
}

// ---- Drawing -------------------------------------------------------------------------------

void CTradeScreen::Draw() {
    BeginScreenBatch();
    BeginScreenDrawHook();
    BlitSurfaceKeyed(g_backgroundSurface.get(), 0, 0, 1024, 768, 1000);
    // The buttons are collected afresh while the parts are drawn, since which ones exist depends
    // on the teams, the slots and the verdict.
    m_buttons.Clear();
    SelectPanelTile(1);
    DrawFramedPanel(100, 70, 820, 625, 200);
    SelectPanelTile(14);
    DrawPanel(110, 80, 800, 50, 220);
    DrawStyledText(510, 92, 2, YELLOW, TEXT_ALIGN_CENTER, "PLAYER TRADE", true);
    m_buttons.Add(755, 85, 905, 105, CMD_TRADE_FIND_BY_NAME, false, "Find Player by Name");
    m_buttons.Add(755, 106, 905, 126, CMD_TRADE_FIND_BY_RATINGS, false, "Find Player by Ratings");

    DrawComments();
    DrawSide(ETradeSide::Offering);
    DrawSide(ETradeSide::Receiving);

    if (g_menuBar)
        g_menuBar->Draw();
    // This follows the panels so that the buttons lie on top of them.
    m_buttons.DrawAll();
    if (CScreenButton* first = m_buttons.At(0))
        first->Focus();
    // Index 0 is "Find Player by Name", the first button added above, and matches the one given
    // the focus.
    m_buttons.m_focusedButton = 0;
    SetTextAlignment(TEXT_ALIGN_LEFT);
    EndScreenBatch();
}

void CTradeScreen::DrawComments() {
    // There are two stages: without a receiving team there is no panel at all, and with a player
    // missing on either side the panel shows its title alone.
    if (!m_receivingTeam)
        return;
    SelectPanelTile(100);
    DrawFramedPanel(130, 605, 760, 80, 255);
    CentredText(610, 5, DARK_BLUE, SanitizeName(m_receivingTeam->GetName()) + " Comments :");
    if (!HasPlayer(m_proposal->m_playersFromA) || !HasPlayer(m_proposal->m_playersFromB))
        return;

    // The receiving team judges from its folder (its record, its staff, its money): while the
    // folder is gone the board shows the verdict it showed for the same offer.
    const std::string offer(reinterpret_cast<const char*>(&m_proposal->Record()), sizeof(CTradeProposalRecord));
    const TradeEvaluation evaluation = m_shownVerdict.Of(offer, [this] { return m_proposal->EvaluateForTeamB(); });
    // The button depends on this evaluation, so it disappears at the next redraw if a changed
    // offer is no longer accepted.
    if (evaluation.m_accepts)
        m_buttons.Add(410, 650, 610, 670, CMD_TRADE_COMPLETE, false, "Complete Trade");
    int y = 630;
    for (const std::string& line : TradeCommentLines(*m_proposal, evaluation)) {
        CentredText(y, 5, BLACK, line);
        y += COMMENT_STEP;
    }
}

void CTradeScreen::DrawSide(ETradeSide side) {
    const bool offering = side == ETradeSide::Offering;
    const CSideLayout& layout = offering ? OFFERING_SIDE : RECEIVING_SIDE;
    // One set of coordinates serves both sides: the centre is 300 for the offering side and 300 +
    // 420 = 720 for the receiving side.
    const int shift = offering ? 0 : SIDE_SHIFT;
    const int x0 = SIDE_X0 + shift;
    const int centre = SIDE_CENTRE + shift;

    SelectPanelTile(17);
    DrawPanel(SIDE_PANEL_LEFT + shift, 150, 340, 445, 200);
    // In challenge mode the offering team is the user's own and cannot be changed.
    if (!offering || !IsChallengeLeague())
        m_buttons.Add(x0, 160, x0 + 300, 185, layout.teamCommand, false, layout.teamCaption);
    CTeam* team = TeamOf(side);
    // A side without a team ends here, with its team button but no slots and no "Add Player".
    if (team == nullptr) {
        CentredText(190, 16, WHITE, "NO TEAM SELECTED!", centre);
        return;
    }
    DrawStyledText(centre, 190, 16, WHITE, TEXT_ALIGN_CENTER, SanitizeName(team->GetName()), true);
    DrawTeamLogo(team->m_number, x0 + 60, 230, 180, 180);
    SelectPanelTile(100);
    DrawFramedPanel(x0, 220, 300, 360, 210);

    CentredText(235, 5, BLACK, "WEAKNESSES", centre);
    int y = 255;
    // Even if all eleven positions are weak, the last line starts at 255 + 10 * 14 = 395, above
    // the rule at 420.
    for (int key : WEAKNESS_KEYS) {
        if (!IsTeamWeakAtPosition(key, *team))
            continue;
        CentredText(y, 5, RED, DepthChartSlotName(key), centre);
        y += 14;
    }
    // An unmoved y means that no weakness was listed.
    if (y == 255)
        CentredText(y, 5, RED, "NONE!", centre);

    // DrawLine takes no colour argument, so the colour is set through this global first.
    g_colorIndex = RULE;
    DrawLine(x0, 420, x0 + 300, 420);
    DrawLine(x0, 421, x0 + 300, 421);
    CentredText(425, 5, DARK_BLUE, "INVOLVED PLAYERS", centre);

    const int32_t* slots = SlotsOf(side);
    y = ROWS_TOP;
    for (int slot = 0; slot < TRADE_SIDE_SLOTS; ++slot) {
        const CPlayer* player = PlayerById(slots[slot]);
        // A skipped slot does not advance y, so the rows close up while the labels keep their slot
        // numbers. With slots 0 and 2 filled, "Player 1" stands at 445 and "Player 3" at 467, and
        // the latter's "Clear" still sends the code for slot 2.
        if (slots[slot] == 0 || player == nullptr)
            continue;
        DrawStyledText(x0 + 10, y + 2, 5, BLACK, TEXT_ALIGN_LEFT, "Player " + IntToString(slot + 1) + " :");
        // The player's id travels in the code: id 250 sends 100250, and HandleCommand subtracts
        // the base to open his card.
        m_buttons.Add(x0 + 80, y, x0 + 240, y + 20, CMD_TRADE_PLAYER_BASE + slots[slot], false,
                      PositionAbbrev(player->m_position) + " " + PlayerName(*player));
        m_buttons.Add(x0 + 250, y, x0 + 295, y + 20, layout.clearBase + slot, false, "Clear");
        y += ROW_STEP;
    }
    m_buttons.Add(x0 + 20, 555, x0 + 280, 575, layout.addCommand, false, "Add Player");
}

// ---- Operations ----------------------------------------------------------------------------

void CTradeScreen::ChooseTeamForSide(ETradeSide side, int teamNumber) {
    const bool offering = side == ETradeSide::Offering;
    const CTeam* other = TeamOf(offering ? ETradeSide::Receiving : ETradeSide::Offering);
    // A team cannot trade with itself. If team 3 is offering and 3 is picked as the receiver, the
    // pick is rejected and the receiving side keeps its former team, if any.
    const bool chosen =
        teamNumber >= 1 && teamNumber <= TeamCount() && (other == nullptr || other->m_number != teamNumber);
    if (chosen) {
        std::unique_ptr<CTeam>& team = offering ? m_offeringTeam : m_receivingTeam;
        if (!team)
            team = std::make_unique<CTeam>();
        // The loaded team and the proposal's team number change together; if they drifted apart,
        // the board would show one team and the proposal would name another.
        team->Load(teamNumber);
        team->BuildOrganizationList();
        (offering ? m_proposal->m_teamA : m_proposal->m_teamB) = teamNumber;
    }
    // The slots hold players of the team chosen before, so they must not survive a change of team.
    int32_t* slots = SlotsOf(side);
    for (int slot = 0; slot < TRADE_SIDE_SLOTS; ++slot)
        slots[slot] = 0;
}

void CTradeScreen::AddPlayer(ETradeSide side, int playerId) {
    // The upper limit keeps the id within the range of codes HandleCommand accepts for a player's
    // button: 32767 gives 132767, the last one.
    if (playerId < 1 || playerId > TRADE_PLAYER_ID_MAX || PlayerById(playerId) == nullptr)
        return;
    int32_t* slots = SlotsOf(side);
    // The test returns true when the player is absent, hence the negation. It comes before the
    // search for a slot, so a duplicate is reported even when the side is full.
    if (!m_proposal->IsPlayerNotOnSide(playerId,
                                       side == ETradeSide::Offering ? TRADE_SIDE_A : TRADE_SIDE_B)) {
        ShowMessage("Player is already in the list !", "");
        return;
    }
    for (int slot = 0; slot < TRADE_SIDE_SLOTS; ++slot) {
        // The first gap is filled, not the end of the list: after slot 1 is cleared, the next
        // player goes there. With no gap the loop runs out and nothing changes.
        if (slots[slot] == 0) {
            slots[slot] = playerId;
            return;
        }
    }
}

void CTradeScreen::ClearSlot(ETradeSide side, int slot) {
    // The index is checked before the write, as this public method can be called with a number
    // that did not come from a button.
    if (slot >= 0 && slot < TRADE_SIDE_SLOTS)
        SlotsOf(side)[slot] = 0;
}

bool CTradeScreen::CompleteTrade() {
    // False keeps the board open with the offer still on it; HandleCommand closes it on true.
    if (m_proposal->Execute())
        return true;
    // A trade whose step failed (undone, or its folder gone) has told the user once.
    if (HasLastLeagueStepFailed())
        return false;
    // Refused, with nothing changed: a player has left his team since he was put on the board.
    ShowMessage("The trade could not be completed !", "A player is no longer with his team.");
    return false;
}

void CTradeScreen::AddFromChooser(ETradeSide side) {
    CTeam* team = TeamOf(side);
    if (team == nullptr) {
        ShowMessage("Choose a Team first !", "");
        return;
    }
    int picked = 0;
    {
        // The second argument is the offering team for both sides, so its scouting director rates
        // the receiving team's players as well. The block destroys the chooser before the pick is
        // added and the board redrawn.
        CTradePlayerChooser chooser(*team, *m_offeringTeam);
        picked = chooser.Run();
    }
    // This precedes AddPlayer, so a leftover close code is gone before its message can appear.
    ClearUnlessQuit();
    if (picked != 0)
        AddPlayer(side, picked);
}

void CTradeScreen::OpenPlayerCard(int playerId) {
    if (CPlayer* player = PlayerById(playerId))
        ShowPlayerCard(*player, nullptr);
}

// ---- The loop ------------------------------------------------------------------------------

bool CTradeScreen::HandleCommand(int command) {
    // Cases that break share the cleanup and redraw at the end. Two paths skip them: a completed
    // trade, whose CMD_CLOSE must survive, and a foreign code, which is returned untouched.
    switch (command) {
    case CMD_TRADE_ADD_FROM_A:
        AddFromChooser(ETradeSide::Offering);
        break;
    case CMD_TRADE_ADD_FROM_B:
        AddFromChooser(ETradeSide::Receiving);
        break;
    case CMD_TRADE_CHOOSE_RECEIVING_TEAM:
        ChooseTeamForSide(ETradeSide::Receiving, ChooseTeam("Choose Team"));
        break;
    case CMD_TRADE_CHOOSE_OFFERING_TEAM:
        // The button is not drawn in challenge mode, and the command itself is refused here too,
        // so the rule does not rest on the drawing alone.
        if (!IsChallengeLeague())
            ChooseTeamForSide(ETradeSide::Offering, ChooseTeam("Choose Team"));
        break;
    case CMD_TRADE_COMPLETE:
        if (CompleteTrade()) {
            g_command = CMD_CLOSE;
            return true;
        }
        break;
    case CMD_TRADE_FIND_BY_NAME:
        RunFindPlayerDialog();
        break;
    case CMD_TRADE_FIND_BY_RATINGS:
        RunPlayerSearchDialog();
        break;
    default:
        // The ranges do not overlap: 12 clears offering slot 2, 23 clears receiving slot 3, and
        // 100250 opens player 250. The player test uses > because the bare base would mean id 0,
        // which marks an empty slot.
        if (command >= CMD_TRADE_CLEAR_A_BASE && command < CMD_TRADE_CLEAR_A_BASE + TRADE_SIDE_SLOTS)
            ClearSlot(ETradeSide::Offering, command - CMD_TRADE_CLEAR_A_BASE);
        else if (command >= CMD_TRADE_CLEAR_B_BASE && command < CMD_TRADE_CLEAR_B_BASE + TRADE_SIDE_SLOTS)
            ClearSlot(ETradeSide::Receiving, command - CMD_TRADE_CLEAR_B_BASE);
        else if (command > CMD_TRADE_PLAYER_BASE && command <= CMD_TRADE_PLAYER_BASE + TRADE_PLAYER_ID_MAX)
            OpenPlayerCard(command - CMD_TRADE_PLAYER_BASE);
        else
            return false;
        break;
    }
    ClearUnlessQuit();
    Draw();
    return true;
}

void CTradeScreen::Run() {
    if (!PassesCommissionerCheck("Please enter Password :")) {
        Draw();
        return;
    }
    // The loop gets m_buttons itself, which Draw clears and refills during a command, so positions
    // and codes stay in step with the current offer.
    RunTeamButtonScreen(m_buttons, true, [this](int command) { return HandleCommand(command); });
}

void RunTradeScreen() {
    // The screen lives on the stack, so the teams and any unfinished offer are gone when Run
    // returns.
    CTradeScreen screen;
    screen.Run();
}
