// The complete roster and minors screen: its lists, headings and buttons, the drag-and-drop
// gesture, and the move rules every drop passes through.
#include "teamscreens/RosterMovesScreen.h"

#include <algorithm>
#include <string>

#include "common/helpers.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/Player.h"
#include "league/Team.h"
#include "league/TeamStep.h"
#include "platform/paths.h"
#include "platform/termination.h"
#include "platform/window.h"
#include "reports/TeamReports.h"
#include "screens/PlayerListPanel.h"
#include "teamops/LevelAssignment.h"
#include "teamops/PlayerGeneration.h"
#include "teamops/contracts.h"
#include "teamscreens/TeamScreens.h"
#include "ui/DragLabel.h"
#include "ui/MessagePanel.h"
#include "ui/ScreenMenu.h"
#include "ui/ShowPlayerCard.h"
#include "ui/TextFileViewer.h"
#include "ui/commands.h"
#include "ui/display.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace {
// Shows a team's five roster levels as lists side by side and turns a drag between them into a
// checked move that is written at once. A press goes to DragPlayer, which finds the start and end
// places with DropZoneAt and hands them to MovePlayer; that refuses with a message, passes a drop
// on the release field to ReleasePlayer, or moves the id from one slot range to another. List
// index and place number are equal, and the roster level code is one higher. Moves, releases and
// fills run inside a CLeagueStep; when it fails, ReadTeamAgain loads the team afresh, because the
// copy in memory may no longer match the folder.
constexpr int LEVEL_COUNT = 5;
constexpr int LIST_TOP = 150;
constexpr int LIST_BOTTOM = 650; // exclusive: 25 rows of 20
constexpr int LIST_ROWS = 25;
// 30 more than LIST_WIDTH, so the gaps between lists belong to no place: list 0 covers x 20 to
// 190, list 1 starts at 220, and a drop at 205 is ignored.
constexpr int LIST_STEP = 200;
constexpr int LIST_LEFT = 20;
constexpr int LIST_WIDTH = 170;

// Draw paints the field from these four edges and DropZoneAt tests against them, so the field seen
// and the field that takes a drop stay the same. The caption in Draw has its own fixed position
// and must be moved with them.
constexpr int RELEASE_LEFT = 350;
constexpr int RELEASE_TOP = 700;
constexpr int RELEASE_RIGHT = 650;
constexpr int RELEASE_BOTTOM = 740;

// The label stays off the screen's right and bottom edges; the drop works there all the same.
constexpr int LABEL_LIMIT_X = 915;
constexpr int LABEL_LIMIT_Y = 738;

// MovePlayer compares before it adds, so a minor level with 49 players still takes one and a level
// with 50 refuses.
constexpr int MINOR_CAPACITY = 50;
constexpr int DL_CAPACITY = 20;
// Given to a player when he goes on the disabled list. While his count is above 0 MovePlayer
// refuses to take him off it, and that includes releasing him.
constexpr int DL_DAYS = 15;
// AddToLevel gives this salary, for one year, to a player who reaches the active roster without a
// big league contract.
constexpr int CALL_UP_SALARY = 100000;

constexpr int YELLOW = 6;
constexpr int LIGHT = 7;
constexpr int ORANGE = 12;
constexpr int WHITE = 100;

struct CButtonPlace {
    int left, top, right, bottom, command;
    const char* caption;
};
// Draw adds the buttons in this order and then focuses button 0, so the first entry is the one
// focused when the screen appears.
constexpr CButtonPlace BUTTONS[] = {
    {10, 690, 200, 710, CMD_ROSTER_MINOR_REPORT, "Minor League Report"},
    {10, 715, 200, 735, CMD_ROSTER_AUTO_MINORS, "Auto-Manage Minor Leagues"},
    {10, 740, 200, 760, CMD_ROSTER_FILL_MINORS, "Fill Minors with fictional Players"},
    {810, 690, 1000, 710, CMD_ROSTER_FILL_AAA, "Fill AAA with fictional Players"},
    {810, 715, 1000, 735, CMD_ROSTER_FILL_AA, "Fill AA with fictional Players"},
    {810, 740, 1000, 760, CMD_ROSTER_FILL_A, "Fill A with fictional Players"},
};

