// The record book report: every league book, then every team book, as records.dat holds them.
#include <string>

#include "common/helpers.h"
#include "history/RecordBookCategories.h"
#include "league/League.h"
#include "league/RecordBook.h"
#include "league/ReportFile.h"
#include "league/Team.h"
#include "reports/LeagueReports.h"

namespace {

// One line of the report. The same tables serve league and team books, with the two flags telling
// the books and the date styles apart.
struct CRecordRow {
    const char* caption;
    // Used twice: to fetch the record from a book and to tell ShownRecordTexts which figure it is
    // formatting.
    int entry;
    bool teamBook; // also written in team books
    bool dated;    // month/day/year in place of the year
};

// Rookie homers are the one rookie row that team books share; the other three appear in league
// books only.
const CRecordRow BATTING_SEASON[] = {
    {"3   Batting Average : ", RECORD_BATTING_AVERAGE, true, false},
    {"3   Homeruns        : ", RECORD_HOME_RUNS, true, false},
    {"3   Runs Batted In  : ", RECORD_RBI, true, false},
    {"3   At Bats         : ", RECORD_AT_BATS, true, false},
    {"3   Hits            : ", RECORD_HITS, true, false},
    {"3   Doubles         : ", RECORD_DOUBLES, true, false},
    {"3   Triples         : ", RECORD_TRIPLES, true, false},
    {"3   Runs            : ", RECORD_RUNS, true, false},
    {"3   Bases On Balls  : ", RECORD_WALKS, true, false},
    {"3   Strikeouts      : ", RECORD_STRIKEOUTS, true, false},
    {"3   Stolen Bases    : ", RECORD_STOLEN_BASES, true, false},
    {"3   Hitting Streak  : ", RECORD_HITTING_STREAK, true, false},
    {"3   Rookie AVG      : ", RECORD_ROOKIE_BATTING_AVERAGE, false, false},
    {"3   Rookie Hits     : ", RECORD_ROOKIE_HITS, false, false},
    {"3   Rookie Homeruns : ", RECORD_ROOKIE_HOME_RUNS, true, false},
    {"3   Rookie RBI      : ", RECORD_ROOKIE_RBI, false, false},
};

// The last two rows are single-game records placed among the season ones, so they alone carry a
// full date. Of these, team books write the strikeouts but not the walks.
const CRecordRow PITCHING_SEASON[] = {
    {"3   ERA             : ", RECORD_EARNED_RUN_AVERAGE, true, false},
    {"3   Games           : ", RECORD_GAMES_PITCHED, true, false},
    {"3   Games Started   : ", RECORD_GAMES_STARTED, false, false},
    {"3   Wins            : ", RECORD_WINS, true, false},
    {"3   Losses          : ", RECORD_LOSSES, true, false},
    {"3   Saves           : ", RECORD_SAVES, true, false},
    {"3   Bases On Balls  : ", RECORD_WALKS_ALLOWED, true, false},
    {"3   Strikeouts      : ", RECORD_PITCHER_STRIKEOUTS, true, false},
    {"3   Rookie Wins     : ", RECORD_ROOKIE_WINS, false, false},
    {"3   Rookie Saves    : ", RECORD_ROOKIE_SAVES, false, false},
    {"3   Rookie K's      : ", RECORD_ROOKIE_PITCHER_STRIKEOUTS, false, false},
    {"3   BB's in one Game: ", RECORD_GAME_WALKS_ALLOWED, false, true},
    {"3   K's in one Game : ", RECORD_GAME_STRIKEOUTS, true, true},
};

// No row is marked for team books, and the team loop doesn't use this table, so marking one here
// would not be enough to show it there.
const CRecordRow BATTING_GAME[] = {
    {"3   At Bats X-Innings : ", RECORD_GAME_AT_BATS_EXTRA_INNINGS, false, true},
    {"3   At Bats 9 Innings : ", RECORD_GAME_AT_BATS, false, true},
    {"3   Hits X-Innings    : ", RECORD_GAME_HITS_EXTRA_INNINGS, false, true},
    {"3   Hits 9 Innings    : ", RECORD_GAME_HITS, false, true},
    {"3   Doubles           : ", RECORD_GAME_DOUBLES, false, true},
    {"3   Triples           : ", RECORD_GAME_TRIPLES, false, true},
    {"3   Homeruns          : ", RECORD_GAME_HOME_RUNS, false, true},
    {"3   RBI               : ", RECORD_GAME_RBI, false, true},
    {"3   Runs              : ", RECORD_GAME_RUNS, false, true},
    {"3   Stolen Bases      : ", RECORD_GAME_STOLEN_BASES, false, true},
    {"3   Bases On Balls    : ", RECORD_GAME_WALKS, false, true},
    {"3   Strikeouts        : ", RECORD_GAME_BATTER_STRIKEOUTS, false, true},
};

// The record as the screen shows it: its figure and holder, then its year or date and team in
// brackets, each left out where the record has none. Holder and team as stored, less what
// would forge a link or a line in the shared format.
std::string RecordLine(const CRecordRow& row, const CRecordBookEntry& record) {
    // One slot for each field, indexed by the RECORD_FIELD_ constants. A field the record lacks is
    // an empty string, and the code below relies on that.
    std::string texts[RECORD_FIELDS];
    ShownRecordTexts(row.entry, record, row.dated, texts);
    // Puts a comma only between two texts that are both there. With one empty the result is the
    // other alone, and with both empty it is empty.
    const auto joined = [](const std::string& first, const std::string& second) {
        return first.empty() || second.empty() ? first + second : first + ", " + second;
    };
    // Cleaning comes before joining, so a name that is cleaned down to nothing leaves no stray
    // comma.
    const std::string bracketed = joined(texts[RECORD_FIELD_WHEN], SanitizeName(texts[RECORD_FIELD_TEAM]));
    const std::string figure = joined(texts[RECORD_FIELD_VALUE], SanitizeName(texts[RECORD_FIELD_HOLDER]));
    if (bracketed.empty())
        return row.caption + figure;
    // A figure of ".390", the holder "Smith", the year 1998 and the team "Hawks" give ".390, Smith
    // (1998, Hawks)" after the caption. With no figure or holder the extra blank is dropped,
    // because the caption already ends in one.
    return row.caption + figure + (figure.empty() ? "(" : " (") + bracketed + ")";
}

// A heading and its rows; a team book writes only the rows marked for it.
template <std::size_t N, typename EntryOf>
void AddSection(CReportText& text, const std::string& heading, const CRecordRow (&rows)[N], bool teamBook,
                EntryOf entryOf) {
    // The heading is written before any record is looked up, so a section with no records still
    // shows it.
    text.Line("6  " + heading);
    for (const CRecordRow& row : rows) {
        if (teamBook && !row.teamBook)
            continue;
        // A null pointer means the book has no such entry, and the row is left out altogether,
        // caption included. The lookup is passed in so that this code needn't know whether a
        // league or a team book is being read.
        if (const CRecordBookEntry* record = entryOf(row.entry))
            text.Line(RecordLine(row, *record));
    }
}

} // namespace

