// The main league screen's loop on a generated league: every command reaches its screen or the
// notice of a screen still to come and the standings come back; codes handed over by screens,
// team screens with their passwords and write-backs, the dispatch's own messages, codes that run
// nothing, Save League, the quit question and the redraw after a display restore.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MainScreenTestSupport.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/RecordBook.h"
#include "league/Team.h"
#include "league/password.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/paths.h"
#include "platform/window.h"
#include "screens/LeagueMainScreen.h"
#include "screens/PickLists.h"
#include "season/NewSeason.h"
#include "support/DisplayFixture.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingLeagueUi.h"
#include "support/UnsteppedChanges.h"
#include "ui/ScreenMenu.h"
#include "ui/commands.h"
#include "ui/display.h"

namespace {

const char* const NOTICE = "This screen is not available yet.";
// One showing of the question leaves two text records in the draw log, so the tests that count
// showings expect two for a question asked once.
const char* const QUESTION = "DO YOU WANT TO QUIT?";
const char* const PASSWORD_PROMPT = "Enter commish password or team password:";

// Fixture for driving the whole screen loop from a script. A test queues its clicks and keys
// first, with the quit keys last, then runs the screen; Run hands control back when the quit
// question is answered with Yes, and the checks read the draw log and the recorded target calls
// afterwards. The league has eight teams, so the numbers 1 to 8 are real teams and 9 or 40 are
// not.
class MainScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(m_display.Open(), 0);
        CTestLeagueSpec spec;
        spec.m_teamCount = 8;
        spec.m_divisionsPerLeague = 2;
        m_league = std::make_unique<CTestLeague>(spec);
        ASSERT_TRUE(m_league->IsBuilt());
        // Cleared last, so that indexes into the log count from what the test itself causes to be
        // drawn.
        headless::ClearDrawLog();
    }
    void TearDown() override {
        m_league.reset();
        // The menu bar is a global and would outlive the fixture, so it is dropped here, while
        // m_display still exists.
        g_menuBar.reset();
    }

    // Escape brings up the quit question and Enter answers Yes. These have to be the last steps
    // queued, since the loop ends on them and RunScreen fails if any scripted step is left over.
    static void ScriptQuit() {
        headless::Key(VK_ESCAPE);
        headless::Key(VK_RETURN);
    }
    // Runs a main screen until the user quits; every scripted step must have been used.
    static void RunScreen(const CMainScreenTargets& targets) {
        {
            // The block destroys the screen before the checks. The command is cleared after them
            // because g_command is global: a test that runs several screens in a row would
            // otherwise start the next one with CMD_QUIT still set.
            CLeagueMainScreen screen(targets);
            screen.Run();
        }
        EXPECT_EQ(g_command, CMD_QUIT);
        EXPECT_EQ(headless::StepsLeft(), 0u);
        g_command = CMD_NONE;
    }
    static std::string Title() { return g_league->GetName() + " STANDINGS"; }
    // The standings were drawn again after index from, before the quit question.
    static bool StandingsRedrawnAfter(int from) {
        // Compares the first title after `from` with the first question after it. With from = 40,
        // a title at 55 and a question at 70 give true; a title at 75 with the question at 70
        // gives false, as the question came first. A title not found is -1 and fails the first
        // condition. No question at all is accepted.
        const int title = DrawnTextIndex(Title(), from);
        const int question = DrawnTextIndex(QUESTION, from);
        return title > from && (question < 0 || title < question);
    }
    // Clears the flags that decide which entries and status button the screen offers, so that a
    // case in a loop does not inherit the phase of the one before. It changes the league in memory
    // and leaves other fields alone: a test that alters m_month has to put it back itself.
    static void ResetPhase() {
        CLeagueRecord& l = g_league->GetRecord();
        l.m_isCoachHiringPeriod = l.m_isCoachSystemOn = l.m_isFreeAgencyPeriod = l.m_isAmateurDraftPending =
            0;
        l.m_isInitialDraftPending = l.m_isSpringTraining = l.m_isSeasonOver = l.m_isReplayMode = 0;
    }
    // Stores the password through a record of its own, so the screen finds it when it loads the
    // team. The layingOut object has to be alive across Save, as at the other direct saves here,
    // because no CLeagueStep is opened around the write. A failed ASSERT leaves this helper but
    // not the calling test.
    static void SetPassword(int team, const std::string& password) {
        CTeam record;
        record.Load(team);
        record.SetPassword(password);
        CLayingOutLeague layingOut;
        ASSERT_TRUE(record.Save(team));
    }

    // Members are destroyed in reverse order, so the league goes before the display even if
    // TearDown has not released it.
    CHeadlessDisplay m_display;
    std::unique_ptr<CTestLeague> m_league;
};

// The status panel's button.
void ScriptStatusButton() { headless::Click(510, 702); }

