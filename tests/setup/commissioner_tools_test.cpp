// The commissioner's tools of the League Setup screen: password, resets, teams, scouts,
// injuries, career statistics and the cash cap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "league/Coach.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/Player.h"
#include "league/Team.h"
#include "league/password.h"
#include "setup/CommissionerCheck.h"
#include "setup/CommissionerTools.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingLeagueUi.h"
#include "support/TempFolder.h"
#include "support/UnsteppedChanges.h"
#include "support/WriteFailure.h"

namespace {
// Runs commissioner commands by their code on a small league, feeds them scripted answers and
// compares the league in memory, the records loaded back and the recorded events. Answers are
// scripted first, because the command consumes them while it runs. RunCommissionerCommand asks and
// makes the change, and RunAfterCommits then delivers what waits for the commit, so tests that
// look for such messages need both calls. The recorder keeps its events until ClearEvents, so
// indexes into them count from the last clearing.
bool AllZero(const uint8_t* bytes, std::size_t size) {
    return std::all_of(bytes, bytes + size, [](uint8_t b) { return b == 0; });
}

// Loading into a fresh object shows what was saved, not what a command still holds in memory. The
// caller owns the team; the outcome of Load is not looked at here.
std::unique_ptr<CTeam> LoadTeam(int number) {
    auto team = std::make_unique<CTeam>();
    team->Load(number);
    return team;
}

// A command as the League Setup screen runs it: its questions, its change in one step, then
// what it tells once that step has committed.
void RunAsSetup(int code, const std::function<void()>& afterDraftPrepared = {}) {
    RunCommissionerCommand(code, afterDraftPrepared);
    RunAfterCommits();
}

// With position 0, rfind can match at the start of a text and nowhere else, which makes this a
// prefix test. It suits messages whose tail a test does not pin.
int CountStartingWith(const std::vector<std::string>& texts, const std::string& start) {
    return static_cast<int>(std::count_if(texts.begin(), texts.end(),
                                          [&](const std::string& t) { return t.rfind(start, 0) == 0; }));
}

// The members are built in this order and destroyed in reverse, so the folder is there before the
// league and outlives it. The league has three teams, numbered 1 to 3.
class CommissionerToolsTest : public ::testing::Test {
protected:
    CTempProgramFolder m_folder;
    CTestLeague m_league{3};
    CRecordingLeagueUi m_ui;
};
} // namespace

