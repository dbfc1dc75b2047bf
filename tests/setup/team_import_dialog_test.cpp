// The historical team import dialog headless: both teams.csv layouts, the team list's
// columns, the year and team checks, the screen under the form once a team is picked, and
// what Run gives back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "league/League.h"
#include "platform/drawlog.h"
#include "platform/headless.h"
#include "platform/surface.h"
#include "platform/window.h"
#include "setup/TeamImportDialog.h"
#include "support/DisplayFixture.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingLeagueUi.h"
#include "support/SpreadsheetText.h"
#include "support/TempFolder.h"
#include "ui/commands.h"
#include "ui/display.h"

namespace {
// Form rows from y = 215, 25 apart; the list's rows from y = 160.
int FormY(int row) { return 225 + 25 * row; }
constexpr int TEAM_ROW = 2, YEAR_ROW = 3, IMPORT_ROW = 11, CANCEL_ROW = 12;
constexpr int FORM_X = 300;

const char* const TEAMS_1955[] = {"BOS", "NYA", "CLE", "CHA", "DET", "KC1", "BAL", "WS1",
                                  "BRO", "ML1", "NY1", "PHI", "CIN", "CHN", "SLN", "PIT"};

class TeamImportDialogTest : public ::testing::Test {
protected:
    TeamImportDialogTest() {
        m_display = std::make_unique<CHeadlessDisplay>(CDisplayOptions{});
        EXPECT_EQ(m_display->Open(), 0);
        // 4.x: year, team id, league id; 3.x: name, year, league id, rank, team id.
        std::string v4 = "yearID,teamID,lgID,name\n1954,BOS,AL,Boston\n";
        std::string v3 = "name,yearID,lgID,rank,teamID\n";
        for (int i = 0; i < 16; ++i) {
            const std::string league = i < 8 ? "AL" : "NL";
            v4 += "1955," + std::string(TEAMS_1955[i]) + "," + league + ",Team\n";
            v3 += "Team,1955," + league + "," + std::to_string(i % 8 + 1) + "," + TEAMS_1955[i] + "\n";
        }
        m_database.WriteFile("v4/teams.csv", v4);
        m_database.WriteFile("v3/teams.csv", v3);
        g_league->m_databasePath = m_database.Path() + "v4";
        g_league->m_selectedHistoricTeam = "left over";
        g_command = CMD_NONE;
    }
    ~TeamImportDialogTest() override { g_command = CMD_NONE; }

    // Chooses the year through its prompt.
    void ChooseYear(CHistoricalTeamImport& dialog, const std::string& typed) {
        m_ui.ScriptText(typed);
        dialog.HandleCommand(TEAM_IMPORT_YEAR);
    }
    static std::vector<std::string> Captions(const CHistoricalTeamImport& dialog) {
        std::vector<std::string> captions;
        for (int i = 0; i < dialog.m_buttons.Count(); ++i)
            captions.push_back(dialog.m_buttons.At(i)->m_caption);
        return captions;
    }

    CTempFolder m_database;
    CTestLeague m_league;
    std::unique_ptr<CHeadlessDisplay> m_display;
    CRecordingLeagueUi m_ui;
};
} // namespace

