// CLeague: the one league record of a run (g_league).
//
// Its stored part, CLeagueRecord, is league.dat byte for byte: 1088 bytes, no header.
// Every byte is a named field; the m_unusedN arrays are bytes this program never reads
// but writes back as they were read. The rest of CLeague (web-site and import
// settings, the era, run-time flags) lives only in memory.
//
// Values read from league.dat may be anything. Code that uses a count or an index
// from the record goes through the Get... accessors, which keep it in range; the stored
// bytes themselves keep what was read.
//
// Other names for the same fields, used in some of the code's older notes:
//   m_hofHits = m_hofBatterHits, m_hofHomeRuns = m_hofBatterHomeRuns,
//   m_hofHitsWithAverage = m_hofBatterHitsWithAvg, m_hofWins = m_hofPitcherWins,
//   m_hofSaves = m_hofPitcherSaves, m_hofWinsWithEra = m_hofPitcherWinsWithEra,
//   m_hofMinAverage = m_hofBatterAvg, m_hofMaxEra = m_hofPitcherEra,
//   m_positionAverages = m_averageRatingByPosition,
//   m_roundOffersMade = m_computerOffersMade, m_playByPlaySpeed = m_pbpSpeed,
//   m_simOptions = m_jumpIfNoHitter..m_generateGameLogs (bytes 511..521),
//   m_quietRosterMoves = m_suppressRosterNews,
//   m_injuriesEnabled = m_leagues[0].m_optionByte (InjuriesEnabled()),
//   m_isComputerTradesOn = m_leagues[1].m_optionByte (byte 865, ComputerTradesOn()).
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "league/Era.h"

class CTeam;

constexpr int LEAGUE_RECORD_SIZE = 1088;
constexpr int LEAGUE_TEAM_MAX = 40;
constexpr int LEAGUE_DIVISION_MAX = 3;
constexpr int LEAGUE_DIVISION_SLOTS = 10;
constexpr int POSTSEASON_ROUND_MAX = 3;
constexpr int POSTSEASON_SERIES_MAX = 4;

// One league (conference) of the record: its names, divisions and team range.
struct CLeagueConference {
    std::string GetName() const;
    // At most 3 characters; a full field has no terminator.
    std::string GetAbbreviation() const;
    // Division d = 0..2; empty outside.
    std::string GetDivisionName(int division) const;
    void SetName(const std::string& name);
    void SetAbbreviation(const std::string& abbreviation);
    void SetDivisionName(int division, const std::string& name);

    // 0..3.
    int GetDivisionCount() const;
    // Team number 0..40 in slot k = 0..9 of division d = 0..2; 0 for an empty slot,
    // an index outside the table or a stored number above 40.
    int GetDivisionTeam(int division, int slot) const;
    // The league's team range, each 0..40.
    int GetFirstTeam() const;
    int GetLastTeam() const;

    char m_name[25];
    char m_abbreviation[3];
    char m_divisionNames[LEAGUE_DIVISION_MAX][25];
    uint8_t m_unused103[25];
    uint8_t m_divisionTeams[LEAGUE_DIVISION_MAX][LEAGUE_DIVISION_SLOTS];
    uint8_t m_unused158[10];
    uint8_t m_designatedHitter;
    // Entry 0: "Injuries" (m_injuriesEnabled); entry 1: "Computer Trades" (m_isComputerTradesOn).
    uint8_t m_optionByte;
    uint8_t m_divisionCount;
    uint8_t m_unused171[1];
    uint8_t m_lastTeam;
    uint8_t m_firstTeam;
};

static_assert(sizeof(CLeagueConference) == 174);
static_assert(offsetof(CLeagueConference, m_abbreviation) == 25);
static_assert(offsetof(CLeagueConference, m_divisionNames) == 28);
static_assert(offsetof(CLeagueConference, m_unused103) == 103);
static_assert(offsetof(CLeagueConference, m_divisionTeams) == 128);
static_assert(offsetof(CLeagueConference, m_unused158) == 158);
static_assert(offsetof(CLeagueConference, m_designatedHitter) == 168);
static_assert(offsetof(CLeagueConference, m_optionByte) == 169);
static_assert(offsetof(CLeagueConference, m_divisionCount) == 170);
static_assert(offsetof(CLeagueConference, m_unused171) == 171);
static_assert(offsetof(CLeagueConference, m_lastTeam) == 172);
static_assert(offsetof(CLeagueConference, m_firstTeam) == 173);

