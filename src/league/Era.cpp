// Era records of Eras.dat in the program folder.
#include "league/Era.h"

#include "common/helpers.h"
#include "league/SaveFile.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace {
bool IsEraNumber(int eraNumber) { return eraNumber >= 0 && eraNumber <= ERA_NUMBER_MAX; }
} // namespace

void CEra::Load(int eraNumber) {
    // A league.dat from elsewhere may name any era; only the file's records are read.
    if (!IsEraNumber(eraNumber))
        return;
    ReadRecord(ProgramPath("Eras.dat"), int64_t{eraNumber} * ERA_RECORD_SIZE, this, sizeof(CEra));
}

bool CEra::Save(int eraNumber) const {
    if (!IsEraNumber(eraNumber))
        return false;
    return SaveRecordInPlace(ProgramPath("Eras.dat"), int64_t{eraNumber} * ERA_RECORD_SIZE, this,
                             sizeof(CEra));
}

std::string CEra::GetName() const { return ReadFixedField(m_name, sizeof(m_name)); }

void CEra::SetName(const std::string& name) { CopyToFixedField(name, m_name, sizeof(m_name)); }

double EnduranceFactor(int setting) {
    switch (setting) {
    case -2:
        return 0.9;
    case 0:
        return 1.07;
    case 1:
        return 1.15;
    case 2:
        return 1.3;
    default:
        return 1.0;
    }
}