// The heading above list i: its colour and, for an affiliate, the level whose name it shows.
struct CHeading {
    int color;
    int affiliateLevel; // 0: the active roster or the disabled list
    const char* prefix;
};
// Indexed by place, so the order must follow the lists from the active roster to the disabled
// list. DrawHeadings writes the text of the first and last entries itself and takes only their
// colour from here.
constexpr CHeading HEADINGS[LEVEL_COUNT] = {
    {YELLOW, 0, ""},
    {LIGHT, ROSTER_LEVEL_AAA, "AAA "},
    {LIGHT, ROSTER_LEVEL_AA, "AA "},
    {LIGHT, ROSTER_LEVEL_A, "A "},
    {ORANGE, 0, ""},
};

// Valid for the five lists only: place 0 gives level 1 and place 4 gives level 5. The release
// field (6) would give 7, which is no level, so it has to be sorted out before this is called.
int PlaceLevel(int place) { return place + 1; }

// False for ROSTER_PLACE_NONE (-1), for the release field (6) and for 5, which no place uses.
bool IsLevelPlace(int place) { return place >= ROSTER_PLACE_ACTIVE && place <= ROSTER_PLACE_DL; }

std::string FullName(const CPlayer& player) { return player.FirstName() + " " + player.LastName(); }

std::string LogLine(const CPlayer& player, const std::string& ending) {
    return "1    " + FullName(player) + ending;
}

// The series wins of the round in progress; a round outside 1..3 counts none.
int CurrentRoundWins(const CLeague& league) {
    const int round = league.GetPostseasonRound();
    int wins = 0;
    // Adds both sides of the four series: standings of 2-1 and 0-1 with two series not begun give
    // 4. MovePlayer only asks whether the sum is above 0, that is, whether a game of the round has
    // been won.
    for (int series = 0; series < 4; ++series)
        for (int side = 0; side < 2; ++side)
            wins += league.GetSeriesWins(series, side, round);
    return wins;
}

// The most players the level takes before a move onto it; a roster limit of 0 or less makes
// the active roster full, and it never takes more than its 50 slots.
int LevelCapacity(int level) {
    switch (level) {
    case ROSTER_LEVEL_ACTIVE:
        // A limit of 25 gives 25, 60 gives 50 and -3 gives 0. Without a league the capacity is 0,
        // so no move onto the active roster passes.
        return g_league ? std::clamp<int>(g_league->m_rosterLimit, 0, ACTIVE_ROSTER_SLOTS.count) : 0;
    case ROSTER_LEVEL_DL:
        return DL_CAPACITY;
    default:
        return MINOR_CAPACITY;
    }
}

int LevelCount(const CTeam& team, int level) {
    switch (level) {
    case ROSTER_LEVEL_ACTIVE:
        return team.CountActiveRoster();
    case ROSTER_LEVEL_AAA:
        return team.CountAaa();
    case ROSTER_LEVEL_AA:
        return team.CountAa();
    case ROSTER_LEVEL_A:
        return team.CountA();
    default:
        // A code outside the five levels ends up here, while LevelCapacity treats it as a minor
        // level. The two answers fit together only for codes 1 to 5.
        return team.CountDisabledList();
    }
}

// x / d rounded half up, d > 0.
int64_t DivideRoundingHalfUp(int64_t x, int64_t d) {
    // Adding half of d before dividing becomes 2x + d over 2d, which keeps everything in whole
    // numbers. For 5 / 2 this is 12 / 4 = 3.
    const int64_t twice = 2 * x + d;
    const int64_t q = twice / (2 * d);
    // Integer division cuts toward zero, so a negative remainder means the quotient is one too
    // high. For -7 / 4: twice is -10, -10 / 8 gives -1 with remainder -2, and the result becomes
    // -2.
    return (twice % (2 * d) < 0) ? q - 1 : q;
}
} // namespace

