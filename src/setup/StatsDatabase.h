// The historical statistics database: the comma-separated files a user keeps in a folder of
// his own (master.csv, batting.csv, pitching.csv, fielding.csv), read into row lists for an
// import, and the row classes that hold them.
//
// Rows stay text, split into fields again by each reader; what a spreadsheet adds to a line
// (a byte-order mark, blanks, tabs and quotes around fields) is stripped as it is read. The
// lists keep file order, which the converters rely on (a player's rows together, years
// ascending); each list also knows which of its rows belong to a player id, so a reader walks
// only those rows.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/objectlists.h"

// One line of a database file (or of another comma-separated input).
class CCsvRow {
public:
    CCsvRow() = default;
    explicit CCsvRow(std::string text) : m_text(std::move(text)) {}
    virtual ~CCsvRow() = default;

    std::string m_text;
};

// One player a league import creates: his database id and the team he goes to (0 = none).
class CCsvIdRow {
public:
    CCsvIdRow() = default;
    CCsvIdRow(std::string playerId, int teamNumber)
        : m_playerId(std::move(playerId)), m_teamNumber(teamNumber) {}
    virtual ~CCsvIdRow() = default;

    std::string m_playerId;
    int m_teamNumber = 0;
};

// An owning list of rows: Add appends, GetAt gives element i (null outside the list), and
// DeleteAllObjects empties it, deleting every row.
template <class T> class CCsvOwningList {
public:
    void Add(std::unique_ptr<T> row) {
        m_rows.push_back(std::move(row));
        Changed();
    }
    T* GetAt(int i) const {
        return i >= 0 && i < GetSize() ? m_rows[static_cast<std::size_t>(i)].get() : nullptr;
    }
    int GetSize() const { return static_cast<int>(m_rows.size()); }
    bool IsEmpty() const { return m_rows.empty(); }
    // Removes element i from the list and hands it over (null outside the list).
    std::unique_ptr<T> TakeAt(int i) {
        if (i < 0 || i >= GetSize())
            return nullptr;
        std::unique_ptr<T> row = std::move(m_rows[static_cast<std::size_t>(i)]);
        m_rows.erase(m_rows.begin() + i);
        Changed();
        return row;
    }
    void DeleteAllObjects() {
        ::DeleteAllObjects(m_rows);
        Changed();
    }

protected:
    virtual void Changed() {}
    CObjectList<T> m_rows;
};

// Text rows. Rows are grouped by the id in one column: column 1 (the player id of a
// normalised statistics row) compared in lower case, or for master.csv column 0 in capitals.
class CCsvRowList : public CCsvOwningList<CCsvRow> {
public:
    enum class EKey { StatsRow, MasterRow };
    explicit CCsvRowList(EKey key = EKey::StatsRow) : m_key(key) {}
    virtual ~CCsvRowList() = default;

    using CCsvOwningList<CCsvRow>::Add;
    void Add(std::string text) { Add(std::make_unique<CCsvRow>(std::move(text))); }

    // The id column of a row's text in the list's case, as the grouping compares it.
    std::string KeyOf(const std::string& text) const;
    // The id as the grouping compares it (lower case, or capitals for master rows).
    std::string NormalizeId(const std::string& id) const;
    // Positions of the rows whose id equals the given id (case-insensitively), in file
    // order. The grouping is built on first use after a change.
    const std::vector<int>& RowsOf(const std::string& id) const;

protected:
    void Changed() override { m_indexed = false; }

private:
    EKey m_key;
    mutable bool m_indexed = false;
    mutable std::unordered_map<std::string, std::vector<int>> m_index;
};

class CCsvIdRowList : public CCsvOwningList<CCsvIdRow> {
public:
    virtual ~CCsvIdRowList() = default;
    using CCsvOwningList<CCsvIdRow>::Add;
    void Add(const std::string& playerId, int teamNumber) {
        Add(std::make_unique<CCsvIdRow>(playerId, teamNumber));
    }
};

inline void DeleteAllObjects(CCsvRowList& list) { list.DeleteAllObjects(); }
inline void DeleteAllObjects(CCsvIdRowList& list) { list.DeleteAllObjects(); }

