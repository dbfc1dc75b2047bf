// Career totals: history rows plus the current regular-season block, summed in int from the
// unsigned counters. Free rows are all zero, so no row needs to be skipped.
#include "league/CareerTotals.h"

#include "common/InningRate.h"

#include "league/PlayerRecord.h"

namespace {
// Adds up one statistic at a time over a player's history rows and his current-season block. A
// counting total passes a pair of member pointers, one for each source, to the batting or pitching
// helper, and both helpers share one row loop. Innings are summed separately because their thirds
// must carry. The rates and the outs-plus-hits figure build on those totals, so each call walks
// the rows again.
template <class Row, class Field>
int SumRows(const Row (&rows)[CPlayerRecord::HISTORY_ROWS], Field Row::*field) {
    int sum = 0;
    for (const Row& row : rows)
        sum += row.*field;
    return sum;
}

// The two pointers are deduced separately, so the history row and the season line may store a
// statistic in different integer types. Nothing checks that both name the same statistic: a
// mismatched pair compiles and gives a wrong sum.
int SumBatting(const CPlayerRecord& player, auto CBattingSeason::*history, auto CSeasonBattingLine::*season) {
    return SumRows(player.m_battingHistory, history) + player.m_seasonBatting.*season;
}

int SumPitching(const CPlayerRecord& player, auto CPitchingSeason::*history,
                auto CSeasonPitchingLine::*season) {
    return SumRows(player.m_pitchingHistory, history) + player.m_seasonPitching.*season;
}

// Adds innings and thirds, carrying at most one inning, as each season is added.
void AddInnings(int& innings, int& thirds, int wholeInnings, int moreThirds) {
    innings += wholeInnings;
    thirds += moreThirds;
    // With both third counts in 0..2 the sum is at most 4, so one carry is enough: 2 + 2 becomes
    // one inning and 1 third.
    if (thirds >= 3) {
        innings += 1;
        thirds -= 3;
    }
}
} // namespace

int GetCareerHomeRuns(const CPlayerRecord& p) {
    return SumBatting(p, &CBattingSeason::m_homeRuns, &CSeasonBattingLine::m_homeRuns);
}
int GetCareerRuns(const CPlayerRecord& p) {
    return SumBatting(p, &CBattingSeason::m_runs, &CSeasonBattingLine::m_runs);
}
int GetCareerStolenBases(const CPlayerRecord& p) {
    return SumBatting(p, &CBattingSeason::m_stolenBases, &CSeasonBattingLine::m_stolenBases);
}
int GetCareerDoubles(const CPlayerRecord& p) {
    return SumBatting(p, &CBattingSeason::m_doubles, &CSeasonBattingLine::m_doubles);
}
int GetCareerTriples(const CPlayerRecord& p) {
    return SumBatting(p, &CBattingSeason::m_triples, &CSeasonBattingLine::m_triples);
}
int GetCareerHits(const CPlayerRecord& p) {
    return SumBatting(p, &CBattingSeason::m_hits, &CSeasonBattingLine::m_hits);
}
int GetCareerAtBats(const CPlayerRecord& p) {
    return SumBatting(p, &CBattingSeason::m_atBats, &CSeasonBattingLine::m_atBats);
}
int GetCareerRbi(const CPlayerRecord& p) {
    return SumBatting(p, &CBattingSeason::m_rbi, &CSeasonBattingLine::m_rbi);
}
int GetCareerWalks(const CPlayerRecord& p) {
    return SumBatting(p, &CBattingSeason::m_walks, &CSeasonBattingLine::m_walks);
}
int GetCareerStrikeouts(const CPlayerRecord& p) {
    return SumBatting(p, &CBattingSeason::m_strikeouts, &CSeasonBattingLine::m_strikeouts);
}

