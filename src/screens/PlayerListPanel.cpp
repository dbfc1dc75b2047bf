// The player list panel's contents (list modes, position filter, the scouting view), its
// sorting by column code, and picking a player from it.
#include "screens/PlayerListPanel.h"

#include <algorithm>

#include "common/objectlists.h"
#include "league/Coach.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "league/sortpredicates.h"
#include "platform/clock.h"
#include "platform/window.h"
#include "teamops/RosterLevels.h"
#include "teamops/scouting.h"
#include "ui/commands.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace {
using CPlayerPredicate = int (*)(const CPlayer*, const CPlayer*);

// A sortable column: its code, its predicate and, for a statistic, the same statistic of
// the prior-season lines.
struct CSortColumn {
    // The codes have gaps (35 is followed by 50, 60 by 70), so a column is found by comparing this
    // value and not by its place in the table.
    int code;
    CPlayerPredicate current;
    // Null where the column has no prior-season predicate; SortByMenuCode then falls back to
    // current, even while prior stats are shown.
    CPlayerPredicate prior;
};

// A new column needs a code that is not yet in the table, since the search stops at the first
// match.
constexpr CSortColumn SORT_COLUMNS[] = {
    {20, ComparePlayersPosition, nullptr},
    {21, ComparePlayersName, nullptr},
    {22, ComparePlayersBats, nullptr},
    {23, ComparePlayersThrows, nullptr},
    {24, ComparePlayersAtBats, ComparePlayersAtBatsRealLife},
    {25, ComparePlayersHits, ComparePlayersHitsRealLife},
    {26, ComparePlayersDoubles, ComparePlayersDoublesRealLife},
    {27, ComparePlayersTriples, ComparePlayersTriplesRealLife},
    {28, ComparePlayersHomeRuns, ComparePlayersHomeRunsRealLife},
    {29, ComparePlayersRunsBattedIn, ComparePlayersRunsBattedInRealLife},
    {30, ComparePlayersBattingAverage, ComparePlayersBattingAverageRealLife},
    {31, ComparePlayersRuns, ComparePlayersRunsRealLife},
    {32, ComparePlayersStolenBases, ComparePlayersStolenBasesRealLife},
    {33, ComparePlayersCaughtStealing, ComparePlayersCaughtStealingRealLife},
    {34, ComparePlayersWalks, ComparePlayersWalksRealLife},
    {35, ComparePlayersStrikeouts, ComparePlayersStrikeoutsRealLife},
    {50, ComparePlayersGamesPitched, ComparePlayersGamesPitchedRealLife},
    {51, ComparePlayersWins, ComparePlayersWinsRealLife},
    {52, ComparePlayersLosses, ComparePlayersLossesRealLife},
    {53, ComparePlayersSaves, ComparePlayersSavesRealLife},
    {54, ComparePlayersEra, ComparePlayersEraRealLife},
    {55, ComparePlayersInningsPitched, ComparePlayersInningsPitchedRealLife},
    {56, ComparePlayersHitsAllowed, ComparePlayersHitsAllowedRealLife},
    {57, ComparePlayersWalksAllowed, ComparePlayersWalksAllowedRealLife},
    {58, ComparePlayersStrikeoutsPitched, ComparePlayersStrikeoutsPitchedRealLife},
    {59, ComparePlayersAverageAllowedVsLeft, ComparePlayersAverageAllowedVsLeftRealLife},
    {60, ComparePlayersAverageAllowedVsRight, ComparePlayersAverageAllowedVsRightRealLife},
    {70, ComparePlayersAverageRating, nullptr},
    {71, ComparePlayersDoublesRating, nullptr},
    {72, ComparePlayersTriplesRating, nullptr},
    {73, ComparePlayersHomeRunRating, nullptr},
    {74, ComparePlayersWalkRating, nullptr},
    {75, ComparePlayersStrikeoutRating, nullptr},
    {76, ComparePlayersAverageRatingVsLeft, nullptr},
    {77, ComparePlayersHomeRunRatingVsLeft, nullptr},
    {78, ComparePlayersAverageRatingVsRight, nullptr},
    {79, ComparePlayersHomeRunRatingVsRight, nullptr},
    {80, ComparePlayersEraRating, nullptr},
    {81, ComparePlayersAverageAllowedRating, nullptr},
    {82, ComparePlayersDoublesAllowedRating, nullptr},
    {83, ComparePlayersHomeRunsAllowedRating, nullptr},
    {84, ComparePlayersWalksAllowedRating, nullptr},
    {85, ComparePlayersStrikeoutsPitchedRating, nullptr},
    {86, ComparePlayersAverageAllowedRatingVsLeft, nullptr},
    {87, ComparePlayersStrikeoutRatingVsLeft, nullptr},
    {88, ComparePlayersAverageAllowedRatingVsRight, nullptr},
    {89, ComparePlayersStrikeoutRatingVsRight, nullptr},
    {90, ComparePlayersAge, nullptr},
    {91, ComparePlayersSpColumn, nullptr},
    {92, ComparePlayersStaColumn, nullptr},
    {93, ComparePlayersBsColumn, nullptr},
    {94, ComparePlayersBhColumn, nullptr},
    {95, ComparePlayersRole, nullptr},
    {96, ComparePlayersDrColumn, nullptr},
    {97, ComparePlayersDsColumn, nullptr},
    {100, ComparePlayersPitcherDefense, nullptr},
    {101, ComparePlayersCatcherDefense, nullptr},
    {102, ComparePlayersFirstBaseDefense, nullptr},
    {103, ComparePlayersSecondBaseDefense, nullptr},
    {104, ComparePlayersThirdBaseDefense, nullptr},
    {105, ComparePlayersShortstopDefense, nullptr},
    {106, ComparePlayersLeftFieldDefense, nullptr},
    {107, ComparePlayersCenterFieldDefense, nullptr},
    {108, ComparePlayersRightFieldDefense, nullptr},
    {109, ComparePlayersHitsTalent, nullptr},
    {110, ComparePlayersDoublesTalent, nullptr},
    {111, ComparePlayersTriplesTalent, nullptr},
    {112, ComparePlayersHomersTalent, nullptr},
    {113, ComparePlayersWalksTalent, nullptr},
    {114, ComparePlayersStrikeoutsTalent, nullptr},
    {115, ComparePlayersHitsAllowedTalent, nullptr},
    {116, ComparePlayersDoublesAllowedTalent, nullptr},
    {117, ComparePlayersHomersAllowedTalent, nullptr},
    {118, ComparePlayersWalksAllowedTalent, nullptr},
    {119, ComparePlayersStrikeoutsPitchedTalent, nullptr},
    {120, ComparePlayersBattersFaced, ComparePlayersBattersFacedRealLife},
    {121, ComparePlayersDoublesAllowed, ComparePlayersDoublesAllowedRealLife},
    {122, ComparePlayersTriplesAllowed, ComparePlayersTriplesAllowedRealLife},
    {123, ComparePlayersHomeRunsAllowed, ComparePlayersHomeRunsAllowedRealLife},
    {124, ComparePlayersWildPitches, ComparePlayersWildPitchesRealLife},
    {125, ComparePlayersGamesStarted, ComparePlayersGamesStartedRealLife},
    {126, ComparePlayersCompleteGames, ComparePlayersCompleteGamesRealLife},
    {127, ComparePlayersShutouts, ComparePlayersShutoutsRealLife},
    {128, ComparePlayersRunsPerNine, ComparePlayersRunsPerNineRealLife},
    {129, ComparePlayersHitsPerNine, ComparePlayersHitsPerNineRealLife},
    {130, ComparePlayersWalksPerNine, ComparePlayersWalksPerNineRealLife},
    {140, ComparePlayersOnBasePct, ComparePlayersOnBasePctRealLife},
    {141, ComparePlayersSluggingPct, ComparePlayersSluggingPctRealLife},
    {142, ComparePlayersAverageVsLeft, ComparePlayersAverageVsLeftRealLife},
    {143, ComparePlayersSluggingVsLeft, ComparePlayersSluggingVsLeftRealLife},
    {144, ComparePlayersAverageVsRight, ComparePlayersAverageVsRightRealLife},
    {145, ComparePlayersSluggingVsRight, ComparePlayersSluggingVsRightRealLife},
    {146, ComparePlayersOnBasePlusSlugging, ComparePlayersOnBasePlusSluggingRealLife},
    {147, ComparePlayersSalary, nullptr},
    {148, ComparePlayersContractYearsLeft, nullptr},
    {149, ComparePlayersExtensionSalary, nullptr},
    {150, ComparePlayersExtensionYears, nullptr},
};

