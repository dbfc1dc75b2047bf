// The team setup: tendency cycles, typed names, the password change with its refusals, the
// buttons by league kind, challenge mode, and the exchange file round trip; and every click of
// the team's editors (setup and front office) kept in the folder as it is made.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/Team.h"
#include "league/TeamStep.h"
#include "league/password.h"
#include "platform/headless.h"
#include "platform/paths.h"
#include "platform/window.h"
#include "support/DisplayFixture.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingLeagueUi.h"
#include "support/WriteFailure.h"
#include "teamscreens/FrontOfficeScreen.h"
#include "teamscreens/TeamSetupScreen.h"
#include "ui/ScreenButton.h"
#include "ui/commands.h"

namespace {

bool Drawn(const std::string& text) {
    for (const std::string& drawn : headless::TextsDrawn())
        if (drawn == text)
            return true;
    return false;
}

// The words drawn at the tendency column after each press of the button.
std::vector<std::string> WordsAfterPresses(CTeamSetupScreen& screen, int code, int presses) {
    std::vector<std::string> words;
    for (int i = 0; i < presses; ++i) {
        headless::ClearDrawLog();
        screen.HandleCommand(code);
        for (const CDrawRecord& record : headless::DrawLog())
            if (record.kind == EDrawKind::Text && record.left == 710 &&
                record.top == 410 + 35 * (code - 21) + 1)
                words.push_back(record.text);
    }
    return words;
}

enum class EEditor { Setup, FrontOffice };

struct CClickCase {
    const char* what;
    EEditor editor;
    int command;
    std::vector<std::string> typed; // the prompts' answers, a message's OK as ""
};

std::string TeamBytes(const CTeam& team) {
    return std::string(reinterpret_cast<const char*>(&team.Record()), TEAM_RECORD_SIZE) +
           std::string(reinterpret_cast<const char*>(&team.StaffRecord()), TEAM_STAFF_RECORD_SIZE);
}

std::string StoredBytes(int number) {
    CTeam stored;
    EXPECT_TRUE(stored.Load(number));
    return TeamBytes(stored);
}

// The prompts' answers, in order, a message's OK as "".
void TypeAnswers(const std::vector<std::string>& answers) {
    for (const std::string& answer : answers) {
        headless::Type(answer);
        headless::Key(VK_RETURN);
    }
}

// Runs one click on a screen of the editor, open on the team, and calls check while the screen
// is still open.
template <class Check> void ClickOn(EEditor editor, CTeam& team, int command, Check check) {
    if (editor == EEditor::Setup) {
        CTeamSetupScreen screen(team);
        screen.HandleCommand(command);
        check();
    } else {
        CFrontOfficeScreen screen(team);
        screen.HandleCommand(command);
        check();
    }
}

class TeamSetupScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(m_display.Open(), 0);
        CTestLeagueSpec spec;
        spec.m_seed = 13;
        m_league = std::make_unique<CTestLeague>(spec);
        ASSERT_TRUE(m_league->IsBuilt());
        m_team.Load(1);
        m_team.m_isHumanManaged = 0;
        g_league->m_isInternetLeague = 1;
        ScramblePassword("", g_league->m_commissionerPassword);
    }
    void TearDown() override {
        g_league->m_isChallengeMode = 0;
        g_command = CMD_NONE;
    }
    // Types each answer into the next prompt (or closes the next message with an empty one).
    static void Answers(const std::vector<std::string>& answers) {
        for (const std::string& answer : answers) {
            headless::Type(answer);
            headless::Key(VK_RETURN);
        }
    }

    CHeadlessDisplay m_display;
    std::unique_ptr<CTestLeague> m_league;
    CTeam m_team;
};

