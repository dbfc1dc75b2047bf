// A player of the league: the stored record plus what lives only in memory (the game
// being played, the work lines, the game-day state), and the player files: players.dat
// (every player, by slot = id) and retired.dat (retired players worth remembering).
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "league/PlayerRecord.h"
#include "platform/paths.h"

// One double, triple or home run of the current game.
struct CHitDetail {
    int32_t m_pitcherId;
    int32_t m_outs;
    int32_t m_runnersOnBase;
    int32_t m_inning;
};

// One at-bat of the current game, by at-bat number.
struct CAtBatLogEntry {
    int32_t m_inning;
    int32_t m_outs;
    int32_t m_hitKind; // 1 single .. 4 home run
    int32_t m_pitcherId;
    int32_t m_sector;   // home runs: field sector 1..7
    int32_t m_distance; // home runs: feet
    int32_t m_runsOnPlay;
    int32_t m_scoreWhenTied;
    uint8_t m_isTyingHit;
    uint8_t m_isWalkOffHit;
};

// Recent form of a player (CGameDayState::m_hotCold), set by the pre-game form check and the
// team overview.
enum : int {
    FORM_NONE = 0,
    FORM_HOT = 1,
    FORM_COLD = 2,
};

// The state of one game day; cleared with the game lines when a game ends. Members
// that the engine and the statistics need are added here.
struct CGameDayState {
    int16_t m_gamePassedBalls = 0;
    uint16_t m_gameStrikes = 0;
    uint16_t m_gamePitches = 0;
    int16_t m_gamePositions[5] = {};
    uint16_t m_pitchLimit = 0;
    int16_t m_hotCold = 0;         // pre-game form: 1 hot, 2 cold
    int16_t m_formGames = 0;       // the recent games over which the form holds
    int16_t m_leaderRanks[8] = {}; // 1..10 among the league leaders, 0 outside
    uint16_t m_warmUpCount = 0;
    uint16_t m_gameInjuryKind = 0;
    uint8_t m_reachedOnError = 0;
    uint8_t m_scoredWithoutError = 0;
    uint8_t m_inSaveSituation = 0;
    uint8_t m_logHeadingWritten = 0;
    uint8_t m_introduced = 0;
    uint8_t m_inHoldSituation = 0;
    uint8_t m_isWarmedUp = 0;
    uint8_t m_isWarmingUp = 0;
    uint8_t m_injuredThisGame = 0;
    uint8_t m_restedToday = 0;
    // The career high of hits, RBI or home runs in a game was raised earlier in this game:
    // it is noted only the first time.
    uint8_t m_hitsHighSetThisGame = 0;
    uint8_t m_rbiHighSetThisGame = 0;
    uint8_t m_homeRunsHighSetThisGame = 0;
    // The same for the pitching and running career highs: runs scored, walks, strikeouts
    // and hits allowed.
    uint8_t m_runsHighSetThisGame = 0;
    uint8_t m_walksHighSetThisGame = 0;
    uint8_t m_strikeoutsHighSetThisGame = 0;
    uint8_t m_hitsAllowedHighSetThisGame = 0;
    // Errors made in this game (the box score's errors list).
    int16_t m_gameErrors = 0;
    // The player-of-the-game score of this game.
    double m_selectionScore = 0;
    // The 2000th, 3000th ... career hit of this game, for the milestone story.
    int32_t m_milestoneInning = 0;
    int32_t m_milestoneOuts = 0;       // 0..2
    int32_t m_milestoneHitKind = 0;    // 1 single .. 4 home run
    int32_t m_milestonePitcherId = 0;  // the opposing pitcher
    int32_t m_milestoneRunsOnPlay = 0; // the batter included on a home run: 1 solo .. 4 grand slam
    CHitDetail m_gameHomeRuns[5] = {};
    CHitDetail m_gameDoubles[5] = {};
    CHitDetail m_gameTriples[5] = {};
    CAtBatLogEntry m_gameAtBatLog[15] = {}; // by at-bat number; entry 0 unused
    // The player's team as stored by whoever filled a list with him (searches, awards); 0 none.
    int32_t m_displayTeamNumber = 0;
};

class CPlayer : public CPlayerRecord, public CGameDayState {
public:
    // All zero: no name, id 0, no history, empty logs, empty transient part.
    CPlayer();

    CPlayerRecord& Record() { return *this; }
    const CPlayerRecord& Record() const { return *this; }

