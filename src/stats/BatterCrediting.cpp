// Crediting a batting event: the plate appearance, at-bat, hits, walks, strikeouts, RBI and
// sacrifices of the current batter go to his game, week, season (or postseason) and split
// lines, to the pitcher's batting-against counters and to the line score; the first
// baserunner, the career-hit milestone, career highs and records are checked on the way,
// and the batter's rates are recomputed last. Fixed field updates only: text is built when
// a high, a record or a milestone is reached, never otherwise.
#include <algorithm>

#include "engine/GameState.h"
#include "league/CareerTotals.h"
#include "league/League.h"
#include "league/Player.h"
#include "stats/BattingRecords.h"
#include "stats/PlayerStatistics.h"
#include "stats/RateFigures.h"

namespace {
constexpr int MILESTONE_HITS_STEP = 1000;
constexpr int MILESTONE_HITS_FIRST = 2000;
constexpr int MILESTONE_STORY_CAREER_HITS = 1;

// The counters every batting line has, the season line included.
template <typename Line> void CreditBattingLine(Line& line, const CBatterCredit& c) {
    AddCount(line.m_plateAppearances, c.plateAppearances);
    AddCount(line.m_atBats, c.atBats);
    AddCount(line.m_hits, c.hits);
    AddCount(line.m_doubles, c.doubles);
    AddCount(line.m_triples, c.triples);
    AddCount(line.m_homeRuns, c.homeRuns);
    AddCount(line.m_rbi, c.rbi);
    AddCount(line.m_walks, c.walks);
    AddCount(line.m_strikeouts, c.strikeouts);
    AddCount(line.m_hitByPitch, c.hitByPitch);
    AddCount(line.m_sacHits, c.sacrificeHits);
    AddCount(line.m_sacFlies, c.sacrificeFlies);
    AddCount(line.m_totalBases, c.singles + 2 * c.doubles + 3 * c.triples + 4 * c.homeRuns);
}

// The season line also keeps singles, extra-base hits and the three counters the engine
// books itself (intentional walks, catcher's interference, grounded into double plays).
void CreditSeasonLine(CSeasonBattingLine& line, const CBatterCredit& c) {
    CreditBattingLine(line, c);
    AddCount(line.m_extraBaseHits, c.doubles + c.triples + c.homeRuns);
    AddCount(line.m_singles, c.singles);
    AddCount(line.m_intentionalWalks, c.unused11);
    AddCount(line.m_catcherInterference, c.unused12);
    AddCount(line.m_groundedIntoDoublePlays, c.unused13);
}

// Kind 1 single .. 4 home run (5 walk, 6 hit by pitch with the reaching kinds): the last
// counter in that order that equals 1; 0 when none does.
int LastKindOfOne(const CBatterCredit& c, bool withReaching) {
    const int kinds[] = {c.singles, c.doubles, c.triples, c.homeRuns, c.walks, c.hitByPitch};
    const int count = withReaching ? 6 : 4;
    int kind = 0;
    for (int i = 0; i < count; ++i)
        if (kinds[i] == 1)
            kind = i + 1;
    return kind;
}

int OutsForRecord(int outs) { return std::min(outs, 2); }

// A switch hitter bats from the side opposite the pitcher's throwing hand.
bool BatsFromRightSide(const CPlayer& batter, const CPlayer& pitcher) {
    return batter.m_bats == 'R' || (batter.m_bats == 'S' && pitcher.m_throws == 'L');
}

void CreditFirstBaserunner(CGameState& game, const CPlayer& batter, const CBatterCredit& c) {
    if (c.hits <= 0 && c.walks <= 0 && c.hitByPitch <= 0)
        return;
    CFirstBaserunner& first = game.m_firstBaserunner[game.m_battingTeam];
    if (first.m_playerId != 0)
        return;
    first.m_playerId = batter.m_id;
    first.m_inning = game.m_inning;
    first.m_kind = LastKindOfOne(c, true);
    first.m_outs = OutsForRecord(game.m_outs);
}

void CreditPitcherAgainst(CPlayer& pitcher, const CPlayer& batter, const CBatterCredit& c) {
    CSeasonPitchingLine& season = pitcher.m_seasonPitching;
    if (c.sacrificeHits != 0)
        AddCount(season.m_sacHits, c.sacrificeHits);
    if (c.sacrificeFlies != 0)
        AddCount(season.m_sacFlies, c.sacrificeFlies);
    CPitchingLine& split =
        BatsFromRightSide(batter, pitcher) ? pitcher.m_pitchingVsRight : pitcher.m_pitchingVsLeft;
    AddCount(split.m_rbiAgainst, c.rbi);
    AddCount(season.m_rbiAgainst, c.rbi);
}

// The 2000th, 3000th ... career hit: the context of the play, then the story.
void CheckHitMilestone(CGameState& game, CPlayer& batter, const CBatterCredit& c) {
    if (c.hits <= 0)
        return;
    const int careerHits = GetCareerHits(batter);
    if (careerHits < MILESTONE_HITS_FIRST || careerHits % MILESTONE_HITS_STEP != 0)
        return;
    batter.m_milestoneHitKind = LastKindOfOne(c, false);
    batter.m_milestoneInning = game.m_inning;
    batter.m_milestoneOuts = OutsForRecord(game.m_outs);
    batter.m_milestoneRunsOnPlay = static_cast<int32_t>(game.m_scoringLog.size()) + (c.homeRuns > 0 ? 1 : 0);
    batter.m_milestonePitcherId = game.m_pitcher != nullptr ? game.m_pitcher->m_id : 0;
    game.WriteMilestoneStory(MILESTONE_STORY_CAREER_HITS, &batter, game.m_pitcher);
}

void CreditSplits(CGameState& game, CPlayer& batter, const CBatterCredit& c) {
    if (game.m_runnersInScoringPosition != 0)
        CreditBattingLine(batter.m_battingRisp, c);
    if (game.m_closeAndLate != 0)
        CreditBattingLine(batter.m_battingCloseAndLate, c);
    if (batter.m_gamePosition == POSITION_PINCH_HITTER)
        CreditBattingLine(batter.m_battingAsPinchHitter, c);
    CreditBattingLine(game.m_battingTeam == HOME ? batter.m_battingHome : batter.m_battingAway, c);
    CreditBattingLine(batter.m_battingByMonth[CurrentMonthLineIndex()], c);
    // Only the pitcher's hand decides the batter's split, never the batter's own side.
    const bool vsRight = game.m_pitcher != nullptr && game.m_pitcher->m_throws == 'R';
    CreditBattingLine(vsRight ? batter.m_battingVsRight : batter.m_battingVsLeft, c);
}
} // namespace