// Example: salary 1,000,000, 3 contract years, 100 of 162 games played. 62 games are left,
// 62,000,000 / 162 rounds to 382,716, and two later years add 2,000,000, so the cost is 2,382,716.
int64_t ComputeReleaseCost(const CPlayer& player, const CTeam& team, const CLeague& league) {
    if (!league.m_isFinancialSystemOn)
        return 0;
    // Held in 64 bits because the product with the games left can pass the 32-bit range: 162 games
    // at 20,000,000 make 3,240,000,000.
    const int64_t salary = player.m_contract.m_salary;
    const int64_t laterYears = std::max<int64_t>(0, int64_t{player.m_contract.m_years} - 1);
    int64_t unpaid = 0;
    const int64_t seasonGames = league.m_seasonGames;
    // Keeps the division below from dividing by zero, and the clamp from getting an upper bound
    // under its lower one.
    if (seasonGames > 0) {
        const int64_t gamesLeft = std::clamp<int64_t>(seasonGames - team.m_gamesPlayed, 0, seasonGames);
        unpaid = DivideRoundingHalfUp(gamesLeft * salary, seasonGames);
    }
    return unpaid + laterYears * salary;
}

// The lists must exist before Draw, which draws through each pointer without a test. The team is
// kept by pointer, so it has to outlive the screen.
CRosterMovesScreen::CRosterMovesScreen(CTeam& team) : m_team(&team) {
    RebuildPlayerLists();
    Draw();
}

CRosterMovesScreen::~CRosterMovesScreen() {
    m_buttons.Clear();
    for (auto& list : m_levelLists)
        list.reset();
}

// Replaces the panels instead of refreshing them, so a reference taken earlier from LevelList is
// no longer valid afterwards. Nothing is drawn here; the caller follows with Draw.
void CRosterMovesScreen::RebuildPlayerLists() {
    // Compact lists: name and level mark only, so five fit side by side.
    for (int i = 0; i < LEVEL_COUNT; ++i) {
        const int left = LIST_LEFT + LIST_STEP * i;
        // The list mode is PLAYER_LIST_ACTIVE + i, so the five mode codes must be consecutive and
        // in the order of the places.
        m_levelLists[static_cast<std::size_t>(i)] = std::make_unique<CPlayerListPanel>(
            left, LIST_TOP, left + LIST_WIDTH, LIST_ROWS, PLAYER_LIST_ACTIVE + i, m_team, 1, 0);
    }
}

// Works from the layout constants alone, not from the panels. At y 300, x 430 lies in list 2 (420
// to 590) and gives 2, while x 400 lies between two lists and gives ROSTER_PLACE_NONE. Row y 649
// still counts and 650 does not; the release field includes all its edges.
int CRosterMovesScreen::DropZoneAt(int x, int y) {
    if (y >= LIST_TOP && y < LIST_BOTTOM)
        for (int i = 0; i < LEVEL_COUNT; ++i) {
            const int left = LIST_LEFT + LIST_STEP * i;
            if (x >= left && x <= left + LIST_WIDTH)
                return i;
        }
    if (x >= RELEASE_LEFT && x <= RELEASE_RIGHT && y >= RELEASE_TOP && y <= RELEASE_BOTTOM)
        return ROSTER_PLACE_RELEASE;
    return ROSTER_PLACE_NONE;
}

void CRosterMovesScreen::Draw() {
    BeginScreenBatch();
    BeginScreenDrawHook();
    BlitSurfaceKeyed(g_backgroundSurface.get(), 0, 0, 1024, 768, 1000);
    // Draw runs again and again during the life of the screen; without this every redraw would add
    // another six buttons.
    m_buttons.Clear();

    SelectPanelTile(0);
    DrawPanel(250, 45, 510, 55, 200);
    SetTextAlignment(TEXT_ALIGN_CENTER);
    SelectFontIndex(2);
    SetTextColorIndex(WHITE);
    DrawShadowedText(505, 50, m_team->GetName() + " Complete Roster");
    SelectFontIndex(1);
    DrawShadowedText(505, 82, "(Use drag&drop to move players)");

    for (const CButtonPlace& button : BUTTONS)
        m_buttons.Add(button.left, button.top, button.right, button.bottom, button.command, false,
                      button.caption);
    DrawHeadings();

    SelectPanelTile(2);
    DrawPanel(RELEASE_LEFT, RELEASE_TOP, RELEASE_RIGHT - RELEASE_LEFT, RELEASE_BOTTOM - RELEASE_TOP, 220);
    SelectFontIndex(1);
    SetTextAlignment(TEXT_ALIGN_CENTER);
    SetTextColorIndex(YELLOW);
    DrawScreenText(505, 713, "Drop player here to RELEASE him.");

    // The button's own focus and the index below are set separately and must name the same button.
    if (CScreenButton* first = m_buttons.At(0))
        first->Focus();
    m_buttons.m_focusedButton = 0;
    if (g_menuBar)
        g_menuBar->Draw();
    m_buttons.DrawAll();
    for (auto& list : m_levelLists)
        list->Draw();
    EndScreenBatch();
}

