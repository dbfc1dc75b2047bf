// The commands that change much of the league at once (the rounds of coach hiring and free
// agency, an offer, a draft pick, the change of year, the simulation, an exhibition game and the
// master HTML export), each run twice by the calls its screen's button makes over a league in use
// that cannot be written: its folder lost for a while and put back (the league awaiting its
// rollback), or gone. Each time: the one message of a refused step, no byte of the folder
// changed, no file made (the site's pages neither), and the league the program holds equal to
// what the folder holds.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "MainScreenTestSupport.h"
#include "WalkLeague.h"
#include "league/Coach.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/journal.h"
#include "playercard/CoachOfferDialog.h"
#include "playercard/ContractOfferDialog.h"
#include "reports/HtmlExportOptionsScreen.h"
#include "reports/WebSite.h"
#include "screens/ExhibitionGame.h"
#include "season/CalendarScreen.h"
#include "season/StepLeagueFixture.h"
#include "support/LeagueInUseFixture.h"
#include "support/LostLeagueFolder.h"
#include "support/NothingLeftToSave.h"
#include "testkit/LeagueFolderDifferences.h"
#include "transactions/CoachHiring.h"
#include "transactions/Draft.h"
#include "transactions/FreeAgency.h"

namespace fs = std::filesystem;

namespace {

// A command as its button runs it, from the kept state named, after what it needs done first
// (the computer's offers a round's end waits for).
struct CRefusedCommand {
    const char* name;
    ELeagueInUse state;
    std::function<void()> prepare;
    std::function<void()> run;
};

void RunCalendar(int command) {
    CCalendarScreen screen(MakeNoDrawCalendarDisplay());
    screen.HandleCommand(command);
}

// The scratch team of the free agency screen, read with the pool as the screen opened, before
// the folder was lost.
CTeam g_freeAgencyTeam;

void OpenFreeAgency() {
    LoadFreeAgencyOfferingTeam(g_freeAgencyTeam);
    FillFreeAgentPool(false);
}

// Free agency's rounds on the screen's team and pool.
void WithFreeAgency(const std::function<void(CTeam&)>& round) { round(g_freeAgencyTeam); }

// A free agent of the pool offered a contract by the screen's team, in the offer dialog.
void OfferAContract() {
    ASSERT_FALSE(g_freeAgentPool.empty());
    CContractOfferDialog dialog(&g_freeAgencyTeam, g_freeAgentPool.front(), false);
    dialog.m_offer.m_salary = 400'000;
    dialog.m_offer.m_years = 1;
    dialog.m_offerComplete = 1;
    dialog.SignContract();
}

// A coach offered the first vacant job of a team, in the coach offer dialog (the job picked in
// its popup: the buttons stand 25 pixels apart from 320 down, centred at 510). The team and the
// coach are those the hiring screen read before the folder was lost.
struct COfferedJob {
    CTeam team;
    std::unique_ptr<CCoach> coach;
    int job = 0;
};
COfferedJob g_offeredJob;

void ReadTheJobToOffer() {
    g_offeredJob.job = 0;
    for (int number = 1; number <= g_league->GetTeamCount() && g_offeredJob.job == 0; ++number) {
        g_offeredJob.team.Load(number);
        for (int j = 1; j <= TEAM_COACH_JOBS && g_offeredJob.job == 0; ++j)
            if (g_offeredJob.team.m_coachIds[j - 1] == 0)
                g_offeredJob.job = j;
    }
    ASSERT_NE(g_offeredJob.job, 0) << "no team has a vacant job";
    std::vector<std::unique_ptr<CCoach>> coaches;
    LoadAllCoaches(coaches, true);
    ASSERT_FALSE(coaches.empty());
    g_offeredJob.coach = std::move(coaches.front());
}

void OfferACoachAJob() {
    CCoachOfferDialog dialog(&g_offeredJob.team, g_offeredJob.coach.get());
    dialog.m_offeredSalary = 100'000;
    dialog.m_offeredYears = 1;
    dialog.m_offerComplete = 1;
    headless::Click(510, 330 + 25 * (g_offeredJob.job - 1));
    dialog.SubmitOffer();
}

void MakeADraftPick() {
    CDraftState state;
    state.Load();
    CTeam team;
    RebuildDraftPool(state, team);
    MakeComputerPick(state, team, true);
    g_draftPool.clear();
}

const std::vector<CRefusedCommand>& Commands() {
    static const std::vector<CRefusedCommand> commands = {
        {"Coaches/Scouts Hiring > an offer", ELeagueInUse::OFFSEASON, ReadTheJobToOffer, OfferACoachAJob},
        {"Coaches/Scouts Hiring > Computer Offers", ELeagueInUse::OFFSEASON, nullptr,
         [] { EXPECT_FALSE(MakeComputerCoachOffers()); }},
        {"Coaches/Scouts Hiring > Finish Round", ELeagueInUse::OFFSEASON,
         [] { ASSERT_TRUE(MakeComputerCoachOffers()); }, [] { EXPECT_FALSE(FinishCoachHiringRound()); }},
        {"Coaches/Scouts Hiring > Finish all Rounds", ELeagueInUse::OFFSEASON, nullptr,
         [] { FinishAllCoachHiringRounds(); }},
        {"Sign Free Agents > Computer Offers", ELeagueInUse::OFFSEASON, nullptr,
         [] { WithFreeAgency([](CTeam& team) { EXPECT_FALSE(MakeComputerFreeAgentOffers(team)); }); }},
        {"Sign Free Agents > Finish Round", ELeagueInUse::OFFSEASON,
         [] { WithFreeAgency([](CTeam& team) { ASSERT_TRUE(MakeComputerFreeAgentOffers(team)); }); },
         [] { WithFreeAgency([](CTeam& team) { EXPECT_FALSE(FinishFreeAgencyRound(team)); }); }},
        {"Sign Free Agents > Finish all Rounds", ELeagueInUse::OFFSEASON, nullptr,
         [] { WithFreeAgency(FinishAllFreeAgencyRounds); }},
        {"a free agent's offer", ELeagueInUse::OFFSEASON, nullptr, OfferAContract},
        {"Amateur Draft > a computer pick", ELeagueInUse::OFFSEASON, nullptr, MakeADraftPick},
        {"Proceed to Next Year", ELeagueInUse::SEASON_OVER, nullptr, [] { g_league->ProceedToNextYear(); }},
        {"Simulate DAY", ELeagueInUse::SEASON, nullptr, [] { RunCalendar(CMD_SIM_DAY); }},
        {"Simulate Postseason", ELeagueInUse::SEASON,
         [] {
             CLayingOutLeague layingOut;
             g_league->m_isPostseason = 1;
             ASSERT_TRUE(g_league->Save());
         },
         [] { RunCalendar(CMD_SIM_SEASON); }},
        {"File > Exhibition Game", ELeagueInUse::SEASON, nullptr, PlayExhibitionGame},
        {"League > Master HTML Export", ELeagueInUse::SEASON, nullptr,
         [] { EXPECT_EQ(RunHtmlExportOptionsScreen(), 0); }},
        {"Master HTML Export > CONTINUE", ELeagueInUse::SEASON, nullptr, GenerateLeagueWebSite},
    };
    return commands;
}

class RefusedCommandsTest : public CStepLeagueFixture {
protected:
    void SetUp() override {
        CStepLeagueFixture::SetUp();
        m_kept = KeptWalkLeague();
        ASSERT_FALSE(m_kept.empty()) << "no league in use";
        Build(WalkLeagueSpec());
    }
    void TearDown() override {
        g_offeredJob.coach.reset();
        ForgetLeagueAwaitingRollback();
        g_freeAgentPool.clear();
        g_draftPool.clear();
    }

