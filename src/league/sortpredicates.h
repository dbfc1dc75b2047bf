// The sort predicates of the player, team and coach records: one per sortable key,
// each generated from one row of the key tables below (see sortkeys.h for the row
// format and the variants). Direction: g_sortDescending; fielding lines:
// g_sortFieldingPosition.
#pragma once

#include "league/sortkeys.h"

// Declares one comparison function per sortable key by expanding the key tables;
// sortpredicates.cpp expands the same tables again to make the bodies, so one added row gives
// both. A predicate reads its key from records a and b and answers -1 when a goes first, otherwise
// 0, which covers both equal and later. With ages 24 and 31 ascending, (24, 31) gives -1 and (31,
// 24) gives 0; descending swaps them. Only g_sortDescending equal to 1 means descending. It and,
// for fielding keys, g_sortFieldingPosition must be set before a sort and left alone while it
// runs.
class CPlayer;
// The team table's tie rule, traced: two teams are both 3 games behind, with winning percentages
// .540 and .520. The keys are equal, so CompareTeamsGamesBehind sets g_sortDescending to 1 for one
// call of CompareTeamsWinPct, which gives -1 for the .540 team, and then puts the old value back.
// The better team therefore leads in an ascending sort as well. With unequal games behind the
// percentage is not looked at and the direction applies as usual. Sorting by CompareTeamsWinPct
// itself follows the caller's direction.
class CTeam;
// The numeric coach keys are cut to their low 8 bits before they are compared, so they order as
// intended within 0..255 only. A key of 256 has low byte 0 and ranks with 0, and -1 has low byte
// 255 and ranks above everything else. A new coach key with a wider range needs the PLAIN variant,
// which compares the full value. Only the last name is compared as text here, read up to its first
// zero byte or the end of the field, so a name filling the whole field needs no terminator.
class CCoach;

