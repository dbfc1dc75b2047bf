#include "support/LeagueInUseFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <system_error>

#include "common/helpers.h"
#include "history/HallOfFame.h"
#include "history/HallOfFameScreen.h"
#include "league/CareerTotals.h"
#include "league/DraftState.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/Park.h"
#include "league/Player.h"
#include "league/Ratings.h"
#include "league/Team.h"
#include "news/NewspaperStories.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "playbyplay/Announcer.h"
#include "playbyplay/CommentaryPanel.h"
#include "season/CalendarScreen.h"
#include "stats/PlayerStatistics.h"
#include "support/LeagueFixtures.h"
#include "support/OffseasonFixture.h"
#include "support/RecordingLeagueUi.h"
#include "support/UnsteppedChanges.h"
#include "teamops/SpringTrainingPlans.h"
#include "teamops/TeamFinances.h"
#include "transactions/Draft.h"

namespace fs = std::filesystem;

namespace {
// Written last: a build cut short is never taken for a kept league.
constexpr const char* KEPT_MARK = "kept.txt";
// The weeks of the new season played: its standings, leaders, form and weekly stories.
constexpr int NEW_SEASON_WEEKS = 3;
// A veteran's age in the season played: the change of year retires him unless his season wins
// him a reprieve, which a batter's figures cannot in a season as short as the fixture's and a
// starter's seldom do when he is the weakest of his rotation.
constexpr int VETERAN_AGE = 44;
// The cash the change of year leaves a club that has run out of money.
constexpr int CASH_OF_A_BROKE_CLUB = -5000000;

const fs::path LEAGUE_FOLDER = "test.lg";

// The kinds of careers the veterans had, each reaching the hall of fame by another mark.
enum class ECareer { SLUGGER, HITTER, AVERAGE, STARTER, CLOSER };

// 0..n-1, fixed for one player, season and figure: no two veterans share their seasons.
int Draw(const CPlayer& p, int row, int figure, int n) {
    uint32_t h = static_cast<uint32_t>(p.m_id) * 2654435761u;
    h ^= static_cast<uint32_t>(row * 7919 + figure * 104729 + 17);
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    return static_cast<int>(h % static_cast<uint32_t>(n));
}

// -spread..spread around nothing, as Draw.
int Swing(const CPlayer& p, int row, int figure, int spread) {
    return Draw(p, row, figure, 2 * spread + 1) - spread;
}

// What a season gives of his best: three seasons rising, his prime, then five fading.
double CareerArc(int row, int seasons) {
    if (row < 3)
        return 0.8 + 0.07 * row;
    if (row >= seasons - 5)
        return 0.97 - 0.06 * (row - (seasons - 5));
    return 1.0;
}

// A season's count, rounded and kept within what one season gives.
template <class T> T Figure(double value) { return static_cast<T>(std::clamp(value, 0.0, 250.0) + 0.5); }

void CompleteBattingRow(CBattingSeason& s) {
    s.m_totalBases = static_cast<uint16_t>(s.m_hits + s.m_doubles + 2 * s.m_triples + 3 * s.m_homeRuns);
    s.m_avg = static_cast<double>(s.m_hits) / s.m_atBats;
    s.m_obp = static_cast<double>(s.m_hits + s.m_walks) / (s.m_atBats + s.m_walks);
    s.m_slg = static_cast<double>(s.m_totalBases) / s.m_atBats;
}

void GiveBattingCareer(CPlayer& p, ECareer kind, int seasons, const std::string& team, int firstYear) {
    const int bestAtBats = kind == ECareer::SLUGGER  ? 555 + Draw(p, 0, 1, 50)
                           : kind == ECareer::HITTER ? 600 + Draw(p, 0, 1, 45)
                                                     : 505 + Draw(p, 0, 1, 40);
    const int average = kind == ECareer::SLUGGER  ? 262 + Draw(p, 0, 2, 30)
                        : kind == ECareer::HITTER ? 298 + Draw(p, 0, 2, 32)
                                                  : 306 + Draw(p, 0, 2, 22);
    const int bestHomeRuns = kind == ECareer::SLUGGER  ? 27 + Draw(p, 0, 3, 9)
                             : kind == ECareer::HITTER ? 7 + Draw(p, 0, 3, 14)
                                                       : 11 + Draw(p, 0, 3, 12);
    const int strikeouts = kind == ECareer::SLUGGER ? 105 + Draw(p, 0, 4, 45) : 45 + Draw(p, 0, 4, 40);
    const int steals = Draw(p, 0, 5, 3) == 0 ? 10 + Draw(p, 0, 6, 16) : Draw(p, 0, 6, 8);
    for (int row = 0; row < seasons; ++row) {
        const double arc = CareerArc(row, seasons);
        CBattingSeason& s = p.m_battingHistory[row];
        s = {};
        s.m_year = static_cast<int16_t>(firstYear + row);
        s.m_games = Figure<uint8_t>(arc * 155 + Swing(p, row, 10, 6));
        s.m_atBats = static_cast<uint16_t>(arc * bestAtBats + Swing(p, row, 11, 15));
        s.m_hits = static_cast<uint16_t>(s.m_atBats * (average + Swing(p, row, 12, 16)) / 1000);
        s.m_homeRuns = Figure<uint8_t>(arc * bestHomeRuns + Swing(p, row, 13, 4));
        s.m_doubles = Figure<uint8_t>(arc * (24 + Draw(p, 0, 7, 14)) + Swing(p, row, 14, 5));
        s.m_triples = Figure<uint8_t>(Draw(p, row, 15, steals > 15 ? 9 : 4));
        s.m_walks = Figure<uint8_t>(arc * (45 + Draw(p, 0, 8, 45)) + Swing(p, row, 16, 8));
        s.m_strikeouts = static_cast<uint16_t>(arc * strikeouts + Swing(p, row, 17, 12));
        s.m_stolenBases = Figure<uint8_t>(arc * steals + Swing(p, row, 18, 3));
        s.m_runs = Figure<uint8_t>(s.m_hits * 0.45 + s.m_homeRuns * 0.6 + s.m_walks * 0.2);
        s.m_rbi = Figure<uint8_t>(s.m_homeRuns * 2.1 + s.m_hits * 0.3 + Swing(p, row, 19, 6));
    }
    // Short of his mark, the prime seasons carry him over it, a hit or a home run at a time.
    const auto reached = [&] {
        int hits = 0, atBats = 0, homeRuns = 0;
        for (int row = 0; row < seasons; ++row) {
            hits += p.m_battingHistory[row].m_hits;
            atBats += p.m_battingHistory[row].m_atBats;
            homeRuns += p.m_battingHistory[row].m_homeRuns;
        }
        if (kind == ECareer::SLUGGER)
            return homeRuns >= 500;
        if (kind == ECareer::HITTER)
            return hits >= 3000;
        return hits >= 2500 && hits * 1000 >= 300 * atBats;
    };
    for (int row = 3; !reached(); row = row + 1 < seasons - 5 ? row + 1 : 3) {
        CBattingSeason& s = p.m_battingHistory[row];
        if (kind == ECareer::SLUGGER)
            ++s.m_homeRuns;
        else
            ++s.m_hits;
    }
    for (int row = 0; row < seasons; ++row) {
        CompleteBattingRow(p.m_battingHistory[row]);
        CopyToFixedField(team, p.m_battingHistory[row].m_teams, CBattingSeason::TEAMS_WIDTH);
    }
}

void GivePitchingCareer(CPlayer& p, ECareer kind, int seasons, const std::string& team, int firstYear) {
    const bool starter = kind == ECareer::STARTER;
    const int bestInnings = starter ? 205 + Draw(p, 0, 1, 45) : 62 + Draw(p, 0, 1, 22);
    const int era = starter ? 265 + Draw(p, 0, 2, 85) : 195 + Draw(p, 0, 2, 110); // in hundredths
    const int bestWins = starter ? 16 + Draw(p, 0, 3, 6) : 3 + Draw(p, 0, 3, 5);
    const int bestSaves = starter ? 0 : 24 + Draw(p, 0, 4, 12);
    const double strikeoutsPerInning = (starter ? 0.6 : 0.9) + Draw(p, 0, 5, 40) / 100.0;
    for (int row = 0; row < seasons; ++row) {
        const double arc = CareerArc(row, seasons);
        CPitchingSeason& s = p.m_pitchingHistory[row];
        s = {};
        s.m_year = static_cast<int16_t>(firstYear + row);
        s.m_games = Figure<uint8_t>(starter ? 31 + Draw(p, row, 10, 5) : arc * 64 + Swing(p, row, 10, 6));
        s.m_innings = static_cast<uint16_t>(arc * bestInnings + Swing(p, row, 11, starter ? 14 : 6));
        s.m_earnedRuns = Figure<uint8_t>(s.m_innings * (era + Swing(p, row, 12, 45)) / 900.0);
        s.m_hitsAllowed = static_cast<uint16_t>(s.m_innings * (0.8 + Draw(p, row, 13, 15) / 100.0));
        s.m_strikeouts = static_cast<uint16_t>(s.m_innings * strikeoutsPerInning + Swing(p, row, 14, 10));
        s.m_walks = Figure<uint8_t>(s.m_innings * (0.25 + Draw(p, row, 15, 12) / 100.0));
        s.m_homeRunsAllowed = Figure<uint8_t>(s.m_innings * (0.06 + Draw(p, row, 16, 5) / 100.0));
        s.m_wins = Figure<uint8_t>(arc * bestWins + Swing(p, row, 17, starter ? 3 : 2));
        s.m_losses = Figure<uint8_t>(starter ? 7 + Draw(p, row, 18, 8) : 2 + Draw(p, row, 18, 5));
        s.m_saves = Figure<uint8_t>(arc * bestSaves + (starter ? 0 : Swing(p, row, 19, 5)));
        s.m_completeGames = Figure<uint8_t>(starter ? Draw(p, row, 20, 9) : 0);
        s.m_shutouts = Figure<uint8_t>(starter ? Draw(p, row, 21, 1 + s.m_completeGames / 2) : 0);
    }
    const auto reached = [&] {
        int wins = 0, saves = 0, innings = 0, earnedRuns = 0;
        for (int row = 0; row < seasons; ++row) {
            wins += p.m_pitchingHistory[row].m_wins;
            saves += p.m_pitchingHistory[row].m_saves;
            innings += p.m_pitchingHistory[row].m_innings;
            earnedRuns += p.m_pitchingHistory[row].m_earnedRuns;
        }
        if (!starter)
            return saves >= 400;
        return wins >= 300 || (wins >= 250 && 9.0 * earnedRuns <= 3.0 * innings);
    };
    for (int row = 3; !reached(); row = row + 1 < seasons - 5 ? row + 1 : 3) {
        CPitchingSeason& s = p.m_pitchingHistory[row];
        if (starter)
            ++s.m_wins;
        else
            ++s.m_saves;
    }
    for (int row = 0; row < seasons; ++row) {
        CPitchingSeason& s = p.m_pitchingHistory[row];
        s.m_era = 9.0 * s.m_earnedRuns / s.m_innings;
        CopyToFixedField(team, s.m_teams, CPitchingSeason::TEAMS_WIDTH);
    }
}

// Sixteen to nineteen seasons before this one, ending last year with the team, at 44, of
// the kind his role and his batting make him: a closer saved his games, a starter won them, a
// power hitter hit home runs and the others their hits.
void GiveVeteranCareer(CPlayer& p, const std::string& team, int lastYear) {
    const int seasons = 16 + Draw(p, 0, 0, 4);
    p.m_age = VETERAN_AGE;
    p.m_birthYear = static_cast<int16_t>(lastYear + 1 - p.m_age);
    p.m_experience = static_cast<int16_t>(seasons);
    const int firstYear = lastYear - seasons + 1;
    if (p.m_isPitcher != 0) {
        GivePitchingCareer(p, p.m_pitcherRole == 3 ? ECareer::CLOSER : ECareer::STARTER, seasons, team,
                           firstYear);
        return;
    }
    const ECareer kind = p.m_battingGrades[GRADE_HOME_RUNS] > p.m_battingGrades[GRADE_AVERAGE]
                             ? ECareer::SLUGGER
                         : Draw(p, 0, 9, 2) == 0 ? ECareer::HITTER
                                                 : ECareer::AVERAGE;
    GiveBattingCareer(p, kind, seasons, team, firstYear);
}

bool HasNoHistory(const CPlayer& p) {
    for (const CBattingSeason& row : p.m_battingHistory)
        if (row.m_year != 0)
            return false;
    for (const CPitchingSeason& row : p.m_pitchingHistory)
        if (row.m_year != 0)
            return false;
    return true;
}

// The player of the team's big-league roster that the test takes and that comes first by
// ahead (the first of them by id among equals), or null.
CPlayer* FirstOnRoster(const CTeam& team, const std::function<bool(const CPlayer&)>& takes,
                       const std::function<bool(const CPlayer&, const CPlayer&)>& ahead) {
    CPlayer* first = nullptr;
    for (CPlayer* p : team.m_players)
        if (team.GetPlayerLevel(p->m_id) == ROSTER_LEVEL_ACTIVE && HasNoHistory(*p) && takes(*p) &&
            (first == nullptr || ahead(*p, *first)))
            first = p;
    return first;
}

// The veterans at the end of their careers: the best batter of each team's big-league roster
// (who plays every day), and its closer (in the first, third, ... team) or the weakest starter
// of its rotation (in the others).
int MakeVeterans() {
    int made = 0;
    for (int number = 1; number <= g_league->GetTeamCount(); ++number) {
        CTeam team;
        team.Load(number);
        team.BuildOrganizationListUnscouted();
        const bool closer = number % 2 == 1;
        const auto older = [](const CPlayer& a, const CPlayer& b) { return a.m_age > b.m_age; };
        const auto weaker = [](const CPlayer& a, const CPlayer& b) {
            return a.m_overallValues[0] < b.m_overallValues[0];
        };
        const auto better = [&weaker](const CPlayer& a, const CPlayer& b) { return weaker(b, a); };
        CPlayer* const batter = FirstOnRoster(
            team, [](const CPlayer& p) { return p.m_isPitcher == 0; }, better);
        CPlayer* const pitcher = FirstOnRoster(
            team,
            [closer](const CPlayer& p) { return p.m_isPitcher != 0 && p.m_pitcherRole == (closer ? 3 : 1); },
            closer ? std::function<bool(const CPlayer&, const CPlayer&)>(older) : weaker);
        for (CPlayer* veteran : {batter, pitcher}) {
            if (veteran == nullptr)
                continue;
            GiveVeteranCareer(*veteran, team.GetAbbreviation(), g_league->m_year - 1);
            ++made;
        }
    }
    return made;
}

// Last season's crowd of each club, as a league made from the program's template carries its
// clubs' own: its park filled to a share of its own (60 to 85%) on each home date of this
// league's schedule, and the fans' loyalty that share earns. The opening finances work the
// gate out from it.
bool GiveLastSeasonsCrowds() {
    bool saved = true;
    const int homeGames = g_league->m_seasonGames / 2;
    for (int number = 1; number <= g_league->GetTeamCount(); ++number) {
        CTeam team;
        team.Load(number);
        CPark park;
        park.Load(team.m_ballpark);
        const int fill = 60 + number * 7 % 26;
        team.m_lastAttendance = park.m_capacity / 100 * fill * homeGames;
        team.m_fanLoyalty = static_cast<uint8_t>(LoyaltyForFill(fill));
        saved = team.Save(number) && saved;
    }
    return saved;
}

// The hall of fame as many seasons would have filled it: more members than a page of plaques,
// each with a career line of his own, every pitcher's role the one his career had.
bool IsHallOfFameVaried() {
    CPlayerList retired;
    LoadRetiredPlayers(retired);
    const std::vector<CPlayer*> members = CollectInductees(retired);
    if (members.size() <= static_cast<std::size_t>(HOF_PLAQUES_PER_PAGE)) {
        ADD_FAILURE() << "the veterans' retirement left " << members.size() << " members in the hall of fame";
        return false;
    }
    std::set<std::string> lines;
    for (const CPlayer* member : members) {
        const std::string line = PlaqueCareerLine(*member);
        const bool closer = member->m_isPitcher != 0 && member->m_pitcherRole == 3;
        const bool savedGames =
            member->m_isPitcher != 0 && GetCareerSaves(*member) >= g_league->m_hofPitcherSaves;
        if (!lines.insert(line).second || closer != savedGames) {
            ADD_FAILURE() << member->FirstName() << " " << member->LastName() << " (role "
                          << int{member->m_pitcherRole} << ") in the hall of fame: " << line;
            return false;
        }
    }
    return true;
}

// Every club with the money a season brings in: revenues, cash above what the change of year
// leaves a club that has none, and (each under its budget in a league this young) money to
// offer a player.
bool CanEveryClubPay(const char* when, bool nextSeason) {
    for (int number = 1; number <= g_league->GetTeamCount(); ++number) {
        CTeam team;
        team.Load(number);
        if (team.m_lastBroadcastRevenue <= 0 || team.m_lastAttendanceRevenue <= 0 ||
            team.m_lastMerchandisingRevenue <= 0 || team.m_cash <= CASH_OF_A_BROKE_CLUB ||
            team.ComputeAvailableMoney(nextSeason) <= 0) {
            ADD_FAILURE() << when << ", " << team.GetName() << " cannot pay: broadcasting "
                          << team.m_lastBroadcastRevenue << ", attendance " << team.m_lastAttendanceRevenue
                          << ", merchandising " << team.m_lastMerchandisingRevenue << ", cash " << team.m_cash
                          << ", payroll " << team.ComputePayroll() << " (last season's " << team.m_lastPayroll
                          << ", this season's " << team.m_playerExpenses << "), available "
                          << team.ComputeAvailableMoney(nextSeason);
            return false;
        }
    }
    return true;
}

// The draft's first pick, the computer's for the team on the clock.
bool MakeFirstDraftPick() {
    CDraftState state;
    state.Load();
    CTeam team;
    RebuildDraftPool(state, team);
    const bool signed_ = MakeComputerPick(state, team, false);
    g_draftPool.clear();
    CLayingOutLeague layingOut;
    state.Save();
    return signed_ && SaveAllPlayers();
}

// The league and its players written whole before a state is kept.
bool SaveLaidOut() {
    CLayingOutLeague layingOut;
    return g_league->Save() && SaveAllPlayers();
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
    case ELeagueInUse::POSTSEASON:
        return "postseason.lg";
    case ELeagueInUse::SEASON_OVER:
        return "season-over.lg";
    case ELeagueInUse::OFFSEASON:
        return "offseason.lg";
    case ELeagueInUse::SEASON:
        break;
    }
    return "season.lg";
}

