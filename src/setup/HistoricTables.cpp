// The structure, franchises, team ids and eras of the real major leagues, year by year.
#include "setup/HistoricTables.h"

#include <string_view>
#include <vector>

namespace {

// Both years are inclusive. m_teams is indexed by league and then division, with 0 for a division
// the year does not have.
struct CStructureRow {
    int m_firstYear;
    int m_lastYear;
    int m_divisions;
    int m_teams[2][3];
};

// The ranges must not overlap, since the first match is used. The sizes must agree with
// FRANCHISES: a team slot is counted through the divisions here but looked up in the list of names
// there. In 1998 the second league's 5, 6 and 5 teams match its 16 names.
constexpr CStructureRow STRUCTURES[] = {
    {1900, 1960, 1, {{8, 0, 0}, {8, 0, 0}}},   {1961, 1961, 1, {{10, 0, 0}, {8, 0, 0}}},
    {1962, 1968, 1, {{10, 0, 0}, {10, 0, 0}}}, {1969, 1976, 2, {{6, 6, 0}, {6, 6, 0}}},
    {1977, 1992, 2, {{7, 7, 0}, {6, 6, 0}}},   {1993, 1993, 2, {{7, 7, 0}, {7, 7, 0}}},
    {1994, 1997, 3, {{5, 5, 4}, {5, 5, 4}}},   {1998, 9999, 3, {{5, 5, 4}, {5, 6, 5}}},
};

// Each row: league 1 then league 2, names in team order; "/" only marks where a division ends.
struct CFranchiseRow {
    // Both years are inclusive, so a single season has the same year twice.
    int m_firstYear;
    int m_lastYear;
    const char* m_league1;
    const char* m_league2;
};

// The order of the names is the slot order, so moving one changes which franchise a slot gets.
// Spelling matters too: each name is looked up in ABBREVIATIONS by exact comparison, and a city
// may change its form over the years, as "Boston (A)" does when it becomes "Boston" in 1953. A
// change of team or spelling therefore needs a new row, and a new spelling also needs an entry in
// that table.
constexpr CFranchiseRow FRANCHISES[] = {
    {1900, 1901,
     "Boston (A), Chicago (A), Cleveland, Detroit, Baltimore, Philadelphia (A), Milwaukee, Washington",
     "Boston (N), Brooklyn, Chicago (N), Cincinnati, New York (N), Philadelphia (N), Pittsburgh, "
     "St. Louis (N)"},
    // Baltimore played in 1902; New York's team of the league begins in 1903.
    {1902, 1902,
     "Boston (A), Chicago (A), Cleveland, Detroit, Baltimore, Philadelphia (A), St. Louis (A), "
     "Washington",
     "Boston (N), Brooklyn, Chicago (N), Cincinnati, New York (N), Philadelphia (N), Pittsburgh, "
     "St. Louis (N)"},
    {1903, 1952,
     "Boston (A), Chicago (A), Cleveland, Detroit, New York (A), Philadelphia (A), St. Louis (A), "
     "Washington",
     "Boston (N), Brooklyn, Chicago (N), Cincinnati, New York (N), Philadelphia (N), Pittsburgh, "
     "St. Louis (N)"},
    {1953, 1953,
     "Boston, Chicago (A), Cleveland, Detroit, New York (A), Philadelphia (A), St. Louis (A), "
     "Washington",
     "Brooklyn, Chicago (N), Cincinnati, Milwaukee, New York (N), Philadelphia (N), Pittsburgh, "
     "St. Louis (N)"},
    {1954, 1954,
     "Baltimore, Boston, Chicago (A), Cleveland, Detroit, New York (A), Philadelphia (A), Washington",
     "Brooklyn, Chicago (N), Cincinnati, Milwaukee, New York (N), Philadelphia (N), Pittsburgh, "
     "St. Louis (N)"},
    {1955, 1957, "Baltimore, Boston, Chicago (A), Cleveland, Detroit, Kansas City, New York (A), Washington",
     "Brooklyn, Chicago (N), Cincinnati, Milwaukee, New York (N), Philadelphia, Pittsburgh, St. Louis"},
    {1958, 1960, "Baltimore, Boston, Chicago (A), Cleveland, Detroit, Kansas City, New York (A), Washington",
     "Chicago (N), Cincinnati, Milwaukee, Los Angeles, Philadelphia, Pittsburgh, San Francisco, "
     "St. Louis"},
    {1961, 1961,
     "Baltimore, Boston, Chicago (A), Cleveland, Detroit, Kansas City, Los Angeles (A), Minnesota, "
     "New York (A), Washington",
     "Chicago (N), Cincinnati, Milwaukee, Los Angeles (N), Philadelphia, Pittsburgh, San Francisco, "
     "St. Louis"},
    {1962, 1964,
     "Baltimore, Boston, Chicago (A), Cleveland, Detroit, Kansas City, Los Angeles (A), Minnesota, "
     "New York (A), Washington",
     "Chicago (N), Cincinnati, Houston, Los Angeles (N), Milwaukee, New York (N), Philadelphia, "
     "Pittsburgh, San Francisco, St. Louis"},
    {1965, 1965,
     "Baltimore, Boston, California, Chicago (A), Cleveland, Detroit, Kansas City, Minnesota, "
     "New York (A), Washington",
     "Chicago (N), Cincinnati, Houston, Los Angeles, Milwaukee, New York (N), Philadelphia, "
     "Pittsburgh, San Francisco, St. Louis"},
    {1966, 1967,
     "Baltimore, Boston, California, Chicago (A), Cleveland, Detroit, Kansas City, Minnesota, "
     "New York (A), Washington",
     "Atlanta, Chicago (N), Cincinnati, Houston, Los Angeles, New York (N), Philadelphia, "
     "Pittsburgh, San Francisco, St. Louis"},
    {1968, 1968,
     "Baltimore, Boston, California, Chicago (A), Cleveland, Detroit, Minnesota, New York (A), "
     "Oakland, Washington",
     "Atlanta, Chicago (N), Cincinnati, Houston, Los Angeles, New York (N), Philadelphia, "
     "Pittsburgh, San Francisco, St. Louis"},
    {1969, 1969,
     "Baltimore, Boston, Cleveland, Detroit, New York (A), Washington / California, Chicago (A), "
     "Kansas City, Minnesota, Oakland, Seattle",
     "Chicago (N), Montreal, New York (N), Philadelphia, Pittsburgh, St. Louis / Atlanta, "
     "Cincinnati, Houston, Los Angeles, San Diego, San Francisco"},
    {1970, 1971,
     "Baltimore, Boston, Cleveland, Detroit, New York (A), Washington / California, Chicago (A), "
     "Kansas City, Milwaukee, Minnesota, Oakland",
     "Chicago (N), Montreal, New York (N), Philadelphia, Pittsburgh, St. Louis / Atlanta, "
     "Cincinnati, Houston, Los Angeles, San Diego, San Francisco"},
    {1972, 1976,
     "Baltimore, Boston, Cleveland, Detroit, Milwaukee, New York (A) / California, Chicago (A), "
     "Kansas City, Minnesota, Oakland, Texas",
     "Chicago (N), Montreal, New York (N), Philadelphia, Pittsburgh, St. Louis / Atlanta, "
     "Cincinnati, Houston, Los Angeles, San Diego, San Francisco"},
    {1977, 1992,
     "Baltimore, Boston, Cleveland, Detroit, Milwaukee, New York (A), Toronto / California, "
     "Chicago (A), Kansas City, Minnesota, Oakland, Seattle, Texas",
     "Chicago (N), Montreal, New York (N), Philadelphia, Pittsburgh, St. Louis / Atlanta, "
     "Cincinnati, Houston, Los Angeles, San Diego, San Francisco"},
    {1993, 1993,
     "Baltimore, Boston, Cleveland, Detroit, Milwaukee, New York (A), Toronto / California, "
     "Chicago (A), Kansas City, Minnesota, Oakland, Seattle, Texas",
     "Chicago (N), Florida, Montreal, New York (N), Philadelphia, Pittsburgh, St. Louis / Atlanta, "
     "Cincinnati, Colorado, Houston, Los Angeles, San Diego, San Francisco"},
    {1994, 1996,
     "Baltimore, Boston, Detroit, New York (A), Toronto / Chicago (A), Cleveland, Kansas City, "
     "Milwaukee, Minnesota / California, Oakland, Seattle, Texas",
     "Atlanta, Florida, Montreal, New York (N), Philadelphia / Chicago (N), Cincinnati, Houston, "
     "Pittsburgh, St. Louis / Colorado, Los Angeles, San Diego, San Francisco"},
    {1997, 1997,
     "Baltimore, Boston, Detroit, New York (A), Toronto / Chicago (A), Cleveland, Kansas City, "
     "Milwaukee, Minnesota / Anaheim, Oakland, Seattle, Texas",
     "Atlanta, Florida, Montreal, New York (N), Philadelphia / Chicago (N), Cincinnati, Houston, "
     "Pittsburgh, St. Louis / Colorado, Los Angeles, San Diego, San Francisco"},
    {1998, 2000,
     "Baltimore, Boston, New York (A), Tampa Bay, Toronto / Chicago (A), Cleveland, Kansas City, "
     "Detroit, Minnesota / Anaheim, Oakland, Seattle, Texas",
     "Atlanta, Florida, Montreal, New York (N), Philadelphia / Chicago (N), Cincinnati, Houston, "
     "Milwaukee, Pittsburgh, St. Louis / Arizona, Colorado, Los Angeles, San Diego, San Francisco"},
};

// The names of one league's row, in team order.
std::vector<std::string> SplitNames(std::string_view row) {
    // Commas and slashes separate names alike, so the division borders are lost here; they are
    // known from STRUCTURES alone.
    std::vector<std::string> names;
    std::string name;
    auto flush = [&] {
        // Removes the space left before a slash: "Washington / California" would otherwise give
        // "Washington " with a trailing space, which matches no abbreviation. Empty pieces are
        // dropped so that they take up no slot.
        while (!name.empty() && name.back() == ' ')
            name.pop_back();
        if (!name.empty())
            names.push_back(name);
        name.clear();
    };
    for (char c : row) {
        if (c == ',' || c == '/')
            flush();
        else if (c != ' ' || !name.empty())
            name += c;
    }
    // The last name has no separator after it and would be lost without this call.
    flush();
    return names;
}

// A name's team ids; a year rule: the id is `m_early` while year < m_changeYear.
struct CAbbreviationRow {
    const char* m_name;
    const char* m_version4;
    const char* m_version3;
    // The year rule affects the version 4 id alone. Rows without a rule keep the null m_early,
    // which turns it off.
    int m_changeYear = 0;
    const char* m_early = nullptr;
};

// Each name appears once, so the order of the rows does not matter. Two teams of one city differ
// in version 4 but share the version 3 id: "Chicago (N)" is CHN and "Chicago (A)" is CHA, yet both
// are CHI in version 3. Where a city's id depends on the period, the change year is the first year
// of the later id: Washington is WS1 in 1960 and WS2 in 1961.
const CAbbreviationRow ABBREVIATIONS[] = {
    {"Anaheim", "ANA", "ANA"},
    {"Atlanta", "ATL", "ATL"},
    {"Arizona", "ARI", "ARI"},
    {"Baltimore", "BAL", "BAL", 1903, "BLA"},
    {"Boston (A)", "BOS", "BOS"},
    {"Boston (N)", "BSN", "BOS"},
    {"Boston", "BOS", "BOS"},
    {"Brooklyn", "BRO", "BRO"},
    {"Washington", "WS2", "WAS", 1961, "WS1"},
    {"Philadelphia", "PHI", "PHI"},
    {"Philadelphia (A)", "PHA", "PHI"},
    {"Philadelphia (N)", "PHI", "PHI"},
    {"Chicago", "CHI", "CHI"},
    {"Chicago (N)", "CHN", "CHI"},
    {"Chicago (A)", "CHA", "CHI"},
    {"St. Louis", "SLN", "STL"},
    {"St. Louis (A)", "SLA", "STL"},
    {"St. Louis (N)", "SLN", "STL"},
    {"Los Angeles", "LAN", "LA"},
    {"Los Angeles (A)", "LAA", "LA"},
    {"Los Angeles (N)", "LAN", "LA"},
    {"New York", "NYA", "NY"},
    {"New York (A)", "NYA", "NY"},
    {"New York (N)", "NYN", "NY", 1958, "NY1"},
    {"Cincinnati", "CIN", "CIN"},
    {"Cleveland", "CLE", "CLE"},
    {"Detroit", "DET", "DET"},
    {"Colorado", "COL", "COL"},
    {"Milwaukee", "MIL", "MIL", 1966, "MLN"},
    {"Minnesota", "MIN", "MIN"},
    {"Montreal", "MON", "MON"},
    {"Kansas City", "KCA", "KC", 1968, "KC1"},
    {"Oakland", "OAK", "OAK"},
    {"California", "CAL", "CAL"},
    {"Houston", "HOU", "HOU"},
    {"Florida", "FLO", "FLA"},
    {"Pittsburgh", "PIT", "PIT"},
    {"Seattle", "SEA", "SEA"},
    {"Tampa Bay", "TBA", "TB"},
    {"Toronto", "TOR", "TOR"},
    {"Texas", "TEX", "TEX"},
    {"San Francisco", "SFN", "SF"},
    {"San Diego", "SDN", "SD"},
};

} // namespace

