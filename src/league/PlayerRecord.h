// The stored player record: one 11,736-byte slot of players.dat or retired.dat, and the
// line, history, log and contract layouts it is made of. Every byte has a name (unused
// bytes too, so they round-trip), and every offset is asserted: the structs are the file
// format. Counters are unsigned of their stored width and wrap.
//
// Other names for the same bytes (callers written against them use these members):
//   m_previousSeason...  = m_priorSeason... = m_lastSeason... = the "real life" lines
//   m_fielding           = m_seasonFielding = m_fieldingByPosition
//   m_isDraftEligible    = m_isFreeAgent = m_isUnassigned (1983)
//   m_draftPoolYears     = m_yearsUnsigned (1980)
//   m_playingHurt        = m_isDayToDay (1984)
//   m_desireForWinner    = m_desireForWinning (2008)
//   m_minorBatting       = m_minorLeagueBatting = m_battingMinors
//   m_minorPitching      = m_pitchingMinors
//   m_pitchingRatings[0].m_era = m_ratedEra (3152); rating-line fields counted from
//                          3160 are the same bytes, 8 further into each line
//   m_awardCounts        = m_honourCounts (11540), PLAYER_OF_GAME entry = 11552
//   m_careerHighs        = m_careerBests = m_singleGameBests (11592; 16 bytes with
//                          m_longestHomeRuns)
//   m_streaks + m_consecutiveSavesConverted = m_seasonStreaks (11624..11644)
//   m_isGeneratedProspect = m_isRegular (11696)
//   m_isRetiring         = m_isRetired (11699)
//   m_inHallOfFame       = m_isHallOfFamer (11701)
//   m_recentPitches + m_todaysPitches = m_pitchesByDay (11705..11710)
//   m_contract.m_isBigLeague = m_hasBigLeagueContract, .m_years = m_contractYears,
//     .m_salary = m_salary; m_extension.m_isMinorLeague / m_years / m_salary =
//     m_extensionIsMinorLeague / m_extensionYears / m_extensionSalary; m_bestOffer
//     .m_years / .m_salary / .m_offeringTeam = m_offerYears / m_offerSalary / m_offerTeam
//   CPlayerRecord::RejectedOffers() = m_rejectedOffers (1124, inside fielding line 0)
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

// Defines the memory image of one stored player: plain structs for statistics lines, history rows,
// game logs and contract terms, gathered in CPlayerRecord. Members stand so that natural alignment
// adds no hidden padding; gaps are spelled out as m_unused fields whose number is their byte
// offset within the struct. Innings are kept as whole innings plus thirds, and rates are stored
// beside the counts they come from, so a change to a count leaves its rate as it was. The asserts
// after the structs check sizes and offsets, so moving or widening a member stops the build.
static_assert(std::endian::native == std::endian::little, "record files are little-endian images");

// One batting line: every split, the game line, the work lines and the rating lines.
struct CBattingLine {
    // The batting generators set this in the overall rating line and derive both split averages
    // from it, but they don't write m_obp or m_slg there.
    double m_avg; // H / AB
    // The divisor is plate appearances, not the at-bats used by the other two rates: 150 hits, 50
    // walks and 5 hit by pitch in 610 appearances give 205 / 610, about .336. Either divisor can
    // be 0 for a player who hasn't batted.
    double m_obp; // (H + BB + HBP) / PA
    // With 250 total bases in 550 at-bats this is about .455, so unlike an average it can exceed
    // 1.
    double m_slg; // TB / AB
    // GenerateBattingAverage puts 550 here in the overall rating line, which makes that line's
    // counts totals for 550 at-bats.
    uint16_t m_atBats;
    uint16_t m_hits;
    uint16_t m_strikeouts;
    uint16_t m_plateAppearances;
    // Two spare bytes between the counts; they are part of the stored image and must keep their
    // place.
    uint8_t m_unused32[2];
    uint16_t m_totalBases;
    // From here to the end the counts are single bytes, so 255 plus one wraps to 0. The counts
    // that grow larger, such as at-bats and hits, are the 16-bit ones above.
    uint8_t m_games;
    uint8_t m_doubles;
    uint8_t m_triples;
    uint8_t m_homeRuns;
    uint8_t m_runs;
    uint8_t m_rbi;
    uint8_t m_stolenBases;
    uint8_t m_caughtStealing;
    uint8_t m_walks;
    uint8_t m_sacHits;
    uint8_t m_sacFlies;
    // Sits at offset 47 and closes the line at 48 bytes, a multiple of 8, so in arrays of lines
    // the doubles stay aligned without padding.
    uint8_t m_hitByPitch;
};

// The regular-season batting line (current and previous season).
struct CSeasonBattingLine {
    // Same start as CBattingLine, but the two layouts part after m_slg, so a line of one kind
    // can't be copied onto the other as raw bytes.
    double m_avg;
    double m_obp;
    double m_slg;
    double m_runsCreated;
    double m_runsCreatedPer27;
    // By the usual definition slugging minus average: .455 - .273 = .182.
    double m_isolatedPower;
    double m_totalAverage;
    // By the usual definition the sum of on-base and slugging, so it goes stale when either of
    // them is recalculated alone.
    double m_ops;
    // A percentage rather than a fraction: 30 steals in 40 attempts are 75, not .75. The pitching
    // line's m_savePct uses the other scale.
    double m_stolenBasePct; // 0..100
    // Plate appearances come first here, while in CBattingLine they follow the strikeouts.
    uint16_t m_plateAppearances;
    uint16_t m_atBats;
    uint16_t m_hits;
    uint16_t m_strikeouts;
    uint16_t m_totalBases;
    // Stored although it follows from the other counts: 150 hits with 30 doubles, 5 triples and 20
    // home runs leave 95 singles. A correction to one of those counts has to reach this one as
    // well.
    uint8_t m_singles;
    uint8_t m_doubles;
    uint8_t m_triples;
    uint8_t m_homeRuns;
    uint8_t m_stolenBases;
    uint8_t m_caughtStealing;
    // Runs batted in stand before runs, the reverse of CBattingLine; address both by name.
    uint8_t m_rbi;
    uint8_t m_runs;
    uint8_t m_walks;
    uint8_t m_intentionalWalks;
    uint8_t m_hitByPitch;
    uint8_t m_sacHits;
    uint8_t m_sacFlies;
    uint8_t m_catcherInterference;
    uint8_t m_groundedIntoDoublePlays;
    uint8_t m_games;
    uint8_t m_gamesStarted;
    uint8_t m_gameWinningHits;
    // Another derived count: 30 doubles, 5 triples and 20 home runs make 55.
    uint8_t m_extraBaseHits;
    // Fills the line up to 104 bytes, so the doubles of the line stored next to it are aligned.
    uint8_t m_unused101[3];
};

