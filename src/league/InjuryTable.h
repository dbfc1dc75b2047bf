// The injury table: the kinds of injury read once from injury.txt in the program folder.
#pragma once

#include <cstdint>
#include <string>

#include "common/objectlists.h"

// Types are numbered like a player's m_injuryType, an int16.
constexpr int INJURY_TYPE_MAX = 32767;

class CInjuryType {
public:
    CInjuryType() = default;

    std::string GetName() const;

    char m_name[50]{};               // "Diagnosis"; a full field has no terminator
    int32_t m_effectivenessLoss = 0; // percent while he keeps playing; 0 = he cannot play
    int32_t m_minDays = 0;
    int32_t m_maxDays = 0;
    // Game situations in which the type can occur (1 hit by pitch .. 8 stealing), 0 = none.
    int32_t m_situations[5]{};
    int32_t m_id = 0; // 1 for the first type line
};

// Element i holds the type numbered i + 1.
extern CObjectList<CInjuryType> g_injuryTypes;

// Empties g_injuryTypes and reads injury.txt into it: a heading line, then one type per
// line ("name,loss,min,max,situation,...," ) up to the first empty line, a line that is
// only ",", the end of the file, or 32,767 types. No file gives an empty table.
void ReadInjuryTypes();

// The name of injury type 1..table size; empty for any other number.
std::string GetInjuryTypeName(int type);
