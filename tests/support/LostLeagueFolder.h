// A league that cannot be written. Its folder lost for a while: moved away while the league was
// open, a command refused over it (the user told that the folder is gone), and the folder put
// back as it was, without File > Open League; the league the program holds is then not its
// folder's until it is opened again (IsLeagueAwaitingRollback). Or its folder gone: moved away
// while the league is open, and kept away while a command runs.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "league/LeagueStep.h"
#include "league/LeagueUi.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/RecordingLeagueUi.h"

// The open league's folder, as the file layer resolves it, and where it is moved while lost.
inline std::string OpenLeagueFolder() {
    std::string folder = ResolvePath(LeaguePath(""));
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}
inline std::string LeagueFolderAway(const std::string& folder) { return folder + ".away"; }

// What the refused command was told goes to a recording panel of its own, so that the caller's
// panels hold only what comes after.
inline void LoseTheLeagueFolderForAWhile() {
    const std::string folder = OpenLeagueFolder();
    const std::string away = LeagueFolderAway(folder);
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

// The open league's folder moved away (to LeagueFolderAway) while this lives, and put back as
// it is there when it ends; whatever a command made in the folder's place meanwhile is removed
// first (Made names it), so that the folder comes back whole.
class CGoneLeagueFolder {
public:
    CGoneLeagueFolder() : m_folder(OpenLeagueFolder()), m_away(LeagueFolderAway(m_folder)) {
        std::filesystem::rename(m_folder, m_away);
        InvalidatePathCache();
    }
    ~CGoneLeagueFolder() {
        std::error_code error;
        std::filesystem::remove_all(m_folder, error);
        std::filesystem::rename(m_away, m_folder, error);
        EXPECT_FALSE(error) << "the league folder could not be put back: " << error.message();
        InvalidatePathCache();
    }
    CGoneLeagueFolder(const CGoneLeagueFolder&) = delete;
    CGoneLeagueFolder& operator=(const CGoneLeagueFolder&) = delete;

    // Where the folder is while it is gone.
    const std::string& Away() const { return m_away; }
    // Whether anything stands where the folder stood: a command made it again.
    bool Made() const {
        std::error_code error;
        return std::filesystem::symlink_status(m_folder, error).type() !=
               std::filesystem::file_type::not_found;
    }

private:
    std::string m_folder;
    std::string m_away;
};
