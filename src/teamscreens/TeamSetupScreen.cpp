// The team setup: its rows as tables, the prompts, the tendencies, the password change and
// the exchange file.
#include "teamscreens/TeamSetupScreen.h"

#include <algorithm>
#include <optional>
#include <string>

#include "common/helpers.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/Park.h"
#include "league/Team.h"
#include "league/TeamStep.h"
#include "league/password.h"
#include "platform/paths.h"
#include "platform/window.h"
#include "screens/PickLists.h"
#include "teamscreens/TeamScreens.h"
#include "ui/MessagePanel.h"
#include "ui/ScreenMenu.h"
#include "ui/commands.h"
#include "ui/display.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace {
// Shows a team's settings as rows of buttons with their values and changes one setting per
// command. Draw lays out the rows from NAME_ROWS and TENDENCY_ROWS, and HandleCommand finds the
// pressed code in the same tables, so a row's button, prompt and field stay together. Names,
// tendencies, control, park and password are written through ChangeTeam, which runs the change in
// a named step; export and import call the team directly. After a handled command the screen is
// redrawn first, and only then are the messages queued by the step shown.
constexpr int WHITE = 7;
constexpr int YELLOW = 6;

// A typed text row: its button, code, prompt, the field it fills and what its step is called.
struct CNameRow {
    const char* caption;
    int code;
    const char* prompt;
    // Pointers to the team's accessors let one loop draw all the name rows and one branch change
    // them.
    std::string (CTeam::*get)() const;
    void (CTeam::*set)(const std::string&);
    const char* what;
};

// Draw places these 25 apart from 405, then control at 505 and park at 530. The password button is
// fixed at 555, so a fifth row here would push the park row onto it.
const CNameRow NAME_ROWS[] = {
    {"Team Name:", CMD_SETUP_NAME, "Enter New Name :", &CTeam::GetName, &CTeam::SetName, "name"},
    {"Nickname :", CMD_SETUP_NICKNAME, "Enter New Nickname :", &CTeam::GetNickname, &CTeam::SetNickname,
     "nickname"},
    {"Abbreviation :", CMD_SETUP_ABBREVIATION, "Enter New Abbreviation :", &CTeam::GetAbbreviation,
     &CTeam::SetAbbreviation, "abbreviation"},
    {"Manager :", CMD_SETUP_MANAGER, "Enter New Manager :", &CTeam::GetManager, &CTeam::SetManager,
     "manager"},
};

struct CTendencyRow {
    const char* caption;
    int code;
    // Points into CTeamRecord, so users cast the team to that base before applying it.
    int8_t CTeamRecord::*field;
    const char* what;
};

// The codes must differ from those in NAME_ROWS, since HandleCommand tests the name row first.
const CTendencyRow TENDENCY_ROWS[] = {
    {"Stealing :", CMD_SETUP_STEALING, &CTeamRecord::m_stealTendency, "stealing tendency"},
    {"Sac Bunt :", CMD_SETUP_SAC_BUNT, &CTeamRecord::m_sacBuntTendency, "sacrifice bunt tendency"},
    {"Hit&Run :", CMD_SETUP_HIT_AND_RUN, &CTeamRecord::m_hitAndRunTendency, "hit and run tendency"},
    {"Hook :", CMD_SETUP_HOOK, &CTeamRecord::m_hookTendency, "hook"},
    {"Pitch Around :", CMD_SETUP_PITCH_AROUND, &CTeamRecord::m_pitchAroundTendency, "pitch around tendency"},
};

// Indexed by value + 2, so both word lists run from -2 to 2 and need exactly five entries.
const char* const TENDENCY_WORDS[] = {"Almost Never", "Not Often", "Normal", "Often", "Very Often"};
const char* const HOOK_WORDS[] = {"Very Slow", "Slow", "Normal", "Quick", "Very Quick"};

void RowValue(int x, int y, const std::string& text) {
    SelectFontIndex(6);
    SetTextColorIndex(WHITE);
    SetTextAlignment(TEXT_ALIGN_LEFT);
    DrawShadowedText(x, y, text);
}

// Loads the park afresh at each draw, just to read its name.
std::string ParkName(int number) {
    CPark park;
    park.Load(number);
    return park.GetName();
}

// Blanks would split the abbreviation in the blank-separated team texts of the history.
std::string TypedAbbreviation(const std::string& typed) {
    std::string text = typed;
    // Blanks go before the cut, so "N Y M" becomes "NYM" and not "N Y".
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text.substr(0, 3);
}
} // namespace

std::string TendencyWord(int value, bool isHook) {
    // Keeps the index below within the five words; any other stored value shows as an empty text.
    if (value < -2 || value > 2)
        return {};
    // For example, 0 gives index 2, "Normal" in both lists, while 2 gives "Very Often" or, for the
    // hook, "Very Quick".
    return (isHook ? HOOK_WORDS : TENDENCY_WORDS)[value + 2];
}