// Runs each case twice with the same input: with empty targets the notice must appear under the
// entry's caption, with recording targets the named call must be made and no notice drawn. In both
// runs the standings must be drawn again before the quit question.
TEST_F(MainScreenTest, EveryEntryReachesItsScreenOrItsNoticeAndTheStandingsComeBack) {
    struct CCase {
        std::function<void(CLeague&)> phase;
        std::function<void()> choose;
        const char* target; // the recorded call; null: the notice in both runs
        const char* caption;
    };
    const auto menu = [](const char* title, const char* entry) {
        return [title, entry] { ScriptMainMenuChoice(title, entry); };
    };
    const auto none = [](CLeague&) {};
    // Held in a named string because the team case keeps its c_str() as the caption and a
    // reference to it in its lambda; a temporary would leave both dangling by the time the loop
    // runs.
    const std::string third = GetTeamName(3);
    const CCase cases[] = {
        {none, menu("File", "Create New League"), "createLeague", "Create New League"},
        {none, menu("File", "Import KRVN 2 League"), "importOldLeague", "Import KRVN 2 League"},
        {none, menu("League", "Schedule"), "calendar", "Schedule"},
        {none, menu("League", "Player Trade"), "playerTrade", "Player Trade"},
        {none, menu("League", "Free Agents"), "freeAgentPool", "Free Agents"},
        {[](CLeague& l) { l.m_isFreeAgencyPeriod = 1; }, menu("League", "Free Agents"), "freeAgency",
         "Free Agents"},
        {[](CLeague& l) { l.m_isAmateurDraftPending = 1; }, menu("League", "Amateur Draft"), "draft",
         "Amateur Draft"},
        {[](CLeague& l) { l.m_isInitialDraftPending = 1; }, menu("League", "Initial Draft"), "draft",
         "Initial Draft"},
        {[](CLeague& l) { l.m_isCoachSystemOn = 1; }, menu("League", "Coaches/Scouts"), "coachHiring",
         "Coaches/Scouts"},
        {[](CLeague& l) { l.m_isSpringTraining = 1; }, menu("League", "Spring Training"), "springTraining",
         "Spring Training"},
        {none, menu("League", "News Section"), "newspaper", "News Section"},
        {none, menu("League", "Master HTML Export"), "htmlExportOptions", "Master HTML Export"},
        {none, menu("League", "League Leaders"), "leagueLeaders", "League Leaders"},
        {none, menu("League", "Record Books"), "recordBook", "Record Books"},
        {none, menu("League", "History"), "leagueHistory", "History"},
        {none, menu("League", "KRVN Hall of Fame"), "hallOfFame", "KRVN Hall of Fame"},
        {none, menu("League", "League Setup"), "leagueSetup", "League Setup"},
        {none, [&third] { ScriptMainMenuChoice("Teams", third); }, "teamOverview 3", third.c_str()},
        {[](CLeague& l) {
             l.m_isCoachHiringPeriod = 1;
             l.m_isCoachSystemOn = 1;
         },
         ScriptStatusButton, "coachHiring", "Coaches/Scouts Hiring"},
        {[](CLeague& l) { l.m_isFreeAgencyPeriod = 1; }, ScriptStatusButton, "freeAgency", "Free Agents"},
        {[](CLeague& l) { l.m_isInitialDraftPending = 1; }, ScriptStatusButton, "draft", "Initial Draft"},
        {[](CLeague& l) { l.m_isSpringTraining = 1; }, ScriptStatusButton, "springTraining",
         "Spring Training"},
        {[](CLeague& l) {
             // The same button depends on two flags: a finished season with replay mode on leads
             // straight to the reset, while the next case, without replay mode, first asks whether
             // to proceed and so needs an extra Enter.
             l.m_isSeasonOver = 1;
             l.m_isReplayMode = 1;
         },
         ScriptStatusButton, "resetSeason", "RESET SEASON"},
        {[](CLeague& l) { l.m_isSeasonOver = 1; },
         [] {
             ScriptStatusButton();
             headless::Key(VK_RETURN); // "PROCEED TO NEXT YEAR?"
         },
         "proceedToNextYear", "Proceed to Next Year"},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.caption);
        ResetPhase();
        c.phase(*g_league);
        for (const bool recording : {false, true}) {
            SCOPED_TRACE(recording ? "recording targets" : "no targets");
            CRecordingTargets targets;
            headless::ClearDrawLog();
            c.choose();
            // The notice needs an Enter to go away, which a recording target does not, so the
            // script differs between the runs by that one key.
            const bool notice = !recording || c.target == nullptr;
            if (notice)
                headless::Key(VK_RETURN);
            ScriptQuit();
            RunScreen(recording ? targets.m_targets : CMainScreenTargets());
            if (notice) {
                const int at = DrawnTextIndex(NOTICE);
                // Above 0 rather than merely found, because the caption is read from the record
                // directly before the notice, at index at - 1.
                ASSERT_GT(at, 0);
                EXPECT_EQ(headless::DrawLog()[static_cast<std::size_t>(at - 1)].text, c.caption);
                EXPECT_TRUE(StandingsRedrawnAfter(at));
                EXPECT_TRUE(targets.Calls().empty() || !recording);
                continue;
            }
            // The recorded call holds the length of the draw log at the moment it was made, so a
            // title found after that index was drawn once the target had been reached.
            const CRecordingTargets::CCall* call = targets.Find(c.target);
            ASSERT_NE(call, nullptr) << "calls: " << ::testing::PrintToString(targets.Names());
            EXPECT_TRUE(StandingsRedrawnAfter(call->drawLogSize));
            EXPECT_EQ(DrawnTextIndex(NOTICE), -1);
        }
    }
}

// RESET SEASON on a finished replay season, with the program's target: the please-wait panel,
// then the standings of the opening day, every team at zero.
TEST_F(MainScreenTest, ResetSeasonReplaysAFinishedReplaySeasonFromItsOpeningDay) {
    ResetPhase();
    g_league->m_isSeasonOver = 1;
    g_league->m_isReplayMode = 1;
    g_league->m_dayNumber = 280;
    for (int number = 1; number <= g_league->GetTeamCount(); ++number) {
        CTeam team;
        team.Load(number);
        team.m_gamesPlayed = 162;
        // Wins and losses add up to 162 and differ from team to team: team 3 gets 73 and 89. A
        // reset that mixed up two teams' records would therefore show in the check of last
        // season's wins below.
        team.m_wins = static_cast<uint8_t>(70 + number);
        team.m_losses = static_cast<uint8_t>(92 - number);
        team.m_winPct = team.m_wins / 162.0;
        CLayingOutLeague layingOut;
        ASSERT_TRUE(team.Save(number));
    }
    CMainScreenTargets targets;
    // The program's own ResetSeason runs here instead of a recorder, so the checks that follow are
    // about the stored teams and the league's day, not about a call having been made.
    targets.resetSeason = ResetSeason;
    ScriptStatusButton();
    ScriptQuit();
    RunScreen(targets);

    const int resetting = DrawnTextIndex("Resetting...");
    ASSERT_GE(resetting, 0);
    EXPECT_TRUE(StandingsRedrawnAfter(resetting));
    EXPECT_EQ(DrawnTextIndex(NOTICE), -1);
    EXPECT_EQ(g_league->m_dayNumber, g_league->m_openingDay);
    EXPECT_EQ(g_league->m_isSeasonOver, 0);
    for (int number = 1; number <= g_league->GetTeamCount(); ++number) {
        CTeam team;
        // Loaded afresh, so the values come from what the reset stored. Team 3 must have 0 games,
        // wins and losses, with its 73 wins moved to m_lastSeasonWins.
        team.Load(number);
        EXPECT_EQ(team.m_gamesPlayed, 0) << number;
        EXPECT_EQ(team.m_wins, 0) << number;
        EXPECT_EQ(team.m_losses, 0) << number;
        EXPECT_EQ(team.m_lastSeasonWins, 70 + number) << number;
    }
}

