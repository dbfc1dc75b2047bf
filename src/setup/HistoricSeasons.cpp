// Seasons of the loaded statistics rows into a player's record. One scan routine per kind
// of row serves both variants; the database's own order decides where a history row starts
// (on every change of year) and where a scan ends.
#include <algorithm>
#include <string>

#include "common/helpers.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Ratings.h"
#include "setup/HistoricPlayer.h"
#include "setup/StatsDatabase.h"

namespace {
// The fields of one row's text, its last field included.
class CRowFields {
public:
    explicit CRowFields(const std::string& text) : m_text(text) {}
    std::string Text(int column) const { return GetRowField(m_text, column); }
    int Number(int column) const { return GetRowNumber(m_text, column); }
    // A count: a negative number reads 0.
    long long Count(int column) const { return std::max(0, Number(column)); }

private:
    // Held by reference and not copied, so the row's text must outlive this object. The scans bind
    // it to a text held by the database rows, not to a temporary.
    const std::string& m_text;
};

// A count of a statistics row added to a field of a line: the row's column, in the batting
// rows from the doubles on one further left where the layout has no total bases (shift 1).
template <class Line> struct CColumnCount {
    int column;
    // A function pointer, so that one table can list fields whatever their types are.
    void (*add)(Line& line, long long count);
};
// The field is a template argument, which makes each instance a plain function whose address fits
// into the constexpr tables below.
template <auto Field> void AddTo(auto& line, long long count) { AddCount(line.*Field, count); }

constexpr int FIRST_SHIFTED_COLUMN = 10;

template <class Line, std::size_t N>
void AddCounts(Line& line, const CRowFields& f, const CColumnCount<Line> (&counts)[N], int shift = 0) {
    // With shift 1 the home runs of column 12 are read from column 11, while the hits of column 8
    // stay where they are.
    for (const CColumnCount<Line>& c : counts)
        c.add(line, f.Count(c.column >= FIRST_SHIFTED_COLUMN ? c.column - shift : c.column));
}

using BS = CBattingSeason;
using SB = CSeasonBattingLine;
using PS = CPitchingSeason;
using SP = CSeasonPitchingLine;
// Columns are numbered as in the layout that has total bases. Column 9, the total bases
// themselves, is left out because the shifted layout lacks it; ScanBatting adds it separately.
constexpr CColumnCount<BS> BATTING_HISTORY_COUNTS[] = {
    {5, AddTo<&BS::m_games>},       {6, AddTo<&BS::m_atBats>},       {7, AddTo<&BS::m_runs>},
    {8, AddTo<&BS::m_hits>},        {10, AddTo<&BS::m_doubles>},     {11, AddTo<&BS::m_triples>},
    {12, AddTo<&BS::m_homeRuns>},   {13, AddTo<&BS::m_rbi>},         {16, AddTo<&BS::m_stolenBases>},
    {17, AddTo<&BS::m_caughtStealing>}, {18, AddTo<&BS::m_walks>},   {21, AddTo<&BS::m_strikeouts>}};
// Takes more than the history table does: sacrifices (14, 15), intentional walks (19) and
// hit-by-pitches (20). The last of these enter the plate appearances.
constexpr CColumnCount<SB> BATTING_SEASON_COUNTS[] = {
    {5, AddTo<&SB::m_games>},        {6, AddTo<&SB::m_atBats>},          {7, AddTo<&SB::m_runs>},
    {8, AddTo<&SB::m_hits>},         {10, AddTo<&SB::m_doubles>},        {11, AddTo<&SB::m_triples>},
    {12, AddTo<&SB::m_homeRuns>},    {13, AddTo<&SB::m_rbi>},            {14, AddTo<&SB::m_sacHits>},
    {15, AddTo<&SB::m_sacFlies>},    {16, AddTo<&SB::m_stolenBases>},    {17, AddTo<&SB::m_caughtStealing>},
    {18, AddTo<&SB::m_walks>},       {19, AddTo<&SB::m_intentionalWalks>}, {20, AddTo<&SB::m_hitByPitch>},
    {21, AddTo<&SB::m_strikeouts>}};
// The innings (column 12) are read apart.
constexpr CColumnCount<PS> PITCHING_HISTORY_COUNTS[] = {
    {5, AddTo<&PS::m_wins>},         {6, AddTo<&PS::m_losses>},        {7, AddTo<&PS::m_games>},
    {9, AddTo<&PS::m_completeGames>}, {10, AddTo<&PS::m_shutouts>},    {11, AddTo<&PS::m_saves>},
    {13, AddTo<&PS::m_hitsAllowed>}, {14, AddTo<&PS::m_earnedRuns>},   {15, AddTo<&PS::m_homeRunsAllowed>},
    {16, AddTo<&PS::m_walks>},       {17, AddTo<&PS::m_strikeouts>}};
// Column 8, the games started, is read here but not for history rows; ScanPitching needs it to
// choose the pitcher's role.
constexpr CColumnCount<SP> PITCHING_SEASON_COUNTS[] = {
    {5, AddTo<&SP::m_wins>},          {6, AddTo<&SP::m_losses>},      {7, AddTo<&SP::m_games>},
    {8, AddTo<&SP::m_gamesStarted>},  {9, AddTo<&SP::m_completeGames>}, {10, AddTo<&SP::m_shutouts>},
    {11, AddTo<&SP::m_saves>},        {13, AddTo<&SP::m_hits>},       {14, AddTo<&SP::m_earnedRuns>},
    {15, AddTo<&SP::m_homeRuns>},     {16, AddTo<&SP::m_walks>},      {17, AddTo<&SP::m_strikeouts>}};

// Serves both as a column shift for batting rows and as the layout switch for fielding rows.
// Having no league counts as the shifted layout.
int Version4Shift() { return g_league == nullptr || g_league->m_isHistoricImport != 0 ? 1 : 0; }

// SinglePlayer keeps just the years before the import year as history and ends the scan after that
// year. League puts each scanned year into history, the import year included.
enum class EVariant { SinglePlayer, League };

// Where the rows of one season go while a player's rows are scanned in file order.
class CHistoryCursor {
public:
    // Use a new cursor for each scan: it remembers the current history row and its year between
    // calls, so rows must be passed in the order they are stored.
    explicit CHistoryCursor(EVariant variant, int year) : m_variant(variant), m_year(year) {}

