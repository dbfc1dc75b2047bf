// The prompts that ask for a folder give an example as a user of this system types one: an
// absolute Linux path, never a drive letter or backslashes.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "league/League.h"
#include "setup/HistoricImport.h"
#include "setup/ImportSettings.h"
#include "setup/PlayerImport.h"
#include "setup/PreviousVersionImport.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingLeagueUi.h"

// Each row asks one folder prompt in a fresh league with a recording panel. The empty answer ends
// the flow there, and the recorded prompt's second line is then checked piece by piece.
TEST(PathPrompts, EveryFolderPromptGivesALinuxExample) {
    struct CCase {
        const char* prompt;
        std::function<void(CRecordingLeagueUi&)> ask;
    };
    const CCase cases[] = {
        {"a previous version's league", [](CRecordingLeagueUi&) { ImportPreviousVersionLeague(); }},
        {"the database of a new season's rookies",
         [](CRecordingLeagueUi& ui) {
             ui.ScriptYesNo(true); // to their original teams
             ImportSeasonPlayersIntoLeague();
         }},
        {"the database of a player import",
         [](CRecordingLeagueUi&) { ImportHistoricalPlayerToFreeAgents(); }},
        {"the import settings' database",
         [](CRecordingLeagueUi&) { ChangeImportSetting(IMPORT_SETTING_PATH); }},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.prompt);
        CTestLeague league;
        league->m_year = 1955;
        CRecordingLeagueUi ui;
        ui.ScriptText(""); // Escape
        c.ask(ui);
        const CLeagueUiEvent* prompt = nullptr;
        // A flow may ask more than once, so the loop keeps the last prompt recorded.
        for (const CLeagueUiEvent& event : ui.Events())
            if (event.kind == CLeagueUiEvent::PROMPT)
                prompt = &event;
        ASSERT_NE(prompt, nullptr);
        const std::string& example = prompt->line2;
        ASSERT_TRUE(example.starts_with("Example")) << example;
        const std::size_t path = example.find('/');
        ASSERT_NE(path, std::string::npos) << example;
        // Between the first colon and the first slash just one space may stand. "Example: /home"
        // has the colon at 7 and the slash at 9, which leaves " ", while "Example: C:/x" leaves "
        // C:" and fails.
        EXPECT_EQ(example.substr(example.find(':') + 1, path - example.find(':') - 1), " ") << example;
        EXPECT_EQ(example.find('\\'), std::string::npos) << example;
        // The path has to run to the end of the line without a space.
        EXPECT_EQ(example.find(' ', path), std::string::npos) << example;
    }
}