const CClickCase CLICKS[] = {
    {"nickname", EEditor::Setup, CMD_SETUP_NICKNAME, {"Comets"}},
    {"name", EEditor::Setup, CMD_SETUP_NAME, {"Riverton"}},
    {"abbreviation", EEditor::Setup, CMD_SETUP_ABBREVIATION, {"RVT"}},
    {"manager", EEditor::Setup, CMD_SETUP_MANAGER, {"Sam Lowe"}},
    {"control", EEditor::Setup, CMD_SETUP_CONTROL, {}},
    {"stealing", EEditor::Setup, CMD_SETUP_STEALING, {}},
    {"hook", EEditor::Setup, CMD_SETUP_HOOK, {}},
    {"password", EEditor::Setup, CMD_SETUP_PASSWORD, {"pw", "pw", ""}},
    {"ticket price", EEditor::FrontOffice, CMD_FRONT_OFFICE_TICKET_PRICE, {}},
    {"market", EEditor::FrontOffice, CMD_FRONT_OFFICE_MARKET, {}},
    {"loyalty", EEditor::FrontOffice, CMD_FRONT_OFFICE_LOYALTY, {}},
    {"cash", EEditor::FrontOffice, CMD_FRONT_OFFICE_CASH, {"12345678"}},
    {"last payroll", EEditor::FrontOffice, CMD_FRONT_OFFICE_LAST_PAYROLL, {"777000"}},
};

} // namespace

TEST(TendencyWords, WordsAndTheCycle) {
    EXPECT_EQ(TendencyWord(-2, false), "Almost Never");
    EXPECT_EQ(TendencyWord(2, true), "Very Quick");
    EXPECT_EQ(TendencyWord(3, false), "");
    EXPECT_EQ(TendencyWord(-3, true), "");
    const int cases[][2] = {{-2, -1}, {0, 1}, {2, -2}, {3, -2}, {-100, -2}};
    for (const auto& c : cases)
        EXPECT_EQ(NextTendency(c[0]), c[1]) << c[0];
}

TEST_F(TeamSetupScreenTest, TendenciesCycleThroughTheirWords) {
    m_team.m_stealTendency = 0;
    m_team.m_hookTendency = 0;
    m_team.m_pitchAroundTendency = 7;
    CTeamSetupScreen screen(m_team);
    EXPECT_EQ(WordsAfterPresses(screen, CMD_SETUP_STEALING, 5),
              (std::vector<std::string>{"Often", "Very Often", "Almost Never", "Not Often", "Normal"}));
    EXPECT_EQ(WordsAfterPresses(screen, CMD_SETUP_HOOK, 5),
              (std::vector<std::string>{"Quick", "Very Quick", "Very Slow", "Slow", "Normal"}));
    screen.HandleCommand(CMD_SETUP_PITCH_AROUND);
    EXPECT_EQ(m_team.m_pitchAroundTendency, -2);

    // Challenge mode: a computer team keeps its tendencies and its control; a human one may
    // change its tendencies but not its control either.
    g_league->m_isChallengeMode = 1;
    screen.HandleCommand(CMD_SETUP_STEALING);
    screen.HandleCommand(CMD_SETUP_CONTROL);
    EXPECT_EQ(m_team.m_stealTendency, 0);
    EXPECT_EQ(m_team.m_isHumanManaged, 0);
    m_team.m_isHumanManaged = 1;
    screen.HandleCommand(CMD_SETUP_STEALING);
    screen.HandleCommand(CMD_SETUP_CONTROL);
    EXPECT_EQ(m_team.m_stealTendency, 1);
    EXPECT_EQ(m_team.m_isHumanManaged, 1);
    g_league->m_isChallengeMode = 0;
    screen.HandleCommand(CMD_SETUP_CONTROL);
    EXPECT_EQ(m_team.m_isHumanManaged, 0);
}

TEST_F(TeamSetupScreenTest, TypedNamesAreCleanedAndCut) {
    CTeamSetupScreen screen(m_team);
    Answers({"ABCD"});
    screen.HandleCommand(CMD_SETUP_ABBREVIATION);
    EXPECT_EQ(m_team.GetAbbreviation(), "ABC");
    Answers({"N Y"});
    screen.HandleCommand(CMD_SETUP_ABBREVIATION);
    EXPECT_EQ(m_team.GetAbbreviation(), "NY");
    Answers({"Coach\xa7Smith"});
    screen.HandleCommand(CMD_SETUP_MANAGER);
    EXPECT_EQ(m_team.GetManager(), "CoachSmith");
    Answers({std::string(60, 'x')});
    screen.HandleCommand(CMD_SETUP_NICKNAME);
    EXPECT_EQ(m_team.GetNickname(), std::string(50, 'x'));
    // Escape in the prompt is no answer: the name stays, whatever was typed. A blank name typed
    // with Return is a name.
    headless::Type("Mar");
    headless::Key(VK_ESCAPE);
    screen.HandleCommand(CMD_SETUP_NICKNAME);
    EXPECT_EQ(m_team.GetNickname(), std::string(50, 'x'));
    headless::Type("Lost");
    headless::Key(VK_ESCAPE);
    screen.HandleCommand(CMD_SETUP_NAME);
    EXPECT_EQ(m_team.GetName(), "Ashford");
    Answers({""});
    screen.HandleCommand(CMD_SETUP_NAME);
    EXPECT_EQ(m_team.GetName(), "");
    EXPECT_EQ(headless::StepsLeft(), 0u);
}

