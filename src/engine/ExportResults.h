// The exported result of one game: EXPIMP\GAME<n>.EXP in the league folder, n the game
// number. In an internet league the league's other copies book the game from it as if it
// had been played there, so every byte of the layout is binding. A raw little-endian file
// without header, read by the counts:
//
//   visitors: Teams.dat record (3000), Teams2.dat record (28), int32 N0,
//             N0 players.dat records (11736 each), N0 player results (128 each)
//   home:     the same with N1
//   the game result (24)
//
// N0 and N1 are the sizes of the two organisation lists (at most 250 each); the file is
// 6088 + 11864 x (N0 + N1) bytes long and ends after the game result.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

#include "league/LeagueUi.h"
#include "league/PlayerRecord.h"
#include "league/TeamRecord.h"

// One player's lines of the exported game.
struct CPlayerGameResult {
    CBattingLine m_gameBatting{};   // this game's batting line
    CPitchingLine m_gamePitching{}; // this game's pitching line
    int32_t m_playerId = 0;
    int32_t m_injuryKind = 0;      // 0..7 of an injury suffered in this game, else 0
    uint8_t m_injuredThisGame = 0; // 1 when he was injured in this game
    uint8_t m_unused121[7] = {};
};

// The result itself, last in the file.
struct CGameResultRecord {
    int32_t m_homeRuns = 0; // runs, not home runs
    int32_t m_visitorRuns = 0;
    int32_t m_winningPitcher = 0; // player ids
    int32_t m_losingPitcher = 0;
    int32_t m_innings = 0;
    // The schedule slot had already been started when the game was set up. The importer
    // reads offsets 20..23 as one int32 and uses its low byte.
    uint8_t m_isRestart = 0;
    uint8_t m_unused21[3] = {};
};

constexpr std::size_t PLAYER_GAME_RESULT_SIZE = 128;
constexpr std::size_t GAME_RESULT_RECORD_SIZE = 24;
// What one player adds to the file: his players.dat record and his result.
constexpr std::size_t EXPORTED_PLAYER_SIZE = PLAYER_RECORD_SIZE + PLAYER_GAME_RESULT_SIZE;
// Both teams' two records and counts, and the game result.
constexpr std::size_t EXPORTED_FIXED_SIZE =
    2 * (TEAM_RECORD_SIZE + TEAM_STAFF_RECORD_SIZE + sizeof(int32_t)) + GAME_RESULT_RECORD_SIZE;

static_assert(std::endian::native == std::endian::little, "the exported result is a little-endian image");
static_assert(sizeof(CPlayerGameResult) == PLAYER_GAME_RESULT_SIZE);
static_assert(std::is_standard_layout_v<CPlayerGameResult> &&
              std::is_trivially_copyable_v<CPlayerGameResult>);
static_assert(offsetof(CPlayerGameResult, m_gameBatting) == 0);
static_assert(offsetof(CPlayerGameResult, m_gamePitching) == 48);
static_assert(offsetof(CPlayerGameResult, m_playerId) == 112);
static_assert(offsetof(CPlayerGameResult, m_injuryKind) == 116);
static_assert(offsetof(CPlayerGameResult, m_injuredThisGame) == 120);
static_assert(offsetof(CPlayerGameResult, m_unused121) == 121);
static_assert(sizeof(CGameResultRecord) == GAME_RESULT_RECORD_SIZE);
static_assert(std::is_standard_layout_v<CGameResultRecord> &&
              std::is_trivially_copyable_v<CGameResultRecord>);
static_assert(offsetof(CGameResultRecord, m_visitorRuns) == 4);
static_assert(offsetof(CGameResultRecord, m_winningPitcher) == 8);
static_assert(offsetof(CGameResultRecord, m_losingPitcher) == 12);
static_assert(offsetof(CGameResultRecord, m_innings) == 16);
static_assert(offsetof(CGameResultRecord, m_isRestart) == 20);
static_assert(EXPORTED_FIXED_SIZE == 6088);

// EXPIMP\GAME<n>.EXP of the current league.
std::string GameResultPath(int gameNumber);

// A result the user asked to export goes with its game: the question is asked before the step
// of the command that plays the games (a game from the calendar, a simulated day, a run of
// days), once for all of them, and each finished counting game writes its file in that step,
// all or nothing with it. A step that fails or is killed takes the files with the games, which
// stay to be played, and asked for again. "Results saved to" is said once the steps hold.

// "Export the results to a file ?" for the counting games an internet league's command is
// about to play, asked with no step open. Both answers play the games: CANCELLED (Escape, a
// close, the end asked) means the command does not start. NO, and nothing asked, outside an
// internet league or over a league that cannot be written (its step is refused, and says why).
EAnswer AskToExportResults();
// Writes the exported result (CGameState::ExportedResult) of game n to GameResultPath(n),
// replaced whole, inside the open step, the game's own: a write that fails fails the step,
// which undoes the game with it and says so once. Once the step has committed the file is
// among those TellExportedResults names. False when nothing was written.
bool ExportGameResult(int gameNumber, const std::string& bytes);
// Says, once for the command, which results the committed steps wrote, after their followers
// have run (RunAfterCommits): "Results saved to" and the path of one, or the number and the
// exchange folder of several. Nothing when none was written.
void TellExportedResults();
