// retired.dat read whole and written back in one rewrite: counts kept to the file, the
// unread bytes kept, nothing written without players, a failed write leaving the file whole.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "RetiredFixture.h"
#include "league/Player.h"
#include "platform/files.h"
#include "support/RecordingLeagueUi.h"
#include "support/TempFolder.h"
#include "support/WriteFailure.h"

namespace {

std::vector<CRetiredSpec> NamedPlayers(int count) {
    std::vector<CRetiredSpec> players;
    for (int i = 0; i < count; ++i)
        players.push_back({"Player" + std::to_string(i + 1)});
    return players;
}

class RetiredFilesTest : public ::testing::Test {
protected:
    void TearDown() override { g_retiredPlayers.clear(); }
    CTempProgramFolder m_folder;
    CRecordingLeagueUi m_ui;
};

TEST_F(RetiredFilesTest, CountIsKeptToTheWholeSlotsTheFileHolds) {
    struct Case {
        int32_t count;
        int slots;
        std::size_t expected;
    };
    // A count past 7.5 slots, a hostile count, a count below the slots, a negative count.
    for (const Case& c : {Case{10, 7, 7}, Case{INT32_MAX, 3, 3}, Case{2, 5, 2}, Case{-4, 3, 0}}) {
        SCOPED_TRACE(c.count);
        WriteRetiredFile(NamedPlayers(c.slots), c.count, std::string(PLAYER_RECORD_SIZE / 2, 'h'));
        CPlayerList list;
        list.push_back(std::make_unique<CPlayer>()); // refilled, not appended to
        LoadRetiredPlayers(list);
        ASSERT_EQ(list.size(), c.expected);
        for (std::size_t i = 0; i < list.size(); ++i) {
            EXPECT_EQ(list[i]->m_id, static_cast<int>(i + 1));
            EXPECT_EQ(list[i]->LastName(), "Player" + std::to_string(i + 1));
        }
    }
}

TEST_F(RetiredFilesTest, WriteBackChangesOnlyWhatChangedAndKeepsTheUnreadBytes) {
    // Slot 0 (count and filler) and the half slot past the last whole one are copied.
    WriteRetiredFile(NamedPlayers(7), 10, std::string(PLAYER_RECORD_SIZE / 2, 'h'));
    const std::string before = FileBytes(RetiredPath());
    LoadRetiredPlayers(g_retiredPlayers);
    ASSERT_EQ(g_retiredPlayers.size(), 7u);
    g_retiredPlayers[2]->m_inHallOfFame = 1;
    ASSERT_TRUE(SaveRetiredPlayers());

    const std::string after = FileBytes(RetiredPath());
    ASSERT_EQ(after.size(), before.size());
    std::string expected = before;
    expected[MarkOffset(3)] = 1;
    EXPECT_EQ(after, expected);
    EXPECT_EQ(m_ui.ProgressOf("Saving retired players...").back(), 100);
}

TEST_F(RetiredFilesTest, NoFileOrNoPlayersWritesNothing) {
    LoadRetiredPlayers(g_retiredPlayers);
    EXPECT_TRUE(g_retiredPlayers.empty());
    EXPECT_TRUE(SaveRetiredPlayers());
    EXPECT_FALSE(FileExists(RetiredPath()));

    // An empty file and a count of 0 alike.
    WriteRetiredFile(NamedPlayers(2), 0);
    const std::string before = FileBytes(RetiredPath());
    LoadRetiredPlayers(g_retiredPlayers);
    EXPECT_TRUE(g_retiredPlayers.empty());
    EXPECT_TRUE(SaveRetiredPlayers());
    EXPECT_EQ(FileBytes(RetiredPath()), before);
    EXPECT_TRUE(m_ui.Events().empty());
}

TEST_F(RetiredFilesTest, FailedWriteShowsTheMessageAndLeavesTheFileWhole) {
    WriteRetiredFile(NamedPlayers(3), 3);
    const std::string before = FileBytes(RetiredPath());
    LoadRetiredPlayers(g_retiredPlayers);
    g_retiredPlayers[0]->m_inHallOfFame = 1;
    {
        CWriteFailure failure;
        EXPECT_FALSE(SaveRetiredPlayers());
    }
    EXPECT_EQ(FileBytes(RetiredPath()), before);
    EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{FailedSaveMessage(RetiredPath())});
}

} // namespace
