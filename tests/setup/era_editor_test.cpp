// The era editor headless: cycling values, the name prompt, "SAVE" writing only its record of
// Eras.dat, "Cancel" and Escape reading it back, and the rotation size given after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "league/Era.h"
#include "league/League.h"
#include "league/Team.h"
#include "platform/drawlog.h"
#include "platform/headless.h"
#include "platform/journal.h"
#include "platform/paths.h"
#include "platform/window.h"
#include "setup/EraEditor.h"
#include "setup/LeagueSetupScreen.h"
#include "support/DisplayFixture.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingLeagueUi.h"
#include "support/TempFolder.h"
#include "ui/commands.h"

namespace {
// Button centres of the dialog.
constexpr int NAME_Y = 315;
// Rows are 25 pixels apart from code 2 on: code 7 is at 345 + 25 * 5 = 470. The texts checked
// below start 8 pixels higher, at 337 and 462. The name button has its own constant because it
// does not fit this spacing.
int OptionY(int code) { return 345 + 25 * (code - 2); }
constexpr int SAVE_Y = 500;
constexpr int CANCEL_Y = 525;

// Each test gets its own program folder, league and headless display, with Eras.dat filled and the
// league using record 2.
class EraEditorTest : public ::testing::Test {
protected:
    // The checks here are EXPECT because gtest's ASSERT macros return and cannot be used in a
    // constructor.
    EraEditorTest() {
        m_display = std::make_unique<CHeadlessDisplay>(CDisplayOptions{});
        EXPECT_EQ(m_display->Open(), 0);
        // Every record gets its own name and known values, so a write to the wrong one shows up.
        for (int number = 0; number <= ERA_NUMBER_MAX; ++number) {
            CEra era;
            era.SetName("Era " + std::to_string(number));
            era.m_bunting = 2;
            era.m_typicalRotation = 5;
            EXPECT_TRUE(era.Save(number));
        }
        (*m_league)->m_eraIndex = 2;
        (*m_league)->m_era = std::make_unique<CEra>();
        (*m_league)->m_era->Load(2);
        // The command is a global that outlives a test; a leftover one must not reach the next
        // editor.
        g_command = CMD_NONE;
    }
    ~EraEditorTest() override { g_command = CMD_NONE; }

