// A step over a league that cannot be written whose owner changed the league without asking
// Failed() first: the league the program holds is put back as the folder holds it, whatever the
// step changed (players, the record book), and the user is told once each time.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/Player.h"
#include "league/RecordBook.h"
#include "platform/files.h"
#include "platform/journal.h"
#include "season/StepLeagueFixture.h"
#include "support/LostLeagueFolder.h"
#include "support/NothingLeftToSave.h"
#include "testkit/LeagueFolderDifferences.h"

namespace fs = std::filesystem;

namespace {

class RefusedStepTest : public CStepLeagueFixture {
protected:
    void SetUp() override {
        CStepLeagueFixture::SetUp();
        Build(CTestLeagueSpec{});
        CLayingOutLeague layingOut;
        ASSERT_TRUE(g_league->Save());
        ASSERT_TRUE(SaveAllPlayers());
        g_recordBook = std::make_unique<CRecordBook>();
        g_recordBook->Load();
    }
    void TearDown() override {
        ForgetLeagueAwaitingRollback();
        g_recordBook.reset();
    }

    // A step whose owner changes the league without asking first; whether it committed.
    static bool ChangeWithoutAsking(const std::function<void()>& change) {
        CLeagueStep step("The careless change was interrupted and has been undone.");
        change();
        return step.Commit();
    }

    // What saving everything once the league is opened again would write: nothing when the
    // program holds what the folder holds.
    static std::vector<std::string> HeldApartFromFolder() {
        ForgetLeagueAwaitingRollback();
        return WhatSavingEverythingChanges();
    }
};

// Ages and contracts (as the change of year changes them), a player's offer (as a round of free
// agency does), the record book: each is read again from the folder put back.
TEST_F(RefusedStepTest, OverAFolderPutBackWhatTheStepChangedIsReadAgain) {
    const struct {
        const char* name;
        std::function<void()> change;
    } changes[] = {
        {"every player a year older",
         [] {
             for (const auto& player : g_allPlayers)
                 if (player && player->m_isEmptySlot == 0)
                     ++player->m_age;
         }},
        {"a standing offer", [] { g_allPlayers[3]->m_bestOffer.m_salary = 1'500'000; }},
        {"a player added", [] { g_allPlayers.push_back(std::make_unique<CPlayer>(*g_allPlayers[0])); }},
        {"the record book", [] { g_recordBook->LeagueEntry(0, 1)->m_playerId = 77; }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        const std::size_t players = g_allPlayers.size();
        LoseTheLeagueFolderForAWhile();
        const std::map<std::string, std::string> before = ReadLeagueFolderFiles(m_folder);
        for (int time = 1; time <= 2; ++time) {
            m_ui.ClearEvents();
            EXPECT_FALSE(ChangeWithoutAsking(c.change));
            EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{LostLeagueFolderMessage(g_leagueFolder)});
        }
        EXPECT_TRUE(ReadLeagueFolderFiles(m_folder) == before);
        EXPECT_FALSE(fs::exists(m_folder + "/" + FILE_STEP_JOURNAL));
        EXPECT_EQ(g_allPlayers.size(), players);
        EXPECT_TRUE(HeldApartFromFolder().empty()) << ::testing::PrintToString(HeldApartFromFolder());
    }
}

// What a look writes again before anything reads it is no change: a step that only looked
// commits without a word and reads nothing again.
TEST_F(RefusedStepTest, ALookOverAFolderPutBackCommitsAndKeepsWhatItLookedAt) {
    LoseTheLeagueFolderForAWhile();
    m_ui.ClearEvents();
    CPlayer& batter = *g_allPlayers[0];
    ASSERT_EQ(batter.m_isPitcher, 0);
    const int16_t looked = static_cast<int16_t>(batter.m_overallValues[0] + 5);
    EXPECT_TRUE(ChangeWithoutAsking([&batter, looked] { batter.m_overallValues[0] = looked; }));
    EXPECT_TRUE(m_ui.Messages().empty()) << ::testing::PrintToString(m_ui.Messages());
    EXPECT_EQ(batter.m_overallValues[0], looked);
}

// With the folder gone nothing can be read again: what the step changed is read once the
// folder is back, at the next step refused (a look's too), and told as every refusal is.
TEST_F(RefusedStepTest, OverAFolderGoneWhatTheStepChangedIsReadOnceTheFolderIsBack) {
    const int16_t age = g_allPlayers[0]->m_age;
    const std::string away = m_folder + ".away";
    fs::rename(m_folder, away);
    InvalidatePathCache();
    for (int time = 1; time <= 2; ++time) {
        m_ui.ClearEvents();
        EXPECT_FALSE(ChangeWithoutAsking([] { ++g_allPlayers[0]->m_age; }));
        EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{LostLeagueFolderMessage(g_leagueFolder)});
        EXPECT_FALSE(fs::exists(m_folder));
    }
    // A folder put back empty holds no league to read: the league is kept as it is.
    fs::create_directories(m_folder);
    InvalidatePathCache();
    EXPECT_TRUE(ChangeWithoutAsking([] {}));
    EXPECT_EQ(g_allPlayers[0]->m_age, age + 2);
    EXPECT_FALSE(g_allPlayers.empty());
    fs::remove_all(m_folder);
    fs::rename(away, m_folder);
    InvalidatePathCache();
    m_ui.ClearEvents();
    EXPECT_TRUE(ChangeWithoutAsking([] {}));
    EXPECT_EQ(g_allPlayers[0]->m_age, age);
    EXPECT_TRUE(HeldApartFromFolder().empty()) << ::testing::PrintToString(HeldApartFromFolder());
}