// The score line drawn for a team ("<name> <runs>"), or "" when none was.
std::string DrawnScoreLine(const std::string& team) {
    // The trailing space and the digits-only remainder tell a score from other texts that begin
    // with the team's name: for "Alpha", "Alpha 12" matches and "Alpha Beta" does not. The size
    // check drops texts with nothing after the space, since an empty remainder would pass the
    // digits test.
    const std::string prefix = team + " ";
    for (const CDrawRecord& r : headless::DrawLog()) {
        if (r.kind != EDrawKind::Text || r.text.size() <= prefix.size() || r.text.rfind(prefix, 0) != 0)
            continue;
        const std::string runs = r.text.substr(prefix.size());
        if (runs.find_first_not_of("0123456789") == std::string::npos)
            return r.text;
    }
    return "";
}

TEST_F(MainScreenTest, AnExhibitionGameIsPlayedAndLeavesTheLeagueAsItWas) {
    // Takes the full bytes of three league files, so a change anywhere in them is noticed. A file
    // that cannot be read counts as "missing", which lets its appearing or vanishing show up as a
    // difference too.
    const auto files = [] {
        std::vector<std::string> bytes;
        for (const char* name : {"records.dat", "Teams.dat", "players.dat"})
            bytes.push_back(ReadWholeFile(LeaguePath(name)).value_or("missing"));
        return bytes;
    };
    // A league with a record in its book: the game's step leaves it there.
    {
        // The block ends the lives of the guard and of this book before the screen is made, so
        // neither is still held while the game is played.
        CLayingOutLeague layingOut;
        CRecordBook book;
        CRecordBookEntry* entry = book.LeagueEntry(0, 0);
        ASSERT_NE(entry, nullptr);
        entry->m_count = 61;
        entry->SetHolderName("Carl Brandt");
        entry->SetTeamName(GetTeamName(3));
        ASSERT_TRUE(book.Save());
    }
    // The standings are stored as the screen draws them.
    CLeagueMainScreen screen((CMainScreenTargets()));
    // Taken after the screen's constructor, not before: bytes read earlier could differ from the
    // later ones merely because drawing stored the standings. That is also why this test does not
    // use RunScreen, which builds the screen itself.
    const std::vector<std::string> before = files();
    ScriptMainMenuChoice("File", "Exhibition Game");
    ScriptTeamPick(3);
    ScriptTeamPick(6);
    ScriptQuit();
    headless::ClearDrawLog();
    screen.Run();
    EXPECT_EQ(headless::StepsLeft(), 0u);
    EXPECT_FALSE(DrawnTexts("CHOOSE AWAY TEAM").empty());
    EXPECT_FALSE(DrawnTexts("CHOOSE HOME TEAM").empty());
    // Without a game screen installed the displayed game draws nothing and asks nothing.
    EXPECT_TRUE(StandingsRedrawnAfter(DrawnTextIndex("CHOOSE HOME TEAM")));
    EXPECT_EQ(files(), before);
    // The game must not leave a record book loaded in the global behind it.
    EXPECT_FALSE(g_recordBook);
    g_command = CMD_NONE;
}

TEST_F(MainScreenTest, AnExhibitionGameNeedsTwoDifferentTeams) {
    // Three ways for the choice to come to nothing: the same team twice, where Enter closes the
    // message; Escape at the away team; Escape at the home team. The checks below rely on this
    // order through the index.
    const std::function<void()> picks[] = {
        [] {
            ScriptTeamPick(2);
            ScriptTeamPick(2);
            headless::Key(VK_RETURN);
        },
        [] { headless::Key(VK_ESCAPE); },
        [] {
            ScriptTeamPick(2);
            headless::Key(VK_ESCAPE);
        },
    };
    for (std::size_t i = 0; i < std::size(picks); ++i) {
        SCOPED_TRACE(i);
        headless::ClearDrawLog();
        ScriptMainMenuChoice("File", "Exhibition Game");
        picks[i]();
        ScriptQuit();
        RunScreen(CMainScreenTargets());
        // Each expectation compares "nothing drawn" with the index. The message about a team
        // playing itself belongs to case 0 alone, and the home team is not asked for in case 1
        // alone, as that one stops at the away team.
        EXPECT_EQ(DrawnTexts("A team cannot play itself!").empty(), i != 0);
        EXPECT_EQ(DrawnTexts("CHOOSE HOME TEAM").empty(), i == 1);
        EXPECT_TRUE(DrawnScoreLine(GetTeamName(2)).empty());
    }
}

