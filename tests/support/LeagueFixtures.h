// Small league fixtures for tests of records that work on the loaded league: a league
// record in g_league and players in g_allPlayers. Each restores what it replaced when it
// goes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "league/League.h"
#include "league/Player.h"

// A fresh league record as g_league with the team count and a roster limit of 25.
class CTestLeague {
public:
    explicit CTestLeague(int teamCount = 2);
    ~CTestLeague();
    CTestLeague(const CTestLeague&) = delete;
    CTestLeague& operator=(const CTestLeague&) = delete;

    CLeague& operator*() const { return *g_league; }
    CLeague* operator->() const { return g_league.get(); }

private:
    std::unique_ptr<CLeague> m_saved;
};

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