// Adds all six entries without looking at the number of divisions, which works because unused
// divisions hold 0. For 1998 it gives 14 + 16 = 30.
int CHistoricStructure::TeamCount() const {
    int total = 0;
    for (const auto& league : m_teamsPerDivision)
        for (int teams : league)
            total += teams;
    return total;
}

// A year before 1900 matches no row and returns the defaults: two leagues of one division with no
// teams, so TeamCount is 0. The last row has no real end, so years after 2000 keep the structure
// of 1998.
CHistoricStructure HistoricStructure(int year) {
    CHistoricStructure structure;
    for (const CStructureRow& row : STRUCTURES) {
        if (year < row.m_firstYear || year > row.m_lastYear)
            continue;
        structure.m_divisionsPerLeague = row.m_divisions;
        for (int l = 0; l < 2; ++l)
            for (int d = 0; d < 3; ++d)
                structure.m_teamsPerDivision[l][d] = row.m_teams[l][d];
        break;
    }
    return structure;
}

// Joins both leagues' names into one list and picks the slot from it. In 1977 the first league has
// 14 teams, so slot 8 is California, the first of its second division, and slot 15 is Chicago (N),
// the first of the other league.
std::string HistoricFranchiseName(int teamNumber, int year) {
    for (const CFranchiseRow& row : FRANCHISES) {
        if (year < row.m_firstYear || year > row.m_lastYear)
            continue;
        std::vector<std::string> names = SplitNames(row.m_league1);
        // League 2 must be appended after league 1, because slot numbers run on from one league to
        // the next.
        for (std::string& name : SplitNames(row.m_league2))
            names.push_back(std::move(name));
        // Checked before the 1-based number is turned into an index; slot 0 would otherwise read
        // before the start of the list.
        if (teamNumber < 1 || teamNumber > static_cast<int>(names.size()))
            return {};
        return names[teamNumber - 1];
    }
    // Reached for years before 1900 or after 2000. A later year thus still gets a structure from
    // HistoricStructure but no franchise names.
    return {};
}

// The name must be spelled exactly as in FRANCHISES, including any "(A)" or "(N)".
std::string HistoricFranchiseAbbreviation(const std::string& name, int year, bool isVersion4) {
    for (const CAbbreviationRow& row : ABBREVIATIONS) {
        if (name != row.m_name)
            continue;
        // Decided before the year rule, so a version 3 id is the same in every year.
        if (!isVersion4)
            return row.m_version3;
        // The change year itself already takes the later id: Milwaukee is MLN in 1965 and MIL from
        // 1966.
        if (row.m_early && year < row.m_changeYear)
            return row.m_early;
        return row.m_version4;
    }
    return {};
}

// The limits are tested in rising order and each belongs to the earlier era: 1920 gives 1 and 1921
// gives 2. No year is rejected, so one before 1900 also gives 1.
int HistoricEraIndex(int year) {
    if (year <= 1920)
        return 1;
    if (year <= 1945)
        return 2;
    if (year <= 1960)
        return 3;
    if (year <= 1979)
        return 4;
    return 5;
}