// With the league's folder gone an exhibition picks no team: each choice of it says why, as
// every refused command does.
TEST_F(MainScreenTest, AnExhibitionGameOverAFolderGoneIsToldWhyEachTime) {
    std::string folder = ResolvePath(LeaguePath(""));
    // Trailing slashes have to go first, or the suffix would name a path inside the folder instead
    // of a sibling: "x.lg/" would become "x.lg/.away" rather than "x.lg.away". The size check
    // keeps a lone "/" from being stripped to nothing.
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    std::filesystem::rename(folder, folder + ".away");
    // Resolved paths are cached, so the cache is dropped after each rename; otherwise a lookup
    // could answer from before the move.
    InvalidatePathCache();
    {
        CRecordingLeagueUi ui;
        ScriptMainMenuChoice("File", "Exhibition Game");
        ScriptMainMenuChoice("File", "Exhibition Game");
        ScriptQuit();
        RunScreen(CMainScreenTargets());
        const std::string gone = std::string(LEAGUE_FOLDER_GONE_TITLE) + "|" + LeagueFolderGoneText(g_leagueFolder);
        // Two choices must give two equal messages. Checking the whole list also catches a message
        // told once for both, or an additional one.
        EXPECT_EQ(ui.Messages(), std::vector<std::string>(2, gone));
        EXPECT_TRUE(DrawnTexts("CHOOSE AWAY TEAM").empty());
    }
    // Put back so that the fixture's league is in its place again for TearDown. The checks in the
    // block above are EXPECTs, which do not leave the test, so this runs even when one of them
    // fails.
    std::filesystem::rename(folder + ".away", folder);
    InvalidatePathCache();
    ForgetLeagueAwaitingRollback();
}

TEST_F(MainScreenTest, ACodeLeftByATeamScreenRunsWithoutTheStandingsInBetween) {
    CRecordingTargets targets;
    targets.SetAction("teamOverview 2", [] { g_command = CMD_SCHEDULE; });
    ScriptMainMenuChoice("Teams", GetTeamName(2));
    ScriptQuit();
    RunScreen(targets.m_targets);
    EXPECT_EQ(targets.Names(), (std::vector<std::string>{"tradeOffers 2", "teamOverview 2", "calendar"}));
    const auto& calls = targets.Calls();
    ASSERT_EQ(calls.size(), 3u);
    // Looks for the standings between the two calls. The first title after the overview may be
    // missing or may come after the calendar was called, but not between; the equal present counts
    // show that nothing reached the window in between either.
    const int title = DrawnTextIndex(Title(), calls[1].drawLogSize);
    EXPECT_TRUE(title < 0 || title >= calls[2].drawLogSize);
    EXPECT_EQ(calls[1].presents, calls[2].presents);
    EXPECT_TRUE(StandingsRedrawnAfter(calls[2].drawLogSize));
}

// A trade offer that stopped a season run hands its team over from the calendar: the offer
// comes up over the standings drawn afresh, not over what the calendar left on the screen.
// Without an offer the team's screen follows at once, as any handed-over code does.
TEST_F(MainScreenTest, AnOfferHandedOverFromTheCalendarComesUpOverTheStandings) {
    for (const bool offer : {true, false}) {
        SCOPED_TRACE(offer ? "an offer" : "no offer");
        CRecordingTargets targets;
        // Stands in for a season run stopped by an offer: the calendar leaves both a team and a
        // code behind, and the loop has to act on the two together.
        targets.SetAction("calendar", [] {
            g_selectedTeam = 2;
            g_command = CMD_TEAM_ROSTER;
        });
        // This answer decides only whether the standings are drawn first. The tradeOffers target
        // is called for team 2 in both runs, as the checks on the call names show.
        targets.m_targets.hasIncomingTradeOffers = [offer](int team) { return offer && team == 2; };
        headless::ClearDrawLog();
        ScriptMainMenuChoice("League", "Schedule");
        ScriptQuit();
        RunScreen(targets.m_targets);
        const auto& calls = targets.Calls();
        ASSERT_GE(calls.size(), 2u);
        EXPECT_EQ(calls[0].name, "calendar");
        EXPECT_EQ(calls[1].name, "tradeOffers 2");
        const int title = DrawnTextIndex(Title(), calls[0].drawLogSize);
        // True when a title lies between the two calls: with log sizes of 80 and 130, a title at
        // 95 counts, one at 140 or none at all does not.
        const bool drawnBetween = title >= 0 && title < calls[1].drawLogSize;
        EXPECT_EQ(drawnBetween, offer);
        EXPECT_EQ(calls[1].presents > calls[0].presents, offer);
    }
}

// Control passes from the overview of team 1 to its pitching staff, which leaves the code for team
// 5. The password then decides whether the pitching staff opens for team 5; it is that same screen
// which opens, not the overview, and without a trade offer call before it.
TEST_F(MainScreenTest, AnotherTeamChosenInsideATeamScreenOpensThatScreenAfterItsPassword) {
    g_league->m_isInternetLeague = 1;
    SetPassword(5, "secret");
    for (const bool rightPassword : {true, false}) {
        SCOPED_TRACE(rightPassword ? "right password" : "wrong password");
        CRecordingTargets targets;
        std::vector<std::string> menus;
        targets.SetAction("teamOverview 1", [] { g_command = CMD_TEAM_PITCHING_STAFF; });
        targets.SetAction("pitchingStaff 1", [&menus] {
            // Titles are copied while the screen runs, because the bar may be a different one by
            // the time the test checks it.
            for (const auto& menu : g_menuBar->m_menus)
                menus.push_back(menu->m_title);
            g_command = CMD_SELECT_TEAM_BASE + 5;
        });
        headless::ClearDrawLog();
        ScriptMainMenuChoice("Teams", GetTeamName(1));
        headless::Type(rightPassword ? "secret" : "wrong");
        headless::Key(VK_RETURN);
        ScriptQuit();
        RunScreen(targets.m_targets);
        std::vector<std::string> expected = {"tradeOffers 1", "teamOverview 1", "pitchingStaff 1"};
        if (rightPassword)
            expected.push_back("pitchingStaff 5");
        EXPECT_EQ(targets.Names(), expected);
        // The team menu is on the bar while the team's screen runs.
        EXPECT_EQ(menus, (std::vector<std::string>{"File", "League", "Teams", GetTeamName(1)}));
        const int prompt = DrawnTextIndex(PASSWORD_PROMPT);
        // This is the first prompt in the whole log, and it comes after the pitching staff of team
        // 1 was called. Team 1, which was given no password here, was therefore opened without a
        // question.
        ASSERT_GT(prompt, targets.Calls()[2].drawLogSize);
        EXPECT_TRUE(StandingsRedrawnAfter(prompt));
        // Team 5 stays the selected team even when its password was refused.
        EXPECT_EQ(g_selectedTeam, 5);
    }
}

