// The schedule generator: pairing, series, off-days and the all-star break, worked out on the
// whole schedule in memory.
#include "setup/ScheduleGenerator.h"

#include <algorithm>
#include <cstring>

#include "common/helpers.h"
#include "league/League.h"
#include "league/LeagueUi.h"
#include "league/ScheduleDay.h"
#include "platform/paths.h"
#include "setup/ScheduleFile.h"

namespace {
// Builds a season day by day in a memory copy of the schedule and stores it in one save at the
// end. Generate checks the settings and the leagues, clears the days and its tables, then loops:
// when a series has run out it fixes the next length and has ChooseLeagueToPair and PairTeams
// match the free teams, and on each game day AddGameToDay enters the pairs' games. The counters
// raised there steer later pairings and end the loop through IsSeasonComplete. An early return
// leaves the file as it was; the league record changes only after the save.
constexpr int DEFAULT_GAMES = 162;
constexpr int DEFAULT_SERIES_LENGTH = 3;
// Below these many games left a series lasts two days, then one.
constexpr int SHORT_SERIES_GAMES_LEFT = 20;
constexpr int SINGLE_GAME_GAMES_LEFT = 7;
// Late in the season the pairing also evens out home games.
constexpr int LATE_SEASON_GAMES_LEFT = 10;
// A series ending this close before the halfway point is cut to end there.
constexpr int HALFWAY_CUT = 6;
// The all-star game lies two days after the break begins; the next series starts three days
// after the series that ends at the halfway point.
constexpr int ALL_STAR_GAME_OFFSET = 2;
constexpr int SERIES_AFTER_BREAK = 3;
} // namespace

CScheduleGenerator::CScheduleGenerator()
    : m_numberOfGames(DEFAULT_GAMES), m_seriesLength(DEFAULT_SERIES_LENGTH), m_addOffDays(1),
      m_allStarBreak(1) {
    ClearTables();
}

// Generate calls this as well as the constructor, so that the counts of an earlier run do not
// steer the new pairings. The chosen settings and m_nextGameId are left alone.
void CScheduleGenerator::ClearTables() {
    std::memset(m_homeGames, 0, sizeof(m_homeGames));
    std::memset(m_awayGames, 0, sizeof(m_awayGames));
    std::memset(m_gamesScheduled, 0, sizeof(m_gamesScheduled));
    std::memset(m_meetings, 0, sizeof(m_meetings));
    std::fill(std::begin(m_seriesPairs), std::end(m_seriesPairs), CSeriesPair{});
    std::memset(m_isPaired, 0, sizeof(m_isPaired));
    m_plannedGames = 0;
}

bool CScheduleGenerator::CanPairEveryTeam() const {
    const CLeague& league = *g_league;
    const int teams = league.m_teamCount;
    if (teams < 2 || teams > LEAGUE_TEAM_MAX)
        return false;
    // The leagues must cover the team numbers in order, without gap or overlap, and each must hold
    // an even number of teams: 1..14 and 15..28 move next to 15 and then to 29, which equals 28 +
    // 1.
    int next = 1;
    for (int index = 0; index < league.GetLeagueCount(); ++index) {
        const CLeagueConference& conference = league.m_leagues[index];
        const int first = conference.m_firstTeam;
        const int last = conference.m_lastTeam;
        if (first != next || last < first || (last - first + 1) % 2 != 0)
            return false;
        next = last + 1;
    }
    return next == teams + 1;
}

int CScheduleGenerator::ChooseLeagueToPair() const {
    if (g_league->GetLeagueCount() == 1)
        return 0;
    for (int index = 0; index < 2; ++index) {
        const CLeagueConference& conference = g_league->m_leagues[index];
        for (int team = conference.m_firstTeam; team <= conference.m_lastTeam; ++team)
            if (!m_isPaired[team])
                return index;
    }
    return 0;
}