// The regular-season pitching line (current and previous season).
struct CSeasonPitchingLine {
    // Whole innings only; the rest is in m_thirds. 180 innings and 2 thirds are 3 * 180 + 2 = 542
    // outs, and rates for nine innings need both parts.
    uint16_t m_innings;
    // Separate from m_innings so that relief work doesn't dilute run support: 100 runs of support
    // over 200 innings as a starter give 100 * 9 / 200 = 4.5.
    uint16_t m_inningsAsStarter; // divisor of the run support per nine
    // A value of 3 has to be carried into m_innings, or the pair leaves its range. It is 16 bits
    // wide here but one byte in CPitchingLine.
    uint16_t m_thirds;           // 0..2
    uint16_t m_atBats;
    uint16_t m_totalBases;
    uint16_t m_hits;
    uint16_t m_strikeouts;
    uint16_t m_battersFaced;
    uint16_t m_runSupport;
    uint16_t m_walks;
    // The single-byte counts start here at offset 20 and run through m_holds at 53. They wrap
    // after 255, unlike the 16-bit counts above.
    uint8_t m_games;
    uint8_t m_gamesStarted;
    uint8_t m_rbiAgainst;
    uint8_t m_wins;
    uint8_t m_losses;
    uint8_t m_saves;
    uint8_t m_singles;
    uint8_t m_doubles;
    uint8_t m_sacHits;
    uint8_t m_sacFlies;
    // Triples stand after the sacrifices rather than next to doubles, so a loop over neighbouring
    // bytes would mix hits with sacrifices.
    uint8_t m_triples;
    uint8_t m_homeRuns;
    uint8_t m_runs;
    uint8_t m_earnedRuns;
    uint8_t m_balks;
    uint8_t m_catcherInterference;
    uint8_t m_intentionalWalks;
    uint8_t m_wildPitches;
    uint8_t m_hitBatsmen;
    uint8_t m_gamesFinished;
    uint8_t m_doublePlays;
    uint8_t m_qualityStarts;
    uint8_t m_runnersLeft;
    uint8_t m_runnersLeftScored;
    uint8_t m_saveOpportunities;
    // Together with m_saves it relates to m_saveOpportunities; the counts are stored separately,
    // and nothing in the layout forces them to agree.
    uint8_t m_blownSaves;
    uint8_t m_inheritedRunners;
    uint8_t m_inheritedRunnersScored;
    uint8_t m_reliefAppearances;
    uint8_t m_completeGames;
    uint8_t m_shutouts;
    uint8_t m_stolenBasesAllowed;
    uint8_t m_caughtStealing;
    uint8_t m_holds;
    // Brings the next member to offset 56, where a double can be aligned.
    uint8_t m_unused54[2];
    double m_runnersPerNine; // "R/9"
    double m_avgAgainst;
    // Takes the room of two doubles between the average and the on-base value.
    uint8_t m_unused72[16];
    // On-base comes before slugging here, whereas CPitchingLine stores slugging first.
    double m_obpAgainst;
    double m_slgAgainst;
    double m_hitsPerNine;
    double m_strikeoutsPerNine;
    double m_homeRunsPerNine;
    double m_walksPerNine;
    double m_completeGamePct;
    double m_componentEra;
    double m_qualityStartPct;
    double m_runSupportPerNine; // "RS/G"
    double m_runnersLeftScoredPct;
    // A fraction, so 30 saves in 36 opportunities are about .833. Multiply by 100 before setting
    // it beside m_stolenBasePct.
    double m_savePct; // a fraction 0..1
    uint8_t m_unused184[8];
    double m_inheritedRunnersScoredPct;
    double m_gamesFinishedPerRelief; // kept in the layout; nothing computes it
    // The ERA is near the end of this struct, at offset 208, but first in CPitchingLine and
    // CPitchingSeason.
    double m_era;
    double m_inningsPerStart; // set for imported starters; nothing else reads or writes it
};

// One pitching line: every split, the game line, the work lines and the rating lines.
struct CPitchingLine {
    // By the usual formula 27 * earned runs / outs: 70 earned runs in 180 innings and 2 thirds
    // give 1890 / 542, about 3.49. With no outs recorded, the divisor is 0.
    double m_era;
    double m_avgAgainst;
    // Stored ahead of m_obpAgainst, the opposite order to the season line.
    double m_slgAgainst;
    double m_obpAgainst;
    uint16_t m_innings;
    uint16_t m_hits;
    uint16_t m_strikeouts;
    uint16_t m_atBats;
    uint16_t m_battersFaced;
    // Rounds the five 16-bit counts up to offset 44, where the single-byte counts begin.
    uint8_t m_unused42[2];
    // The part of an inning belonging to m_innings, a single byte here. Adding two lines needs a
    // carry: 5 and 2 thirds plus 1 and 2 thirds are 7 and 1 third.
    uint8_t m_thirds;
    uint8_t m_runs;
    uint8_t m_earnedRuns;
    uint8_t m_walks;
    uint8_t m_wins;
    uint8_t m_losses;
    uint8_t m_saves;
    uint8_t m_balks;
    uint8_t m_wildPitches;
    uint8_t m_hitBatsmen;
    uint8_t m_doubles;
    uint8_t m_triples;
    uint8_t m_homeRuns;
    uint8_t m_completeGames;
    uint8_t m_shutouts;
    uint8_t m_rbiAgainst;
    uint8_t m_sacHitsAllowed;
    uint8_t m_sacFliesAllowed;
    uint8_t m_games;
    // The last of twenty byte counts, at offset 63, which closes the line at 64 bytes without tail
    // padding.
    uint8_t m_gamesStarted;
};

// The fielding line of one position.
struct CFieldingLine {
    // With 300 putouts, 100 assists and 408 chances this is 400 / 408, about .980. It is a result
    // from games and differs from CPlayerRecord::m_fieldingPct, which is a rating.
    double m_fieldingPct;  // (PO + A) / TC
    // 12 runners thrown out in 40 attempts give .3. At other positions m_stealAttempts can be 0,
    // so the division needs a check first.
    double m_thrownOutPct; // catcher: runners thrown out / steal attempts
    uint16_t m_totalChances;
    uint16_t m_putouts;
    uint16_t m_assists;
    uint16_t m_innings;
    uint16_t m_thirds;
    uint16_t m_stealAttempts;
    uint16_t m_runnersThrownOut;
    uint8_t m_games;
    uint8_t m_gamesStarted;
    uint8_t m_errors;
    uint8_t m_doublePlays;
    uint8_t m_passedBalls;
    // Pads the line to 40 bytes; ten of them make the 400-byte block in the player record.
    uint8_t m_unused35[5];
};

// One stored batting season (history row); year 0 marks a free row.
struct CBattingSeason {
    // A static constant takes no room in the row, so the layout is unaffected. Batting and
    // pitching rows have different widths.
    static constexpr std::size_t TEAMS_WIDTH = 15;

    double m_avg;
    double m_obp;
    double m_slg;
    uint16_t m_atBats;
    uint16_t m_hits;
    uint16_t m_strikeouts;
    uint8_t m_unused30[2];
    // Signed and tested for 0 to find a free row, so a used row must carry its year before others
    // look for space.
    int16_t m_year;
    uint16_t m_totalBases;
    uint8_t m_games;
    uint8_t m_doubles;
    uint8_t m_triples;
    uint8_t m_homeRuns;
    uint8_t m_runs;
    uint8_t m_rbi;
    uint8_t m_stolenBases;
    uint8_t m_caughtStealing;
    uint8_t m_walks;
    uint8_t m_unused45;
    // A text of the full 15 characters leaves no room for a terminating zero, so these bytes can't
    // be handed to functions that expect a C string.
    char m_teams[TEAMS_WIDTH]; // team abbreviations, blank-separated
    uint8_t m_awardMark;
    uint8_t m_unused62[2];

    // Returns a string of its own rather than a view, so the result stays valid after the row is
    // overwritten.
    std::string Teams() const;
    void SetTeams(std::string_view text); // cut to 15 characters
};

// One stored pitching season (history row); year 0 marks a free row.
struct CPitchingSeason {
    // Four characters wider than in the batting row, so a text that fits here may be cut there.
    static constexpr std::size_t TEAMS_WIDTH = 19;

    double m_era;
    uint16_t m_innings;
    uint16_t m_hitsAllowed;
    uint16_t m_strikeouts;
    int16_t m_year;
    // Belongs to m_innings and counts 0 to 2; for outs use 3 * m_innings + m_inningThirds.
    uint8_t m_inningThirds;
    uint8_t m_unused17;
    uint8_t m_earnedRuns;
    uint8_t m_walks;
    uint8_t m_wins;
    uint8_t m_losses;
    uint8_t m_saves;
    uint8_t m_completeGames;
    uint8_t m_shutouts;
    uint8_t m_games;
    uint8_t m_homeRunsAllowed;
    uint8_t m_awardMark;
    uint8_t m_unused28;
    // Starts at the odd offset 29, which is fine for characters, and runs to the end of the
    // 48-byte row. As in the batting row, a full text has no terminating zero.
    char m_teams[TEAMS_WIDTH];

    std::string Teams() const;
    void SetTeams(std::string_view text); // cut to 19 characters
};

// One game of the season's batting log.
struct CBattingLogEntry {
    // The entry consists of single bytes, so it has no alignment padding, and 200 entries take
    // exactly 2800 bytes.
    uint8_t m_lineupSlot;
    uint8_t m_atBats;
    uint8_t m_runs;
    uint8_t m_hits;
    uint8_t m_rbi;
    uint8_t m_homeRuns;
    uint8_t m_strikeouts;
    uint8_t m_walks;
    uint8_t m_opponent; // team number
    uint8_t m_doubles;
    uint8_t m_triples;
    // The day stands before the month, and there is no year, because the log covers one season.
    uint8_t m_day;
    uint8_t m_month;
    uint8_t m_playerOfTheGame;
};