const CSortColumn* FindSortColumn(int code) {
    for (const CSortColumn& column : SORT_COLUMNS)
        if (column.code == code)
            return &column;
    // A code inside a gap, such as 36, ends here, so the caller must test the result before using
    // it.
    return nullptr;
}

// The roster slots a team-based list mode takes its players from; an empty range for the
// modes that take the whole built list or none.
CSlotRange ListModeSlots(int listMode) {
    // The pitcher and batter modes share the active roster's slots; FillPlayers separates the two
    // groups afterwards by m_isPitcher.
    switch (listMode) {
    case PLAYER_LIST_ACTIVE:
    case PLAYER_LIST_ACTIVE_PITCHERS:
    case PLAYER_LIST_ACTIVE_BATTERS:
        return ACTIVE_ROSTER_SLOTS;
    case PLAYER_LIST_AAA:
        return AAA_SLOTS;
    case PLAYER_LIST_AA:
        return AA_SLOTS;
    case PLAYER_LIST_A:
        return A_SLOTS;
    case PLAYER_LIST_DISABLED:
        return DISABLED_LIST_SLOTS;
    default:
        // The zero count is what IsOnListLevel tests to answer false without searching the team.
        return {0, 0};
    }
}

// He must be in the last year of his contract and have either more than 3 years of experience or a
// salary above 100000. With 2 years and exactly 100000 he fails; with 4 years he passes at any
// salary. An extension that already has a salary or the minor-league mark rules him out.
bool IsExtensionCandidate(const CPlayer& player) {
    return player.m_contract.m_years == 1 &&
           (player.m_experience > 3 || player.m_contract.m_salary > 100000) &&
           player.m_extension.m_salary == 0 && player.m_extension.m_isMinorLeague == 0;
}