CSeriesPair CScheduleGenerator::PairTeams(int league) {
    const CLeagueConference& conference = g_league->m_leagues[league];
    const int first = conference.m_firstTeam;
    const int last = conference.m_lastTeam;
    int bestA = 1;
    int bestB = 2;
    // Above every count of the league, so that some pair always qualifies.
    int fewest = 0;
    for (int a = first; a <= last; ++a)
        for (int b = first; b <= last; ++b)
            if (a != b)
                fewest = std::max(fewest, m_meetings[a][b]);
    ++fewest;
    bool found = false;
    const auto consider = [&](int a, int b, bool evenHomeGames) {
        // Only a count above the lowest so far is refused, so among equals the last pair seen
        // wins, and the direction of the scan decides which that is. With no meetings yet in a
        // league of teams 1..4, the forward scan ends on 4 and 3, the backward one on 1 and 2.
        if (a == b || m_isPaired[a] || m_isPaired[b] || m_meetings[a][b] > fewest)
            return;
        if (evenHomeGames && m_homeGames[a] >= m_homeGames[b])
            return;
        bestA = a;
        bestB = b;
        fewest = m_meetings[a][b];
        found = true;
    };

    // m_plannedGames already includes the series being paired: of 162 games, 153 planned leave 9,
    // which counts as late.
    const bool late = m_numberOfGames - m_plannedGames < LATE_SEASON_GAMES_LEFT;
    if (late)
        for (int a = first; a <= last; ++a)
            for (int b = first; b <= last; ++b)
                consider(a, b, true);
    // When the late scan finds nothing, fewest still holds its starting bound, so this scan can
    // choose among all the free pairs.
    if (!late || !found) {
        if (CoinFlip()) {
            for (int a = first; a <= last; ++a)
                for (int b = first; b <= last; ++b)
                    consider(a, b, false);
        } else {
            for (int a = last; a >= first; --a)
                for (int b = last; b >= first; --b)
                    consider(a, b, false);
        }
    }
    if (m_homeGames[bestB] < m_homeGames[bestA])
        return {bestB, bestA};
    return {bestA, bestB};
}

bool CScheduleGenerator::AreAllTeamsPaired() const {
    for (int team = 1; team <= g_league->GetTeamCount(); ++team)
        if (!m_isPaired[team])
            return false;
    return true;
}

void CScheduleGenerator::AddGameToDay(int home, int visitor, CScheduleDay& day) {
    for (CScheduledGame& game : day.m_games) {
        if (!game.IsFree())
            continue;
        game.m_gameId = NextGameId(m_nextGameId);
        m_nextGameId = game.m_gameId + 1;
        game.m_homeTeam = static_cast<uint8_t>(home);
        game.m_visitingTeam = static_cast<uint8_t>(visitor);
        return;
    }
}

bool CScheduleGenerator::IsSeasonComplete() const {
    for (int team = 1; team <= g_league->GetTeamCount(); ++team)
        if (m_gamesScheduled[team] < m_numberOfGames)
            return false;
    return true;
}