TEST_F(MainScreenTest, TradeOffersComeBeforeThePasswordAndOnlyForTheRoster) {
    g_league->m_isInternetLeague = 1;
    SetPassword(5, "five");
    SetPassword(6, "six");
    CRecordingTargets targets;
    int overviews = 0;
    targets.SetAction("teamOverview 5", [&overviews] {
        // The overview of team 5 runs twice: on the first it asks for the roster of the same team,
        // on the second it chooses team 6. Without the count it would ask for the roster again and
        // the loop would not move on to team 6.
        g_command = ++overviews == 1 ? CMD_TEAM_ROSTER : CMD_SELECT_TEAM_BASE + 6;
    });
    ScriptMainMenuChoice("Teams", GetTeamName(5));
    headless::Type("five");
    headless::Key(VK_RETURN);
    headless::Type("six");
    headless::Key(VK_RETURN);
    ScriptQuit();
    RunScreen(targets.m_targets);
    EXPECT_EQ(targets.Names(),
              (std::vector<std::string>{"tradeOffers 5", "teamOverview 5", "tradeOffers 5", "teamOverview 5",
                                        "tradeOffers 6", "teamOverview 6"}));
    const auto& calls = targets.Calls();
    ASSERT_EQ(calls.size(), 6u);
    const int firstPrompt = DrawnTextIndex(PASSWORD_PROMPT);
    // The log sizes of neighbouring calls bracket the prompt: it must lie after the offers were
    // called and before the overview was. The last two checks do the same for team 6.
    EXPECT_GT(firstPrompt, calls[0].drawLogSize);
    EXPECT_LT(firstPrompt, calls[1].drawLogSize);
    // The roster opened from the team menu asks nothing more for the same team.
    EXPECT_EQ(DrawnTextIndex(PASSWORD_PROMPT, calls[1].drawLogSize),
              DrawnTextIndex(PASSWORD_PROMPT, calls[4].drawLogSize));
    EXPECT_GT(DrawnTextIndex(PASSWORD_PROMPT, calls[4].drawLogSize), calls[4].drawLogSize);
    EXPECT_LT(DrawnTextIndex(PASSWORD_PROMPT, calls[4].drawLogSize), calls[5].drawLogSize);
}

TEST_F(MainScreenTest, AWindowClosedOnATradeOfferEndsTheProgramWithoutTheTeamScreen) {
    // Closed on the second showing (before the roster), then on the first (before the overview).
    for (const int quitAt : {2, 1}) {
        headless::ClearDrawLog();
        CRecordingTargets targets;
        int showings = 0;
        targets.SetAction("tradeOffers 5", [&showings, quitAt] {
            // With quitAt 2, the first showing passes, the overview asks for the roster, and the
            // second showing closes the window. With quitAt 1 the overview is not reached. The
            // count starts anew in each round because it is declared inside the loop.
            if (++showings == quitAt)
                g_command = CMD_QUIT;
        });
        targets.SetAction("teamOverview 5", [] { g_command = CMD_TEAM_ROSTER; });
        ScriptMainMenuChoice("Teams", GetTeamName(5));
        // A single Enter without Escape, because CMD_QUIT left by the target brings up the
        // question by itself.
        headless::Key(VK_RETURN);
        RunScreen(targets.m_targets);
        const std::vector<std::string> expected =
            quitAt == 2 ? std::vector<std::string>{"tradeOffers 5", "teamOverview 5", "tradeOffers 5"}
                        : std::vector<std::string>{"tradeOffers 5"};
        EXPECT_EQ(targets.Names(), expected);
        EXPECT_EQ(DrawnTexts(QUESTION).size(), 2u);
    }
}

TEST_F(MainScreenTest, TheCommissionersPasswordOpensATeamOnlyWhenOneIsSet) {
    g_league->m_isInternetLeague = 1;
    SetPassword(4, "team");
    struct CCase {
        const char* commissioner;
        const char* typed;
        bool opens;
    };
    const CCase cases[] = {
        {"", "", false},         {"", "team", true},  {"boss", "boss", true},
        {"boss", "Boss", false}, {"boss", "", false},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(std::string(c.commissioner) + " / " + c.typed);
        // The league record holds the commissioner's password in scrambled form, so the field is
        // filled through the same function the program provides. The comparison minds case: with
        // "boss" set, typing "Boss" does not open the team.
        ScramblePassword(c.commissioner, g_league->m_commissionerPassword);
        CRecordingTargets targets;
        ScriptMainMenuChoice("Teams", GetTeamName(4));
        headless::Type(c.typed);
        headless::Key(VK_RETURN);
        ScriptQuit();
        RunScreen(targets.m_targets);
        EXPECT_EQ(targets.Find("teamOverview 4") != nullptr, c.opens);
    }
    // Outside an internet league nothing is asked.
    g_league->m_isInternetLeague = 0;
    CRecordingTargets targets;
    // The cases above left their prompts in the log. Without clearing it, the check that no prompt
    // was drawn would find those.
    headless::ClearDrawLog();
    ScriptMainMenuChoice("Teams", GetTeamName(4));
    ScriptQuit();
    RunScreen(targets.m_targets);
    EXPECT_NE(targets.Find("teamOverview 4"), nullptr);
    EXPECT_EQ(DrawnTextIndex(PASSWORD_PROMPT), -1);
}

