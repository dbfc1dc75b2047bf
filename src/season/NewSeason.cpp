// The new season: the league back at its opening day with empty standings, statistics and
// logs, and the schedule renumbered (a reset) or shuffled within the divisions (a new year).
#include "season/NewSeason.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/helpers.h"
#include "league/Calendar.h"
#include "league/Coach.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/NewsLogs.h"
#include "league/Player.h"
#include "league/ScheduleDay.h"
#include "league/SeasonFeats.h"
#include "league/Team.h"
#include "news/StoryIndex.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "setup/ScheduleFile.h"

CTeamShuffleRow g_teamShuffleTable[TEAM_SHUFFLE_ROWS + 1];

int MapShuffledTeam(int team) {
    if (team == 0)
        return 0;
    for (int row = 1; row <= TEAM_SHUFFLE_ROWS; ++row)
        if (g_teamShuffleTable[row].oldTeam == team)
            return g_teamShuffleTable[row].newTeam;
    return 0;
}

int DayOfYear(int day, int month) {
    if (day < 1 || day > GetMonthLength(month))
        return 0;
    int dayOfYear = day;
    for (int m = 1; m < month; ++m)
        dayOfYear += GetMonthLength(m);
    return dayOfYear;
}

namespace {
// Every day the schedule passes walk: the calendar year, and the days after it that
// schedule.dat holds (a late final), up to the last day a game can have.
int LastScheduleDay() {
    const int64_t size = GetFileSize(LeaguePath("schedule.dat"));
    const int64_t held = size > 0 ? size / SCHEDULE_DAY_SIZE - 1 : 0;
    return static_cast<int>(std::clamp<int64_t>(held, SCHEDULE_DAYS, SCHEDULE_LAST_DAY));
}

// Days past the calendar year only ever hold postseason games.
bool IsPostseasonDay(const CScheduleDay& day, int dayNumber) {
    return day.m_isPostseasonDay != 0 || dayNumber > SCHEDULE_DAYS;
}

void EmptySlot(CScheduledGame& game) {
    game.m_homeTeam = 0;
    game.m_visitingTeam = 0;
    game.m_gameId = 0;
}

// Whether a birthday comes later in the year than the date.
bool IsBirthdayLater(int birthDay, int birthMonth, int day, int month) {
    return birthMonth > month || (birthMonth == month && birthDay > day);
}

// The age on the date from the birth year; a birth year of 1800 or earlier (unknown)
// leaves it.
template <class TAge>
void RecomputeAge(TAge& age, int year, int birthYear, int birthDay, int birthMonth, int day, int month) {
    if (birthYear <= 1800)
        return;
    int newAge = year - birthYear;
    if (IsBirthdayLater(birthDay, birthMonth, day, month))
        --newAge;
    age = static_cast<TAge>(newAge);
}

// Story files news/story<n>.txt with 1 <= n <= count that exist: the folder is listed once,
// so a damaged count never walks (or creates) files that are not there.
void EmptyStoryFiles(int count) {
    for (const std::string& name : ListFolder(LeaguePath("news"))) {
        if (name.size() < 10)
            continue;
        std::string lower = name;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
        if (lower.compare(0, 5, "story") != 0 || lower.compare(lower.size() - 4, 4, ".txt") != 0)
            continue;
        const std::string digits = lower.substr(5, lower.size() - 9);
        if (digits.empty() || digits.size() > 10 || digits[0] == '0' ||
            !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        const int64_t n = std::stoll(digits);
        if (n >= 1 && n <= count)
            g_logSink->Empty("story" + digits + ".txt");
    }
}

void ResetTeamForNewSeason(CTeam& team, int number) {
    for (const char* log : {"tnews", "tdev", "tinj", "ttrans"})
        g_logSink->Empty(log + std::to_string(number) + ".txt");
    team.m_nextStarter = 1;
    if (team.m_isHumanManaged == 0)
        for (int slot = DISABLED_LIST_SLOTS.first; slot < DISABLED_LIST_SLOTS.end(); ++slot)
            if (const int id = team.GetPlayerSlot(slot); id != 0)
                team.RemoveFromDisabledList(id);
    team.m_lastSeasonWins = team.m_wins;
    team.m_lastSeasonLosses = team.m_losses;
    team.m_battingTotals = {};
    team.m_pitchingTotals = {};
    team.m_fieldingTotals = {};
    // Every standings field, m_gamesPlayed through m_magicNumber.
    CTeamRecord& record = team.Record();
    auto* first = reinterpret_cast<unsigned char*>(&record) + offsetof(CTeamRecord, m_gamesPlayed);
    const std::size_t length = offsetof(CTeamRecord, m_magicNumber) + sizeof(record.m_magicNumber) -
                               offsetof(CTeamRecord, m_gamesPlayed);
    std::memset(first, 0, length);
    team.m_attendance = 0;
    team.m_attendanceRevenue = 0;
    team.m_merchandisingRevenue = 0;
    team.m_broadcastRevenue = 0;
    team.m_playerExpenses = 0;
    team.m_tinjHeaderDay = 0;
    team.m_tnewsHeaderDay = 0;
    team.m_ttransHeaderDay = 0;
    team.m_tdevHeaderDay = 0;
}

// Every current-season statistic of a player; the previous-season copies, histories,
// ratings, contract and start-of-season copies stay.
void ClearSeasonStatistics(CPlayerRecord& p) {
    p.m_seasonBatting = {};
    p.m_battingVsLeft = {};
    p.m_battingVsRight = {};
    p.m_seasonPitching = {};
    p.m_pitchingVsLeft = {};
    p.m_pitchingVsRight = {};
    p.m_battingPostseason = {};
    p.m_battingThisWeek = {};
    p.m_battingLastWeek = {};
    std::fill(std::begin(p.m_battingByMonth), std::end(p.m_battingByMonth), CBattingLine{});
    std::fill(std::begin(p.m_minorBatting), std::end(p.m_minorBatting), CBattingLine{});
    p.m_battingAsPinchHitter = {};
    p.m_battingHome = {};
    p.m_battingAway = {};
    p.m_battingCloseAndLate = {};
    p.m_battingRisp = {};
    p.m_pitchingPostseason = {};
    p.m_pitchingThisWeek = {};
    p.m_pitchingLastWeek = {};
    std::fill(std::begin(p.m_pitchingByMonth), std::end(p.m_pitchingByMonth), CPitchingLine{});
    std::fill(std::begin(p.m_minorPitching), std::end(p.m_minorPitching), CPitchingLine{});
    p.m_pitchingHome = {};
    p.m_pitchingAway = {};
    // All ten lines: line 0 holds the rejected offers, which start again each season.
    std::fill(std::begin(p.m_fielding), std::end(p.m_fielding), CFieldingLine{});
    std::fill(std::begin(p.m_battingLog), std::end(p.m_battingLog), CBattingLogEntry{});
    p.m_battingLogCount = 0;
    std::fill(std::begin(p.m_pitchingLog), std::end(p.m_pitchingLog), CPitchingLogEntry{});
    p.m_pitchingLogCount = 0;
    std::fill(std::begin(p.m_streaks), std::end(p.m_streaks), uint8_t{0});
    p.m_consecutiveSavesConverted = 0;
    // The pitches of the last days and the four bytes after them.
    std::fill(std::begin(p.m_recentPitches), std::end(p.m_recentPitches), uint8_t{0});
    p.m_todaysPitches = 0;
    std::fill(std::begin(p.m_unused11711), std::end(p.m_unused11711), uint8_t{0});
}

void ResetPlayerForNewSeason(CPlayer& p, const CLeague& league, bool isNewYear) {
    p.m_healthStatus = 0;
    if (isNewYear) {
        if (p.m_injuryDays == 255) {
            p.m_injuryDays = static_cast<int16_t>(RandomInt(60) + 14);
            p.m_healthStatus = 5;
        } else if (p.m_injuryDays != 254) {
            p.m_injuryDays = 0;
        }
    } else {
        p.m_injuryDays = 0;
    }
    p.m_dlDaysLeft = 0;
    p.m_playingHurt = 0;
    p.m_signedThisSeason = 0;
    if (!isNewYear && league.m_year - p.m_birthYear > 40)
        p.m_age = static_cast<int16_t>(std::max(p.m_age - 1, 0)); // no birth year: never below 0
    else
        RecomputeAge(p.m_age, league.m_year, p.m_birthYear, p.m_birthDay, p.m_birthMonth, league.m_day,
                     league.m_month);
    ClearSeasonStatistics(p);
    if (!isNewYear) {
        std::memcpy(p.m_awardCounts, p.m_awardCountsAtSeasonStart, sizeof p.m_awardCounts);
        static_assert(sizeof(CPlayerRecord::m_careerHighsAtSeasonStart) ==
                      sizeof(CPlayerRecord::m_careerHighs) + sizeof(CPlayerRecord::m_longestHomeRuns));
        std::memcpy(p.m_careerHighs, p.m_careerHighsAtSeasonStart, sizeof p.m_careerHighs);
        std::memcpy(p.m_longestHomeRuns, p.m_careerHighsAtSeasonStart + sizeof p.m_careerHighs,
                    sizeof p.m_longestHomeRuns);
    }
}
} // namespace

void CLeague::StartNewSeason(int isNewYear, int runComputerUpkeep) {
    const bool newYear = isNewYear != 0;
    g_specialFeats = std::make_unique<CSpecialFeats>();

    CScheduleDay opening;
    opening.Load(m_openingDay);
    m_dayNumber = m_openingDay;
    m_month = static_cast<int16_t>(opening.m_month);
    m_day = static_cast<int16_t>(opening.m_dayOfMonth);
    m_weekday = static_cast<int16_t>(opening.GetWeekday());

    m_isSeasonOver = 0;
    m_isAmateurDraftPending = 0;
    m_isFreeAgencyPeriod = 0;
    m_isPostseason = 0;
    m_isCoachHiringPeriod = 0;
    m_isSpringTraining = 0;
    m_computerOffersMade = 0;
    m_freeAgencyRound = 1;
    m_coachHiringRound = 1;
    m_rosterLimit = 25;
    m_lnewsHeaderDay = 0;
    m_linjHeaderDay = 0;
    m_ltransHeaderDay = 0;
    m_postseasonRound = 0;
    std::memset(m_seriesTeams, 0, sizeof m_seriesTeams);
    std::memset(m_seriesWins, 0, sizeof m_seriesWins);
    m_suppressRosterNews = 1;

    g_logSink->Empty("lnews.txt");
    g_logSink->Empty("today.txt");
    // No proposals: the trade reader takes an empty file as none.
    WriteWholeFileAtomic(LeaguePath("trade.dat"), std::string());
    g_logSink->Empty("linj.txt");
    g_logSink->Empty("ltrans.txt");
    EmptyStoryFiles(StoryCount());
    SetStoryCount(0);

    Save();

    const int teams = GetTeamCount();
    for (int number = 1; number <= teams; ++number) {
        CTeam team;
        team.Load(number);
        ResetTeamForNewSeason(team, number);
        team.Save(number);
    }
    // The standings of a season not yet begun, stored as the day change computes them: every
    // team first in its division, until the first day's games.
    UpdateAllStandings();

    std::vector<std::unique_ptr<CCoach>> coaches;
    LoadAllCoaches(coaches, false);
    for (std::size_t i = 0; i < coaches.size(); ++i) {
        CCoach& coach = *coaches[i];
        RecomputeAge(coach.m_age, m_year, coach.m_birthYear, coach.m_birthDay, coach.m_birthMonth, m_day,
                     m_month);
        coach.Save(static_cast<int>(i) + 1);
    }

    for (const auto& player : g_allPlayers)
        if (player)
            ResetPlayerForNewSeason(*player, *this, newYear);

    // A league made before its first change of year has no training plans yet; the
    // preseason needs them. Plans already made stay.
    if (!FileExists(LeaguePath("Spring.dat")))
        ResetSpringTrainingPlans();
    if (runComputerUpkeep != 0)
        AutoManageComputerTeams();
    // The players as the upkeep left them (whom it called up, where it put them); the change of
    // year writes its own once its work is done.
    if (!newYear)
        SaveAllPlayers();
    m_suppressRosterNews = 0;

    if (newYear) {
        ShuffleScheduleTeams();
        // The opening day's weekday is the new year's.
        opening.Load(m_openingDay);
        m_weekday = static_cast<int16_t>(opening.GetWeekday());
    } else {
        RenumberScheduleGames();
    }
    // The renumbering moved the game counter: it must reach league.dat too.
    Save();
}

void CLeague::RenumberScheduleGames() {
    int nextGameId = 1;
    const int lastDay = LastScheduleDay();
    for (int number = 1; number <= lastDay; ++number) {
        CScheduleDay day;
        day.Load(number);
        const bool postseason = IsPostseasonDay(day, number);
        for (CScheduledGame& game : day.m_games) {
            if (postseason)
                EmptySlot(game);
            if (game.m_gameId > 0 && number != m_allStarDay) {
                game.m_gameId = NextGameId(nextGameId);
                nextGameId = game.m_gameId + 1;
            }
            game.ClearResult();
        }
        day.m_resetFlag = 0;
        day.m_isPostseasonDay = 0;
        day.Save(number);
    }
    m_nextGameId = static_cast<int16_t>(std::min(nextGameId, 32767));
}

void CLeague::ShuffleScheduleTeams() {
    RenumberScheduleGames();

    for (CTeamShuffleRow& row : g_teamShuffleTable)
        row = {};
    int nextRow = 1;
    for (int j = 0; j < GetLeagueCount(); ++j) {
        const CLeagueConference& conference = GetConference(j);
        for (int k = 0; k < conference.GetDivisionCount(); ++k) {
            std::vector<int> a;
            for (int place = 0; place < LEAGUE_DIVISION_SLOTS; ++place)
                if (const int team = conference.GetDivisionTeam(k, place); team != 0)
                    a.push_back(team);
            std::vector<int> b = a;
            while (!a.empty()) {
                const int i = RandomInt(static_cast<int>(a.size())) - 1;
                const int n = RandomInt(static_cast<int>(b.size())) - 1;
                if (nextRow <= TEAM_SHUFFLE_ROWS)
                    g_teamShuffleTable[nextRow++] = {a[i], b[n]};
                a.erase(a.begin() + i);
                b.erase(b.begin() + n);
            }
        }
    }

    // The calendar moves with the year: every day keeps its date, and takes the weekday that
    // date has in the new year, counted from the weekday January 1 moves to (a leap year's days
    // after February one further on).
    CScheduleDay newYearsDay;
    newYearsDay.Load(1);
    const int oldYear = newYearsDay.m_year;
    const int oldFirstWeekday = newYearsDay.GetWeekday();
    const bool moves =
        oldYear != m_year && oldYear >= 1 && m_year >= 1 && oldFirstWeekday >= 1 && oldFirstWeekday <= 7;
    const int firstWeekday =
        moves ? WeekdayOfDay(oldFirstWeekday, static_cast<int>(DaysBetweenNewYears(oldYear, m_year) % 7) + 1)
              : oldFirstWeekday;
    const int lastDay = LastScheduleDay();
    for (int number = 1; number <= lastDay; ++number) {
        CScheduleDay day;
        day.Load(number);
        day.m_resetFlag = 0;
        if (moves && number <= SCHEDULE_DAYS && day.m_dayOfMonth >= 1 &&
            day.m_dayOfMonth <= GetMonthLength(day.m_month)) {
            const int leapDay = IsLeapYear(m_year) && day.m_month > 2 ? 1 : 0;
            day.SetWeekday(
                WeekdayOfDay(firstWeekday, ComputeDayOfYear(day.m_dayOfMonth, day.m_month) + leapDay));
        }
        day.m_year = m_year;
        const bool postseason = IsPostseasonDay(day, number);
        for (CScheduledGame& game : day.m_games) {
            if (postseason) {
                EmptySlot(game);
            } else {
                game.m_homeTeam = static_cast<uint8_t>(MapShuffledTeam(game.GetHomeTeam()));
                game.m_visitingTeam = static_cast<uint8_t>(MapShuffledTeam(game.GetVisitingTeam()));
            }
            if (game.m_gameId == ALL_STAR_GAME_ID) {
                game.m_homeTeam = 0;
                game.m_visitingTeam = 0;
            }
            game.ClearResult();
        }
        day.m_isPostseasonDay = 0;
        day.Save(number);
    }
}

void ResetSeason() {
    CLeagueStep step("The reset of the season was interrupted and has been undone.");
    if (!step.Failed())
        g_league->StartNewSeason(0, 1);
}