// A postseason round name: 25 characters in a 40-byte slot.
struct CPostseasonRoundName {
    char m_name[25];
    uint8_t m_unused[15];
};
static_assert(sizeof(CPostseasonRoundName) == 40);

// The stored part of the league record: league.dat.
struct CLeagueRecord {
    char m_name[25];
    uint8_t m_unused25[1];
    int16_t m_dayNumber; // 1..365, index into schedule.dat
    int16_t m_seasonGames;
    int16_t m_day;
    int16_t m_month;
    int16_t m_year;
    int16_t m_weekday; // 1 = Monday
    int16_t m_nextGameId;
    int16_t m_openingDay;
    int16_t m_teamCount;   // read through GetTeamCount()
    int16_t m_leagueCount; // read through GetLeagueCount()
    int16_t m_rosterLimit;
    int16_t m_champion;
    uint8_t m_isReplayMode;
    uint8_t m_unused51[1]; // cleared by the day change
    uint8_t m_isPostseason;
    uint8_t m_isSeasonOver;
    uint8_t m_isAmateurDraftPending;
    uint8_t m_isInitialDraftPending;
    uint8_t m_isInternetLeague;
    uint8_t m_isFinancialSystemOn;
    uint8_t m_isFreeAgencyPeriod;
    // "Best of" of round r = 1..3 at [r - 1]. Only three rounds exist; 62..63 are unused.
    uint8_t m_postseasonBestOf[POSTSEASON_ROUND_MAX];
    uint8_t m_unused62[2];
    uint8_t m_postseasonRound;
    uint8_t m_postseasonRoundCount;
    uint8_t m_playoffSchedulingScratch; // written by the playoff scheduling, read by nobody
    // [series 0..3][side 0..1][round r - 1]; round 4 of each side is unused.
    uint8_t m_seriesTeams[POSTSEASON_SERIES_MAX][2][4];
    uint8_t m_seriesWins[POSTSEASON_SERIES_MAX][2][4];
    // Rounds 1..3 in slots 0..2; slot 3 is unused.
    CPostseasonRoundName m_roundNames[4];
    uint8_t m_commissionerPassword[20]; // scrambled; never logged or shown
    char m_pitcherAwardName[50];
    char m_batterAwardName[50];
    char m_rookieAwardName[50];
    uint8_t m_unused461[50];
    uint8_t m_jumpIfNoHitter;
    uint8_t m_jumpIfThreeHomers;
    uint8_t m_jumpIfFiveHits;
    uint8_t m_jumpIfEighteenStrikeouts;
    uint8_t m_jumpIfNineRbi;
    uint8_t m_jumpIf3000thHit;
    uint8_t m_jumpIf500thHomer;
    uint8_t m_delayBetweenGames;
    uint8_t m_noticeInjuries;
    uint8_t m_noticeTradeOffers;
    uint8_t m_generateGameLogs;
    CLeagueConference m_leagues[2];
    uint8_t m_unused870[2];
    double m_totalAvg;
    int32_t m_totalAtBats;
    int32_t m_totalPlateAppearances;
    int32_t m_totalHits;
    int32_t m_totalDoubles;
    int32_t m_totalTriples;
    int32_t m_totalHomeRuns;
    int32_t m_totalWalks;
    int32_t m_totalStrikeouts;
    int32_t m_totalHitByPitch;
    uint8_t m_unused916[4];
    int32_t m_lnewsHeaderDay;
    int32_t m_linjHeaderDay;
    int32_t m_ltransHeaderDay;
    int32_t m_hofBatterHits;
    int32_t m_hofBatterHomeRuns;
    int32_t m_hofBatterHitsWithAvg;
    int32_t m_hofPitcherWins;
    int32_t m_hofPitcherSaves;
    int32_t m_hofPitcherWinsWithEra;
    int32_t m_allStarDay;
    int32_t m_freeAgencyRound;
    // By position key 2..13 (2..10 C..DH, 11 starters, 12 middle relievers, 13 closers).
    int32_t m_averageRatingByPosition[14];
    uint8_t m_unused1020[4];
    double m_hofBatterAvg;
    double m_hofPitcherEra;
    uint8_t m_simulateMinors;
    uint8_t m_unused1041[3];
    int32_t m_teamCashMaximum;
    uint8_t m_isCoachHiringPeriod;
    uint8_t m_computerOffersMade;
    uint8_t m_unused1050[2];
    int32_t m_coachHiringRound;
    uint8_t m_unused1056[1];
    uint8_t m_isCoachSystemOn;
    uint8_t m_unused1058[2];
    int32_t m_challengeCode; // above 100000: challenge mode
    int32_t m_humanTeam;
    int32_t m_tradeFrequency;
    int32_t m_eraIndex; // 1..5, the league's record of Eras.dat
    int32_t m_pbpSpeed; // 1..5
    int32_t m_injuryFrequency;
    uint8_t m_isSpringTraining;
    uint8_t m_unused1085[3];
};