// Player records: identity, season, split, recent and prior-season lines, talent and
// grades, values, streaks, scratch score and contract.
#define KORVANE_PLAYER_SORT_KEYS(X)                                                                          \
    /* Identity. */                                                                                          \
    X(ComparePlayersPosition, CPlayer, r->m_position, CHAIN, ComparePlayersRole)                             \
    X(ComparePlayersName, CPlayer, sortdetail::FieldText(r->m_lastName), TEXT, none)                         \
    X(ComparePlayersAge, CPlayer, r->m_age, PLAIN, none)                                                     \
    X(ComparePlayersBats, CPlayer, static_cast<int8_t>(r->m_bats), PLAIN, none)                              \
    X(ComparePlayersThrows, CPlayer, static_cast<int8_t>(r->m_throws), PLAIN, none)                          \
    /* Season batting line. */                                                                               \
    X(ComparePlayersBattingAverage, CPlayer, r->m_seasonBatting.m_avg, PLAIN, none)                          \
    X(ComparePlayersAtBats, CPlayer, r->m_seasonBatting.m_atBats, PLAIN, none)                               \
    X(ComparePlayersHits, CPlayer, r->m_seasonBatting.m_hits, PLAIN, none)                                   \
    X(ComparePlayersDoubles, CPlayer, r->m_seasonBatting.m_doubles, PLAIN, none)                             \
    X(ComparePlayersTriples, CPlayer, r->m_seasonBatting.m_triples, PLAIN, none)                             \
    X(ComparePlayersHomeRuns, CPlayer, r->m_seasonBatting.m_homeRuns, PLAIN, none)                           \
    X(ComparePlayersRunsBattedIn, CPlayer, r->m_seasonBatting.m_rbi, PLAIN, none)                            \
    X(ComparePlayersRuns, CPlayer, r->m_seasonBatting.m_runs, PLAIN, none)                                   \
    X(ComparePlayersWalks, CPlayer, r->m_seasonBatting.m_walks, PLAIN, none)                                 \
    X(ComparePlayersStrikeouts, CPlayer, r->m_seasonBatting.m_strikeouts, PLAIN, none)                       \
    X(ComparePlayersSluggingPct, CPlayer, r->m_seasonBatting.m_slg, PLAIN, none)                             \
    X(ComparePlayersOnBasePlusSlugging, CPlayer, r->m_seasonBatting.m_ops, PLAIN, none)                      \
    X(ComparePlayersOnBasePct, CPlayer, r->m_seasonBatting.m_obp, PLAIN, none)                               \
    X(ComparePlayersStolenBases, CPlayer, r->m_seasonBatting.m_stolenBases, PLAIN, none)                     \
    X(ComparePlayersCaughtStealing, CPlayer, r->m_seasonBatting.m_caughtStealing, PLAIN, none)               \
    X(ComparePlayersSacrificeHits, CPlayer, r->m_seasonBatting.m_sacHits, PLAIN, none)                       \
    X(ComparePlayersSacrificeFlies, CPlayer, r->m_seasonBatting.m_sacFlies, PLAIN, none)                     \
    X(ComparePlayersHitByPitch, CPlayer, r->m_seasonBatting.m_hitByPitch, PLAIN, none)                       \
    X(ComparePlayersGamesPlayed, CPlayer, r->m_seasonBatting.m_games, PLAIN, none)                           \
    X(ComparePlayersPlateAppearances, CPlayer, r->m_seasonBatting.m_plateAppearances, PLAIN, none)           \
    X(ComparePlayersCatcherInterference, CPlayer, r->m_seasonBatting.m_catcherInterference, PLAIN, none)     \
    X(ComparePlayersGroundedIntoDoublePlays, CPlayer, r->m_seasonBatting.m_groundedIntoDoublePlays, PLAIN,   \
      none)                                                                                                  \
    X(ComparePlayersStolenBasePct, CPlayer, r->m_seasonBatting.m_stolenBasePct, PLAIN, none)                 \
    X(ComparePlayersIntentionalWalks, CPlayer, r->m_seasonBatting.m_intentionalWalks, PLAIN, none)           \
    X(ComparePlayersBattingGamesStarted, CPlayer, r->m_seasonBatting.m_gamesStarted, PLAIN, none)            \
    X(ComparePlayersExtraBaseHits, CPlayer, r->m_seasonBatting.m_extraBaseHits, PLAIN, none)                 \
    X(ComparePlayersTotalBases, CPlayer, r->m_seasonBatting.m_totalBases, PLAIN, none)                       \
    X(ComparePlayersRunsCreated, CPlayer, r->m_seasonBatting.m_runsCreated, PLAIN, none)                     \
    X(ComparePlayersRunsCreatedPer27Outs, CPlayer, r->m_seasonBatting.m_runsCreatedPer27, PLAIN, none)       \
    X(ComparePlayersTotalAverage, CPlayer, r->m_seasonBatting.m_totalAverage, PLAIN, none)                   \
    X(ComparePlayersIsolatedPower, CPlayer, r->m_seasonBatting.m_isolatedPower, PLAIN, none)                 \
    X(ComparePlayersGameWinningHits, CPlayer, r->m_seasonBatting.m_gameWinningHits, PLAIN, none)             \
    /* Batting against left- and right-handed pitchers. */                                                   \
    X(ComparePlayersAverageVsLeft, CPlayer, r->m_battingVsLeft.m_avg, PLAIN, none)                           \
    X(ComparePlayersSluggingVsLeft, CPlayer, r->m_battingVsLeft.m_slg, PLAIN, none)                          \
    X(ComparePlayersAverageVsRight, CPlayer, r->m_battingVsRight.m_avg, PLAIN, none)                         \
    X(ComparePlayersSluggingVsRight, CPlayer, r->m_battingVsRight.m_slg, PLAIN, none)                        \
    /* The work batting line the caller fills before sorting. */                                             \
    X(ComparePlayersRecentBattingAverage, CPlayer, r->m_recentBatting.m_avg, PLAIN, none)                    \
    X(ComparePlayersRecentOnBasePct, CPlayer, r->m_recentBatting.m_obp, PLAIN, none)                         \
    X(ComparePlayersRecentSluggingPct, CPlayer, r->m_recentBatting.m_slg, PLAIN, none)                       \
    X(ComparePlayersRecentAtBats, CPlayer, r->m_recentBatting.m_atBats, PLAIN, none)                         \
    X(ComparePlayersRecentHits, CPlayer, r->m_recentBatting.m_hits, PLAIN, none)                             \
    X(ComparePlayersRecentDoubles, CPlayer, r->m_recentBatting.m_doubles, PLAIN, none)                       \
    X(ComparePlayersRecentTriples, CPlayer, r->m_recentBatting.m_triples, PLAIN, none)                       \
    X(ComparePlayersRecentHomeRuns, CPlayer, r->m_recentBatting.m_homeRuns, PLAIN, none)                     \
    X(ComparePlayersRecentRunsBattedIn, CPlayer, r->m_recentBatting.m_rbi, PLAIN, none)                      \
    X(ComparePlayersRecentRuns, CPlayer, r->m_recentBatting.m_runs, PLAIN, none)                             \
    X(ComparePlayersRecentWalks, CPlayer, r->m_recentBatting.m_walks, PLAIN, none)                           \
    X(ComparePlayersRecentStrikeouts, CPlayer, r->m_recentBatting.m_strikeouts, PLAIN, none)                 \
    X(ComparePlayersRecentSacrificeHits, CPlayer, r->m_recentBatting.m_sacHits, PLAIN, none)                 \
    X(ComparePlayersRecentSacrificeFlies, CPlayer, r->m_recentBatting.m_sacFlies, PLAIN, none)               \
    X(ComparePlayersRecentPlateAppearances, CPlayer, r->m_recentBatting.m_plateAppearances, PLAIN, none)     \
    /* Season pitching line and the lines against left- and right-handed batters. */                         \
    X(ComparePlayersRunsAllowed, CPlayer, r->m_seasonPitching.m_runs, PLAIN, none)                           \
    X(ComparePlayersHitBatsmen, CPlayer, r->m_seasonPitching.m_hitBatsmen, PLAIN, none)                      \
    X(ComparePlayersOpponentsAverage, CPlayer, r->m_seasonPitching.m_avgAgainst, PLAIN, none)                \
    X(ComparePlayersOpponentsOnBasePct, CPlayer, r->m_seasonPitching.m_obpAgainst, PLAIN, none)              \
    X(ComparePlayersOpponentsSluggingPct, CPlayer, r->m_seasonPitching.m_slgAgainst, PLAIN, none)            \
    X(ComparePlayersEarnedRuns, CPlayer, r->m_seasonPitching.m_earnedRuns, PLAIN, none)                      \
    X(ComparePlayersGamesPitched, CPlayer, r->m_seasonPitching.m_games, PLAIN, none)                         \
    X(ComparePlayersGamesStarted, CPlayer, r->m_seasonPitching.m_gamesStarted, PLAIN, none)                  \
    X(ComparePlayersWins, CPlayer, r->m_seasonPitching.m_wins, PLAIN, none)                                  \
    X(ComparePlayersLosses, CPlayer, r->m_seasonPitching.m_losses, PLAIN, none)                              \
    X(ComparePlayersSaves, CPlayer, r->m_seasonPitching.m_saves, PLAIN, none)                                \
    X(ComparePlayersEra, CPlayer, r->m_seasonPitching.m_era, PITCHER, none)                                  \
    X(ComparePlayersInningsPitched, CPlayer, InningsPitched(r->m_seasonPitching), PLAIN, none)               \
    X(ComparePlayersHitsAllowed, CPlayer, r->m_seasonPitching.m_hits, PLAIN, none)                           \
    X(ComparePlayersWalksAllowed, CPlayer, r->m_seasonPitching.m_walks, PLAIN, none)                         \
    X(ComparePlayersStrikeoutsPitched, CPlayer, r->m_seasonPitching.m_strikeouts, PLAIN, none)               \
    X(ComparePlayersBattersFaced, CPlayer, r->m_seasonPitching.m_battersFaced, PLAIN, none)                  \
    X(ComparePlayersDoublesAllowed, CPlayer, r->m_seasonPitching.m_doubles, PLAIN, none)                     \
    X(ComparePlayersTriplesAllowed, CPlayer, r->m_seasonPitching.m_triples, PLAIN, none)                     \
    X(ComparePlayersHomeRunsAllowed, CPlayer, r->m_seasonPitching.m_homeRuns, PLAIN, none)                   \
    X(ComparePlayersWildPitches, CPlayer, r->m_seasonPitching.m_wildPitches, PLAIN, none)                    \
    X(ComparePlayersCompleteGames, CPlayer, r->m_seasonPitching.m_completeGames, PLAIN, none)                \
    X(ComparePlayersShutouts, CPlayer, r->m_seasonPitching.m_shutouts, PLAIN, none)                          \
    X(ComparePlayersRunsPerNine, CPlayer, r->m_seasonPitching.m_runnersPerNine, PLAIN, none)                 \
    X(ComparePlayersStrikeoutsPerNine, CPlayer, r->m_seasonPitching.m_strikeoutsPerNine, PLAIN, none)        \
    X(ComparePlayersHomeRunsPerNine, CPlayer, r->m_seasonPitching.m_homeRunsPerNine, PLAIN, none)            \
    X(ComparePlayersHitsPerNine, CPlayer, r->m_seasonPitching.m_hitsPerNine, PLAIN, none)                    \
    X(ComparePlayersWalksPerNine, CPlayer, r->m_seasonPitching.m_walksPerNine, PLAIN, none)                  \
    X(ComparePlayersCompleteGamePct, CPlayer, r->m_seasonPitching.m_completeGamePct, PLAIN, none)            \
    X(ComparePlayersQualityStarts, CPlayer, r->m_seasonPitching.m_qualityStarts, PLAIN, none)                \
    X(ComparePlayersQualityStartPct, CPlayer, r->m_seasonPitching.m_qualityStartPct, PLAIN, none)            \
    X(ComparePlayersHolds, CPlayer, r->m_seasonPitching.m_holds, PLAIN, none)                                \
    X(ComparePlayersSaveOpportunities, CPlayer, r->m_seasonPitching.m_saveOpportunities, PLAIN, none)        \
    X(ComparePlayersBlownSaves, CPlayer, r->m_seasonPitching.m_blownSaves, PLAIN, none)                      \
    X(ComparePlayersSavePct, CPlayer, r->m_seasonPitching.m_savePct, PLAIN, none)                            \
    X(ComparePlayersReliefAppearances, CPlayer, r->m_seasonPitching.m_reliefAppearances, PLAIN, none)        \
    X(ComparePlayersGamesFinished, CPlayer, r->m_seasonPitching.m_gamesFinished, PLAIN, none)                \
    X(ComparePlayersRunnersLeft, CPlayer, r->m_seasonPitching.m_runnersLeft, PLAIN, none)                    \
    X(ComparePlayersRunnersLeftScored, CPlayer, r->m_seasonPitching.m_runnersLeftScored, PLAIN, none)        \
    X(ComparePlayersRunnersLeftScoredPct, CPlayer, r->m_seasonPitching.m_runnersLeftScoredPct, PLAIN, none)  \
    X(ComparePlayersInheritedRunners, CPlayer, r->m_seasonPitching.m_inheritedRunners, PLAIN, none)          \
    X(ComparePlayersInheritedRunnersScored, CPlayer, r->m_seasonPitching.m_inheritedRunnersScored, PLAIN,    \
      none)                                                                                                  \
    X(ComparePlayersInheritedRunnersScoredPct, CPlayer, r->m_seasonPitching.m_inheritedRunnersScoredPct,     \
      PLAIN, none)                                                                                           \
    X(ComparePlayersAtBatsAgainst, CPlayer, r->m_seasonPitching.m_atBats, PLAIN, none)                       \
    X(ComparePlayersSacrificeFliesAllowed, CPlayer, r->m_seasonPitching.m_sacFlies, PLAIN, none)             \
    X(ComparePlayersSacrificeHitsAllowed, CPlayer, r->m_seasonPitching.m_sacHits, PLAIN, none)               \
    X(ComparePlayersBalks, CPlayer, r->m_seasonPitching.m_balks, PLAIN, none)                                \
    X(ComparePlayersStolenBasesAllowed, CPlayer, r->m_seasonPitching.m_stolenBasesAllowed, PLAIN, none)      \
    X(ComparePlayersRunnersCaughtStealing, CPlayer, r->m_seasonPitching.m_caughtStealing, PLAIN, none)       \
    X(ComparePlayersDoublePlaysInduced, CPlayer, r->m_seasonPitching.m_doublePlays, PLAIN, none)             \
    X(ComparePlayersComponentEra, CPlayer, r->m_seasonPitching.m_componentEra, PLAIN, none)                  \
    X(ComparePlayersRunSupportPerGame, CPlayer, r->m_seasonPitching.m_runSupportPerNine, PLAIN, none)        \
    X(ComparePlayersAverageAllowedVsLeft, CPlayer, r->m_pitchingVsLeft.m_avgAgainst, PLAIN, none)            \
    X(ComparePlayersAverageAllowedVsRight, CPlayer, r->m_pitchingVsRight.m_avgAgainst, PLAIN, none)          \
    /* The work pitching line the caller fills before sorting. */                                            \
    X(ComparePlayersRecentRbiAgainst, CPlayer, r->m_recentPitching.m_rbiAgainst, PLAIN, none)                \
    X(ComparePlayersRecentRunsAllowed, CPlayer, r->m_recentPitching.m_runs, PLAIN, none)                     \
    X(ComparePlayersRecentAverageAgainst, CPlayer, r->m_recentPitching.m_avgAgainst, PLAIN, none)            \
    X(ComparePlayersRecentOnBasePctAgainst, CPlayer, r->m_recentPitching.m_obpAgainst, PLAIN, none)          \
    X(ComparePlayersRecentSluggingPctAgainst, CPlayer, r->m_recentPitching.m_slgAgainst, PLAIN, none)        \
    X(ComparePlayersRecentEarnedRuns, CPlayer, r->m_recentPitching.m_earnedRuns, PLAIN, none)                \
    X(ComparePlayersRecentGamesPitched, CPlayer, r->m_recentPitching.m_games, PLAIN, none)                   \
    X(ComparePlayersRecentGamesStarted, CPlayer, r->m_recentPitching.m_gamesStarted, PLAIN, none)            \
    X(ComparePlayersRecentWins, CPlayer, r->m_recentPitching.m_wins, PLAIN, none)                            \
    X(ComparePlayersRecentLosses, CPlayer, r->m_recentPitching.m_losses, PLAIN, none)                        \
    X(ComparePlayersRecentSaves, CPlayer, r->m_recentPitching.m_saves, PLAIN, none)                          \
    X(ComparePlayersRecentEra, CPlayer, r->m_recentPitching.m_era, PITCHER, none)                            \
    X(ComparePlayersRecentInningsPitched, CPlayer, InningsPitched(r->m_recentPitching), PLAIN, none)         \
    X(ComparePlayersRecentHitsAllowed, CPlayer, r->m_recentPitching.m_hits, PLAIN, none)                     \
    X(ComparePlayersRecentWalksAllowed, CPlayer, r->m_recentPitching.m_walks, PLAIN, none)                   \
    X(ComparePlayersRecentStrikeoutsPitched, CPlayer, r->m_recentPitching.m_strikeouts, PLAIN, none)         \
    X(ComparePlayersRecentDoublesAllowed, CPlayer, r->m_recentPitching.m_doubles, PLAIN, none)               \
    X(ComparePlayersRecentTriplesAllowed, CPlayer, r->m_recentPitching.m_triples, PLAIN, none)               \
    X(ComparePlayersRecentHomeRunsAllowed, CPlayer, r->m_recentPitching.m_homeRuns, PLAIN, none)             \
    X(ComparePlayersRecentCompleteGames, CPlayer, r->m_recentPitching.m_completeGames, PLAIN, none)          \
    X(ComparePlayersRecentShutouts, CPlayer, r->m_recentPitching.m_shutouts, PLAIN, none)                    \
    X(ComparePlayersRecentAtBatsAgainst, CPlayer, r->m_recentPitching.m_atBats, PLAIN, none)                 \
    /* Talent, display grades, running, bunting, role and defence. */                                        \
    X(ComparePlayersHitsTalent, CPlayer, r->m_battingTalent[0], PLAIN, none)                                 \
    X(ComparePlayersDoublesTalent, CPlayer, r->m_battingTalent[1], PLAIN, none)                              \
    X(ComparePlayersTriplesTalent, CPlayer, r->m_battingTalent[2], PLAIN, none)                              \
    X(ComparePlayersHomersTalent, CPlayer, r->m_battingTalent[3], PLAIN, none)                               \
    X(ComparePlayersWalksTalent, CPlayer, r->m_battingTalent[5], PLAIN, none)                                \
    X(ComparePlayersStrikeoutsTalent, CPlayer, r->m_battingTalent[4], PLAIN, none)                           \
    X(ComparePlayersAverageRating, CPlayer, r->m_battingDisplayGrades[6], PLAIN, none)                       \
    X(ComparePlayersDoublesRating, CPlayer, r->m_battingDisplayGrades[7], PLAIN, none)                       \
    X(ComparePlayersTriplesRating, CPlayer, r->m_battingDisplayGrades[8], PLAIN, none)                       \
    X(ComparePlayersHomeRunRating, CPlayer, r->m_battingDisplayGrades[9], PLAIN, none)                       \
    X(ComparePlayersWalkRating, CPlayer, r->m_battingDisplayGrades[11], PLAIN, none)                         \
    X(ComparePlayersStrikeoutRating, CPlayer, r->m_battingDisplayGrades[10], PLAIN, none)                    \
    X(ComparePlayersAverageRatingVsLeft, CPlayer, r->m_battingDisplayGrades[12], PLAIN, none)                \
    X(ComparePlayersHomeRunRatingVsLeft, CPlayer, r->m_battingDisplayGrades[15], PLAIN, none)                \
    X(ComparePlayersAverageRatingVsRight, CPlayer, r->m_battingDisplayGrades[0], PLAIN, none)                \
    X(ComparePlayersHomeRunRatingVsRight, CPlayer, r->m_battingDisplayGrades[3], PLAIN, none)                \
    X(ComparePlayersSpColumn, CPlayer, r->m_speed, PLAIN, none)                                              \
    X(ComparePlayersStaColumn, CPlayer, r->m_stealing, PLAIN, none)                                          \
    X(ComparePlayersBhColumn, CPlayer, r->m_buntForHit, PLAIN, none)                                         \
    X(ComparePlayersBsColumn, CPlayer, r->m_sacrificeBunt, PLAIN, none)                                      \
    X(ComparePlayersHitsAllowedTalent, CPlayer, r->m_pitchingTalent[0], PLAIN, none)                         \
    X(ComparePlayersDoublesAllowedTalent, CPlayer, r->m_pitchingTalent[1], PLAIN, none)                      \
    X(ComparePlayersHomersAllowedTalent, CPlayer, r->m_pitchingTalent[3], PLAIN, none)                       \
    X(ComparePlayersWalksAllowedTalent, CPlayer, r->m_pitchingTalent[5], PLAIN, none)                        \
    X(ComparePlayersStrikeoutsPitchedTalent, CPlayer, r->m_pitchingTalent[4], PLAIN, none)                   \
    X(ComparePlayersEraRating, CPlayer, r->m_pitchingDisplayGrades[0], PLAIN, none)                          \
    X(ComparePlayersAverageAllowedRating, CPlayer, r->m_pitchingDisplayGrades[1], PLAIN, none)               \
    X(ComparePlayersDoublesAllowedRating, CPlayer, r->m_pitchingDisplayGrades[2], PLAIN, none)               \
    X(ComparePlayersHomeRunsAllowedRating, CPlayer, r->m_pitchingDisplayGrades[4], PLAIN, none)              \
    X(ComparePlayersWalksAllowedRating, CPlayer, r->m_pitchingDisplayGrades[6], PLAIN, none)                 \
    X(ComparePlayersStrikeoutsPitchedRating, CPlayer, r->m_pitchingDisplayGrades[5], PLAIN, none)            \
    X(ComparePlayersAverageAllowedRatingVsRight, CPlayer, r->m_pitchingDisplayGrades[7], PLAIN, none)        \
    X(ComparePlayersAverageAllowedRatingVsLeft, CPlayer, r->m_pitchingDisplayGrades[14], PLAIN, none)        \
    X(ComparePlayersStrikeoutRatingVsRight, CPlayer, r->m_pitchingDisplayGrades[11], PLAIN, none)            \
    X(ComparePlayersStrikeoutRatingVsLeft, CPlayer, r->m_pitchingDisplayGrades[18], PLAIN, none)             \
    X(ComparePlayersRole, CPlayer, r->m_pitcherRole, CHAIN, ComparePlayersName)                              \
    X(ComparePlayersDsColumn, CPlayer, r->m_durationAsStarter, PLAIN, none)                                  \
    X(ComparePlayersDrColumn, CPlayer, r->m_durationAsReliever, PLAIN, none)                                 \
    X(ComparePlayersPitcherDefense, CPlayer, r->m_defense[1], PLAIN, none)                                   \
    X(ComparePlayersCatcherDefense, CPlayer, r->m_defense[2], PLAIN, none)                                   \
    X(ComparePlayersFirstBaseDefense, CPlayer, r->m_defense[3], PLAIN, none)                                 \
    X(ComparePlayersSecondBaseDefense, CPlayer, r->m_defense[4], PLAIN, none)                                \
    X(ComparePlayersThirdBaseDefense, CPlayer, r->m_defense[5], PLAIN, none)                                 \
    X(ComparePlayersShortstopDefense, CPlayer, r->m_defense[6], PLAIN, none)                                 \
    X(ComparePlayersLeftFieldDefense, CPlayer, r->m_defense[7], PLAIN, none)                                 \
    X(ComparePlayersCenterFieldDefense, CPlayer, r->m_defense[8], PLAIN, none)                               \
    X(ComparePlayersRightFieldDefense, CPlayer, r->m_defense[9], PLAIN, none)                                \
    /* The fielding line of position g_sortFieldingPosition (empty outside 1..9). */                         \
    X(ComparePlayersFieldingPct, CPlayer, SortFielding(r).m_fieldingPct, PLAIN, none)                        \
    X(ComparePlayersPutouts, CPlayer, SortFielding(r).m_putouts, PLAIN, none)                                \
    X(ComparePlayersAssists, CPlayer, SortFielding(r).m_assists, PLAIN, none)                                \
    X(ComparePlayersTotalChances, CPlayer, SortFielding(r).m_totalChances, PLAIN, none)                      \
    X(ComparePlayersErrors, CPlayer, SortFielding(r).m_errors, PLAIN, none)                                  \
    X(ComparePlayersDefensiveInnings, CPlayer, DefensiveInnings(SortFielding(r)), PLAIN, none)               \
    X(ComparePlayersDoublePlays, CPlayer, SortFielding(r).m_doublePlays, PLAIN, none)                        \
    X(ComparePlayersRunnersThrownOut, CPlayer, SortFielding(r).m_runnersThrownOut, PLAIN, none)              \
    X(ComparePlayersRunnersThrownOutPct, CPlayer, SortFielding(r).m_thrownOutPct, PLAIN, none)               \
    X(ComparePlayersPassedBalls, CPlayer, SortFielding(r).m_passedBalls, PLAIN, none)                        \
    X(ComparePlayersFieldingGamesStarted, CPlayer, SortFielding(r).m_gamesStarted, PLAIN, none)              \
    X(ComparePlayersFieldingGames, CPlayer, SortFielding(r).m_games, PLAIN, none)                            \
    /* Overall values, read as unsigned 16-bit. */                                                           \
    X(ComparePlayersOverallValue, CPlayer, static_cast<uint16_t>(r->m_overallValues[0]), PLAIN, none)        \
    X(ComparePlayersOverallValue1, CPlayer, static_cast<uint16_t>(r->m_overallValues[1]), PLAIN, none)       \
    X(ComparePlayersOverallValue2, CPlayer, static_cast<uint16_t>(r->m_overallValues[2]), PLAIN, none)       \
    X(ComparePlayersOffenceValue1, CPlayer, static_cast<uint16_t>(r->m_overallValues[4]), PLAIN, none)       \
    X(ComparePlayersOffenceValue2, CPlayer, static_cast<uint16_t>(r->m_overallValues[5]), PLAIN, none)       \
    X(ComparePlayersSpeedValue, CPlayer, static_cast<uint16_t>(r->m_overallValues[6]), PLAIN, none)          \
    X(ComparePlayersPotentialValue, CPlayer, static_cast<uint16_t>(r->m_overallValues[7]), PLAIN, none)      \
    X(ComparePlayersValuePlusPotential, CPlayer, static_cast<uint16_t>(r->m_overallValues[8]), PLAIN, none)  \
    X(ComparePlayersOverallGrade, CPlayer, static_cast<uint16_t>(r->m_overallValues[9]), PLAIN, none)        \
    X(ComparePlayersOverallGrade1, CPlayer, static_cast<uint16_t>(r->m_overallValues[11]), PLAIN, none)      \
    X(ComparePlayersOverallGrade2, CPlayer, static_cast<uint16_t>(r->m_overallValues[10]), PLAIN, none)      \
    /* This season's streaks and career highs. */                                                            \
    X(ComparePlayersLongestHittingStreak, CPlayer, r->m_streaks[STREAK_LONGEST_HITTING], PLAIN, none)        \
    X(ComparePlayersCurrentHittingStreak, CPlayer, r->m_streaks[STREAK_CURRENT_HITTING], PLAIN, none)        \
    X(ComparePlayersLongestHomeRunStreak, CPlayer, r->m_streaks[STREAK_LONGEST_HOME_RUN], PLAIN, none)       \
    X(ComparePlayersCurrentHomeRunStreak, CPlayer, r->m_streaks[STREAK_CURRENT_HOME_RUN], PLAIN, none)       \
    X(ComparePlayersLongestRunStreak, CPlayer, r->m_streaks[STREAK_LONGEST_RUNS], PLAIN, none)               \
    X(ComparePlayersCurrentRunStreak, CPlayer, r->m_streaks[STREAK_CURRENT_RUNS], PLAIN, none)               \
    X(ComparePlayersLongestRbiStreak, CPlayer, r->m_streaks[STREAK_LONGEST_RBI], PLAIN, none)                \
    X(ComparePlayersCurrentRbiStreak, CPlayer, r->m_streaks[STREAK_CURRENT_RBI], PLAIN, none)                \
    X(ComparePlayersCurrentLosingStreak, CPlayer, r->m_streaks[STREAK_CURRENT_LOSING], PLAIN, none)          \
    X(ComparePlayersCurrentWinningStreak, CPlayer, r->m_streaks[STREAK_CURRENT_WINNING], PLAIN, none)        \
    X(ComparePlayersLongestLosingStreak, CPlayer, r->m_streaks[STREAK_LONGEST_LOSING], PLAIN, none)          \
    X(ComparePlayersLongestWinningStreak, CPlayer, r->m_streaks[STREAK_LONGEST_WINNING], PLAIN, none)        \
    X(ComparePlayersCurrentHomeLosingStreak, CPlayer, r->m_streaks[STREAK_CURRENT_HOME_LOSING], PLAIN, none) \
    X(ComparePlayersCurrentHomeWinningStreak, CPlayer, r->m_streaks[STREAK_CURRENT_HOME_WINNING], PLAIN,     \
      none)                                                                                                  \
    X(ComparePlayersLongestHomeLosingStreak, CPlayer, r->m_streaks[STREAK_LONGEST_HOME_LOSING], PLAIN, none) \
    X(ComparePlayersLongestHomeWinningStreak, CPlayer, r->m_streaks[STREAK_LONGEST_HOME_WINNING], PLAIN,     \
      none)                                                                                                  \
    X(ComparePlayersCurrentAwayLosingStreak, CPlayer, r->m_streaks[STREAK_CURRENT_AWAY_LOSING], PLAIN, none) \
    X(ComparePlayersCurrentAwayWinningStreak, CPlayer, r->m_streaks[STREAK_CURRENT_AWAY_WINNING], PLAIN,     \
      none)                                                                                                  \
    X(ComparePlayersLongestAwayLosingStreak, CPlayer, r->m_streaks[STREAK_LONGEST_AWAY_LOSING], PLAIN, none) \
    X(ComparePlayersLongestAwayWinningStreak, CPlayer, r->m_streaks[STREAK_LONGEST_AWAY_WINNING], PLAIN,     \
      none)                                                                                                  \
    X(ComparePlayersConsecutiveSavesConverted, CPlayer, r->m_consecutiveSavesConverted, PLAIN, none)         \
    X(ComparePlayersMostStrikeoutsInGame, CPlayer, r->m_careerHighs[CAREER_HIGH_STRIKEOUTS], PLAIN, none)    \
    X(ComparePlayersMostWalksInGame, CPlayer, r->m_careerHighs[CAREER_HIGH_WALKS_ALLOWED], PLAIN, none)      \
    X(ComparePlayersMostHitsAllowedInGame, CPlayer, r->m_careerHighs[CAREER_HIGH_HITS_ALLOWED], PLAIN, none) \
    X(ComparePlayersCareerLongestWinningStreak, CPlayer, r->m_careerHighs[CAREER_HIGH_WINNING_STREAK],       \
      PLAIN, none)                                                                                           \
    X(ComparePlayersCareerLongestLosingStreak, CPlayer, r->m_careerHighs[CAREER_HIGH_LOSING_STREAK], PLAIN,  \
      none)                                                                                                  \
    X(ComparePlayersMostRbiInGame, CPlayer, r->m_careerHighs[CAREER_HIGH_RBI], PLAIN, none)                  \
    X(ComparePlayersMostHitsInGame, CPlayer, r->m_careerHighs[CAREER_HIGH_HITS], PLAIN, none)                \
    X(ComparePlayersMostHomeRunsInGame, CPlayer, r->m_careerHighs[CAREER_HIGH_HOME_RUNS], PLAIN, none)       \
    X(ComparePlayersMostRunsInGame, CPlayer, r->m_careerHighs[CAREER_HIGH_RUNS], PLAIN, none)                \
    /* Scratch score and contract. */                                                                        \
    X(ComparePlayersSortScore, CPlayer, r->m_sortScore, PLAIN, none)                                         \
    X(ComparePlayersGameScore, CPlayer, r->m_selectionScore, PLAIN, none)                                    \
    X(ComparePlayersSalary, CPlayer, r->m_contract.m_salary, PLAIN, none)                                    \
    X(ComparePlayersContractYearsLeft, CPlayer, r->m_contract.m_years, PLAIN, none)                          \
    X(ComparePlayersExtensionSalary, CPlayer, r->m_extension.m_salary, PLAIN, none)                          \
    X(ComparePlayersExtensionYears, CPlayer, r->m_extension.m_years, PLAIN, none)                            \
    /* "Real life": the previous-season lines (an imported player's real season). */                         \
    X(ComparePlayersBattingAverageRealLife, CPlayer, r->m_previousSeasonBatting.m_avg, PLAIN, none)          \
    X(ComparePlayersAtBatsRealLife, CPlayer, r->m_previousSeasonBatting.m_atBats, PLAIN, none)               \
    X(ComparePlayersHitsRealLife, CPlayer, r->m_previousSeasonBatting.m_hits, PLAIN, none)                   \
    X(ComparePlayersDoublesRealLife, CPlayer, r->m_previousSeasonBatting.m_doubles, PLAIN, none)             \
    X(ComparePlayersTriplesRealLife, CPlayer, r->m_previousSeasonBatting.m_triples, PLAIN, none)             \
    X(ComparePlayersHomeRunsRealLife, CPlayer, r->m_previousSeasonBatting.m_homeRuns, PLAIN, none)           \
    X(ComparePlayersRunsBattedInRealLife, CPlayer, r->m_previousSeasonBatting.m_rbi, PLAIN, none)            \
    X(ComparePlayersRunsRealLife, CPlayer, r->m_previousSeasonBatting.m_runs, PLAIN, none)                   \
    X(ComparePlayersWalksRealLife, CPlayer, r->m_previousSeasonBatting.m_walks, PLAIN, none)                 \
    X(ComparePlayersStrikeoutsRealLife, CPlayer, r->m_previousSeasonBatting.m_strikeouts, PLAIN, none)       \
    X(ComparePlayersSluggingPctRealLife, CPlayer, r->m_previousSeasonBatting.m_slg, PLAIN, none)             \
    X(ComparePlayersOnBasePlusSluggingRealLife, CPlayer, r->m_previousSeasonBatting.m_ops, PLAIN, none)      \
    X(ComparePlayersOnBasePctRealLife, CPlayer, r->m_previousSeasonBatting.m_obp, PLAIN, none)               \
    X(ComparePlayersStolenBasesRealLife, CPlayer, r->m_previousSeasonBatting.m_stolenBases, PLAIN, none)     \
    X(ComparePlayersCaughtStealingRealLife, CPlayer, r->m_previousSeasonBatting.m_caughtStealing, PLAIN,     \
      none)                                                                                                  \
    X(ComparePlayersAverageVsLeftRealLife, CPlayer, r->m_previousBattingVsLeft.m_avg, PLAIN, none)           \
    X(ComparePlayersSluggingVsLeftRealLife, CPlayer, r->m_previousBattingVsLeft.m_slg, PLAIN, none)          \
    X(ComparePlayersAverageVsRightRealLife, CPlayer, r->m_previousBattingVsRight.m_avg, PLAIN, none)         \
    X(ComparePlayersSluggingVsRightRealLife, CPlayer, r->m_previousBattingVsRight.m_slg, PLAIN, none)        \
    X(ComparePlayersGamesPitchedRealLife, CPlayer, r->m_previousSeasonPitching.m_games, PLAIN, none)         \
    X(ComparePlayersGamesStartedRealLife, CPlayer, r->m_previousSeasonPitching.m_gamesStarted, PLAIN, none)  \
    X(ComparePlayersWinsRealLife, CPlayer, r->m_previousSeasonPitching.m_wins, PLAIN, none)                  \
    X(ComparePlayersLossesRealLife, CPlayer, r->m_previousSeasonPitching.m_losses, PLAIN, none)              \
    X(ComparePlayersSavesRealLife, CPlayer, r->m_previousSeasonPitching.m_saves, PLAIN, none)                \
    X(ComparePlayersEraRealLife, CPlayer, r->m_previousSeasonPitching.m_era, PLAIN, none)                    \
    X(ComparePlayersInningsPitchedRealLife, CPlayer, InningsPitched(r->m_previousSeasonPitching), PLAIN,     \
      none)                                                                                                  \
    X(ComparePlayersHitsAllowedRealLife, CPlayer, r->m_previousSeasonPitching.m_hits, PLAIN, none)           \
    X(ComparePlayersWalksAllowedRealLife, CPlayer, r->m_previousSeasonPitching.m_walks, PLAIN, none)         \
    X(ComparePlayersStrikeoutsPitchedRealLife, CPlayer, r->m_previousSeasonPitching.m_strikeouts, PLAIN,     \
      none)                                                                                                  \
    X(ComparePlayersAverageAllowedVsLeftRealLife, CPlayer, r->m_previousPitchingVsLeft.m_avgAgainst, PLAIN,  \
      none)                                                                                                  \
    X(ComparePlayersAverageAllowedVsRightRealLife, CPlayer, r->m_previousPitchingVsRight.m_avgAgainst,       \
      PLAIN, none)                                                                                           \
    X(ComparePlayersBattersFacedRealLife, CPlayer, r->m_previousSeasonPitching.m_battersFaced, PLAIN, none)  \
    X(ComparePlayersDoublesAllowedRealLife, CPlayer, r->m_previousSeasonPitching.m_doubles, PLAIN, none)     \
    X(ComparePlayersTriplesAllowedRealLife, CPlayer, r->m_previousSeasonPitching.m_triples, PLAIN, none)     \
    X(ComparePlayersHomeRunsAllowedRealLife, CPlayer, r->m_previousSeasonPitching.m_homeRuns, PLAIN, none)   \
    X(ComparePlayersWildPitchesRealLife, CPlayer, r->m_previousSeasonPitching.m_wildPitches, PLAIN, none)    \
    X(ComparePlayersCompleteGamesRealLife, CPlayer, r->m_previousSeasonPitching.m_completeGames, PLAIN,      \
      none)                                                                                                  \
    X(ComparePlayersShutoutsRealLife, CPlayer, r->m_previousSeasonPitching.m_shutouts, PLAIN, none)          \
    X(ComparePlayersRunsPerNineRealLife, CPlayer, r->m_previousSeasonPitching.m_runnersPerNine, PLAIN, none) \
    X(ComparePlayersHitsPerNineRealLife, CPlayer, r->m_previousSeasonPitching.m_hitsPerNine, PLAIN, none)    \
    X(ComparePlayersWalksPerNineRealLife, CPlayer, r->m_previousSeasonPitching.m_walksPerNine, PLAIN, none)