// Repeated presses run -2, -1, 0, 1, 2 and back to -2. A value such as 7 also goes to -2, so one
// press brings a stray value into range.
int NextTendency(int value) { return value >= -2 && value < 2 ? value + 1 : -2; }

CTeamSetupScreen::CTeamSetupScreen(CTeam& team) : m_team(&team) { Draw(); }

CTeamSetupScreen::~CTeamSetupScreen() { m_buttons.Clear(); }

void CTeamSetupScreen::Draw() {
    // The null frame suits a screen with three separate panels: the logo above, the names at the
    // left and the tendencies at the right.
    DrawTeamScreen(m_buttons, nullptr, m_team->m_number, {}, [this] {
        SelectPanelTile(0);
        DrawPanel(360, 100, 300, 200, 200);
        DrawTeamLogo(m_team->m_number, 435, 115, 150, 150);
        SelectFontIndex(1);
        SetTextColorIndex(WHITE);
        SetTextAlignment(TEXT_ALIGN_CENTER);
        // The file as it is read: the folders keep their spelling on disk (LOGOS or logos).
        std::string logoFile = ResolvePath(TeamLogoPath(m_team->m_number));
        // rfind from position 0 matches only at the very start, so the program folder is cut off
        // as a prefix and never from the middle of the path.
        if (logoFile.rfind(g_programFolder, 0) == 0)
            logoFile.erase(0, g_programFolder.size());
        DrawShadowedText(510, 270, "Logo-File: " + logoFile);

        SelectPanelTile(1);
        DrawPanel(50, 330, 400, 300, 200);
        SelectFontIndex(2);
        SetTextColorIndex(YELLOW);
        SetTextAlignment(TEXT_ALIGN_LEFT);
        DrawShadowedText(60, 340, m_team->GetName() + " " + m_team->GetNickname() + " Setup");
        int y = 405;
        for (const CNameRow& row : NAME_ROWS) {
            m_buttons.Add(60, y, 180, y + 20, row.code, false, row.caption);
            RowValue(190, y + 1, (m_team->*row.get)());
            y += 25;
        }
        m_buttons.Add(60, y, 180, y + 20, CMD_SETUP_CONTROL, false, "Controlled By :");
        RowValue(190, y + 1, m_team->m_isHumanManaged ? "Human Manager" : "Computer");
        y += 25;
        m_buttons.Add(60, y, 180, y + 20, CMD_SETUP_PARK, false, "Home Park :");
        RowValue(190, y + 1, ParkName(m_team->m_ballpark));
        // Sits at a fixed place below the park row; without it the space stays empty and nothing
        // else moves.
        if (g_league && g_league->m_isInternetLeague)
            m_buttons.Add(60, 555, 440, 575, CMD_SETUP_PASSWORD, false, "Enter new Team Password");
        m_buttons.Add(60, 580, 230, 605, CMD_SETUP_EXPORT, false, "Export Team");
        m_buttons.Add(270, 580, 440, 605, CMD_SETUP_IMPORT, false, "Import Team");

        SelectPanelTile(1);
        DrawPanel(570, 330, 400, 300, 200);
        SelectFontIndex(2);
        SetTextColorIndex(YELLOW);
        SetTextAlignment(TEXT_ALIGN_LEFT);
        DrawShadowedText(580, 340, "Managerial Tendencies");
        y = 410;
        for (const CTendencyRow& row : TENDENCY_ROWS) {
            m_buttons.Add(580, y, 700, y + 20, row.code, false, row.caption);
            // The row's code picks the word list, as the hook alone is described by speed.
            RowValue(
                710, y + 1,
                TendencyWord(static_cast<CTeamRecord&>(*m_team).*(row.field), row.code == CMD_SETUP_HOOK));
            y += 35;
        }
    });
}

// A cancel at any of the prompts changes nothing; an empty password typed twice takes the
// team's password away.
void CTeamSetupScreen::ChangePassword() {
    // A team without a password goes straight to the new one.
    if (m_team->HasPassword()) {
        const std::optional<std::string> old = PromptForPassword("Enter old Password:", "(Team or Commish Password)");
        if (!old)
            return;
        // The commissioner's password unlocks only when the league has one.
        const std::string commissioner = g_league ? UnscramblePassword(g_league->m_commissionerPassword) : "";
        // The stored password is scrambled, so it is unscrambled before comparing. Either the
        // team's or the commissioner's password is enough.
        if (*old != UnscramblePassword(m_team->m_password) && (commissioner.empty() || *old != commissioner)) {
            ShowMessage("Incorrect Password !", "");
            return;
        }
    }
    const std::optional<std::string> typed = PromptForPassword("Enter new Password:", "(Max. 10 characters)");
    if (!typed)
        return;
    const std::optional<std::string> again = PromptForPassword("Please enter it again:", "(Max. 10 characters)");
    if (!again)
        return;
    const std::string& first = *typed;
    // The two entries are compared before the length is checked: eleven characters typed twice
    // alike reach the length message, while ten are accepted.
    if (first != *again) {
        ShowMessage("Verification failed !", "Please try again.");
    } else if (static_cast<int>(first.size()) > PASSWORD_MAX_LENGTH) {
        ShowMessage("The maximum length of the", "password is 10 characters.");
    } else {
        // The typed text is captured by reference, so the change has to run before this method
        // returns. The message is queued with AfterCommit, so it is not shown before the step has
        // committed; HandleCommand runs the queue after its redraw.
        ChangeTeam("password", [this, &first] {
            m_team->SetPassword(first);
            AfterCommit([] { ShowMessage("Password accepted !", ""); });
        });
    }
}