void CPlayerStatistics::CreditBatterEvent(CGameState& game, const CBatterCredit& credit) {
    CPlayer* const batter = game.m_batter;
    if (batter != nullptr)
        CreditFirstBaserunner(game, *batter, credit);
    game.m_hitsByInning[game.InningRow()][game.m_battingTeam] += credit.hits;
    if (batter == nullptr)
        return;

    CreditBattingLine(batter->m_gameBatting, credit);
    CheckBattingCareerHighs(game, *batter, credit);
    CreditBattingLine(batter->m_battingThisWeek, credit);

    if (g_league && g_league->m_isPostseason != 0) {
        CreditBattingLine(batter->m_battingPostseason, credit);
    } else {
        if (game.m_pitcher != nullptr)
            CreditPitcherAgainst(*game.m_pitcher, *batter, credit);
        CreditSeasonLine(batter->m_seasonBatting, credit);
        // A game that does not count is credited (its players are reloaded afterwards) but
        // sets no record and no milestone.
        if (!game.m_nonCounting) {
            CheckHitMilestone(game, *batter, credit);
            CheckBattingRecords(game, *batter, credit);
        }
        CreditSplits(game, *batter, credit);
    }
    RecomputeBattingAverages(*batter, game.m_battingTeam == HOME);
}