// What the program holds of every player and the record book, as bytes.
std::vector<std::string> HeldPlayersAndBook() {
    std::vector<std::string> held;
    for (const auto& player : g_allPlayers)
        held.push_back(
            player ? std::string(reinterpret_cast<const char*>(&player->Record()), sizeof(CPlayerRecord))
                   : std::string());
    held.emplace_back(reinterpret_cast<const char*>(g_recordBook.get()), sizeof(CRecordBook));
    return held;
}

// A folder that awaits its rollback (a commit of two players' changes failed at the second's
// write, and its undo could not be written) holds one of them: a league that never was. A
// refused step whose owner changed the league without asking reads nothing from it: the
// league in memory stays as the failed step left it, and the folder as it is.
TEST_F(RefusedStepTest, OverAFolderAwaitingItsRollbackWhatTheStepChangedGoesBackAndNothingIsRead) {
    CPlayer& first = *g_allPlayers[0];
    CPlayer& second = *g_allPlayers[g_allPlayers.size() / 2];
    const int firstAge = first.m_age;
    const auto growOlder = [&first, &second] {
        ++first.m_age;
        ++second.m_age;
    };
    // The writes of such a commit, counted on one that succeeds: its journal, the first player's
    // record, the second's, the journal removed.
    filetest::FailWriteAfter(-1, 0);
    ASSERT_TRUE(ChangeWithoutAsking(growOlder));
    const int writes = filetest::CountedWrites();
    filetest::FailWritesFrom(writes - 2, ENOSPC);
    EXPECT_FALSE(ChangeWithoutAsking(growOlder));
    filetest::FailWritesFrom(-1, 0);
    ASSERT_EQ(LastFileStepEnd(), EFileStepEnd::NOT_UNDONE);
    ASSERT_TRUE(IsLeagueAwaitingRollback());
    ASSERT_TRUE(fs::exists(m_folder + "/" + FILE_STEP_JOURNAL));
    {
        // The folder holds the first change and not the second.
        CPlayerList folder;
        LoadAllPlayers(folder);
        ASSERT_EQ(folder[0]->m_age, first.m_age);
        ASSERT_EQ(folder[g_allPlayers.size() / 2]->m_age, second.m_age - 1);
    }
    const struct {
        const char* name;
        std::function<void()> change;
    } changes[] = {
        {"a player a year older", [] { ++g_allPlayers[3]->m_age; }},
        {"a player added", [] { g_allPlayers.push_back(std::make_unique<CPlayer>(*g_allPlayers[0])); }},
        {"the record book", [] { g_recordBook->LeagueEntry(0, 1)->m_playerId = 77; }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        const std::map<std::string, std::string> files = ReadLeagueFolderFiles(m_folder);
        const std::vector<std::string> held = HeldPlayersAndBook();
        m_ui.ClearEvents();
        EXPECT_FALSE(ChangeWithoutAsking(c.change));
        EXPECT_EQ(m_ui.Messages().size(), 1u) << ::testing::PrintToString(m_ui.Messages());
        EXPECT_TRUE(HeldPlayersAndBook() == held);
        EXPECT_TRUE(ReadLeagueFolderFiles(m_folder) == files);
        EXPECT_TRUE(IsLeagueAwaitingRollback());
    }
    // Opened again, the folder is rolled back: the league before the failed step.
    EXPECT_EQ(RollBackFileStep(m_folder).result, CFileStepRollback::EResult::UNDONE);
    Reload();
    EXPECT_EQ(g_allPlayers[0]->m_age, firstAge + 1);
}

} // namespace
