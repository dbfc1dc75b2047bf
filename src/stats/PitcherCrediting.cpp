// Crediting a pitching event: batters faced, outs, hits, runs, walks, strikeouts, hit
// batsmen, wild pitches and balks go to the pitcher's game and week lines, then to his
// postseason line or to his season, hand, home/road and month lines. On the way the
// regular season carries the outs into the fielders' defensive innings, books innings as
// a starter, run support and runners who scored after a pitching change, and checks the
// walk and strikeout records; career highs are checked in every game. The pitcher's rates
// are recomputed last. Fixed field updates only: text is built when a high or a record is
// reached, never otherwise.
#include "engine/GameState.h"
#include "league/CareerTotals.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/RecordBook.h"
#include "league/Team.h"
#include "stats/CreditingRecords.h"
#include "stats/PlayerStatistics.h"
#include "stats/RateFigures.h"
#include "stats/Records.h"

namespace {
// Career innings before this season below this make a rookie.
constexpr int ROOKIE_INNINGS = 26;

const CCreditedRecordCategory SEASON_WALKS{.teamEntry = RECORD_WALKS_ALLOWED,
                                           .leagueEntry = RECORD_WALKS_ALLOWED,
                                           .singleGame = false,
                                           .newsFloor = 90,
                                           .leagueNews = false,
                                           .teamMark = ERecordMark::ON_CHANGE,
                                           .leagueMark = ERecordMark::ON_CHANGE,
                                           .text = "-Record for Bases on Balls with ",
                                           .end = "!!!"};
const CCreditedRecordCategory GAME_WALKS{.teamEntry = NO_RECORD_ENTRY,
                                         .leagueEntry = RECORD_GAME_WALKS_ALLOWED,
                                         .singleGame = true,
                                         .newsFloor = 7,
                                         .leagueNews = false,
                                         .teamMark = ERecordMark::ON_CHANGE,
                                         .leagueMark = ERecordMark::ON_CHANGE,
                                         .text = "-Record for Bases on Balls with ",
                                         .end = "."};
const CCreditedRecordCategory SEASON_STRIKEOUTS{.teamEntry = RECORD_PITCHER_STRIKEOUTS,
                                                .leagueEntry = RECORD_PITCHER_STRIKEOUTS,
                                                .singleGame = false,
                                                .newsFloor = 200,
                                                .leagueNews = true,
                                                .teamMark = ERecordMark::ON_CHANGE,
                                                .leagueMark = ERecordMark::AT_FLOOR,
                                                .text = "-Record for Strikeouts with ",
                                                .end = "!!!"};
// The team section's rookie entry is only compared (see CheckPitchingRecords).
const CCreditedRecordCategory ROOKIE_STRIKEOUTS{.teamEntry = NO_RECORD_ENTRY,
                                                .leagueEntry = RECORD_ROOKIE_PITCHER_STRIKEOUTS,
                                                .singleGame = false,
                                                .newsFloor = 120,
                                                .leagueNews = true,
                                                .teamMark = ERecordMark::ON_CHANGE,
                                                .leagueMark = ERecordMark::ON_CHANGE,
                                                .text = " Rookie Record for Strikeouts with ",
                                                .end = "!!!"};
const CCreditedRecordCategory GAME_STRIKEOUTS{.teamEntry = RECORD_GAME_STRIKEOUTS,
                                              .leagueEntry = RECORD_GAME_STRIKEOUTS,
                                              .singleGame = true,
                                              .newsFloor = 14,
                                              .leagueNews = true,
                                              .teamMark = ERecordMark::ON_CHANGE,
                                              .leagueMark = ERecordMark::ON_CHANGE,
                                              .text = "-Record for Strikeouts with ",
                                              .end = "!!!"};

// Adds outs to innings and thirds: three thirds carry into an inning, and the thirds end in
// 0..2 whatever they held before.
template <typename Innings, typename Thirds> void AddOuts(Innings& innings, Thirds& thirds, int outs) {
    int total = thirds + outs;
    int carried = total / 3;
    total %= 3;
    if (total < 0) {
        total += 3;
        --carried;
    }
    AddCount(innings, carried);
    thirds = static_cast<Thirds>(total);
}

// What every pitching line counts of the event but the outs: the lines against left- and
// right-handers take exactly this.
void CreditEventCounters(CPitchingLine& line, const CPitcherCredit& c) {
    AddCount(line.m_battersFaced, c.battersFaced);
    AddCount(line.m_atBats, c.atBats);
    AddCount(line.m_hits, c.hits);
    AddCount(line.m_doubles, c.doubles);
    AddCount(line.m_triples, c.triples);
    AddCount(line.m_homeRuns, c.homeRuns);
    AddCount(line.m_runs, c.runs);
    AddCount(line.m_earnedRuns, c.earnedRuns);
    AddCount(line.m_walks, c.walks);
    AddCount(line.m_strikeouts, c.strikeouts);
    AddCount(line.m_hitBatsmen, c.hitBatsmen);
    AddCount(line.m_wildPitches, c.wildPitches);
    AddCount(line.m_balks, c.balks);
}

// The game, week, postseason, home/road and month lines: the counters and the outs.
void CreditPitchingLine(CPitchingLine& line, const CPitcherCredit& c) {
    CreditEventCounters(line, c);
    AddOuts(line.m_innings, line.m_thirds, c.outs);
}

bool IsRookie(const CPlayer& pitcher) {
    return GetCareerInningsPitched(pitcher) - pitcher.m_seasonPitching.m_innings < ROOKIE_INNINGS;
}

// A note at most once per kind and game, and only when the first raise of the game already
// passes its mark.
void CheckPitchingCareerHighs(CGameState& game, CPlayer& pitcher, const CPitcherCredit& c) {
    struct CHigh {
        int counter;
        int gameValue;
        int high;
        uint8_t& mark;
        int noteAbove;
        const char* note;
    };
    const CPitchingLine& line = pitcher.m_gamePitching;
    const CHigh highs[] = {
        {c.strikeouts, line.m_strikeouts, CAREER_HIGH_STRIKEOUTS, pitcher.m_strikeoutsHighSetThisGame, 5,
         " sets a career high for K's in a game!"},
        {c.walks, line.m_walks, CAREER_HIGH_WALKS_ALLOWED, pitcher.m_walksHighSetThisGame, 4,
         " gives up a career high number of walks in this game."},
        {c.hits, line.m_hits, CAREER_HIGH_HITS_ALLOWED, pitcher.m_hitsAllowedHighSetThisGame, 10,
         " gives up a career high number of hits in this game."},
    };
    for (const CHigh& h : highs)
        if (h.counter > 0 && RaiseCareerHigh(pitcher.m_careerHighs[h.high], h.gameValue, h.mark, h.noteAbove))
            game.AddGameNote(pitcher.FullName() + h.note);
}

// Only for counting regular-season games, and only for positive counters.
void CheckPitchingRecords(CGameState& game, CPlayer& pitcher, CTeam& team, const CPitcherCredit& c) {
    const CSeasonPitchingLine& season = pitcher.m_seasonPitching;
    if (c.walks > 0) {
        CheckRecordCategory(game, pitcher, team, SEASON_WALKS, season.m_walks);
        CheckRecordCategory(game, pitcher, team, GAME_WALKS, pitcher.m_gamePitching.m_walks);
    }
    if (c.strikeouts > 0) {
        const int strikeouts = season.m_strikeouts;
        CheckRecordCategory(game, pitcher, team, SEASON_STRIKEOUTS, strikeouts);
        // The team's rookie record must be reached too, but only the league's is taken.
        const CRecordBookEntry* const teamRookie =
            FindTeamRecord(game.m_recordBook, team, RECORD_ROOKIE_PITCHER_STRIKEOUTS);
        if (teamRookie != nullptr && teamRookie->m_count <= strikeouts && IsRookie(pitcher))
            CheckRecordCategory(game, pitcher, team, ROOKIE_STRIKEOUTS, strikeouts);
        CheckRecordCategory(game, pitcher, team, GAME_STRIKEOUTS, pitcher.m_gamePitching.m_strikeouts);
    }
}

// The outs go to the defensive innings of everybody in the field.
void CreditDefensiveInnings(CGameState& game, int outs) {
    for (int position = 1; position <= 9; ++position)
        if (CPlayer* fielder = game.GetFielder(position)) {
            CFieldingLine& line = fielder->m_fielding[position];
            AddOuts(line.m_innings, line.m_thirds, outs);
        }
}

// A runner the pitcher left on base scored after he was relieved: his runners left who
// scored, and the inherited runners who scored of the pitcher on the mound.
void CreditRunnerLeftScored(CGameState& game, CPlayer& pitcher, int runs) {
    CSeasonPitchingLine& season = pitcher.m_seasonPitching;
    AddCount(season.m_runnersLeftScored, runs);
    if (CPlayer* mound = game.m_pitcher) {
        CSeasonPitchingLine& relief = mound->m_seasonPitching;
        AddCount(relief.m_inheritedRunnersScored, runs);
        if (relief.m_inheritedRunners != 0)
            relief.m_inheritedRunnersScoredPct =
                100.0 * relief.m_inheritedRunnersScored / relief.m_inheritedRunners;
    }
    if (season.m_runnersLeft != 0)
        season.m_runnersLeftScoredPct = 100.0 * season.m_runnersLeftScored / season.m_runnersLeft;
}

// Runs scored while the batting side's starter is still its only pitcher support him.
void CreditRunSupport(CGameState& game, int runs) {
    const int batting = game.m_battingTeam;
    if (game.m_pitchersUsed[batting].size() != 1 || game.m_teams[batting] == nullptr)
        return;
    CPlayer* const starter = game.m_teams[batting]->m_fielders[0];
    if (starter == nullptr)
        return;
    CSeasonPitchingLine& season = starter->m_seasonPitching;
    AddCount(season.m_runSupport, runs);
    if (season.m_inningsAsStarter != 0)
        season.m_runSupportPerNine = 9.0 * season.m_runSupport / season.m_inningsAsStarter;
}

void CreditRegularSeason(CGameState& game, CPlayer& pitcher, const CPitcherCredit& c) {
    CSeasonPitchingLine& season = pitcher.m_seasonPitching;
    AddCount(season.m_battersFaced, c.battersFaced);
    AddCount(season.m_atBats, c.atBats);
    if (c.outs != 0) {
        CreditDefensiveInnings(game, c.outs);
        const uint16_t before = season.m_innings;
        AddOuts(season.m_innings, season.m_thirds, c.outs);
        // Innings completed while his side has used no other pitcher are a starter's.
        if (game.m_pitchersUsed[game.m_fieldingTeam].size() == 1)
            AddCount(season.m_inningsAsStarter, static_cast<uint16_t>(season.m_innings - before));
    }
    AddCount(season.m_hits, c.hits);
    AddCount(season.m_singles, c.singles);
    AddCount(season.m_doubles, c.doubles);
    AddCount(season.m_triples, c.triples);
    AddCount(season.m_homeRuns, c.homeRuns);
    AddCount(season.m_runs, c.runs);
    AddCount(season.m_earnedRuns, c.earnedRuns);
    AddCount(season.m_totalBases, c.hits + c.doubles + 2 * c.triples + 3 * c.homeRuns);

    if (c.runs > 0 && &pitcher != game.m_pitcher)
        CreditRunnerLeftScored(game, pitcher, c.runs);
    CreditRunSupport(game, c.runs);

    AddCount(season.m_walks, c.walks);
    AddCount(season.m_strikeouts, c.strikeouts);
    AddCount(season.m_hitBatsmen, c.hitBatsmen);
    AddCount(season.m_wildPitches, c.wildPitches);
    AddCount(season.m_balks, c.balks);

    // A game that does not count is credited (its players are reloaded afterwards) but sets
    // no record.
    if (!game.m_nonCounting && game.m_teams[game.m_fieldingTeam] != nullptr)
        CheckPitchingRecords(game, pitcher, *game.m_teams[game.m_fieldingTeam], c);

    CreditEventCounters(game.m_batterBatsRight != 0 ? pitcher.m_pitchingVsRight : pitcher.m_pitchingVsLeft,
                        c);
    CreditPitchingLine(game.m_fieldingTeam == HOME ? pitcher.m_pitchingHome : pitcher.m_pitchingAway, c);
    CreditPitchingLine(pitcher.m_pitchingByMonth[CurrentMonthLineIndex()], c);
}
} // namespace

void CPlayerStatistics::CreditPitcherEvent(CGameState& game, const CPitcherCredit& credit, CPlayer& pitcher) {
    CreditPitchingLine(pitcher.m_gamePitching, credit);
    CheckPitchingCareerHighs(game, pitcher, credit);
    CreditPitchingLine(pitcher.m_pitchingThisWeek, credit);
    if (g_league && g_league->m_isPostseason != 0)
        CreditPitchingLine(pitcher.m_pitchingPostseason, credit);
    else
        CreditRegularSeason(game, pitcher, credit);
    RecomputePitchingAverages(pitcher, game.m_fieldingTeam == HOME);
}