TEST_F(TeamImportDialogTest, BothLayoutsListTheYearsTeamsInTwoColumns) {
    for (bool version4 : {true, false}) {
        SCOPED_TRACE(version4);
        CHistoricalTeamImport dialog(nullptr);
        EXPECT_EQ(g_league->m_selectedHistoricTeam, "");
        if (!version4) {
            g_league->m_databasePath = m_database.Path() + "v3";
            dialog.HandleCommand(TEAM_IMPORT_VERSION);
            EXPECT_EQ(g_league->m_isHistoricImport, 0);
        }
        ChooseYear(dialog, "1955");
        dialog.HandleCommand(TEAM_IMPORT_SELECT_TEAM);
        ASSERT_TRUE(dialog.m_isListShown);
        ASSERT_EQ(dialog.m_buttons.Count(), 17);
        EXPECT_EQ(dialog.m_buttons.At(0)->m_caption, "BOS,AL,1955");
        EXPECT_EQ(dialog.m_buttons.At(15)->m_caption, "PIT,NL,1955");
        EXPECT_EQ(dialog.m_buttons.At(16)->m_command, CMD_CLOSE);
        // The 16th row starts a second column, 300 pixels to the right.
        EXPECT_EQ(dialog.m_buttons.At(15)->m_left, dialog.m_buttons.At(0)->m_left + 300);
        EXPECT_EQ(dialog.m_buttons.At(15)->m_top, dialog.m_buttons.At(0)->m_top);
        EXPECT_EQ(dialog.m_buttons.At(14)->m_top, dialog.m_buttons.At(0)->m_top + 14 * 25);
        EXPECT_EQ(dialog.m_buttons.At(15)->m_command, TEAM_IMPORT_FIRST_ROW + 15);
        // The players are to be read in the layout the list was read in.
        EXPECT_EQ(g_league->m_isHistoricImport, version4 ? 1 : 0);
        EXPECT_TRUE(m_ui.Messages().empty());
    }
}

TEST_F(TeamImportDialogTest, YearAndListChecks) {
    CHistoricalTeamImport dialog(nullptr);
    dialog.HandleCommand(TEAM_IMPORT_SELECT_TEAM);
    ChooseYear(dialog, "1899");
    EXPECT_EQ(dialog.m_year, 0);
    ChooseYear(dialog, "1930");
    ChooseYear(dialog, "abc");
    EXPECT_EQ(dialog.m_year, 1930);
    EXPECT_EQ(m_ui.Messages(),
              (std::vector<std::string>{"No year selected!|", "INVALID YEAR!|Must be between 1900 and 2000!",
                                        std::string(NUMBER_REFUSED_LINE1) + "|\"abc\" is no number."}));
    // A year without lines: only "Cancel".
    dialog.HandleCommand(TEAM_IMPORT_SELECT_TEAM);
    EXPECT_TRUE(dialog.m_isListShown);
    EXPECT_EQ(Captions(dialog), std::vector<std::string>{"Cancel"});

    // A folder without teams.csv: the form stays.
    CHistoricalTeamImport other(nullptr);
    m_ui.ClearEvents();
    m_ui.ScriptText(m_database.Path() + "nowhere");
    other.HandleCommand(TEAM_IMPORT_PATH);
    ChooseYear(other, "1955");
    other.HandleCommand(TEAM_IMPORT_SELECT_TEAM);
    EXPECT_FALSE(other.m_isListShown);
    EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{"Could not find database!|Please check path!"});
    EXPECT_EQ(g_league->m_databasePath, m_database.Path() + "nowhere");
}

