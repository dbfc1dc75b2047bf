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

namespace {
std::vector<std::string> WhatSavingChanges(bool everything) {
    std::string folder = ResolvePath(LeaguePath(""));
    // The size test keeps a path that is only "/" from becoming empty.
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    // Read before the step opens, so that whatever the step writes counts as a difference.
    const std::map<std::string, std::string> before = ReadLeagueFolderFiles(folder);
    {
        CLeagueStep step("The check's save of the league was interrupted and has been undone.");
        // What it saves, it saves whole: nothing is left to the commit's comparison.
        step.WritesEverythingItself();
        EXPECT_TRUE(SaveAllPlayers());
        if (everything) {
            EXPECT_TRUE(g_league->Save());
            if (g_specialFeats) {
                EXPECT_TRUE(g_specialFeats->Save());
            }
            if (g_recordBook) {
                EXPECT_TRUE(g_recordBook->Save());
            }
            StoreStandingsAsComputed();
        }
        EXPECT_TRUE(step.Commit());
    }
    // Read after the step's scope has ended. For the players alone, each other file that was there
    // before gets its old bytes back in this copy, so its changes drop out of the comparison; a
    // file added or removed still differs.
    std::map<std::string, std::string> after = ReadLeagueFolderFiles(folder);
    if (!everything)
        for (auto& [name, bytes] : after)
            if (name != "players.dat")
                if (const auto old = before.find(name); old != before.end())
                    bytes = old->second;
    return LeagueFolderDifferences(before, after);
}
} // namespace

std::vector<std::string> WhatSavingEverythingChanges() { return WhatSavingChanges(true); }

std::vector<std::string> WhatSavingThePlayersChanges() { return WhatSavingChanges(false); }
