// The stored team: the 3,000-byte record of Teams.dat and the 28-byte record of Teams2.dat,
// at the team number's position in each file, and the three team total lines embedded in
// the first. Every byte has a name (unused bytes too, so they round-trip) and every offset
// is asserted: the structs are the file format.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

static_assert(std::endian::native == std::endian::little, "team files are little-endian images");

// Season batting totals of a team; counts wrap at 16 bits.
struct CTeamBattingLine {
    double m_avg; // H / AB
    double m_obp; // (H + BB + HBP) / PA
    double m_slg; // (H + 2B + 2 x 3B + 3 x HR) / AB
    uint16_t m_atBats;
    uint16_t m_hits;
    uint16_t m_strikeouts;
    uint8_t m_unused30[2];
    uint16_t m_doubles;
    uint16_t m_triples;
    uint16_t m_homeRuns;
    uint16_t m_runs;
    uint16_t m_rbi;
    uint16_t m_stolenBases;
    uint16_t m_caughtStealing;
    uint16_t m_walks;
    uint8_t m_unused48[4];
    uint16_t m_hitByPitch;
    uint16_t m_plateAppearances;
    uint8_t m_unused56[8];
};

// Season pitching totals of a team.
struct CTeamPitchingLine {
    double m_era;        // 9 x ER / (innings + thirds x 0.33333)
    double m_avgAgainst; // hits allowed / at-bats against
    uint16_t m_innings;
    uint16_t m_thirds; // 0..2
    uint16_t m_hits;
    uint16_t m_strikeouts;
    uint16_t m_runs;
    uint16_t m_earnedRuns;
    uint16_t m_walks;
    uint16_t m_wins;
    uint16_t m_losses;
    uint16_t m_saves;
    uint8_t m_unused36[4];
    uint16_t m_hitBatsmen;
    uint8_t m_unused42[4];
    uint16_t m_completeGames;
    uint16_t m_shutouts;
    uint16_t m_atBatsAgainst;
    uint16_t m_battersFaced;
    uint16_t m_doubles;
    uint16_t m_triples;
    uint16_t m_homeRuns;
    uint8_t m_unused60[4];
};

// Season fielding totals of a team.
struct CTeamFieldingLine {
    double m_fieldingPct; // (PO + A) / TC
    uint8_t m_unused8[8];
    uint16_t m_totalChances;
    uint16_t m_putouts;
    uint16_t m_assists;
    uint8_t m_unused22[12];
    uint16_t m_errors;
    uint16_t m_doublePlays;
    uint8_t m_unused38[2];
};

// One entry of a depth chart row.
struct CDepthChartEntry {
    uint16_t m_playerId;   // 0 = empty
    uint8_t m_startingPct; // utility entries 2..4 of rows 2..10: share of starts 0..100
    uint8_t m_unused3;
};

// One batter of a stored batting order.
struct CLineupEntry {
    uint16_t m_playerId;
    uint8_t m_position; // 1..10; 0 = the starting pitcher's batting slot
    uint8_t m_unused3;
};

constexpr int TEAM_RECORD_SIZE = 3000;
constexpr int TEAM_STAFF_RECORD_SIZE = 28;
constexpr int TEAM_NAME_WIDTH = 50;
constexpr int TEAM_ABBREVIATION_WIDTH = 5;
// Lineups and depth charts: 0 vs a right-hander, 1 vs a right-hander with the designated
// hitter, 2 vs a left-hander, 3 vs a left-hander with the designated hitter.
constexpr int TEAM_ORDER_COUNT = 4;
constexpr int TEAM_LINEUP_SIZE = 9;
// Rows 2..10 positions C..DH, 11 pinch hitters, 12 pinch runners; rows 0 and 1 unused.
constexpr int DEPTH_CHART_ROWS = 13;
constexpr int DEPTH_CHART_ENTRIES = 5;
constexpr int TEAM_PLAYER_SLOTS = 470;
constexpr int TEAM_VERSUS_MAX = 40; // wins and losses are kept against teams 1..40
constexpr int TEAM_COACH_JOBS = 6;

