// A league that awaits its rollback because its folder was lost for a while: moved away while
// the league was open, a command refused over it (the user told that the folder is gone), and
// the folder put back as it was, without File > Open League. The league the program holds is
// then not its folder's until it is opened again (IsLeagueAwaitingRollback).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "league/LeagueStep.h"
#include "league/LeagueUi.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/RecordingLeagueUi.h"

// What the refused command was told goes to a recording panel of its own, so that the caller's
// panels hold only what comes after.
inline void LoseTheLeagueFolderForAWhile() {
    std::string folder = ResolvePath(LeaguePath(""));
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    const std::string away = folder + ".away";
    std::filesystem::rename(folder, away);
    InvalidatePathCache();
    {
        CRecordingLeagueUi told;
        {
            CLeagueStep step("The lost folder's command was interrupted and has been undone.");
            EXPECT_TRUE(step.Failed());
        }
        EXPECT_EQ(told.Messages().size(), 1u);
    }
    std::filesystem::rename(away, folder);
    InvalidatePathCache();
    ASSERT_TRUE(IsLeagueAwaitingRollback());
}

// The message a step refused over the folder put back tells: the folder's loss, as it was told.
inline std::string LostLeagueFolderMessage(const std::string& leagueFolder) {
    return std::string(LEAGUE_FOLDER_GONE_TITLE) + "|" + LeagueFolderGoneText(leagueFolder);
}