    // Zeroes the record and the transient part.
    void Clear();
    // Zeroes the transient part only (game lines, work lines, game-day state).
    void ClearTransient();
    // Zeroes the game lines and the game-day state after a game.
    void ClearGameLines();

    // Writes the record at slot x 11,736 of players.dat of the current league; callers pass
    // the player's id. On failure shows "Could not save file :" and returns false.
    bool Save(int slot) const;

    // Names: at most 15 characters; a name of 15 has no terminator.
    std::string LastName() const;
    std::string FirstName() const;
    std::string Nickname() const;
    std::string FullName() const; // first name, a blank, last name
    void SetLastName(std::string_view name);
    void SetFirstName(std::string_view name);
    void SetNickname(std::string_view name);

    // The logs' counts clamped to 0..200 and 0..130, and the entries in use.
    int BattingLogCount() const;
    int PitchingLogCount() const;
    std::span<const CBattingLogEntry> BattingLog() const;
    std::span<const CPitchingLogEntry> PitchingLog() const;
    // Entry i (0 = oldest) in use, else null.
    const CBattingLogEntry* BattingLogEntry(int i) const;
    const CPitchingLogEntry* PitchingLogEntry(int i) const;
    // A new entry at the end of the log, all zero, for the game just played. A count read
    // out of bounds is first taken as the nearest bound; a full log drops its oldest entry
    // and the others move up one place, so the count stays at the maximum and the log
    // always ends with the latest games.
    CBattingLogEntry& AppendBattingLogEntry();
    CPitchingLogEntry& AppendPitchingLogEntry();

    // History row 0..24, else null.
    CBattingSeason* BattingHistoryRow(int row);
    const CBattingSeason* BattingHistoryRow(int row) const;
    CPitchingSeason* PitchingHistoryRow(int row);
    const CPitchingSeason* PitchingHistoryRow(int row) const;

    // The season fielding line of position code 1..9; an empty line for any other code
    // (line 0 holds no position and the designated hitter has none).
    const CFieldingLine& FieldingLine(int position) const;

    // Transient part.
    CPlayer* m_responsiblePitcher = nullptr; // pitching when this player came to bat
    CBattingLine m_gameBatting{};
    // The work lines are scratch and recent form at once: a matchup's lines
    // (SetWorkRatingLines: a rating line for the hand, the park and the role), the player's
    // last games (ComputeRecentBatting, ComputeRecentPitching: the pre-game form, the team
    // overview) or a split a leader board copies in. Every look and every matchup writes them
    // again, so whoever reads them as recent form works it out just before. Writing them is a
    // change of his play state, marked as one (MarkPlayerPlayStateChanged), not of his
    // ratings: a look reads none of them before it writes them, so his kept view stands, and
    // gives back the lines the look left (VisitViewOutputs).
    CBattingLine m_recentBatting{}; // work line: a matchup, the last games, a split
    CPitchingLine m_gamePitching{};
    CPitchingLine m_recentPitching{};
    double m_sortScore = 0;  // a score the caller computes before sorting
    int m_previousLevel = 0; // roster level when a level assignment began
    // The 5 abbreviation bytes of the team whose list a leader board took him from, a zero
    // byte as a blank; no terminator.
    char m_boardTeamAbbreviation[5] = {};
};

// Innings pitched as a number: whole innings + thirds x 0.333 (the program's constant).
inline double InningsPitched(const CSeasonPitchingLine& line) {
    return line.m_innings + line.m_thirds * 0.333;
}
inline double InningsPitched(const CPitchingLine& line) { return line.m_innings + line.m_thirds * 0.333; }
// Defensive innings as a number: whole innings + thirds x 0.33.
inline double DefensiveInnings(const CFieldingLine& line) { return line.m_innings + line.m_thirds * 0.33; }

// An owning list of players; in g_allPlayers element i holds the player with id i + 1.
using CPlayerList = std::vector<std::unique_ptr<CPlayer>>;

// Every player of the loaded league, empty slots included.
extern CPlayerList g_allPlayers;
// Retired players, filled while the hall of fame is open.
extern CPlayerList g_retiredPlayers;

// Player ids are int16 slot numbers.
inline constexpr int MAX_PLAYER_SLOTS = 32767;

// The count at offset 0 of players.dat (current league), clamped to 0..32,767; 0 when the
// file is missing or shorter than 4 bytes.
int ReadPlayerCount();
// Writes the count in place; on failure shows the message and returns false.
bool WritePlayerCount(int count);

