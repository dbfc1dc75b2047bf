// The player sort predicates on real records: each one reads its key from the right bytes of
// the record (or of the work lines), in both directions.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/objectlists.h"
#include "league/Player.h"
#include "league/sortpredicates.h"

namespace {

using Predicate = int (*)(const CPlayer*, const CPlayer*);

// Picks the base address that CKeyRow::offset is counted from. FIELDING bytes also lie inside the
// record, but their offsets start at one position's line, so the row stays the same whichever
// position is tested. A new value here needs its own case in SetKey, because base starts as null
// there and the key is written through it.
enum Where { RECORD, RECENT_BATTING, RECENT_PITCHING, SORT_SCORE, GAME_SCORE, FIELDING };
// Gives both the width and the signedness of a key. SetKey uses it to choose how many bytes to
// write and which three test values show that the predicate reads the field with the right sign.
// U16 and I16 cover the same two bytes but get different values for that reason.
enum Kind { U8, U16, I16, I32, F64, CHAR };

// One table entry ties a predicate to the raw bytes it must read. Where and offset together give
// the address, and kind says what is stored there. The location is spelled out in bytes rather
// than through member names, so a field that moves in the layout makes its row fail even though
// the predicate still compiles.
struct CKeyRow {
    // Goes into the SCOPED_TRACE message, which is how a failure is matched to its row. It is
    // typed separately from the function beside it, so the two have to be kept the same by hand.
    const char* name;
    Predicate predicate;
    Where where;
    int offset; // in the record, in the work line, or in the fielding line
    // Must match the real width of the field. A kind that is too wide overwrites the neighbouring
    // bytes: F64 on a one-byte counter at offset 83 would also fill 84 to 90.
    Kind kind;
};

// Fielding predicates are tested on the catcher's line.
constexpr int FIELDING_POSITION = 2;

// The expected layout, one row per predicate that sorts on a single stored value. Some blocks
// repeat at a fixed distance, which helps to check a new row: real-life batting totals lie 104
// bytes after the season ones (at bats 74 and 178), real-life pitching totals 224 bytes after
// (innings 400 and 624), and the real-life left and right batting splits 96 bytes after (208 and
// 304). The innings rows set just the whole innings; thirds have their own test below.
// ComparePlayersPosition and ComparePlayersName are also tested separately.
const CKeyRow KEY_ROWS[] = {
    {"ComparePlayersAge", ComparePlayersAge, RECORD, 1954, I16},
    {"ComparePlayersBats", ComparePlayersBats, RECORD, 1952, CHAR},
    {"ComparePlayersThrows", ComparePlayersThrows, RECORD, 1953, CHAR},
    {"ComparePlayersBattingAverage", ComparePlayersBattingAverage, RECORD, 0, F64},
    {"ComparePlayersAtBats", ComparePlayersAtBats, RECORD, 74, U16},
    {"ComparePlayersHits", ComparePlayersHits, RECORD, 76, U16},
    {"ComparePlayersDoubles", ComparePlayersDoubles, RECORD, 83, U8},
    {"ComparePlayersTriples", ComparePlayersTriples, RECORD, 84, U8},
    {"ComparePlayersHomeRuns", ComparePlayersHomeRuns, RECORD, 85, U8},
    {"ComparePlayersRunsBattedIn", ComparePlayersRunsBattedIn, RECORD, 88, U8},
    {"ComparePlayersRuns", ComparePlayersRuns, RECORD, 89, U8},
    {"ComparePlayersWalks", ComparePlayersWalks, RECORD, 90, U8},
    {"ComparePlayersStrikeouts", ComparePlayersStrikeouts, RECORD, 78, U16},
    {"ComparePlayersSluggingPct", ComparePlayersSluggingPct, RECORD, 16, F64},
    {"ComparePlayersOnBasePlusSlugging", ComparePlayersOnBasePlusSlugging, RECORD, 56, F64},
    {"ComparePlayersOnBasePct", ComparePlayersOnBasePct, RECORD, 8, F64},
    {"ComparePlayersStolenBases", ComparePlayersStolenBases, RECORD, 86, U8},
    {"ComparePlayersCaughtStealing", ComparePlayersCaughtStealing, RECORD, 87, U8},
    {"ComparePlayersSacrificeHits", ComparePlayersSacrificeHits, RECORD, 93, U8},
    {"ComparePlayersSacrificeFlies", ComparePlayersSacrificeFlies, RECORD, 94, U8},
    {"ComparePlayersHitByPitch", ComparePlayersHitByPitch, RECORD, 92, U8},
    {"ComparePlayersGamesPlayed", ComparePlayersGamesPlayed, RECORD, 97, U8},
    {"ComparePlayersPlateAppearances", ComparePlayersPlateAppearances, RECORD, 72, U16},
    {"ComparePlayersCatcherInterference", ComparePlayersCatcherInterference, RECORD, 95, U8},
    {"ComparePlayersGroundedIntoDoublePlays", ComparePlayersGroundedIntoDoublePlays, RECORD, 96, U8},
    {"ComparePlayersStolenBasePct", ComparePlayersStolenBasePct, RECORD, 64, F64},
    {"ComparePlayersIntentionalWalks", ComparePlayersIntentionalWalks, RECORD, 91, U8},
    {"ComparePlayersBattingGamesStarted", ComparePlayersBattingGamesStarted, RECORD, 98, U8},
    {"ComparePlayersExtraBaseHits", ComparePlayersExtraBaseHits, RECORD, 100, U8},
    {"ComparePlayersTotalBases", ComparePlayersTotalBases, RECORD, 80, U16},
    {"ComparePlayersRunsCreated", ComparePlayersRunsCreated, RECORD, 24, F64},
    {"ComparePlayersRunsCreatedPer27Outs", ComparePlayersRunsCreatedPer27Outs, RECORD, 32, F64},
    {"ComparePlayersTotalAverage", ComparePlayersTotalAverage, RECORD, 48, F64},
    {"ComparePlayersIsolatedPower", ComparePlayersIsolatedPower, RECORD, 40, F64},
    {"ComparePlayersGameWinningHits", ComparePlayersGameWinningHits, RECORD, 99, U8},
    {"ComparePlayersBattingAverageRealLife", ComparePlayersBattingAverageRealLife, RECORD, 104, F64},
    {"ComparePlayersAtBatsRealLife", ComparePlayersAtBatsRealLife, RECORD, 178, U16},
    {"ComparePlayersHitsRealLife", ComparePlayersHitsRealLife, RECORD, 180, U16},
    {"ComparePlayersDoublesRealLife", ComparePlayersDoublesRealLife, RECORD, 187, U8},
    {"ComparePlayersTriplesRealLife", ComparePlayersTriplesRealLife, RECORD, 188, U8},
    {"ComparePlayersHomeRunsRealLife", ComparePlayersHomeRunsRealLife, RECORD, 189, U8},
    {"ComparePlayersRunsBattedInRealLife", ComparePlayersRunsBattedInRealLife, RECORD, 192, U8},
    {"ComparePlayersRunsRealLife", ComparePlayersRunsRealLife, RECORD, 193, U8},
    {"ComparePlayersWalksRealLife", ComparePlayersWalksRealLife, RECORD, 194, U8},
    {"ComparePlayersStrikeoutsRealLife", ComparePlayersStrikeoutsRealLife, RECORD, 182, U16},
    {"ComparePlayersSluggingPctRealLife", ComparePlayersSluggingPctRealLife, RECORD, 120, F64},
    {"ComparePlayersOnBasePlusSluggingRealLife", ComparePlayersOnBasePlusSluggingRealLife, RECORD, 160, F64},
    {"ComparePlayersOnBasePctRealLife", ComparePlayersOnBasePctRealLife, RECORD, 112, F64},
    {"ComparePlayersStolenBasesRealLife", ComparePlayersStolenBasesRealLife, RECORD, 190, U8},
    {"ComparePlayersCaughtStealingRealLife", ComparePlayersCaughtStealingRealLife, RECORD, 191, U8},
    {"ComparePlayersAverageVsLeft", ComparePlayersAverageVsLeft, RECORD, 208, F64},
    {"ComparePlayersAverageVsLeftRealLife", ComparePlayersAverageVsLeftRealLife, RECORD, 304, F64},
    {"ComparePlayersSluggingVsLeft", ComparePlayersSluggingVsLeft, RECORD, 224, F64},
    {"ComparePlayersSluggingVsLeftRealLife", ComparePlayersSluggingVsLeftRealLife, RECORD, 320, F64},
    {"ComparePlayersAverageVsRight", ComparePlayersAverageVsRight, RECORD, 256, F64},
    {"ComparePlayersAverageVsRightRealLife", ComparePlayersAverageVsRightRealLife, RECORD, 352, F64},
    {"ComparePlayersSluggingVsRight", ComparePlayersSluggingVsRight, RECORD, 272, F64},
    {"ComparePlayersSluggingVsRightRealLife", ComparePlayersSluggingVsRightRealLife, RECORD, 368, F64},
    {"ComparePlayersRecentBattingAverage", ComparePlayersRecentBattingAverage, RECENT_BATTING, 0, F64},
    {"ComparePlayersRecentOnBasePct", ComparePlayersRecentOnBasePct, RECENT_BATTING, 8, F64},
    {"ComparePlayersRecentSluggingPct", ComparePlayersRecentSluggingPct, RECENT_BATTING, 16, F64},
    {"ComparePlayersRecentAtBats", ComparePlayersRecentAtBats, RECENT_BATTING, 24, U16},
    {"ComparePlayersRecentHits", ComparePlayersRecentHits, RECENT_BATTING, 26, U16},
    {"ComparePlayersRecentDoubles", ComparePlayersRecentDoubles, RECENT_BATTING, 37, U8},
    {"ComparePlayersRecentTriples", ComparePlayersRecentTriples, RECENT_BATTING, 38, U8},
    {"ComparePlayersRecentHomeRuns", ComparePlayersRecentHomeRuns, RECENT_BATTING, 39, U8},
    {"ComparePlayersRecentRunsBattedIn", ComparePlayersRecentRunsBattedIn, RECENT_BATTING, 41, U8},
    {"ComparePlayersRecentRuns", ComparePlayersRecentRuns, RECENT_BATTING, 40, U8},
    {"ComparePlayersRecentWalks", ComparePlayersRecentWalks, RECENT_BATTING, 44, U8},
    {"ComparePlayersRecentStrikeouts", ComparePlayersRecentStrikeouts, RECENT_BATTING, 28, U16},
    {"ComparePlayersRecentSacrificeHits", ComparePlayersRecentSacrificeHits, RECENT_BATTING, 45, U8},
    {"ComparePlayersRecentSacrificeFlies", ComparePlayersRecentSacrificeFlies, RECENT_BATTING, 46, U8},
    {"ComparePlayersRecentPlateAppearances", ComparePlayersRecentPlateAppearances, RECENT_BATTING, 30, U16},
    {"ComparePlayersRunsAllowed", ComparePlayersRunsAllowed, RECORD, 432, U8},
    {"ComparePlayersHitBatsmen", ComparePlayersHitBatsmen, RECORD, 438, U8},
    {"ComparePlayersOpponentsAverage", ComparePlayersOpponentsAverage, RECORD, 464, F64},
    {"ComparePlayersOpponentsOnBasePct", ComparePlayersOpponentsOnBasePct, RECORD, 488, F64},
    {"ComparePlayersOpponentsSluggingPct", ComparePlayersOpponentsSluggingPct, RECORD, 496, F64},
    {"ComparePlayersEarnedRuns", ComparePlayersEarnedRuns, RECORD, 433, U8},
    {"ComparePlayersGamesPitched", ComparePlayersGamesPitched, RECORD, 420, U8},
    {"ComparePlayersGamesStarted", ComparePlayersGamesStarted, RECORD, 421, U8},
    {"ComparePlayersWins", ComparePlayersWins, RECORD, 423, U8},
    {"ComparePlayersLosses", ComparePlayersLosses, RECORD, 424, U8},
    {"ComparePlayersSaves", ComparePlayersSaves, RECORD, 425, U8},
    {"ComparePlayersEra", ComparePlayersEra, RECORD, 608, F64},
    {"ComparePlayersHitsAllowed", ComparePlayersHitsAllowed, RECORD, 410, U16},
    {"ComparePlayersWalksAllowed", ComparePlayersWalksAllowed, RECORD, 418, U16},
    {"ComparePlayersStrikeoutsPitched", ComparePlayersStrikeoutsPitched, RECORD, 412, U16},
    {"ComparePlayersBattersFaced", ComparePlayersBattersFaced, RECORD, 414, U16},
    {"ComparePlayersDoublesAllowed", ComparePlayersDoublesAllowed, RECORD, 427, U8},
    {"ComparePlayersTriplesAllowed", ComparePlayersTriplesAllowed, RECORD, 430, U8},
    {"ComparePlayersHomeRunsAllowed", ComparePlayersHomeRunsAllowed, RECORD, 431, U8},
    {"ComparePlayersWildPitches", ComparePlayersWildPitches, RECORD, 437, U8},
    {"ComparePlayersCompleteGames", ComparePlayersCompleteGames, RECORD, 449, U8},
    {"ComparePlayersShutouts", ComparePlayersShutouts, RECORD, 450, U8},
    {"ComparePlayersRunsPerNine", ComparePlayersRunsPerNine, RECORD, 456, F64},
    {"ComparePlayersStrikeoutsPerNine", ComparePlayersStrikeoutsPerNine, RECORD, 512, F64},
    {"ComparePlayersHomeRunsPerNine", ComparePlayersHomeRunsPerNine, RECORD, 520, F64},
    {"ComparePlayersHitsPerNine", ComparePlayersHitsPerNine, RECORD, 504, F64},
    {"ComparePlayersWalksPerNine", ComparePlayersWalksPerNine, RECORD, 528, F64},
    {"ComparePlayersCompleteGamePct", ComparePlayersCompleteGamePct, RECORD, 536, F64},
    {"ComparePlayersQualityStarts", ComparePlayersQualityStarts, RECORD, 441, U8},
    {"ComparePlayersQualityStartPct", ComparePlayersQualityStartPct, RECORD, 552, F64},
    {"ComparePlayersHolds", ComparePlayersHolds, RECORD, 453, U8},
    {"ComparePlayersSaveOpportunities", ComparePlayersSaveOpportunities, RECORD, 444, U8},
    {"ComparePlayersBlownSaves", ComparePlayersBlownSaves, RECORD, 445, U8},
    {"ComparePlayersSavePct", ComparePlayersSavePct, RECORD, 576, F64},
    {"ComparePlayersReliefAppearances", ComparePlayersReliefAppearances, RECORD, 448, U8},
    {"ComparePlayersGamesFinished", ComparePlayersGamesFinished, RECORD, 439, U8},
    {"ComparePlayersRunnersLeft", ComparePlayersRunnersLeft, RECORD, 442, U8},
    {"ComparePlayersRunnersLeftScored", ComparePlayersRunnersLeftScored, RECORD, 443, U8},
    {"ComparePlayersRunnersLeftScoredPct", ComparePlayersRunnersLeftScoredPct, RECORD, 568, F64},
    {"ComparePlayersInheritedRunners", ComparePlayersInheritedRunners, RECORD, 446, U8},
    {"ComparePlayersInheritedRunnersScored", ComparePlayersInheritedRunnersScored, RECORD, 447, U8},
    {"ComparePlayersInheritedRunnersScoredPct", ComparePlayersInheritedRunnersScoredPct, RECORD, 592, F64},
    {"ComparePlayersAtBatsAgainst", ComparePlayersAtBatsAgainst, RECORD, 406, U16},
    {"ComparePlayersSacrificeFliesAllowed", ComparePlayersSacrificeFliesAllowed, RECORD, 429, U8},
    {"ComparePlayersSacrificeHitsAllowed", ComparePlayersSacrificeHitsAllowed, RECORD, 428, U8},
    {"ComparePlayersBalks", ComparePlayersBalks, RECORD, 434, U8},
    {"ComparePlayersStolenBasesAllowed", ComparePlayersStolenBasesAllowed, RECORD, 451, U8},
    {"ComparePlayersRunnersCaughtStealing", ComparePlayersRunnersCaughtStealing, RECORD, 452, U8},
    {"ComparePlayersDoublePlaysInduced", ComparePlayersDoublePlaysInduced, RECORD, 440, U8},
    {"ComparePlayersComponentEra", ComparePlayersComponentEra, RECORD, 544, F64},
    {"ComparePlayersRunSupportPerGame", ComparePlayersRunSupportPerGame, RECORD, 560, F64},
    {"ComparePlayersInningsPitched", ComparePlayersInningsPitched, RECORD, 400, U16},
    {"ComparePlayersAverageAllowedVsLeft", ComparePlayersAverageAllowedVsLeft, RECORD, 856, F64},
    {"ComparePlayersAverageAllowedVsRight", ComparePlayersAverageAllowedVsRight, RECORD, 920, F64},
    {"ComparePlayersGamesPitchedRealLife", ComparePlayersGamesPitchedRealLife, RECORD, 644, U8},
    {"ComparePlayersGamesStartedRealLife", ComparePlayersGamesStartedRealLife, RECORD, 645, U8},
    {"ComparePlayersWinsRealLife", ComparePlayersWinsRealLife, RECORD, 647, U8},
    {"ComparePlayersLossesRealLife", ComparePlayersLossesRealLife, RECORD, 648, U8},
    {"ComparePlayersSavesRealLife", ComparePlayersSavesRealLife, RECORD, 649, U8},
    {"ComparePlayersEraRealLife", ComparePlayersEraRealLife, RECORD, 832, F64},
    {"ComparePlayersHitsAllowedRealLife", ComparePlayersHitsAllowedRealLife, RECORD, 634, U16},
    {"ComparePlayersWalksAllowedRealLife", ComparePlayersWalksAllowedRealLife, RECORD, 642, U16},
    {"ComparePlayersStrikeoutsPitchedRealLife", ComparePlayersStrikeoutsPitchedRealLife, RECORD, 636, U16},
    {"ComparePlayersBattersFacedRealLife", ComparePlayersBattersFacedRealLife, RECORD, 638, U16},
    {"ComparePlayersDoublesAllowedRealLife", ComparePlayersDoublesAllowedRealLife, RECORD, 651, U8},
    {"ComparePlayersTriplesAllowedRealLife", ComparePlayersTriplesAllowedRealLife, RECORD, 654, U8},
    {"ComparePlayersHomeRunsAllowedRealLife", ComparePlayersHomeRunsAllowedRealLife, RECORD, 655, U8},
    {"ComparePlayersWildPitchesRealLife", ComparePlayersWildPitchesRealLife, RECORD, 661, U8},
    {"ComparePlayersCompleteGamesRealLife", ComparePlayersCompleteGamesRealLife, RECORD, 673, U8},
    {"ComparePlayersShutoutsRealLife", ComparePlayersShutoutsRealLife, RECORD, 674, U8},
    {"ComparePlayersRunsPerNineRealLife", ComparePlayersRunsPerNineRealLife, RECORD, 680, F64},
    {"ComparePlayersHitsPerNineRealLife", ComparePlayersHitsPerNineRealLife, RECORD, 728, F64},
    {"ComparePlayersWalksPerNineRealLife", ComparePlayersWalksPerNineRealLife, RECORD, 752, F64},
    {"ComparePlayersInningsPitchedRealLife", ComparePlayersInningsPitchedRealLife, RECORD, 624, U16},
    {"ComparePlayersAverageAllowedVsLeftRealLife", ComparePlayersAverageAllowedVsLeftRealLife, RECORD, 984,
     F64},
    {"ComparePlayersAverageAllowedVsRightRealLife", ComparePlayersAverageAllowedVsRightRealLife, RECORD, 1048,
     F64},
    {"ComparePlayersRecentRbiAgainst", ComparePlayersRecentRbiAgainst, RECENT_PITCHING, 59, U8},
    {"ComparePlayersRecentRunsAllowed", ComparePlayersRecentRunsAllowed, RECENT_PITCHING, 45, U8},
    {"ComparePlayersRecentAverageAgainst", ComparePlayersRecentAverageAgainst, RECENT_PITCHING, 8, F64},
    {"ComparePlayersRecentOnBasePctAgainst", ComparePlayersRecentOnBasePctAgainst, RECENT_PITCHING, 24, F64},
    {"ComparePlayersRecentSluggingPctAgainst", ComparePlayersRecentSluggingPctAgainst, RECENT_PITCHING, 16,
     F64},
    {"ComparePlayersRecentEarnedRuns", ComparePlayersRecentEarnedRuns, RECENT_PITCHING, 46, U8},
    {"ComparePlayersRecentGamesPitched", ComparePlayersRecentGamesPitched, RECENT_PITCHING, 62, U8},
    {"ComparePlayersRecentGamesStarted", ComparePlayersRecentGamesStarted, RECENT_PITCHING, 63, U8},
    {"ComparePlayersRecentWins", ComparePlayersRecentWins, RECENT_PITCHING, 48, U8},
    {"ComparePlayersRecentLosses", ComparePlayersRecentLosses, RECENT_PITCHING, 49, U8},
    {"ComparePlayersRecentSaves", ComparePlayersRecentSaves, RECENT_PITCHING, 50, U8},
    {"ComparePlayersRecentEra", ComparePlayersRecentEra, RECENT_PITCHING, 0, F64},
    {"ComparePlayersRecentInningsPitched", ComparePlayersRecentInningsPitched, RECENT_PITCHING, 32, U16},
    {"ComparePlayersRecentHitsAllowed", ComparePlayersRecentHitsAllowed, RECENT_PITCHING, 34, U16},
    {"ComparePlayersRecentWalksAllowed", ComparePlayersRecentWalksAllowed, RECENT_PITCHING, 47, U8},
    {"ComparePlayersRecentStrikeoutsPitched", ComparePlayersRecentStrikeoutsPitched, RECENT_PITCHING, 36,
     U16},
    {"ComparePlayersRecentDoublesAllowed", ComparePlayersRecentDoublesAllowed, RECENT_PITCHING, 54, U8},
    {"ComparePlayersRecentTriplesAllowed", ComparePlayersRecentTriplesAllowed, RECENT_PITCHING, 55, U8},
    {"ComparePlayersRecentHomeRunsAllowed", ComparePlayersRecentHomeRunsAllowed, RECENT_PITCHING, 56, U8},
    {"ComparePlayersRecentCompleteGames", ComparePlayersRecentCompleteGames, RECENT_PITCHING, 57, U8},
    {"ComparePlayersRecentShutouts", ComparePlayersRecentShutouts, RECENT_PITCHING, 58, U8},
    {"ComparePlayersRecentAtBatsAgainst", ComparePlayersRecentAtBatsAgainst, RECENT_PITCHING, 38, U16},
    {"ComparePlayersHitsTalent", ComparePlayersHitsTalent, RECORD, 1986, U8},
    {"ComparePlayersDoublesTalent", ComparePlayersDoublesTalent, RECORD, 1987, U8},
    {"ComparePlayersTriplesTalent", ComparePlayersTriplesTalent, RECORD, 1988, U8},
    {"ComparePlayersHomersTalent", ComparePlayersHomersTalent, RECORD, 1989, U8},
    {"ComparePlayersStrikeoutsTalent", ComparePlayersStrikeoutsTalent, RECORD, 1990, U8},
    {"ComparePlayersWalksTalent", ComparePlayersWalksTalent, RECORD, 1991, U8},
    {"ComparePlayersAverageRatingVsRight", ComparePlayersAverageRatingVsRight, RECORD, 2011, U8},
    {"ComparePlayersHomeRunRatingVsRight", ComparePlayersHomeRunRatingVsRight, RECORD, 2014, U8},
    {"ComparePlayersAverageRating", ComparePlayersAverageRating, RECORD, 2017, U8},
    {"ComparePlayersDoublesRating", ComparePlayersDoublesRating, RECORD, 2018, U8},
    {"ComparePlayersTriplesRating", ComparePlayersTriplesRating, RECORD, 2019, U8},
    {"ComparePlayersHomeRunRating", ComparePlayersHomeRunRating, RECORD, 2020, U8},
    {"ComparePlayersStrikeoutRating", ComparePlayersStrikeoutRating, RECORD, 2021, U8},
    {"ComparePlayersWalkRating", ComparePlayersWalkRating, RECORD, 2022, U8},
    {"ComparePlayersAverageRatingVsLeft", ComparePlayersAverageRatingVsLeft, RECORD, 2023, U8},
    {"ComparePlayersHomeRunRatingVsLeft", ComparePlayersHomeRunRatingVsLeft, RECORD, 2026, U8},
    {"ComparePlayersSpColumn", ComparePlayersSpColumn, RECORD, 2031, U8},
    {"ComparePlayersStaColumn", ComparePlayersStaColumn, RECORD, 2032, U8},
    {"ComparePlayersBhColumn", ComparePlayersBhColumn, RECORD, 2033, U8},
    {"ComparePlayersBsColumn", ComparePlayersBsColumn, RECORD, 2034, U8},
    {"ComparePlayersHitsAllowedTalent", ComparePlayersHitsAllowedTalent, RECORD, 2043, U8},
    {"ComparePlayersDoublesAllowedTalent", ComparePlayersDoublesAllowedTalent, RECORD, 2044, U8},
    {"ComparePlayersHomersAllowedTalent", ComparePlayersHomersAllowedTalent, RECORD, 2046, U8},
    {"ComparePlayersStrikeoutsPitchedTalent", ComparePlayersStrikeoutsPitchedTalent, RECORD, 2047, U8},
    {"ComparePlayersWalksAllowedTalent", ComparePlayersWalksAllowedTalent, RECORD, 2048, U8},
    {"ComparePlayersEraRating", ComparePlayersEraRating, RECORD, 2064, U8},
    {"ComparePlayersAverageAllowedRating", ComparePlayersAverageAllowedRating, RECORD, 2065, U8},
    {"ComparePlayersDoublesAllowedRating", ComparePlayersDoublesAllowedRating, RECORD, 2066, U8},
    {"ComparePlayersHomeRunsAllowedRating", ComparePlayersHomeRunsAllowedRating, RECORD, 2068, U8},
    {"ComparePlayersStrikeoutsPitchedRating", ComparePlayersStrikeoutsPitchedRating, RECORD, 2069, U8},
    {"ComparePlayersWalksAllowedRating", ComparePlayersWalksAllowedRating, RECORD, 2070, U8},
    {"ComparePlayersAverageAllowedRatingVsRight", ComparePlayersAverageAllowedRatingVsRight, RECORD, 2071,
     U8},
    {"ComparePlayersStrikeoutRatingVsRight", ComparePlayersStrikeoutRatingVsRight, RECORD, 2075, U8},
    {"ComparePlayersAverageAllowedRatingVsLeft", ComparePlayersAverageAllowedRatingVsLeft, RECORD, 2078, U8},
    {"ComparePlayersStrikeoutRatingVsLeft", ComparePlayersStrikeoutRatingVsLeft, RECORD, 2082, U8},
    {"ComparePlayersDsColumn", ComparePlayersDsColumn, RECORD, 2084, U8},
    {"ComparePlayersDrColumn", ComparePlayersDrColumn, RECORD, 2085, U8},
    {"ComparePlayersPitcherDefense", ComparePlayersPitcherDefense, RECORD, 2099, U8},
    {"ComparePlayersCatcherDefense", ComparePlayersCatcherDefense, RECORD, 2100, U8},
    {"ComparePlayersFirstBaseDefense", ComparePlayersFirstBaseDefense, RECORD, 2101, U8},
    {"ComparePlayersSecondBaseDefense", ComparePlayersSecondBaseDefense, RECORD, 2102, U8},
    {"ComparePlayersThirdBaseDefense", ComparePlayersThirdBaseDefense, RECORD, 2103, U8},
    {"ComparePlayersShortstopDefense", ComparePlayersShortstopDefense, RECORD, 2104, U8},
    {"ComparePlayersLeftFieldDefense", ComparePlayersLeftFieldDefense, RECORD, 2105, U8},
    {"ComparePlayersCenterFieldDefense", ComparePlayersCenterFieldDefense, RECORD, 2106, U8},
    {"ComparePlayersRightFieldDefense", ComparePlayersRightFieldDefense, RECORD, 2107, U8},
    {"ComparePlayersCurrentHittingStreak", ComparePlayersCurrentHittingStreak, RECORD, 11624, U8},
    {"ComparePlayersLongestHittingStreak", ComparePlayersLongestHittingStreak, RECORD, 11625, U8},
    {"ComparePlayersLongestRbiStreak", ComparePlayersLongestRbiStreak, RECORD, 11626, U8},
    {"ComparePlayersCurrentRbiStreak", ComparePlayersCurrentRbiStreak, RECORD, 11627, U8},
    {"ComparePlayersLongestHomeRunStreak", ComparePlayersLongestHomeRunStreak, RECORD, 11628, U8},
    {"ComparePlayersCurrentHomeRunStreak", ComparePlayersCurrentHomeRunStreak, RECORD, 11629, U8},
    {"ComparePlayersLongestRunStreak", ComparePlayersLongestRunStreak, RECORD, 11630, U8},
    {"ComparePlayersCurrentRunStreak", ComparePlayersCurrentRunStreak, RECORD, 11631, U8},
    {"ComparePlayersLongestWinningStreak", ComparePlayersLongestWinningStreak, RECORD, 11632, U8},
    {"ComparePlayersCurrentWinningStreak", ComparePlayersCurrentWinningStreak, RECORD, 11633, U8},
    {"ComparePlayersLongestLosingStreak", ComparePlayersLongestLosingStreak, RECORD, 11634, U8},
    {"ComparePlayersCurrentLosingStreak", ComparePlayersCurrentLosingStreak, RECORD, 11635, U8},
    {"ComparePlayersLongestHomeWinningStreak", ComparePlayersLongestHomeWinningStreak, RECORD, 11636, U8},
    {"ComparePlayersCurrentHomeWinningStreak", ComparePlayersCurrentHomeWinningStreak, RECORD, 11637, U8},
    {"ComparePlayersLongestHomeLosingStreak", ComparePlayersLongestHomeLosingStreak, RECORD, 11638, U8},
    {"ComparePlayersCurrentHomeLosingStreak", ComparePlayersCurrentHomeLosingStreak, RECORD, 11639, U8},
    {"ComparePlayersLongestAwayWinningStreak", ComparePlayersLongestAwayWinningStreak, RECORD, 11640, U8},
    {"ComparePlayersCurrentAwayWinningStreak", ComparePlayersCurrentAwayWinningStreak, RECORD, 11641, U8},
    {"ComparePlayersLongestAwayLosingStreak", ComparePlayersLongestAwayLosingStreak, RECORD, 11642, U8},
    {"ComparePlayersCurrentAwayLosingStreak", ComparePlayersCurrentAwayLosingStreak, RECORD, 11643, U8},
    {"ComparePlayersConsecutiveSavesConverted", ComparePlayersConsecutiveSavesConverted, RECORD, 11644, U8},
    {"ComparePlayersMostRunsInGame", ComparePlayersMostRunsInGame, RECORD, 11592, U8},
    {"ComparePlayersMostHitsInGame", ComparePlayersMostHitsInGame, RECORD, 11593, U8},
    {"ComparePlayersMostRbiInGame", ComparePlayersMostRbiInGame, RECORD, 11594, U8},
    {"ComparePlayersMostHomeRunsInGame", ComparePlayersMostHomeRunsInGame, RECORD, 11595, U8},
    {"ComparePlayersMostWalksInGame", ComparePlayersMostWalksInGame, RECORD, 11596, U8},
    {"ComparePlayersMostStrikeoutsInGame", ComparePlayersMostStrikeoutsInGame, RECORD, 11597, U8},
    {"ComparePlayersMostHitsAllowedInGame", ComparePlayersMostHitsAllowedInGame, RECORD, 11599, U8},
    {"ComparePlayersCareerLongestLosingStreak", ComparePlayersCareerLongestLosingStreak, RECORD, 11600, U8},
    {"ComparePlayersCareerLongestWinningStreak", ComparePlayersCareerLongestWinningStreak, RECORD, 11601, U8},
    {"ComparePlayersOverallValue", ComparePlayersOverallValue, RECORD, 11568, U16},
    {"ComparePlayersOverallValue1", ComparePlayersOverallValue1, RECORD, 11570, U16},
    {"ComparePlayersOverallValue2", ComparePlayersOverallValue2, RECORD, 11572, U16},
    {"ComparePlayersOffenceValue1", ComparePlayersOffenceValue1, RECORD, 11576, U16},
    {"ComparePlayersOffenceValue2", ComparePlayersOffenceValue2, RECORD, 11578, U16},
    {"ComparePlayersSpeedValue", ComparePlayersSpeedValue, RECORD, 11580, U16},
    {"ComparePlayersPotentialValue", ComparePlayersPotentialValue, RECORD, 11582, U16},
    {"ComparePlayersValuePlusPotential", ComparePlayersValuePlusPotential, RECORD, 11584, U16},
    {"ComparePlayersOverallGrade", ComparePlayersOverallGrade, RECORD, 11586, U16},
    {"ComparePlayersOverallGrade2", ComparePlayersOverallGrade2, RECORD, 11588, U16},
    {"ComparePlayersOverallGrade1", ComparePlayersOverallGrade1, RECORD, 11590, U16},
    {"ComparePlayersSalary", ComparePlayersSalary, RECORD, 11656, I32},
    {"ComparePlayersContractYearsLeft", ComparePlayersContractYearsLeft, RECORD, 11652, I32},
    {"ComparePlayersExtensionSalary", ComparePlayersExtensionSalary, RECORD, 11672, I32},
    {"ComparePlayersExtensionYears", ComparePlayersExtensionYears, RECORD, 11668, I32},
    {"ComparePlayersSortScore", ComparePlayersSortScore, SORT_SCORE, 0, F64},
    {"ComparePlayersGameScore", ComparePlayersGameScore, GAME_SCORE, 0, F64},
    {"ComparePlayersFieldingPct", ComparePlayersFieldingPct, FIELDING, 0, F64},
    {"ComparePlayersPutouts", ComparePlayersPutouts, FIELDING, 18, U16},
    {"ComparePlayersAssists", ComparePlayersAssists, FIELDING, 20, U16},
    {"ComparePlayersTotalChances", ComparePlayersTotalChances, FIELDING, 16, U16},
    {"ComparePlayersErrors", ComparePlayersErrors, FIELDING, 32, U8},
    {"ComparePlayersDefensiveInnings", ComparePlayersDefensiveInnings, FIELDING, 22, U16},
    {"ComparePlayersDoublePlays", ComparePlayersDoublePlays, FIELDING, 33, U8},
    {"ComparePlayersRunnersThrownOut", ComparePlayersRunnersThrownOut, FIELDING, 28, U16},
    {"ComparePlayersRunnersThrownOutPct", ComparePlayersRunnersThrownOutPct, FIELDING, 8, F64},
    {"ComparePlayersPassedBalls", ComparePlayersPassedBalls, FIELDING, 34, U8},
    {"ComparePlayersFieldingGamesStarted", ComparePlayersFieldingGamesStarted, FIELDING, 31, U8},
    {"ComparePlayersFieldingGames", ComparePlayersFieldingGames, FIELDING, 30, U8},
};

// Writes key value v (1, 2 or 3) into the bytes the row names.
void SetKey(CPlayer& player, const CKeyRow& row, int v) {
    // Stays null unless a case below sets it, so the switch has to cover every value of Where
    // before the address is formed.
    unsigned char* base = nullptr;
    switch (row.where) {
    case RECORD:
        // Offsets of RECORD rows count from the start of the object that Record() refers to, not
        // from the start of CPlayer.
        base = reinterpret_cast<unsigned char*>(&player.Record());
        break;
    case RECENT_BATTING:
        // The recent lines are reached as members of CPlayer, so their offsets start again at 0:
        // recent at bats are at 24 of this line, while season at bats are at 74 of the record.
        base = reinterpret_cast<unsigned char*>(&player.m_recentBatting);
        break;
    case RECENT_PITCHING:
        base = reinterpret_cast<unsigned char*>(&player.m_recentPitching);
        break;
    case SORT_SCORE:
        // The two score cases point straight at one member each. Their rows use offset 0 and F64,
        // so the write covers exactly the eight bytes of a double.
        base = reinterpret_cast<unsigned char*>(&player.m_sortScore);
        break;
    case GAME_SCORE:
        base = reinterpret_cast<unsigned char*>(&player.m_selectionScore);
        break;
    case FIELDING:
        // Fielding lines start 1104 bytes into the record and take 40 bytes each, indexed by
        // position. For position 2 the line begins at 1104 + 80 = 1184, so the assists key at
        // offset 20 lands on byte 1204. The predicates find the same line through
        // g_sortFieldingPosition, so that global must hold FIELDING_POSITION when they run.
        base = reinterpret_cast<unsigned char*>(&player.Record()) + 1104 + 40 * FIELDING_POSITION;
        break;
    }
    // Works in unsigned char steps, so row.offset is a plain byte count whatever the type of the
    // member behind base.
    unsigned char* at = base + row.offset;
    // In each case the value grows strictly with v, so keys 1, 2 and 3 have the same order in
    // every kind and the test can expect one arrangement for all rows. The numbers are picked so
    // that reading the bytes with the wrong sign changes that order. Values of v outside 1 to 3 do
    // not keep this: v = 5 as U8 is 300, which wraps to 44.
    switch (row.kind) {
    case U8:
        *at = static_cast<unsigned char>(v * 60); // 60, 120, 180: above 127 too
        break;
    case U16: {
        // The keys are 20000, 40000 and 60000. Read as signed 16-bit numbers, the last two become
        // -25536 and -5536 and would sort below the first, so a predicate that treats the field as
        // signed fails. The largest key still fits below the limit of 65535.
        const uint16_t x = static_cast<uint16_t>(v * 20000); // crosses 32767
        // Copying bytes avoids writing through a cast pointer to another type, which would break
        // the aliasing rules and would need the address to be suitably aligned. The wider kinds
        // below do the same.
        std::memcpy(at, &x, sizeof x);
        break;
    }
    case I16: {
        // The keys are -15, -5 and 5. Read as unsigned, the first two become 65521 and 65531 and
        // would sort above 5, so the predicate has to keep the sign.
        const int16_t x = static_cast<int16_t>(v * 10 - 25); // negative and positive
        std::memcpy(at, &x, sizeof x);
        break;
    }
    case I32: {
        // The keys are -500000, 500000 and 1500000. They cover both signs, and none of them fits
        // in 16 bits, so the full four-byte value matters.
        const int32_t x = v * 1000000 - 1500000;
        std::memcpy(at, &x, sizeof x);
        break;
    }
    case F64: {
        // The keys are 0.125, 0.25 and 0.375, which a double holds exactly. All three lie below 1,
        // so a predicate that cut its key down to an integer would see three zeros and find no
        // order.
        const double x = v * 0.125;
        std::memcpy(at, &x, sizeof x);
        break;
    }
    // Letters are compared by character code: B is 66, L is 76 and S is 83, so v = 1, 2, 3 gives
    // rising keys here too. The index v - 1 relies on v being at least 1.
    case CHAR:
        *at = static_cast<unsigned char>("BLS"[v - 1]);
        break;
    }
}

// Sorts a copy of the pointer list and returns it. Taking the list by value matters: the caller's
// list keeps its starting order, so the same list can be sorted once in each direction. The player
// objects themselves do not move. The direction travels through a global because a Predicate
// receives nothing but the two players.
std::vector<CPlayer*> Sorted(std::vector<CPlayer*> list, Predicate predicate, int descending) {
    // Must be set before the sort starts, since the predicates consult it on each comparison: 1
    // puts the largest key first, 0 the smallest.
    g_sortDescending = descending;
    ShellSortObjects(list, predicate);
    // Puts the global back to 1, so a direct predicate call after Sorted runs in descending order.
    // The innings test depends on this for its last check.
    g_sortDescending = 1;
    return list;
}

// Supplies three players and looks after the fielding position global. GoogleTest builds a new
// fixture object for each test, so values written to m_players do not carry over, but globals do.
// The sort direction is not restored here: a test that sets g_sortDescending to 0 itself has to
// set it back to 1 before it ends.
class PlayerSortKeys : public ::testing::Test {
protected:
    // Gives the players distinct ids and marks all three as pitchers. Predicates with a pitcher
    // guard, such as ComparePlayersEra, would otherwise report no order. A test that wants a
    // non-pitcher clears the flag on that one player.
    void SetUp() override {
        for (int i = 0; i < 3; ++i) {
            m_players[i].m_id = static_cast<int16_t>(i + 1);
            m_players[i].m_isPitcher = 1; // the pitcher guard compares pitchers as usual
        }
        // Selects the line that the fielding predicates read. Tests below write to
        // m_fielding[FIELDING_POSITION], so both sides must use the same position.
        g_sortFieldingPosition = FIELDING_POSITION;
    }
    // Runs after every test, also when an expectation failed, so the odd positions tried in the
    // last test do not reach later tests.
    void TearDown() override { g_sortFieldingPosition = 1; }

