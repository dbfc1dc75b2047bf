// A program folder holding a small league template in create/ (the generated test league of
// four teams, its parks filled up to 31, thirty logos) with the current league test.lg loaded:
// what the new-league tests make leagues from.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/League.h"
#include "league/Park.h"
#include "league/Player.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/surface.h"
#include "setup/CareerLeague.h"
#include "setup/TestLeagueBuilder.h"
#include "support/LeagueFixtures.h"
#include "support/UnsteppedChanges.h"

inline CTestLeagueSpec TemplateTestSpec(uint64_t seed) {
    CTestLeagueSpec spec;
    spec.m_seed = seed;
    spec.m_fillMinorClubs = false;
    spec.m_scheduleDays = 10;
    return spec;
}

// What the current league folder needs beside its records to serve as the league template: its
// parks filled up to the new teams' one and thirty logos.
inline void FurnishLeagueTemplate() {
    for (int number = 5; number <= NEW_TEAM_PARK; ++number) {
        CPark park;
        park.SetName("Spare Park " + std::to_string(number));
        EXPECT_TRUE(park.Save(number));
    }
    EXPECT_TRUE(WriteParkCount(NEW_TEAM_PARK));
    for (int number = 1; number <= LEAGUE_TEMPLATE_LOGOS; ++number) {
        CSurface logo(6, 6);
        logo.Fill(MakeColor(number * 8, 40, 200));
        EXPECT_TRUE(SaveBmp(logo, LeaguePath("logo" + std::to_string(number) + ".bmp")));
    }
}

// The league template built in create/ of the program folder, as the program folder has it: a
// small league, its parks up to the new teams' one, its logos. The template is then the league
// folder in use, and what the build left in memory its.
inline void BuildLeagueTemplate() {
    CLayingOutLeague layingOut;
    CTestLeagueSpec spec = TemplateTestSpec(2);
    spec.m_writeProgramFiles = false;
    spec.m_leagueName = "Template League";
    ASSERT_TRUE(BuildTestLeague(spec, LEAGUE_TEMPLATE_FOLDER));
    g_leagueFolder = LEAGUE_TEMPLATE_FOLDER;
    InvalidatePathCache();
    FurnishLeagueTemplate();
}

class CTemplateProgram {
public:
    CTemplateProgram() : m_current(TemplateTestSpec(1)) {
        auto savedLeague = std::move(g_league);
        CPlayerList savedPlayers = std::move(g_allPlayers);
        g_allPlayers.clear();
        CTestLeagueSpec spec = TemplateTestSpec(2);
        spec.m_writeProgramFiles = false;
        spec.m_leagueName = "Template League";
        EXPECT_TRUE(BuildTestLeague(spec, LEAGUE_TEMPLATE_FOLDER));
        FurnishLeagueTemplate();
        g_league = std::move(savedLeague);
        g_allPlayers = std::move(savedPlayers);
        g_leagueFolder = "test.lg";
        InvalidatePathCache();
    }

    std::string Read(const std::string& name) const { return Folder().ReadFile(name); }
    const CTempProgramFolder& Folder() const { return *m_current.Folder(); }
    std::vector<std::string> Entries() const { return ListFolder(Folder().Path()); }

    CTestLeague m_current;
};