// A team screen's team is written back when the screen changed it, as one step; a screen that
// only looked writes nothing, and the editors (setup, front office), whose every change is
// written in its own step, leave nothing for their close.
TEST_F(MainScreenTest, TeamScreensWriteTheirTeamBackExceptTheScheduleTheEditorsAndTheOverviewOfAChoice) {
    struct CCase {
        int command;
        // A pointer to the target member, so one loop can install the same changing screen under
        // whichever team command the case names.
        std::function<void(CTeam&)> CMainScreenTargets::*target;
        bool writtenBack;
        bool changes = true;
    };
    const CCase cases[] = {
        {CMD_TEAM_LINEUPS, &CMainScreenTargets::lineups, true},
        {CMD_TEAM_SETUP, &CMainScreenTargets::teamSetup, false},
        {CMD_TEAM_FRONT_OFFICE, &CMainScreenTargets::frontOffice, false},
        {CMD_TEAM_SCHEDULE, &CMainScreenTargets::teamSchedule, false},
        {CMD_TEAM_DEPTH_CHARTS, &CMainScreenTargets::depthCharts, false, false},
        // The overview opened by choosing the team.
        {0, &CMainScreenTargets::teamOverview, false},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.command);
        CMainScreenTargets targets;
        // For a case with a command, the overview only passes that command on. For command 0 the
        // overview is itself the screen under test: it changes the team and closes.
        targets.teamOverview = [&c](CTeam& team) {
            if (c.command == 0)
                team.SetNickname("Changed");
            g_command = c.command != 0 ? c.command : CMD_CLOSE;
        };
        // Command 0 has to be left out, as its target is teamOverview and assigning here would
        // replace the function just installed above.
        if (c.command != 0)
            targets.*c.target = [&c](CTeam& team) {
                if (c.changes)
                    team.SetNickname("Changed");
                g_command = CMD_CLOSE;
            };
        // Read again in each round, since the menu entry is found by the team's current name and
        // an earlier round may have changed the nickname.
        const std::string before = GetTeamName(7);
        ScriptMainMenuChoice("Teams", before);
        ScriptQuit();
        filetest::StartJournal();
        RunScreen(targets);
        bool teamWritten = false;
        // Counts only writes that start at the record of team 7. A record's offset is its team
        // number times the record size, in both files, so team 7 starts at 7 * TEAM_RECORD_SIZE in
        // Teams.dat. Writes for other teams or files do not count.
        for (const CFileWriteEvent& write : filetest::TakeJournal())
            if ((write.path.ends_with("/Teams.dat") && write.offset == 7 * TEAM_RECORD_SIZE) ||
                (write.path.ends_with("/Teams2.dat") && write.offset == 7 * TEAM_STAFF_RECORD_SIZE)) {
                teamWritten = true;
                EXPECT_TRUE(write.inStep) << write.path;
            }
        filetest::StopJournal();
        EXPECT_EQ(teamWritten, c.writtenBack);
        CTeam saved;
        saved.Load(7);
        EXPECT_EQ(saved.GetNickname() == "Changed", c.writtenBack);
        // Returns the nickname to something other than "Changed", so that the next case makes a
        // real change and its result is not mistaken for this one's. The journal is already
        // stopped, so this write is not seen by it.
        saved.SetNickname("Unchanged");
        CLayingOutLeague layingOut;
        ASSERT_TRUE(saved.Save(7));
    }
}

TEST_F(MainScreenTest, PlayerTradeAfterTheDeadlineAndTheInitialDraftDuringCoachHiringOnlyTellWhy) {
    struct CCase {
        std::function<void(CLeague&)> phase;
        int command;
        const char* message;
    };
    const CCase cases[] = {
        {[](CLeague& l) { l.m_month = 8; }, CMD_PLAYER_TRADE, "Trading deadline has expired!"},
        {[](CLeague& l) { l.m_month = 10; }, CMD_PLAYER_TRADE, "Trading deadline has expired!"},
        {[](CLeague& l) {
             l.m_isInitialDraftPending = 1;
             l.m_isCoachHiringPeriod = 1;
         },
         CMD_INITIAL_DRAFT, "Finish coaches signings first!"},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.message);
        ResetPhase();
        c.phase(*g_league);
        CRecordingTargets targets;
        // The calendar hands the code over, as a screen's menu would.
        targets.SetAction("calendar", [&c] { g_command = c.command; });
        headless::ClearDrawLog();
        ScriptMainMenuChoice("League", "Schedule");
        // Closes the message. The call list below then holds the calendar alone, which shows that
        // neither the trade screen nor the draft was opened.
        headless::Key(VK_RETURN);
        ScriptQuit();
        RunScreen(targets.m_targets);
        EXPECT_EQ(targets.Names(), std::vector<std::string>{"calendar"});
        const int message = DrawnTextIndex(c.message);
        ASSERT_GT(message, 0);
        EXPECT_TRUE(StandingsRedrawnAfter(message));
    }
    // ResetPhase does not touch the month, so the month set by the cases is replaced here.
    g_league->m_month = 4;
}

TEST_F(MainScreenTest, TheOffSeasonEventOpensTheScreenOfThePhase) {
    struct CCase {
        std::function<void(CLeague&)> phase;
        const char* screen;
    };
    // The cases remove one flag at a time to show the order of precedence: coach hiring wins over
    // free agency and the draft, free agency wins over the draft, and the draft is also what opens
    // when no flag is set.
    const CCase cases[] = {
        {[](CLeague& l) {
             l.m_isCoachHiringPeriod = 1;
             l.m_isFreeAgencyPeriod = 1;
             l.m_isAmateurDraftPending = 1;
         },
         "coachHiring"},
        {[](CLeague& l) {
             l.m_isFreeAgencyPeriod = 1;
             l.m_isAmateurDraftPending = 1;
         },
         "freeAgency"},
        {[](CLeague& l) { l.m_isAmateurDraftPending = 1; }, "draft"},
        {[](CLeague&) {}, "draft"},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.screen);
        ResetPhase();
        c.phase(*g_league);
        CRecordingTargets targets;
        targets.SetAction("calendar", [] { g_command = CMD_OFFSEASON_EVENT; });
        ScriptMainMenuChoice("League", "Schedule");
        ScriptQuit();
        RunScreen(targets.m_targets);
        EXPECT_EQ(targets.Names(), (std::vector<std::string>{"calendar", c.screen}));
    }
}