// Teams.dat record.
struct CTeamRecord {
    char m_name[TEAM_NAME_WIDTH];
    char m_nickname[TEAM_NAME_WIDTH];
    char m_affiliateNameA[TEAM_NAME_WIDTH];
    char m_affiliateNameAA[TEAM_NAME_WIDTH];
    char m_affiliateNameAAA[TEAM_NAME_WIDTH];
    char m_manager[TEAM_NAME_WIDTH];
    char m_abbreviation[TEAM_ABBREVIATION_WIDTH]; // at most 3 characters in use
    uint8_t m_lastSeasonWins;
    uint8_t m_lastSeasonLosses;
    uint8_t m_unused307[48];
    uint8_t m_password[20]; // scrambled; all zero = none. Never logged or shown.
    uint8_t m_unused375[30];
    uint8_t m_number; // the team's own number, equal to its record number
    CDepthChartEntry m_depthCharts[TEAM_ORDER_COUNT][DEPTH_CHART_ROWS][DEPTH_CHART_ENTRIES];
    CLineupEntry m_lineups[TEAM_ORDER_COUNT][TEAM_LINEUP_SIZE];
    int16_t m_rotation[5];
    int16_t m_mopUpRelievers[3];
    int16_t m_middleRelievers[4];
    int16_t m_setupRelievers[4];
    int16_t m_closers[2];
    int16_t m_spotStarter;
    uint8_t m_spotStartPct; // 1..100
    uint8_t m_unused1629;
    uint8_t m_rotationSize;
    uint8_t m_nextStarter; // 1-based rotation slot
    uint8_t m_gamesPlayed;
    uint8_t m_wins;
    uint8_t m_losses;
    uint8_t m_homeWins;
    uint8_t m_homeLosses;
    uint8_t m_awayWins;
    uint8_t m_awayLosses;
    uint8_t m_winsVsRhp;
    uint8_t m_lossesVsRhp;
    uint8_t m_lossesVsLhp;
    uint8_t m_winsVsLhp;
    uint8_t m_extraInningLosses;
    uint8_t m_extraInningWins;
    uint8_t m_oneRunLosses;
    uint8_t m_oneRunWins;
    uint8_t m_divisionPlace;
    uint8_t m_lastTenResults[10]; // oldest first: 2 win, 1 loss, 0 no game
    uint8_t m_unused1658[3];
    // Against team n at [n - 1] (file offsets 1660 + n and 1700 + n); read them through
    // CTeam's accessors, which keep n in 1..40.
    uint8_t m_winsVsTeam[TEAM_VERSUS_MAX];
    uint8_t m_lossesVsTeam[TEAM_VERSUS_MAX];
    uint8_t m_unused1741[3];
    double m_winPct;
    double m_gamesBehind;
    int16_t m_streak;      // +n wins in a row, -n losses in a row
    int16_t m_magicNumber; // 1000 = none
    uint8_t m_unused1764[4];
    uint8_t m_usesDesignatedHitter;
    uint8_t m_isHumanManaged;
    uint8_t m_unused1770[6];
    CTeamBattingLine m_battingTotals;
    CTeamPitchingLine m_pitchingTotals;
    CTeamFieldingLine m_fieldingTotals;
    // Manager tendencies -2..2.
    int8_t m_stealTendency;
    int8_t m_hitAndRunTendency;
    int8_t m_sacBuntTendency;
    int8_t m_hookTendency; // -2 very quick .. 2 very slow
    int8_t m_pitchAroundTendency;
    int8_t m_intentionalWalkTendency;
    uint8_t m_unused1950[6];
    uint8_t m_marketSize; // 1..10
    uint8_t m_fanLoyalty; // 1..7
    uint8_t m_unused1958[2];
    // Money in whole dollars.
    int32_t m_merchandisingRevenue;
    int32_t m_broadcastRevenue;
    int32_t m_lastMerchandisingRevenue;
    int32_t m_lastBroadcastRevenue;
    int32_t m_attendanceRevenue;
    int32_t m_lastAttendanceRevenue;
    int32_t m_attendance;
    int32_t m_lastAttendance;
    int32_t m_cash;
    int32_t m_playerExpenses;
    int32_t m_lastPayroll;
    uint8_t m_unused2004[8];
    int32_t m_lastPlayoffRevenue;
    int32_t m_playoffRevenue;
    int32_t m_ticketPrice;
    uint8_t m_unused2024[12];
    uint8_t m_ballpark;   // Park.dat record
    uint8_t m_conference; // 0 or 1
    // Player ids, 0 = empty: organisation 0..249, active 250..299, A 300..349,
    // AA 350..399, AAA 400..449, disabled list 450..469.
    uint16_t m_playerSlots[TEAM_PLAYER_SLOTS];
    uint8_t m_unused2978[2];
    // Day numbers of the last day header of the team's news logs.
    int32_t m_tinjHeaderDay;
    int32_t m_tnewsHeaderDay;
    int32_t m_ttransHeaderDay;
    int32_t m_tdevHeaderDay;
    uint8_t m_unused2996[4];
};