bool BuildLeagueInUse(const CTestLeagueSpec& spec, const std::string& keptFolder,
                      const std::function<bool()>& furnish) {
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
    {
        // The league as the program makes it, before it is played: laid out here.
        CLayingOutLeague layingOut;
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
        // The clubs' opening finances, which the program gives every league it makes once its
        // rosters are set: a season's revenues by payroll, crowds and market, and the cash they
        // leave.
        if (!GiveLastSeasonsCrowds() || !g_league->InitTeamFinances()) {
            ADD_FAILURE() << "the clubs' opening finances could not be written";
            return false;
        }
    }
    if (!CanEveryClubPay("at the opening", false))
        return false;
    SeedRandom(5);
    {
        CCalendarScreen calendar(MakeNoDrawCalendarDisplay());
        calendar.SimulateSeason(true);
    }
    if (g_league->m_isPostseason == 0 || g_league->m_isSeasonOver != 0) {
        ADD_FAILURE() << "the regular season did not end in a postseason: "
                      << ::testing::PrintToString(ui.Messages());
        return false;
    }
    if (!SaveLaidOut() || !Keep(keptFolder, ELeagueInUse::POSTSEASON))
        return false;
    {
        CCalendarScreen calendar(MakeNoDrawCalendarDisplay());
        calendar.SimulateSeason(false);
    }
    if (g_league->m_isSeasonOver == 0) {
        ADD_FAILURE() << "the season did not end: " << ::testing::PrintToString(ui.Messages());
        return false;
    }
    if (!SaveLaidOut() || !Keep(keptFolder, ELeagueInUse::SEASON_OVER))
        return false;
    const int year = g_league->m_year;
    g_league->ProceedToNextYear();
    if (g_league->m_year != year + 1 || g_league->m_isAmateurDraftPending == 0) {
        ADD_FAILURE() << "the change of year failed: " << ::testing::PrintToString(ui.Messages());
        return false;
    }
    if (!IsHallOfFameVaried() || !CanEveryClubPay("after the change of year", true))
        return false;
    if (!MakeFirstDraftPick() || !Keep(keptFolder, ELeagueInUse::OFFSEASON))
        return false;

    for (EOffseasonPhase phase :
         {EOffseasonPhase::COACH_HIRING, EOffseasonPhase::FREE_AGENCY, EOffseasonPhase::AMATEUR_DRAFT})
        CloseOffseasonPhaseForComputer(phase);
    CSpringTrainingPlans plans;
    plans.Load();
    plans.RunSpringTraining(nullptr);
    {
        CCalendarScreen calendar(MakeNoDrawCalendarDisplay());
        for (int week = 0; week < NEW_SEASON_WEEKS; ++week)
            calendar.SimulateWeek();
    }
    if (g_league->m_dayNumber <= g_league->m_openingDay || !CanEveryClubPay("in the new season", false) ||
        !SaveLaidOut() || !Keep(keptFolder, ELeagueInUse::SEASON))
        return false;
    std::ofstream(fs::path(keptFolder) / KEPT_MARK) << "year " << g_league->m_year << "\n";
    return true;
}

bool IsLeagueInUseKept(const std::string& keptFolder) {
    // A folder kept before a state was added to the build is built again.
    for (const ELeagueInUse state :
         {ELeagueInUse::POSTSEASON, ELeagueInUse::SEASON_OVER, ELeagueInUse::OFFSEASON, ELeagueInUse::SEASON})
        if (!fs::is_directory(fs::path(keptFolder) / LeagueInUseStateFolder(state)))
            return false;
    return fs::exists(fs::path(keptFolder) / KEPT_MARK);
}

bool RestoreLeagueInUse(const std::string& keptFolder, ELeagueInUse state) {
    // A case may have opened another league (an import makes its league the current one).
    g_leagueFolder = LEAGUE_FOLDER.string();
    InvalidatePathCache();
    const fs::path folder = ProgramPath(LEAGUE_FOLDER.string());
    std::error_code error;
    fs::remove_all(folder, error);
    fs::copy(fs::path(keptFolder) / LeagueInUseStateFolder(state), folder, fs::copy_options::recursive,
             error);
    if (error) {
        ADD_FAILURE() << "the kept league could not be copied to " << folder << ": " << error.message();
        return false;
    }
    ForgetLeagueAwaitingRollback();
    ReloadLeagueFromFolder();
    return true;
}