TEST_F(TeamSetupScreenTest, PasswordChange) {
    m_team.SetPassword("");
    CTeamSetupScreen screen(m_team);
    // No password: no old-password prompt; the prompts draw stars.
    Answers({"secret", "secret", ""});
    headless::ClearDrawLog();
    screen.HandleCommand(CMD_SETUP_PASSWORD);
    EXPECT_TRUE(m_team.IsPasswordCorrect("secret"));
    EXPECT_TRUE(Drawn("******_"));
    EXPECT_FALSE(Drawn("secret_"));
    EXPECT_TRUE(Drawn("Password accepted !"));

    struct CCase {
        std::vector<std::string> answers;
        const char* message;
        const char* passwordAfter;
    };
    const CCase cases[] = {
        // Without a commissioner's password an empty answer does not unlock.
        {{"", ""}, "Incorrect Password !", "secret"},
        {{"wrong", ""}, "Incorrect Password !", "secret"},
        {{"secret", "abcdefghijk", "abcdefghijk", ""}, "The maximum length of the", "secret"},
        {{"secret", "one", "two", ""}, "Verification failed !", "secret"},
        {{"secret", "new", "new", ""}, "Password accepted !", "new"},
    };
    for (const CCase& c : cases) {
        Answers(c.answers);
        headless::ClearDrawLog();
        screen.HandleCommand(CMD_SETUP_PASSWORD);
        EXPECT_TRUE(Drawn(c.message)) << c.message;
        EXPECT_TRUE(m_team.IsPasswordCorrect(c.passwordAfter)) << c.message;
    }

    // The commissioner's password unlocks too; an empty new password removes the team's.
    ScramblePassword("boss", g_league->m_commissionerPassword);
    Answers({"boss", "", "", ""});
    screen.HandleCommand(CMD_SETUP_PASSWORD);
    EXPECT_FALSE(m_team.HasPassword());
}

TEST_F(TeamSetupScreenTest, ButtonsByLeagueKindAndTheExchangeFile) {
    {
        CTeamSetupScreen screen(m_team);
        EXPECT_EQ(screen.Buttons().At(6)->m_caption, "Enter new Team Password");
    }
    g_league->m_isInternetLeague = 0;
    CTeamSetupScreen screen(m_team);
    for (int i = 0; i < screen.Buttons().Count(); ++i)
        EXPECT_NE(screen.Buttons().At(i)->m_command, CMD_SETUP_PASSWORD);
    EXPECT_EQ(screen.Buttons().At(6)->m_caption, "Export Team");
    EXPECT_EQ(screen.Buttons().At(6)->m_top, 580);
    EXPECT_EQ(screen.Buttons().At(7)->m_top, 580);

    CRecordingLeagueUi ui;
    const std::string name = m_team.GetName();
    screen.HandleCommand(CMD_SETUP_EXPORT);
    m_team.SetName("Changed");
    screen.HandleCommand(CMD_SETUP_IMPORT);
    ASSERT_EQ(ui.Messages().size(), 2u);
    EXPECT_EQ(ui.Messages()[0].rfind("Export done :|", 0), 0u);
    EXPECT_EQ(ui.Messages()[1].rfind("Import done !|", 0), 0u);
    EXPECT_EQ(m_team.GetName(), name);
}

// The logo line names the file the logo is read from, in the spelling it has on disk.
TEST_F(TeamSetupScreenTest, TheLogoLineNamesTheFileAsItIsOnDisk) {
    const std::string league = g_programFolder + g_leagueFolder;
    std::filesystem::remove_all(ResolvePath(league + "/logos"));
    std::filesystem::create_directories(league + "/LOGOS");
    std::ofstream(league + "/LOGOS/LOGO1.BMP") << "BM";
    InvalidatePathCache();
    {
        headless::ClearDrawLog();
        CTeamSetupScreen screen(m_team);
        EXPECT_TRUE(Drawn("Logo-File: " + g_leagueFolder + "/LOGOS/LOGO1.BMP"));
    }
    // A logo that is missing keeps the program's own spelling below the folder that exists.
    std::filesystem::remove(league + "/LOGOS/LOGO1.BMP");
    InvalidatePathCache();
    headless::ClearDrawLog();
    CTeamSetupScreen screen(m_team);
    EXPECT_TRUE(Drawn("Logo-File: " + g_leagueFolder + "/LOGOS/logo1.bmp"));
}