static_assert(std::endian::native == std::endian::little, "league.dat is a little-endian image");
static_assert(sizeof(CLeagueRecord) == LEAGUE_RECORD_SIZE);
static_assert(sizeof(CLeagueRecord) % alignof(CLeagueRecord) == 0, "no tail padding");
static_assert(std::is_trivially_copyable_v<CLeagueRecord> && std::is_standard_layout_v<CLeagueRecord>);
static_assert(offsetof(CLeagueRecord, m_unused25) == 25);
static_assert(offsetof(CLeagueRecord, m_dayNumber) == 26);
static_assert(offsetof(CLeagueRecord, m_seasonGames) == 28);
static_assert(offsetof(CLeagueRecord, m_day) == 30);
static_assert(offsetof(CLeagueRecord, m_month) == 32);
static_assert(offsetof(CLeagueRecord, m_year) == 34);
static_assert(offsetof(CLeagueRecord, m_weekday) == 36);
static_assert(offsetof(CLeagueRecord, m_nextGameId) == 38);
static_assert(offsetof(CLeagueRecord, m_openingDay) == 40);
static_assert(offsetof(CLeagueRecord, m_teamCount) == 42);
static_assert(offsetof(CLeagueRecord, m_leagueCount) == 44);
static_assert(offsetof(CLeagueRecord, m_rosterLimit) == 46);
static_assert(offsetof(CLeagueRecord, m_champion) == 48);
static_assert(offsetof(CLeagueRecord, m_isReplayMode) == 50);
static_assert(offsetof(CLeagueRecord, m_unused51) == 51);
static_assert(offsetof(CLeagueRecord, m_isPostseason) == 52);
static_assert(offsetof(CLeagueRecord, m_isSeasonOver) == 53);
static_assert(offsetof(CLeagueRecord, m_isAmateurDraftPending) == 54);
static_assert(offsetof(CLeagueRecord, m_isInitialDraftPending) == 55);
static_assert(offsetof(CLeagueRecord, m_isInternetLeague) == 56);
static_assert(offsetof(CLeagueRecord, m_isFinancialSystemOn) == 57);
static_assert(offsetof(CLeagueRecord, m_isFreeAgencyPeriod) == 58);
static_assert(offsetof(CLeagueRecord, m_postseasonBestOf) == 59);
static_assert(offsetof(CLeagueRecord, m_unused62) == 62);
static_assert(offsetof(CLeagueRecord, m_postseasonRound) == 64);
static_assert(offsetof(CLeagueRecord, m_postseasonRoundCount) == 65);
static_assert(offsetof(CLeagueRecord, m_playoffSchedulingScratch) == 66);
static_assert(offsetof(CLeagueRecord, m_seriesTeams) == 67);
static_assert(offsetof(CLeagueRecord, m_seriesWins) == 99);
static_assert(offsetof(CLeagueRecord, m_roundNames) == 131);
static_assert(offsetof(CLeagueRecord, m_commissionerPassword) == 291);
static_assert(offsetof(CLeagueRecord, m_pitcherAwardName) == 311);
static_assert(offsetof(CLeagueRecord, m_batterAwardName) == 361);
static_assert(offsetof(CLeagueRecord, m_rookieAwardName) == 411);
static_assert(offsetof(CLeagueRecord, m_unused461) == 461);
static_assert(offsetof(CLeagueRecord, m_jumpIfNoHitter) == 511);
static_assert(offsetof(CLeagueRecord, m_jumpIfThreeHomers) == 512);
static_assert(offsetof(CLeagueRecord, m_jumpIfFiveHits) == 513);
static_assert(offsetof(CLeagueRecord, m_jumpIfEighteenStrikeouts) == 514);
static_assert(offsetof(CLeagueRecord, m_jumpIfNineRbi) == 515);
static_assert(offsetof(CLeagueRecord, m_jumpIf3000thHit) == 516);
static_assert(offsetof(CLeagueRecord, m_jumpIf500thHomer) == 517);
static_assert(offsetof(CLeagueRecord, m_delayBetweenGames) == 518);
static_assert(offsetof(CLeagueRecord, m_noticeInjuries) == 519);
static_assert(offsetof(CLeagueRecord, m_noticeTradeOffers) == 520);
static_assert(offsetof(CLeagueRecord, m_generateGameLogs) == 521);
static_assert(offsetof(CLeagueRecord, m_leagues) == 522);
static_assert(offsetof(CLeagueRecord, m_leagues) + sizeof(CLeagueConference) == 696);
static_assert(offsetof(CLeagueRecord, m_unused870) == 870);
static_assert(offsetof(CLeagueRecord, m_totalAvg) == 872);
static_assert(offsetof(CLeagueRecord, m_totalAtBats) == 880);
static_assert(offsetof(CLeagueRecord, m_totalPlateAppearances) == 884);
static_assert(offsetof(CLeagueRecord, m_totalHits) == 888);
static_assert(offsetof(CLeagueRecord, m_totalDoubles) == 892);
static_assert(offsetof(CLeagueRecord, m_totalTriples) == 896);
static_assert(offsetof(CLeagueRecord, m_totalHomeRuns) == 900);
static_assert(offsetof(CLeagueRecord, m_totalWalks) == 904);
static_assert(offsetof(CLeagueRecord, m_totalStrikeouts) == 908);
static_assert(offsetof(CLeagueRecord, m_totalHitByPitch) == 912);
static_assert(offsetof(CLeagueRecord, m_unused916) == 916);
static_assert(offsetof(CLeagueRecord, m_lnewsHeaderDay) == 920);
static_assert(offsetof(CLeagueRecord, m_linjHeaderDay) == 924);
static_assert(offsetof(CLeagueRecord, m_ltransHeaderDay) == 928);
static_assert(offsetof(CLeagueRecord, m_hofBatterHits) == 932);
static_assert(offsetof(CLeagueRecord, m_hofBatterHomeRuns) == 936);
static_assert(offsetof(CLeagueRecord, m_hofBatterHitsWithAvg) == 940);
static_assert(offsetof(CLeagueRecord, m_hofPitcherWins) == 944);
static_assert(offsetof(CLeagueRecord, m_hofPitcherSaves) == 948);
static_assert(offsetof(CLeagueRecord, m_hofPitcherWinsWithEra) == 952);
static_assert(offsetof(CLeagueRecord, m_allStarDay) == 956);
static_assert(offsetof(CLeagueRecord, m_freeAgencyRound) == 960);
static_assert(offsetof(CLeagueRecord, m_averageRatingByPosition) == 964);
static_assert(offsetof(CLeagueRecord, m_unused1020) == 1020);
static_assert(offsetof(CLeagueRecord, m_hofBatterAvg) == 1024);
static_assert(offsetof(CLeagueRecord, m_hofPitcherEra) == 1032);
static_assert(offsetof(CLeagueRecord, m_simulateMinors) == 1040);
static_assert(offsetof(CLeagueRecord, m_unused1041) == 1041);
static_assert(offsetof(CLeagueRecord, m_teamCashMaximum) == 1044);
static_assert(offsetof(CLeagueRecord, m_isCoachHiringPeriod) == 1048);
static_assert(offsetof(CLeagueRecord, m_computerOffersMade) == 1049);
static_assert(offsetof(CLeagueRecord, m_unused1050) == 1050);
static_assert(offsetof(CLeagueRecord, m_coachHiringRound) == 1052);
static_assert(offsetof(CLeagueRecord, m_unused1056) == 1056);
static_assert(offsetof(CLeagueRecord, m_isCoachSystemOn) == 1057);
static_assert(offsetof(CLeagueRecord, m_unused1058) == 1058);
static_assert(offsetof(CLeagueRecord, m_challengeCode) == 1060);
static_assert(offsetof(CLeagueRecord, m_humanTeam) == 1064);
static_assert(offsetof(CLeagueRecord, m_tradeFrequency) == 1068);
static_assert(offsetof(CLeagueRecord, m_eraIndex) == 1072);
static_assert(offsetof(CLeagueRecord, m_pbpSpeed) == 1076);
static_assert(offsetof(CLeagueRecord, m_injuryFrequency) == 1080);
static_assert(offsetof(CLeagueRecord, m_isSpringTraining) == 1084);
static_assert(offsetof(CLeagueRecord, m_unused1085) == 1085);

