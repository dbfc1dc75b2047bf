// CSpecialFeats: the season's three-homer games and cycles for the newspaper;
// special.dat of the league folder, one 196-byte block.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>

#include "league/ScheduleDay.h"

constexpr int SPECIAL_FEATS_SIZE = 196;
// A season's count of a feat never passes one for every batter of every game the calendar can
// hold; a larger stored count is damage, and the counts stop there.
constexpr int32_t SPECIAL_FEAT_COUNT_MAX = SCHEDULE_LAST_DAY * SCHEDULE_GAMES_PER_DAY * 2 * 9;

class CSpecialFeats {
public:
    CSpecialFeats() = default;

    // Zeroes the feats, then reads special.dat when it exists, so a league without the
    // file never shows the feats of the league loaded before it.
    void Load();
    // Replaces special.dat (bytes past the block are kept); false after the message
    // when the write failed.
    bool Save() const;
    // Whether special.dat holds the feats as they are in memory (nothing to save).
    bool IsSaved() const;
    // One more cycle or three-homer game this season, up to SPECIAL_FEAT_COUNT_MAX.
    void CountCycle();
    void CountThreeHomerGame();

    int32_t m_unused0 = 0;
    int32_t m_threeHomerGames = 0;
    int32_t m_unused8 = 0;
    int32_t m_cycles = 0;
    int32_t m_unused16[3]{};
    int32_t m_lastThreeHomerPlayer = 0; // player id, 0 = none
    int32_t m_lastThreeHomerDay = 0;
    int32_t m_lastThreeHomerMonth = 0;
    int32_t m_unused40[2]{};
    int32_t m_lastThreeHomerYear = 0;
    int32_t m_unused52[12]{};
    int32_t m_lastCyclePlayer = 0; // player id, 0 = none
    int32_t m_lastCycleDay = 0;
    int32_t m_lastCycleMonth = 0;
    int32_t m_unused112[2]{};
    int32_t m_lastCycleYear = 0;
    int32_t m_unused124[18]{};
};

static_assert(std::endian::native == std::endian::little, "special.dat is a little-endian image");
static_assert(sizeof(CSpecialFeats) == SPECIAL_FEATS_SIZE);
static_assert(std::is_trivially_copyable_v<CSpecialFeats> && std::is_standard_layout_v<CSpecialFeats>);
static_assert(offsetof(CSpecialFeats, m_threeHomerGames) == 4);
static_assert(offsetof(CSpecialFeats, m_unused8) == 8);
static_assert(offsetof(CSpecialFeats, m_cycles) == 12);
static_assert(offsetof(CSpecialFeats, m_unused16) == 16);
static_assert(offsetof(CSpecialFeats, m_lastThreeHomerPlayer) == 28);
static_assert(offsetof(CSpecialFeats, m_lastThreeHomerDay) == 32);
static_assert(offsetof(CSpecialFeats, m_lastThreeHomerMonth) == 36);
static_assert(offsetof(CSpecialFeats, m_unused40) == 40);
static_assert(offsetof(CSpecialFeats, m_lastThreeHomerYear) == 48);
static_assert(offsetof(CSpecialFeats, m_unused52) == 52);
static_assert(offsetof(CSpecialFeats, m_lastCyclePlayer) == 100);
static_assert(offsetof(CSpecialFeats, m_lastCycleDay) == 104);
static_assert(offsetof(CSpecialFeats, m_lastCycleMonth) == 108);
static_assert(offsetof(CSpecialFeats, m_unused112) == 112);
static_assert(offsetof(CSpecialFeats, m_lastCycleYear) == 120);
static_assert(offsetof(CSpecialFeats, m_unused124) == 124);

// The season feats of the loaded league; created at start-up and replaced by an
// empty record at the start of each season.
extern std::unique_ptr<CSpecialFeats> g_specialFeats;
