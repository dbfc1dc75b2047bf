#include "support/LeagueInUseFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <system_error>

#include "common/helpers.h"
#include "history/HallOfFame.h"
#include "history/HallOfFameScreen.h"
#include "league/DraftState.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/Player.h"
#include "league/Team.h"
#include "news/NewspaperStories.h"
#include "playbyplay/Announcer.h"
#include "playbyplay/CommentaryPanel.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "season/CalendarScreen.h"
#include "stats/PlayerStatistics.h"
#include "support/LeagueFixtures.h"
#include "support/OffseasonFixture.h"
#include "support/RecordingLeagueUi.h"
#include "teamops/SpringTrainingPlans.h"
#include "transactions/Draft.h"

namespace fs = std::filesystem;

namespace {
// Written last: a build cut short is never taken for a kept league.
constexpr const char* KEPT_MARK = "kept.txt";
// Seasons of a veteran's career before the one played.
constexpr int VETERAN_SEASONS = 17;
// The weeks of the new season played: its standings, leaders, form and weekly stories.
constexpr int NEW_SEASON_WEEKS = 3;

const fs::path LEAGUE_FOLDER = "test.lg";

// Seventeen strong seasons before this one, ending last year with the team, at 44: the
// change of year retires him, and his career passes the hall of fame's marks.
void GiveVeteranCareer(CPlayer& p, const std::string& team, int lastYear) {
    p.m_age = 44;
    p.m_birthYear = static_cast<int16_t>(lastYear + 1 - p.m_age);
    for (int row = 0; row < VETERAN_SEASONS; ++row) {
        const auto year = static_cast<int16_t>(lastYear - VETERAN_SEASONS + 1 + row);
        if (p.m_isPitcher != 0) {
            CPitchingSeason& s = p.m_pitchingHistory[row];
            s = {};
            s.m_year = year;
            s.m_games = 33;
            s.m_innings = 221;
            s.m_hitsAllowed = 198;
            s.m_strikeouts = 172;
            s.m_earnedRuns = 74;
            s.m_walks = 58;
            s.m_wins = static_cast<uint8_t>(17 + row % 4);
            s.m_losses = 10;
            s.m_completeGames = 4;
            s.m_shutouts = 1;
            s.m_homeRunsAllowed = 19;
            s.m_era = 9.0 * s.m_earnedRuns / s.m_innings;
            CopyToFixedField(team, s.m_teams, CPitchingSeason::TEAMS_WIDTH);
        } else {
            CBattingSeason& s = p.m_battingHistory[row];
            s = {};
            s.m_year = year;
            s.m_games = 152;
            s.m_atBats = 584;
            s.m_hits = static_cast<uint16_t>(178 + row % 3 * 5);
            s.m_doubles = 34;
            s.m_triples = 3;
            s.m_homeRuns = 27;
            s.m_runs = 96;
            s.m_rbi = 101;
            s.m_walks = 61;
            s.m_stolenBases = 7;
            s.m_strikeouts = 88;
            s.m_totalBases = static_cast<uint16_t>(s.m_hits + s.m_doubles + 2 * s.m_triples + 3 * s.m_homeRuns);
            s.m_avg = static_cast<double>(s.m_hits) / s.m_atBats;
            s.m_obp = static_cast<double>(s.m_hits + s.m_walks) / (s.m_atBats + s.m_walks);
            s.m_slg = static_cast<double>(s.m_totalBases) / s.m_atBats;
            CopyToFixedField(team, s.m_teams, CBattingSeason::TEAMS_WIDTH);
        }
    }
}

bool HasNoHistory(const CPlayer& p) {
    for (int row = 0; row < VETERAN_SEASONS; ++row)
        if (p.m_battingHistory[row].m_year != 0 || p.m_pitchingHistory[row].m_year != 0)
            return false;
    return true;
}

// The last batter and the last pitcher of each team's organisation (its farm hands, who do
// not play their way out of retirement in the majors).
int MakeVeterans() {
    int made = 0;
    for (int number = 1; number <= g_league->GetTeamCount(); ++number) {
        CTeam team;
        team.Load(number);
        team.BuildOrganizationListUnscouted();
        bool pitcherMade = false, batterMade = false;
        for (auto player = team.m_players.rbegin(); player != team.m_players.rend(); ++player) {
            CPlayer& p = **player;
            bool& kindMade = p.m_isPitcher != 0 ? pitcherMade : batterMade;
            if (kindMade || !HasNoHistory(p))
                continue;
            GiveVeteranCareer(p, team.GetAbbreviation(), g_league->m_year - 1);
            kindMade = true;
            ++made;
            if (pitcherMade && batterMade)
                break;
        }
    }
    return made;
}

int HallOfFameMembers() {
    CPlayerList retired;
    LoadRetiredPlayers(retired);
    return static_cast<int>(CollectInductees(retired).size());
}

// The draft's first pick, the computer's for the team on the clock.
bool MakeFirstDraftPick() {
    CDraftState state;
    state.Load();
    CTeam team;
    RebuildDraftPool(state, team);
    const bool signed_ = MakeComputerPick(state, team, false);
    state.Save();
    g_draftPool.clear();
    return signed_ && SaveAllPlayers();
}

bool Keep(const fs::path& keptFolder, ELeagueInUse state) {
    std::error_code error;
    const fs::path to = keptFolder / LeagueInUseStateFolder(state);
    fs::remove_all(to, error);
    fs::copy(ProgramPath(LEAGUE_FOLDER.string()), to, fs::copy_options::recursive, error);
    if (error)
        ADD_FAILURE() << "the league could not be kept in " << to << ": " << error.message();
    return !error;
}
} // namespace

