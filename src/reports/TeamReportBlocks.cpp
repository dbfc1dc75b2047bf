/*
 * Appends the header, roster and disabled list blocks to a report text that the caller owns and
 * writes. The roster and disabled list blocks both work on team.m_players: the first expects it
 * filled and reorders it, the second replaces it, so the roster has to be printed before the
 * disabled list. Rows follow the list's current order, which makes the sort before a group part of
 * its output.
 */
#include "reports/TeamReportBlocks.h"

#include "common/TextColumns.h"
#include "common/InningRate.h"
#include "common/helpers.h"
#include "common/objectlists.h"
#include "league/Injuries.h"
#include "league/InjuryTable.h"
#include "league/Player.h"
#include "league/ReportFile.h"
#include "league/Team.h"
#include "league/sortpredicates.h"
#include "league/texttables.h"

namespace {

constexpr int ROSTER_NAME_WIDTH = 38;
constexpr const char* ROSTER_HEADER = "3  No Name                 Pos   Birthdate   Bats Throws";

std::string Record(int wins, int losses) {
    return IntToString(wins) + " Wins, " + IntToString(losses) + " Losses";
}

std::string FullName(const CPlayer& player) {
    return SanitizeName(player.FirstName()) + " " + SanitizeName(player.LastName());
}

// The heading is printed before the players are tested, so a group nobody belongs to still shows
// its heading.
template <typename Test>
void AddGroup(CReportText& text, const CTeam& team, const char* heading, Test test, RosterRowExtra extra) {
    text.Line(heading);
    for (const CPlayer* player : team.m_players)
        if (test(*player))
            text.Line(TeamRosterRow(*player, extra));
}

} // namespace

void AddTeamHeaderBlock(CReportText& text, const CTeam& team, const std::string& titleLine) {
    text.Line(titleLine);
    text.Blank();
    text.Rule();
    text.Line("6  MANAGER  : " +
              (team.m_isHumanManaged ? SanitizeName(team.GetManager()) : std::string("Computer Manager")));
    text.Line("6  RECORD   : " + Record(team.m_wins, team.m_losses) + ", " + FormatDecimal(team.m_winPct, 3) +
              " Winning Pct.");
    // The games behind are added from second place down. Place 2 with 4.5 games behind adds ", 4.5
    // Games behind Leader"; a division leader's line ends at "in Division".
    const int place = team.m_divisionPlace;
    std::string position = "6  POSITION : " + IntToString(place) + OrdinalSuffix(place) + " in Division";
    if (place > 1)
        position += ", " + FormatDecimal(team.m_gamesBehind, 1) + " Games behind Leader";
    text.Line(position);
    text.Blank();
    text.Line("3  HOME RECORD        : " + Record(team.m_homeWins, team.m_homeLosses));
    text.Line("3  AWAY RECORD        : " + Record(team.m_awayWins, team.m_awayLosses));
    text.Line("3  1-RUN GAMES RECORD : " + Record(team.m_oneRunWins, team.m_oneRunLosses));
    text.Line("3  X-INNINGS RECORD   : " + Record(team.m_extraInningWins, team.m_extraInningLosses));
    text.Line("3  RECORD VS RHP      : " + Record(team.m_winsVsRhp, team.m_lossesVsRhp));
    text.Line("3  RECORD VS LHP      : " + Record(team.m_winsVsLhp, team.m_lossesVsLhp));
    text.Blank();
    text.Line("3  TEAM BATTING AVG   : " + FormatDecimal(team.m_battingTotals.m_avg, 3));
    text.Line("3  TEAM ERA           : " + FormatEra(team.m_pitchingTotals));
}

std::string TeamRosterRow(const CPlayer& player, RosterRowExtra extra) {
    std::string row = PlayerLinkRow(
        player.m_id, "  " + PadLeftToWidth(IntToString(player.m_uniformNumber), 2) + " " + FullName(player),
        ROSTER_NAME_WIDTH);
    AddColumn(row, PositionAbbrev(player.m_position), 3);
    row += ' ';
    AddColumn(row,
              IntToString(player.m_birthMonth) + "/" + IntToString(player.m_birthDay) + "/" +
                  IntToString(player.m_birthYear),
              10);
    AddColumn(row, HandednessName(player.m_bats), 6);
    AddColumn(row, HandednessName(player.m_throws), 6);
    // The extra columns go last, after the blank that AddColumn leaves, so a null callback gives
    // the plain row that fits ROSTER_HEADER.
    if (extra)
        extra(row, player);
    return row;
}

void AddTeamRosterBlock(CReportText& text, CTeam& team, const CRosterExtras* extras) {
    text.Rule();
    text.Line("6  ACTIVE ROSTER");
    text.Blank();
    text.Line("6  BATTERS:");
    RosterRowExtra extra = extras ? extras->batterColumns : nullptr;
    text.Line(std::string(ROSTER_HEADER) + (extras ? extras->batterHeader : ""));
    // The batter groups go by fielding position: 2, then 3 to 6, then everything above 6. Position
    // 1 matches none of them, which keeps pitchers out of this half.
    AddGroup(
        text, team, "6  CATCHER", [](const CPlayer& p) { return p.m_position == 2; }, extra);
    AddGroup(
        text, team, "6  INFIELD", [](const CPlayer& p) { return p.m_position >= 3 && p.m_position <= 6; },
        extra);
    AddGroup(
        text, team, "6  OUTFIELD", [](const CPlayer& p) { return p.m_position > 6; }, extra);
    text.Blank();
    text.Line("6  PITCHERS:");
    extra = extras ? extras->pitcherColumns : nullptr;
    text.Line(std::string(ROSTER_HEADER) + (extras ? extras->pitcherHeader : ""));
    // This sort reorders the team's own list, so it has to wait until the batter groups have been
    // printed in position order. The flag is global and must be set before sorting.
    g_sortDescending = 1;
    ShellSortObjects(team.m_players, ComparePlayersOverallValue);
    // Pitchers are chosen by role instead of position: 1 is a starter and above 1 the bullpen. A
    // player with role 0 appears in neither group.
    AddGroup(
        text, team, "6  STARTERS", [](const CPlayer& p) { return p.m_pitcherRole == 1; }, extra);
    AddGroup(
        text, team, "6  BULLPEN", [](const CPlayer& p) { return p.m_pitcherRole > 1; }, extra);
}

void AddTeamDisabledListBlock(CReportText& text, CTeam& team) {
    // The team is left holding the disabled list, also when it is empty, so a caller that needs
    // another list afterwards must build it again.
    team.BuildDisabledList();
    if (team.m_players.empty())
        return;
    text.Rule();
    text.Line("6  DISABLED LIST :");
    text.Blank();
    text.Line("6  Player                    Recovery Time       Days on DL left ");
    for (const CPlayer* player : team.m_players) {
        std::string row = PlayerLinkRow(player->m_id, "  " + FullName(*player), ROSTER_NAME_WIDTH);
        AddColumn(row, FormatInjuryDuration(player->m_injuryDays), 15);
        AddColumn(row, IntToString(player->m_dlDaysLeft) + " days", 15);
        text.Line(row);
        text.Line("3  Diagnosis : " + SanitizeName(GetInjuryTypeName(player->m_injuryType)) + " ");
    }
}