// One game of the season's pitching log.
struct CPitchingLogEntry {
    // Whole innings with the remaining outs in m_thirds: 6 and 1 mean six and a third, not 6.1 as
    // a decimal.
    uint8_t m_innings;
    uint8_t m_thirds;
    uint8_t m_hits;
    uint8_t m_runs;
    uint8_t m_earnedRuns;
    uint8_t m_walks;
    uint8_t m_strikeouts;
    // One value for a game, so win, loss and save exclude each other here.
    uint8_t m_decision; // 1 win, 2 loss, 3 save, 0 none
    uint8_t m_day;
    uint8_t m_month;
    uint8_t m_opponent;
    uint8_t m_playerOfTheGame;
    uint8_t m_started;
};

// A contract, an extension or an offer; passed by value.
struct CContractTerms {
    // The two flags are separate bytes, and both can be 0 in a zeroed record; test the one that is
    // meant rather than inferring it from the other.
    uint8_t m_isMinorLeague;
    // As the second byte of a little-endian word it shows up as 0x100 when the flags are read
    // together as one number.
    uint8_t m_isBigLeague; // 0x100 of the flags word
    // Brings the 32-bit members to offset 4.
    uint8_t m_unused2[2];
    int32_t m_years;
    // A yearly amount, so the whole contract is worth m_years * m_salary; three years at 1,000,000
    // come to 3,000,000.
    int32_t m_salary; // dollars a year
    int32_t m_offeringTeam;
};

// Indices of CPlayerRecord::m_streaks (this season).
enum : int {
    // Hitting is the one pair that stores the current streak first. From index 2 on, the longest
    // is at the even index and the current one right after it, so index arithmetic over all pairs
    // would swap the hitting values.
    STREAK_CURRENT_HITTING = 0,
    STREAK_LONGEST_HITTING = 1,
    STREAK_LONGEST_RBI = 2,
    STREAK_CURRENT_RBI = 3,
    STREAK_LONGEST_HOME_RUN = 4,
    STREAK_CURRENT_HOME_RUN = 5,
    STREAK_LONGEST_RUNS = 6,
    STREAK_CURRENT_RUNS = 7,
    STREAK_LONGEST_WINNING = 8,
    STREAK_CURRENT_WINNING = 9,
    STREAK_LONGEST_LOSING = 10,
    STREAK_CURRENT_LOSING = 11,
    // The home and away pairs repeat the order of the general ones: winning before losing, longest
    // before current.
    STREAK_LONGEST_HOME_WINNING = 12,
    STREAK_CURRENT_HOME_WINNING = 13,
    STREAK_LONGEST_HOME_LOSING = 14,
    STREAK_CURRENT_HOME_LOSING = 15,
    STREAK_LONGEST_AWAY_WINNING = 16,
    STREAK_CURRENT_AWAY_WINNING = 17,
    STREAK_LONGEST_AWAY_LOSING = 18,
    STREAK_CURRENT_AWAY_LOSING = 19,
    // Sizes m_streaks and so is part of the file format; a further index would push the bytes
    // behind it out of place.
    STREAK_COUNT = 20
};

// Indices of CPlayerRecord::m_careerHighs (career bests in one game and longest streaks).
enum : int {
    // Each index is also the byte offset within m_careerHighs. Batting and pitching bests are
    // mixed, so hits made are at 1 and hits allowed at 7.
    CAREER_HIGH_RUNS = 0,
    CAREER_HIGH_HITS = 1,
    CAREER_HIGH_RBI = 2,
    CAREER_HIGH_HOME_RUNS = 3,
    CAREER_HIGH_WALKS_ALLOWED = 4,
    CAREER_HIGH_STRIKEOUTS = 5,
    CAREER_HIGH_HITTING_STREAK = 6,
    CAREER_HIGH_HITS_ALLOWED = 7,
    // Losing comes before winning here, the reverse of the streak indices, so the two lists need
    // an explicit mapping.
    CAREER_HIGH_LOSING_STREAK = 8,
    CAREER_HIGH_WINNING_STREAK = 9,
    CAREER_HIGH_COUNT = 10
};

// Indices of CPlayerRecord::m_awardCounts (career counts).
enum : int {
    AWARD_PITCHER_OF_MONTH = 0,
    AWARD_BATTER_OF_MONTH = 1,
    AWARD_PITCHER_OF_WEEK = 2,
    AWARD_PLAYER_OF_WEEK = 3,
    AWARD_SEASON_AWARDS = 4,
    // Index 5 has no name, but it still occupies its two bytes, which is why this one is 6.
    AWARD_PLAYER_OF_GAME = 6,
    AWARD_COUNT = 7
};

// The stored player record, exactly one slot of players.dat / retired.dat.
struct CPlayerRecord {
    // The name fields are exactly this wide, so a name of 15 characters has no terminating zero
    // and must be read with a length limit.
    static constexpr int NAME_WIDTH = 15;
    // Both histories use the same number of rows: 25 * 64 = 1600 bytes for batting and 25 * 48 =
    // 1200 for pitching.
    static constexpr int HISTORY_ROWS = 25;
    // A hard limit of the stored array; an entry added at index 200 would run into
    // m_battingLogCount.
    static constexpr int BATTING_LOG_SIZE = 200;
    static constexpr int PITCHING_LOG_SIZE = 130;

    // Statistics of the current and the previous season.
    CSeasonBattingLine m_seasonBatting;
    // Same type as the current season's line, so a season can be moved here by plain assignment.
    CSeasonBattingLine m_previousSeasonBatting;
    CBattingLine m_battingVsLeft;
    CBattingLine m_battingVsRight;
    CBattingLine m_previousBattingVsLeft;
    CBattingLine m_previousBattingVsRight;
    CSeasonPitchingLine m_seasonPitching;
    CSeasonPitchingLine m_previousSeasonPitching;
    CPitchingLine m_pitchingVsLeft;
    CPitchingLine m_pitchingVsRight;
    CPitchingLine m_previousPitchingVsLeft;
    CPitchingLine m_previousPitchingVsRight;
    CFieldingLine m_fielding[10]; // by position code 1..9; line 0 holds no position
    CFieldingLine m_previousFielding[10];

