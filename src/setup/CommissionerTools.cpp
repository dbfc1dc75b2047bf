// The commissioner's tools of the League Setup screen.
#include "setup/CommissionerTools.h"

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "league/Coach.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/LeagueUi.h"
#include "league/Player.h"
#include "league/Team.h"
#include "league/password.h"
#include "platform/files.h"
#include "setup/CommissionerCheck.h"
#include "setup/LeagueSetupOptions.h"
#include "teamops/PlayerGeneration.h"

namespace {
const char* const PASSWORD_PROMPT = "Please enter Password:";
constexpr int AVERAGE_SCOUT_SKILL = 5;

bool AreYouSure() { return g_leagueUi->AskYesNo("Are you sure?", ""); }

// Every team of the league loaded, changed and saved; a save that fails has shown its
// message, and the other teams are still done.
template <typename Change> void ChangeEveryTeam(Change change) {
    for (int number = 1; number <= g_league->GetTeamCount(); ++number) {
        CTeam team;
        team.Load(number);
        change(team);
        team.Save(number);
    }
}

void ResetInjuriesAndFatigue() {
    for (const auto& player : g_allPlayers) {
        if (!player)
            continue;
        player->m_healthStatus = 0;
        player->m_injuryProneness = 0;
        player->m_injuryDays = 0;
        player->m_dlDaysLeft = 0;
        // The pitches of the last days, today's and the spare bytes after them.
        std::memset(player->m_recentPitches, 0, 10);
    }
}
static_assert(offsetof(CPlayerRecord, m_unused11711) + sizeof(CPlayerRecord::m_unused11711) -
                  offsetof(CPlayerRecord, m_recentPitches) ==
              10);

void EraseCareerStats() {
    for (const auto& player : g_allPlayers) {
        if (!player)
            continue;
        std::memset(player->m_battingHistory, 0, sizeof(player->m_battingHistory));
        std::memset(player->m_pitchingHistory, 0, sizeof(player->m_pitchingHistory));
    }
}

// Every coach record of Coaches.dat is read once and written back in place; the scouts'
// skills become average.
void SetScoutsToAverage() {
    std::vector<std::unique_ptr<CCoach>> coaches;
    LoadAllCoaches(coaches, false);
    for (std::size_t i = 0; i < coaches.size(); ++i) {
        CCoach& coach = *coaches[i];
        if (coach.m_type == COACH_TYPE_SCOUT) {
            coach.m_scoutHitting = AVERAGE_SCOUT_SKILL;
            coach.m_scoutPitching = AVERAGE_SCOUT_SKILL;
            // The overall the coach lists show follows his skills.
            coach.ComputeOverallRating();
        }
        coach.Save(static_cast<int>(i) + 1); // a failed save has shown its message
    }
}

using CChange = std::function<void()>;

CChange AskTeamCashMaximum() {
    // A cancel, a text that is no number (refused) or an amount not above 0 changes nothing.
    const std::optional<int> cash = g_leagueUi->PromptForNumber("Enter Maximum Cash:", "(Cash > 0)");
    if (!cash || *cash <= 0)
        return {};
    return [cash = *cash] { g_league->m_teamCashMaximum = cash; };
}

// The new commissioner password, asked for and checked; empty when it was refused (the user
// has been told why) or a prompt was cancelled. An empty password typed twice takes the
// password away.
CChange AskCommissionerPassword() {
    const std::string stored = UnscramblePassword(g_league->m_commissionerPassword);
    if (!stored.empty()) {
        const std::optional<std::string> old = g_leagueUi->PromptForPassword("Enter old Password:", "");
        if (!old)
            return {};
        if (*old != stored) {
            g_leagueUi->ShowMessage("Incorrect Password !", "");
            return {};
        }
    }
    const std::optional<std::string> first = g_leagueUi->PromptForPassword("Enter new Password:", "(Max. 10 characters)");
    if (!first)
        return {};
    const std::optional<std::string> again =
        g_leagueUi->PromptForPassword("Please enter it again:", "(Max. 10 characters)");
    if (!again)
        return {};
    const std::string& typed = *first;
    if (typed != *again) {
        g_leagueUi->ShowMessage("Verification failed !", "Please try again.");
        return {};
    }
    if (typed.size() > static_cast<std::size_t>(PASSWORD_MAX_LENGTH)) {
        g_leagueUi->ShowMessage("The maximum length of the", "password is 10 characters.");
        return {};
    }
    return [typed] {
        ScramblePassword(typed, g_league->m_commissionerPassword);
        TellAfterCommit("Password accepted !", "");
    };
}

// The command's questions, asked before its step opens, and the change they lead to (wait
// panels and what it tells once committed inside); nothing for a code of no tool here.
std::optional<CChange> AskCommissionerChange(int code, const std::function<void()>& afterDraftPrepared) {
    switch (code) {
    case SETUP_RESET_LEAGUE:
        if (!AreYouSure())
            return CChange{};
        return [] {
            g_leagueUi->ShowPleaseWait("RESETTING LEAGUE ...");
            g_league->StartNewSeason(0, 1);
        };
    case SETUP_RUN_COMPUTER_MANAGER:
        return [] {
            g_leagueUi->ShowPleaseWait("RUNNING AUTOMANAGER ...");
            g_league->AutoManageComputerTeams();
        };
    case SETUP_RESET_FOR_DRAFT:
        if (!PassesCommissionerCheck(PASSWORD_PROMPT) || !AreYouSure())
            return CChange{};
        return [afterDraftPrepared] {
            g_leagueUi->ShowPleaseWait("PREPARING LEAGUE ...");
            g_league->PrepareInitialDraft();
            if (afterDraftPrepared)
                afterDraftPrepared();
            TellAfterCommit("You can now start your draft !",
                            "(Select 'Initial Draft' from the league menu.)");
        };
    case SETUP_RESET_INJURIES:
        return ResetInjuriesAndFatigue;
    case SETUP_FILL_MINOR_LEAGUES:
        if (!AreYouSure())
            return CChange{};
        return [] { ChangeEveryTeam([](CTeam& team) { FillMinorLeagueRosters(team); }); };
    case SETUP_ADJUST_MARKETS:
        return [] {
            g_leagueUi->ShowPleaseWait("ADJUSTING");
            g_league->InitTeamFinances();
        };
    case SETUP_TEAM_CASH_MAXIMUM:
        return AskTeamCashMaximum();
    case SETUP_COMMISSIONER_PASSWORD:
        return AskCommissionerPassword();
    case SETUP_ALL_TEAMS_HUMAN:
    case SETUP_ALL_TEAMS_CPU: {
        const uint8_t human = code == SETUP_ALL_TEAMS_HUMAN ? 1 : 0;
        return [human] { ChangeEveryTeam([human](CTeam& team) { team.m_isHumanManaged = human; }); };
    }
    case SETUP_ERASE_CAREER_STATS:
        if (!g_leagueUi->AskYesNo("ARE YOU SURE?", ""))
            return CChange{};
        return EraseCareerStats;
    case SETUP_SCOUTS_TO_AVERAGE:
        if (!PassesCommissionerCheck(PASSWORD_PROMPT) || !AreYouSure())
            return CChange{};
        return SetScoutsToAverage;
    default:
        return std::nullopt;
    }
}

} // namespace

bool RunCommissionerCommand(int code, const std::function<void()>& afterDraftPrepared) {
    const std::optional<CChange> change = AskCommissionerChange(code, afterDraftPrepared);
    if (!change)
        return false;
    if (*change)
        ChangeLeagueSetup(*change);
    return true;
}
