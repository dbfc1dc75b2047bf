// Filling a new league with players: one routine and one deal rule for every league the
// program makes from scratch (the template league of the program folder and the generated test
// league of the tests and benchmarks).
#pragma once

#include <memory>
#include <vector>

class CTeam;

// The deal of a new league: every player of g_allPlayers, position key by position key
// (2..10 the fielders and designated hitters, 11 starters, 12 middle relievers, 13 closers),
// each key by overall value in a snake over its own drawn order of the teams, the key's last
// players (fewer than a round) to the teams holding the fewest players so far; each player
// signed with CTeam::AddPlayerToOrganization.
void DealPlayersToTeams(const std::vector<std::unique_ptr<CTeam>>& teams);

// Then, for each team and without news lines: CTeam::AutoManageRoster, the minor-league clubs
// filled (FillMinorLeagueRosters, when asked) and CTeam::AutoManageRoster again. The caller
// saves the team. False when a write failed.
bool ManageNewTeamRosters(CTeam& team, bool fillMinorClubs);

// The players of a new league whose record is g_league and whose teams 1..team count are in
// Teams.dat: 42 generated per team (GenerateLeaguePlayers, the free-agency round left at 0) and
// loaded, dealt (DealPlayersToTeams, each team saved), every team given the era's rotation size
// (ApplyEraRotationSize), each team's rosters managed (ManageNewTeamRosters, saved), then every
// player marked (MarkEstablishedPlayers) and saved (SaveAllPlayers). The players in memory are
// read back from players.dat before they are marked, so the records keep the true ratings
// rather than a scout's view, and the contract terms the management gave are carried over.
// False when a write failed (after the message).
bool AssembleLeaguePlayers(bool fillMinorClubs);