    // Identity, biography, injury, personality, ratings and defence.
    char m_lastName[NAME_WIDTH];
    char m_firstName[NAME_WIDTH];
    uint8_t m_unused1934[3];
    char m_nickname[NAME_WIDTH];
    // 'S' marks a switch hitter, which occurs here but not in m_throws. FillBatterPlatoonLines
    // treats him as right-handed or left-handed by a coin flip.
    char m_bats;   // 'R', 'L', 'S'
    char m_throws; // 'R', 'L'
    int16_t m_age;
    // Code 10 has no entry of its own in the fielding data: m_fielding ends at 9, and
    // m_defense[10] means passed balls. Check for 1..9 before indexing.
    int16_t m_position; // 1 P .. 9 RF, 10 DH
    int16_t m_id;       // slot number; below 1 marks a damaged slot
    int16_t m_uniformNumber;
    int16_t m_birthYear;
    int16_t m_birthDay;
    int16_t m_birthMonth;
    int16_t m_injuryProneness;
    // 254 and 255 are marks rather than day counts, so counting down by one without testing for
    // them would turn "out for the season" into "career over".
    int16_t m_injuryDays; // 254 career over, 255 out for the season
    int16_t m_injuryType;
    int16_t m_dlDaysLeft;
    int16_t m_injuryPenaltyPct;
    int16_t m_experience;
    int16_t m_draftPoolYears;
    uint8_t m_isPitcher;
    uint8_t m_isDraftEligible;
    uint8_t m_playingHurt;
    uint8_t m_unused1985;
    // Talent and grade arrays share one order, so the same index compares a player's talent with
    // his present grade.
    uint8_t m_battingTalent[6]; // order of m_battingGrades
    // Strikeouts are at index 4 and walks at 5, while the generator's position shifts list walks
    // first.
    uint8_t m_battingGrades[6]; // AVG, 2B, 3B, HR, K, BB
    uint8_t m_unused1998[10];
    uint8_t m_desireForWinner;
    uint8_t m_loyalty;
    uint8_t m_unused2010;
    // The blocks of six start at 0 for right, 6 for overall and 12 for left. This differs from
    // m_battingRatings, where overall comes first and left precedes right.
    uint8_t m_battingDisplayGrades[18]; // vs right, overall, vs left; six kinds each
    uint8_t m_unused2029[2];
    // For generated players this steers more than running: range at second base, shortstop and in
    // the outfield, bunting, and limits on triples and stealing follow from it.
    uint8_t m_speed;
    uint8_t m_stealing;
    // Drawn before m_sacrificeBunt, which depends on it: 3 or more here opens the better range for
    // sacrifices.
    uint8_t m_buntForHit;
    uint8_t m_sacrificeBunt;
    uint8_t m_unused2035[2];
    // The first entry is hits allowed instead of batting average; the remaining order matches
    // m_battingGrades.
    uint8_t m_pitchingGrades[6]; // H, 2B, 3B, HR, K, BB
    uint8_t m_pitchingTalent[6];
    uint8_t m_unused2049[12];
    uint8_t m_signedThisSeason;
    uint8_t m_unused2062[2];
    // The ERA in slot 0 moves the other groups up by one, and overall comes before the two sides,
    // so an index made for the batting display grades doesn't fit.
    uint8_t m_pitchingDisplayGrades[20]; // [0] ERA, then overall, vs right, vs left
    uint8_t m_durationAsStarter;
    uint8_t m_durationAsReliever;
    uint8_t m_groundballPct;
    uint8_t m_holdingRunners;
    uint8_t m_editorByte2088; // written by the player editor, read by nothing
    uint8_t m_unused2089[2];
    uint8_t m_pitcherRole; // 1 starter, 2 middle reliever, 3 closer
    uint8_t m_unused2092[4];
    // The position player generator sets this only for catchers, and m_outfieldArm only for
    // outfielders; elsewhere the value from the fresh record stays.
    uint8_t m_catcherArm;
    uint8_t m_outfieldArm;
    // Slot 10 isn't a position and isn't limited to 5, so loops over defence ratings must stop at
    // 9. Slot 0 goes with no position.
    uint8_t m_defense[11]; // range 0..5 by position code 1..9; [10] passed balls per 162 games
    uint8_t m_unused2109[3];
    double m_fieldingPct[10]; // rating by position code 1..9

    // Ratings and further lines.
    // A routine that changes a rating (these rating lines, or the grades, 1..5 grades, speed,
    // defence, roles and values around them) marks the player (MarkPlayerChanged,
    // league/PlayerMarks.h): his clubs' views, his truth and his games' round trips are kept
    // by his mark and his bytes, and an unmarked change leaves them stale. A new field that
    // the truth is worked out from goes into VisitTruthInputs (teamops/scouting.cpp), one that
    // every look writes into VisitLookedAtRatings (teamops/scouting.h); debug builds stop the
    // program when a kept result is not what the player's bytes give.
    CBattingLine m_battingRatings[3]; // overall, vs left, vs right
    // Only the array above this holds ratings; from here on the batting lines collect results,
    // although the type is the same.
    CBattingLine m_battingPostseason;
    CBattingLine m_battingThisWeek;
    CBattingLine m_battingLastWeek;
    // Six lines for eight months, since March shares the first with April and October the last
    // with September.
    CBattingLine m_battingByMonth[6]; // Mar/Apr .. Sep/Oct
    // Index 0 is the highest level and 2 the lowest.
    CBattingLine m_minorBatting[3];   // AAA, AA, A
    CBattingLine m_battingAsPinchHitter;
    CBattingLine m_battingHome;
    CBattingLine m_battingAway;
    CBattingLine m_battingCloseAndLate;
    CBattingLine m_battingRisp;
    // Same order as the batting ratings. Position players have these lines too:
    // GenerateBatterPlatoonSplits fills all three with equal fixed values.
    CPitchingLine m_pitchingRatings[3]; // overall, vs left, vs right
    CPitchingLine m_pitchingPostseason;
    CPitchingLine m_pitchingThisWeek;
    CPitchingLine m_pitchingLastWeek;
    CPitchingLine m_pitchingByMonth[6];
    CPitchingLine m_minorPitching[3];
    CPitchingLine m_pitchingHome;
    CPitchingLine m_pitchingAway;

    // History.
    CBattingSeason m_battingHistory[HISTORY_ROWS];
    // Rows run separately from the batting rows, so the same index in both needn't mean the same
    // year; match them by m_year.
    CPitchingSeason m_pitchingHistory[HISTORY_ROWS];

    // Game-by-game logs of the season, oldest first. The counts are read through the
    // bounded accessors of CPlayer: a stored count may be anything.
    CBattingLogEntry m_battingLog[BATTING_LOG_SIZE];
    // Tells how many leading entries are filled, but it comes from a file and may be negative or
    // above 200, so it can't serve as a loop bound unchecked.
    int32_t m_battingLogCount;
    CPitchingLogEntry m_pitchingLog[PITCHING_LOG_SIZE];
    // The 130 entries of 13 bytes end at 11534, which isn't a multiple of 4; two bytes bring the
    // next count to 11536.
    uint8_t m_unused11534[2];
    int32_t m_pitchingLogCount;

    // Awards, values, career highs, streaks, contract and status.
    uint16_t m_awardCounts[AWARD_COUNT];
    // Same order as m_awardCounts. The difference is what was gained since the copy was taken: 5
    // now against 3 then makes 2.
    uint16_t m_awardCountsAtSeasonStart[AWARD_COUNT];
    // Signed, unlike the counters around it, so negative values can be stored.
    int16_t m_overallValues[12];
    uint8_t m_careerHighs[CAREER_HIGH_COUNT];
    int16_t m_longestHomeRuns[3];           // feet
    // A raw byte copy that spans two members: bytes 0 to 9 are the career highs, and bytes 10 to
    // 15 the three 16-bit home-run distances. Copying back relies on both staying next to each
    // other.
    uint8_t m_careerHighsAtSeasonStart[16]; // the 16 bytes from m_careerHighs on
    uint8_t m_streaks[STREAK_COUNT];
    // Directly follows the streak bytes at offset 11644 but has no index in the enumeration.
    uint8_t m_consecutiveSavesConverted;
    uint8_t m_unused11645[3];
    // Three blocks of the same type, so an offer or extension can become the contract by
    // assignment.
    CContractTerms m_contract;
    CContractTerms m_extension;
    CContractTerms m_bestOffer;
    uint8_t m_isGeneratedProspect;
    uint8_t m_unused11697[2];
    uint8_t m_isRetiring;
    uint8_t m_isEmptySlot;
    uint8_t m_inHallOfFame;
    uint8_t m_unused11702[3];
    // With m_todaysPitches right behind, the six bytes form one run from the oldest day to today,
    // so moving on a day shifts them down by one.
    uint8_t m_recentPitches[5]; // oldest first
    uint8_t m_todaysPitches;
    uint8_t m_unused11711[4];
    // Has a wider range than m_position: 11 and 12 are roles in a game and mustn't be used as an
    // index into fielding or defence.
    uint8_t m_gamePosition; // 1..9, 10 DH, 11 pinch hitter, 12 pinch runner
    uint8_t m_unused11716;
    uint8_t m_healthStatus; // game status of the game day
    uint8_t m_unused11718[18];

    // Contract offers the player turned down; kept in fielding line 0, which no
    // position uses.
    uint16_t& RejectedOffers() { return m_fielding[0].m_assists; }
    // Returns a copy, so a const record can be read but not changed through it; the overload above
    // returns a reference for counting up.
    uint16_t RejectedOffers() const { return m_fielding[0].m_assists; }
};

// Written out as a number so that the assert below compares the struct with the file format rather
// than with itself. It is a multiple of 8, which the doubles need when records lie side by side in
// an array.
inline constexpr std::size_t PLAYER_RECORD_SIZE = 11736;

