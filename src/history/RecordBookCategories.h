// The record book's categories and pages: what each entry of a league or team book holds,
// where the record book screen shows it and which button codes edit it, and the texts an
// entry is shown with on the screen and in the record book report.
#pragma once

#include <optional>
#include <span>
#include <string>

struct CRecordBookEntry;

enum class ERecordValueKind { AVERAGE_3, AVERAGE_2, COUNT };
enum class ERecordTimeKind { YEAR, DATE };

struct CRecordCategory {
    int entry;
    const char* leagueCaption;
    const char* teamCaption; // null: team books never show the entry
    ERecordValueKind value;
    ERecordTimeKind time; // as stored; a page may show only the year (entry 33 of a team book)
};

enum : int { RECORD_PAGE_BATTING = 0, RECORD_PAGE_PITCHING = 1, RECORD_PAGE_SINGLE_GAME = 2 };

// The four buttons of a shown record, in code order.
enum : int { RECORD_FIELD_VALUE = 0, RECORD_FIELD_HOLDER = 1, RECORD_FIELD_TEAM = 2, RECORD_FIELD_WHEN = 3 };
constexpr int RECORD_FIELDS = 4;

struct CRecordPage {
    bool teamBook;
    int page;
    int codeBase;                 // the record at position p owns codeBase + 4 p + field
    std::span<const int> entries; // in drawing order
    // The single-game page shows and edits the whole date; the others the year.
    bool IsDated() const { return page == RECORD_PAGE_SINGLE_GAME; }
    int LastCode() const { return codeBase + RECORD_FIELDS * static_cast<int>(entries.size()) - 1; }
};

// The shown categories; null for a reserved entry or one outside 0..46.
const CRecordCategory* FindRecordCategory(int entry);
std::string RecordCaption(const CRecordCategory& category, bool teamBook);
bool IsAverageRecord(int entry);

// The five pages: league batting, pitching, single game; team batting, pitching.
std::span<const CRecordPage> RecordPages();
// Null for a team book's single-game page, which does not exist.
const CRecordPage* FindRecordPage(bool teamBook, int page);

// What a record button's code edits; empty for any code that is no record button.
struct CRecordFieldCode {
    const CRecordPage* page;
    int position;
    int entry;
    int field;
};
std::optional<CRecordFieldCode> FindRecordFieldCode(int code);

// A record nobody has set: no holder, no team, no value and no date (a new or cleared book).
bool IsRecordUnset(const CRecordBookEntry& record);

// The display texts of an entry: an average with its decimals or the count, the holder (at
// most 40 characters), the team (at most 20), the year or month/day/year without leading zeros.
// An unset record reads "Not yet set", with no holder, team or date.
std::string RecordValueText(int entry, const CRecordBookEntry& record);
std::string RecordHolderText(const CRecordBookEntry& record);
std::string RecordTeamText(const CRecordBookEntry& record);
std::string RecordWhenText(const CRecordBookEntry& record, bool dated);
// The four texts of a record as they are shown, on the screen, in the report and on the web
// page: a record given a holder, a team or a date but no figure yet shows no figure (no ".000"
// or "0"), and one without a year no year; empty fields stay empty.
void ShownRecordTexts(int entry, const CRecordBookEntry& record, bool dated,
                      std::string (&texts)[RECORD_FIELDS]);

// Stores a typed answer in one field of entry number `entry`: the value as an average or a
// count (the C runtime's conversions, saturating), the holder or team sanitized and cut to
// the field, the year, or on a dated page "month,day,year". An empty answer (Escape, or Enter
// on an empty line) leaves the field as it was. m_playerId is never touched.
void ApplyRecordEdit(CRecordBookEntry& record, int entry, int field, bool dated, const std::string& typed);
