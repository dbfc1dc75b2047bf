// schedule.dat: one day record in place by day number; results in the game slots.
#include "league/ScheduleDay.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "league/League.h"
#include "league/LeagueUi.h"
#include "league/SaveFile.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace {
const char* const SCHEDULE_FILE = "schedule.dat";

bool IsDayNumber(int day) { return day >= 1 && day <= SCHEDULE_LAST_DAY; }

int CheckedTeam(uint8_t team) { return team <= LEAGUE_TEAM_MAX ? team : 0; }
} // namespace

int CScheduledGame::GetHomeTeam() const { return CheckedTeam(m_homeTeam); }

int CScheduledGame::GetVisitingTeam() const { return CheckedTeam(m_visitingTeam); }

void CScheduledGame::RecordResult(int homeTeam, int visitingTeam, int homeRuns, int visitorRuns, int innings,
                                  int winningPitcher, int losingPitcher) {
    m_homeTeam = static_cast<uint8_t>(homeTeam);
    m_visitingTeam = static_cast<uint8_t>(visitingTeam);
    m_homeRuns = static_cast<uint8_t>(homeRuns);
    m_visitorRuns = static_cast<uint8_t>(visitorRuns);
    m_innings = static_cast<uint8_t>(innings);
    m_winningPitcher = winningPitcher;
    m_losingPitcher = losingPitcher;
    ++m_timesPlayed;
    m_isPlayed = 1;
}

void CScheduledGame::ClearResult() {
    m_winningPitcher = 0;
    m_losingPitcher = 0;
    m_homeRuns = 0;
    m_visitorRuns = 0;
    m_innings = 0;
    m_timesPlayed = 0;
    m_wasStarted = 0;
    m_isPlayed = 0;
}

CScheduleDay::CScheduleDay() { std::memset(static_cast<void*>(this), 0, sizeof(CScheduleDay)); }

void CScheduleDay::Load(int day) {
    if (!IsDayNumber(day))
        return;
    ReadRecord(LeagueFilePath(SCHEDULE_FILE), int64_t{day} * SCHEDULE_DAY_SIZE, this, SCHEDULE_DAY_SIZE);
}

bool CScheduleDay::Save(int day) const {
    const std::string& path = LeagueFilePath(SCHEDULE_FILE);
    if (!IsDayNumber(day)) {
        ShowSaveFailure(path);
        return false;
    }
    // A calendar begun by one day holds every day of the year, as a made schedule does: the
    // league check takes a shorter schedule.dat for a damaged one.
    // The size, not FileExists, which would first write out what the step holds of the file.
    if (GetFileSize(path) < 0) {
        std::string image(static_cast<std::size_t>(std::max(day, SCHEDULE_DAYS) + 1) * SCHEDULE_DAY_SIZE, '\0');
        std::memcpy(image.data() + static_cast<std::size_t>(day) * SCHEDULE_DAY_SIZE, this, SCHEDULE_DAY_SIZE);
        if (!WriteWholeFileAtomic(path, image)) {
            ShowSaveFailure(path);
            return false;
        }
        return true;
    }
    return SaveRecordInPlace(path, int64_t{day} * SCHEDULE_DAY_SIZE, this, SCHEDULE_DAY_SIZE);
}

CScheduledGame* CScheduleDay::Game(int slot) {
    return const_cast<CScheduledGame*>(static_cast<const CScheduleDay*>(this)->Game(slot));
}

const CScheduledGame* CScheduleDay::Game(int slot) const {
    return slot >= 0 && slot < SCHEDULE_GAMES_PER_DAY ? &m_games[slot] : nullptr;
}

bool IsScheduleDayComplete(const CScheduleDay& day) {
    for (const CScheduledGame& game : day.m_games)
        if (!game.IsFree() && game.m_isPlayed == 0)
            return false;
    return true;
}