void CRosterMovesScreen::DrawHeadings() {
    SelectPanelTile(14);
    SelectFontIndex(10);
    SetTextAlignment(TEXT_ALIGN_CENTER);
    for (int i = 0; i < LEVEL_COUNT; ++i) {
        DrawPanel(10 + LIST_STEP * i, 110, 190, 50, 220);
        const CHeading& heading = HEADINGS[i];
        std::string text;
        if (i == ROSTER_PLACE_ACTIVE) {
            text = "Active Roster (" + IntToString(m_team->CountActiveRoster()) + "/" +
                   IntToString(g_league ? g_league->m_rosterLimit : 0) + ")";
        } else if (i == ROSTER_PLACE_DL) {
            text = "Disabled List";
        } else {
            const std::string name = m_team->GetAffiliateName(heading.affiliateLevel);
            // With an affiliate name the heading is the prefix and the name; without one it
            // becomes "Minors AAA ". The parentheses matter, since the choice covers only the
            // leading word.
            text = (name.empty() ? "Minors " : "") + std::string(heading.prefix) + name;
        }
        SetTextColorIndex(heading.color);
        DrawShadowedText(100 + LIST_STEP * i, 118, text);
    }
}

// An id of 0 means no player, so the first list that answers with another value ends the search.
int CRosterMovesScreen::PlayerIdAtMouse() const {
    for (const auto& list : m_levelLists)
        if (const int id = list->PlayerIdAtMouse())
            return id;
    return 0;
}

void CRosterMovesScreen::OpenPlayerViewer(int playerId) {
    if (CPlayer* player = m_team->FindPlayer(playerId))
        ShowPlayerCard(*player, m_team);
    Draw();
}

// The result tells Run whether the press was a drag; after false, with no command waiting, Run
// treats it as a click and opens the card.
bool CRosterMovesScreen::DragPlayer() {
    // In challenge mode only the user's own team is moved about; other cards still open.
    // The press is followed to its release in every case, so it is not taken twice.
    if (g_league && g_league->m_isChallengeMode && m_team->m_number != g_league->m_humanTeam) {
        WaitLeftButtonRelease();
        return false;
    }
    // Position, player and source place are read before TrackDrag, because the mouse may be
    // elsewhere once the button is released.
    const int x = GetMouseX();
    const int y = GetMouseY();
    const int playerId = PlayerIdAtMouse();
    const int source = DropZoneAt(x, y);
    const CPlayer* player = m_team->FindPlayer(playerId);
    if (player == nullptr) {
        WaitLeftButtonRelease();
        return false;
    }

    const std::string first = player->FirstName();
    CDragLabel label(first.substr(0, 1) + ". " + player->LastName(), LABEL_LIMIT_X, LABEL_LIMIT_Y);
    const SDragEnd end = TrackDrag(&label, x, y);
    const bool moved = end.moved;
    const int lastX = end.x;
    const int lastY = end.y;
    // Quitting during the drag drops the move and leaves the code for the loop. Returning true
    // keeps Run from opening a card on the way out.
    if (g_command == CMD_QUIT)
        return true;

    const int target = DropZoneAt(lastX, lastY);
    if (source != ROSTER_PLACE_NONE && target != ROSTER_PLACE_NONE)
        MovePlayer(playerId, source, target);
    g_command = CMD_NONE;
    // MovePlayer rebuilds the lists but does not draw, so the result appears here. The redraw also
    // restores the screen after a refusal's message.
    if (moved)
        Draw();
    return moved;
}