// Teams2.dat record: the coaching staff.
struct CTeamStaffRecord {
    // Coach id of job 1..6 at [job - 1]: hitting coach, pitching coach, scouting director,
    // AAA, AA and A manager; 0 = vacant.
    int32_t m_coachIds[TEAM_COACH_JOBS];
    uint8_t m_unused24[4];
};

#ifndef KORVANE_OFFSET
#define KORVANE_OFFSET(Type, member, offset) static_assert(offsetof(Type, member) == (offset), #member)
#endif

static_assert(sizeof(CTeamBattingLine) == 64);
static_assert(sizeof(CTeamPitchingLine) == 64);
static_assert(sizeof(CTeamFieldingLine) == 40);
static_assert(sizeof(CDepthChartEntry) == 4);
static_assert(sizeof(CLineupEntry) == 4);
static_assert(sizeof(CTeamRecord) == TEAM_RECORD_SIZE);
static_assert(sizeof(CTeamStaffRecord) == TEAM_STAFF_RECORD_SIZE);
static_assert(std::is_trivially_copyable_v<CTeamRecord> && std::is_standard_layout_v<CTeamRecord>);
static_assert(std::is_trivially_copyable_v<CTeamStaffRecord> && std::is_standard_layout_v<CTeamStaffRecord>);

KORVANE_OFFSET(CTeamBattingLine, m_atBats, 24);
KORVANE_OFFSET(CTeamBattingLine, m_unused30, 30);
KORVANE_OFFSET(CTeamBattingLine, m_doubles, 32);
KORVANE_OFFSET(CTeamBattingLine, m_walks, 46);
KORVANE_OFFSET(CTeamBattingLine, m_unused48, 48);
KORVANE_OFFSET(CTeamBattingLine, m_hitByPitch, 52);
KORVANE_OFFSET(CTeamBattingLine, m_plateAppearances, 54);
KORVANE_OFFSET(CTeamBattingLine, m_unused56, 56);

KORVANE_OFFSET(CTeamPitchingLine, m_avgAgainst, 8);
KORVANE_OFFSET(CTeamPitchingLine, m_innings, 16);
KORVANE_OFFSET(CTeamPitchingLine, m_saves, 34);
KORVANE_OFFSET(CTeamPitchingLine, m_unused36, 36);
KORVANE_OFFSET(CTeamPitchingLine, m_hitBatsmen, 40);
KORVANE_OFFSET(CTeamPitchingLine, m_unused42, 42);
KORVANE_OFFSET(CTeamPitchingLine, m_completeGames, 46);
KORVANE_OFFSET(CTeamPitchingLine, m_atBatsAgainst, 50);
KORVANE_OFFSET(CTeamPitchingLine, m_homeRuns, 58);
KORVANE_OFFSET(CTeamPitchingLine, m_unused60, 60);

KORVANE_OFFSET(CTeamFieldingLine, m_totalChances, 16);
KORVANE_OFFSET(CTeamFieldingLine, m_assists, 20);
KORVANE_OFFSET(CTeamFieldingLine, m_unused22, 22);
KORVANE_OFFSET(CTeamFieldingLine, m_errors, 34);
KORVANE_OFFSET(CTeamFieldingLine, m_doublePlays, 36);
KORVANE_OFFSET(CTeamFieldingLine, m_unused38, 38);