// Sizes and offsets: the file format.
static_assert(sizeof(CBattingLine) == 48);
static_assert(sizeof(CSeasonBattingLine) == 104);
static_assert(sizeof(CSeasonPitchingLine) == 224);
static_assert(sizeof(CPitchingLine) == 64);
static_assert(sizeof(CFieldingLine) == 40);
static_assert(sizeof(CBattingSeason) == 64);
static_assert(sizeof(CPitchingSeason) == 48);
static_assert(sizeof(CBattingLogEntry) == 14);
static_assert(sizeof(CPitchingLogEntry) == 13);
static_assert(sizeof(CContractTerms) == 16);
// Catches compilers or packing settings that lay the record out differently, before such a build
// can read or write a slot.
static_assert(sizeof(CPlayerRecord) == PLAYER_RECORD_SIZE);
// Trivially copyable allows the record to be copied as raw bytes, and standard layout makes
// offsetof well defined for the checks below. A virtual function or a std::string member would
// break this.
static_assert(std::is_trivially_copyable_v<CPlayerRecord> && std::is_standard_layout_v<CPlayerRecord>);

// Names the member in the error message, so a failed build points to the first field that moved.
// Sizes alone wouldn't notice two members of equal width changing places.
#define KORVANE_OFFSET(Type, member, offset) static_assert(offsetof(Type, member) == (offset), #member)

// Three doubles end at 24, four 16-bit counts at 32, the spare bytes at 34 and m_totalBases at 36,
// followed by twelve single bytes.
KORVANE_OFFSET(CBattingLine, m_avg, 0);
KORVANE_OFFSET(CBattingLine, m_obp, 8);
KORVANE_OFFSET(CBattingLine, m_slg, 16);
KORVANE_OFFSET(CBattingLine, m_atBats, 24);
KORVANE_OFFSET(CBattingLine, m_hits, 26);
KORVANE_OFFSET(CBattingLine, m_strikeouts, 28);
KORVANE_OFFSET(CBattingLine, m_plateAppearances, 30);
KORVANE_OFFSET(CBattingLine, m_unused32, 32);
KORVANE_OFFSET(CBattingLine, m_totalBases, 34);
KORVANE_OFFSET(CBattingLine, m_games, 36);
KORVANE_OFFSET(CBattingLine, m_doubles, 37);
KORVANE_OFFSET(CBattingLine, m_triples, 38);
KORVANE_OFFSET(CBattingLine, m_homeRuns, 39);
KORVANE_OFFSET(CBattingLine, m_runs, 40);
KORVANE_OFFSET(CBattingLine, m_rbi, 41);
KORVANE_OFFSET(CBattingLine, m_stolenBases, 42);
KORVANE_OFFSET(CBattingLine, m_caughtStealing, 43);
KORVANE_OFFSET(CBattingLine, m_walks, 44);
KORVANE_OFFSET(CBattingLine, m_sacHits, 45);
KORVANE_OFFSET(CBattingLine, m_sacFlies, 46);
KORVANE_OFFSET(CBattingLine, m_hitByPitch, 47);

// Nine doubles take 72 bytes and five 16-bit counts reach 82; nineteen byte counts and three spare
// bytes complete the 104.
KORVANE_OFFSET(CSeasonBattingLine, m_avg, 0);
KORVANE_OFFSET(CSeasonBattingLine, m_obp, 8);
KORVANE_OFFSET(CSeasonBattingLine, m_slg, 16);
KORVANE_OFFSET(CSeasonBattingLine, m_runsCreated, 24);
KORVANE_OFFSET(CSeasonBattingLine, m_runsCreatedPer27, 32);
KORVANE_OFFSET(CSeasonBattingLine, m_isolatedPower, 40);
KORVANE_OFFSET(CSeasonBattingLine, m_totalAverage, 48);
KORVANE_OFFSET(CSeasonBattingLine, m_ops, 56);
KORVANE_OFFSET(CSeasonBattingLine, m_stolenBasePct, 64);
KORVANE_OFFSET(CSeasonBattingLine, m_plateAppearances, 72);
KORVANE_OFFSET(CSeasonBattingLine, m_atBats, 74);
KORVANE_OFFSET(CSeasonBattingLine, m_hits, 76);
KORVANE_OFFSET(CSeasonBattingLine, m_strikeouts, 78);
KORVANE_OFFSET(CSeasonBattingLine, m_totalBases, 80);
KORVANE_OFFSET(CSeasonBattingLine, m_singles, 82);
KORVANE_OFFSET(CSeasonBattingLine, m_doubles, 83);
KORVANE_OFFSET(CSeasonBattingLine, m_triples, 84);
KORVANE_OFFSET(CSeasonBattingLine, m_homeRuns, 85);
KORVANE_OFFSET(CSeasonBattingLine, m_stolenBases, 86);
KORVANE_OFFSET(CSeasonBattingLine, m_caughtStealing, 87);
KORVANE_OFFSET(CSeasonBattingLine, m_rbi, 88);
KORVANE_OFFSET(CSeasonBattingLine, m_runs, 89);
KORVANE_OFFSET(CSeasonBattingLine, m_walks, 90);
KORVANE_OFFSET(CSeasonBattingLine, m_intentionalWalks, 91);
KORVANE_OFFSET(CSeasonBattingLine, m_hitByPitch, 92);
KORVANE_OFFSET(CSeasonBattingLine, m_sacHits, 93);
KORVANE_OFFSET(CSeasonBattingLine, m_sacFlies, 94);
KORVANE_OFFSET(CSeasonBattingLine, m_catcherInterference, 95);
KORVANE_OFFSET(CSeasonBattingLine, m_groundedIntoDoublePlays, 96);
KORVANE_OFFSET(CSeasonBattingLine, m_games, 97);
KORVANE_OFFSET(CSeasonBattingLine, m_gamesStarted, 98);
KORVANE_OFFSET(CSeasonBattingLine, m_gameWinningHits, 99);
KORVANE_OFFSET(CSeasonBattingLine, m_extraBaseHits, 100);
KORVANE_OFFSET(CSeasonBattingLine, m_unused101, 101);

