// Rating generation of a new player by position: handedness, the overall batting line,
// running, bunting, defence, fielding percentages and the platoon lines of a position
// player. The pitcher's generator is in PitcherRatingGeneration.h.
//
// The generators fill a freshly constructed record (all zero); they save nothing and
// touch no name. Every random decision goes through RandomInt and CoinFlip in a fixed
// order, so one seed always gives one player.
#pragma once

#include <cstdint>

#include "common/helpers.h"
#include "league/PlayerRecord.h"

// Set by the generation drivers before each player: draws from the weak end of the
// average, doubles and home-run bands (and three of a pitcher's draws)...
extern uint8_t g_generateWeakPlayer;
// ...or from the strong end of the average, home-run and walk bands, without the rare
// outfield positions of second basemen and shortstops. The star override wins.
extern uint8_t g_generateStarPlayer;

// The three rating lines of a player, and the at-bats their counts are for.
inline constexpr int RATING_LINE_OVERALL = 0;
inline constexpr int RATING_LINE_VS_LEFT = 1;
inline constexpr int RATING_LINE_VS_RIGHT = 2;
inline constexpr int RATING_AT_BATS = 550;

// Position codes of the generators; 10 asks for a designated hitter.
inline constexpr int POSITION_CODE_DESIGNATED_HITTER = 10;

// Draws p = R(120) whatever the code, then: 1 a pitcher (starter for p <= 55, middle
// reliever for p <= 105, else closer), 2..9 that position's generator, 10 a first baseman;
// any other code generates nothing.
void GeneratePlayerRatingsForPosition(CPlayerRecord& player, int position);

void GenerateCatcherRatings(CPlayerRecord& player);
void GenerateFirstBaseRatings(CPlayerRecord& player);
void GenerateSecondBaseRatings(CPlayerRecord& player);
void GenerateThirdBaseRatings(CPlayerRecord& player);
void GenerateShortstopRatings(CPlayerRecord& player);
void GenerateLeftFieldRatings(CPlayerRecord& player);
void GenerateCenterFieldRatings(CPlayerRecord& player);
void GenerateRightFieldRatings(CPlayerRecord& player);

// The six batting draws into the overall batting line, each with the position shift k.
void GenerateBattingAverage(CPlayerRecord& player, int k);
void GenerateDoubles(CPlayerRecord& player, int k);
void GenerateTriples(CPlayerRecord& player, int k);
void GenerateHomeRuns(CPlayerRecord& player, int k);
// Walks, then hit-by-pitch into all three batting lines.
void GenerateWalksAndHitByPitch(CPlayerRecord& player, int k);
void GenerateStrikeouts(CPlayerRecord& player, int k);

// Bunting, and triples and stealing brought in line with speed.
void AdjustRunningAndBunting(CPlayerRecord& player);

// Default fielding percentages, this position's percentage, the range rating of middle
// infielders and outfielders, the secondary positions; every defence 1..9 ends in 0..5
// and a primary rating of 0 becomes 3.
void SetFieldingPercentages(CPlayerRecord& player, int position, double fieldingPct);

// The split batting lines against left- and right-handed pitchers from the overall line,
// and the fixed poor pitching lines of a position player.
void GenerateBatterPlatoonSplits(CPlayerRecord& player);
// The split batting lines alone: factors by the way he bats (a switch hitter takes the
// right-handed factors on a coin flip), shifted apart by one draw; the counts scaled, the
// hits from each side's average.
void FillBatterPlatoonLines(CPlayerRecord& player);

// The platoon factors of a batter or pitcher against left- and right-handed opponents,
// after the draw s = (R(100) - 50) / 1000 that moves them apart: right + s, left - s.
struct CPlatoonFactors {
    double m_vsLeft;
    double m_vsRight;
};
CPlatoonFactors ShiftPlatoonFactors(double vsLeft, double vsRight);

// The counts of a split line: the overall counts times the factor, rounded.
template <class Line> void ScalePlatoonCounts(Line& split, const Line& overall, double factor) {
    split.m_doubles = static_cast<uint8_t>(RoundToInt(overall.m_doubles * factor));
    split.m_triples = static_cast<uint8_t>(RoundToInt(overall.m_triples * factor));
    split.m_homeRuns = static_cast<uint8_t>(RoundToInt(overall.m_homeRuns * factor));
    split.m_walks = static_cast<uint8_t>(RoundToInt(overall.m_walks * factor));
    split.m_strikeouts = static_cast<uint16_t>(RoundToInt(overall.m_strikeouts * factor));
}