    void StartFrom(const CRefusedCommand& command) {
        ASSERT_TRUE(RestoreLeagueInUse(m_kept, command.state));
        Reload();
        g_freeAgentPool.clear();
        if (command.state == ELeagueInUse::OFFSEASON)
            OpenFreeAgency();
        if (command.prepare)
            command.prepare();
        m_ui.ClearEvents();
    }

    // The folder moved away, or put back after a while: the command, twice.
    void CheckRefused(const CRefusedCommand& command, bool gone) {
        SCOPED_TRACE(std::string(command.name) + (gone ? ", the folder gone" : ", the folder lost for a while"));
        StartFrom(command);
        if (HasFatalFailure())
            return;
        const std::string away = m_folder + ".away";
        const std::string site = ResolvePath(SitePagePath(""));
        const bool siteThere = fs::exists(site);
        if (gone) {
            fs::rename(m_folder, away);
            InvalidatePathCache();
        } else {
            LoseTheLeagueFolderForAWhile();
        }
        const std::map<std::string, std::string> before = ReadLeagueFolderFiles(gone ? away : m_folder);
        for (int time = 1; time <= 2; ++time) {
            SCOPED_TRACE("run " + std::to_string(time));
            m_ui.ClearEvents();
            try {
                command.run();
            } catch (const headless::CScriptExhausted&) {
                ADD_FAILURE() << "it went on to wait for input";
            }
            EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{LostLeagueFolderMessage(g_leagueFolder)});
            EXPECT_FALSE(fs::exists(m_folder) && gone) << "the folder was made again";
        }
        if (gone) {
            fs::rename(away, m_folder);
            InvalidatePathCache();
        }
        const std::map<std::string, std::string> after = ReadLeagueFolderFiles(m_folder);
        EXPECT_TRUE(before == after) << ::testing::PrintToString(LeagueFolderDifferences(before, after));
        EXPECT_FALSE(fs::exists(m_folder + "/" + FILE_STEP_JOURNAL));
        EXPECT_EQ(fs::exists(site), siteThere) << "the site's folder " << site;
        // Opened again, the folder holds the league the program holds: saving it writes nothing.
        ForgetLeagueAwaitingRollback();
        const std::vector<std::string> left = WhatSavingEverythingChanges();
        EXPECT_TRUE(left.empty()) << "the league in memory is not the folder's: " << ::testing::PrintToString(left);
    }