// Here the small counts come first: ten 16-bit values to 20, then 34 single bytes and two spare
// ones to 56, where the doubles begin.
KORVANE_OFFSET(CSeasonPitchingLine, m_innings, 0);
KORVANE_OFFSET(CSeasonPitchingLine, m_inningsAsStarter, 2);
KORVANE_OFFSET(CSeasonPitchingLine, m_thirds, 4);
KORVANE_OFFSET(CSeasonPitchingLine, m_atBats, 6);
KORVANE_OFFSET(CSeasonPitchingLine, m_totalBases, 8);
KORVANE_OFFSET(CSeasonPitchingLine, m_hits, 10);
KORVANE_OFFSET(CSeasonPitchingLine, m_strikeouts, 12);
KORVANE_OFFSET(CSeasonPitchingLine, m_battersFaced, 14);
KORVANE_OFFSET(CSeasonPitchingLine, m_runSupport, 16);
KORVANE_OFFSET(CSeasonPitchingLine, m_walks, 18);
KORVANE_OFFSET(CSeasonPitchingLine, m_games, 20);
KORVANE_OFFSET(CSeasonPitchingLine, m_gamesStarted, 21);
KORVANE_OFFSET(CSeasonPitchingLine, m_rbiAgainst, 22);
KORVANE_OFFSET(CSeasonPitchingLine, m_wins, 23);
KORVANE_OFFSET(CSeasonPitchingLine, m_losses, 24);
KORVANE_OFFSET(CSeasonPitchingLine, m_saves, 25);
KORVANE_OFFSET(CSeasonPitchingLine, m_singles, 26);
KORVANE_OFFSET(CSeasonPitchingLine, m_doubles, 27);
KORVANE_OFFSET(CSeasonPitchingLine, m_sacHits, 28);
KORVANE_OFFSET(CSeasonPitchingLine, m_sacFlies, 29);
KORVANE_OFFSET(CSeasonPitchingLine, m_triples, 30);
KORVANE_OFFSET(CSeasonPitchingLine, m_homeRuns, 31);
KORVANE_OFFSET(CSeasonPitchingLine, m_runs, 32);
KORVANE_OFFSET(CSeasonPitchingLine, m_earnedRuns, 33);
KORVANE_OFFSET(CSeasonPitchingLine, m_balks, 34);
KORVANE_OFFSET(CSeasonPitchingLine, m_catcherInterference, 35);
KORVANE_OFFSET(CSeasonPitchingLine, m_intentionalWalks, 36);
KORVANE_OFFSET(CSeasonPitchingLine, m_wildPitches, 37);
KORVANE_OFFSET(CSeasonPitchingLine, m_hitBatsmen, 38);
KORVANE_OFFSET(CSeasonPitchingLine, m_gamesFinished, 39);
KORVANE_OFFSET(CSeasonPitchingLine, m_doublePlays, 40);
KORVANE_OFFSET(CSeasonPitchingLine, m_qualityStarts, 41);
KORVANE_OFFSET(CSeasonPitchingLine, m_runnersLeft, 42);
KORVANE_OFFSET(CSeasonPitchingLine, m_runnersLeftScored, 43);
KORVANE_OFFSET(CSeasonPitchingLine, m_saveOpportunities, 44);
KORVANE_OFFSET(CSeasonPitchingLine, m_blownSaves, 45);
KORVANE_OFFSET(CSeasonPitchingLine, m_inheritedRunners, 46);
KORVANE_OFFSET(CSeasonPitchingLine, m_inheritedRunnersScored, 47);
KORVANE_OFFSET(CSeasonPitchingLine, m_reliefAppearances, 48);
KORVANE_OFFSET(CSeasonPitchingLine, m_completeGames, 49);
KORVANE_OFFSET(CSeasonPitchingLine, m_shutouts, 50);
KORVANE_OFFSET(CSeasonPitchingLine, m_stolenBasesAllowed, 51);
KORVANE_OFFSET(CSeasonPitchingLine, m_caughtStealing, 52);
KORVANE_OFFSET(CSeasonPitchingLine, m_holds, 53);
KORVANE_OFFSET(CSeasonPitchingLine, m_unused54, 54);
KORVANE_OFFSET(CSeasonPitchingLine, m_runnersPerNine, 56);
KORVANE_OFFSET(CSeasonPitchingLine, m_avgAgainst, 64);
KORVANE_OFFSET(CSeasonPitchingLine, m_unused72, 72);
KORVANE_OFFSET(CSeasonPitchingLine, m_obpAgainst, 88);
KORVANE_OFFSET(CSeasonPitchingLine, m_slgAgainst, 96);
KORVANE_OFFSET(CSeasonPitchingLine, m_hitsPerNine, 104);
KORVANE_OFFSET(CSeasonPitchingLine, m_strikeoutsPerNine, 112);
KORVANE_OFFSET(CSeasonPitchingLine, m_homeRunsPerNine, 120);
KORVANE_OFFSET(CSeasonPitchingLine, m_walksPerNine, 128);
KORVANE_OFFSET(CSeasonPitchingLine, m_completeGamePct, 136);
KORVANE_OFFSET(CSeasonPitchingLine, m_componentEra, 144);
KORVANE_OFFSET(CSeasonPitchingLine, m_qualityStartPct, 152);
KORVANE_OFFSET(CSeasonPitchingLine, m_runSupportPerNine, 160);
KORVANE_OFFSET(CSeasonPitchingLine, m_runnersLeftScoredPct, 168);
KORVANE_OFFSET(CSeasonPitchingLine, m_savePct, 176);
KORVANE_OFFSET(CSeasonPitchingLine, m_unused184, 184);
KORVANE_OFFSET(CSeasonPitchingLine, m_inheritedRunnersScoredPct, 192);
KORVANE_OFFSET(CSeasonPitchingLine, m_gamesFinishedPerRelief, 200);
KORVANE_OFFSET(CSeasonPitchingLine, m_era, 208);
KORVANE_OFFSET(CSeasonPitchingLine, m_inningsPerStart, 216);

// Four doubles and five 16-bit counts reach 42. The byte counts start at 44, after the spare pair.
KORVANE_OFFSET(CPitchingLine, m_era, 0);
KORVANE_OFFSET(CPitchingLine, m_avgAgainst, 8);
KORVANE_OFFSET(CPitchingLine, m_slgAgainst, 16);
KORVANE_OFFSET(CPitchingLine, m_obpAgainst, 24);
KORVANE_OFFSET(CPitchingLine, m_innings, 32);
KORVANE_OFFSET(CPitchingLine, m_hits, 34);
KORVANE_OFFSET(CPitchingLine, m_strikeouts, 36);
KORVANE_OFFSET(CPitchingLine, m_atBats, 38);
KORVANE_OFFSET(CPitchingLine, m_battersFaced, 40);
KORVANE_OFFSET(CPitchingLine, m_unused42, 42);
KORVANE_OFFSET(CPitchingLine, m_thirds, 44);
KORVANE_OFFSET(CPitchingLine, m_runs, 45);
KORVANE_OFFSET(CPitchingLine, m_earnedRuns, 46);
KORVANE_OFFSET(CPitchingLine, m_walks, 47);
KORVANE_OFFSET(CPitchingLine, m_wins, 48);
KORVANE_OFFSET(CPitchingLine, m_losses, 49);
KORVANE_OFFSET(CPitchingLine, m_saves, 50);
KORVANE_OFFSET(CPitchingLine, m_balks, 51);
KORVANE_OFFSET(CPitchingLine, m_wildPitches, 52);
KORVANE_OFFSET(CPitchingLine, m_hitBatsmen, 53);
KORVANE_OFFSET(CPitchingLine, m_doubles, 54);
KORVANE_OFFSET(CPitchingLine, m_triples, 55);
KORVANE_OFFSET(CPitchingLine, m_homeRuns, 56);
KORVANE_OFFSET(CPitchingLine, m_completeGames, 57);
KORVANE_OFFSET(CPitchingLine, m_shutouts, 58);
KORVANE_OFFSET(CPitchingLine, m_rbiAgainst, 59);
KORVANE_OFFSET(CPitchingLine, m_sacHitsAllowed, 60);
KORVANE_OFFSET(CPitchingLine, m_sacFliesAllowed, 61);
KORVANE_OFFSET(CPitchingLine, m_games, 62);
KORVANE_OFFSET(CPitchingLine, m_gamesStarted, 63);

KORVANE_OFFSET(CFieldingLine, m_fieldingPct, 0);
KORVANE_OFFSET(CFieldingLine, m_thrownOutPct, 8);
KORVANE_OFFSET(CFieldingLine, m_totalChances, 16);
KORVANE_OFFSET(CFieldingLine, m_putouts, 18);
KORVANE_OFFSET(CFieldingLine, m_assists, 20);
KORVANE_OFFSET(CFieldingLine, m_innings, 22);
KORVANE_OFFSET(CFieldingLine, m_thirds, 24);
KORVANE_OFFSET(CFieldingLine, m_stealAttempts, 26);
KORVANE_OFFSET(CFieldingLine, m_runnersThrownOut, 28);
KORVANE_OFFSET(CFieldingLine, m_games, 30);
KORVANE_OFFSET(CFieldingLine, m_gamesStarted, 31);
KORVANE_OFFSET(CFieldingLine, m_errors, 32);
KORVANE_OFFSET(CFieldingLine, m_doublePlays, 33);
KORVANE_OFFSET(CFieldingLine, m_passedBalls, 34);
KORVANE_OFFSET(CFieldingLine, m_unused35, 35);

// The year is at 32 in a batting row but at 14 in a pitching row, so code that searches for a free
// row needs the right row type.
KORVANE_OFFSET(CBattingSeason, m_avg, 0);
KORVANE_OFFSET(CBattingSeason, m_obp, 8);
KORVANE_OFFSET(CBattingSeason, m_slg, 16);
KORVANE_OFFSET(CBattingSeason, m_atBats, 24);
KORVANE_OFFSET(CBattingSeason, m_hits, 26);
KORVANE_OFFSET(CBattingSeason, m_strikeouts, 28);
KORVANE_OFFSET(CBattingSeason, m_unused30, 30);
KORVANE_OFFSET(CBattingSeason, m_year, 32);
KORVANE_OFFSET(CBattingSeason, m_totalBases, 34);
KORVANE_OFFSET(CBattingSeason, m_games, 36);
KORVANE_OFFSET(CBattingSeason, m_doubles, 37);
KORVANE_OFFSET(CBattingSeason, m_triples, 38);
KORVANE_OFFSET(CBattingSeason, m_homeRuns, 39);
KORVANE_OFFSET(CBattingSeason, m_runs, 40);
KORVANE_OFFSET(CBattingSeason, m_rbi, 41);
KORVANE_OFFSET(CBattingSeason, m_stolenBases, 42);
KORVANE_OFFSET(CBattingSeason, m_caughtStealing, 43);
KORVANE_OFFSET(CBattingSeason, m_walks, 44);
KORVANE_OFFSET(CBattingSeason, m_unused45, 45);
KORVANE_OFFSET(CBattingSeason, m_teams, 46);
KORVANE_OFFSET(CBattingSeason, m_awardMark, 61);
KORVANE_OFFSET(CBattingSeason, m_unused62, 62);

