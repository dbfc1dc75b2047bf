// The create league screen on a headless display over a program folder with a league template:
// its settings and their prompts, the custom structure's checks, and the three kinds of league
// made from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/helpers.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/paths.h"
#include "platform/window.h"
#include "screens/PickLists.h"
#include "setup/CreateLeagueScreen.h"
#include "setup/CustomLeague.h"
#include "setup/ImportSettings.h"
#include "support/DisplayFixture.h"
#include "support/MenuScript.h"
#include "support/RecordingLeagueUi.h"
#include "support/TemplateProgram.h"
#include "ui/ScreenMenu.h"
#include "ui/commands.h"

namespace {

// Drives the create league screen without a real window, either by handing commands straight to
// HandleCommand or by queuing clicks and keys that Run then plays. Answers to prompts are scripted
// in the recorder before the command that asks. The outcome is read from shared globals: g_command
// tells how the screen ended, with CMD_REDRAW once a league is made and CMD_CLOSE after Escape,
// while g_league and g_leagueFolder tell which league is open. The screen is built after the
// display and the program folder and released before them.
class CreateLeagueScreenTest : public ::testing::Test {
protected:
    CreateLeagueScreenTest() {
        CDisplayOptions options;
        options.graphicsIni = "fullscreen mode,no\n";
        m_display = std::make_unique<CHeadlessDisplay>(options);
        // The ASSERT macros return from the function and cannot be used in a constructor, so a
        // failure here is recorded and the building goes on.
        EXPECT_EQ(m_display->Open(), 0);
        m_program = std::make_unique<CTemplateProgram>();
        std::string cities;
        // Sixty names, one to a line, are more than the 40 teams a custom league may have.
        for (int i = 1; i <= 60; ++i)
            cities += "Town " + std::to_string(i) + "\n";
        EXPECT_TRUE(WriteWholeFileAtomic(ProgramPath(CITY_LIST_FILE), cities));
        g_command = CMD_NONE;
        m_screen = std::make_unique<CCreateLeagueScreen>();
        // Drops whatever building the program and the screen recorded, so that a test's events
        // start at index 0.
        m_ui.ClearEvents();
    }
    ~CreateLeagueScreenTest() override {
        // Both are released by hand, the screen first, while the recorder and the display still
        // exist; those two go afterwards with the members.
        m_screen.reset();
        m_program.reset();
        g_command = CMD_NONE;
    }

    // A button of the screen as drawn now, by its caption.
    std::pair<int, int> CentreOf(const std::string& caption) const {
        // The first button with the caption wins. Captions can repeat, as the team counts of two
        // leagues do.
        for (const auto& button : m_screen->m_buttons.m_buttons)
            if (button->m_caption == caption)
                return {(button->m_left + button->m_right) / 2, (button->m_top + button->m_bottom) / 2};
        // This marks the test as failed without leaving the function, so the caller goes on with
        // the point (0, 0).
        ADD_FAILURE() << "no button " << caption;
        return {0, 0};
    }
    void Click(const std::string& caption) const {
        const auto [x, y] = CentreOf(caption);
        // The point is worked out now, but the click is played when Run takes it, so the button
        // must still be in that place then.
        headless::Click(x, y);
    }
    void Answer(int code, const std::string& text) {
        m_ui.ScriptText(text);
        m_screen->HandleCommand(code);
    }
    bool FolderMade(const std::string& name) const { return FolderExists(ProgramPath(name + ".lg")); }

    std::unique_ptr<CHeadlessDisplay> m_display;
    std::unique_ptr<CTemplateProgram> m_program;
    CRecordingLeagueUi m_ui;
    std::unique_ptr<CCreateLeagueScreen> m_screen;
};

} // namespace

