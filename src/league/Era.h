// CEra: the playing-style settings of an era, one 80-byte record of Eras.dat.
//
// Eras.dat lies in the program folder and is shared by every league; era n is the
// record at n x 80. Leagues use eras 1..5.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

constexpr int ERA_RECORD_SIZE = 80;
constexpr int ERA_NUMBER_MAX = 5;

class CEra {
public:
    CEra() = default;

    // Reads record eraNumber of Eras.dat. A missing file or a number outside 0..5
    // leaves the record as it is; a short file fills what it holds.
    void Load(int eraNumber);
    // Writes the record in place at eraNumber x 80; false (and the message) when the
    // write fails, false without writing for a number outside 0..5.
    bool Save(int eraNumber) const;

    std::string GetName() const;
    void SetName(const std::string& name);

    uint8_t m_unused0[4]{};
    char m_name[50]{};
    uint8_t m_unused54[2]{};
    int32_t m_pitcherEndurance = 0; // -2..2: "Weak" .. "Very Good"
    int32_t m_hitAndRun = 0;        // -2..2: "Seldom" .. "Very Often"
    int32_t m_bunting = 0;          // -2..2, the same words
    int32_t m_useRelievers = 0;     // -2..2, the same words
    int32_t m_typicalRotation = 0;  // 3..6 starting pitchers
    int32_t m_pinchHitting = 0;     // -2..2, the same words
};

// How far pitchers go in an era: the factor of CEra::m_pitcherEndurance (-2 "Weak" 0.9,
// 0 "Normal" 1.07, 1 "Good" 1.15, 2 "Very Good" 1.3; "Fair" and any other value 1.0). The
// engine's pitch limits and the daily pitch allowances both scale by it.
double EnduranceFactor(int setting);

static_assert(std::endian::native == std::endian::little, "Eras.dat is a little-endian image");
static_assert(sizeof(CEra) == ERA_RECORD_SIZE);
static_assert(std::is_trivially_copyable_v<CEra> && std::is_standard_layout_v<CEra>);
static_assert(offsetof(CEra, m_name) == 4);
static_assert(offsetof(CEra, m_unused54) == 54);
static_assert(offsetof(CEra, m_pitcherEndurance) == 56);
static_assert(offsetof(CEra, m_hitAndRun) == 60);
static_assert(offsetof(CEra, m_bunting) == 64);
static_assert(offsetof(CEra, m_useRelievers) == 68);
static_assert(offsetof(CEra, m_typicalRotation) == 72);
static_assert(offsetof(CEra, m_pinchHitting) == 76);