bool CScheduleGenerator::Generate() {
    CLeague& league = *g_league;
    if (m_numberOfGames % 2 != 0 || m_numberOfGames < SCHEDULE_GAMES_MIN ||
        m_numberOfGames > SCHEDULE_GAMES_MAX) {
        g_leagueUi->ShowMessage("Enter an even number, please.", "");
        return false;
    }
    if (!CanPairEveryTeam()) {
        g_leagueUi->ShowMessage("Each league has to have", "an even number of teams !");
        return false;
    }
    // A typed length past the season is the season: the games planned never run past it.
    const int seriesLength = std::clamp(m_seriesLength, 1, m_numberOfGames);

    g_leagueUi->ShowPleaseWait("GENERATING SCHEDULE");
    CScheduleFile schedule;
    if (!schedule.Load()) {
        ShowSaveFailure(LeaguePath("schedule.dat"));
        return false;
    }
    schedule.ClearAllDays(league.m_year);
    ClearTables();
    m_nextGameId = 1;

    // The season cannot begin before the league's current day: opening day 90 with the league at
    // day 100 starts on 100, which is then stored as the new opening day.
    int openingDay = league.m_openingDay;
    if (openingDay < league.m_dayNumber)
        openingDay = league.m_dayNumber;
    int day = openingDay;
    int allStarDay = league.m_allStarDay;
    int gamesLeftInSeries = 0;
    bool allStarGamePlaced = false;
    const int half = m_numberOfGames / 2;
    const auto fits = [](int dayNumber) { return dayNumber >= 1 && dayNumber <= SCHEDULE_DAYS; };

    while (!IsSeasonComplete()) {
        if (gamesLeftInSeries == 0) {
            std::fill(std::begin(m_seriesPairs), std::end(m_seriesPairs), CSeriesPair{});
            std::memset(m_isPaired, 0, sizeof(m_isPaired));
            // Tested before the new length is added, so equality means that the series just
            // finished ended at the halfway point.
            if (m_allStarBreak && half == m_plannedGames)
                day += SERIES_AFTER_BREAK;
            int length = seriesLength;
            if (RandomInt(5) == 1)
                --length;
            // A one-game series shortened above would be 0; the countdown would then drop to -1,
            // and the test for 0 would start no further series.
            if (length == 0)
                length = 1;
            if (m_numberOfGames - m_plannedGames < SHORT_SERIES_GAMES_LEFT)
                length = 2;
            if (m_numberOfGames - m_plannedGames < SINGLE_GAME_GAMES_LEFT)
                length = 1;
            if (m_allStarBreak) {
                const int toHalf = half - m_plannedGames;
                // With 162 games and 79 planned, 2 remain to the half of 81, so a series of 3
                // becomes 2 and m_plannedGames lands exactly on the value the break tests compare
                // with.
                if (toHalf > 0 && toHalf < HALFWAY_CUT && toHalf < length)
                    length = toHalf;
            }
            const int before = m_plannedGames;
            m_plannedGames += length;
            // A series of 30 begun after 140 of 162 games would reach 170, so it is cut to 22.
            if (m_plannedGames > m_numberOfGames) {
                length = m_numberOfGames - before;
                m_plannedGames = m_numberOfGames;
            }
            for (int pair = 0; !AreAllTeamsPaired() && pair < SCHEDULE_PAIR_MAX; ++pair) {
                const CSeriesPair teams = PairTeams(ChooseLeagueToPair());
                m_isPaired[teams.m_home] = 1;
                m_isPaired[teams.m_visitor] = 1;
                m_seriesPairs[pair] = teams;
            }
            gamesLeftInSeries = length;
        }

        // Checked before the call of Day, which would hand back record 0 for a number past 365.
        if (!fits(day)) {
            g_leagueUi->ShowMessage("Season does not fit into the calendar !", "");
            return false;
        }
        CScheduleDay& gameDay = schedule.Day(day);
        for (const CSeriesPair& pair : m_seriesPairs) {
            if (pair.m_home == 0 || pair.m_visitor == 0)
                continue;
            AddGameToDay(pair.m_home, pair.m_visitor, gameDay);
            ++m_gamesScheduled[pair.m_home];
            ++m_gamesScheduled[pair.m_visitor];
            ++m_homeGames[pair.m_home];
            ++m_awayGames[pair.m_visitor];
            // Counted in both directions because PairTeams looks a pair up either way round.
            ++m_meetings[pair.m_home][pair.m_visitor];
            ++m_meetings[pair.m_visitor][pair.m_home];
        }
        --gamesLeftInSeries;

        // The break comes after the first game day of the series that ends at the halfway
        // point, whose other days follow it.
        if (m_allStarBreak && half == m_plannedGames && !allStarGamePlaced) {
            // A two-game series opening on day 100 puts the all-star game on 102 and its own
            // second game on 104; the two increments that follow step over day 103.
            day += ALL_STAR_GAME_OFFSET;
            if (!fits(day)) {
                g_leagueUi->ShowMessage("Season does not fit into the calendar !", "");
                return false;
            }
            // With one league the days of the break still pass, but no game is entered and the
            // stored all-star day stays.
            if (league.GetLeagueCount() == 2) {
                schedule.Day(day).m_games[0].m_gameId = ALL_STAR_GAME_ID;
                allStarDay = day;
            }
            allStarGamePlaced = true;
            ++day;
        }
        ++day;
        if (gamesLeftInSeries == 0 && m_addOffDays && RandomInt(3) == 1)
            ++day;
    }

    if (!schedule.Save())
        return false;
    league.m_seasonGames = static_cast<int16_t>(m_numberOfGames);
    league.m_openingDay = static_cast<int16_t>(openingDay);
    league.m_nextGameId = static_cast<int16_t>(m_nextGameId);
    league.m_allStarDay = allStarDay;
    return true;
}