    std::string m_kept;
};

} // namespace

TEST_F(RefusedCommandsTest, OverALeagueAwaitingItsRollbackEachIsRefusedWhole) {
    for (const CRefusedCommand& command : Commands())
        CheckRefused(command, false);
}

TEST_F(RefusedCommandsTest, OverAFolderGoneEachIsRefusedWhole) {
    for (const CRefusedCommand& command : Commands())
        CheckRefused(command, true);
}

// An exhibition over a folder that takes no write: its set-up's first write fails, and the game
// ends there, before its options, with the step's one message; nothing is left in the folder.
TEST_F(RefusedCommandsTest, AnExhibitionOverAReadOnlyFolderEndsAtItsSetUp) {
    ASSERT_TRUE(RestoreLeagueInUse(m_kept, ELeagueInUse::SEASON));
    Reload();
    const std::map<std::string, std::string> before = ReadLeagueFolderFiles(m_folder);
    m_ui.ClearEvents();
    ScriptTeamPick(1);
    ScriptTeamPick(2);
    filetest::FailWritesFrom(0, EACCES);
    PlayExhibitionGame();
    filetest::FailWritesFrom(-1, 0);
    // Ended before its options: the set-up went no further.
    for (const CLeagueUiEvent& event : m_ui.Events())
        EXPECT_NE(event.line1, "Calculating league leaders...") << "the game was set up to be played";
    const std::vector<std::string> messages = m_ui.Messages();
    ASSERT_EQ(messages.size(), 1u) << ::testing::PrintToString(messages);
    EXPECT_EQ(messages[0].rfind("Could not save file :|", 0), 0u) << messages[0];
    EXPECT_NE(messages[0].find("(writing it is not permitted). The last exhibition game has been undone."),
              std::string::npos)
        << messages[0];
    const std::map<std::string, std::string> after = ReadLeagueFolderFiles(m_folder);
    EXPECT_TRUE(before == after) << ::testing::PrintToString(LeagueFolderDifferences(before, after));
    EXPECT_TRUE(WhatSavingEverythingChanges().empty());
}
