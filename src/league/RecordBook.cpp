// records.dat: the whole book as one block.
#include "league/RecordBook.h"

#include <cstring>
#include <string>

#include "common/helpers.h"
#include "league/SaveFile.h"
#include "platform/files.h"
#include "platform/paths.h"

// Keeps the record book in memory as the exact image of its file, so loading, comparing and saving
// each pass the whole object as one block of bytes. Entries are reached through range-checked
// lookups that return pointers into that block, so changes made through them reach the file only
// with the next Save.
std::unique_ptr<CRecordBook> g_recordBook;

namespace {
const char* const RECORDS_FILE = "records.dat";
} // namespace

std::string CRecordBookEntry::GetHolderName() const {
    return ReadFixedField(m_holderName, sizeof(m_holderName));
}

std::string CRecordBookEntry::GetTeamName() const { return ReadFixedField(m_teamName, sizeof(m_teamName)); }

void CRecordBookEntry::SetHolderName(const std::string& name) {
    CopyToFixedField(name, m_holderName, sizeof(m_holderName));
}

void CRecordBookEntry::SetTeamName(const std::string& name) {
    CopyToFixedField(name, m_teamName, sizeof(m_teamName));
}

// Zeroes the unused bytes too, since they are saved and compared with the rest; a zero first name
// byte makes every entry empty.
CRecordBook::CRecordBook() { std::memset(static_cast<void*>(this), 0, sizeof(CRecordBook)); }

void CRecordBook::Load() { ReadRecord(LeaguePath(RECORDS_FILE), 0, this, sizeof(CRecordBook)); }

bool CRecordBook::IsSaved() const { return IsSingleBlockFileSaved(LeaguePath(RECORDS_FILE), this, sizeof(CRecordBook)); }

bool CRecordBook::Save() const {
    return SaveSingleBlockFile(LeaguePath(RECORDS_FILE), this, sizeof(CRecordBook));
}

// The const overload does the range check; casting const away is legal because this book is itself
// non-const.
CRecordBookEntry* CRecordBook::LeagueEntry(int league, int entry) {
    return const_cast<CRecordBookEntry*>(static_cast<const CRecordBook*>(this)->LeagueEntry(league, entry));
}

const CRecordBookEntry* CRecordBook::LeagueEntry(int league, int entry) const {
    if (league < 0 || league >= RECORD_BOOK_LEAGUES || entry < 0 || entry >= RECORD_BOOK_LEAGUE_ENTRIES)
        return nullptr;
    return &m_leagueSections[league][entry];
}

CRecordBookEntry* CRecordBook::TeamEntry(int team, int entry) {
    return const_cast<CRecordBookEntry*>(static_cast<const CRecordBook*>(this)->TeamEntry(team, entry));
}

const CRecordBookEntry* CRecordBook::TeamEntry(int team, int entry) const {
    // Teams count from 1, entries from 0: team 40, entry 34 is m_teamSections[39][34], the block's
    // last 96 bytes, while team 0 or entry 35 gives null.
    if (team < 1 || team > RECORD_BOOK_TEAMS || entry < 0 || entry >= RECORD_BOOK_TEAM_ENTRIES)
        return nullptr;
    return &m_teamSections[team - 1][entry];
}