    // Decides for a row of rowYear: whether the scan ends, which history row it adds to
    // (-1 none) and whether it also goes into the previous-season line.
    bool Next(int rowYear, int& historyRow, bool& intoPreviousSeason) {
        historyRow = -1;
        intoPreviousSeason = rowYear == m_year;
        const bool intoHistory = m_variant == EVariant::League || rowYear < m_year;
        // Ending here relies on the player's rows being sorted by year: a row of the import year
        // placed after a later one would be missed.
        if (m_variant == EVariant::SinglePlayer && rowYear > m_year)
            return false;
        if (!intoHistory)
            return true;
        // Rows of the same year in succession share one history row, so a season split between
        // teams is summed: 1990, 1990, 1991 go to rows 0, 0, 1. The test for a negative m_row
        // opens row 0 even if the first year equals the initial 0 of m_lastYear.
        if (rowYear != m_lastYear || m_row < 0) {
            if (m_row + 1 >= CPlayerRecord::HISTORY_ROWS) {
                // A 26th season: the league variant stops here; the single-player variant
                // stores no more earlier seasons but goes on to the import year's rows.
                if (m_variant == EVariant::League)
                    return false;
                // historyRow is still -1 here, so the caller skips the history part but keeps
                // reading.
                return true;
            }
            ++m_row;
            m_lastYear = rowYear;
        }
        historyRow = m_row;
        return true;
    }

private:
    EVariant m_variant;
    int m_year;
    int m_row = -1;
    int m_lastYear = 0;
};

// A nonzero year marks a history row as used. The scans write the year with the first statistics
// row they add to it, and the count becomes the player's experience.
template <class Row> int RowsWithYear(const Row (&rows)[CPlayerRecord::HISTORY_ROWS]) {
    int count = 0;
    for (const Row& row : rows)
        if (row.m_year != 0)
            ++count;
    return count;
}

// The team texts of both kinds of history row keep at most 15 characters.
template <class Row> void AddTeam(Row& row, const CRowFields& fields) {
    // Appends one team per statistics row, with a space before it. Starting from an empty text,
    // BOS, NYA, CHN and DET give " BOS NYA CHN DET", 16 characters, which is cut to " BOS NYA CHN
    // DE".
    row.SetTeams((row.Teams() + " " + ToUpperLatin1(fields.Text(3))).substr(0, CBattingSeason::TEAMS_WIDTH));
}

// count / total x part, rounded; 0 without a total.
long long ShareOf(int count, int total, int part) {
    // The cast comes first to avoid an integer division: 30 home runs in 500 at-bats give 30 / 500
    // x 167 = 10.02, so 10 for a side of 167 at-bats.
    return total > 0 ? RoundToInt(static_cast<double>(count) / total * part) : 0;
}

// One side's share (part of the season's at-bats) of the season's counts.
template <class Line, class Season>
void FillSplitShare(Line& line, const Season& season, int atBats, int part) {
    // These fields are assigned, not added to, so filling a side again replaces its old counts.
    // Each count is rounded on its own, so the two sides may not add up exactly to the season.
    line.m_atBats = SaturatedCount<uint16_t>(part);
    line.m_homeRuns = SaturatedCount<uint8_t>(ShareOf(season.m_homeRuns, atBats, part));
    line.m_doubles = SaturatedCount<uint8_t>(ShareOf(season.m_doubles, atBats, part));
    line.m_triples = SaturatedCount<uint8_t>(ShareOf(season.m_triples, atBats, part));
    line.m_walks = SaturatedCount<uint8_t>(ShareOf(season.m_walks, atBats, part));
    line.m_strikeouts = SaturatedCount<uint16_t>(ShareOf(season.m_strikeouts, atBats, part));
    line.m_hits = SaturatedCount<uint16_t>(ShareOf(season.m_hits, atBats, part));
}

// Innings text "201.66": the whole innings are the text without its last three characters,
// a last digit 3 or 6 adds one or two thirds (carried into an inning above 2).
template <class Innings, class Thirds>
void AddInnings(Innings& innings, Thirds& thirds, const std::string& text) {
    // "201.66" gives 201. A text shorter than three characters has no whole part and counts as 0,
    // which also keeps the length passed to substr from wrapping around.
    const long long whole =
        text.size() >= 3 ? std::max(0, ParseIntLikeAtoi(text.substr(0, text.size() - 3))) : 0;
    int moreThirds = 0;
    if (!text.empty() && text.back() == '3')
        moreThirds = 1;
    else if (!text.empty() && text.back() == '6')
        moreThirds = 2;
    // With at most 2 thirds stored and 2 more coming, the sum is at most 4, so one carry is
    // enough. Adding "10.66" to 5 innings and 2 thirds gives 4 thirds: one inning is carried, 1
    // third stays, and the result is 16 innings and 1 third.
    int total = thirds + moreThirds;
    if (total > 2) {
        AddCount(innings, 1);
        total -= 3;
    }
    thirds = static_cast<Thirds>(total);
    AddCount(innings, whole);
}

// Adds a player's batting rows to the history and the previous-season line, then derives the
// left/right splits from that line. Counts are added to what the record already holds, so scanning
// the same player twice would double them.
void ScanBatting(EVariant variant, int year, const std::string& playerId, CPlayer& player) {
    const int v = Version4Shift();
    CSeasonBattingLine& last = player.m_previousSeasonBatting;
    // An empty id skips just the scan; the steps after it still run on what the record holds.
    if (!playerId.empty()) {
        CHistoryCursor cursor(variant, year);
        for (const int index : g_statsBattingRows.RowsOf(playerId)) {
            const CRowFields f(g_statsBattingRows.GetAt(index)->m_text);
            int historyRow = -1;
            bool intoPrevious = false;
            if (!cursor.Next(f.Number(2), historyRow, intoPrevious))
                break;
            if (historyRow >= 0) {
                CBattingSeason& row = player.m_battingHistory[historyRow];
                row.m_year = static_cast<int16_t>(f.Number(2));
                AddCounts(row, f, BATTING_HISTORY_COUNTS, v);
                // In the shifted layout column 9 holds the doubles, so reading it as total bases
                // would be wrong there.
                if (v == 0)
                    AddCount(row.m_totalBases, f.Count(9));
                // Ratios are worked out again from the summed counts after each row, so a split
                // season is weighted properly: 50 of 200 and 30 of 100 give 80 / 300 = .267, not
                // the mean .275. Without at-bats they keep their old values.
                if (row.m_atBats > 0) {
                    row.m_avg = static_cast<double>(row.m_hits) / row.m_atBats;
                    row.m_slg = static_cast<double>(row.m_totalBases) / row.m_atBats;
                    row.m_obp = static_cast<double>(row.m_hits + row.m_walks) / (row.m_atBats + row.m_walks);
                }
                AddTeam(row, f);
            }
            if (!intoPrevious)
                continue;
            AddCounts(last, f, BATTING_SEASON_COUNTS, v);
            if (v == 0)
                AddCount(last.m_totalBases, f.Count(9));
            // Derived from the running totals and assigned, so a second row of the same year does
            // not count the first one twice.
            last.m_plateAppearances = SaturatedCount<uint16_t>(static_cast<long long>(last.m_atBats) +
                                                               last.m_walks + last.m_hitByPitch);
            std::string position = f.Text(22 - v);
            if (position.empty()) {
                player.m_position = 10;
            } else {
                if (position.front() == '/')
                    position.erase(0, 1);
                if (!position.empty() && position.front() == '*')
                    position.erase(0, 1);
                if (!position.empty())
                    player.m_position =
                        static_cast<int16_t>(ParseDatabasePositionLetter(position.substr(0, 1)));
            }
            // At-bats above zero also keep the plate appearances above zero, so none of the three
            // divisors can be 0.
            if (last.m_atBats > 0) {
                last.m_avg = static_cast<double>(last.m_hits) / last.m_atBats;
                last.m_slg = static_cast<double>(last.m_totalBases) / last.m_atBats;
                last.m_obp = static_cast<double>(last.m_hits + last.m_walks) / last.m_plateAppearances;
            }
        }
    }

    if (variant == EVariant::SinglePlayer) {
        // Counts seasons before the import year, as that year is not in this variant's history. A
        // player already marked as a pitcher is left to ScanPitching, which counts the pitching
        // rows instead.
        if (player.m_isPitcher == 0)
            player.m_experience = static_cast<int16_t>(RowsWithYear(player.m_battingHistory));
    } else {
        ComputeHistoricalCareerTalent(player, year);
    }

    const int atBats = last.m_atBats;
    if (atBats > 0) {
        // One third of the at-bats goes to the left side and two thirds to the right: 500 become
        // 167 and 333. Thirds never fall on a half, so the two rounded parts still add up to the
        // total.
        const int sides[2] = {RoundToInt(atBats / 3.0), RoundToInt(2.0 * atBats / 3.0)};
        CBattingLine* lines[2] = {&player.m_previousBattingVsLeft, &player.m_previousBattingVsRight};
        for (int s = 0; s < 2; ++s) {
            FillSplitShare(*lines[s], last, atBats, sides[s]);
            lines[s]->m_plateAppearances =
                SaturatedCount<uint16_t>(static_cast<long long>(sides[s]) + lines[s]->m_walks);
        }
    }
    RecomputeSeasonBattingFigures(player);
}

// A third counts as 0.333333 of an inning: 50 earned runs in 100 innings and 1 third give 450 /
// 100.333333, about 4.49. With nothing pitched the result is 0.
double EraOf(int earnedRuns, int innings, int thirds) {
    const double pitched = innings + thirds * 0.333333;
    return innings + thirds > 0 ? 9.0 * earnedRuns / pitched : 0.0;
}

// Works like ScanBatting, but without a column shift. It compares against the previous-season
// batting at-bats, so the batting rows have to be scanned before this runs.
void ScanPitching(EVariant variant, int year, const std::string& playerId, CPlayer& player) {
    CSeasonPitchingLine& last = player.m_previousSeasonPitching;
    if (!playerId.empty()) {
        CHistoryCursor cursor(variant, year);
        for (const int index : g_statsPitchingRows.RowsOf(playerId)) {
            const CRowFields f(g_statsPitchingRows.GetAt(index)->m_text);
            int historyRow = -1;
            bool intoPrevious = false;
            if (!cursor.Next(f.Number(2), historyRow, intoPrevious))
                break;
            const std::string innings = f.Text(12);
            if (historyRow >= 0) {
                CPitchingSeason& row = player.m_pitchingHistory[historyRow];
                row.m_year = static_cast<int16_t>(f.Number(2));
                AddCounts(row, f, PITCHING_HISTORY_COUNTS);
                AddInnings(row.m_innings, row.m_inningThirds, innings);
                if (row.m_innings + row.m_inningThirds > 0)
                    row.m_era = EraOf(row.m_earnedRuns, row.m_innings, row.m_inningThirds);
                AddTeam(row, f);
            }
            if (!intoPrevious)
                continue;
            AddCounts(last, f, PITCHING_SEASON_COUNTS);
            AddInnings(last.m_innings, last.m_thirds, innings);
            if (last.m_innings + last.m_thirds > 0)
                last.m_era = EraOf(last.m_earnedRuns, last.m_innings, last.m_thirds);
            // The rows give no at-bats against the pitcher, so they are estimated as outs plus
            // hits: 200 innings, 2 thirds and 180 hits give 600 + 2 + 180 = 782. With 60 walks and
            // no hit batsmen, 842 batters were faced.
            last.m_atBats = SaturatedCount<uint16_t>(3LL * last.m_innings + last.m_thirds + last.m_hits);
            last.m_battersFaced = SaturatedCount<uint16_t>(static_cast<long long>(last.m_atBats) +
                                                           last.m_walks + last.m_hitBatsmen);
        }
    }

    // More at-bats against him than of his own make the player a pitcher. A tie, such as 0 and 0,
    // changes nothing, and the mark is not cleared here.
    if (last.m_atBats > player.m_previousSeasonBatting.m_atBats) {
        player.m_isPitcher = 1;
        player.m_position = 1;
    }
    if (player.m_isPitcher != 0) {
        if (variant == EVariant::SinglePlayer)
            player.m_experience = static_cast<int16_t>(RowsWithYear(player.m_pitchingHistory));
        // Saves are tested first, so 15 of them give role 3 however many games were started.
        // Otherwise more than half the games must be starts for role 1: 16 of 30 is enough, 15 of
        // 30 gives role 2.
        if (last.m_saves >= 15)
            player.m_pitcherRole = 3;
        else if (last.m_gamesStarted > last.m_games - last.m_gamesStarted)
            player.m_pitcherRole = 1;
        else
            player.m_pitcherRole = 2;
    }
    // Comes after the pitching history and the pitcher mark are set, so the talent is computed
    // from a record that has both.
    if (variant == EVariant::League)
        ComputeHistoricalCareerTalent(player, year);

    const int atBats = last.m_atBats;
    CPitchingLine* lines[2] = {&player.m_previousPitchingVsLeft, &player.m_previousPitchingVsRight};
    // Splits are estimated only while both sides are empty, so existing ones are kept.
    // ScanBatting, in contrast, overwrites its splits whenever there are at-bats.
    if (atBats > 0 && lines[0]->m_battersFaced == 0 && lines[1]->m_battersFaced == 0) {
        const int sides[2] = {RoundToInt(atBats / 3.0), RoundToInt(2.0 * atBats / 3.0)};
        for (int s = 0; s < 2; ++s) {
            FillSplitShare(*lines[s], last, atBats, sides[s]);
            lines[s]->m_battersFaced =
                SaturatedCount<uint16_t>(static_cast<long long>(sides[s]) + lines[s]->m_walks);
        }
    }
    RecomputePreviousPitchingFigures(player);
}
} // namespace