// Career totals of the player record (history rows plus this season); the pitching totals
// compare only when the first record is a pitcher.
#define KORVANE_CAREER_SORT_KEYS(X)                                                                          \
    X(ComparePlayersCareerEra, CPlayer, GetCareerEra(*r), PITCHER, none)                                     \
    X(ComparePlayersCareerWins, CPlayer, GetCareerWins(*r), PITCHER, none)                                   \
    X(ComparePlayersCareerLosses, CPlayer, GetCareerLosses(*r), PITCHER, none)                               \
    X(ComparePlayersCareerSaves, CPlayer, GetCareerSaves(*r), PITCHER, none)                                 \
    X(ComparePlayersCareerStrikeoutsPitched, CPlayer, GetCareerPitchingStrikeouts(*r), PITCHER, none)        \
    X(ComparePlayersCareerWalksAllowed, CPlayer, GetCareerWalksAllowed(*r), PITCHER, none)                   \
    X(ComparePlayersCareerShutouts, CPlayer, GetCareerShutouts(*r), PITCHER, none)                           \
    X(ComparePlayersCareerCompleteGames, CPlayer, GetCareerCompleteGames(*r), PITCHER, none)                 \
    X(ComparePlayersCareerInningsPitched, CPlayer, GetCareerInningsPitched(*r), PITCHER, none)               \
    X(ComparePlayersCareerBattingAverage, CPlayer, GetCareerBattingAverage(*r), PLAIN, none)                 \
    X(ComparePlayersCareerHits, CPlayer, GetCareerHits(*r), PLAIN, none)                                     \
    X(ComparePlayersCareerRuns, CPlayer, GetCareerRuns(*r), PLAIN, none)                                     \
    X(ComparePlayersCareerRbi, CPlayer, GetCareerRbi(*r), PLAIN, none)                                       \
    X(ComparePlayersCareerHomeRuns, CPlayer, GetCareerHomeRuns(*r), PLAIN, none)                             \
    X(ComparePlayersCareerTriples, CPlayer, GetCareerTriples(*r), PLAIN, none)                               \
    X(ComparePlayersCareerDoubles, CPlayer, GetCareerDoubles(*r), PLAIN, none)                               \
    X(ComparePlayersCareerWalks, CPlayer, GetCareerWalks(*r), PLAIN, none)                                   \
    X(ComparePlayersCareerStolenBases, CPlayer, GetCareerStolenBases(*r), PLAIN, none)