// Fills the list with the players of players.dat of a league folder ("LOADING LEAGUE"
// progress every 50 players). The objects already in the list are refilled in place and the
// list only grows or shrinks, so pointers to players that still exist stay valid. A damaged
// slot (id below 1, first average above 1.0 or not a number, record cut short) loads as an
// empty slot with its slot number as id; a record with another id gets its slot number.
void LoadAllPlayers(CPlayerList& list = g_allPlayers, const std::string& leagueFolder = g_leagueFolder);
// The record of a slot that was never written or is damaged, as LoadAllPlayers judges it (id
// below 1, first average above 1.0 or not a number): one that loads as an empty slot.
bool IsDamagedPlayerRecord(const CPlayerRecord& record);

// Writes every player of the list into its slot of players.dat ("SAVING LEAGUE"), through a
// temporary file and a rename: slot 0 (the count and the rest of the slot) and any bytes
// past the last slot are copied from the old file. In a step over the league folder the same
// bytes go in place instead, record by record (only what differs from the file is journalled
// and written): the step's journal makes the save all or nothing. The count is not changed. An element
// whose id is below 1 is written as an empty slot with its slot number as id. On failure
// shows "Could not save file :" with the path, returns false and leaves the old file whole.
bool SaveAllPlayers(const CPlayerList& list = g_allPlayers, const std::string& leagueFolder = g_leagueFolder);
// The same bytes as SaveAllPlayers, written in place record by record: only what changed
// reaches the disk (a day of a simulated run). One failure is shown and ends the save.
bool SavePlayersInPlace(const CPlayerList& list = g_allPlayers);
// What a step writes of the players at its commit, whoever changed them: every player of
// g_allPlayers that differs from his record in players.dat, in place. Outside a bulk run a
// player who differs only in what a look writes (WithoutWorkedOutFields) is not written: a
// look writes nothing. In a run whose marks are trusted, the players unchanged since the last
// save are passed over unread. One failure is shown and ends the save.
bool SaveChangedPlayers();

// The id for a new player: the lowest empty slot of g_allPlayers (not yet marked taken),
// else a new slot past the end, whose number is written as the new count. 0 when all
// 32,767 slots are in use.
int FindFreePlayerId();
// The same choice without writing anything; isNewSlot tells whether the id lies past the
// end (its count still to be written by the caller, once the record is in the file).
int PeekFreePlayerId(bool& isNewSlot);

// Puts a newly made player into slot id: copies his record into the list's object at
// id - 1 (appending, with empty slots for any gap), sets m_id, clears m_isEmptySlot,
// zeroes the object's transient part and saves the record. An existing object is reused,
// so pointers to it stay valid. Returns that object, or null for an id outside
// 1..32,767 (nothing changed).
CPlayer* StoreNewPlayer(const CPlayerRecord& record, int id, CPlayerList& list = g_allPlayers);
// StoreNewPlayer without the save, for a caller that has written the record itself.
CPlayer* PlaceNewPlayer(const CPlayerRecord& record, int id, CPlayerList& list = g_allPlayers);

// retired.dat: the same layout as players.dat, by retired slot number.
int ReadRetiredCount();
bool WriteRetiredCount(int count);
// Writes the player's record at slot x 11,736 of retired.dat; message and false on failure.
bool SaveRetired(int slot, const CPlayer& player);
// Reads the record of a retired slot into the player when retired.dat exists; true when the
// whole record was there (the rest of a short record reads as zeros).
bool LoadRetired(int slot, CPlayer& player);

// The first of the 25 batting (or pitching) history rows whose year is 0: the row the
// year change fills with the current season. -1 when all are used. With makeRoom a player
// whose rows are all used gets the last one: his two oldest seasons combine into the first
// row (counts added, saturating; rates from the sums; year and teams of the later season),
// the others move up one. His career totals stay as they were.
int FindFreeSeasonRow(const CPlayerRecord& player, bool pitching);
int FindFreeSeasonRow(CPlayerRecord& player, bool pitching, bool makeRoom);

// Fills the list with the retired players: slots 1..n, n the stored count kept to the whole
// slots the file holds; each player's id is his slot. Empty without retired.dat.
void LoadRetiredPlayers(CPlayerList& list);
// Writes the list back into slots 1..n of retired.dat in one rewrite, as SaveAllPlayers does
// for players.dat ("Saving retired players..."); the count and the bytes past the last slot
// stay. An empty list writes nothing. On failure the message, false, and the old file whole.
bool SaveRetiredPlayers(const CPlayerList& list = g_retiredPlayers);
