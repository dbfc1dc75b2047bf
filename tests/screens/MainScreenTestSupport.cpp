// Hand-built leagues, menu scripts, draw-log look-ups and recording targets for the main screen's
// tests.
#include "MainScreenTestSupport.h"

#include <gtest/gtest.h>

#include "history/HistoryScreens.h"
#include "leaders/LeagueLeadersScreen.h"
#include "league/League.h"
#include "league/Team.h"
#include "news/NewsScreens.h"
#include "platform/headless.h"
#include "playercard/PlayerViewer.h"
#include "reports/ReportScreens.h"
#include "screens/PickLists.h"
#include "season/CalendarScreen.h"
#include "season/NewSeason.h"
#include "setup/LeagueSetupScreen.h"
#include "support/UnsteppedChanges.h"
#include "teamops/SpringTrainingScreen.h"
#include "teamscreens/TeamScreens.h"
#include "transactions/TransactionScreens.h"
#include "ui/ScreenMenu.h"
#include "ui/commands.h"

// Changes a conference of the global league in place, so g_league must exist. Team numbers and the
// first and last team are stored in one byte each.
void SetTestConference(int league, const std::string& name, const std::string& abbreviation,
                       const std::vector<CTestDivision>& divisions, int firstTeam, int lastTeam) {
    CLeagueConference& conference = g_league->GetConference(league);
    conference.SetName(name);
    conference.SetAbbreviation(abbreviation);
    conference.m_divisionCount = static_cast<uint8_t>(divisions.size());
    for (std::size_t d = 0; d < divisions.size() && d < LEAGUE_DIVISION_MAX; ++d) {
        conference.SetDivisionName(static_cast<int>(d), divisions[d].name);
        // Goes through all the slots and not just the given teams. With two teams, slots 0 and 1
        // are filled and the rest become 0, so no team of an earlier layout stays behind.
        for (int slot = 0; slot < LEAGUE_DIVISION_SLOTS; ++slot)
            conference.m_divisionTeams[d][slot] = slot < static_cast<int>(divisions[d].teams.size())
                                                      ? static_cast<uint8_t>(divisions[d].teams[slot])
                                                      : 0;
    }
    conference.m_firstTeam = static_cast<uint8_t>(firstTeam);
    conference.m_lastTeam = static_cast<uint8_t>(lastTeam);
}

// Stores a newly built team under its number and leaves teams already in memory as they are. A
// test that needs the team has to load it.
void SaveTestTeam(int number, const std::string& name, int wins, int losses,
                  const std::function<void(CTeam&)>& edit) {
    CTeam team;
    team.m_number = static_cast<uint8_t>(number);
    team.SetName(name);
    team.m_wins = static_cast<uint8_t>(wins);
    team.m_losses = static_cast<uint8_t>(losses);
    team.m_gamesPlayed = static_cast<uint8_t>(wins + losses);
    // Three wins and one loss give 0.75. A team without games gets 0.0, which avoids dividing by
    // zero.
    team.m_winPct = wins + losses > 0 ? static_cast<double>(wins) / (wins + losses) : 0.0;
    team.m_magicNumber = 1000;
    // Runs after the fields above are set, so it can override them, but before the save. An empty
    // function is allowed.
    if (edit)
        edit(team);
    CLayingOutLeague layingOut;
    // A failed ASSERT returns from this helper only. The calling test is marked as failed but runs
    // on.
    ASSERT_TRUE(team.Save(number));
}

void InstallScreensOfTheLeague(CMainScreenTargets& targets) {
    // Starts from empty targets so that nothing from an earlier installation, such as a recording
    // target, remains.
    targets = CMainScreenTargets();
    targets.playerCard = RunPlayerCard;
    InstallTeamScreens(targets);
    targets.leagueSetup = RunLeagueSetup;
    InstallHistoryScreens(targets);
    InstallLeaderScreens(targets);
    InstallNewsScreens(targets);
    InstallReportScreens(targets);
    targets.springTraining = RunSpringTrainingScreen;
    targets.resetSeason = ResetSeason;
    targets.calendar = RunCalendarScreen;
    // The league is looked up when the target is called, so one that replaced it after the
    // installation is the one that moves on.
    targets.proceedToNextYear = [] { g_league->ProceedToNextYear(); };
    InstallTransactionScreens(targets);
}

// Finds the button whose command is the team number and returns its centre: edges at 100 and 140
// give 120. Building the real list keeps tests independent of its layout.
std::pair<int, int> TeamPickPoint(int number) {
    const CTeamPickScreen list("");
    for (int i = 0; i < list.Buttons().Count(); ++i) {
        const CScreenButton& button = *list.Buttons().At(i);
        if (button.m_command == number)
            return {(button.m_left + button.m_right) / 2, (button.m_top + button.m_bottom) / 2};
    }
    // ADD_FAILURE marks the test as failed without stopping it, so a point must still be returned.
    ADD_FAILURE() << "no button for team " << number;
    return {0, 0};
}

// The point is worked out at this call, so the team must already be in the pick list by then.
void ScriptTeamPick(int number) {
    const auto [x, y] = TeamPickPoint(number);
    headless::Click(x, y);
}

