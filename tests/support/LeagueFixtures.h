// League fixtures for tests that work on the loaded league: a league record in g_league,
// players in g_allPlayers, or a whole generated league. Each restores what it replaced
// when it goes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "league/InjuryTable.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/SeasonFeats.h"
#include "setup/TestLeagueBuilder.h"
#include "support/TempFolder.h"

class CTeam;

// Sets g_league's date to the day of the schedule with this number, as the day change leaves it.
void GoToDay(int number);

// The first batter and the first pitcher of a team's organisation, as its slots list them
// (BuildOrganizationListUnscouted, which this runs); null where it has none.
struct COrganizationFirsts {
    CPlayer* batter = nullptr;
    CPlayer* pitcher = nullptr;
};
COrganizationFirsts FirstBatterAndPitcher(CTeam& team);

// Either a fresh league record as g_league with the team count and a roster limit of 25,
// or (from a spec) a whole league built with BuildTestLeague in a temporary program folder
// and loaded as the program's start-up loads it: g_league with its era, g_specialFeats,
// g_injuryTypes and g_allPlayers. A spec that cannot be built fails the test with the reason
// and leaves an empty league. Everything is restored, and the folder removed, at the end.
class CTestLeague {
public:
    explicit CTestLeague(int teamCount = 2);
    explicit CTestLeague(const CTestLeagueSpec& spec);
    ~CTestLeague();
    CTestLeague(const CTestLeague&) = delete;
    CTestLeague& operator=(const CTestLeague&) = delete;

    CLeague& operator*() const { return *g_league; }
    CLeague* operator->() const { return g_league.get(); }

    // The built league's program folder; null for a league record alone.
    const CTempProgramFolder* Folder() const { return m_folder.get(); }
    // Whether the build succeeded (always true for a league record alone).
    bool IsBuilt() const { return m_built; }

private:
    std::unique_ptr<CLeague> m_saved;
    std::unique_ptr<CSpecialFeats> m_savedFeats;
    CObjectList<CInjuryType> m_savedInjuries;
    CPlayerList m_savedPlayers;
    std::unique_ptr<CTempProgramFolder> m_folder;
    bool m_built = true;
};

// What league creation puts into a new league's folder beside its record files: the NEWS, BOX
// and EXPIMP folders, each with its info.txt, and LOGOS with a logo for every team of g_league:
// its own abbreviation on a badge in colours of its own, drawn as the program folder's league
// template draws its teams' logos. False when a folder or file could not be made.
bool AddCreatedLeagueFolders();

// g_allPlayers for one test: starts empty; players are added by id (the slots before
// them become empty slots).
class CTestPlayers {
public:
    CTestPlayers();
    ~CTestPlayers();
    CTestPlayers(const CTestPlayers&) = delete;
    CTestPlayers& operator=(const CTestPlayers&) = delete;

    // A player at id with a last name, overall value and position; a pitcher role 1..3
    // makes a pitcher.
    CPlayer& Add(int id, const std::string& lastName = "", int overallValue = 0, int position = 2,
                 int pitcherRole = 0);

private:
    CPlayerList m_saved;
};