TEST_F(CommissionerToolsTest, NewPasswordIsCheckedTwiceAndKeptToTenCharacters) {
    const struct {
        const char* what;
        const char* stored; // before
        std::vector<std::string> answers;
        const char* message;
        const char* storedAfter;
    } cases[] = {
        {"none stored: no old password asked", "", {"first", "first"}, "Password accepted !|", "first"},
        {"the old one first",
         "boss",
         {"boss", "0123456789", "0123456789"},
         "Password accepted !|",
         "0123456789"},
        {"a wrong old one", "boss", {"Boss"}, "Incorrect Password !|", "boss"},
        {"eleven characters",
         "boss",
         {"boss", "0123456789A", "0123456789A"},
         "The maximum length of the|password is 10 characters.",
         "boss"},
        {"two different answers", "", {"alpha", "alpah"}, "Verification failed !|Please try again.", ""},
        {"empty twice removes it", "boss", {"boss", "", ""}, "Password accepted !|", ""},
    };
    // The stored password is set anew for each row, since the row before may have changed it. The
    // row that removes the password must stay last: the checks after the loop read the state it
    // leaves.
    for (const auto& c : cases) {
        ScramblePassword(c.stored, m_league->m_commissionerPassword);
        m_ui.ClearEvents();
        for (const std::string& answer : c.answers)
            m_ui.ScriptPassword(answer);
        // The result says that the code is one of these commands, not that the change went
        // through: it is true for a wrong old password too.
        ASSERT_TRUE(RunCommissionerCommand(SETUP_COMMISSIONER_PASSWORD)) << c.what;
        RunAfterCommits();
        EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{c.message}) << c.what;
        EXPECT_EQ(UnscramblePassword(m_league->m_commissionerPassword), c.storedAfter) << c.what;
        const int prompts =
            static_cast<int>(std::count_if(m_ui.Events().begin(), m_ui.Events().end(),
                                           [](const auto& e) { return e.kind == CLeagueUiEvent::PASSWORD; }));
        // One prompt for each scripted answer shows where the dialogue stops. A wrong old password
        // ends it after 1 prompt, while eleven characters are refused only after the repeat, at 3.
        EXPECT_EQ(prompts, static_cast<int>(c.answers.size())) << c.what;
    }
    // Removed: the field is all zero and the check no longer asks.
    EXPECT_TRUE(AllZero(m_league->m_commissionerPassword, PASSWORD_FIELD_SIZE));
    // Internet mode is switched on so that the empty password alone can explain the silence.
    m_league->m_isInternetLeague = 1;
    m_ui.ClearEvents();
    EXPECT_TRUE(PassesCommissionerCheck("Please enter Password:"));
    EXPECT_TRUE(m_ui.Events().empty());
    // The prompts of a change, in order.
    ScramblePassword("boss", m_league->m_commissionerPassword);
    for (const char* answer : {"boss", "new", "new"})
        m_ui.ScriptPassword(answer);
    // The events were just seen to be empty, so indexes 0 to 2 below belong to this run.
    RunCommissionerCommand(SETUP_COMMISSIONER_PASSWORD);
    ASSERT_GE(m_ui.Events().size(), 3u);
    EXPECT_EQ(m_ui.Events()[0].line1, "Enter old Password:");
    EXPECT_EQ(m_ui.Events()[1].line1, "Enter new Password:");
    EXPECT_EQ(m_ui.Events()[1].line2, "(Max. 10 characters)");
    EXPECT_EQ(m_ui.Events()[2].line1, "Please enter it again:");
}

TEST_F(CommissionerToolsTest, ScoutsBecomeAverageAndEveryCoachIsWrittenBack) {
    const struct {
        int type;
        uint8_t available;
    } staff[] = {{COACH_TYPE_HITTING, 0},
                 {COACH_TYPE_SCOUT, 0},
                 {COACH_TYPE_SCOUT, 1},
                 {COACH_TYPE_MINORS_MANAGER, 0}};
    {
        // The enclosing block ends this object's life before the first command, so the test's own
        // saves happen under it and the command's do not.
        CLayingOutLeague layingOut;
        int id = 0;
        // The two scouts differ in availability and must both change. The hitting coach and the
        // minors manager start with the same ratings and must keep them.
        for (const auto& s : staff) {
            CCoach coach;
            coach.m_id = ++id;
            coach.m_type = s.type;
            coach.m_isAvailable = s.available;
            coach.m_scoutHitting = 9;
            coach.m_scoutPitching = 2;
            coach.m_hittingCoach = 7;
            coach.m_overall = 11;
            coach.SetLastName("Coach" + std::to_string(id));
            ASSERT_TRUE(coach.Save(id));
        }
        // A damaged count runs no more loads than there are records.
        ASSERT_TRUE(WriteCoachCount(1000000));
    }

    // Outside internet mode no password is asked, even with one stored; No changes nothing.
    ScramblePassword("boss", m_league->m_commissionerPassword);
    m_ui.ScriptYesNo(false);
    ASSERT_TRUE(RunCommissionerCommand(SETUP_SCOUTS_TO_AVERAGE));
    // A single event means that the question came without a password prompt, although "boss" is
    // stored.
    ASSERT_EQ(m_ui.Events().size(), 1u);
    EXPECT_EQ(m_ui.Events()[0].kind, CLeagueUiEvent::YES_NO);
    EXPECT_EQ(m_ui.Events()[0].line1, "Are you sure?");

    m_ui.ScriptYesNo(true);
    RunAsSetup(SETUP_SCOUTS_TO_AVERAGE);
    for (int coachId = 1; coachId <= 4; ++coachId) {
        CCoach coach;
        ASSERT_TRUE(coach.Load(coachId));
        // For a scout, 9 and 2 both become 5 and the overall goes from 11 to 10, in either case
        // the sum of the two scouting ratings. The hitting rating of 7 stays, even for a scout.
        const bool scout = coach.m_type == COACH_TYPE_SCOUT;
        EXPECT_EQ(coach.m_scoutHitting, scout ? 5 : 9) << coachId;
        EXPECT_EQ(coach.m_scoutPitching, scout ? 5 : 2) << coachId;
        EXPECT_EQ(coach.m_overall, scout ? 10 : 11) << coachId;
        EXPECT_EQ(coach.m_hittingCoach, 7) << coachId;
        // The name carries the id, so a record written back under another coach's number would
        // show here.
        EXPECT_EQ(coach.LastName(), "Coach" + std::to_string(coachId));
    }

    // In internet mode a wrong password stops it before the question.
    m_league->m_isInternetLeague = 1;
    m_ui.ClearEvents();
    m_ui.ScriptPassword("nope");
    RunCommissionerCommand(SETUP_SCOUTS_TO_AVERAGE);
    EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{"Incorrect Password !|"});
    // The two events are the password prompt and the refusal; a third would mean that the question
    // was asked as well.
    EXPECT_EQ(m_ui.Events().size(), 2u);
}