// The league record's flags, read as off when no league is loaded.
bool LeagueFlag(uint8_t CLeagueRecord::*flag) { return g_league && g_league.get()->*flag != 0; }
} // namespace

// The initializer list comes first because filling reads the list mode, the filter, the team and
// the compact flag. m_bottom covers all the reserved rows, footer included: a top of 100 and 15
// rows of 20 pixels give 400. The scouting view runs last because it works on the players already
// gathered.
CPlayerListPanel::CPlayerListPanel(int left, int top, int right, int rows, int listMode, CTeam* team,
                                   uint8_t compact, int positionFilter)
    : m_bottom(top + LIST_ROW_HEIGHT * rows), m_listMode(listMode), m_positionFilter(positionFilter),
      m_compact(compact), m_team(team) {
    FillAndPlace(left, top, right, rows);
    ApplyScoutingView();
}

// The scout comes from the caller here, so neither the coach system's flag nor challenge mode is
// consulted.
CPlayerListPanel::CPlayerListPanel(int left, int top, int right, int rows, int listMode, CTeam* team,
                                   uint8_t compact, int positionFilter, CSeenOnCopies seen)
    : m_bottom(top + LIST_ROW_HEIGHT * rows), m_listMode(listMode), m_positionFilter(positionFilter),
      m_compact(compact), m_team(team) {
    FillAndPlace(left, top, right, rows);
    // Reserving only avoids regrowth. The pointers in m_players aim at the heap objects the
    // entries own, so they would survive a move of the vector's storage.
    m_copies.reserve(m_players.size());
    // The loop variable is a reference to the list's own pointer, because the list has to be
    // redirected to the copy.
    for (CPlayer*& player : m_players) {
        // The original's address is stored before the next line overwrites the slot; RefreshCopies
        // needs it to copy from the player again.
        m_copies.push_back({std::make_unique<CPlayer>(*player), player});
        player = m_copies.back().copy.get();
    }
    // This must follow the loop: SetScout chooses between copies and the players themselves by
    // whether m_copies is empty.
    SetScout(seen.scout);
}