// The values beside the left column's buttons, the home park's among them, are drawn alike:
// one font, one colour, the same height under their button.
TEST_F(TeamSetupScreenTest, EveryValueBesideItsButtonIsDrawnAlike) {
    headless::ClearDrawLog();
    CTeamSetupScreen screen(m_team);
    bool parkShown = false;
    std::vector<CDrawRecord> values;
    for (int i = 0; i < screen.Buttons().Count(); ++i) {
        const CScreenButton& button = *screen.Buttons().At(i);
        if (button.m_left != 60 || button.m_right != 180)
            continue;
        for (const CDrawRecord& record : headless::DrawLog())
            if (record.kind == EDrawKind::Text && record.left == 190 && record.top == button.m_top + 1)
                values.push_back(record);
        if (button.m_command == CMD_SETUP_PARK)
            parkShown = !values.empty() && values.back().top == button.m_top + 1;
    }
    ASSERT_TRUE(parkShown);
    const CDrawRecord expected = values.front();
    for (const CDrawRecord& value : values) {
        EXPECT_EQ(value.font, expected.font) << value.text;
        EXPECT_EQ(value.color, expected.color) << value.text;
    }
}

// Each click's change is the folder's at once: the screen's team and Teams.dat and Teams2.dat
// agree byte for byte, and they differ from before the click.
TEST_F(TeamSetupScreenTest, EachClicksChangeIsInTheFolderWhileTheScreenIsOpen) {
    for (const CClickCase& c : CLICKS) {
        SCOPED_TRACE(c.what);
        CTeam team;
        ASSERT_TRUE(team.Load(2));
        const std::string before = TeamBytes(team);
        TypeAnswers(c.typed);
        ClickOn(c.editor, team, c.command, [&] {
            EXPECT_NE(TeamBytes(team), before);
            EXPECT_EQ(StoredBytes(2), TeamBytes(team));
        });
        EXPECT_EQ(headless::StepsLeft(), 0u);
    }
}

// A click whose step fails (a full disk) is undone whole: the folder keeps the team, the
// screen's team is the folder's again, the screen shows it so, and the user is told once what
// was undone.
TEST_F(TeamSetupScreenTest, AFailedClickLeavesTheScreensTeamAsTheFolderHoldsIt) {
    const struct {
        EEditor editor;
        int command;
        std::vector<std::string> typed;
        const char* undone;
    } cases[] = {
        {EEditor::Setup, CMD_SETUP_NICKNAME, {"Lost"}, "nickname"},
        {EEditor::FrontOffice, CMD_FRONT_OFFICE_TICKET_PRICE, {}, "ticket price"},
    };
    {
        // What the fixture set in memory of the league goes first, so the failure falls on the change.
        CLeagueStep settle("The fixture's settling was interrupted and has been undone.");
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.undone);
        CTeam team;
        ASSERT_TRUE(team.Load(2));
        const std::string before = TeamBytes(team);
        CRecordingLeagueUi ui;
        TypeAnswers(c.typed);
        {
            CWriteFailure failure;
            headless::ClearDrawLog();
            ClickOn(c.editor, team, c.command, [&] {
                EXPECT_EQ(TeamBytes(team), before);
                EXPECT_EQ(StoredBytes(2), before);
            });
        }
        const std::vector<std::string> messages = ui.Messages();
        ASSERT_EQ(messages.size(), 1u) << ::testing::PrintToString(messages);
        EXPECT_EQ(messages[0].rfind("Could not save file :|Teams", 0), 0u) << messages[0];
        EXPECT_TRUE(messages[0].ends_with(" The change of " + team.GetName() + "'s " + c.undone +
                                          " has been undone."))
            << messages[0];
        if (c.editor == EEditor::Setup) {
            const std::vector<std::string> texts = headless::TextsDrawn();
            EXPECT_EQ(std::count(texts.begin(), texts.end(), "Lost"), 0);
            EXPECT_NE(std::find(texts.begin(), texts.end(), team.GetNickname()), texts.end());
        }
    }
}