// Sums the player's fielding rows of one year by position; year 0 takes the rows of all years
// together.
void ImportFieldingForYear(int year, const std::string& playerId, CPlayer& player) {
    if (playerId.empty())
        return;
    const bool version4 = Version4Shift() == 1;
    const int yearColumn = version4 ? 2 : 3;
    const int positionColumn = version4 ? 5 : 2;
    for (const int index : g_statsFieldingRows.RowsOf(playerId)) {
        const CRowFields f(g_statsFieldingRows.GetAt(index)->m_text);
        const int rowYear = f.Number(yearColumn);
        // As in the batting scan, stopping early needs rows sorted by year.
        if (year != 0 && rowYear > year)
            break;
        if (year != 0 && rowYear != year)
            continue;
        // Position 10 shares slot 0. The result indexes both fielding arrays directly, so it must
        // stay within their bounds.
        int position = ParseDatabasePosition(f.Text(positionColumn));
        if (position == 10)
            position = 0;
        CFieldingLine& line = player.m_previousFielding[position];
        AddCount(line.m_games, f.Count(6));
        AddCount(line.m_putouts, f.Count(7));
        AddCount(line.m_assists, f.Count(8));
        AddCount(line.m_errors, f.Count(9));
        AddCount(line.m_doublePlays, f.Count(10));
        // Chances come from the summed counts, so several rows at one position combine into one
        // percentage: 250 putouts, 20 assists and 5 errors give 270 / 275 = .982.
        line.m_totalChances =
            SaturatedCount<uint16_t>(static_cast<long long>(line.m_putouts) + line.m_assists + line.m_errors);
        if (line.m_totalChances > 0) {
            const double pct = static_cast<double>(line.m_totalChances - line.m_errors) / line.m_totalChances;
            line.m_fieldingPct = pct;
            // The line keeps the real percentage, while the player's own figure is replaced when
            // it is below .900: .880 is stored as .950, but .900 stays .900.
            player.m_fieldingPct[position] = pct < .900 ? .950 : pct;
        }
    }
}

void ImportRookieFielding(const std::string& playerId, CPlayer& player) {
    // Without a league the year is 0, which sums all the player's fielding years.
    ImportFieldingForYear(g_league != nullptr ? g_league->m_year : 0, playerId, player);
}

void ImportPlayerBattingSeasons(int year, const std::string& playerId, CPlayer& player) {
    ScanBatting(EVariant::SinglePlayer, year, playerId, player);
}

void ImportBattingSeasons(int year, const std::string& playerId, CPlayer& player) {
    ScanBatting(EVariant::League, year, playerId, player);
}

void ImportPlayerPitchingSeasons(int year, const std::string& playerId, CPlayer& player) {
    ScanPitching(EVariant::SinglePlayer, year, playerId, player);
}

void ImportPitchingSeasons(int year, const std::string& playerId, CPlayer& player) {
    ScanPitching(EVariant::League, year, playerId, player);
}
