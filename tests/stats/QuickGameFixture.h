// The surroundings of a whole quick-simulated game: the generated fixture league loaded as
// the start-up loads it, the program's statistics installed, the news, history logs and
// stories recorded, an empty record book and a seeded generator. Everything is put back at
// the end.
#pragma once

#include <cstdint>
#include <memory>

#include "league/RecordBook.h"
#include "stats/PlayerStatistics.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingGameSeams.h"
#include "support/RecordingLeagueUi.h"
#include "support/RecordingLogSink.h"

class CQuickGameLeague {
public:
    explicit CQuickGameLeague(uint64_t seed);
    ~CQuickGameLeague();
    CQuickGameLeague(const CQuickGameLeague&) = delete;
    CQuickGameLeague& operator=(const CQuickGameLeague&) = delete;

    bool IsBuilt() const { return m_league.IsBuilt(); }

private:
    CRecordingLeagueUi m_ui;
    CTestLeague m_league;
    CRecordingLogSink m_logs;
    CRecordingStories m_stories;
    CPlayerStatistics m_statistics;
    std::unique_ptr<CRecordBook> m_savedBook;
};
