// The leader board report: the pool of a selection, its qualification, the board rows and
// the text written to news/ll.txt. Each category group of a mode is a section of the table
// LeaderBoardSections() gives; the files of the groups (BattingBoards.cpp ...) fill it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CPlayer;
class CTeam;

enum : int { LEADERS_MODE_BATTING = 0, LEADERS_MODE_PITCHING = 1, LEADERS_MODE_FIELDING = 2 };

// What the leaders screen has selected.
struct CLeaderSelection {
    int m_mode = LEADERS_MODE_BATTING;
    int m_group = 0;
    int m_board = 0;
    int m_leagueFilter = 0; // 0 every team, 1 the first league, 2 the second
    // 0 no minimum; batting and fielding: any other value applies it; pitching: 1 starters',
    // 2 relievers' minimum.
    int m_qualifyMode = 1;
    int m_showTop = 15;
    int m_position = 0; // 0 all, 1..10 position code
    bool m_rookiesOnly = false;
};

// How a figure is printed.
enum class EFigureKind : uint8_t {
    Count,            // the value as a whole number
    Decimal,          // FormatDecimal with the figure's decimals
    StoredFraction,   // a stored fraction x 100.0, then as Decimal
    InningsJoined,    // whole.thirds as one text in the width ("123.2")
    InningsSplit,     // whole in 3, ".", thirds in 1
    DefensiveInnings, // whole in 4, ".", thirds in 1
    InningRate,       // a rate over the innings (ERA): as Decimal, dashes over no innings
};

struct CBoardFigure {
    EFigureKind kind;
    int width;
    int decimals;
    // The value (the whole innings for the innings kinds).
    double (*value)(const CPlayer&);
    // The outs beyond the whole innings; innings kinds and inning rates only.
    int (*thirds)(const CPlayer&) = nullptr;
    // The whole innings of an inning rate.
    double (*innings)(const CPlayer&) = nullptr;
};

// One board of a group: its number (the board button's command minus 200), the title literal
// that completes the header line, the column header, the sort predicate, the name width W
// and the figures after the name field.
struct CBoardRow {
    int number;
    const char* title;
    const char* header;
    int (*predicate)(const CPlayer*, const CPlayer*);
    int nameWidth;
    std::vector<CBoardFigure> figures;
};

enum class EPoolRule : uint8_t { Qualified, EveryListed };

// How a board's first line is put together after the league header.
enum class ETitleStyle : uint8_t {
    Title,             // the board title
    TitleThenSplit,    // the board title, the split title, ":"
    SplitThenTitle,    // the split title, the board title
    TitleWithPosition, // the board title, the selected position's name, ") :"
};

struct CLeaderBoardWork;

// One split of a split section: its title, the line it copies into the player's work line
// before the test, and (when not null) the team games it measures against instead of the
// loaded team's games played.
struct CBoardSplit {
    const char* title;
    void (*copyLine)(CPlayer&);
    int (*teamGames)(const CTeam& team) = nullptr;
};

// One section: a (mode, group) pair (group -1: any group of the mode) and how its boards
// are built.
struct CBoardSection {
    int mode;
    int group;
    EPoolRule pool;
    ETitleStyle titleStyle;
    std::vector<CBoardSplit> splits; // empty: one board without splits
    // The number of splits written (null: all of them), e.g. by the month.
    int (*splitCount)() = nullptr;
    std::vector<CBoardRow> rows;
};

// The working values of one build.
struct CLeaderBoardWork {
    CLeaderSelection selection;
    int teamGames = 0;
    int splitIndex = 0;
};

// Every section of every mode.
const std::vector<CBoardSection>& LeaderBoardSections();
// The section of a selection, or null.
const CBoardSection* FindBoardSection(int mode, int group);
// The sections of each group file.
void AddFieldingSections(std::vector<CBoardSection>& sections);
void AddBattingSections(std::vector<CBoardSection>& sections);
void AddPitchingSections(std::vector<CBoardSection>& sections);

// The qualification test of a player for the selected board; may store the calendar count
// of the pitching weekly and monthly group into work.teamGames.
bool PlayerQualifies(CLeaderBoardWork& work, const CPlayer& player);

// The pool of the selection: the organisations of the selected league's teams, in team and
// slot order, each player once; for each the team abbreviation goes into
// m_boardTeamAbbreviation and the team games into work.teamGames before the test.
void CollectLeaderPool(CLeaderBoardWork& work, const CBoardSection& section, const CBoardSplit* split,
                       std::vector<CPlayer*>& pool);

// One table row of a board, ending in a blank and "\n".
std::string LeaderBoardRow(int rank, const CPlayer& player, const CBoardRow& row);
// One figure, padded to its width, and the blank after it.
std::string BoardFigureText(const CBoardFigure& figure, const CPlayer& player);
// "6 Combined League Leaders " or "6 " + the league's name + " League Leaders ".
std::string LeagueLeadersHeader(int leagueFilter);

// The whole report of the selection, in memory (sorts the pool; the board's rows are the
// first showTop of it).
std::string BuildLeaderBoardText(CLeaderBoardWork& work, std::vector<CPlayer*>& pool);

// news/ll.txt of the league folder.
std::string LeaderBoardFilePath();

// Shows "Sorting Stats", builds the report and writes news/ll.txt whole. False (after the
// save-failure message) when it could not be written.
bool BuildLeaderBoards(CLeaderBoardWork& work, std::vector<CPlayer*>& pool);
