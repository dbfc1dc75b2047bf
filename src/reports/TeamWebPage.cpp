// team<n>.htm: the team report with season figures, the lineups, the pitching staff and the
// links to the team's other pages.
#include <string>

#include "common/TextColumns.h"
#include "common/InningRate.h"
#include "common/helpers.h"
#include "common/objectlists.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/ReportFile.h"
#include "league/Team.h"
#include "league/sortpredicates.h"
#include "league/texttables.h"
#include "reports/TeamReportBlocks.h"
#include "reports/WebPages.h"
#include "stats/BoxScore.h"

namespace {

// Despite the name, lineup rows use this width as well as staff rows, since both come from
// SlotRow.
constexpr int STAFF_ROW_WIDTH = 38;

void BatterFigures(std::string& row, const CPlayer& player) {
    const CSeasonBattingLine& line = player.m_seasonBatting;
    AddColumn(row, FormatDecimal(line.m_avg, 3), 5);
    AddColumn(row, IntToString(line.m_homeRuns), 3);
    AddColumn(row, IntToString(line.m_rbi), 3);
    AddColumn(row, IntToString(line.m_stolenBases), 2);
}

void PitcherFigures(std::string& row, const CPlayer& player) {
    const CSeasonPitchingLine& line = player.m_seasonPitching;
    AddColumn(row, FormatEra(line), 5);
    AddColumn(row, IntToString(line.m_wins), 2);
    AddColumn(row, IntToString(line.m_losses), 2);
    AddColumn(row, IntToString(line.m_saves), 2);
    AddColumn(row, IntToString(line.m_completeGames), 2);
    AddColumn(row, IntToString(line.m_shutouts), 3);
}

// Each heading has to fit the widths in its function. The batter columns 5, 3, 3 and 2 with one
// blank each make 17 characters, the length of their heading; the pitcher columns 5, 2, 2, 2, 2
// and 3 make 22 the same way.
const CRosterExtras WEB_ROSTER = {"   AVG  HR RBI SB", BatterFigures, "   ERA  W  L  S CG SHO",
                                  PitcherFigures};

// A hand as one character; a byte that is no letter of a hand never reaches the page raw.
char HandChar(char hand) {
    // Through unsigned char, a byte such as 0xE9 compares as 233 whether plain char is signed or
    // not, so it fails the upper bound and becomes a blank. Printable ASCII passes, not just
    // letters.
    const unsigned char byte = static_cast<unsigned char>(hand);
    return byte >= 32 && byte != 0xA7 && byte < 0x7F ? hand : ' ';
}

// "  k) " alone when nobody is found; else the player's link, number, hand and name.
std::string SlotRow(const CPlayer* player, int k, char hand) {
    std::string row;
    if (player)
        row = PlayerLinkTarget(player->m_id) + "  " + IntToString(k) + ")  " + HandChar(hand) + " " +
              SanitizeName(player->FirstName()) + " " + SanitizeName(player->LastName()) + '\xA7';
    else
        row = "  " + IntToString(k) + ") ";
    // The width counts the link target as well as the visible text. A longer row is not cut, so
    // whatever the caller appends then starts further right.
    PadWithBlanks(row, STAFF_ROW_WIDTH);
    return row;
}

// Only players of the active roster count; the list holds it.
const CPlayer* RosterPlayer(const CTeam& team, int id) { return id > 0 ? team.FindPlayer(id) : nullptr; }

void AddLineups(CReportText& text, const CTeam& team) {
    // Stored order: vs right-handers, the same with the designated hitter, vs left-handers, ...
    const char* const HEADINGS[TEAM_ORDER_COUNT] = {
        "6  LINEUP VS RHP :", "6  LINEUP VS RHP+DH :", "6  LINEUP VS LHP :", "6  LINEUP VS LHP+DH :"};
    // The order number indexes the headings, so they must follow the stored order. If
    // TEAM_ORDER_COUNT grew past 4, the added headings would be null pointers.
    for (int order = 0; order < TEAM_ORDER_COUNT; ++order) {
        text.Line(HEADINGS[order]);
        for (int batter = 0; batter < TEAM_LINEUP_SIZE; ++batter) {
            const CLineupEntry* entry = team.LineupEntry(order, batter);
            // Every batting slot gets a line. A missing entry prints as position 0, while an entry
            // whose player is not found keeps its position beside an empty numbered slot.
            const CPlayer* player = entry ? RosterPlayer(team, entry->m_playerId) : nullptr;
            text.Line(SlotRow(player, batter + 1, player ? player->m_bats : ' ') + "  " +
                      PositionName(entry ? entry->m_position : 0));
        }
        text.Blank();
    }
    text.Blank();
}

// N is deduced from the slot array, so the loop stops at the array's end even when used is larger;
// a smaller used hides the last slots.
template <std::size_t N>
void AddStaffSection(CReportText& text, const CTeam& team, const char* heading, const int16_t (&slots)[N],
                     int used, bool placeholders) {
    text.Line(heading);
    for (int k = 0; k < used && k < static_cast<int>(N); ++k) {
        const CPlayer* player = RosterPlayer(team, slots[k]);
        // The number is the slot's, not a running count: without placeholders, slots holding 12, 0
        // and 15 print as 1) and 3) if both players are found.
        if (player || placeholders)
            text.Line(SlotRow(player, k + 1, player ? player->m_throws : ' '));
    }
    text.Blank();
}

void AddPitchingStaff(CReportText& text, const CTeam& team) {
    // The rotation alone keeps a numbered line for a vacant spot; the relief sections drop theirs
    // and may show just the heading.
    AddStaffSection(text, team, "6  STARTING ROTATION :", team.m_rotation, 5, true);
    AddStaffSection(text, team, "6  MOPUP RELIEVER :", team.m_mopUpRelievers, 3, false);
    AddStaffSection(text, team, "6  MIDDLE RELIEVER :", team.m_middleRelievers, 4, false);
    // The fourth set-up slot is not shown.
    AddStaffSection(text, team, "6  SETUP MEN :", team.m_setupRelievers, 3, false);
    AddStaffSection(text, team, "6  CLOSER :", team.m_closers, 2, false);
}

struct CTeamLink {
    // A pointer to member lets the constant tables name a league setting whose value is read when
    // the link is added.
    uint8_t CLeague::*option; // null: always
    const char* prefix;
    const char* suffix;
    const char* text;
};

// The top prospects page is written with the team reports, so its link follows them too.
const CTeamLink REPORT_LINKS[] = {
    {nullptr, "team", "rr.htm", "   Ratings Report"},
    {&CLeague::m_htmlIncludeTeamReports, "team", "pr.htm", "   Top Prospects Report"},
    {&CLeague::m_htmlIncludeBattingReport, "team", "b.htm", "   Batting Stats"},
    {&CLeague::m_htmlIncludePitchingReport, "team", "p.htm", "   Pitching Stats"},
    {&CLeague::m_htmlIncludeFieldingReport, "team", "f.htm", "   Fielding Stats"},
    {&CLeague::m_htmlIncludeTeamReports, "team", "m.htm", "   Minor League Report"},
    {&CLeague::m_htmlIncludeTeamReports, "team", "sa.htm", "   Team Salary Report"},
    {&CLeague::m_htmlIncludeTeamReports, "team", "fi.htm", "   Team Financial Report"},
    {&CLeague::m_htmlIncludeTeamReports, "team", "co.htm", "   Team Coaching Staff Report"},
};
const CTeamLink NEWS_LINKS[] = {
    {&CLeague::m_htmlIncludeTeamNews, "tnews", ".htm", "   General News"},
    {&CLeague::m_htmlIncludeTeamNews, "tinj", ".htm", "   Injury News"},
    {&CLeague::m_htmlIncludeTeamNews, "ttrans", ".htm", "   Transactions News"},
    {&CLeague::m_htmlIncludeTeamNews, "tdev", ".htm", "   Player Development"},
};
const CTeamLink HISTORY_LINK = {&CLeague::m_htmlIncludeTeamHistory, "this", ".htm", "   Team History"};

// Without a loaded league, just the links with a null option are on.
bool IsOn(const CTeamLink& link) { return !link.option || (g_league && (*g_league).*link.option != 0); }

// The team number goes between prefix and suffix: team 7 with "team" and "rr.htm" gives
// team7rr.htm.
void AddLink(CReportText& text, const CTeamLink& link, const std::string& number) {
    if (IsOn(link))
        text.Line(PageLinkLine(link.prefix + number + link.suffix, link.text));
}

void AddLinkSections(CReportText& text, const CTeam& team) {
    const std::string n = IntToString(team.m_number);
    text.Rule();
    text.Line("6 AVAILABLE REPORTS :");
    for (const CTeamLink& link : REPORT_LINKS)
        AddLink(text, link, n);
    // The first entry decides for the whole section, which works because all the news links share
    // one option. A news link with another option would need a different test here.
    if (IsOn(NEWS_LINKS[0])) {
        text.Rule();
        text.Line("6 TEAM NEWS :");
        for (const CTeamLink& link : NEWS_LINKS)
            AddLink(text, link, n);
    }
    // The history link has no rule or heading of its own, so it follows directly on whichever
    // section came last.
    AddLink(text, HISTORY_LINK, n);
}

} // namespace