// Team records. Equal games behind: the larger winning percentage first, whatever the
// direction.
#define KORVANE_TEAM_SORT_KEYS(X)                                                                            \
    X(CompareTeamsWinPct, CTeam, r->m_winPct, PLAIN, none)                                                   \
    X(CompareTeamsName, CTeam, sortdetail::FieldText(r->m_name), TEXT, none)                                 \
    X(CompareTeamsGamesBehind, CTeam, r->m_gamesBehind, WINPCT, CompareTeamsWinPct)

// Coach records: the int keys compare their low byte as a one-character text.
#define KORVANE_COACH_SORT_KEYS(X)                                                                           \
    X(CompareCoachesName, CCoach, sortdetail::FieldText(r->m_lastName), TEXT, none)                          \
    X(CompareCoachesExperience, CCoach, r->m_experience, LOWBYTE, none)                                      \
    X(CompareCoachesHittingCoachSkill, CCoach, r->m_hittingCoach, LOWBYTE, none)                             \
    X(CompareCoachesPitchingCoachSkill, CCoach, r->m_pitchingCoach, LOWBYTE, none)                           \
    X(CompareCoachesScoutHittingSkill, CCoach, r->m_scoutHitting, LOWBYTE, none)                             \
    X(CompareCoachesScoutPitchingSkill, CCoach, r->m_scoutPitching, LOWBYTE, none)                           \
    X(CompareCoachesDevelopHittingSkill, CCoach, r->m_developHitting, LOWBYTE, none)                         \
    X(CompareCoachesDevelopPitchingSkill, CCoach, r->m_developPitching, LOWBYTE, none)                       \
    X(CompareCoachesType, CCoach, r->m_type, LOWBYTE, none)                                                  \
    X(CompareCoachesAge, CCoach, r->m_age, LOWBYTE, none)                                                    \
    X(CompareCoachesWorkPreference, CCoach, r->m_workPreference, LOWBYTE, none)                              \
    X(CompareCoachesOverallRating, CCoach, r->m_overall, LOWBYTE, none)

// The declaring macro uses only the name and record type of a row and drops the key, so the
// forward declarations above are enough here; the full record types are needed where the bodies
// are made. Declaring everything first also lets a row name a `next` that comes later in its
// table: ComparePlayersPosition passes ties to ComparePlayersRole, far below it, and that passes
// ties to ComparePlayersName. Two players of the same position and role are thus ordered by last
// name. A chain must end in a row without `next`, or equal records would call round without end.
KORVANE_PLAYER_SORT_KEYS(KORVANE_DECLARE_SORT_PREDICATE)
KORVANE_CAREER_SORT_KEYS(KORVANE_DECLARE_SORT_PREDICATE)
KORVANE_TEAM_SORT_KEYS(KORVANE_DECLARE_SORT_PREDICATE)
KORVANE_COACH_SORT_KEYS(KORVANE_DECLARE_SORT_PREDICATE)
