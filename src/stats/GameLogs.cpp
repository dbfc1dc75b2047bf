// The game-by-game logs of the season: a batting entry for every player who took a lineup
// slot (even one who never came to bat), a pitching entry for every pitcher who pitched.
// Counts are stored as their low byte; a field the game does not write reads 0.
#include "engine/GameState.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "stats/PlayerStatistics.h"

namespace {
// Turns the finished game lines of pitchers and batters into new entries in each player's own log.
// CreditDecisionsAndStreaks calls both writers once per side, after the win, loss and that side's
// save are settled, because the pitching entry reads its decision from the game's pitcher
// pointers. Date and opponent come from the league and the other team.
constexpr uint8_t DECISION_WIN = 1;
constexpr uint8_t DECISION_LOSS = 2;
constexpr uint8_t DECISION_SAVE = 3;

// The cast wraps instead of capping: 256 is stored as 0 and 300 as 44.
template <typename T> uint8_t LowByte(T value) { return static_cast<uint8_t>(value); }

// Without a league the day is 0, as is the month below.
uint8_t Day() { return g_league ? LowByte(g_league->m_day) : 0; }
uint8_t Month() { return g_league ? LowByte(g_league->m_month) : 0; }
// Sides are 0 and 1, so 1 - side is the other one. Its team must exist; CreditDecisionsAndStreaks
// returns early when either is null.
uint8_t Opponent(const CGameState& game, int side) { return game.m_teams[1 - side]->m_number; }
} // namespace

void CPlayerStatistics::AddPitchingLogEntry(CGameState& game, int side, CPlayer& pitcher, bool started) {
    const CPitchingLine& line = pitcher.m_gamePitching;
    CPitchingLogEntry& entry = pitcher.AppendPitchingLogEntry();
    entry.m_innings = LowByte(line.m_innings);
    entry.m_thirds = line.m_thirds;
    entry.m_hits = LowByte(line.m_hits);
    entry.m_runs = line.m_runs;
    entry.m_earnedRuns = line.m_earnedRuns;
    entry.m_walks = line.m_walks;
    entry.m_strikeouts = LowByte(line.m_strikeouts);
    // One entry holds one decision, tested in the order win, loss, save. A pitcher with none of
    // them leaves the field as it was appended.
    if (&pitcher == game.m_winningPitcher)
        entry.m_decision = DECISION_WIN;
    else if (&pitcher == game.m_losingPitcher)
        entry.m_decision = DECISION_LOSS;
    else if (&pitcher == game.m_savePitcher)
        entry.m_decision = DECISION_SAVE;
    entry.m_day = Day();
    entry.m_month = Month();
    entry.m_opponent = Opponent(game, side);
    entry.m_playerOfTheGame = &pitcher == game.m_playerOfTheGame ? 1 : 0;
    entry.m_started = started ? 1 : 0;
}

void CPlayerStatistics::AddBattingLogEntries(CGameState& game, int side) {
    for (int slot = 0; slot < LINEUP_SLOTS; ++slot) {
        // A slot lists everyone who held it, so replaced players get entries too. A player found
        // in two slots would get two entries, each with his whole game line.
        for (CPlayer* batter : game.m_slotPlayers[side][slot]) {
            if (batter == nullptr)
                continue;
            const CBattingLine& line = batter->m_gameBatting;
            CBattingLogEntry& entry = batter->AppendBattingLogEntry();
            // Slots count from 0 here but are logged from 1, so the leadoff slot is stored as 1.
            entry.m_lineupSlot = LowByte(slot + 1);
            entry.m_atBats = LowByte(line.m_atBats);
            entry.m_runs = line.m_runs;
            entry.m_hits = LowByte(line.m_hits);
            entry.m_rbi = line.m_rbi;
            entry.m_homeRuns = line.m_homeRuns;
            entry.m_strikeouts = LowByte(line.m_strikeouts);
            entry.m_walks = line.m_walks;
            entry.m_opponent = Opponent(game, side);
            entry.m_doubles = line.m_doubles;
            entry.m_triples = line.m_triples;
            entry.m_day = Day();
            entry.m_month = Month();
            entry.m_playerOfTheGame = batter == game.m_playerOfTheGame ? 1 : 0;
        }
    }
}
