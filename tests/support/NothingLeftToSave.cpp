// What saving everything the program keeps of the league would change in its folder.
#include "support/NothingLeftToSave.h"

#include <gtest/gtest.h>

#include <map>

#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/Player.h"
#include "league/RecordBook.h"
#include "league/SeasonFeats.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "testkit/LeagueFolderDifferences.h"

void StoreStandingsAsComputed() { g_league->UpdateAllStandings(); }

std::vector<std::string> WhatSavingEverythingChanges() {
    std::string folder = ResolvePath(LeaguePath(""));
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    const std::map<std::string, std::string> before = ReadLeagueFolderFiles(folder);
    {
        CLeagueStep step("The check's save of the league was interrupted and has been undone.");
        EXPECT_TRUE(g_league->Save());
        EXPECT_TRUE(SaveAllPlayers());
        if (g_specialFeats) {
            EXPECT_TRUE(g_specialFeats->Save());
        }
        if (g_recordBook) {
            EXPECT_TRUE(g_recordBook->Save());
        }
        StoreStandingsAsComputed();
        EXPECT_TRUE(step.Commit());
    }
    return LeagueFolderDifferences(before, ReadLeagueFolderFiles(folder));
}
