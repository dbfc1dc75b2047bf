// Coaches.dat: coach records in place by id, the count in slot 0; the coach list.
#include "league/Coach.h"

#include <cstring>

#include "common/helpers.h"
#include "league/LeagueUi.h"
#include "league/RecordCount.h"
#include "league/SaveFile.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace {
// Reads and writes fixed-size coach records at an offset computed from the id, and keeps coaches
// in lists that own them. A single load opens the file for itself, while loading the whole league
// reads the count first and then passes one open reader to every load. Saving a coach and writing
// the count are separate steps, so a coach saved in a slot beyond the count is not listed until
// the count is raised.
const char* const COACHES_FILE = "Coaches.dat";

// Id 0 is refused because its offset is byte 0, where a coach record would overwrite the count.
bool IsCoachId(int id) { return id >= 1 && id <= COACH_MAX_ID; }

int64_t CoachOffset(int id) { return int64_t{id} * COACH_RECORD_SIZE; }
} // namespace

// The record's fields have no initializers, so without this they would hold indeterminate values,
// which a failed load would leave in place. The cast limits the clearing to the stored record.
CCoach::CCoach() { std::memset(static_cast<CCoachRecord*>(this), 0, sizeof(CCoachRecord)); }

CRecordReader OpenCoachesForReading() { return CRecordReader(LeagueFilePath(COACHES_FILE)); }

bool CCoach::Load(int id) { return Load(OpenCoachesForReading(), id); }

bool CCoach::Load(const CRecordReader& coaches, int id) {
    if (!IsCoachId(id))
        return false;
    return coaches.Read(CoachOffset(id), &Record(), sizeof(CCoachRecord));
}

bool CCoach::Save(int id) const {
    const std::string& path = LeagueFilePath(COACHES_FILE);
    if (!IsCoachId(id)) {
        ShowSaveFailure(path);
        return false;
    }
    return SaveRecordInPlace(path, CoachOffset(id), &Record(), sizeof(CCoachRecord));
}

// Doubling a single skill puts it on the same scale as a sum of two: a hitting coach of skill 7
// rates 14, a scout of 6 and 9 rates 15.
void CCoach::ComputeOverallRating() {
    switch (m_type) {
    case COACH_TYPE_HITTING:
        m_overall = 2 * m_hittingCoach;
        break;
    case COACH_TYPE_PITCHING:
        m_overall = 2 * m_pitchingCoach;
        break;
    case COACH_TYPE_SCOUT:
        m_overall = m_scoutHitting + m_scoutPitching;
        break;
    case COACH_TYPE_MINORS_MANAGER:
        m_overall = m_developHitting + m_developPitching;
        break;
    default:
        break;
    }
}

std::string CCoach::LastName() const { return ReadFixedField(m_lastName, sizeof(m_lastName)); }

std::string CCoach::FirstName() const { return ReadFixedField(m_firstName, sizeof(m_firstName)); }

std::string CCoach::FullName() const { return FirstName() + " " + LastName(); }

void CCoach::SetLastName(std::string_view name) {
    CopyToFixedField(std::string(name), m_lastName, sizeof(m_lastName));
}

void CCoach::SetFirstName(std::string_view name) {
    CopyToFixedField(std::string(name), m_firstName, sizeof(m_firstName));
}

int ReadCoachCount() { return ReadRecordCount(LeagueFilePath(COACHES_FILE), COACH_RECORD_SIZE, COACH_MAX_ID); }

bool WriteCoachCount(int count) {
    // Copied to a fixed 32-bit variable so that exactly four bytes of slot 0 are written.
    const int32_t stored = count;
    return SaveRecordInPlace(LeaguePath(COACHES_FILE), 0, &stored, sizeof stored);
}

void LoadAllCoaches(std::vector<std::unique_ptr<CCoach>>& list, bool availableOnly) {
    // Clearing first destroys the coaches already listed, so pointers to them become invalid even
    // when the count turns out to be 0.
    list.clear();
    const int count = ReadCoachCount();
    if (count <= 0)
        return;
    const CRecordReader coaches = OpenCoachesForReading();
    for (int id = 1; id <= count; ++id) {
        auto coach = std::make_unique<CCoach>();
        if (!coach->Load(coaches, id))
            break;
        if (!availableOnly || coach->m_isAvailable != 0)
            list.push_back(std::move(coach));
    }
}

int CCoachArray::Add(std::unique_ptr<CCoach> coach) {
    if (!coach)
        return -1;
    m_coaches.push_back(std::move(coach));
    return GetSize() - 1;
}

// The list keeps ownership: the pointer is good only while the coach exists, though adding others
// does not move the coach itself.
CCoach* CCoachArray::GetAt(int index) const {
    if (index < 0 || index >= GetSize())
        return nullptr;
    return m_coaches[static_cast<std::size_t>(index)].get();
}

std::unique_ptr<CCoach> CCoachArray::RemoveAt(int index) {
    if (index < 0 || index >= GetSize())
        return nullptr;
    // Ownership is moved out before the erase, which would otherwise delete the coach. Later
    // coaches then move down one index.
    std::unique_ptr<CCoach> coach = std::move(m_coaches[static_cast<std::size_t>(index)]);
    m_coaches.erase(m_coaches.begin() + index);
    return coach;
}