// The league record: the stored part followed by what lives only in memory.
class CLeague : public CLeagueRecord {
public:
    CLeague();
    CLeague(const CLeague&) = delete;
    CLeague& operator=(const CLeague&) = delete;

    // Resets the web-site settings, then reads league.dat of the current league
    // folder when it exists, with special.dat (into g_specialFeats) and the era.
    void Load();
    // Writes the stored part to league.dat; false (after the message) when it failed.
    bool Save() const;
    // Whether league.dat holds the stored part as it is in memory (nothing to save).
    bool IsSaved() const;

    // The stored part as bytes, for tests and exports.
    const CLeagueRecord& GetRecord() const { return *this; }
    CLeagueRecord& GetRecord() { return *this; }

    std::string GetName() const;
    // Postseason round names, rounds 1..3; empty outside.
    std::string GetRoundName(int round) const;
    std::string GetPitcherAwardName() const;
    std::string GetBatterAwardName() const;
    std::string GetRookieAwardName() const;

    // Counts and indices kept in range.
    int GetTeamCount() const;            // 0..40
    int GetLeagueCount() const;          // 1..2
    int GetPostseasonRound() const;      // 0..3
    int GetPostseasonRoundCount() const; // 0..3
    // "Best of" of round 1..3; 0 outside.
    int GetPostseasonBestOf(int round) const;
    // Team number 0..40 of side 0..1 of series 0..3 in round 1..3; 0 outside.
    int GetSeriesTeam(int series, int side, int round) const;
    void SetSeriesTeam(int series, int side, int round, int team);
    int GetSeriesWins(int series, int side, int round) const;
    void SetSeriesWins(int series, int side, int round, int wins);
    // League 0..1 (any other index gives league 0).
    const CLeagueConference& GetConference(int index) const;
    CLeagueConference& GetConference(int index);