bool WriteRecordBookReport() {
    // The book as last stored: a screen holding edits saves them before it asks for this.
    CRecordBook book;
    // Loading has to come first, because the lookups below read from this one book.
    book.Load();

    CReportText text;
    text.Blank();
    text.Line("6 RECORD BOOK :");
    // With no league open, one league's records are still written, under a heading without a name,
    // while the team part further down is skipped.
    const int leagues = g_league ? g_league->GetLeagueCount() : 1;
    for (int league = 0; league < leagues; ++league) {
        const std::string name = g_league ? SanitizeName(g_league->GetConference(league).GetName()) : "";
        // Captures the book and the loop counter by reference. That holds because AddSection uses
        // the lookup at once and doesn't keep it beyond this pass of the loop.
        auto entryOf = [&](int entry) { return book.LeagueEntry(league, entry); };
        text.Blank();
        text.Rule();
        AddSection(text, name + " Batting Single Season Records :", BATTING_SEASON, false, entryOf);
        text.Blank();
        AddSection(text, name + " Pitching Single Season Records :", PITCHING_SEASON, false, entryOf);
        text.Blank();
        // Single-game batting records are written for leagues only; the team loop has just the two
        // season sections.
        AddSection(text, name + " Batting Single Game Records :", BATTING_GAME, false, entryOf);
    }
    const int teams = g_league ? g_league->GetTeamCount() : 0;
    // Teams are numbered from 1, so the last number is included, whereas leagues count from 0.
    for (int team = 1; team <= teams; ++team) {
        const std::string name = SanitizeName(GetTeamName(team));
        auto entryOf = [&](int entry) { return book.TeamEntry(team, entry); };
        text.Blank();
        text.Rule();
        // Passing true makes AddSection drop the rows not marked for team books before it asks the
        // book for them.
        AddSection(text, name + " Batting Single Season Records :", BATTING_SEASON, true, entryOf);
        text.Blank();
        AddSection(text, name + " Pitching Single Season Records :", PITCHING_SEASON, true, entryOf);
    }
    return WriteReportFile(text);
}
