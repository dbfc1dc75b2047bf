// Retired players for the history tests: records made from a few fields, and retired.dat
// written byte by byte so a test can give it any count and any length.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "league/Player.h"
#include "league/PlayerRecord.h"
#include "platform/files.h"
#include "platform/paths.h"

struct CRetiredSpec {
    std::string lastName;
    int position = 2; // 1 for a pitcher
    int pitcherRole = 1;
    int lastYear = 2005; // 0: no stored season
    bool inducted = false;
    int homeRuns = 0;
    int hits = 0;
    int atBats = 0;
    int wins = 0;
};

inline CPlayerRecord MakeRetiredRecord(const CRetiredSpec& spec) {
    CPlayerRecord record{};
    std::memcpy(record.m_lastName, spec.lastName.data(), std::min(spec.lastName.size(), sizeof record.m_lastName));
    std::memcpy(record.m_firstName, "Joe", 3);
    record.m_position = static_cast<decltype(record.m_position)>(spec.position);
    record.m_isPitcher = spec.position == 1 ? 1 : 0;
    if (spec.position == 1)
        record.m_pitcherRole = static_cast<decltype(record.m_pitcherRole)>(spec.pitcherRole);
    record.m_inHallOfFame = spec.inducted ? 1 : 0;
    if (spec.lastYear > 0) {
        CBattingSeason& batting = record.m_battingHistory[0];
        batting.m_year = static_cast<int16_t>(spec.lastYear);
        batting.m_homeRuns = static_cast<uint8_t>(spec.homeRuns);
        batting.m_hits = static_cast<uint16_t>(spec.hits);
        batting.m_atBats = static_cast<uint16_t>(spec.atBats);
        CPitchingSeason& pitching = record.m_pitchingHistory[0];
        pitching.m_year = static_cast<int16_t>(spec.lastYear);
        pitching.m_wins = static_cast<uint8_t>(spec.wins);
    }
    return record;
}

inline std::string RetiredPath() { return LeaguePath("retired.dat"); }

// Slot 0 holds the count (the rest of the slot is filled with 0x5A so a rewrite that loses
// it shows); then the records, their slot numbers as ids; then any extra bytes.
inline void WriteRetiredFile(const std::vector<CRetiredSpec>& players, int32_t count,
                             const std::string& extra = "") {
    std::string bytes(PLAYER_RECORD_SIZE, '\x5A');
    std::memcpy(bytes.data(), &count, sizeof count);
    int slot = 1;
    for (const CRetiredSpec& spec : players) {
        CPlayerRecord record = MakeRetiredRecord(spec);
        record.m_id = static_cast<int16_t>(slot++);
        bytes.append(reinterpret_cast<const char*>(&record), sizeof record);
    }
    bytes += extra;
    std::ofstream(RetiredPath(), std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string FileBytes(const std::string& path) { return ReadWholeFile(path).value_or(""); }

// The byte of the hall of fame mark of a slot.
inline std::size_t MarkOffset(int slot) {
    return static_cast<std::size_t>(slot) * PLAYER_RECORD_SIZE + offsetof(CPlayerRecord, m_inHallOfFame);
}