KORVANE_OFFSET(CTeamRecord, m_nickname, 50);
KORVANE_OFFSET(CTeamRecord, m_affiliateNameA, 100);
KORVANE_OFFSET(CTeamRecord, m_affiliateNameAA, 150);
KORVANE_OFFSET(CTeamRecord, m_affiliateNameAAA, 200);
KORVANE_OFFSET(CTeamRecord, m_manager, 250);
KORVANE_OFFSET(CTeamRecord, m_abbreviation, 300);
KORVANE_OFFSET(CTeamRecord, m_lastSeasonWins, 305);
KORVANE_OFFSET(CTeamRecord, m_lastSeasonLosses, 306);
KORVANE_OFFSET(CTeamRecord, m_unused307, 307);
KORVANE_OFFSET(CTeamRecord, m_password, 355);
KORVANE_OFFSET(CTeamRecord, m_unused375, 375);
KORVANE_OFFSET(CTeamRecord, m_number, 405);
KORVANE_OFFSET(CTeamRecord, m_depthCharts, 406);
KORVANE_OFFSET(CTeamRecord, m_lineups, 1446);
KORVANE_OFFSET(CTeamRecord, m_rotation, 1590);
KORVANE_OFFSET(CTeamRecord, m_mopUpRelievers, 1600);
KORVANE_OFFSET(CTeamRecord, m_middleRelievers, 1606);
KORVANE_OFFSET(CTeamRecord, m_setupRelievers, 1614);
KORVANE_OFFSET(CTeamRecord, m_closers, 1622);
KORVANE_OFFSET(CTeamRecord, m_spotStarter, 1626);
KORVANE_OFFSET(CTeamRecord, m_spotStartPct, 1628);
KORVANE_OFFSET(CTeamRecord, m_unused1629, 1629);
KORVANE_OFFSET(CTeamRecord, m_rotationSize, 1630);
KORVANE_OFFSET(CTeamRecord, m_nextStarter, 1631);
KORVANE_OFFSET(CTeamRecord, m_gamesPlayed, 1632);
KORVANE_OFFSET(CTeamRecord, m_wins, 1633);
KORVANE_OFFSET(CTeamRecord, m_losses, 1634);
KORVANE_OFFSET(CTeamRecord, m_homeWins, 1635);
KORVANE_OFFSET(CTeamRecord, m_homeLosses, 1636);
KORVANE_OFFSET(CTeamRecord, m_awayWins, 1637);
KORVANE_OFFSET(CTeamRecord, m_awayLosses, 1638);
KORVANE_OFFSET(CTeamRecord, m_winsVsRhp, 1639);
KORVANE_OFFSET(CTeamRecord, m_lossesVsRhp, 1640);
KORVANE_OFFSET(CTeamRecord, m_lossesVsLhp, 1641);
KORVANE_OFFSET(CTeamRecord, m_winsVsLhp, 1642);
KORVANE_OFFSET(CTeamRecord, m_extraInningLosses, 1643);
KORVANE_OFFSET(CTeamRecord, m_extraInningWins, 1644);
KORVANE_OFFSET(CTeamRecord, m_oneRunLosses, 1645);
KORVANE_OFFSET(CTeamRecord, m_oneRunWins, 1646);
KORVANE_OFFSET(CTeamRecord, m_divisionPlace, 1647);
KORVANE_OFFSET(CTeamRecord, m_lastTenResults, 1648);
KORVANE_OFFSET(CTeamRecord, m_unused1658, 1658);
KORVANE_OFFSET(CTeamRecord, m_winsVsTeam, 1661);
KORVANE_OFFSET(CTeamRecord, m_lossesVsTeam, 1701);
KORVANE_OFFSET(CTeamRecord, m_unused1741, 1741);
KORVANE_OFFSET(CTeamRecord, m_winPct, 1744);
KORVANE_OFFSET(CTeamRecord, m_gamesBehind, 1752);
KORVANE_OFFSET(CTeamRecord, m_streak, 1760);
KORVANE_OFFSET(CTeamRecord, m_magicNumber, 1762);
KORVANE_OFFSET(CTeamRecord, m_unused1764, 1764);
KORVANE_OFFSET(CTeamRecord, m_usesDesignatedHitter, 1768);
KORVANE_OFFSET(CTeamRecord, m_isHumanManaged, 1769);
KORVANE_OFFSET(CTeamRecord, m_unused1770, 1770);
KORVANE_OFFSET(CTeamRecord, m_battingTotals, 1776);
KORVANE_OFFSET(CTeamRecord, m_pitchingTotals, 1840);
KORVANE_OFFSET(CTeamRecord, m_fieldingTotals, 1904);
KORVANE_OFFSET(CTeamRecord, m_stealTendency, 1944);
KORVANE_OFFSET(CTeamRecord, m_hitAndRunTendency, 1945);
KORVANE_OFFSET(CTeamRecord, m_sacBuntTendency, 1946);
KORVANE_OFFSET(CTeamRecord, m_hookTendency, 1947);
KORVANE_OFFSET(CTeamRecord, m_pitchAroundTendency, 1948);
KORVANE_OFFSET(CTeamRecord, m_intentionalWalkTendency, 1949);
KORVANE_OFFSET(CTeamRecord, m_unused1950, 1950);
KORVANE_OFFSET(CTeamRecord, m_marketSize, 1956);
KORVANE_OFFSET(CTeamRecord, m_fanLoyalty, 1957);
KORVANE_OFFSET(CTeamRecord, m_unused1958, 1958);
KORVANE_OFFSET(CTeamRecord, m_merchandisingRevenue, 1960);
KORVANE_OFFSET(CTeamRecord, m_broadcastRevenue, 1964);
KORVANE_OFFSET(CTeamRecord, m_lastMerchandisingRevenue, 1968);
KORVANE_OFFSET(CTeamRecord, m_lastBroadcastRevenue, 1972);
KORVANE_OFFSET(CTeamRecord, m_attendanceRevenue, 1976);
KORVANE_OFFSET(CTeamRecord, m_lastAttendanceRevenue, 1980);
KORVANE_OFFSET(CTeamRecord, m_attendance, 1984);
KORVANE_OFFSET(CTeamRecord, m_lastAttendance, 1988);
KORVANE_OFFSET(CTeamRecord, m_cash, 1992);
KORVANE_OFFSET(CTeamRecord, m_playerExpenses, 1996);
KORVANE_OFFSET(CTeamRecord, m_lastPayroll, 2000);
KORVANE_OFFSET(CTeamRecord, m_unused2004, 2004);
KORVANE_OFFSET(CTeamRecord, m_lastPlayoffRevenue, 2012);
KORVANE_OFFSET(CTeamRecord, m_playoffRevenue, 2016);
KORVANE_OFFSET(CTeamRecord, m_ticketPrice, 2020);
KORVANE_OFFSET(CTeamRecord, m_unused2024, 2024);
KORVANE_OFFSET(CTeamRecord, m_ballpark, 2036);
KORVANE_OFFSET(CTeamRecord, m_conference, 2037);
KORVANE_OFFSET(CTeamRecord, m_playerSlots, 2038);
KORVANE_OFFSET(CTeamRecord, m_unused2978, 2978);
KORVANE_OFFSET(CTeamRecord, m_tinjHeaderDay, 2980);
KORVANE_OFFSET(CTeamRecord, m_tnewsHeaderDay, 2984);
KORVANE_OFFSET(CTeamRecord, m_ttransHeaderDay, 2988);
KORVANE_OFFSET(CTeamRecord, m_tdevHeaderDay, 2992);
KORVANE_OFFSET(CTeamRecord, m_unused2996, 2996);

KORVANE_OFFSET(CTeamStaffRecord, m_unused24, 24);

// Depth chart c, row r, entry k at 406 + 260c + 20r + 4k.
static_assert(offsetof(CTeamRecord, m_depthCharts[1][2][3]) == 406 + 260 + 40 + 12);
static_assert(offsetof(CTeamRecord, m_lineups[3][8]) == 1446 + 3 * 36 + 8 * 4);
