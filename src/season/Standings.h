// The standings of a group of teams (a division, or a league for the wild card): games behind,
// places and magic numbers computed from the won-lost counters that every game keeps, and the
// texts of the standings cells. The one routine that stores games behind, places and magic
// numbers: the season's day change stores them, the main screen's standings show them.
//
// Also the teams of the league's divisions as the standings and the team pick list load them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/objectlists.h"

class CLeague;
class CLeagueStep;
class CTeam;
struct CLeagueConference;

// The magic number of a team that does not lead its division.
constexpr int MAGIC_NUMBER_NONE = 1000;

// Sorts the list by winning percentage in the direction g_sortDescending holds, measures every
// team's games behind from the first, then sorts by games behind (equal ones by winning
// percentage, higher first; g_sortDescending is left at 0) and moves the values so that the
// leader has 0. With complete, it also gives each team its place (every team 0 games behind
// is first) and, when the list has more than one team, each leader the magic number
// season games - games played - the whole part of the second team's games behind (others
// MAGIC_NUMBER_NONE), and saves every team under its number. Without complete nothing is saved.
void ComputeStandings(CObjectList<CTeam>& teams, bool complete);
void ComputeStandings(std::vector<CTeam*>& teams, bool complete);
// The same complete computation without a save: the standings a screen shows, which only
// looks (the day change has stored them; the files are never written by a look).
void ComputeStandingsUnsaved(CObjectList<CTeam>& teams);
void ComputeStandingsUnsaved(std::vector<CTeam*>& teams);
// The day change's complete computation for teams of which only the Teams.dat record is loaded
// (LoadDivisionTeamRecords): saves that record alone, and only of a team whose games behind,
// place or magic number changed. The files end as ComputeStandings(teams, true) leaves them.
void UpdateStandingsRecords(CObjectList<CTeam>& teams);
// The same for teams loaded whole (a screen that shows the standings it stores): a look at
// standings already stored writes nothing. beforeFirstSave runs once before the first record
// is saved (its caller opens the step the saves belong to).
void UpdateStandingsRecords(std::vector<CTeam*>& teams, const std::function<void()>& beforeFirstSave = {});

// Runs compute, a complete computation of the standings of division d of league l
// (ComputeStandings, UpdateStandingsRecords or ComputeStandingsUnsaved of its teams), from the
// sort direction the day change stores them from: highest percentage first for the first
// division of the leagues (league by league) that holds a team, lowest first for every later
// one (the direction the one before leaves). Teams equal in games behind and percentage take
// their places from it, so every routine that stores standings sorts from it: whoever stores a
// division last, its places are the ones the day change gave it. g_sortDescending is put back
// as the caller left it.
void InStoredStandingsDirection(const CLeague& league, int l, int d, const std::function<void()>& compute);

// The standings a game booked in the step moved (a game played here or imported), stored in
// that step as the day change stores them (CLeague::UpdateAllStandings); a step that failed
// writes nothing more.
void StoreBookedGameStandings(const CLeagueStep& step);

// Cell texts.
// "-" for the leader; one decimal, without ".0" (3, 2.5, .5).
std::string FormatGamesBehind(double gamesBehind);
// " " for none, W3 for three wins in a row, L2 for two losses.
std::string FormatStreak(int streak);
// "-" for none, "*" once clinched (0 or below), else the number.
std::string FormatMagicNumber(int magicNumber);
// Wins and losses of the last ten games: 7-3.
int LastTenWins(const CTeam& team);
int LastTenLosses(const CTeam& team);
std::string FormatLastTen(const CTeam& team);

// Team numbers of division d (0..2) of a league, in slot order: the slots holding a team
// 1..the league's team count (others are skipped).
std::vector<int> DivisionTeamNumbers(const CLeagueConference& league, int division);
// Team n loaded from the team file; null when n is no team of the league or its record is
// not team n's (a missing or damaged Teams.dat), so nothing is shown or saved for it.
std::unique_ptr<CTeam> LoadLeagueTeam(int number);
// The loaded teams of a division, in slot order.
CObjectList<CTeam> LoadDivisionTeams(const CLeagueConference& league, int division);
// The same teams with only their Teams.dat record read (CTeam::LoadRecord).
CObjectList<CTeam> LoadDivisionTeamRecords(const CLeagueConference& league, int division);