// Finds the first exact match at or after from, or returns -1. To find the next one, pass the last
// index plus one; a negative start is treated as 0.
int DrawnTextIndex(const std::string& text, int from) {
    const std::vector<CDrawRecord>& log = headless::DrawLog();
    for (int i = std::max(from, 0); i < static_cast<int>(log.size()); ++i)
        if (log[static_cast<std::size_t>(i)].kind == EDrawKind::Text &&
            log[static_cast<std::size_t>(i)].text == text)
            return i;
    return -1;
}

// Returns copies, which stay valid when the draw log later grows or is cleared.
std::vector<CDrawRecord> DrawnTexts(const std::string& text) {
    std::vector<CDrawRecord> found;
    for (const CDrawRecord& record : headless::DrawLog())
        if (record.kind == EDrawKind::Text && record.text == text)
            found.push_back(record);
    return found;
}

// Serves as a mark: taken before an action and passed to DrawnTextIndex as the start, it limits
// the search to what was drawn later.
int DrawLogSize() { return static_cast<int>(headless::DrawLog().size()); }

// The targets set here capture this, so the object must stay at its address and outlive every use
// of them.
CRecordingTargets::CRecordingTargets() {
    m_htmlExportAnswer = CMD_CLOSE;
    const std::pair<std::function<void()> CMainScreenTargets::*, const char*> screens[] = {
        {&CMainScreenTargets::proceedToNextYear, "proceedToNextYear"},
        {&CMainScreenTargets::resetSeason, "resetSeason"},
        {&CMainScreenTargets::createLeague, "createLeague"},
        {&CMainScreenTargets::importOldLeague, "importOldLeague"},
        {&CMainScreenTargets::calendar, "calendar"},
        {&CMainScreenTargets::leagueLeaders, "leagueLeaders"},
        {&CMainScreenTargets::leagueHistory, "leagueHistory"},
        {&CMainScreenTargets::hallOfFame, "hallOfFame"},
        {&CMainScreenTargets::leagueSetup, "leagueSetup"},
        {&CMainScreenTargets::newspaper, "newspaper"},
        {&CMainScreenTargets::recordBook, "recordBook"},
        {&CMainScreenTargets::coachHiring, "coachHiring"},
        {&CMainScreenTargets::freeAgency, "freeAgency"},
        {&CMainScreenTargets::draft, "draft"},
        {&CMainScreenTargets::freeAgentPool, "freeAgentPool"},
        {&CMainScreenTargets::playerTrade, "playerTrade"},
        {&CMainScreenTargets::springTraining, "springTraining"},
        {&CMainScreenTargets::generateWebSite, "generateWebSite"},
    };
    for (const auto& [target, name] : screens) {
        // Copied into the lambda, because the loop variable is gone by the time the target is
        // called.
        const std::string recorded = name;
        // League operations end without a screen's code.
        const bool closes =
            recorded != "proceedToNextYear" && recorded != "resetSeason" && recorded != "generateWebSite";
        m_targets.*target = [this, recorded, closes] { Record(recorded, closes); };
    }
    // The answer is read at the time of the call, so a test may change it after construction.
    m_targets.htmlExportOptions = [this] {
        Record("htmlExportOptions", false);
        return m_htmlExportAnswer;
    };
    const std::pair<std::function<void(CTeam&)> CMainScreenTargets::*, const char*> teamScreens[] = {
        {&CMainScreenTargets::teamOverview, "teamOverview"},
        {&CMainScreenTargets::pitchingStaff, "pitchingStaff"},
        {&CMainScreenTargets::lineups, "lineups"},
        {&CMainScreenTargets::depthCharts, "depthCharts"},
        {&CMainScreenTargets::rosterMoves, "rosterMoves"},
        {&CMainScreenTargets::frontOffice, "frontOffice"},
        {&CMainScreenTargets::teamSchedule, "teamSchedule"},
        {&CMainScreenTargets::teamSetup, "teamSetup"},
        {&CMainScreenTargets::teamCoaches, "teamCoaches"},
    };
    for (const auto& [target, name] : teamScreens) {
        const std::string recorded = name;
        m_targets.*target = [this, recorded](CTeam& team) {
            // The team number is part of the name, as in "lineups 5". Find and the keys of
            // m_actions need that whole text.
            Record(recorded + " " + std::to_string(team.m_number), true);
        };
    }
    m_targets.showIncomingTradeOffers = [this](int team) {
        Record("tradeOffers " + std::to_string(team), false);
    };
}

void CRecordingTargets::Record(const std::string& name, bool closes) {
    // Noted before the action runs, so the log size and present count show the state on entry, and
    // calls made by the action come later in the list.
    m_calls.push_back({name, DrawLogSize(), headless::PresentCount()});
    // An action replaces the default close. If it should end the screen, it has to set g_command
    // itself.
    const auto action = m_actions.find(name);
    if (action != m_actions.end())
        action->second();
    else if (closes)
        g_command = CMD_CLOSE;
}

// Names are in call order and repeated calls stay in, so a test can compare the whole sequence.
std::vector<std::string> CRecordingTargets::Names() const {
    std::vector<std::string> names;
    for (const CCall& call : m_calls)
        names.push_back(call.name);
    return names;
}

// Returns the first call of that name, or null if there was none. The pointer leads into m_calls,
// so read it before further calls are recorded.
const CRecordingTargets::CCall* CRecordingTargets::Find(const std::string& name) const {
    for (const CCall& call : m_calls)
        if (call.name == name)
            return &call;
    return nullptr;
}