    // Fills m_averageRatingByPosition from every team's best players by position key
    // (season simulation).
    void ComputeAverageRatingsByPosition();
    // The same from teams 1..team count in order, each with its organisation listed as its
    // scout sees it (BuildOrganizationList): no organisation is listed again.
    void ComputeAverageRatingsByPosition(const std::vector<std::unique_ptr<CTeam>>& listed);

    // League set-up (setup/ScheduleFile.cpp): empties every day of schedule.dat (games and
    // results; the dates stay, the year is stamped) and sets m_nextGameId to 1. False after
    // the message when schedule.dat could not be read or written; nothing changed then.
    bool ClearSchedule();
    // League set-up (teamops/LeagueTotals.cpp): the league batting totals rebuilt from the
    // last-season batting lines of every non-empty player in g_allPlayers; with no at-bats
    // among them only the plate appearances are recomputed. Writes no file.
    void RecomputeLeagueTotals();
    // Team finances (teamops/TeamFinances.h): the opening finances of every team 1..team
    // count, each team saved. False after the message when a save failed.
    bool InitTeamFinances();

    // Spring training (teamops/SpringTrainingPlans.h): the default plan of every player of
    // g_allPlayers written to Spring.dat at once; the file's other bytes stay. False after the
    // message when the write failed.
    bool ResetSpringTrainingPlans();