// teams.csv as a spreadsheet may save it lists the year's teams as the plain file does, in either
// layout; a header line of the other layout or of none is refused by the file's name, and the
// form stays.
TEST_F(TeamImportDialogTest, ASpreadsheetsTeamsFileIsListedAndAnUnknownHeaderRefused) {
    for (const bool version4 : {true, false}) {
        SCOPED_TRACE(version4 ? "4.x" : "3.x");
        const std::string plain = m_database.ReadFile(version4 ? "v4/teams.csv" : "v3/teams.csv");
        const std::string otherHeader =
            SplitTextLines(m_database.ReadFile(version4 ? "v3/teams.csv" : "v4/teams.csv"))[0];
        g_league->m_databasePath = m_database.Path() + "case";
        const auto listed = [&](const std::string& text) {
            m_database.WriteFile("case/teams.csv", text);
            m_ui.ClearEvents();
            CHistoricalTeamImport dialog(nullptr);
            if (!version4)
                dialog.HandleCommand(TEAM_IMPORT_VERSION);
            ChooseYear(dialog, "1955");
            dialog.HandleCommand(TEAM_IMPORT_SELECT_TEAM);
            return dialog.m_isListShown ? Captions(dialog) : std::vector<std::string>{};
        };
        const std::vector<std::string> teams = listed(plain);
        ASSERT_EQ(teams.size(), 17u);
        for (const spreadsheet::CCase& c : spreadsheet::Cases()) {
            SCOPED_TRACE(c.name);
            const std::vector<std::string> shown = listed(c.make(plain, otherHeader));
            switch (c.outcome) {
            case spreadsheet::EOutcome::READ:
                EXPECT_EQ(shown, teams);
                EXPECT_TRUE(m_ui.Messages().empty()) << ::testing::PrintToString(m_ui.Messages());
                break;
            case spreadsheet::EOutcome::UNKNOWN:
                EXPECT_TRUE(shown.empty());
                EXPECT_EQ(m_ui.Messages(),
                          std::vector<std::string>{
                              "Unknown database layout !|The header of teams.csv names no known layout."});
                break;
            case spreadsheet::EOutcome::OTHER_LAYOUT:
                EXPECT_TRUE(shown.empty());
                EXPECT_EQ(m_ui.Messages(),
                          std::vector<std::string>{std::string("Wrong database version !|teams.csv looks "
                                                               "like version ") +
                                                   (version4 ? "3.x" : "4.x") + " of the database."});
                break;
            }
        }
    }
}

// The path stays as typed, on the form and in the league, once the list has been read from it.
TEST_F(TeamImportDialogTest, ThePathStaysAsTyped) {
    const std::string typed = m_database.Path() + "v4";
    CHistoricalTeamImport dialog(nullptr);
    ChooseYear(dialog, "1955");
    dialog.HandleCommand(TEAM_IMPORT_SELECT_TEAM);
    ASSERT_TRUE(dialog.m_isListShown);
    headless::ClearDrawLog();
    dialog.HandleCommand(TEAM_IMPORT_FIRST_ROW);
    ASSERT_FALSE(dialog.m_isListShown);
    EXPECT_EQ(g_league->m_databasePath, typed);
    std::string shown;
    for (const CDrawRecord& record : headless::DrawLog())
        if (record.kind == EDrawKind::Text && record.left == 482 && record.top == 217)
            shown = record.text;
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), '4') << shown;
    EXPECT_EQ(shown.substr(0, 5), typed.substr(0, 5));
}

TEST_F(TeamImportDialogTest, SettingsGoIntoTheLeague) {
    CHistoricalTeamImport dialog(nullptr);
    struct CCase {
        int code;
        const char* typed;
        int32_t CLeague::*field;
        int expected;
    };
    const CCase cases[] = {
        {TEAM_IMPORT_ADJUST_HITTERS, "150", &CLeague::m_adjustHittersBelowAb, 150},
        {TEAM_IMPORT_ADJUST_PITCHERS, "30x", &CLeague::m_adjustPitchersBelowIp, 30},
        {TEAM_IMPORT_BAD_HITTERS, "many", &CLeague::m_badHittersBelowAb, 0},
        {TEAM_IMPORT_BAD_PITCHERS, "5", &CLeague::m_badPitchersBelowIp, 5},
    };
    for (const CCase& c : cases) {
        m_ui.ScriptText(c.typed);
        dialog.HandleCommand(c.code);
        EXPECT_EQ((*g_league).*c.field, c.expected) << c.typed;
    }
    dialog.HandleCommand(TEAM_IMPORT_TALENT);
    dialog.HandleCommand(TEAM_IMPORT_GENERIC_SPLITS);
    EXPECT_EQ(g_league->m_talentFromWholeCareer, 0);
    EXPECT_EQ(g_league->m_makeGenericSplits, 0);
}