// All rules are tested before the first change, so a refusal has nothing to take back. The order
// is: valid places, postseason, same list, disabled list, room; only then does the written part
// begin.
void CRosterMovesScreen::MovePlayer(int playerId, int source, int target) {
    if (!IsLevelPlace(source) || (!IsLevelPlace(target) && target != ROSTER_PLACE_RELEASE) || !g_league)
        return;
    // A lower place is nearer the active roster, so AA (2) to active (0) is a promotion. Leaving
    // the disabled list (4) for another level is blocked by this too, while moves down, onto the
    // disabled list and releases stay possible.
    if (target < source && CurrentRoundWins(*g_league) > 0) {
        ShowMessage("No promotions are allowed", "in postseason!");
        return;
    }
    // Must come before the room test, or dropping a player back on his own full list would report
    // it as full.
    if (target == source)
        return;
    CPlayer* player = m_team->FindPlayer(playerId);
    if (player == nullptr)
        return;
    // A negative count from a damaged record counts as none.
    if (source == ROSTER_PLACE_DL && player->m_dlDaysLeft > 0) {
        ShowMessage(player->LastName() + " cannot be ", "activated yet.");
        return;
    }
    if (target == ROSTER_PLACE_DL && player->m_injuryDays <= 0) {
        ShowMessage(player->LastName() + " is not injured ! ", "");
        return;
    }
    // AddToLevel returns without a word when it finds no free slot. Without this test the player
    // would be taken out of his old level and put into none.
    if (target != ROSTER_PLACE_RELEASE) {
        const int level = PlaceLevel(target);
        if (LevelCount(*m_team, level) >= LevelCapacity(level)) {
            ShowMessage(level == ROSTER_LEVEL_DL ? "DL is full !" : "Selected Roster is full !", "");
            return;
        }
    }

    // ReleasePlayer asks its own questions and opens its own step, so it has to branch off before
    // the step below is created.
    if (target == ROSTER_PLACE_RELEASE) {
        ReleasePlayer(playerId);
        return;
    }
    const std::string from = GetRosterLevelName(PlaceLevel(source), *m_team);
    const std::string to = GetRosterLevelName(PlaceLevel(target), *m_team);
    // The log, the player's contract and the team's slots go together, or none of them.
    CLeagueStep step("The last roster move (" + FullName(*player) + ") was interrupted and has been undone.");
    // A step that could not begin is still ended with Commit, as in ReleasePlayer and Fill, before
    // the team is read again.
    if (step.Failed()) {
        step.Commit();
        ReadTeamAgain();
        return;
    }
    std::string ending;
    // The disabled list is tested first because it has the highest list number: a move onto it
    // would otherwise be logged as "sent down" and a move off it as "promoted".
    if (source == ROSTER_PLACE_DL)
        ending = " was activated from the DL.";
    else if (target == ROSTER_PLACE_DL)
        ending = " was put on the DL.";
    else if (target > source)
        ending = " was sent down from " + from + " to " + to + ".";
    else
        ending = " was promoted from " + from + " to " + to + ".";
    m_team->AppendTeamTransactionNews(LogLine(*player, ending));

    RemoveFromLevel(playerId, PlaceLevel(source));
    // The pitching staff and lineups refer to players of the active roster, so one who leaves it
    // must be taken out of them as well.
    if (source == ROSTER_PLACE_ACTIVE)
        m_team->RemovePlayerFromStaffAndLineups(playerId);
    if (target == ROSTER_PLACE_DL)
        player->m_dlDaysLeft = DL_DAYS;
    AddToLevel(playerId, PlaceLevel(target));
    // Saved only when the id stands in its new range; a save between removing and adding would
    // write a team without him.
    m_team->Save(m_team->m_number);
    // After a failed commit the move still stands in memory though it was undone in the folder, so
    // the team is loaded again. The player pointer from before is not used past this point.
    if (!step.Commit()) {
        ReadTeamAgain();
        return;
    }
    RebuildPlayerLists();
}