    // The league's news logs (season simulation, league/NewsLogs.h): one entry each,
    // under a day header when the entry opens a new day in its log. League news is also
    // copied to news/today.txt.
    void AppendLeagueNews(const std::string& text);
    void AppendInjuryNews(const std::string& text);
    void AppendTransactionNews(const std::string& text);
    // One line of news/lhistory.txt, no header.
    void AppendLeagueHistory(const std::string& text);

    // Standings and the end of the regular season (season/SeasonStandings.cpp).
    // Every division's games behind, places and magic numbers from the won-lost counters,
    // each team saved once (season/Standings.h computes them).
    void UpdateAllStandings() const;
    // True when no day from the current one to 365 holds a game (played or not) and team 1
    // has played. While team 1 has played no game the league has no schedule: the user is
    // told to make one and the answer is false.
    bool IsRegularSeasonOver() const;

    // ---- The day change (season/DayChange.cpp) ------------------------------------------
    // Moves the league to the next calendar day once every game of the current day is
    // played: the daily team upkeep, the date, the September, monthly, weekly and season-end
    // work, the computer trades, the players' daily updates, the coaches' birthdays and the
    // all-star game; league.dat is written last. Team, coach and league.dat writes always
    // happen; players.dat is written only outside a bulk run (g_bulkSimulation).
    void AdvanceDay();
    // Mondays: development, the duplicate purge and the computer teams' staff moves (not in
    // a replay league), the computer upkeep and transactions (regular season only), and the
    // weekly lines of every player moved to last week.
    void RunWeeklyWork();
    // The disabled list and roster management of every computer-managed team, each saved.
    // It changes players too (the contract of whoever moves up to a big-league roster, the
    // positions a batting order gives): the caller's step writes them as it commits, so that
    // the teams it saves never name a player the folder holds otherwise.
    void AutoManageComputerTeams();
    // With the financial system on, the computer's contract extensions of every team.
    void RunSeptemberExtensions();
    // With the financial system and computer trades on: signings for needs, one to three
    // upgrades and releases.
    void RunComputerTransactions();

    // ---- Season end and playoffs (season/Playoffs.cpp) -----------------------------------
    // Adds a one-game tie-breaker to the current day for every tie for a division lead or a
    // wild card; true when at least one was added (the next day change looks again).
    bool ResolveEndOfSeasonTies();
    // Ends the regular season: with one league the awards and the season's end; with two,
    // round 1 between the division winners (and the wild cards with three divisions).
    void StartPlayoffs();
    // Pairs the teams of g_playoffTeams and writes every series of the current round.
    void SchedulePlayoffRound();
    // True when every series of the current round is decided or empty.
    bool IsPlayoffRoundFinished() const;
    // The next round between the winners, or the season's end after the final.
    void StartNextPlayoffRound();
    // A postseason win of team 1..team count in its series of the current round; a decided
    // series' remaining games leave the schedule; league.dat is written. Called for every
    // postseason game, whoever finishes it.
    void RecordPostseasonWin(int team);
    // Best of 5 or 7 for the round; any other stored value plays as 7.
    int GetSeriesLength(int round) const;
    // The all-star game of m_allStarDay (season/AllStarGame.cpp).
    void PrepareAllStarGame();
    // Honours and awards (season/Honours.cpp).
    void ChoosePlayerOfTheWeek();
    // For the month that just ended (m_month - 1, April..September).
    void ChooseMonthlyAwards();
    void ChooseYearAwards();
    void ChooseRookieAwards();

