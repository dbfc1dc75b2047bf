// The day change's standings of every division, and the test for the end of the regular
// season.
#include <algorithm>
#include <cstdint>
#include <iterator>

#include "common/objectlists.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/LeagueUi.h"
#include "league/ScheduleDay.h"
#include "league/Team.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "season/Standings.h"
#include "setup/ScheduleFile.h"

void CLeague::UpdateAllStandings() const {
    for (int league = 0; league < GetLeagueCount(); ++league) {
        const CLeagueConference& conference = GetConference(league);
        for (int division = 0; division < conference.GetDivisionCount(); ++division) {
            CObjectList<CTeam> teams = LoadDivisionTeamRecords(conference, division);
            InStoredStandingsDirection(*this, league, division, [&teams] { UpdateStandingsRecords(teams); });
        }
    }
}

void StoreBookedGameStandings(const CLeagueStep& step) {
    if (!step.Failed())
        g_league->UpdateAllStandings();
}

namespace {
bool HasScheduledGame(const CScheduleDay& day) {
    return std::any_of(std::begin(day.m_games), std::end(day.m_games),
                       [](const CScheduledGame& game) { return !game.IsFree(); });
}
} // namespace

bool CLeague::IsRegularSeasonOver() const {
    // Most days a game lies ahead on the day itself or soon after: the records from today on
    // answer, read one by one until the first game. Otherwise (the season's last games are
    // behind, a record that cannot be read) the whole schedule is walked.
    const int today = std::max<int>(m_dayNumber, 1);
    if (today <= SCHEDULE_DAYS) {
        const CRecordReader records(LeagueFilePath("schedule.dat"));
        CScheduleDay day;
        for (int ahead = today; ahead <= SCHEDULE_DAYS; ++ahead) {
            if (!records.Read(int64_t{ahead} * SCHEDULE_DAY_SIZE, &day, SCHEDULE_DAY_SIZE))
                break;
            if (HasScheduledGame(day))
                return false;
        }
    }
    CScheduleFile schedule;
    // A schedule that cannot be read must not end the season.
    if (!schedule.Load())
        return false;
    for (int day = today; day <= SCHEDULE_DAYS; ++day)
        if (HasScheduledGame(schedule.Day(day)))
            return false;
    const std::unique_ptr<CTeam> first = LoadLeagueTeam(1);
    if (first == nullptr || first->m_gamesPlayed == 0) {
        g_leagueUi->ShowMessage("CREATE A SCHEDULE!", "(League Setup)");
        return false;
    }
    return true;
}