// Collects the whole page in memory and writes it at the end. On the way it rebuilds the team's
// player list and changes the global sort direction, so a caller can't rely on an earlier order of
// either.
bool WriteTeamWebPage(CTeam& team, bool withLinks) {
    team.BuildActiveRosterList();
    // The direction is global: it is 0 for the position sort and then set to 1, whatever it was
    // before.
    g_sortDescending = 0;
    ShellSortObjects(team.m_players, ComparePlayersPosition);
    g_sortDescending = 1;

    CReportText text;
    AddTeamHeaderBlock(text, team,
                       "2  " + SanitizeName(team.GetName()) + " " + SanitizeName(team.GetNickname()) +
                           " Pages :");
    AddTeamRosterBlock(text, team, &WEB_ROSTER);
    AddTeamDisabledListBlock(text, team);
    text.Rule();

    // Lineups and staff name only players of the active roster, in slot order.
    team.BuildActiveRosterList();
    // RosterPlayer searches the list the team holds at this moment, so lineups and staff must come
    // after the rebuild above; with another list loaded, slots could come out empty or name
    // players off the roster.
    AddLineups(text, team);
    AddPitchingStaff(text, team);

    if (!withLinks) {
        // The result is kept so that the organisation list is rebuilt even when the write fails.
        const bool written = WriteReportFile(text);
        team.BuildOrganizationList();
        return written;
    }
    AddLinkSections(text, team);
    return WriteReportFile(text);
}