    CPlayer m_players[3];
};

// Runs the whole table through one check: write three known keys, sort both ways, compare the
// resulting pointers. Comparing pointers rather than keys shows exactly which player ended up
// where. A row fails if the predicate reads other bytes than the row names, reads them with the
// wrong sign, or ignores the direction.
TEST_F(PlayerSortKeys, EveryKeyIsReadFromItsBytesInBothDirections) {
    for (const CKeyRow& row : KEY_ROWS) {
        // All rows share the same EXPECT lines, so without the trace a failure would not say which
        // predicate it belongs to.
        SCOPED_TRACE(row.name);
        // Declared inside the loop so that each row starts from newly constructed players. With
        // the fixture's m_players, keys written for earlier rows would still be there, and a
        // predicate reading the wrong offset could find one of those and pass.
        CPlayer players[3];
        for (int i = 0; i < 3; ++i)
            players[i].m_isPitcher = 1;
        // Keys 2, 3, 1 in list order.
        SetKey(players[0], row, 2);
        // The starting order 2, 3, 1 is neither rising nor falling, so a sort that leaves the list
        // alone, or a predicate that always returns 0, fails in both directions.
        SetKey(players[1], row, 3);
        SetKey(players[2], row, 1);
        const std::vector<CPlayer*> list = {&players[0], &players[1], &players[2]};
        // Has to name the same line that SetKey fills for FIELDING rows. With another position the
        // predicates would compare bytes that were not written, and the expected order would not
        // appear.
        g_sortFieldingPosition = FIELDING_POSITION;
        // Descending: keys 3, 2, 1 belong to players 1, 0 and 2.
        EXPECT_EQ(Sorted(list, row.predicate, 1),
                  (std::vector<CPlayer*>{&players[1], &players[0], &players[2]}));
        // Ascending from the same untouched list: keys 1, 2, 3 belong to players 2, 0 and 1, the
        // exact reverse of the order above.
        EXPECT_EQ(Sorted(list, row.predicate, 0),
                  (std::vector<CPlayer*>{&players[2], &players[0], &players[1]}));
        // Equal keys: never "before".
        EXPECT_EQ(row.predicate(&players[0], &players[0]), 0);
    }
}

// Innings keys are computed from two fields, whole innings plus a factor times the thirds, so one
// offset in the table cannot cover them. Pitching and fielding innings are checked separately. The
// thirds decide the order here: with whole innings alone, players 0 and 2 would tie at 4.
TEST_F(PlayerSortKeys, ComputedInningsCountThirdsWithTheirFactors) {
    m_players[0].m_seasonPitching.m_innings = 4;
    m_players[0].m_seasonPitching.m_thirds = 2;  // 4.666
    m_players[1].m_seasonPitching.m_innings = 5; // 5.0
    m_players[2].m_seasonPitching.m_innings = 4;
    m_players[2].m_seasonPitching.m_thirds = 1; // 4.333
    const std::vector<CPlayer*> list = {&m_players[0], &m_players[1], &m_players[2]};
    // Descending order is 5.0, 4.666, 4.333. The two thirds lift player 0 above player 2 but not
    // past the five full innings of player 1, so thirds must count as fractions: added as whole
    // units they would make 6 and put player 0 first.
    EXPECT_EQ(Sorted(list, ComparePlayersInningsPitched, 1),
              (std::vector<CPlayer*>{&m_players[1], &m_players[0], &m_players[2]}));

    // 10 thirds at 0.33 are 3.3, below 4 whole innings.
    m_players[0].m_fielding[FIELDING_POSITION].m_thirds = 10;
    // Thirds are not carried over into innings, so a line may hold 10 of them with no whole
    // innings. The factor then shows: 3.3 stays below 4, while comparing the bare numbers 10 and 4
    // would turn the order round.
    m_players[1].m_fielding[FIELDING_POSITION].m_innings = 4;
    // EXPECT_EQ compares doubles exactly, so this pins the factor itself. Dividing by three would
    // give 3.333 and fail, although the comparison below would still hold.
    EXPECT_EQ(DefensiveInnings(m_players[0].m_fielding[FIELDING_POSITION]), 10 * 0.33);
    // Relies on the descending direction that Sorted left behind. The result -1 means that the
    // first argument goes ahead, here 4 innings before 3.3.
    EXPECT_EQ(ComparePlayersDefensiveInnings(&m_players[1], &m_players[0]), -1);
}

// Checks which ERA predicates refuse to rank a non-pitcher. The predicates return -1 when the
// first argument goes ahead and 0 otherwise, so 0 does not by itself mean equal keys. Each pair
// gives the non-pitcher the lower ERA, which would win in ascending order if nothing held it back.
TEST_F(PlayerSortKeys, EraPutsNoNonPitcherAheadButItsRealLifeTwinHasNoGuard) {
    m_players[0].m_isPitcher = 0;
    m_players[0].m_seasonPitching.m_era = 1.0;
    m_players[1].m_seasonPitching.m_era = 3.0;
    g_sortDescending = 0;
    // Without the guard this would be -1, as 1.0 is below 3.0. Together with the swapped call,
    // which also gives 0, it shows that the pair gets no order at all and a sort treats the two as
    // tied.
    EXPECT_EQ(ComparePlayersEra(&m_players[0], &m_players[1]), 0);
    EXPECT_EQ(ComparePlayersEra(&m_players[1], &m_players[0]), 0);
    m_players[2].m_seasonPitching.m_era = 2.0;
    // Both players are pitchers here, so the normal rule applies and 2.0 goes ahead of 3.0. This
    // shows that the zeros above come from the guard and not from a predicate that finds no order
    // for anyone.
    EXPECT_EQ(ComparePlayersEra(&m_players[2], &m_players[1]), -1);

    // The predicates with RealLife in their name read the previous season line, so the ERA values
    // have to be set again there. Player 0 is still a non-pitcher.
    m_players[0].m_previousSeasonPitching.m_era = 1.0;
    m_players[1].m_previousSeasonPitching.m_era = 3.0;
    // The same pair of values that gave 0 above gives -1 here: this predicate compares the numbers
    // without looking at m_isPitcher, so a non-pitcher can come out ahead.
    EXPECT_EQ(ComparePlayersEraRealLife(&m_players[0], &m_players[1]), -1);

    m_players[0].m_recentPitching.m_era = 1.0;
    m_players[1].m_recentPitching.m_era = 3.0;
    // The recent ERA is guarded like the season one: the non-pitcher's 1.0 does not go ahead of
    // 3.0.
    EXPECT_EQ(ComparePlayersRecentEra(&m_players[0], &m_players[1]), 0);
    // Neither Sorted nor TearDown does this for the test, because the direction was set directly.
    // EXPECT failures do not stop a test, so the line is still reached after one.
    g_sortDescending = 1;
}

// Position is the first key, pitcher role breaks ties in it, and the last name breaks ties in
// both. The direction applies to the three keys together, so the descending result is the
// ascending one read backwards, not just the positions turned round.
TEST_F(PlayerSortKeys, PositionThenRoleThenLastNameInOneDirection) {
    struct {
        int16_t position;
        uint8_t role;
        // Each key has rows that depend on it. Adams has the lowest role, 0, but comes last when
        // ascending because position 3 outranks it. Young goes before Abbot because role 1 beats
        // role 2 ahead of the name. Abbot and Baker differ in name alone, and Young and young just
        // in the case of one letter.
        const char* name;
    } const rows[] = {{1, 2, "Baker"}, {1, 1, "Young"}, {3, 0, "Adams"}, {1, 2, "Abbot"}, {1, 1, "young"}};
    CPlayer players[5];
    std::vector<CPlayer*> list;
    for (int i = 0; i < 5; ++i) {
        players[i].m_position = rows[i].position;
        players[i].m_pitcherRole = rows[i].role;
        players[i].SetLastName(rows[i].name);
        // The list points into the local array, whose size is fixed, so the pointers stay valid
        // for both sorts.
        list.push_back(&players[i]);
    }
    // Joins the sorted names into one string, so a single comparison checks the whole order and a
    // failure prints it readably. Every name is followed by a space, also the last, which is why
    // the expected strings end in one.
    auto names = [](const std::vector<CPlayer*>& sorted) {
        std::string s;
        for (const CPlayer* p : sorted)
            s += p->LastName() + " ";
        return s;
    };
    // Capitals sort before small letters.
    EXPECT_EQ(names(Sorted(list, ComparePlayersPosition, 0)), "Young young Abbot Baker Adams ");
    // A comparison that ignored case would leave Young and young tied, and their order would then
    // depend on how the sort happened to move them.
    EXPECT_EQ(names(Sorted(list, ComparePlayersPosition, 1)), "Adams Baker Abbot young Young ");
}

// The last name field has room for 15 characters, and a name that long leaves no space for a
// closing zero. Reading and comparing must therefore stop at the field width and not search for a
// terminator.
TEST_F(PlayerSortKeys, NameComparesTheWholeFifteenCharacterField) {
    m_players[0].SetLastName("Abcdefghijklmnz"); // fills the field, no terminator
    // Differs from the first name in its fifteenth character alone, o against z. A comparison that
    // stopped one character early would call the names equal and return 0 where -1 is expected.
    m_players[1].SetLastName("Abcdefghijklmno");
    // Reading past the field would give a longer string, and keeping the last byte for a
    // terminator would give 14.
    EXPECT_EQ(m_players[0].LastName().size(), 15u);
    g_sortDescending = 0;
    // Ascending order puts the name ending in o first. The swapped call gives 0, since the name
    // ending in z does not go ahead.
    EXPECT_EQ(ComparePlayersName(&m_players[1], &m_players[0]), -1);
    EXPECT_EQ(ComparePlayersName(&m_players[0], &m_players[1]), 0);
    g_sortDescending = 1;
}

// A position outside 1 to 9 must yield no order instead of being used as an index into the
// fielding lines. The sort then sees all players as tied, whatever the bytes at that index happen
// to hold.
TEST_F(PlayerSortKeys, FieldingPositionsWithoutALineCompareEqual) {
    // Line 0 carries the rejected-offer count and the designated hitter has no line.
    m_players[0].RejectedOffers() = 5;
    // Gives player 0 a nonzero assists value in a line that no valid position selects, while
    // player 1 keeps its initial one. A predicate that strayed there, for instance by running past
    // the current season's lines, would see a difference and return -1 for one of the two argument
    // orders.
    m_players[0].m_previousFielding[0].m_assists = 9;
    // Covers both edges and values far outside. Used as an index, 10 would mean byte 1104 + 400 =
    // 1504 of the record, -1 would fall before the first line, and 1000 would reach byte 41104.
    for (int position : {0, 10, -1, 11, 1000}) {
        SCOPED_TRACE(position);
        g_sortFieldingPosition = position;
        // Both argument orders are needed: a single 0 could also mean that the second player goes
        // ahead.
        EXPECT_EQ(ComparePlayersAssists(&m_players[0], &m_players[1]), 0);
        EXPECT_EQ(ComparePlayersAssists(&m_players[1], &m_players[0]), 0);
    }
}

} // namespace
