// special.dat: the season feats record.
#include "league/SeasonFeats.h"

#include <algorithm>

#include "league/SaveFile.h"
#include "platform/files.h"
#include "platform/paths.h"

// Keeps two season feat counts in one fixed block, read and written whole. Both counters go
// through one helper, which also mends damaged stored values.
std::unique_ptr<CSpecialFeats> g_specialFeats;

namespace {
void CountFeat(int32_t& count) {
    // A negative stored count restarts, so -3 becomes 1; at 151200 or above it stays unchanged.
    if (count < SPECIAL_FEAT_COUNT_MAX)
        count = std::max(count, 0) + 1;
}
} // namespace

void CSpecialFeats::Load() {
    *this = CSpecialFeats{};
    ReadRecord(LeaguePath("special.dat"), 0, this, sizeof(CSpecialFeats));
}

bool CSpecialFeats::Save() const {
    return SaveSingleBlockFile(LeaguePath("special.dat"), this, sizeof(CSpecialFeats));
}

bool CSpecialFeats::IsSaved() const {
    return IsSingleBlockFileSaved(LeaguePath("special.dat"), this, sizeof(CSpecialFeats));
}

void CSpecialFeats::CountCycle() { CountFeat(m_cycles); }

void CSpecialFeats::CountThreeHomerGame() { CountFeat(m_threeHomerGames); }