TEST_F(CommissionerToolsTest, ResetInjuriesClearsInjuriesAndTenBytesOfPitchingUse) {
    CTestPlayers players;
    CPlayer& player = players.Add(1, "Hurt", 300, 1, 1);
    player.m_healthStatus = 3;
    player.m_injuryProneness = 2;
    player.m_injuryDays = 255;
    player.m_dlDaysLeft = 40;
    player.m_injuryType = 12;
    player.m_injuryPenaltyPct = 30;
    // The offsets below count from the start of the CPlayerRecord part, hence the cast to that
    // base before the bytes are taken. A change to the record's layout ahead of byte 11705 moves
    // what they hit.
    auto* bytes = reinterpret_cast<uint8_t*>(&static_cast<CPlayerRecord&>(player));
    // Eleven bytes are filled, 11705 to 11715, one more than the reset clears, so that clearing
    // too much shows in the last one.
    std::memset(bytes + 11705, 0x77, 11);
    ASSERT_TRUE(RunCommissionerCommand(SETUP_RESET_INJURIES));
    EXPECT_EQ(player.m_healthStatus, 0);
    EXPECT_EQ(player.m_injuryProneness, 0);
    EXPECT_EQ(player.m_injuryDays, 0);
    EXPECT_EQ(player.m_dlDaysLeft, 0);
    EXPECT_TRUE(AllZero(bytes + 11705, 10));
    EXPECT_EQ(bytes[11715], 0x77) << "the byte after the ten stays";
    // The reset zeroes status, proneness and the two day counts, but the injury's type and penalty
    // keep their values.
    EXPECT_EQ(player.m_injuryType, 12);
    EXPECT_EQ(player.m_injuryPenaltyPct, 30);
    // Unlike erasing career statistics, this command asks nothing first.
    EXPECT_TRUE(m_ui.Events().empty());
}

