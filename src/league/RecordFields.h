// The fields of the stored player and team records, each named once with what a game may do
// to it and, where the program only ever writes a bounded value, that range. The import of a
// game from another copy of the league books by this table (what it checks against this
// copy, what it takes from the file), and opening a league checks the same ranges over
// players.dat and Teams.dat, so a value the program never writes is refused alike in both.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "league/PlayerRecord.h"
#include "league/TeamRecord.h"

// What a game played with the player or the team does to a field.
enum class EGameChange {
    NONE,    // never written by a game: the booking copy's value stands, and must match
    SETBACK, // ratings: changed only by the setback of an injury suffered in the game
    INJURY,  // written only when the player is injured in the game
    COUNTED, // a count the game adds to: checked against the game's lines, then taken
    SET,     // set by the game as it likes (a random share, the gate, a streak, a log): taken
             // from the game, within its range
    UNUSED,  // no meaning: the booking copy's bytes stay
};

struct CRecordField {
    const char* name; // as a message says it: "age", "batting talent"
    std::size_t offset;
    std::size_t size;        // the whole member
    std::size_t elementSize; // 1, 2, 4 or 8 for numbers; 0 for structures, text and reals
    bool isSigned;
    EGameChange change;
    bool ranged; // every element within lo..hi
    int64_t lo, hi;
};

// Every byte of each record lies in exactly one entry, in offset order.
std::span<const CRecordField> PlayerRecordFields();
std::span<const CRecordField> TeamRecordFields();

// The entry holding the byte at offset.
const CRecordField& PlayerFieldAt(std::size_t offset);
const CRecordField& TeamFieldAt(std::size_t offset);

// Element index of a record field read as a number.
int64_t ReadFieldElement(const void* record, const CRecordField& field, std::size_t index);

// The first value of the record out of its field's range, said as "age of -7, outside
// 0..32767"; empty when every value is in range. Empty slots of players.dat are not asked.
std::string FindPlayerRangeProblem(const CPlayerRecord& record);
std::string FindTeamRangeProblem(const CTeamRecord& record);