TEST_F(MainScreenTest, CodesThatRunNothingAreDroppedWithARedraw) {
    // The codes include team choices just outside the league: the base plus 9 is one past the last
    // of eight teams, and the base itself would be team 0. The last entry has a valid command but
    // a selected team, 40, that does not exist.
    const std::function<void()> leave[] = {
        [] { g_command = CMD_MENU_SEPARATOR; },
        [] { g_command = 2006; },
        [] { g_command = 2013; },
        [] { g_command = CMD_TEAM_NEWS_REPORTS; },
        [] { g_command = 2130; },
        [] { g_command = CMD_SELECT_TEAM_BASE + 9; },
        [] { g_command = CMD_SELECT_TEAM_BASE; },
        [] { g_command = 5000; },
        [] { g_command = CMD_NONE; },
        [] {
            g_selectedTeam = 40;
            g_command = CMD_TEAM_LINEUPS;
        },
    };
    for (const auto& action : leave) {
        CRecordingTargets targets;
        targets.SetAction("calendar", action);
        headless::ClearDrawLog();
        ScriptMainMenuChoice("League", "Schedule");
        ScriptQuit();
        RunScreen(targets.m_targets);
        EXPECT_EQ(targets.Names(), std::vector<std::string>{"calendar"});
        ASSERT_FALSE(targets.Calls().empty());
        EXPECT_TRUE(StandingsRedrawnAfter(targets.Calls()[0].drawLogSize));
    }
}

TEST_F(MainScreenTest, TheQuitQuestion) {
    // Escape asks; Escape again is No and brings the standings back; Enter is Yes.
    headless::Key(VK_ESCAPE);
    // Answers No, so the loop goes on and ScriptQuit has to raise the question a second time.
    headless::Key(VK_ESCAPE);
    ScriptQuit();
    RunScreen(CMainScreenTargets());
    const int first = DrawnTextIndex(QUESTION);
    ASSERT_GT(first, 0);
    EXPECT_TRUE(StandingsRedrawnAfter(first + 2));
    // Searching from first + 2 skips the question and its shadow: with the first at 90, the search
    // starts at 92 and finds the second showing. Not found would be -1, which fails this check.
    EXPECT_GT(DrawnTextIndex(QUESTION, first + 2), first);

    // File "Quit KRVN 3" and closing the window ask the same.
    for (const std::function<void()>& quit : std::vector<std::function<void()>>{
             [] { ScriptMainMenuChoice("File", "Quit KRVN 3"); }, [] { headless::Close(); }}) {
        headless::ClearDrawLog();
        quit();
        headless::Key(VK_RETURN);
        RunScreen(CMainScreenTargets());
        EXPECT_EQ(DrawnTexts(QUESTION).size(), 2u); // with its shadow
    }
}

TEST_F(MainScreenTest, AClosedWindowDuringAScreenIsAskedAboutOrRedrawnByItsRow) {
    CRecordingTargets targets;
    targets.SetAction("leagueHistory", [] { g_command = CMD_QUIT; });
    targets.SetAction("leagueLeaders", [] { g_command = CMD_QUIT; });
    // History always redraws; the leaders pass the close on to the question.
    ScriptMainMenuChoice("League", "History");
    ScriptMainMenuChoice("League", "League Leaders");
    // One Enter is enough for both screens, as only the second close leads to the question; the
    // two question records below confirm a single showing.
    headless::Key(VK_RETURN);
    RunScreen(targets.m_targets);
    EXPECT_EQ(targets.Names(), (std::vector<std::string>{"leagueHistory", "leagueLeaders"}));
    EXPECT_EQ(DrawnTexts(QUESTION).size(), 2u);
    EXPECT_TRUE(StandingsRedrawnAfter(targets.Calls()[0].drawLogSize));
}

TEST_F(MainScreenTest, SaveLeagueWritesTheLeaguePlayersAndFeats) {
    filetest::StartJournal();
    ScriptMainMenuChoice("File", "Save League");
    ScriptQuit();
    RunScreen(CMainScreenTargets());
    std::vector<std::string> written;
    for (const CFileWriteEvent& event : filetest::TakeJournal()) {
        // Keeps what follows the last slash. For a path without one, npos + 1 wraps to 0 and the
        // whole path is kept.
        const std::string name = event.path.substr(event.path.find_last_of('/') + 1);
        // The players go in place inside the save's step, a record at a time, the other two whole
        // as the save ends: each file counts once.
        if ((name == "league.dat" || name == "players.dat" || name == "special.dat") &&
            std::find(written.begin(), written.end(), name) == written.end())
            written.push_back(name);
    }
    filetest::StopJournal();
    // Sorted because the test is about which files are written, not about their order.
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written, (std::vector<std::string>{"league.dat", "players.dat", "special.dat"}));
}

TEST_F(MainScreenTest, TheTickerMovesWhileNothingIsPending) {
    // Each round lets 25 ms of the virtual clock pass, more than the roughly 18 ms between steps
    // at 55 steps a second, so a step of the ticker falls due. The mouse moves give the loop input
    // that is not a command.
    for (int i = 0; i < 3; ++i) {
        headless::Advance(25);
        headless::MoveMouse(600, 600 + i);
    }
    ScriptQuit();
    RunScreen(CMainScreenTargets());
    std::vector<int> steps;
    for (const CDrawRecord& r : headless::DrawLog())
        if (r.kind == EDrawKind::Text && r.top == 741 && r.text.find("NO NEWS") != std::string::npos)
            steps.push_back(r.left);
    ASSERT_GE(steps.size(), 3u);
    // The ticker moves one pixel to the left per step, so the first two drawings stand at -1 and
    // -2.
    EXPECT_EQ(steps[0], -1);
    EXPECT_EQ(steps[1], -2);
}