std::string LeagueInUseStateFolder(ELeagueInUse state) {
    switch (state) {
    case ELeagueInUse::SEASON_OVER:
        return "season-over.lg";
    case ELeagueInUse::OFFSEASON:
        return "offseason.lg";
    case ELeagueInUse::SEASON:
        break;
    }
    return "season.lg";
}

bool BuildLeagueInUse(const CTestLeagueSpec& spec, const std::string& keptFolder, const std::function<bool()>& furnish) {
    std::error_code error;
    fs::remove_all(keptFolder, error);
    fs::create_directories(keptFolder, error);
    if (error) {
        ADD_FAILURE() << "no folder for the kept league: " << keptFolder << ": " << error.message();
        return false;
    }
    CRecordingLeagueUi ui;
    CPlayerStatistics statistics;
    CNewspaperStories stories;
    CAnnouncer announcer{CommentaryPanel()}; // every game writes its log, as the program's do
    CTestLeague league(spec);
    if (!league.IsBuilt())
        return false;
    if (furnish && !furnish()) {
        ADD_FAILURE() << "the league in use could not be furnished";
        return false;
    }
    // As a user plays a season: no question stops the simulation.
    g_league->m_noticeInjuries = 0;
    g_league->m_noticeTradeOffers = 0;
    const int veterans = MakeVeterans();
    if (veterans < 10 || !SaveAllPlayers() || !g_league->Save()) {
        ADD_FAILURE() << "the veterans could not be written (" << veterans << ")";
        return false;
    }
    SeedRandom(5);
    {
        CCalendarScreen calendar(MakeNoDrawCalendarDisplay());
        calendar.SimulateSeason(false);
    }
    if (g_league->m_isSeasonOver == 0) {
        ADD_FAILURE() << "the season did not end: " << ::testing::PrintToString(ui.Messages());
        return false;
    }
    if (!g_league->Save() || !SaveAllPlayers() || !Keep(keptFolder, ELeagueInUse::SEASON_OVER))
        return false;
    const int year = g_league->m_year;
    g_league->ProceedToNextYear();
    if (g_league->m_year != year + 1 || g_league->m_isAmateurDraftPending == 0) {
        ADD_FAILURE() << "the change of year failed: " << ::testing::PrintToString(ui.Messages());
        return false;
    }
    if (const int members = HallOfFameMembers(); members <= HOF_PLAQUES_PER_PAGE) {
        ADD_FAILURE() << "the veterans' retirement left " << members << " members in the hall of fame";
        return false;
    }
    if (!MakeFirstDraftPick() || !Keep(keptFolder, ELeagueInUse::OFFSEASON))
        return false;

    for (EOffseasonPhase phase : {EOffseasonPhase::COACH_HIRING, EOffseasonPhase::FREE_AGENCY, EOffseasonPhase::AMATEUR_DRAFT})
        CloseOffseasonPhaseForComputer(phase);
    CSpringTrainingPlans plans;
    plans.Load();
    plans.RunSpringTraining(nullptr);
    {
        CCalendarScreen calendar(MakeNoDrawCalendarDisplay());
        for (int week = 0; week < NEW_SEASON_WEEKS; ++week)
            calendar.SimulateWeek();
    }
    if (g_league->m_dayNumber <= g_league->m_openingDay || !g_league->Save() || !SaveAllPlayers() ||
        !Keep(keptFolder, ELeagueInUse::SEASON))
        return false;
    std::ofstream(fs::path(keptFolder) / KEPT_MARK) << "year " << g_league->m_year << "\n";
    return true;
}

bool IsLeagueInUseKept(const std::string& keptFolder) {
    return fs::exists(fs::path(keptFolder) / KEPT_MARK);
}

bool RestoreLeagueInUse(const std::string& keptFolder, ELeagueInUse state) {
    // A case may have opened another league (an import makes its league the current one).
    g_leagueFolder = LEAGUE_FOLDER.string();
    InvalidatePathCache();
    const fs::path folder = ProgramPath(LEAGUE_FOLDER.string());
    std::error_code error;
    fs::remove_all(folder, error);
    fs::copy(fs::path(keptFolder) / LeagueInUseStateFolder(state), folder, fs::copy_options::recursive, error);
    if (error) {
        ADD_FAILURE() << "the kept league could not be copied to " << folder << ": " << error.message();
        return false;
    }
    ForgetLeagueAwaitingRollback();
    ReloadLeagueFromFolder();
    return true;
}