// Load has to come first, since the organisation list and the panels are made from the team's
// data.
void CRosterMovesScreen::ReadTeamAgain() {
    // The step read the league again from the folder; the screen's team is read with it.
    m_team->Load(m_team->m_number);
    m_team->BuildOrganizationList();
    RebuildPlayerLists();
}

// Nothing is changed until the user has said yes to the release and, with the financial system on,
// also to the cost.
void CRosterMovesScreen::ReleasePlayer(int playerId) {
    CPlayer* player = m_team->FindPlayer(playerId);
    if (player == nullptr || !g_league)
        return;
    if (!AskYesNo("Do you want to", "release " + FullName(*player) + " ?"))
        return;
    // What is shown is what the expenses can take.
    const int cost = ClampToInt32(ComputeReleaseCost(*player, *m_team, *g_league));
    if (g_league->m_isFinancialSystemOn &&
        !AskYesNo("An amount of $" + FormatThousands(cost) + " will be added",
                  "to you player expenses ! Proceed ?"))
        return;
    // The player, the team and both logs: one step, all or nothing.
    CLeagueStep step("The release of " + FullName(*player) + " was interrupted and has been undone.");
    // A failed step skips the whole body but still reaches Commit below, so both kinds of failure
    // end in the same reload.
    if (!step.Failed()) {
        // Added in 64 bits and then limited: 2,147,000,000 + 1,000,000 would pass the 32-bit
        // maximum and is held at 2,147,483,647 instead of turning negative.
        if (g_league->m_isFinancialSystemOn)
            m_team->m_playerExpenses = ClampToInt32(int64_t{m_team->m_playerExpenses} + cost);
        // Composed while the player still belongs to the team, then used for both logs.
        const std::string line = LogLine(*player, " has been released.");
        m_team->AppendTeamTransactionNews(line);
        m_team->ReleasePlayer(playerId, true);
        m_team->Save(m_team->m_number);
        m_team->AppendTeamNews(line);
    }
    if (!step.Commit()) {
        ReadTeamAgain();
        return;
    }
    m_team->BuildOrganizationList();
    RebuildPlayerLists();
}

// Takes the first slot holding 0 in the level's range: with 12, 0, 7, 0 the id goes into the
// second slot. Neither room nor the move rules are reported here; MovePlayer checks them
// beforehand.
void CRosterMovesScreen::AddToLevel(int playerId, int level) {
    const CSlotRange range = RosterLevelSlots(level);
    int slot = -1;
    for (int i = range.first; i < range.end() && slot < 0; ++i)
        if (m_team->m_playerSlots[i] == 0)
            slot = i;
    if (slot < 0)
        return;
    // Ids count from 1 and the vector from 0, so id 1 is element 0; the range test guards that
    // lookup. A player who already has a big league contract keeps his salary and years.
    if (level == ROSTER_LEVEL_ACTIVE && playerId > 0 && playerId <= static_cast<int>(g_allPlayers.size())) {
        CPlayer* player = g_allPlayers[static_cast<std::size_t>(playerId - 1)].get();
        if (player != nullptr && player->m_contract.m_isBigLeague == 0) {
            player->m_contract.m_salary = CALL_UP_SALARY;
            player->m_contract.m_years = 1;
            player->m_contract.m_isBigLeague = 1;
            // The player's record is written here, but the slot only when the caller saves the
            // team. The caller therefore needs a step around both.
            player->Save(playerId);
        }
    }
    m_team->m_playerSlots[slot] = static_cast<int16_t>(playerId);
}

// Clears every slot of the range that holds the id, so a duplicate goes too, and an absent id
// changes nothing. The gap stays open until AddToLevel fills it.
void CRosterMovesScreen::RemoveFromLevel(int playerId, int level) {
    const CSlotRange range = RosterLevelSlots(level);
    for (int i = range.first; i < range.end(); ++i)
        if (m_team->m_playerSlots[i] == playerId)
            m_team->m_playerSlots[i] = 0;
}

