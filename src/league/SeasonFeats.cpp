// special.dat: the season feats record.
#include "league/SeasonFeats.h"

#include "league/SaveFile.h"
#include "platform/files.h"
#include "platform/paths.h"

std::unique_ptr<CSpecialFeats> g_specialFeats;

void CSpecialFeats::Load() {
    *this = CSpecialFeats{};
    ReadRecord(LeaguePath("special.dat"), 0, this, sizeof(CSpecialFeats));
}

bool CSpecialFeats::Save() const {
    return SaveSingleBlockFile(LeaguePath("special.dat"), this, sizeof(CSpecialFeats));
}