TEST_F(TeamImportDialogTest, RunGivesTheYearOnceATeamIsChosen) {
    CHistoricalTeamImport dialog(nullptr);
    m_ui.ScriptText("1955");
    headless::Click(FORM_X, FormY(YEAR_ROW));
    // Import without a team: the dialog stays.
    headless::Click(FORM_X, FormY(IMPORT_ROW));
    headless::Click(FORM_X, FormY(TEAM_ROW));
    headless::Click(200, 170); // the first row of the list
    // Another year keeps the chosen team.
    m_ui.ScriptText("1956");
    headless::Click(FORM_X, FormY(YEAR_ROW));
    headless::Click(FORM_X, FormY(IMPORT_ROW));
    EXPECT_EQ(dialog.Run(), 1956);
    EXPECT_EQ(headless::StepsLeft(), 0u);
    EXPECT_EQ(g_league->m_selectedHistoricTeam, "BOS,AL,1955");
    EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{"No team selected!|"});
}

TEST_F(TeamImportDialogTest, CancelAndEscapeGiveNothing) {
    {
        CHistoricalTeamImport dialog(nullptr);
        m_ui.ScriptText("1955");
        headless::Click(FORM_X, FormY(YEAR_ROW));
        headless::Click(FORM_X, FormY(CANCEL_ROW));
        EXPECT_EQ(dialog.Run(), 0);
        // The close is the dialog's: the editor's loop under it must not see it and leave.
        EXPECT_EQ(g_command, CMD_NONE);
    }
    {
        // Escape in the team list ends the whole dialog.
        CHistoricalTeamImport dialog(nullptr);
        dialog.m_year = 1955;
        headless::Click(FORM_X, FormY(TEAM_ROW));
        headless::Key(VK_ESCAPE);
        EXPECT_EQ(dialog.Run(), 0);
        EXPECT_TRUE(dialog.m_isListShown);
        EXPECT_EQ(g_command, CMD_NONE);
    }
    {
        // "IMPORT TEAM" before a year is chosen is a cancel.
        CHistoricalTeamImport dialog(nullptr);
        headless::Click(FORM_X, FormY(IMPORT_ROW));
        EXPECT_EQ(dialog.Run(), 0);
    }
    EXPECT_EQ(headless::StepsLeft(), 0u);
    EXPECT_TRUE(m_ui.Messages().empty());
}

TEST_F(TeamImportDialogTest, PickingATeamLeavesNothingOfTheListOutsideTheForm) {
    // The screen the dialog opens over is one colour; the team list's panel is larger than
    // the form's, so around the form it must come back once a team is picked.
    constexpr uint32_t UNDER = 0xFF3366CCu;
    ASSERT_NE(g_backBuffer, nullptr);
    g_backBuffer->Fill(UNDER);
    // Pixels of the list's panel with its frame that are not the screen under the dialog,
    // outside the form's panel with its frame (or inside it).
    const auto changedPixels = [&](bool inForm) {
        int changed = 0;
        for (int y = 95; y < 710; ++y)
            for (int x = 107; x < 917; ++x) {
                const bool form = x >= 187 && x < 837 && y >= 115 && y < 630;
                if (form == inForm && g_backBuffer->Pixel(x, y) != UNDER)
                    ++changed;
            }
        return changed;
    };
    const auto aroundTheForm = [&] { return changedPixels(false); };
    CHistoricalTeamImport dialog(nullptr);
    EXPECT_EQ(aroundTheForm(), 0);
    ChooseYear(dialog, "1955");
    dialog.HandleCommand(TEAM_IMPORT_SELECT_TEAM);
    ASSERT_TRUE(dialog.m_isListShown);
    EXPECT_GT(aroundTheForm(), 0);
    dialog.HandleCommand(TEAM_IMPORT_FIRST_ROW + 15);
    ASSERT_FALSE(dialog.m_isListShown);
    EXPECT_EQ(g_league->m_selectedHistoricTeam, "PIT,NL,1955");
    EXPECT_EQ(aroundTheForm(), 0);
    // The form itself is there.
    EXPECT_GT(changedPixels(true), 0);
}