// The one way this screen writes a setting. A new setting should go through here too, so that it
// gets its own step and the redraw passed along.
void CTeamSetupScreen::ChangeTeam(const std::string& what, const std::function<void()>& change) {
    ChangeTeamInStep(*m_team, what, change, [this] { Draw(); });
}

bool CTeamSetupScreen::HandleCommand(int command) {
    // Governs the tendencies and the park. Control has a stricter test of its own: in a challenge
    // league even a human-managed team cannot switch it.
    const bool mayManage = MayChangeTeamSettings(*m_team);
    const CNameRow* nameRow = nullptr;
    for (const CNameRow& row : NAME_ROWS)
        if (row.code == command)
            nameRow = &row;
    const CTendencyRow* tendencyRow = nullptr;
    for (const CTendencyRow& row : TENDENCY_ROWS)
        if (row.code == command)
            tendencyRow = &row;
    // Cleared before any prompt opens, so a CMD_QUIT found at the end was set while this command
    // ran.
    g_command = CMD_NONE;
    // Each change is a command of its own, written as it is made: the prompt is answered first,
    // then the change's step writes the team.
    if (nameRow != nullptr) {
        // A blank name is a name; a cancel changes nothing.
        if (const std::optional<std::string> answer = PromptForText(nameRow->prompt, "")) {
            // Sanitized for every name row; the abbreviation then also loses its blanks and is cut
            // to three characters.
            const std::string typed = SanitizeName(*answer);
            ChangeTeam(nameRow->what, [this, nameRow, &typed, command] {
                (m_team->*nameRow->set)(command == CMD_SETUP_ABBREVIATION ? TypedAbbreviation(typed) : typed);
            });
        }
    } else if (tendencyRow != nullptr) {
        if (mayManage)
            ChangeTeam(tendencyRow->what, [this, tendencyRow] {
                // A reference to the field itself, so the assignment changes the team; the result
                // is within -2..2 and fits the int8_t.
                int8_t& tendency = static_cast<CTeamRecord&>(*m_team).*(tendencyRow->field);
                tendency = static_cast<int8_t>(NextTendency(tendency));
            });
    } else if (command == CMD_SETUP_EXPORT) {
        m_team->Export();
    } else if (command == CMD_SETUP_IMPORT) {
        m_team->Import();
    } else if (command == CMD_SETUP_CONTROL) {
        if (!IsChallengeLeague())
            ChangeTeam("control", [this] { m_team->m_isHumanManaged = m_team->m_isHumanManaged ? 0 : 1; });
    } else if (command == CMD_SETUP_PARK) {
        if (mayManage) {
            // No choice (the list closed with Escape) keeps the park.
            const int park = ChoosePark();
            // The number is stored in a single byte, hence the cast.
            if (park > 0)
                ChangeTeam("home park", [this, park] { m_team->m_ballpark = static_cast<uint8_t>(park); });
        }
        // Runs whether the park was changed, kept or closed to change, and before the redraw
        // below.
        LoadParkBackground(m_team->m_ballpark);
    } else if (command == CMD_SETUP_PASSWORD) {
        ChangePassword();
    } else if (command == CMD_TEAM_NEWS_REPORTS) {
        ShowTeamNewsScreen(m_team->m_number);
    } else {
        // Puts back the code cleared above, so the caller sees it unchanged. This path skips the
        // redraw, and the screen's loop then drops the code.
        g_command = command;
        return false;
    }
    // A window close during a prompt stays for the loop's end test.
    if (g_command != CMD_QUIT)
        g_command = CMD_NONE;
    Draw();
    // What the change's committed step tells, over the screen as it now is.
    RunAfterCommits();
    return true;
}

void CTeamSetupScreen::Run() {
    // The loop tests for leaving codes before it calls HandleCommand, so those never reach the
    // tables.
    RunTeamButtonScreen(m_buttons, true, [this](int command) { return HandleCommand(command); });
}