// The rows of the loaded database and the players a league import creates. They live for
// the whole run and are empty between imports.
extern CCsvRowList g_statsMasterRows;   // every row of master.csv, its header included
extern CCsvRowList g_statsBattingRows;  // normalised batting.csv rows of the year window
extern CCsvRowList g_statsPitchingRows; // normalised pitching.csv rows of the year window
extern CCsvRowList g_statsFieldingRows; // normalised fielding.csv rows of the import year
extern CCsvIdRowList g_importPlayerIds;

// Field `column` (from 0) of a row's text as GetCsvField reads it once a "," is appended:
// the last field counts too. Copies only the field.
std::string GetRowField(const std::string& text, int column);
// The number of that field (runtime atoi: leading digits, else 0).
int GetRowNumber(const std::string& text, int column);

// A row whose first field is not "0" and reads as the number 0 (empty, or an id of letters)
// gets "0," in front, so that column 1 of every statistics row holds the player id.
void NormalizeStatsRow(std::string& text);

// A line of a database file as a spreadsheet may save it, made plain: a UTF-8 byte-order mark
// at its start goes, and each field loses the blanks and tabs around it and the double quotes
// that enclose it ("" inside them is one quote; a comma inside them becomes a blank, as a field
// cannot hold one). A line of blanks becomes empty.
void StripSpreadsheetAdditions(std::string& line);

// Empties the four row lists (fielding, master, batting, pitching) and reads the files of
// the folder (a path ending in "\" or "/") into them: the fielding rows of the year, every
// master row, and the batting and pitching rows from year - 30 to year + 30, each line made
// plain (StripSpreadsheetAdditions). A file ends at its first empty line, at an unreadable or
// over-long line, or at its end; what was read stays. A missing fielding, batting or pitching
// file gives an empty list. The database version of the league decides the fielding year
// column.
void LoadStatsDatabase(const std::string& folder, int year);
// The same, with the batting and pitching rows from year to year + 30.
void LoadStatsDatabaseForRollover(const std::string& folder, int year);
// Empties the four row lists.
void ClearStatsDatabase();

// The layout a database file's header line shows, once made plain (StripSpreadsheetAdditions):
// the files of version 3.x and 4.x put some columns in other places (batting.csv has "TB" as its
// ninth column in 3.x, "2B" in 4.x; fielding.csv has "POS" second in 3.x, "yearID" in 4.x;
// teams.csv has "yearID" second in 3.x, first in 4.x; names compared in capitals). Absent for a
// file that is missing or empty; Unknown for a header line that shows neither layout (or no
// header line at all) and for a file whose two layouts are one (master.csv, pitching.csv).
enum class EStatsLayout { Unknown, Version3, Version4, Absent };
EStatsLayout StatsFileLayout(const std::string& path);
// The database version the league reads (CLeague::m_isHistoricImport; 4.x without a league).
bool IsStatsDatabaseVersion4();
// Whether batting.csv and fielding.csv of the folder, the files an import reads whose layouts
// differ, fit the league's database version: a file in the other layout would be read column
// for column into the wrong fields (runs batted in as home runs), and one whose header names
// neither layout cannot be known to fit. The first that does not fit is named, as "Wrong
// database version !" with e.g. "batting.csv looks like version 3.x of the database.", or
// "Unknown database layout !" with "The header of batting.csv names no known layout.", and
// false is returned. A missing or empty file passes: nothing of it is read.
bool CheckStatsDatabaseLayout(const std::string& folder);
// The same check of teams.csv against the version the team import reads it in.
bool CheckTeamsFileLayout(const std::string& folder, bool version4);

// Position code 0..10 of a fielding.csv position text, compared exactly: "C" 2, "1B" 3,
// "2B" 4, "3B" 5, "SS" 6, "LF" 7, "CF" 8, "RF" 9, "P" 1, "OF" 8, then the letters of
// ParseDatabasePositionLetter; any other text 0 ("DH" too).
int ParseDatabasePosition(const std::string& text);
// Position code of a batting.csv position letter: "C" 2, "1" 3, "2" 4, "3" 5, "S" 6, "L" 7,
// "R" 9, "P" 1, "O" 8, "D" 10; any other text 0.
int ParseDatabasePositionLetter(const std::string& text);