// Only m_era needs 8-byte alignment; the text at the end fills the row from 29 to 47.
KORVANE_OFFSET(CPitchingSeason, m_era, 0);
KORVANE_OFFSET(CPitchingSeason, m_innings, 8);
KORVANE_OFFSET(CPitchingSeason, m_hitsAllowed, 10);
KORVANE_OFFSET(CPitchingSeason, m_strikeouts, 12);
KORVANE_OFFSET(CPitchingSeason, m_year, 14);
KORVANE_OFFSET(CPitchingSeason, m_inningThirds, 16);
KORVANE_OFFSET(CPitchingSeason, m_unused17, 17);
KORVANE_OFFSET(CPitchingSeason, m_earnedRuns, 18);
KORVANE_OFFSET(CPitchingSeason, m_walks, 19);
KORVANE_OFFSET(CPitchingSeason, m_wins, 20);
KORVANE_OFFSET(CPitchingSeason, m_losses, 21);
KORVANE_OFFSET(CPitchingSeason, m_saves, 22);
KORVANE_OFFSET(CPitchingSeason, m_completeGames, 23);
KORVANE_OFFSET(CPitchingSeason, m_shutouts, 24);
KORVANE_OFFSET(CPitchingSeason, m_games, 25);
KORVANE_OFFSET(CPitchingSeason, m_homeRunsAllowed, 26);
KORVANE_OFFSET(CPitchingSeason, m_awardMark, 27);
KORVANE_OFFSET(CPitchingSeason, m_unused28, 28);
KORVANE_OFFSET(CPitchingSeason, m_teams, 29);

// With one-byte members, each offset is also the member's ordinal number in the entry.
KORVANE_OFFSET(CBattingLogEntry, m_lineupSlot, 0);
KORVANE_OFFSET(CBattingLogEntry, m_atBats, 1);
KORVANE_OFFSET(CBattingLogEntry, m_runs, 2);
KORVANE_OFFSET(CBattingLogEntry, m_hits, 3);
KORVANE_OFFSET(CBattingLogEntry, m_rbi, 4);
KORVANE_OFFSET(CBattingLogEntry, m_homeRuns, 5);
KORVANE_OFFSET(CBattingLogEntry, m_strikeouts, 6);
KORVANE_OFFSET(CBattingLogEntry, m_walks, 7);
KORVANE_OFFSET(CBattingLogEntry, m_opponent, 8);
KORVANE_OFFSET(CBattingLogEntry, m_doubles, 9);
KORVANE_OFFSET(CBattingLogEntry, m_triples, 10);
KORVANE_OFFSET(CBattingLogEntry, m_day, 11);
KORVANE_OFFSET(CBattingLogEntry, m_month, 12);
KORVANE_OFFSET(CBattingLogEntry, m_playerOfTheGame, 13);

// The opponent follows the date here, whereas in the batting log it comes before the doubles,
// triples and date.
KORVANE_OFFSET(CPitchingLogEntry, m_innings, 0);
KORVANE_OFFSET(CPitchingLogEntry, m_thirds, 1);
KORVANE_OFFSET(CPitchingLogEntry, m_hits, 2);
KORVANE_OFFSET(CPitchingLogEntry, m_runs, 3);
KORVANE_OFFSET(CPitchingLogEntry, m_earnedRuns, 4);
KORVANE_OFFSET(CPitchingLogEntry, m_walks, 5);
KORVANE_OFFSET(CPitchingLogEntry, m_strikeouts, 6);
KORVANE_OFFSET(CPitchingLogEntry, m_decision, 7);
KORVANE_OFFSET(CPitchingLogEntry, m_day, 8);
KORVANE_OFFSET(CPitchingLogEntry, m_month, 9);
KORVANE_OFFSET(CPitchingLogEntry, m_opponent, 10);
KORVANE_OFFSET(CPitchingLogEntry, m_playerOfTheGame, 11);
KORVANE_OFFSET(CPitchingLogEntry, m_started, 12);

// Two flags and two spare bytes form the first 32-bit word; the three numbers follow at steps of
// 4.
KORVANE_OFFSET(CContractTerms, m_isMinorLeague, 0);
KORVANE_OFFSET(CContractTerms, m_isBigLeague, 1);
KORVANE_OFFSET(CContractTerms, m_unused2, 2);
KORVANE_OFFSET(CContractTerms, m_years, 4);
KORVANE_OFFSET(CContractTerms, m_salary, 8);
KORVANE_OFFSET(CContractTerms, m_offeringTeam, 12);

