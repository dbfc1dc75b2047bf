// What the three news steps of an import share: the game's two teams loaded into scratch
// objects for the step, and the player of a line.
#pragma once

#include <memory>
#include <string>

#include "engine/ExportResults.h"

class CPlayer;
class CTeam;

// Both teams loaded by number, their news and injury header days set to the day before
// the league's current day: each step's first item in a team log opens a day header of
// its own, also when the log already holds one for today.
class CImportedSides {
public:
    CImportedSides(int visitingTeam, int homeTeam);
    ~CImportedSides();
    CImportedSides(const CImportedSides&) = delete;
    CImportedSides& operator=(const CImportedSides&) = delete;

    // Side 0 the visitors, 1 the home team.
    CTeam& Team(int side) { return *m_teams[side]; }

    // Saves the visitors, then the home team, each under its own number, and the record
    // book when one is open: written also when nothing changed.
    void Finish();

private:
    std::unique_ptr<CTeam> m_teams[2];
};

// The player of a game line; null for an id that names no player of the league.
CPlayer* LinePlayer(const CPlayerGameResult& line);

// The player's full name as the news items carry it.
std::string ImportedPlayerName(const CPlayer& player);