TEST_F(CommissionerToolsTest, EraseCareerStatsOnlyOnYesAndKeepsTheSeason) {
    CTestPlayers players;
    CPlayer& player = players.Add(1, "Veteran");
    player.m_battingHistory[0].m_year = 2001;
    // Years are set at indexes 0 and 24 so that erasing just the first entry would not be enough;
    // the checks at the end cover the arrays by their full size.
    player.m_battingHistory[24].m_year = 1977;
    player.m_pitchingHistory[3].m_year = 1999;
    player.m_seasonBatting.m_hits = 42;

    m_ui.ScriptYesNo(false);
    RunCommissionerCommand(SETUP_ERASE_CAREER_STATS);
    EXPECT_EQ(player.m_battingHistory[0].m_year, 2001);
    EXPECT_EQ(m_ui.Events()[0].line1, "ARE YOU SURE?");

    m_ui.ScriptYesNo(true);
    RunCommissionerCommand(SETUP_ERASE_CAREER_STATS);
    EXPECT_TRUE(
        AllZero(reinterpret_cast<const uint8_t*>(player.m_battingHistory), sizeof(player.m_battingHistory)));
    EXPECT_TRUE(AllZero(reinterpret_cast<const uint8_t*>(player.m_pitchingHistory),
                        sizeof(player.m_pitchingHistory)));
    EXPECT_EQ(player.m_seasonBatting.m_hits, 42);
}

TEST_F(CommissionerToolsTest, CashMaximumTakesOnlyAValueAboveZero) {
    m_league->m_teamCashMaximum = 50000000;
    // An empty text, a negative number, zero and a word all leave the old maximum in force.
    for (const char* typed : {"", "-5", "0", "lots"}) {
        m_ui.ScriptText(typed);
        RunCommissionerCommand(SETUP_TEAM_CASH_MAXIMUM);
        EXPECT_EQ(m_league->m_teamCashMaximum, 50000000) << typed;
    }
    m_ui.ScriptText("75000000");
    RunCommissionerCommand(SETUP_TEAM_CASH_MAXIMUM);
    EXPECT_EQ(m_league->m_teamCashMaximum, 75000000);
    // The prompt is still the last event, so an accepted value is followed by no message.
    EXPECT_EQ(m_ui.Events().back().line1, "Enter Maximum Cash:");
    EXPECT_EQ(m_ui.Events().back().line2, "(Cash > 0)");
}

TEST_F(CommissionerToolsTest, AllTeamsToHumanOrComputerAndAFailedSaveGoesOn) {
    // Four team records are saved for a league of three. The fourth shows that the commands stop
    // at the league's team count.
    for (int number = 1; number <= 4; ++number) {
        CLayingOutLeague layingOut;
        CTeam team;
        team.m_number = static_cast<uint8_t>(number);
        ASSERT_TRUE(team.Save(number));
    }
    RunAsSetup(SETUP_ALL_TEAMS_HUMAN);
    for (int number = 1; number <= 4; ++number)
        EXPECT_EQ(LoadTeam(number)->m_isHumanManaged, number <= 3 ? 1 : 0) << number;
    // This leaves the three teams at 0, the state that the failing run below has to come back to.
    RunAsSetup(SETUP_ALL_TEAMS_CPU);
    for (int number = 1; number <= 3; ++number)
        EXPECT_EQ(LoadTeam(number)->m_isHumanManaged, 0) << number;
    EXPECT_TRUE(m_ui.Events().empty());
    {
        // Saving fails while this object lives. Its scope ends before the teams are loaded back
        // for the comparison.
        CWriteFailure full;
        RunAsSetup(SETUP_ALL_TEAMS_HUMAN);
    }
    // The command is one step: the failed save undoes it whole and is told once.
    const std::vector<std::string> messages = m_ui.Messages();
    // Three teams were to be saved, yet one message is expected, as the failure belongs to the
    // step and not to a team.
    EXPECT_EQ(CountStartingWith(messages, "Could not save file :"), 1) << ::testing::PrintToString(messages);
    for (int number = 1; number <= 3; ++number)
        EXPECT_EQ(LoadTeam(number)->m_isHumanManaged, 0) << number;
}

TEST(CommissionerTools, OtherCodesAreNotTheirs) {
    CTestLeague league(2);
    // A false result marks a code that is not a commissioner's tool, so a number later given to
    // one has to leave this list.
    for (const int code : {0, 4, 5, 7, 10, 17, 20, 409, 412, 414, 415, 418, 420, 443, 445, 2104})
        EXPECT_FALSE(RunCommissionerCommand(code)) << code;
}