// The idle main screen, timed by the virtual clock with every wait for input letting its time
// pass as a real one would: the loop sleeps until the ticker's next step is due, the ticker
// steps about 55 times a second (one strip each), and nothing else reaches the window.
TEST_F(MainScreenTest, TheIdleScreenWakesOnlyForTheTickerAndPresentsOnlyItsStrip) {
    headless::SetWaitsPassTime(true);
    // These steps add no time themselves; they hold back the quit keys while the loop sleeps and
    // wakes, and the time comes from the waits.
    for (int i = 0; i < 900; ++i)
        headless::Advance(0);
    ScriptQuit();
    uint64_t fullPresents = 0;
    uint64_t strips = 0;
    uint64_t waits = 0;
    uint32_t elapsed = 0;
    {
        CLeagueMainScreen screen(CMainScreenTargets{});
        // The counters run on from earlier, so starting values are taken and subtracted. They are
        // read after the constructor, which keeps its drawing out of the figures for the loop.
        const uint64_t fullBefore = headless::PresentCount();
        const uint64_t stripsBefore = headless::StripPresentCount();
        const uint64_t waitsBefore = headless::WaitCount();
        const uint32_t start = GetTickCount();
        screen.Run();
        elapsed = GetTickCount() - start;
        fullPresents = headless::PresentCount() - fullBefore;
        strips = headless::StripPresentCount() - stripsBefore;
        waits = headless::WaitCount() - waitsBefore;
    }
    // This setting is global and would change the clock for later tests. It is put back before the
    // ASSERT below, which could otherwise leave the test with it still on.
    headless::SetWaitsPassTime(false);
    EXPECT_EQ(g_command, CMD_QUIT);
    g_command = CMD_NONE;
    ASSERT_GT(elapsed, 2000u) << "the loop spent too little time asleep";
    // Rates rather than totals are checked, as the time slept is not fixed. For example, 540
    // strips in 10 seconds is 54 a second and passes; a loop that woke without a reason would push
    // the waits above 60 a second.
    const double seconds = elapsed / 1000.0;
    EXPECT_GE(strips / seconds, 45.0);
    EXPECT_LE(strips / seconds, 56.0);
    EXPECT_LE(waits / seconds, 60.0);
    // The quit question and its answer are the only whole frames.
    EXPECT_LE(fullPresents, 4u);
}

// A quick click reaches the program as a press and a release queued together; whichever of
// the loop's two looks at the queue takes the press, the click opens the menu entry.
TEST_F(MainScreenTest, AQuickClickOnAMenuEntryIsNeverLost) {
    for (int shift = 0; shift < 3; ++shift) {
        SCOPED_TRACE(shift);
        CRecordingTargets targets;
        // Built here just to learn where the entries lie. The coordinates are computed before the
        // screen runs, so the pointers into this bar are not needed later.
        BuildMainMenuBar();
        const CScreenMenu* league = nullptr;
        for (const auto& menu : g_menuBar->m_menus)
            if (menu->m_title == "League")
                league = menu.get();
        ASSERT_NE(league, nullptr);
        const CScreenMenuItem* schedule = nullptr;
        for (const auto& item : league->m_items)
            if (item->m_text == "Schedule")
                schedule = item.get();
        ASSERT_NE(schedule, nullptr);
        const int x = schedule->m_left + schedule->m_width / 2;
        const int y = schedule->m_top + schedule->m_height / 2;
        // The pointer goes to the middle of the League title first and then to the entry, since
        // the entry is reached through its open menu.
        headless::MoveMouse(league->m_left + league->m_width / 2, league->m_top + league->m_itemHeight / 2);
        headless::MoveMouse(x, y);
        // Puts 0, 1 or 2 empty steps before the click, so that it arrives at a different point of
        // the loop in each round.
        for (int i = 0; i < shift; ++i)
            headless::Advance(0);
        headless::QuickClick(x, y);
        ScriptQuit();
        RunScreen(targets.m_targets);
        EXPECT_EQ(targets.Names(), std::vector<std::string>{"calendar"});
    }
}

TEST_F(MainScreenTest, ARestoredDisplayIsDrawnOnceMore) {
    // The first minimise and activation come while the window is being made.
    headless::Minimize();
    headless::Activate();
    // The second pair is the restore under test, as it arrives when the window already exists.
    headless::Minimize();
    headless::Activate();
    ScriptQuit();
    RunScreen(CMainScreenTargets());
    // The flag must be used up by the redraw. The title count below then fixes the number of
    // drawings: two records each, so four drawings make eight.
    EXPECT_FALSE(g_redrawAfterRestore);
    // The screen is drawn by its constructor and its loop, then twice after the restore.
    EXPECT_EQ(DrawnTexts(Title()).size(), 2u * 4u);
}

} // namespace

TEST_F(MainScreenTest, ProceedToNextYearTurnsAFinishedCareerSeasonIntoThePreseason) {
    ResetPhase();
    g_league->m_isCoachSystemOn = 1;
    g_league->m_isSeasonOver = 1;
    const int year = g_league->m_year;
    CMainScreenTargets targets;
    // Calls through g_league when the target runs, so the league current at that moment is the one
    // that proceeds.
    targets.proceedToNextYear = [] { g_league->ProceedToNextYear(); };
    ScriptStatusButton();
    headless::Key(VK_RETURN); // "PROCEED TO NEXT YEAR?": Yes
    ScriptQuit();
    RunScreen(targets);

    const int proceeding = DrawnTextIndex("PROCEEDING TO NEXT YEAR");
    ASSERT_GE(proceeding, 0);
    EXPECT_EQ(DrawnTextIndex(NOTICE), -1);
    // Searching from the please-wait text shows that the new state was drawn after it. A text not
    // found gives -1, which is not above `proceeding`, so these checks also require that it was
    // drawn at all.
    EXPECT_GT(DrawnTextIndex("The preseason is underway!", proceeding), proceeding);
    EXPECT_GT(DrawnTextIndex("Coaches/Scouts Hiring", proceeding), proceeding);
    EXPECT_EQ(g_league->m_year, year + 1);
    EXPECT_EQ(g_league->m_isSeasonOver, 0);
    EXPECT_EQ(g_league->m_isSpringTraining, 1);
}