TEST_F(CreateLeagueScreenTest, SettingsKeepTheirRangesAndPromptsReadLikeAtoi) {
    CCreateLeagueScreen& screen = *m_screen;
    // The starting year is not bound to 1900 as the import year is: 1899 is taken and survives the
    // change to custom and career. Choosing historic replaces it.
    Answer(CREATE_STARTING_YEAR, "1899");
    screen.HandleCommand(CREATE_TYPE_CUSTOM);
    screen.HandleCommand(CREATE_TYPE_CAREER);
    EXPECT_EQ(screen.m_year, 1899);
    screen.HandleCommand(CREATE_TYPE_HISTORIC);
    EXPECT_EQ(screen.m_year, CREATE_HISTORIC_YEAR);

    // A year out of range is refused with its own message, a text that is no number with the
    // number prompt's; a cancel keeps the year and says nothing.
    const std::string invalid = "INVALID YEAR!|Must be between 1900 and 2000!";
    const std::string nothing = std::string(NUMBER_REFUSED_LINE1) + "|Nothing was typed.";
    const struct {
        std::optional<std::string> typed;
        int year;
        std::string message;
    } years[] = {{"1899", 1955, invalid}, {"2001", 1955, invalid}, {"1972", 1972, ""},
                 {"1900x", 1900, ""},     {"", 1900, nothing},      {std::nullopt, 1900, ""}};
    // The rows share one screen, so a refused or cancelled entry must show the year of the row
    // before: 1955 until 1972 is taken, then 1900 to the end. 1899 and 2001 lie just outside the
    // range, and "1900x" counts by its leading digits.
    for (const auto& c : years) {
        SCOPED_TRACE(c.typed.value_or("(cancel)"));
        m_ui.ClearEvents();
        m_ui.ScriptText(c.typed);
        screen.HandleCommand(IMPORT_SETTING_YEAR);
        EXPECT_EQ(screen.m_year, c.year);
        EXPECT_EQ(m_ui.Messages(), c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
    }

    const struct {
        int code;
        std::optional<std::string> typed;
        int league, division, teams;
    } counts[] = {{21, "12", 0, 0, 10},  {23, "-3", 0, 2, 0},          {32, "6", 1, 1, 6},
                  {33, "many", 1, 2, 4}, {32, std::nullopt, 1, 1, 6}, {32, "", 1, 1, 6}};
    // In these codes the tens digit picks the league and the units digit the division: 32 is the
    // second league's second division, [1][1]. Counts are held between 0 and 10, so 12 becomes 10
    // and -3 becomes 0. A cancel or an empty text keeps the 6 typed two rows earlier, and a word
    // does not turn the count into 0.
    for (const auto& c : counts) {
        m_ui.ScriptText(c.typed);
        screen.HandleCommand(c.code);
        EXPECT_EQ(screen.m_teamsPerDivision[c.league][c.division], c.teams) << c.typed.value_or("(cancel)");
    }

    // An empty answer leaves the name as it was.
    Answer(CREATE_LEAGUE_NAME, "");
    EXPECT_EQ(screen.m_leagueName, "New League");
    Answer(CREATE_LEAGUE_NAME, "My League");
    EXPECT_EQ(screen.m_leagueName, "My League");
    Answer(IMPORT_SETTING_PATH, "");
    EXPECT_EQ(g_league->m_databasePath, "");
    // This setting is kept in the open league, not in the screen, and again the leading digits
    // count.
    Answer(IMPORT_SETTING_ADJUST_PITCHERS, "30x");
    EXPECT_EQ(g_league->m_adjustPitchersBelowIp, 30);

    // The cycles.
    std::vector<int> seen;
    for (int i = 0; i < 3; ++i) {
        screen.HandleCommand(CREATE_DIVISION_COUNT);
        screen.HandleCommand(CREATE_PLAYERS);
        // Tens hold the divisions and units the players mode. The expected 31, 12, 20 therefore
        // reads as divisions 3, 1, 2 and modes 1, 2, 0, each wrapping around at its end.
        seen.push_back(screen.m_divisionsPerLeague * 10 + screen.m_playersMode);
    }
    EXPECT_EQ(seen, (std::vector<int>{31, 12, 20}));
    screen.HandleCommand(CREATE_LEAGUE_COUNT);
    EXPECT_EQ(screen.m_leagueCount, 1);
    // A starting year that is too high is cut to the limit, not refused with a message as the
    // import year is.
    Answer(CREATE_STARTING_YEAR, "70000");
    EXPECT_EQ(screen.m_year, 9999);
}

TEST_F(CreateLeagueScreenTest, PagesShowTheirSettingsAndValues) {
    CCreateLeagueScreen& screen = *m_screen;
    const auto captions = [&] {
        std::vector<std::string> shown;
        for (const auto& button : screen.m_buttons.m_buttons)
            shown.push_back(button->m_caption);
        return shown;
    };
    // The buttons are already there once the screen is constructed, and the comparison pins their
    // order too.
    EXPECT_EQ(captions(), (std::vector<std::string>{"2001 Career League", "Custom League", "Historic League",
                                                    "League Name:", "Challenge Mode:", "GENERATE LEAGUE"}));
    screen.m_leagueCount = 2;
    screen.m_divisionsPerLeague = 2;
    screen.HandleCommand(CREATE_TYPE_CUSTOM);
    // The log is emptied first so that the texts looked for below come from this one drawing.
    headless::ClearDrawLog();
    screen.Draw();
    const std::vector<std::string> custom = captions();
    // Two leagues of two divisions give this caption once for each league, and no third division.
    EXPECT_EQ(std::count(custom.begin(), custom.end(), "Number of Teams in Division 2:"), 2);
    EXPECT_EQ(std::count(custom.begin(), custom.end(), "Number of Teams in Division 3:"), 0);
    const std::vector<std::string> texts = headless::TextsDrawn();
    for (const char* text : {"CREATE NEW LEAGUE", "League 2:", "Default Players", "Default Records", "2001"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;

    screen.HandleCommand(CREATE_TYPE_HISTORIC);
    headless::ClearDrawLog();
    screen.Draw();
    const std::vector<std::string> historic = captions();
    EXPECT_EQ(historic.back(), "IMPORT LEAGUE");
    // The 14 buttons are the three league types, ten settings and the import button.
    EXPECT_EQ(historic.size(), 3u + 10u + 1u);
    const std::vector<std::string> values = headless::TextsDrawn();
    for (const char* text : {"1955", "4.x", "100 AB", "20 IP", "Whole career", "YES"})
        EXPECT_NE(std::find(values.begin(), values.end(), text), values.end()) << text;
}

TEST_F(CreateLeagueScreenTest, CustomStructureChecks) {
    CCreateLeagueScreen& screen = *m_screen;
    screen.m_leagueType = CCreateLeagueScreen::CUSTOM;
    screen.m_leagueName = "Checked";
    const struct {
        const char* name;
        int leagues, divisions;
        int teams[2][3];
        std::vector<std::string> messages;
        bool closes;
    } cases[] = {
        {"42 teams", 2, 3, {{7, 7, 8}, {7, 7, 6}}, {"Max. 40 teams are allowed.| Too many teams !"}, false},
        {"odd league 1",
         2,
         1,
         {{5, 0, 0}, {4, 0, 0}},
         {"Each league has to have|an even number of teams !"},
         false},
        {"no teams",
         1,
         2,
         {{0, 0, 4}, {4, 4, 4}},
         {"Each league has to have|an even number of teams !"},
         false},
        {"odd and too many",
         2,
         3,
         {{7, 7, 7}, {7, 7, 6}},
         {"Each league has to have|an even number of teams !",
          "Max. 40 teams are allowed.| Too many teams !"},
         false},
    };
    // Divisions outside the chosen structure do not count: "no teams" has one league of two
    // divisions, so its sum is 0 + 0 despite the fours, and zero gets the even-number message. 22
    // + 20 makes 42, over the limit with both leagues even. 21 + 20 breaks both rules, and the
    // even-number message comes first.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_ui.ClearEvents();
        g_command = CMD_NONE;
        screen.m_leagueCount = c.leagues;
        screen.m_divisionsPerLeague = c.divisions;
        // Copies the six counts row by row; both arrays hold two leagues of three divisions.
        std::copy(&c.teams[0][0], &c.teams[0][0] + 6, &screen.m_teamsPerDivision[0][0]);
        screen.HandleCommand(CREATE_GENERATE);
        EXPECT_EQ(m_ui.Messages(), c.messages);
        EXPECT_EQ(g_command, c.closes ? CMD_REDRAW : CMD_NONE);
        EXPECT_FALSE(FolderMade("Checked"));
        // A refused structure leaves the league that was open before in place.
        EXPECT_EQ(g_leagueFolder, "test.lg");
    }
}

TEST_F(CreateLeagueScreenTest, ARefusedLeagueLeavesTheFormAsFilledIn) {
    const struct {
        const char* name;
        int type;
        const char* message;
        std::function<void(CCreateLeagueScreen&)> fill;
    } cases[] = {
        {"a historic import of the other layout", CREATE_TYPE_HISTORIC,
         "Wrong database version !|batting.csv looks like version 3.x of the database.",
         [](CCreateLeagueScreen& s) {
             g_league->m_databasePath = std::string(KORVANE_TEST_DATA_DIR) + "stats3x";
             // 1960 differs from the year that choosing the historic type sets, so a form reset by
             // the refusal would show.
             s.m_year = 1960;
         }},
        {"a custom league with an odd team count", CREATE_TYPE_CUSTOM,
         "Each league has to have|an even number of teams !",
         [](CCreateLeagueScreen& s) {
             s.m_leagueCount = 1;
             s.m_divisionsPerLeague = 1;
             s.m_teamsPerDivision[0][0] = 5;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new screen for each case keeps one case's values out of the next.
        m_screen = std::make_unique<CCreateLeagueScreen>();
        m_ui.ClearEvents();
        // The type has to be chosen before the form is filled, because the historic command sets
        // the year and would overwrite the case's own.
        m_screen->HandleCommand(c.type);
        Answer(CREATE_LEAGUE_NAME, "Filled In");
        c.fill(*m_screen);
        // Click finds buttons as they stand, so the page must be drawn for the chosen type before
        // its last button is looked up.
        m_screen->Draw();
        const int type = m_screen->m_leagueType;
        const int year = m_screen->m_year;
        Click(m_screen->m_leagueType == CCreateLeagueScreen::HISTORIC ? "IMPORT LEAGUE" : "GENERATE LEAGUE");
        headless::Key(VK_ESCAPE);
        m_screen->Run();
        // The refusal is shown, the screen stays open (Escape closes it afterwards) and the
        // form is as it was.
        EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(g_command, CMD_CLOSE);
        // No step left means that the Escape was read as well, which needs a screen still running
        // after the refusal.
        EXPECT_EQ(headless::StepsLeft(), 0u);
        EXPECT_EQ(m_screen->m_leagueType, type);
        EXPECT_EQ(m_screen->m_leagueName, "Filled In");
        EXPECT_EQ(m_screen->m_year, year);
        EXPECT_EQ(g_leagueFolder, "test.lg");
        EXPECT_FALSE(FolderMade("Filled In"));
    }
}

TEST_F(CreateLeagueScreenTest, ACareerLeagueNamedOnTheScreenWithoutADraft) {
    // A name to recognise the open league by. The test does not save it, so finding it after the
    // reopening below shows that making the new league saved the old one.
    CopyToFixedField("Old League", g_league->m_name, sizeof(g_league->m_name));
    m_ui.ScriptText("Trial");
    m_ui.ScriptYesNo(false);
    // Both clicks are queued before Run starts. The scripted text then answers the name prompt and
    // the scripted No the draft question.
    Click("League Name:");
    Click("GENERATE LEAGUE");
    m_screen->Run();
    EXPECT_EQ(g_command, CMD_REDRAW);
    EXPECT_EQ(headless::StepsLeft(), 0u);
    EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{});
    ASSERT_EQ(g_leagueFolder, "Trial.lg");
    EXPECT_EQ(g_league->GetName(), "Trial");
    EXPECT_EQ(g_league->GetTeamCount(), 4);
    EXPECT_EQ(g_league->m_isInitialDraftPending, 0);
    EXPECT_FALSE(g_allPlayers.empty());
    bool asked = false;
    // The question's place among the events is not pinned, so they are all searched.
    for (const CLeagueUiEvent& event : m_ui.Events())
        asked =
            asked || (event.kind == CLeagueUiEvent::YES_NO && event.line1 == "Start league with a draft ?");
    EXPECT_TRUE(asked);

    // The league put away opens again.
    ASSERT_TRUE(OpenLeague("test.lg"));
    EXPECT_EQ(g_league->GetName(), "Old League");
    // A name taken, whatever its case: the refusal's two lines.
    m_screen->m_leagueName = "TRIAL";
    m_screen->HandleCommand(CREATE_GENERATE);
    // The events were not cleared since the first league was made; the refusal stands alone
    // because that creation gave no message.
    EXPECT_EQ(m_ui.Messages(),
              (std::vector<std::string>{"Could not create folder|" + ProgramPath("TRIAL.lg")}));
    EXPECT_EQ(g_leagueFolder, "test.lg");
}

TEST_F(CreateLeagueScreenTest, CareerDraftCustomAndHistoricLeaguesFromTheScreen) {
    CCreateLeagueScreen& screen = *m_screen;
    screen.m_leagueName = "Drafted";
    m_ui.ScriptYesNo(true);
    screen.HandleCommand(CREATE_GENERATE);
    ASSERT_EQ(g_leagueFolder, "Drafted.lg");
    EXPECT_EQ(g_league->m_isInitialDraftPending, 1);
    // Each league made is named in setup.dat at once: a start after a crash opens it.
    const auto setupNames = [](const std::string& folder) {
        // One byte more than the name is compared, and it must be zero, so a longer name with the
        // same beginning does not pass. A file that cannot be read counts as empty and fails.
        return ReadWholeFile(ProgramPath("setup.dat")).value_or("").substr(0, folder.size() + 1) == folder + '\0';
    };
    EXPECT_TRUE(setupNames("Drafted.lg"));

    screen.HandleCommand(CREATE_TYPE_CUSTOM);
    screen.m_leagueName = "Towns";
    screen.m_leagueCount = 1;
    screen.m_divisionsPerLeague = 1;
    screen.m_teamsPerDivision[0][0] = 6;
    screen.m_playersMode = CCreateLeagueScreen::NO_PLAYERS;
    screen.m_year = 1980;
    m_ui.ClearEvents();
    g_command = CMD_NONE;
    screen.HandleCommand(CREATE_GENERATE);
    EXPECT_EQ(g_command, CMD_REDRAW);
    EXPECT_EQ(m_ui.Messages(), (std::vector<std::string>{"Now generate a schedule. Please go to|the schedule "
                                                         "editor (league setup screen)."}));
    ASSERT_EQ(g_leagueFolder, "Towns.lg");
    EXPECT_TRUE(setupNames("Towns.lg"));
    EXPECT_EQ(g_league->GetTeamCount(), 6);
    EXPECT_EQ(g_league->m_year, 1980);
    // A single league with one division has no postseason rounds.
    EXPECT_EQ(g_league->GetPostseasonRoundCount(), 0);
    EXPECT_EQ(ReadPlayerCount(), 0);

    // Choosing historic also takes the year from 1980 back to 1955, which the imported league must
    // carry.
    screen.HandleCommand(CREATE_TYPE_HISTORIC);
    screen.m_leagueName = "Real";
    // The path is set only now because g_league has meanwhile become the league just made, and the
    // import takes the path from the open one.
    g_league->m_databasePath = std::string(KORVANE_TEST_DATA_DIR) + "stats4x";
    m_ui.ClearEvents();
    screen.HandleCommand(CREATE_GENERATE);
    const std::vector<std::string> messages = m_ui.Messages();
    ASSERT_EQ(messages.size(), 2u);
    // Only the fixed part of the text is looked for; the number of players before it is left open.
    EXPECT_NE(messages[0].find(" players imported.|"), std::string::npos) << messages[0];
    EXPECT_EQ(messages[1], "Import complete! Please generate|a schedule. (League Setup)");
    ASSERT_EQ(g_leagueFolder, "Real.lg");
    EXPECT_TRUE(setupNames("Real.lg"));
    EXPECT_EQ(g_league->GetTeamCount(), 16);
    EXPECT_EQ(g_league->m_year, 1955);
    EXPECT_FALSE(g_allPlayers.empty());
    CTeam team;
    team.Load(6);
    EXPECT_EQ(team.GetAbbreviation(), "KC1");
}

TEST_F(CreateLeagueScreenTest, AChallengeLeagueAsksForTheUsersTeam) {
    CCreateLeagueScreen& screen = *m_screen;
    screen.m_leagueName = "Challenge";
    screen.HandleCommand(CREATE_CHALLENGE_MODE);
    m_ui.ScriptYesNo(false);
    // Emptied before the creation, so the team list's title found below was drawn by it.
    headless::ClearDrawLog();
    headless::Key(VK_ESCAPE); // leaves the team list with no team chosen
    screen.HandleCommand(CREATE_GENERATE);
    // Leaving the team list without a choice does not call off the creation: the league is made
    // and opened all the same.
    EXPECT_EQ(g_command, CMD_REDRAW);
    EXPECT_EQ(headless::StepsLeft(), 0u);
    const std::vector<std::string> texts = headless::TextsDrawn();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "CHOOSE YOUR TEAM:"), texts.end());
    ASSERT_EQ(g_leagueFolder, "Challenge.lg");
    EXPECT_EQ(g_league->m_isChallengeMode, 1);
    EXPECT_GT(g_league->m_challengeCode, 100000);
}

TEST_F(CreateLeagueScreenTest, EscapeAndTheMenuBarLeaveWithoutCreating) {
    headless::Key(VK_ESCAPE);
    m_screen->Run();
    EXPECT_EQ(g_command, CMD_CLOSE);
    ASSERT_TRUE(g_menuBar);
    // The second Run begins while g_command still holds CMD_CLOSE. Ending with CMD_REDRAW and no
    // step left shows that it played the menu choice and did not stop on the old command.
    ScriptMenuChoice(*g_menuBar, "League", "Standings");
    m_screen->Run();
    EXPECT_EQ(g_command, CMD_REDRAW);
    EXPECT_EQ(headless::StepsLeft(), 0u);
    EXPECT_EQ(g_leagueFolder, "test.lg");
    // The template's own league is the one folder there, so neither way out made another.
    EXPECT_EQ(ListLeagueFolders(), (std::vector<std::string>{"test.lg"}));
}