// The commands that reach every team's organisation, on a whole small league.
TEST(CommissionerToolsLeague, ResetsManagerMarketsAndMinorLeagues) {
    CTestLeagueSpec spec;
    // Leaving the minor clubs unfilled gives the fill command below something to add.
    spec.m_fillMinorClubs = false;
    CTestLeague league(spec);
    ASSERT_TRUE(league.IsBuilt());
    CRecordingLeagueUi ui;

    // "Fill up all Minor League Teams": No fills nothing, Yes fills every team's clubs.
    auto organisation = [](int number) {
        // The team is loaded anew on each call, so the count follows what was saved. A slot
        // holding id 0 is empty and not counted.
        auto team = LoadTeam(number);
        return static_cast<int>(std::count_if(team->m_playerSlots, team->m_playerSlots + 250,
                                              [](uint16_t id) { return id > 0; }));
    };
    // Team 2's count serves as the baseline for all four teams after the filling.
    const int before = organisation(2);
    ui.ScriptYesNo(false);
    RunAsSetup(SETUP_FILL_MINOR_LEAGUES);
    EXPECT_EQ(organisation(2), before);
    ui.ScriptYesNo(true);
    RunAsSetup(SETUP_FILL_MINOR_LEAGUES);
    for (int number = 1; number <= 4; ++number)
        EXPECT_GT(organisation(number), before) << number;

    // "RESET League": the season starts over at its opening day.
    const int openingDay = league->m_openingDay;
    // Five days past the opening, both answers have a visible result: No leaves the day where it
    // is, Yes takes it back by five.
    league->m_dayNumber = static_cast<int16_t>(openingDay + 5);
    ui.ScriptYesNo(false);
    RunAsSetup(SETUP_RESET_LEAGUE);
    EXPECT_EQ(league->m_dayNumber, openingDay + 5);
    ui.ClearEvents();
    ui.ScriptYesNo(true);
    RunAsSetup(SETUP_RESET_LEAGUE);
    EXPECT_EQ(league->m_dayNumber, openingDay);
    ASSERT_GE(ui.Events().size(), 2u);
    // The panel is at index 1 because a question precedes it; the two commands tried next show
    // theirs at index 0.
    EXPECT_EQ(ui.Events()[1].kind, CLeagueUiEvent::PLEASE_WAIT);
    EXPECT_EQ(ui.Events()[1].line1, "RESETTING LEAGUE ...");

    // "Run Computer Manager" and "Adjust Team Markets" show their wait panel first.
    for (const auto& [code, wait] : {std::pair{SETUP_RUN_COMPUTER_MANAGER, "RUNNING AUTOMANAGER ..."},
                                     std::pair{SETUP_ADJUST_MARKETS, "ADJUSTING"}}) {
        ui.ClearEvents();
        RunAsSetup(code);
        ASSERT_FALSE(ui.Events().empty());
        EXPECT_EQ(ui.Events()[0].kind, CLeagueUiEvent::PLEASE_WAIT);
        EXPECT_EQ(ui.Events()[0].line1, wait);
    }

    // "Reset,Release All,Draft": the league waits for an initial draft, and the screen hears
    // of it before the user is told.
    ui.ClearEvents();
    ui.ScriptYesNo(true);
    std::vector<std::string> order;
    // The callback notes how many messages exist when it runs. A single entry with the count 0
    // proves that it ran once and ahead of the message, which is there by the time RunAsSetup
    // returns.
    RunAsSetup(SETUP_RESET_FOR_DRAFT,
               [&] { order.push_back("menu rebuilt, " + std::to_string(ui.Messages().size())); });
    EXPECT_EQ(league->m_isInitialDraftPending, 1);
    EXPECT_EQ(order, std::vector<std::string>{"menu rebuilt, 0"});
    EXPECT_EQ(ui.Messages(),
              std::vector<std::string>{
                  "You can now start your draft !|(Select 'Initial Draft' from the league menu.)"});
}