// The two sources name this counter differently, but both are read from the pitching side of the
// record, not from the player's own batting.
int GetCareerHitsAllowed(const CPlayerRecord& p) {
    return SumPitching(p, &CPitchingSeason::m_hitsAllowed, &CSeasonPitchingLine::m_hits);
}
int GetCareerGamesStarted(const CPlayerRecord& p) {
    return SumPitching(p, &CPitchingSeason::m_games, &CSeasonPitchingLine::m_gamesStarted);
}
int GetCareerHomeRunsAllowed(const CPlayerRecord& p) {
    return SumPitching(p, &CPitchingSeason::m_homeRunsAllowed, &CSeasonPitchingLine::m_homeRuns);
}
int GetCareerWins(const CPlayerRecord& p) {
    return SumPitching(p, &CPitchingSeason::m_wins, &CSeasonPitchingLine::m_wins);
}
int GetCareerPitchingStrikeouts(const CPlayerRecord& p) {
    return SumPitching(p, &CPitchingSeason::m_strikeouts, &CSeasonPitchingLine::m_strikeouts);
}
int GetCareerWalksAllowed(const CPlayerRecord& p) {
    return SumPitching(p, &CPitchingSeason::m_walks, &CSeasonPitchingLine::m_walks);
}
int GetCareerLosses(const CPlayerRecord& p) {
    return SumPitching(p, &CPitchingSeason::m_losses, &CSeasonPitchingLine::m_losses);
}
int GetCareerSaves(const CPlayerRecord& p) {
    return SumPitching(p, &CPitchingSeason::m_saves, &CSeasonPitchingLine::m_saves);
}
int GetCareerCompleteGames(const CPlayerRecord& p) {
    return SumPitching(p, &CPitchingSeason::m_completeGames, &CSeasonPitchingLine::m_completeGames);
}
int GetCareerShutouts(const CPlayerRecord& p) {
    return SumPitching(p, &CPitchingSeason::m_shutouts, &CSeasonPitchingLine::m_shutouts);
}
int GetCareerEarnedRuns(const CPlayerRecord& p) {
    return SumPitching(p, &CPitchingSeason::m_earnedRuns, &CSeasonPitchingLine::m_earnedRuns);
}

// Seasons of 100 2/3 and 50 2/3 innings reach 151 1/3 and return 151; dropping the thirds season
// by season would give 150.
int GetCareerInningsPitched(const CPlayerRecord& p) {
    int innings = 0;
    int thirds = 0;
    for (const CPitchingSeason& row : p.m_pitchingHistory)
        AddInnings(innings, thirds, row.m_innings, row.m_inningThirds);
    AddInnings(innings, thirds, p.m_seasonPitching.m_innings, p.m_seasonPitching.m_thirds);
    return innings;
}

double GetCareerBattingAverage(const CPlayerRecord& p) {
    const int atBats = GetCareerAtBats(p);
    // Without the cast this would be integer division, and 150 hits in 500 at-bats would give 0
    // instead of 0.3.
    return atBats > 0 ? static_cast<double>(GetCareerHits(p)) / atBats : 0.0;
}

double GetCareerEra(const CPlayerRecord& p) {
    const int innings = GetCareerInningsPitched(p);
    // The divisor has already lost its leftover thirds: 20 earned runs in 60 2/3 innings give 9 x
    // 20 / 60 = 3.0.
    return innings > 0 ? 9.0 * GetCareerEarnedRuns(p) / innings : 0.0;
}

std::string FormatCareerEra(const CPlayerRecord& p) {
    // Passes 0 thirds so that the formatter gets the same whole innings the rate was divided by.
    return FormatInningRate(GetCareerEra(p), GetCareerInningsPitched(p), 0);
}

int GetCareerOutsPlusHitsAllowed(const CPlayerRecord& p) {
    return 3 * GetCareerInningsPitched(p) + GetCareerHitsAllowed(p);
}

std::string CareerTeamsText(const std::string& teams) {
    std::string text = teams;
    // Starts at 1 so that a leading blank is still a blank when the check below looks for it.
    // Erasing first would shift a second blank to index 0, where this loop would miss it.
    for (std::size_t i = 1; i < text.size(); ++i)
        if (text[i] == ' ')
            text[i] = ',';
    if (!text.empty() && text[0] == ' ')
        text.erase(0, 1);
    return text;
}