    // ---- The change of season (season/NewSeason.cpp, ExpiringContracts.cpp, SeasonRecap.cpp) --
    // Puts the league at its opening day: empty standings, statistics and news logs, and
    // the schedule's results cleared. A new year carries season-ending injuries over and
    // shuffles the schedule's teams within their divisions; a reset (isNewYear 0) replays
    // the same season, with the players' honours and career highs as they were at its
    // start. runComputerUpkeep runs the computer teams' roster management.
    void StartNewSeason(int isNewYear, int runComputerUpkeep);
    // Gives every scheduled game a new id from 1 in calendar and slot order (the all-star
    // day keeps its ids) and clears every result; postseason days are emptied.
    void RenumberScheduleGames();
    // Renumbers, then maps every team of the schedule to a team of its own division drawn
    // at random (g_teamShuffleTable) and rewrites the schedule for the league's year.
    void ShuffleScheduleTeams();
    // The year change's contracts: big-league contracts count down, extensions take over,
    // expired players become free agents, coaches' contracts count down; then the computer
    // teams rebuild their rosters quietly. Opens free agency and coach hiring.
    void ReleaseExpiringContracts();
    // The season's batting average, rookie average and ERA records of every team and
    // league, judged once the season is complete; records.dat is read and written.
    void WriteSeasonRecords();
    // The season's summary in news/lhistory.txt (standings, playoffs, top fives) and every
    // team's "Final Record" in its history log.
    void WriteSeasonRecap();
    // The change of year of a career league whose season is over (nothing otherwise): the
    // season's records and histories, a year on for every player and coach, the teams'
    // money, the amateur draft set up, the new season, the yearly development, the
    // retirees archived, free agency opened and the rookies generated; it ends at spring
    // training with every file written (season/NextYear.cpp).
    void ProceedToNextYear();
    // The start of an initial draft: every organisation emptied, the season reset, every
    // player an unattached free agent with a fresh demand, a random order of 40 rounds,
    // the draft and coach logs restarted; players.dat and league.dat written
    // (season/InitialDraft.cpp).
    void PrepareInitialDraft();

    // League-wide options kept in the option bytes of the two leagues.
    uint8_t& InjuriesEnabled() { return m_leagues[0].m_optionByte; }
    uint8_t InjuriesEnabled() const { return m_leagues[0].m_optionByte; }
    uint8_t& ComputerTradesOn() { return m_leagues[1].m_optionByte; }
    uint8_t ComputerTradesOn() const { return m_leagues[1].m_optionByte; }

    // Web-site settings, reset at every Load.
    char m_htmlTextColor[10]{};
    char m_htmlBackgroundColor[10]{};
    char m_htmlLinkColor[10]{};
    // Relative to the program folder.
    char m_siteFolder[40]{};
    int32_t m_boxScoreDays = 0;
    uint8_t m_htmlIncludeLeaders = 0;
    uint8_t m_htmlIncludeLeagueNews = 0;
    uint8_t m_htmlIncludeRecordBook = 0;
    uint8_t m_htmlIncludeHistory = 0;
    uint8_t m_htmlIncludeLeagueReports = 0;
    uint8_t m_htmlIncludeTeamNews = 0;
    uint8_t m_htmlPlayerPages = 0;
    uint8_t m_htmlIncludeBattingReport = 0;
    uint8_t m_htmlIncludePitchingReport = 0;
    uint8_t m_htmlIncludeFieldingReport = 0;
    uint8_t m_htmlIncludeTeamReports = 0;
    uint8_t m_htmlIncludeTeamHistory = 0;
    // Historical import.
    int32_t m_adjustHittersBelowAb = 0;
    int32_t m_adjustPitchersBelowIp = 0;
    int32_t m_badHittersBelowAb = 0;
    int32_t m_badPitchersBelowIp = 0;
    uint8_t m_makeGenericSplits = 0;
    uint8_t m_talentFromWholeCareer = 0;
    // The league's era, loaded from Eras.dat record m_eraIndex.
    std::unique_ptr<CEra> m_era;
    uint8_t m_isChallengeMode = 0;
    uint8_t m_keepCoachesOnInitialDraft = 0;
    uint8_t m_isHistoricImport = 0; // 1 = database layout "4.x", 0 = "3.x"
    // Folder of the historical statistics database, relative to the program folder.
    std::string m_databasePath;
    std::string m_loadedDatabasePath;
    // The folder of the free-agent pool's player import, once accepted (this run only).
    std::string m_playerImportPath;
    std::string m_selectedHistoricTeam;
    uint8_t m_suppressRosterNews = 0;
    uint8_t m_stopSimulation = 0;
};

extern std::unique_ptr<CLeague> g_league;

// Whether a league is loaded and plays in challenge mode.
bool IsChallengeLeague();
