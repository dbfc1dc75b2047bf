// The weighted first- and last-name lists (names.dat, fnames.dat in the program folder)
// that generated players and coaches draw their names from. The lists hold entries only
// for the length of one generation batch: the batch loads both and empties them at its end.
#pragma once

#include <cstdint>
#include <string>

#include "common/objectlists.h"
#include "league/Calendar.h"

// One weighted name.
struct CNameEntry {
    static constexpr int NAME_WIDTH = 15;

    char m_name[NAME_WIDTH] = {}; // zero-padded; a 15-character name has no terminator
    int32_t m_weight = 0;

    // Up to the first zero byte, at most 15 characters.
    std::string Name() const;
};

// An owning list of names in file order.
using CNameList = CObjectList<CNameEntry>;

extern CNameList g_lastNames;
extern int32_t g_lastNamesTotalWeight;
extern CNameList g_firstNames;
extern int32_t g_firstNamesTotalWeight;

// Appends the names of names.dat (fnames.dat) to the list and sets the total. A missing
// file leaves the list as it was and the total 0, without a message. Lines end at a line
// that is exactly "#" or at the end of the file. Each line is "name weight": the name is
// the text before the first blank with control bytes and the link marker removed, cut to
// 15 characters, its 2nd to 15th letters lower-cased (A-Z only); the weight is the rest
// read like atoi, a negative one counting 0; a line without a blank has weight 0. The total
// is limited to 2,147,483,647.
void LoadLastNames();
void LoadFirstNames();

// A name drawn with probability proportional to its weight: one RandomInt of the total,
// then the first entry whose running sum reaches the draw. An empty list, or one whose
// weights are all 0, gives the empty text; an entry of weight 0 is never picked.
std::string PickLastName();
std::string PickFirstName();

// Days of month 1..12, no leap years (the league calendar's table).
inline int DaysInMonth(int month) { return GetMonthLength(month); }