// Defined here and not in the header, which only forward-declares CTeam and CPlayer; the
// unique_ptr members need the complete types to destroy what they own.
CPlayerListPanel::~CPlayerListPanel() = default;

// Both constructors start here, so the list is already in position order when the second one makes
// its copies, and the copies stand in that same order.
void CPlayerListPanel::FillAndPlace(int left, int top, int right, int rows) {
    FillPlayers();
    // The sort direction is global and may be left over from another list; clearing it gives each
    // new panel the same opening order.
    g_sortDescending = 0;
    ShellSortObjects(m_players, ComparePlayersPosition);
    // A full panel gives its last row to the footer.
    SetGeometry(left, top, right, m_compact != 0 ? rows : rows - 1);
}

void CPlayerListPanel::RefreshCopies() {
    // Each copy is overwritten in place and not replaced, so the pointers in m_players stay valid
    // in whatever order the list has been sorted since.
    for (CCopy& entry : m_copies) {
        *entry.copy = *entry.player;
        // The rating pass follows a full assignment, so it starts from the player's current values
        // and not from ratings an earlier pass had already changed.
        ComputeScoutedRatings(*entry.copy, m_scout);
    }
}

void CPlayerListPanel::FillPlayers() {
    m_players.clear();
    // Extension candidates are listed whatever their position, so the position filter is ignored
    // for them.
    const bool filtered = m_listMode != PLAYER_LIST_EXTENSION_CANDIDATES && m_listMode != PLAYER_LIST_CUSTOM;
    // The list modes below add players through this one gate, which keeps the null test and the
    // position filter the same for them.
    auto take = [&](CPlayer* player) {
        if (player == nullptr)
            return;
        // A filter of 11 keeps only players whose key is 11; a filter of 0 skips the comparison.
        if (filtered && m_positionFilter != 0 && GetPlayerPositionKey(*player) != m_positionFilter)
            return;
        m_players.push_back(player);
    };

    switch (m_listMode) {
    case PLAYER_LIST_ACTIVE:
    case PLAYER_LIST_AAA:
    case PLAYER_LIST_AA:
    case PLAYER_LIST_A:
    case PLAYER_LIST_DISABLED:
    case PLAYER_LIST_ORGANIZATION:
    case PLAYER_LIST_ACTIVE_PITCHERS:
    case PLAYER_LIST_ACTIVE_BATTERS:
    case PLAYER_LIST_EXTENSION_CANDIDATES:
        // Without a team the list stays empty, and the extension mode also keeps its default
        // display mode.
        if (m_team == nullptr)
            return;
        for (CPlayer* player : m_team->m_players) {
            if (player == nullptr)
                continue;
            // Organization mode leaves this true, so it takes every player on the team's built
            // list.
            bool listed = true;
            if (m_listMode == PLAYER_LIST_EXTENSION_CANDIDATES)
                listed = IsExtensionCandidate(*player);
            else if (m_listMode != PLAYER_LIST_ORGANIZATION)
                listed = IsOnListLevel(player->m_id);
            // The pitcher and batter modes narrow the roster test above, so a player must pass
            // both.
            if (m_listMode == PLAYER_LIST_ACTIVE_PITCHERS)
                listed = listed && player->m_isPitcher != 0;
            else if (m_listMode == PLAYER_LIST_ACTIVE_BATTERS)
                listed = listed && player->m_isPitcher == 0;
            if (listed)
                take(player);
        }
        // Set even when no candidate was found, so an empty list still has the extension columns.
        if (m_listMode == PLAYER_LIST_EXTENSION_CANDIDATES)
            m_displayMode = LIST_VIEW_EXTENSION;
        return;
    case PLAYER_LIST_FREE_AGENTS: {
        // During free agency the players without experience belong to the draft.
        const bool freeAgency = LeagueFlag(&CLeagueRecord::m_isFreeAgencyPeriod);
        // Outside the free agency period an eligible player with 0 experience is listed too;
        // during it he needs at least 1.
        for (const auto& player : g_allPlayers)
            if (player && player->m_isDraftEligible != 0 && player->m_isEmptySlot == 0 &&
                (player->m_experience > 0 || !freeAgency))
                take(player.get());
        return;
    }
    case PLAYER_LIST_DRAFT_POOL: {
        // While the initial draft is pending every eligible player is in the pool, veterans
        // included; otherwise only those with 0 experience are.
        const bool initialDraft = LeagueFlag(&CLeagueRecord::m_isInitialDraftPending);
        for (const auto& player : g_allPlayers)
            if (player && player->m_isEmptySlot == 0 && player->m_isDraftEligible != 0 &&
                (player->m_experience == 0 || initialDraft))
                take(player.get());
        return;
    }
    case PLAYER_LIST_RETIRED:
        for (const auto& player : g_retiredPlayers)
            take(player.get());
        return;
    // The custom mode ends here with an empty list. Its creator adds the players after
    // construction, so the constructor's scouting pass has seen none of them.
    default:
        return;
    }
}

