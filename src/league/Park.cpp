// Park.dat and Parkconfig.dat: a park's two records in place, the count in Park.dat.
#include "league/Park.h"

#include <algorithm>
#include <cstring>

#include "common/helpers.h"
#include "league/LeagueUi.h"
#include "league/RecordCount.h"
#include "league/SaveFile.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/window.h"

namespace {
const char* const PARK_FILE = "Park.dat";
const char* const PARK_CONFIG_FILE = "Parkconfig.dat";

// Numbers start at 1 because the start of Park.dat, where record 0 would lie, holds the park
// count.
bool IsParkNumber(int number) { return number >= 1 && number <= PARK_MAX_NUMBER; }

// A picture name read from the league is used only as a plain file name of the folder.
std::string PictureName(const char* field, std::size_t width) {
    std::string name = ReadFixedField(field, width);
    return IsSafeFileName(name) ? name : std::string();
}
} // namespace

// Clears the whole object as raw bytes, so a park that was never loaded has empty names and zero
// factors.
CPark::CPark() { std::memset(static_cast<void*>(this), 0, sizeof(CPark)); }

void CPark::Load(int number) {
    // A bad number or a missing Park.dat leaves the object as it was, and the caller is not told.
    if (!IsParkNumber(number) || !FileExists(LeagueFilePath(PARK_FILE)))
        return;
    // The record is read straight over the start of the object, so the order and sizes of the
    // members are the file format.
    ReadRecord(LeagueFilePath(PARK_FILE), int64_t{number} * PARK_RECORD_SIZE, this, PARK_RECORD_SIZE);
    ReadRecord(LeagueFilePath(PARK_CONFIG_FILE), int64_t{number} * PARK_CONFIG_RECORD_SIZE, m_screenPoints,
               PARK_CONFIG_RECORD_SIZE);
}

bool CPark::Save(int number) const {
    if (!IsParkNumber(number)) {
        // Nothing has been written at this point; a number out of range is shown to the user like
        // a failed save.
        ShowSaveFailure(LeagueFilePath(PARK_FILE));
        return false;
    }
    // The second file is written only if the first save succeeded, so false can also mean that
    // Park.dat already holds the new record.
    return SaveRecordInPlace(LeagueFilePath(PARK_FILE), int64_t{number} * PARK_RECORD_SIZE, this,
                             PARK_RECORD_SIZE) &&
           SaveRecordInPlace(LeagueFilePath(PARK_CONFIG_FILE), int64_t{number} * PARK_CONFIG_RECORD_SIZE,
                             m_screenPoints, PARK_CONFIG_RECORD_SIZE);
}

std::string CPark::GetPictureFile() const { return PictureName(m_pictureFile, sizeof(m_pictureFile)); }

std::string CPark::GetFieldPictureFile() const {
    return PictureName(m_fieldPictureFile, sizeof(m_fieldPictureFile));
}

std::string CPark::GetName() const { return ReadFixedField(m_name, sizeof(m_name)); }

void CPark::SetName(const std::string& name) { CopyToFixedField(name, m_name, sizeof(m_name)); }

void CPark::SetPictureFile(const std::string& name) {
    CopyToFixedField(name, m_pictureFile, sizeof(m_pictureFile));
}

void CPark::SetFieldPictureFile(const std::string& name) {
    CopyToFixedField(name, m_fieldPictureFile, sizeof(m_fieldPictureFile));
}

void CPark::GetFieldPictureSize(int& width, int& height) const {
    // Row 0 holds widths and row 1 heights. The lower limit turns a cleared record's 0 into 1, so
    // callers never get an empty or negative size.
    width = std::clamp<int>(m_screenPoints[0][PARK_POINT_FIELD_SIZE], 1, LOGICAL_SCREEN_WIDTH);
    height = std::clamp<int>(m_screenPoints[1][PARK_POINT_FIELD_SIZE], 1, LOGICAL_SCREEN_HEIGHT);
}

void CPark::ComputeOverallFactors() {
    // Right counts about two thirds and left one third: 110 and 95 give 73.326 + 31.6635 = 104.99,
    // stored as 105. The weights add up to 0.9999, so rounding is what keeps 100 and 100 at 100.
    m_parkFactors[PARK_FACTOR_AVG] = static_cast<int16_t>(RoundToInt(
        0.6666 * m_parkFactors[PARK_FACTOR_AVG_RIGHT] + 0.3333 * m_parkFactors[PARK_FACTOR_AVG_LEFT]));
    m_parkFactors[PARK_FACTOR_HOME_RUNS] =
        static_cast<int16_t>(RoundToInt(0.6666 * m_parkFactors[PARK_FACTOR_HOME_RUNS_RIGHT] +
                                        0.3333 * m_parkFactors[PARK_FACTOR_HOME_RUNS_LEFT]));
}

int ReadParkCount() { return ReadRecordCount(LeagueFilePath(PARK_FILE), PARK_RECORD_SIZE, PARK_MAX_NUMBER); }

bool WriteParkCount(int count) {
    // Copied to a 32-bit variable so that exactly four bytes go to the start of the file.
    const int32_t stored = count;
    return SaveRecordInPlace(LeagueFilePath(PARK_FILE), 0, &stored, sizeof stored);
}