    // Searches from the newest entry back, so a spot drawn several times gives its latest text.
    // The fallback text makes a failed comparison readable.
    static std::string TextAt(int x, int y) {
        const auto& log = headless::DrawLog();
        for (auto it = log.rbegin(); it != log.rend(); ++it)
            if (it->kind == EDrawKind::Text && it->left == x && it->top == y)
                return it->text;
        return "(nothing)";
    }
    // Binary mode keeps the bytes as they are for the record comparisons. A file that cannot be
    // opened gives an empty string.
    static std::string ReadWhole(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    CEra& Era() { return *(*m_league)->m_era; }
    // Goes to Eras.dat and leaves the league's era in memory alone, so the two can be compared.
    static CEra Stored(int number) {
        CEra era;
        era.Load(number);
        return era;
    }

    // The order of these members matters: the folder is made first and removed last, after the
    // league and the display that work while it exists.
    CTempProgramFolder m_folder;
    std::unique_ptr<CTestLeague> m_league = std::make_unique<CTestLeague>(3);
    std::unique_ptr<CHeadlessDisplay> m_display;
};

TEST_F(EraEditorTest, OptionsCycleThroughTheirRangeAndShowTheirWord) {
    CEraEditor editor;
    // 2 "Very Often" becomes -2 "Seldom"; five clicks come back.
    const char* const bunting[] = {"Seldom", "Not Often", "Normal", "Often", "Very Often"};
    for (const char* word : bunting) {
        // Cleared so that the word found must have been drawn by this click.
        headless::ClearDrawLog();
        editor.HandleCommand(2);
        EXPECT_EQ(TextAt(520, 337), word);
    }
    EXPECT_EQ(Era().m_bunting, 2);
    // The rotation runs from 3 to 5: the stored 5 wraps to 3, and the fourth click wraps again.
    const int rotations[] = {3, 4, 5, 3};
    for (int expected : rotations) {
        editor.HandleCommand(7);
        EXPECT_EQ(Era().m_typicalRotation, expected);
        EXPECT_EQ(TextAt(520, 462), std::to_string(expected) + " Men");
    }
    // A value from elsewhere shows no word and starts again at the low end.
    Era().m_pitcherEndurance = 7;
    headless::ClearDrawLog();
    editor.Draw();
    const auto texts = headless::TextsDrawn();
    for (const char* word : {"Weak", "Fair", "Good", "Very Good"})
        EXPECT_EQ(std::count(texts.begin(), texts.end(), std::string(word)), 0) << word;
    editor.HandleCommand(6);
    EXPECT_EQ(Era().m_pitcherEndurance, -2);
    // So does the largest value a damaged Eras.dat can hold, without overflowing.
    Era().m_pitcherEndurance = INT32_MAX;
    editor.HandleCommand(6);
    EXPECT_EQ(Era().m_pitcherEndurance, -2);
}

TEST_F(EraEditorTest, SaveWritesOnlyTheLeaguesRecord) {
    const std::string before = ReadWhole(ProgramPath("Eras.dat"));
    CRecordingLeagueUi ui;
    ui.ScriptText("Dead Ball \x01Era");
    CEraEditor editor;
    // Clicks are queued here and played in order once Run starts.
    headless::Click(400, NAME_Y);
    headless::Click(400, OptionY(2));
    headless::Click(400, OptionY(7));
    headless::Click(500, SAVE_Y);
    editor.Run();
    EXPECT_EQ(g_command, ERA_EDITOR_SAVE);
    // Nothing left in the queue means that the editor took every click and ended on the last one.
    EXPECT_EQ(headless::StepsLeft(), 0u);
    const CEra stored = Stored(2);
    EXPECT_EQ(stored.GetName(), Era().GetName());
    EXPECT_EQ(stored.GetName().find('\x01'), std::string::npos);
    // One click each: bunting wraps from 2 to -2 and the rotation from 5 to 3.
    EXPECT_EQ(stored.m_bunting, -2);
    EXPECT_EQ(stored.m_typicalRotation, 3);
    const std::string after = ReadWhole(ProgramPath("Eras.dat"));
    ASSERT_EQ(after.size(), before.size());
    // Record 2 starts at 2 * ERA_RECORD_SIZE, so the bytes before it and from record 3 on must be
    // untouched.
    EXPECT_EQ(after.substr(0, 2 * ERA_RECORD_SIZE), before.substr(0, 2 * ERA_RECORD_SIZE));
    EXPECT_EQ(after.substr(3 * ERA_RECORD_SIZE), before.substr(3 * ERA_RECORD_SIZE));
}

TEST_F(EraEditorTest, CancelAndEscapeReadTheRecordBack) {
    for (const bool escape : {false, true}) {
        CEraEditor editor;
        headless::Click(400, OptionY(2));
        headless::Click(400, OptionY(5));
        if (escape)
            headless::Key(VK_ESCAPE);
        else
            headless::Click(500, CANCEL_Y);
        editor.Run();
        EXPECT_EQ(g_command, CMD_CLOSE);
        EXPECT_EQ(Era().m_bunting, 2) << escape;
        EXPECT_EQ(Era().m_useRelievers, 0) << escape;
    }
    // Without Eras.dat nothing can be read back: the values stay; "SAVE" makes the file.
    std::remove(ProgramPath("Eras.dat").c_str());
    {
        CEraEditor editor;
        headless::Click(400, OptionY(2));
        headless::Key(VK_ESCAPE);
        editor.Run();
        // The click took 2 to -2, and with no record to read, Escape leaves it there.
        EXPECT_EQ(Era().m_bunting, -2);
    }
    CEraEditor editor;
    headless::Click(500, SAVE_Y);
    editor.Run();
    // The third editor made no change of its own; it stores the -2 left in memory by the one
    // before.
    EXPECT_EQ(Stored(2).m_bunting, -2);
}

// An empty scripted answer stands for Escape at the prompt. The stored name "Era 2" is not kept.
TEST_F(EraEditorTest, EscapeAtTheNamePromptLeavesAnEmptyName) {
    CRecordingLeagueUi ui;
    ui.ScriptText("");
    CEraEditor editor;
    editor.HandleCommand(1);
    EXPECT_EQ(Era().GetName(), "");
    ASSERT_EQ(ui.Events().size(), 1u);
    EXPECT_EQ(ui.Events()[0].line1, "Enter Name:");
}

TEST_F(EraEditorTest, EditEraOnLeagueSetupGivesEveryTeamTheRotationSaveOrNot) {
    // The teams have to exist on disk under their numbers, since the rotation is checked in their
    // files.
    for (int number = 1; number <= 3; ++number) {
        CTeam team;
        team.m_number = static_cast<uint8_t>(number);
        ASSERT_TRUE(team.Save(number));
    }
    // Cancelled: the stored five; saved: the new three.
    for (const auto& [end, rotation] : {std::pair{CANCEL_Y, 5}, std::pair{SAVE_Y, 3}}) {
        CLeagueSetupScreen screen;
        // One queue serves both screens: the editor takes the steps up to its closing click, and
        // Escape then closes the setup screen.
        headless::Click(600, 370);        // "Edit Era"
        headless::Click(400, OptionY(7)); // 5 Men -> 3 Men
        headless::Click(500, end);
        headless::Key(VK_ESCAPE);
        screen.Run();
        EXPECT_EQ(g_command, CMD_CLOSE);
        EXPECT_EQ(headless::StepsLeft(), 0u);
        for (int number = 1; number <= 3; ++number) {
            CTeam team;
            team.Load(number);
            EXPECT_EQ(team.m_rotationSize, rotation) << number;
        }
    }
}
} // namespace

// Eras.dat that cannot be written: the user is told once, the file stays as it was and the
// era in memory is the file's again, not the change that was not saved.
TEST_F(EraEditorTest, AFailedSaveIsToldAndReadsTheRecordBack) {
    const std::string before = ReadWhole(ProgramPath("Eras.dat"));
    CRecordingLeagueUi ui;
    CEraEditor editor;
    headless::Click(400, OptionY(2));
    headless::Click(500, SAVE_Y);
    // Every write from the first one on fails as on a full disk. It is set after the snapshot and
    // the queued clicks, just before the editor runs.
    filetest::FailWritesFrom(0, ENOSPC);
    editor.Run();
    // Switched off again before anything else, so that neither the checks nor later tests meet the
    // failure.
    filetest::FailWritesFrom(-1, 0);
    EXPECT_EQ(ReadWhole(ProgramPath("Eras.dat")), before);
    EXPECT_EQ(Era().m_bunting, 2);
    // The "|" parts the two lines of the message; the second gives the path and the reason.
    const std::vector<std::string> expected = {"Could not save file :|" + ProgramPath("Eras.dat") +
                                               " (the disk is full)"};
    EXPECT_EQ(ui.Messages(), expected);
}