// The statistics run without a gap from 0 to 1904: two batting lines of 104, four of 48, two
// pitching lines of 224, four of 64, and twenty fielding lines of 40.
KORVANE_OFFSET(CPlayerRecord, m_seasonBatting, 0);
KORVANE_OFFSET(CPlayerRecord, m_previousSeasonBatting, 104);
KORVANE_OFFSET(CPlayerRecord, m_battingVsLeft, 208);
KORVANE_OFFSET(CPlayerRecord, m_battingVsRight, 256);
KORVANE_OFFSET(CPlayerRecord, m_previousBattingVsLeft, 304);
KORVANE_OFFSET(CPlayerRecord, m_previousBattingVsRight, 352);
KORVANE_OFFSET(CPlayerRecord, m_seasonPitching, 400);
KORVANE_OFFSET(CPlayerRecord, m_previousSeasonPitching, 624);
KORVANE_OFFSET(CPlayerRecord, m_pitchingVsLeft, 848);
KORVANE_OFFSET(CPlayerRecord, m_pitchingVsRight, 912);
KORVANE_OFFSET(CPlayerRecord, m_previousPitchingVsLeft, 976);
KORVANE_OFFSET(CPlayerRecord, m_previousPitchingVsRight, 1040);
KORVANE_OFFSET(CPlayerRecord, m_fielding, 1104);
KORVANE_OFFSET(CPlayerRecord, m_previousFielding, 1504);
// Two names of 15 bytes end at 1934; after three spare bytes the nickname runs from 1937 to 1952,
// where the handedness letters begin.
KORVANE_OFFSET(CPlayerRecord, m_lastName, 1904);
KORVANE_OFFSET(CPlayerRecord, m_firstName, 1919);
KORVANE_OFFSET(CPlayerRecord, m_unused1934, 1934);
KORVANE_OFFSET(CPlayerRecord, m_nickname, 1937);
KORVANE_OFFSET(CPlayerRecord, m_bats, 1952);
KORVANE_OFFSET(CPlayerRecord, m_throws, 1953);
KORVANE_OFFSET(CPlayerRecord, m_age, 1954);
KORVANE_OFFSET(CPlayerRecord, m_position, 1956);
KORVANE_OFFSET(CPlayerRecord, m_id, 1958);
KORVANE_OFFSET(CPlayerRecord, m_uniformNumber, 1960);
KORVANE_OFFSET(CPlayerRecord, m_birthYear, 1962);
KORVANE_OFFSET(CPlayerRecord, m_birthDay, 1964);
KORVANE_OFFSET(CPlayerRecord, m_birthMonth, 1966);
KORVANE_OFFSET(CPlayerRecord, m_injuryProneness, 1968);
KORVANE_OFFSET(CPlayerRecord, m_injuryDays, 1970);
KORVANE_OFFSET(CPlayerRecord, m_injuryType, 1972);
KORVANE_OFFSET(CPlayerRecord, m_dlDaysLeft, 1974);
KORVANE_OFFSET(CPlayerRecord, m_injuryPenaltyPct, 1976);
KORVANE_OFFSET(CPlayerRecord, m_experience, 1978);
KORVANE_OFFSET(CPlayerRecord, m_draftPoolYears, 1980);
KORVANE_OFFSET(CPlayerRecord, m_isPitcher, 1982);
KORVANE_OFFSET(CPlayerRecord, m_isDraftEligible, 1983);
KORVANE_OFFSET(CPlayerRecord, m_playingHurt, 1984);
KORVANE_OFFSET(CPlayerRecord, m_unused1985, 1985);
KORVANE_OFFSET(CPlayerRecord, m_battingTalent, 1986);
KORVANE_OFFSET(CPlayerRecord, m_battingGrades, 1992);
KORVANE_OFFSET(CPlayerRecord, m_unused1998, 1998);
KORVANE_OFFSET(CPlayerRecord, m_desireForWinner, 2008);
KORVANE_OFFSET(CPlayerRecord, m_loyalty, 2009);
KORVANE_OFFSET(CPlayerRecord, m_unused2010, 2010);
KORVANE_OFFSET(CPlayerRecord, m_battingDisplayGrades, 2011);
KORVANE_OFFSET(CPlayerRecord, m_unused2029, 2029);
KORVANE_OFFSET(CPlayerRecord, m_speed, 2031);
KORVANE_OFFSET(CPlayerRecord, m_stealing, 2032);
KORVANE_OFFSET(CPlayerRecord, m_buntForHit, 2033);
KORVANE_OFFSET(CPlayerRecord, m_sacrificeBunt, 2034);
KORVANE_OFFSET(CPlayerRecord, m_unused2035, 2035);
KORVANE_OFFSET(CPlayerRecord, m_pitchingGrades, 2037);
KORVANE_OFFSET(CPlayerRecord, m_pitchingTalent, 2043);
KORVANE_OFFSET(CPlayerRecord, m_unused2049, 2049);
KORVANE_OFFSET(CPlayerRecord, m_signedThisSeason, 2061);
KORVANE_OFFSET(CPlayerRecord, m_unused2062, 2062);
KORVANE_OFFSET(CPlayerRecord, m_pitchingDisplayGrades, 2064);
KORVANE_OFFSET(CPlayerRecord, m_durationAsStarter, 2084);
KORVANE_OFFSET(CPlayerRecord, m_durationAsReliever, 2085);
KORVANE_OFFSET(CPlayerRecord, m_groundballPct, 2086);
KORVANE_OFFSET(CPlayerRecord, m_holdingRunners, 2087);
KORVANE_OFFSET(CPlayerRecord, m_editorByte2088, 2088);
KORVANE_OFFSET(CPlayerRecord, m_unused2089, 2089);
KORVANE_OFFSET(CPlayerRecord, m_pitcherRole, 2091);
KORVANE_OFFSET(CPlayerRecord, m_unused2092, 2092);
KORVANE_OFFSET(CPlayerRecord, m_catcherArm, 2096);
KORVANE_OFFSET(CPlayerRecord, m_outfieldArm, 2097);
KORVANE_OFFSET(CPlayerRecord, m_defense, 2098);
KORVANE_OFFSET(CPlayerRecord, m_unused2109, 2109);
// The spare bytes before this bring it to 2112, a multiple of 8, as the ten doubles require.
KORVANE_OFFSET(CPlayerRecord, m_fieldingPct, 2112);
// Three lines of 48 bytes follow each other: overall at 2192, against left-handers at 2240 and
// against right-handers at 2288.
KORVANE_OFFSET(CPlayerRecord, m_battingRatings, 2192);
KORVANE_OFFSET(CPlayerRecord, m_battingPostseason, 2336);
KORVANE_OFFSET(CPlayerRecord, m_battingThisWeek, 2384);
KORVANE_OFFSET(CPlayerRecord, m_battingLastWeek, 2432);
KORVANE_OFFSET(CPlayerRecord, m_battingByMonth, 2480);
KORVANE_OFFSET(CPlayerRecord, m_minorBatting, 2768);
KORVANE_OFFSET(CPlayerRecord, m_battingAsPinchHitter, 2912);
KORVANE_OFFSET(CPlayerRecord, m_battingHome, 2960);
KORVANE_OFFSET(CPlayerRecord, m_battingAway, 3008);
KORVANE_OFFSET(CPlayerRecord, m_battingCloseAndLate, 3056);
KORVANE_OFFSET(CPlayerRecord, m_battingRisp, 3104);
// Three lines of 64 bytes: 3152, 3216 and 3280. The ERA is the first member, so each address is
// also that of the line's ERA.
KORVANE_OFFSET(CPlayerRecord, m_pitchingRatings, 3152);
KORVANE_OFFSET(CPlayerRecord, m_pitchingPostseason, 3344);
KORVANE_OFFSET(CPlayerRecord, m_pitchingThisWeek, 3408);
KORVANE_OFFSET(CPlayerRecord, m_pitchingLastWeek, 3472);
KORVANE_OFFSET(CPlayerRecord, m_pitchingByMonth, 3536);
KORVANE_OFFSET(CPlayerRecord, m_minorPitching, 3920);
KORVANE_OFFSET(CPlayerRecord, m_pitchingHome, 4112);
KORVANE_OFFSET(CPlayerRecord, m_pitchingAway, 4176);
// 4240 + 25 * 64 = 5840 for the pitching rows, and 5840 + 25 * 48 = 7040 for the batting log, so
// changing the number of rows moves everything behind.
KORVANE_OFFSET(CPlayerRecord, m_battingHistory, 4240);
KORVANE_OFFSET(CPlayerRecord, m_pitchingHistory, 5840);
KORVANE_OFFSET(CPlayerRecord, m_battingLog, 7040);
KORVANE_OFFSET(CPlayerRecord, m_battingLogCount, 9840);
KORVANE_OFFSET(CPlayerRecord, m_pitchingLog, 9844);
KORVANE_OFFSET(CPlayerRecord, m_unused11534, 11534);
KORVANE_OFFSET(CPlayerRecord, m_pitchingLogCount, 11536);
// Seven 16-bit counts take 14 bytes, so the copy from the season's start is at 11554 and the
// values at 11568.
KORVANE_OFFSET(CPlayerRecord, m_awardCounts, 11540);
KORVANE_OFFSET(CPlayerRecord, m_awardCountsAtSeasonStart, 11554);
KORVANE_OFFSET(CPlayerRecord, m_overallValues, 11568);
// Ten bytes of highs and three 16-bit distances make the 16 bytes that the copy at 11608 has to
// match.
KORVANE_OFFSET(CPlayerRecord, m_careerHighs, 11592);
KORVANE_OFFSET(CPlayerRecord, m_longestHomeRuns, 11602);
KORVANE_OFFSET(CPlayerRecord, m_careerHighsAtSeasonStart, 11608);
KORVANE_OFFSET(CPlayerRecord, m_streaks, 11624);
KORVANE_OFFSET(CPlayerRecord, m_consecutiveSavesConverted, 11644);
KORVANE_OFFSET(CPlayerRecord, m_unused11645, 11645);
// The three blocks of 16 bytes end at 11696, where the single-byte status flags start.
KORVANE_OFFSET(CPlayerRecord, m_contract, 11648);
KORVANE_OFFSET(CPlayerRecord, m_extension, 11664);
KORVANE_OFFSET(CPlayerRecord, m_bestOffer, 11680);
KORVANE_OFFSET(CPlayerRecord, m_isGeneratedProspect, 11696);
KORVANE_OFFSET(CPlayerRecord, m_unused11697, 11697);
KORVANE_OFFSET(CPlayerRecord, m_isRetiring, 11699);
KORVANE_OFFSET(CPlayerRecord, m_isEmptySlot, 11700);
KORVANE_OFFSET(CPlayerRecord, m_inHallOfFame, 11701);
KORVANE_OFFSET(CPlayerRecord, m_unused11702, 11702);
KORVANE_OFFSET(CPlayerRecord, m_recentPitches, 11705);
KORVANE_OFFSET(CPlayerRecord, m_todaysPitches, 11710);
KORVANE_OFFSET(CPlayerRecord, m_unused11711, 11711);
KORVANE_OFFSET(CPlayerRecord, m_gamePosition, 11715);
KORVANE_OFFSET(CPlayerRecord, m_unused11716, 11716);
KORVANE_OFFSET(CPlayerRecord, m_healthStatus, 11717);
// Eighteen spare bytes run to the end of the slot: 11718 + 18 = 11736.
KORVANE_OFFSET(CPlayerRecord, m_unused11718, 11718);

// m_rejectedOffers sits on fielding line 0's assists.
static_assert(offsetof(CPlayerRecord, m_fielding) + offsetof(CFieldingLine, m_assists) == 1124);

#undef KORVANE_OFFSET