void CRosterMovesScreen::Fill(int command) {
    if (AskYesNo("Are you sure ?", "")) {
        // The players signed and the team's slots: one step. A full organisation stops the
        // fill with its message, and what was signed until then stays with the team.
        CLeagueStep step("The filling of the minor leagues was interrupted and has been undone.");
        if (!step.Failed()) {
            // Any code other than the first three fills level A, so callers must pass only the
            // four fill codes, as HandleCommand does.
            if (command == CMD_ROSTER_FILL_MINORS)
                FillMinorLeagueRosters(*m_team);
            else
                FillMinorLeagueLevel(*m_team, command == CMD_ROSTER_FILL_AAA  ? MINOR_CLUB_AAA
                                              : command == CMD_ROSTER_FILL_AA ? MINOR_CLUB_AA
                                                                              : MINOR_CLUB_A);
            m_team->Save(m_team->m_number);
        }
        if (step.Commit()) {
            m_team->BuildOrganizationList();
            RebuildPlayerLists();
        } else {
            ReadTeamAgain();
        }
    }
    // Runs after No as well, to put the screen back where the question stood.
    Draw();
}

void CRosterMovesScreen::HandleCommand() {
    // Copied because the fill cases clear g_command before Fill needs the code.
    const int command = g_command;
    switch (command) {
    case CMD_ROSTER_AUTO_MINORS:
        g_command = CMD_NONE;
        m_team->AutoAssignMinorLevels();
        // Read again from the folder when the step failed.
        WriteTeamBack(*m_team, "The sorting of the minor leagues was interrupted and has been undone.");
        m_team->BuildOrganizationList();
        RebuildPlayerLists();
        Draw();
        break;
    case CMD_ROSTER_MINOR_REPORT:
        // Cleared before the viewer runs, so that a code set while it is open is not wiped
        // afterwards.
        g_command = CMD_NONE;
        WriteMinorLeagueReport(*m_team);
        {
            // The inner block ends the viewer's life before Draw restores this screen.
            CTextFileViewer viewer(LeaguePath("news/report.txt"), m_team->GetName() + " Minors");
            viewer.Run();
        }
        Draw();
        break;
    case CMD_ROSTER_FILL_MINORS:
    case CMD_ROSTER_FILL_AAA:
    case CMD_ROSTER_FILL_AA:
    case CMD_ROSTER_FILL_A:
        g_command = CMD_NONE;
        Fill(command);
        break;
    case CMD_TEAM_NEWS_REPORTS:
        // The news screen gets only the team number, not this team object, so changes held in
        // memory are written first.
        WriteTeamBack(*m_team, TeamChangeMessage(*m_team));
        ShowTeamNewsScreen(m_team->m_number);
        Draw();
        break;
    default:
        break;
    }
}

void CRosterMovesScreen::Run() {
    CScreenTurn turn;
    turn.bars = {&g_menuBar};
    // The lambdas go through m_levelLists at the moment of the click, so they keep working after
    // the panels have been replaced.
    turn.clickTargets = {MenuBarTarget(g_menuBar),
                         [this] {
                             for (auto& list : m_levelLists)
                                 list->DragScrollBar();
                         },
                         m_buttons.ClickTarget(),
                         [this] {
                             // A press without movement opens the card, and so does one on another
                             // team in challenge mode, where DragPlayer refuses. A command that
                             // came up meanwhile takes precedence.
                             if (!DragPlayer() && g_command == CMD_NONE)
                                 if (const int id = PlayerIdAtMouse())
                                     OpenPlayerViewer(id);
                         }};
    for (;;) {
        m_buttons.TakeTurn(turn);
        HandleCommand();
        // HandleCommand leaves exit codes untouched, so they reach this test and stay in g_command
        // for the opener.
        if (IsTeamScreenExitCode(g_command)) {
            WriteTeamBack(*m_team, TeamChangeMessage(*m_team));
            return;
        }
    }
}

// Handles the code once without the loop: an exit code merely stays in g_command, and the write on
// leaving does not happen here.
void CRosterMovesScreen::RunCommand(int code) {
    g_command = code;
    HandleCommand();
}
