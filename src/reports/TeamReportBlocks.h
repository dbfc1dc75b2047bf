// The blocks of the team report that the team's web page shares: the header (manager,
// record, place, split records, team figures), the active roster in position groups and
// the disabled list with each player's injury.
#pragma once

#include <string>

class CPlayer;
class CReportText;
class CTeam;

// The title line as given, then the manager, record, place, split records and team figures.
void AddTeamHeaderBlock(CReportText& text, const CTeam& team, const std::string& titleLine);

// Extra columns a caller appends to each roster row (the web page adds figures).
using RosterRowExtra = void (*)(std::string& row, const CPlayer& player);

// The batters' and the pitchers' extra columns with the headings they add to the header.
struct CRosterExtras {
    const char* batterHeader;
    RosterRowExtra batterColumns;
    const char* pitcherHeader;
    RosterRowExtra pitcherColumns;
};

// One roster row: link, uniform number and name in a 38-wide field, position, birth date,
// bats and throws, then the extra columns when given.
std::string TeamRosterRow(const CPlayer& player, RosterRowExtra extra = nullptr);

// The batters and pitchers of team.m_players, which holds the active roster sorted by
// position. The batter groups keep that order; the pitchers are sorted by their value as
// a starter (highest first), which the list keeps afterwards.
void AddTeamRosterBlock(CReportText& text, CTeam& team, const CRosterExtras* extras = nullptr);

// Rebuilds team.m_players as the disabled list and writes it; nothing for an empty list.
void AddTeamDisabledListBlock(CReportText& text, CTeam& team);
