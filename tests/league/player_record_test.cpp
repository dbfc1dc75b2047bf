// The stored player record: every named field lands at its byte in players.dat, every byte
// round-trips, and the bounded accessors stay inside the record whatever it holds.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "league/Player.h"
#include "support/RecordingLeagueUi.h"
#include "support/TempFolder.h"

namespace {

// One row of the expected file layout. The offset is typed by hand while the address comes from
// the compiler's placement of the member, so a member that moves inside the struct makes the two
// disagree and fails the save test.
struct CFieldRow {
    // Printed when a comparison fails, which is how a wrong byte is traced back to its member.
    const char* name;
    // Counted from the start of one record, not of the file: ReadSlot cuts the record out before
    // the offset is applied.
    std::size_t offset; // in players.dat's record
    // Comes from sizeof the member, so a row naming a whole array or inner line covers all of its
    // bytes.
    std::size_t size;
    // A function and not a plain offset, because rows also reach nested members, array elements
    // and the reference returned by RejectedOffers(). It gives the place in the record passed in,
    // so it is valid only as long as that record lives.
    void* (*address)(CPlayerRecord&);
};

// Builds a row from a member expression and its offset in the file. The sizeof operand is not
// evaluated, so declval needs no real record. The lambda captures nothing, which is what lets it
// turn into the plain function pointer of the row. RejectedOffers() fits as a member only because
// it returns an lvalue reference, whose address can be taken.
#define FIELD(member, offset)                                                                                \
    CFieldRow {                                                                                              \
#member, offset, sizeof(std::declval <CPlayerRecord&>().member),                                     \
            [](CPlayerRecord & r) -> void* { return &r.member; }                                             \
    }

// Whole members at their offsets, and the fields of one instance of each inner layout.
const CFieldRow FIELD_ROWS[] = {
    // Season batting line at 0.
    FIELD(m_seasonBatting.m_avg, 0),
    FIELD(m_seasonBatting.m_obp, 8),
    FIELD(m_seasonBatting.m_slg, 16),
    FIELD(m_seasonBatting.m_runsCreated, 24),
    FIELD(m_seasonBatting.m_runsCreatedPer27, 32),
    FIELD(m_seasonBatting.m_isolatedPower, 40),
    FIELD(m_seasonBatting.m_totalAverage, 48),
    FIELD(m_seasonBatting.m_ops, 56),
    FIELD(m_seasonBatting.m_stolenBasePct, 64),
    FIELD(m_seasonBatting.m_plateAppearances, 72),
    FIELD(m_seasonBatting.m_atBats, 74),
    FIELD(m_seasonBatting.m_hits, 76),
    FIELD(m_seasonBatting.m_strikeouts, 78),
    FIELD(m_seasonBatting.m_totalBases, 80),
    FIELD(m_seasonBatting.m_singles, 82),
    FIELD(m_seasonBatting.m_doubles, 83),
    FIELD(m_seasonBatting.m_triples, 84),
    FIELD(m_seasonBatting.m_homeRuns, 85),
    FIELD(m_seasonBatting.m_stolenBases, 86),
    FIELD(m_seasonBatting.m_caughtStealing, 87),
    FIELD(m_seasonBatting.m_rbi, 88),
    FIELD(m_seasonBatting.m_runs, 89),
    FIELD(m_seasonBatting.m_walks, 90),
    FIELD(m_seasonBatting.m_intentionalWalks, 91),
    FIELD(m_seasonBatting.m_hitByPitch, 92),
    FIELD(m_seasonBatting.m_sacHits, 93),
    FIELD(m_seasonBatting.m_sacFlies, 94),
    FIELD(m_seasonBatting.m_catcherInterference, 95),
    FIELD(m_seasonBatting.m_groundedIntoDoublePlays, 96),
    FIELD(m_seasonBatting.m_games, 97),
    FIELD(m_seasonBatting.m_gamesStarted, 98),
    FIELD(m_seasonBatting.m_gameWinningHits, 99),
    FIELD(m_seasonBatting.m_extraBaseHits, 100),
    FIELD(m_previousSeasonBatting, 104),
    // A batting split line at 208.
    FIELD(m_battingVsLeft.m_avg, 208),
    FIELD(m_battingVsLeft.m_obp, 216),
    FIELD(m_battingVsLeft.m_slg, 224),
    FIELD(m_battingVsLeft.m_atBats, 232),
    FIELD(m_battingVsLeft.m_hits, 234),
    FIELD(m_battingVsLeft.m_strikeouts, 236),
    FIELD(m_battingVsLeft.m_plateAppearances, 238),
    FIELD(m_battingVsLeft.m_totalBases, 242),
    FIELD(m_battingVsLeft.m_games, 244),
    FIELD(m_battingVsLeft.m_doubles, 245),
    FIELD(m_battingVsLeft.m_triples, 246),
    FIELD(m_battingVsLeft.m_homeRuns, 247),
    FIELD(m_battingVsLeft.m_runs, 248),
    FIELD(m_battingVsLeft.m_rbi, 249),
    FIELD(m_battingVsLeft.m_stolenBases, 250),
    FIELD(m_battingVsLeft.m_caughtStealing, 251),
    FIELD(m_battingVsLeft.m_walks, 252),
    FIELD(m_battingVsLeft.m_sacHits, 253),
    FIELD(m_battingVsLeft.m_sacFlies, 254),
    FIELD(m_battingVsLeft.m_hitByPitch, 255),
    FIELD(m_battingVsRight, 256),
    FIELD(m_previousBattingVsLeft, 304),
    FIELD(m_previousBattingVsRight, 352),
    // Season pitching line at 400.
    FIELD(m_seasonPitching.m_innings, 400),
    FIELD(m_seasonPitching.m_inningsAsStarter, 402),
    FIELD(m_seasonPitching.m_thirds, 404),
    FIELD(m_seasonPitching.m_atBats, 406),
    FIELD(m_seasonPitching.m_totalBases, 408),
    FIELD(m_seasonPitching.m_hits, 410),
    FIELD(m_seasonPitching.m_strikeouts, 412),
    FIELD(m_seasonPitching.m_battersFaced, 414),
    FIELD(m_seasonPitching.m_runSupport, 416),
    FIELD(m_seasonPitching.m_walks, 418),
    FIELD(m_seasonPitching.m_games, 420),
    FIELD(m_seasonPitching.m_gamesStarted, 421),
    FIELD(m_seasonPitching.m_rbiAgainst, 422),
    FIELD(m_seasonPitching.m_wins, 423),
    FIELD(m_seasonPitching.m_losses, 424),
    FIELD(m_seasonPitching.m_saves, 425),
    FIELD(m_seasonPitching.m_singles, 426),
    FIELD(m_seasonPitching.m_doubles, 427),
    FIELD(m_seasonPitching.m_sacHits, 428),
    FIELD(m_seasonPitching.m_sacFlies, 429),
    FIELD(m_seasonPitching.m_triples, 430),
    FIELD(m_seasonPitching.m_homeRuns, 431),
    FIELD(m_seasonPitching.m_runs, 432),
    FIELD(m_seasonPitching.m_earnedRuns, 433),
    FIELD(m_seasonPitching.m_balks, 434),
    FIELD(m_seasonPitching.m_catcherInterference, 435),
    FIELD(m_seasonPitching.m_intentionalWalks, 436),
    FIELD(m_seasonPitching.m_wildPitches, 437),
    FIELD(m_seasonPitching.m_hitBatsmen, 438),
    FIELD(m_seasonPitching.m_gamesFinished, 439),
    FIELD(m_seasonPitching.m_doublePlays, 440),
    FIELD(m_seasonPitching.m_qualityStarts, 441),
    FIELD(m_seasonPitching.m_runnersLeft, 442),
    FIELD(m_seasonPitching.m_runnersLeftScored, 443),
    FIELD(m_seasonPitching.m_saveOpportunities, 444),
    FIELD(m_seasonPitching.m_blownSaves, 445),
    FIELD(m_seasonPitching.m_inheritedRunners, 446),
    FIELD(m_seasonPitching.m_inheritedRunnersScored, 447),
    FIELD(m_seasonPitching.m_reliefAppearances, 448),
    FIELD(m_seasonPitching.m_completeGames, 449),
    FIELD(m_seasonPitching.m_shutouts, 450),
    FIELD(m_seasonPitching.m_stolenBasesAllowed, 451),
    FIELD(m_seasonPitching.m_caughtStealing, 452),
    FIELD(m_seasonPitching.m_holds, 453),
    FIELD(m_seasonPitching.m_runnersPerNine, 456),
    FIELD(m_seasonPitching.m_avgAgainst, 464),
    FIELD(m_seasonPitching.m_obpAgainst, 488),
    FIELD(m_seasonPitching.m_slgAgainst, 496),
    FIELD(m_seasonPitching.m_hitsPerNine, 504),
    FIELD(m_seasonPitching.m_strikeoutsPerNine, 512),
    FIELD(m_seasonPitching.m_homeRunsPerNine, 520),
    FIELD(m_seasonPitching.m_walksPerNine, 528),
    FIELD(m_seasonPitching.m_completeGamePct, 536),
    FIELD(m_seasonPitching.m_componentEra, 544),
    FIELD(m_seasonPitching.m_qualityStartPct, 552),
    FIELD(m_seasonPitching.m_runSupportPerNine, 560),
    FIELD(m_seasonPitching.m_runnersLeftScoredPct, 568),
    FIELD(m_seasonPitching.m_savePct, 576),
    FIELD(m_seasonPitching.m_inheritedRunnersScoredPct, 592),
    FIELD(m_seasonPitching.m_gamesFinishedPerRelief, 600),
    FIELD(m_seasonPitching.m_era, 608),
    FIELD(m_previousSeasonPitching, 624),
    // A pitching split line at 848.
    FIELD(m_pitchingVsLeft.m_era, 848),
    FIELD(m_pitchingVsLeft.m_avgAgainst, 856),
    FIELD(m_pitchingVsLeft.m_slgAgainst, 864),
    FIELD(m_pitchingVsLeft.m_obpAgainst, 872),
    FIELD(m_pitchingVsLeft.m_innings, 880),
    FIELD(m_pitchingVsLeft.m_hits, 882),
    FIELD(m_pitchingVsLeft.m_strikeouts, 884),
    FIELD(m_pitchingVsLeft.m_atBats, 886),
    FIELD(m_pitchingVsLeft.m_battersFaced, 888),
    FIELD(m_pitchingVsLeft.m_thirds, 892),
    FIELD(m_pitchingVsLeft.m_runs, 893),
    FIELD(m_pitchingVsLeft.m_earnedRuns, 894),
    FIELD(m_pitchingVsLeft.m_walks, 895),
    FIELD(m_pitchingVsLeft.m_wins, 896),
    FIELD(m_pitchingVsLeft.m_losses, 897),
    FIELD(m_pitchingVsLeft.m_saves, 898),
    FIELD(m_pitchingVsLeft.m_balks, 899),
    FIELD(m_pitchingVsLeft.m_wildPitches, 900),
    FIELD(m_pitchingVsLeft.m_hitBatsmen, 901),
    FIELD(m_pitchingVsLeft.m_doubles, 902),
    FIELD(m_pitchingVsLeft.m_triples, 903),
    FIELD(m_pitchingVsLeft.m_homeRuns, 904),
    FIELD(m_pitchingVsLeft.m_completeGames, 905),
    FIELD(m_pitchingVsLeft.m_shutouts, 906),
    FIELD(m_pitchingVsLeft.m_rbiAgainst, 907),
    FIELD(m_pitchingVsLeft.m_games, 910),
    FIELD(m_pitchingVsLeft.m_gamesStarted, 911),
    FIELD(m_pitchingVsRight, 912),
    FIELD(m_previousPitchingVsLeft, 976),
    FIELD(m_previousPitchingVsRight, 1040),
    // Fielding: line 0 holds the rejected offers; the third baseman's line (p = 5) field by field.
    FIELD(RejectedOffers(), 1124),
    FIELD(m_fielding[5].m_fieldingPct, 1304),
    FIELD(m_fielding[5].m_thrownOutPct, 1312),
    FIELD(m_fielding[5].m_totalChances, 1320),
    FIELD(m_fielding[5].m_putouts, 1104 + 40 * 5 + 18),
    FIELD(m_fielding[5].m_assists, 1104 + 40 * 5 + 20),
    FIELD(m_fielding[5].m_innings, 1326),
    FIELD(m_fielding[5].m_thirds, 1328),
    FIELD(m_fielding[5].m_stealAttempts, 1330),
    FIELD(m_fielding[5].m_runnersThrownOut, 1332),
    FIELD(m_fielding[5].m_games, 1334),
    FIELD(m_fielding[5].m_gamesStarted, 1335),
    FIELD(m_fielding[5].m_errors, 1336),
    FIELD(m_fielding[5].m_doublePlays, 1337),
    FIELD(m_fielding[5].m_passedBalls, 1338),
    FIELD(m_fielding[9], 1464),
    FIELD(m_previousFielding, 1504),
    // Identity and ratings.
    FIELD(m_lastName, 1904),
    FIELD(m_firstName, 1919),
    FIELD(m_nickname, 1937),
    FIELD(m_bats, 1952),
    FIELD(m_throws, 1953),
    FIELD(m_age, 1954),
    FIELD(m_position, 1956),
    FIELD(m_id, 1958),
    FIELD(m_uniformNumber, 1960),
    FIELD(m_birthYear, 1962),
    FIELD(m_birthDay, 1964),
    FIELD(m_birthMonth, 1966),
    FIELD(m_injuryProneness, 1968),
    FIELD(m_injuryDays, 1970),
    FIELD(m_injuryType, 1972),
    FIELD(m_dlDaysLeft, 1974),
    FIELD(m_injuryPenaltyPct, 1976),
    FIELD(m_experience, 1978),
    FIELD(m_draftPoolYears, 1980),
    FIELD(m_isPitcher, 1982),
    FIELD(m_isDraftEligible, 1983),
    FIELD(m_playingHurt, 1984),
    FIELD(m_battingTalent, 1986),
    FIELD(m_battingGrades, 1992),
    FIELD(m_desireForWinner, 2008),
    FIELD(m_loyalty, 2009),
    FIELD(m_battingDisplayGrades, 2011),
    FIELD(m_speed, 2031),
    FIELD(m_stealing, 2032),
    FIELD(m_buntForHit, 2033),
    FIELD(m_sacrificeBunt, 2034),
    FIELD(m_pitchingGrades, 2037),
    FIELD(m_pitchingTalent, 2043),
    FIELD(m_signedThisSeason, 2061),
    FIELD(m_pitchingDisplayGrades, 2064),
    FIELD(m_durationAsStarter, 2084),
    FIELD(m_durationAsReliever, 2085),
    FIELD(m_groundballPct, 2086),
    FIELD(m_holdingRunners, 2087),
    FIELD(m_editorByte2088, 2088),
    FIELD(m_pitcherRole, 2091),
    FIELD(m_catcherArm, 2096),
    FIELD(m_outfieldArm, 2097),
    FIELD(m_defense, 2098),
    FIELD(m_fieldingPct, 2112),
    // Ratings and further lines.
    FIELD(m_battingRatings, 2192),
    FIELD(m_battingPostseason, 2336),
    FIELD(m_battingThisWeek, 2384),
    FIELD(m_battingLastWeek, 2432),
    FIELD(m_battingByMonth, 2480),
    FIELD(m_minorBatting, 2768),
    FIELD(m_battingAsPinchHitter, 2912),
    FIELD(m_battingHome, 2960),
    FIELD(m_battingAway, 3008),
    FIELD(m_battingCloseAndLate, 3056),
    FIELD(m_battingRisp, 3104),
    FIELD(m_pitchingRatings, 3152),
    FIELD(m_pitchingPostseason, 3344),
    FIELD(m_pitchingThisWeek, 3408),
    FIELD(m_pitchingLastWeek, 3472),
    FIELD(m_pitchingByMonth, 3536),
    FIELD(m_minorPitching, 3920),
    FIELD(m_pitchingHome, 4112),
    FIELD(m_pitchingAway, 4176),
    // History: batting row 2 and pitching row 3 field by field, the other rows whole.
    FIELD(m_battingHistory[0], 4240),
    FIELD(m_battingHistory[1], 4304),
    FIELD(m_battingHistory[2].m_avg, 4368),
    FIELD(m_battingHistory[2].m_obp, 4376),
    FIELD(m_battingHistory[2].m_slg, 4384),
    FIELD(m_battingHistory[2].m_atBats, 4392),
    FIELD(m_battingHistory[2].m_hits, 4394),
    FIELD(m_battingHistory[2].m_strikeouts, 4396),
    FIELD(m_battingHistory[2].m_year, 4400),
    FIELD(m_battingHistory[2].m_totalBases, 4402),
    FIELD(m_battingHistory[2].m_games, 4404),
    FIELD(m_battingHistory[2].m_doubles, 4405),
    FIELD(m_battingHistory[2].m_triples, 4406),
    FIELD(m_battingHistory[2].m_homeRuns, 4407),
    FIELD(m_battingHistory[2].m_runs, 4408),
    FIELD(m_battingHistory[2].m_rbi, 4409),
    FIELD(m_battingHistory[2].m_stolenBases, 4410),
    FIELD(m_battingHistory[2].m_caughtStealing, 4411),
    FIELD(m_battingHistory[2].m_walks, 4412),
    FIELD(m_battingHistory[2].m_teams, 4414),
    FIELD(m_battingHistory[2].m_awardMark, 4429),
    FIELD(m_battingHistory[24], 4240 + 24 * 64),
    FIELD(m_pitchingHistory[3].m_era, 5984),
    FIELD(m_pitchingHistory[3].m_innings, 5992),
    FIELD(m_pitchingHistory[3].m_hitsAllowed, 5994),
    FIELD(m_pitchingHistory[3].m_strikeouts, 5996),
    FIELD(m_pitchingHistory[3].m_year, 5998),
    FIELD(m_pitchingHistory[3].m_inningThirds, 6000),
    FIELD(m_pitchingHistory[3].m_earnedRuns, 6002),
    FIELD(m_pitchingHistory[3].m_walks, 6003),
    FIELD(m_pitchingHistory[3].m_wins, 6004),
    FIELD(m_pitchingHistory[3].m_losses, 6005),
    FIELD(m_pitchingHistory[3].m_saves, 6006),
    FIELD(m_pitchingHistory[3].m_completeGames, 6007),
    FIELD(m_pitchingHistory[3].m_shutouts, 6008),
    FIELD(m_pitchingHistory[3].m_games, 6009),
    FIELD(m_pitchingHistory[3].m_homeRunsAllowed, 6010),
    FIELD(m_pitchingHistory[3].m_awardMark, 6011),
    FIELD(m_pitchingHistory[3].m_teams, 6013),
    FIELD(m_pitchingHistory[24], 5840 + 24 * 48),
    // Logs: batting entry 0 field by field, pitching entry 129 (the last) field by field.
    FIELD(m_battingLog[0].m_lineupSlot, 7040),
    FIELD(m_battingLog[0].m_atBats, 7041),
    FIELD(m_battingLog[0].m_runs, 7042),
    FIELD(m_battingLog[0].m_hits, 7043),
    FIELD(m_battingLog[0].m_rbi, 7044),
    FIELD(m_battingLog[0].m_homeRuns, 7045),
    FIELD(m_battingLog[0].m_strikeouts, 7046),
    FIELD(m_battingLog[0].m_walks, 7047),
    FIELD(m_battingLog[0].m_opponent, 7048),
    FIELD(m_battingLog[0].m_doubles, 7049),
    FIELD(m_battingLog[0].m_triples, 7050),
    FIELD(m_battingLog[0].m_day, 7051),
    FIELD(m_battingLog[0].m_month, 7052),
    FIELD(m_battingLog[0].m_playerOfTheGame, 7053),
    FIELD(m_battingLog[199], 7040 + 199 * 14),
    FIELD(m_battingLogCount, 9840),
    FIELD(m_pitchingLog[0], 9844),
    FIELD(m_pitchingLog[129].m_innings, 9844 + 129 * 13),
    FIELD(m_pitchingLog[129].m_thirds, 11522),
    FIELD(m_pitchingLog[129].m_hits, 11523),
    FIELD(m_pitchingLog[129].m_runs, 11524),
    FIELD(m_pitchingLog[129].m_earnedRuns, 11525),
    FIELD(m_pitchingLog[129].m_walks, 11526),
    FIELD(m_pitchingLog[129].m_strikeouts, 11527),
    FIELD(m_pitchingLog[129].m_decision, 11528),
    FIELD(m_pitchingLog[129].m_day, 11529),
    FIELD(m_pitchingLog[129].m_month, 11530),
    FIELD(m_pitchingLog[129].m_opponent, 11531),
    FIELD(m_pitchingLog[129].m_playerOfTheGame, 11532),
    FIELD(m_pitchingLog[129].m_started, 11533),
    FIELD(m_pitchingLogCount, 11536),
    // Awards, values, highs, streaks, contract and status.
    FIELD(m_awardCounts[AWARD_PITCHER_OF_MONTH], 11540),
    FIELD(m_awardCounts[AWARD_SEASON_AWARDS], 11548),
    FIELD(m_awardCounts[AWARD_PLAYER_OF_GAME], 11552),
    FIELD(m_awardCountsAtSeasonStart, 11554),
    FIELD(m_overallValues, 11568),
    FIELD(m_careerHighs[CAREER_HIGH_RUNS], 11592),
    FIELD(m_careerHighs[CAREER_HIGH_WALKS_ALLOWED], 11596),
    FIELD(m_careerHighs[CAREER_HIGH_HITTING_STREAK], 11598),
    FIELD(m_careerHighs[CAREER_HIGH_WINNING_STREAK], 11601),
    FIELD(m_longestHomeRuns, 11602),
    FIELD(m_careerHighsAtSeasonStart, 11608),
    FIELD(m_streaks[STREAK_CURRENT_HITTING], 11624),
    FIELD(m_streaks[STREAK_LONGEST_WINNING], 11632),
    FIELD(m_streaks[STREAK_CURRENT_AWAY_LOSING], 11643),
    FIELD(m_consecutiveSavesConverted, 11644),
    FIELD(m_contract.m_isMinorLeague, 11648),
    FIELD(m_contract.m_isBigLeague, 11649),
    FIELD(m_contract.m_years, 11652),
    FIELD(m_contract.m_salary, 11656),
    FIELD(m_contract.m_offeringTeam, 11660),
    FIELD(m_extension.m_isMinorLeague, 11664),
    FIELD(m_extension.m_years, 11668),
    FIELD(m_extension.m_salary, 11672),
    FIELD(m_bestOffer.m_years, 11684),
    FIELD(m_bestOffer.m_salary, 11688),
    FIELD(m_bestOffer.m_offeringTeam, 11692),
    FIELD(m_isGeneratedProspect, 11696),
    FIELD(m_isRetiring, 11699),
    FIELD(m_isEmptySlot, 11700),
    FIELD(m_inHallOfFame, 11701),
    FIELD(m_recentPitches, 11705),
    FIELD(m_todaysPitches, 11710),
    FIELD(m_gamePosition, 11715),
    FIELD(m_healthStatus, 11717),
};
#undef FIELD

// Returns the raw bytes of one saved record without going through the loader. Records lie back to
// back from slot 0 with no header, so slot 4 starts at 4 * PLAYER_RECORD_SIZE. If the file ends
// before that start, substr throws; if it ends inside the record, the result is shorter, so
// callers must check its size before cutting into it.
std::string ReadSlot(const CTempFolder& folder, int slot) {
    // The whole file is read on each call, and the slot is widened before multiplying so that the
    // byte position is computed as a size_t.
    return folder.ReadFile("test.lg/players.dat")
        .substr(static_cast<std::size_t>(slot) * PLAYER_RECORD_SIZE, PLAYER_RECORD_SIZE);
}

// Writes a pattern through the address of each row, saves, and looks for the pattern at the row's
// offset in the raw file. Reading the file directly matters: a save and a load that misplace a
// field in the same way would cancel out in a plain round trip.
TEST(PlayerRecord, EveryNamedFieldIsSavedAtItsOffset) {
    CTempProgramFolder folder;
    CRecordingLeagueUi ui;
    CPlayer player;
    // A distinct byte pattern per field: row number and byte index.
    std::vector<std::string> patterns;
    // Rows must not overlap. The fields are all written before the one save, so a later row
    // sharing bytes with an earlier one would overwrite its pattern and the earlier row would fail
    // although its offset is right.
    for (std::size_t i = 0; i < std::size(FIELD_ROWS); ++i) {
        // Exactly as long as the member, so the copy below cannot run into the neighbouring field.
        std::string bytes(FIELD_ROWS[i].size, '\0');
        // Row 0 starts with bytes 1, 12, 23 and row 1 with 38, 49, 60. As 37 is odd, the first
        // byte of a row repeats only after 256 rows, so two neighbouring fields of one byte that
        // changed places are told apart.
        for (std::size_t k = 0; k < bytes.size(); ++k)
            bytes[k] = static_cast<char>((i * 37 + k * 11 + 1) & 0xFF);
        // The bytes are copied without regard to the member's type, so doubles and counts may hold
        // senseless values. That is fine here because the test compares bytes and does no
        // arithmetic on them.
        std::memcpy(FIELD_ROWS[i].address(player.Record()), bytes.data(), bytes.size());
        patterns.push_back(bytes);
    }
    // A slot other than 0 also checks that the record lands at the right multiple of the record
    // size. Without a successful save there is nothing to compare, hence the ASSERT.
    ASSERT_TRUE(player.Save(4));
    const std::string slot = ReadSlot(folder, 4);
    // Must come before the loop: substr with an offset beyond a short record would throw instead
    // of giving a readable failure.
    ASSERT_EQ(slot.size(), PLAYER_RECORD_SIZE);
    // The patterns were pushed in table order, so index i means the same field in both. EXPECT
    // lets the loop go on, and one run lists all misplaced fields.
    for (std::size_t i = 0; i < std::size(FIELD_ROWS); ++i)
        EXPECT_EQ(slot.substr(FIELD_ROWS[i].offset, FIELD_ROWS[i].size), patterns[i]) << FIELD_ROWS[i].name;
    // A save that succeeds must not have shown the user anything.
    EXPECT_TRUE(ui.Messages().empty());
}

// Complements the field table: random bytes fill the whole record, including whatever the FIELD
// rows leave out, and must come back unchanged. It also shows that saving writes odd values as
// they stand, such as log counts out of range, rather than correcting them.
TEST(PlayerRecord, RandomBytesRoundTripThroughBothFiles) {
    CTempProgramFolder folder;
    CRecordingLeagueUi ui;
    // A fixed seed makes a failure repeatable. The standard defines the sequence of mt19937, so
    // the bytes are the same on each platform.
    std::mt19937 random(1234);
    CPlayer player;
    // Character pointers may look at any object, so the record can be filled byte by byte. This
    // relies on the record being at least PLAYER_RECORD_SIZE bytes long.
    auto* bytes = reinterpret_cast<unsigned char*>(&player.Record());
    // One 32-bit draw per byte, of which the cast keeps the low eight bits.
    for (std::size_t i = 0; i < PLAYER_RECORD_SIZE; ++i)
        bytes[i] = static_cast<unsigned char>(random());
    // Copied before saving and used for both comparisons, so a save that changed the record in
    // memory first would be noticed too. The length is passed because the data may contain zero
    // bytes, which would otherwise end the string.
    const std::string original(reinterpret_cast<const char*>(bytes), PLAYER_RECORD_SIZE);

    // The slot comes from the argument alone: m_id holds random bytes at this point and must not
    // influence where the record goes.
    ASSERT_TRUE(player.Save(2));
    EXPECT_EQ(ReadSlot(folder, 2), original);

    // The retired file is checked through its own loader and not by raw bytes, so this half proves
    // that SaveRetired and LoadRetired agree with each other.
    ASSERT_TRUE(SaveRetired(3, player));
    // Starts as an all-zero record, so a load that reports success without reading anything cannot
    // pass the comparison.
    CPlayer back;
    ASSERT_TRUE(LoadRetired(3, back));
    EXPECT_EQ(std::memcmp(&back.Record(), original.data(), PLAYER_RECORD_SIZE), 0);
}

// Callers may rely on a default-constructed player needing no clearing, in the stored record as
// well as in the working fields beside it.
TEST(PlayerRecord, ANewPlayerIsAllZero) {
    const CPlayer player;
    const std::string zeros(PLAYER_RECORD_SIZE, '\0');
    // Comparing the raw bytes also covers padding and bytes without a name, which would otherwise
    // carry leftovers from memory into the saved file.
    EXPECT_EQ(std::memcmp(&player.Record(), zeros.data(), PLAYER_RECORD_SIZE), 0);
    EXPECT_EQ(player.m_id, 0);
    // The full name is the first name, a space and the last name. With both empty the space
    // remains, so an empty player cannot be recognised by an empty full name.
    EXPECT_EQ(player.FullName(), " ");
    // The logs are sized by the stored counts, so zero counts give empty logs although the arrays
    // behind them have a fixed length.
    EXPECT_TRUE(player.BattingLog().empty());
    EXPECT_TRUE(player.PitchingLog().empty());
    // The pointers are used without a check because each row below HISTORY_ROWS must exist, even
    // for a player without a past season. An unused row shows year 0.
    for (int row = 0; row < CPlayerRecord::HISTORY_ROWS; ++row) {
        EXPECT_EQ(player.BattingHistoryRow(row)->m_year, 0);
        EXPECT_EQ(player.PitchingHistoryRow(row)->m_year, 0);
    }
    // These game fields do not appear in the field table, so they get checks of their own. The
    // at-bat log is looked at well past its first entry, where a partial clearing would show.
    EXPECT_EQ(player.m_gamePitches, 0);
    EXPECT_EQ(player.m_gameAtBatLog[14].m_pitcherId, 0);
    EXPECT_EQ(player.m_responsiblePitcher, nullptr);
}

// A name may fill its field completely, and then no zero byte ends it. Readers must therefore stop
// at a zero byte or after 15 bytes, whichever comes first; plain C string functions on these
// members would run on.
TEST(PlayerRecord, NamesAreBoundedToTheirFifteenBytes) {
    CPlayer player;
    // Twenty letters, so "pqrst" must be dropped and not written into the first name, which begins
    // 15 bytes later.
    player.SetLastName("Abcdefghijklmnopqrst"); // cut to 15
    // Exactly 15 characters: the longest name that is kept whole, and one that leaves no room for
    // a terminator.
    player.SetFirstName("Fifteen-letters");
    player.SetNickname("Ace");
    // The last name occupies bytes 1904 to 1918 and the first name starts at 1919. A reader
    // looking only for a zero byte would return "AbcdefghijklmnoFifteen-letters" here.
    EXPECT_EQ(player.LastName(), "Abcdefghijklmno");
    EXPECT_EQ(player.FirstName(), "Fifteen-letters");
    EXPECT_EQ(player.FullName(), "Fifteen-letters Abcdefghijklmno");
    // A full field has no terminator: the next field starts right after it.
    EXPECT_EQ(player.m_firstName[0], 'F');
    // The other way for a name to end: three letters, then the zero byte inside the field.
    EXPECT_EQ(player.Nickname(), "Ace");
    // A shorter name clears the rest of the field.
    player.SetLastName("Li");
    // Looks at all 15 raw bytes, since LastName() would stop after "Li" and hide old letters
    // behind it. Those leftovers would be saved with the record.
    EXPECT_EQ(std::string(player.m_lastName, 15), std::string("Li") + std::string(13, '\0'));

    // The team text of a batting season has 15 bytes, from 4414 up to the award mark at 4429 in
    // row 2. The 18 characters given are cut after "BAL", which fills the field to its last byte.
    CBattingSeason row{};
    row.SetTeams("BOS NYY TOR BAL TB");
    EXPECT_EQ(row.Teams(), "BOS NYY TOR BAL");
    EXPECT_EQ(row.m_awardMark, 0); // the team text never spills into the award mark
    // A pitching season has room for 19 bytes: in row 3 the text starts at 6013 and the 48-byte
    // row ends at 6032, where the next season begins. The cut falls just after the space behind
    // "TB", and that space is kept, not trimmed.
    CPitchingSeason pitching{};
    pitching.SetTeams("BOS NYY TOR BAL TB ZZZ");
    EXPECT_EQ(pitching.Teams(), "BOS NYY TOR BAL TB ");
}

// The counts come from the file as signed 32-bit numbers and may hold anything. The accessors
// limit them to 0..200 for batting and 0..130 for pitching, the lengths of the two arrays, so a
// wild count cannot lead a reader outside the record.
TEST(PlayerRecord, StoredLogCountsReadClampedAndEntriesStayInTheLog) {
    // The stored pair is what the record holds, the other pair what the accessors must report. The
    // cases sit on both sides of each limit: 200 stays 200, 201 becomes 200, -1 becomes 0.
    struct {
        int32_t battingStored, pitchingStored;
        int batting, pitching;
    } const cases[] = {
        {0, 0, 0, 0},         {17, 9, 17, 9}, {200, 130, 200, 130},
        {201, 131, 200, 130}, {-1, -7, 0, 0}, {INT32_MAX, INT32_MIN, 200, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.battingStored);
        CPlayer player;
        // Set directly in the record, as loading a file would leave them.
        player.m_battingLogCount = c.battingStored;
        player.m_pitchingLogCount = c.pitchingStored;
        EXPECT_EQ(player.BattingLogCount(), c.batting);
        EXPECT_EQ(player.PitchingLogCount(), c.pitching);
        EXPECT_EQ(player.BattingLog().size(), static_cast<std::size_t>(c.batting));
        EXPECT_EQ(player.PitchingLog().size(), static_cast<std::size_t>(c.pitching));
        // Entries are bounded by the count in use, not by the array: with 17 stored, entry 17 is
        // refused although the array goes on to 199. At a full log the same check guards the end
        // of the array.
        EXPECT_EQ(player.BattingLogEntry(c.batting), nullptr);
        EXPECT_EQ(player.PitchingLogEntry(c.pitching), nullptr);
        EXPECT_EQ(player.BattingLogEntry(-1), nullptr);
        // An empty log has no last entry to look at. The comparison is by address, so the accessor
        // must hand out the entry inside the record and not a copy.
        if (c.batting > 0) {
            EXPECT_EQ(player.BattingLogEntry(c.batting - 1), &player.m_battingLog[c.batting - 1]);
        }
        // The stored count itself is left as it was.
        EXPECT_EQ(player.m_battingLogCount, c.battingStored);
    }
}

// The two kinds of accessor refuse a bad index differently: history rows give a null pointer,
// which callers must check, while fielding lines give a line of zeros that can be read straight
// away.
TEST(PlayerRecord, HistoryRowsAndFieldingLinesAreBounded) {
    CPlayer player;
    // Row 24 is the last of the 25 and is handed out even though this player has no seasons: the
    // limit is the array length, not the number of rows filled.
    EXPECT_EQ(player.BattingHistoryRow(24), &player.m_battingHistory[24]);
    EXPECT_EQ(player.BattingHistoryRow(25), nullptr);
    EXPECT_EQ(player.PitchingHistoryRow(-1), nullptr);
    player.m_fielding[9].m_putouts = 7;
    player.RejectedOffers() = 3;
    EXPECT_EQ(player.FieldingLine(9).m_putouts, 7);
    EXPECT_EQ(player.FieldingLine(0).m_assists, 0);
    EXPECT_EQ(player.FieldingLine(10).m_putouts, 0);
}

// Sets one value in each group and shows where ClearGameLines draws its border: the game lines,
// the pitch count and the leader ranks go back to zero, while the id and the recent batting line
// stay.
TEST(PlayerRecord, ClearingTheGameLinesKeepsTheRecordAndTheWorkLines) {
    CPlayer player;
    player.m_id = 8;
    player.m_gameBatting.m_hits = 2;
    player.m_gamePitching.m_strikeouts = 9;
    player.m_gamePitches = 101;
    // The leader ranks belong to what is cleared, so code that still needs them must read them
    // before the call.
    player.m_leaderRanks[3] = 1;
    // Set on purpose to survive: resetting the whole working part of the player at once would lose
    // this line.
    player.m_recentBatting.m_hits = 5;
    player.ClearGameLines();
    EXPECT_EQ(player.m_id, 8);
    EXPECT_EQ(player.m_gameBatting.m_hits, 0);
    EXPECT_EQ(player.m_gamePitching.m_strikeouts, 0);
    EXPECT_EQ(player.m_gamePitches, 0);
    EXPECT_EQ(player.m_leaderRanks[3], 0);
    EXPECT_EQ(player.m_recentBatting.m_hits, 5);
}

} // namespace