// When this returns early, m_scout stays null and the ratings are left as they are.
void CPlayerListPanel::ApplyScoutingView() {
    if (m_team == nullptr || !LeagueFlag(&CLeagueRecord::m_isCoachSystemOn))
        return;
    const CTeam* viewer = m_team;
    if (g_league->m_isChallengeMode != 0 && m_team->m_isHumanManaged == 0) {
        // A challenge player sees other clubs only through his own scouting director.
        m_scoutingTeam = std::make_unique<CTeam>();
        // m_scout keeps the pointer that GetCoach returns, so this team is held in a member and
        // not in a local that would be gone after the call. Its coaches are loaded separately,
        // before the scouting director is asked for.
        m_scoutingTeam->Load(g_league->m_humanTeam);
        m_scoutingTeam->LoadCoaches();
        viewer = m_scoutingTeam.get();
    }
    SetScout(viewer->GetCoach(COACH_JOB_SCOUTING_DIRECTOR));
}

// Only changes the ratings and does not draw, so a caller that switches scouts on a visible panel
// has to call Draw itself.
void CPlayerListPanel::SetScout(const CCoach* scout) {
    m_scout = scout;
    // With copies, the listed players stay untouched. Without them, the loop below works on the
    // shared player objects, so the scouted view is not confined to this panel.
    if (!m_copies.empty()) {
        RefreshCopies();
        return;
    }
    for (CPlayer* player : m_players)
        ComputeScoutedRatings(*player, m_scout);
}

bool CPlayerListPanel::IsOnListLevel(int playerId) const {
    const CSlotRange slots = ListModeSlots(m_listMode);
    if (m_team == nullptr || playerId == 0 || slots.count == 0)
        return false;
    // Slot 0 is a valid find, so only a negative result means absent.
    return m_team->FindSlot(slots, playerId) >= 0;
}

// With m_showPriorStats set, code 28 sorts by ComparePlayersHomeRunsRealLife; code 90 has no prior
// predicate and sorts by ComparePlayersAge either way.
void CPlayerListPanel::SortByMenuCode(int code) {
    const CSortColumn* column = FindSortColumn(code);
    if (column == nullptr)
        return;
    const CPlayerPredicate predicate =
        m_showPriorStats != 0 && column->prior != nullptr ? column->prior : column->current;
    ShellSortObjects(m_players, predicate);
    // Only the scroll position is reset. m_selectedRow is a row of the page and not a player, so
    // the mark stays in place while the player under it may change.
    m_firstRow = 0;
    Draw();
}

// RowAtMouse gives an index into the whole list, so no scroll offset is added here; a negative
// index becomes id 0, meaning nobody.
int CPlayerListPanel::PlayerIdAtMouse() const {
    const int index = RowAtMouse();
    return index < 0 ? 0 : m_players[static_cast<std::size_t>(index)]->m_id;
}

// The row counts from the top of the page, not of the list: with 20-pixel rows, row 3 is framed
// from m_top + 65 to m_top + 85. The call leaves g_colorIndex changed.
void CPlayerListPanel::DrawSelectionFrame(int row, int color) const {
    const int bandTop = m_top + 5 + LIST_ROW_HEIGHT * row;
    g_colorIndex = color;
    DrawFrame(m_left + 1, bandTop, m_left + 550, bandTop + LIST_ROW_HEIGHT);
}

