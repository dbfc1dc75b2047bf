// The league structure editor: divisions added and deleted, teams added, imported from the
// historical database, exchanged and deleted. Team numbers are positions, so every change of
// the teams ends in RenumberTeamFiles, which numbers all teams afresh (league by league,
// division by division, by name) and moves each team's files and record-book section along.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "common/objectlists.h"
#include "league/Team.h"
#include "ui/ScreenButtons.h"

// The editor's button codes (e = league entry 0..1, d = division 0..2, n = team number).
constexpr int STRUCTURE_ADD_DIVISION = 1;     // + e
constexpr int STRUCTURE_DELETE_DIVISION = 10; // + 10 e + d
constexpr int STRUCTURE_ADD_TEAM = 30;        // + 10 e + d
constexpr int STRUCTURE_IMPORT_TEAM = 50;     // + 10 e + d
constexpr int STRUCTURE_EXCHANGE = 100;       // + n
constexpr int STRUCTURE_DELETE_TEAM = 200;    // + n

constexpr int STRUCTURE_MAX_TEAMS = 40;
constexpr int STRUCTURE_DIVISION_TEAMS = 10;

// What League Setup runs for "Edit League Structure": creates the editor, runs it, deletes
// it. The code the editor ended on stays in g_command.
void RunLeagueStructureEditor();

class CLeagueStructureEditor {
public:
    // Rebuilds the main menu bar, fills the team lists from the division tables and draws.
    CLeagueStructureEditor();
    CLeagueStructureEditor(const CLeagueStructureEditor&) = delete;
    CLeagueStructureEditor& operator=(const CLeagueStructureEditor&) = delete;

    // Until Escape (CMD_CLOSE), CMD_QUIT or a menu code 2000..2999, which stays in g_command.
    void Run();
    // Background, title, the league panels, the buttons (focus on the first) and the menu bar.
    void Redraw();
    // The league panels, with the standings of the listed teams as they stand: a drawing writes
    // nothing (the standings a change moves are saved by its step, with the teams renumbered).
    void Draw();
    // The teams of a division of the lists in standings order, their standings worked out (as
    // the day change sorts them) and not saved.
    std::vector<CTeam*> DivisionStandings(int entry, int division);
    // One of the editor's codes, as one step; the caller redraws.
    void HandleCommand(int code);
    // What the command just committed did (team numbers changed, players dumped), told over
    // the editor drawn again: never before its step holds, nothing of one undone.
    void TellWhatChanged();

    // The lists from the division slots of the leagues in use: a slot is taken only when it
    // holds a team of the league whose record carries that number.
    void FillTeamLists();

    void AddDivision(int entry);
    // Asks first; releases the division's players, fires their coaches, moves the later
    // divisions up and renumbers.
    void DeleteDivision(int entry, int division);
    // "New Team", refused in a full division or a league of 40 teams.
    void AddTeam(int entry, int division);
    // The historical team dialog, then the team with its players, coaches and finances.
    void ImportTeam(int entry, int division);
    // Asks for the second team, then whether to exchange.
    void Exchange(int number);
    // The two teams' records change places; each place keeps its staff. Renumbers.
    void ExchangeTeams(int first, int second);
    // Asks first; releases the players, fires the coaches and renumbers.
    void DeleteTeam(int number);
    // The postseason rounds for the smaller division count of the leagues in use.
    void SetUpPostseasonFormat();

    // Numbers all teams of the lists afresh and moves their files and records with them
    // (RenumberTeamFilesEditor.cpp). m_teamCount must hold the new count. True when a team's
    // number changed, which asks for a new schedule.
    bool RenumberTeamFiles();

    // [league entry][division]; the working copies of the league's teams.
    CObjectList<CTeam> m_teamLists[2][3];
    CScreenButtons m_buttons;
    // The team count of the last numbering: the files of numbers up to it are moved even
    // when no team of the lists carries the number any more.
    int m_numberedTeamCount = 0;

private:
    // Refused with the message when the league already has 40 teams or the division 10.
    bool HasRoomForTeam(int entry, int division) const;
    // Appends the new team, counts it and renumbers.
    void AppendTeam(int entry, int division, std::unique_ptr<CTeam> team);
    CTeam* FindTeam(int number);
    // Renumbers, rebuilds the menu bar and redraws the editor; asks for a new schedule when a
    // number changed, once the command's step holds.
    void RenumberAndRebuildMenu();
    // What the command did (team numbers changed, players dumped), told after its step has
    // committed over the lists as they now are; nothing of it when the step is undone.
    std::vector<std::pair<std::string, std::string>> m_toTell;
};
