// The records an exchange file carries, checked against this copy's and booked onto them: the
// booked record is this copy's with what the game changes applied, so what this copy changed
// since (a trade, a signing, a password, a lineup) stays. A record that is not this copy's plus
// this game is refused, and the problem says which field differs.
#pragma once

#include <string>
#include <vector>

#include "engine/ExportResults.h"
#include "league/PlayerRecord.h"
#include "league/Team.h"

// What a refusal that drift between the copies may cause ends with: how they come back in step.
extern const char* const EXCHANGE_OUT_OF_STEP;

// What the checks of a side need of the game.
struct CExchangedGame {
    CGameResultRecord result{};
    bool postseason = false;
};

// The player's record from the file (there) against this copy's (here) and his line of the
// game. Empty, with booked filled, when there is here plus the game; else what differs, said
// after "gives player 12 (Al Ross) ".
std::string BookExchangedPlayer(const CPlayerRecord& here, const CPlayerRecord& there,
                                const CPlayerGameResult& line, const CExchangedGame& game,
                                CPlayerRecord& booked);

// Both teams' records from the file (there, visitors first) against this copy's (teams, which
// become the booked ones), with each side's lines and each side's starting pitcher's throwing
// hand (0 for none). Empty when the file's standings and totals are this copy's plus the game;
// else what differs, said after the file's name. The records' ranges are the caller's to check.
std::string BookExchangedTeams(CTeam (&teams)[2], const CTeamRecord (&there)[2],
                               const std::vector<CPlayerGameResult> (&lines)[2],
                               const char (&starterThrows)[2], const CExchangedGame& game,
                               const std::string (&names)[2]);