// Runs its own input loop until a player is picked or the choice is cancelled. It starts by
// drawing only the mark, so the panel must already be on the screen.
int CPlayerListPanel::PickPlayer() {
    if (m_players.empty() || m_visibleRows <= 0)
        return 0;
    DrawSelectionFrame(m_selectedRow, 2);
    PresentScreen();
    for (;;) {
        // Cleared on every pass, so the tests at the end of the loop react only to a command
        // raised during this pass.
        g_command = CMD_NONE;
        LoopIdleHook();
        if (PollLeftClick()) {
            const int id = PlayerIdAtMouse();
            if (id != 0) {
                // Waiting for the release keeps the same press from being read again by whatever
                // polls the mouse next.
                WaitLeftButtonRelease();
                return id;
            }
            // A click that found no player cancels only below or to the right of the panel; above
            // or to the left of it, the loop goes on.
            if (GetMouseY() > m_bottom || GetMouseX() > m_right) {
                WaitLeftButtonRelease();
                return 0;
            }
        }
        CWindowMessage message;
        if (PeekWindowMessage(message, true)) {
            DispatchWindowMessage(message);
            if (message.message == WM_KEYDOWN) {
                switch (message.key) {
                case VK_RETURN: {
                    // The mark is a page row, so the scroll offset is added: first row 10 and mark
                    // 3 mean index 13. On a short or empty page position the range test fails and
                    // the loop continues.
                    const int index = m_firstRow + m_selectedRow;
                    if (index >= 0 && index < RowCount())
                        return m_players[static_cast<std::size_t>(index)]->m_id;
                    break;
                }
                case VK_ESCAPE:
                    // Escape goes through the command so that it shares the exit below with a
                    // window close.
                    g_command = CMD_CLOSE;
                    break;
                case VK_UP:
                    MoveSelectionUp();
                    break;
                case VK_DOWN:
                    MoveSelectionDown();
                    break;
                default:
                    break;
                }
            }
        }
        // A window close cancels like Escape; a restored display gets the panel back.
        if (g_command == CMD_CLOSE || g_command == CMD_QUIT) {
            // The command is used up here, so the caller sees only the 0 and does not close as
            // well.
            g_command = CMD_NONE;
            return 0;
        }
        if (g_command == CMD_REDRAW) {
            // Draw paints the page without the mark, so the frame has to be added and the screen
            // presented again.
            Draw();
            DrawSelectionFrame(m_selectedRow, 2);
            PresentScreen();
        }
    }
}

void CPlayerListPanel::ShowSelectionMove(int oldRow) const {
    // The old frame is erased first because scrolling leaves the mark on the same row; in the
    // reverse order the erase would remove the new frame.
    DrawSelectionFrame(oldRow, 0);
    DrawSelectionFrame(m_selectedRow, 2);
    // The pause sets the pace at which a held arrow key moves the mark.
    WaitTicks(50);
    PresentScreen();
}

// With 15 visible rows the list scrolls from row 11 on, with 8 from row 7. Above that limit only
// the mark moves.
void CPlayerListPanel::MoveSelectionDown() {
    const int oldRow = m_selectedRow;
    // The mark scrolls the list from the page's last row on, at the twelfth at most.
    if (m_selectedRow >= std::min(11, m_visibleRows - 1)) {
        ScrollDown();
    } else {
        // Stops at the last player: with 5 players, first row 0 and mark 4, the next index would
        // be 5.
        if (m_firstRow + m_selectedRow + 1 >= RowCount())
            return;
        ++m_selectedRow;
    }
    ShowSelectionMove(oldRow);
}

void CPlayerListPanel::MoveSelectionUp() {
    const int oldRow = m_selectedRow;
    // Returning here also skips the redraw and its pause when there is nowhere to go.
    if (m_firstRow == 0 && m_selectedRow == 0)
        return;
    if (m_selectedRow == 0)
        ScrollUp();
    else
        --m_selectedRow;
    ShowSelectionMove(oldRow);
}
