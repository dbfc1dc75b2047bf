/*
 * Builds the leader board report as text and writes it to a league file. BuildLeaderBoardText
 * looks up the section and row of the selection, then WriteBoard runs once, or once per split: it
 * collects the pool team by team, sorts it and prints the top rows. CLeaderBoardWork travels
 * through the whole path; splitIndex has to be set before a split is collected, and teamGames is
 * refreshed for each team before its players are tested. Split figures and team abbreviations are
 * written into the CPlayer objects, so a board must be printed before the next collection
 * overwrites them.
 */
#include "leaders/LeaderBoards.h"

#include <algorithm>
#include <cstddef>
#include <memory>

#include "common/TextColumns.h"
#include "common/InningRate.h"
#include "common/helpers.h"
#include "common/objectlists.h"
#include "league/CareerTotals.h"
#include "league/League.h"
#include "league/LeagueUi.h"
#include "league/Player.h"
#include "league/ReportFile.h"
#include "league/Team.h"
#include "league/texttables.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace {
// Both rookie limits are inclusive and apply to career totals less this season's: 130 earlier
// at-bats still make a rookie, 131 do not.
constexpr int ROOKIE_AT_BATS = 130;
constexpr int ROOKIE_INNINGS = 25;
constexpr int NAME_LIMIT = 15;
// Ranks of up to three digits fit this field: "3  100. " is exactly eight characters, while "3  1.
// " gets two blanks.
constexpr int RANK_FIELD = 8;
constexpr int FIELDING_PCT_BOARD = 7;
constexpr int ANY_QUALIFY = -1;
constexpr uint32_t ALL_BOARDS = 0;

// Packs board numbers into one bit each, so the numbers must lie in 0 to 31. Boards({0, 12, 13})
// gives 1 + 4096 + 8192 = 12289.
constexpr uint32_t Boards(std::initializer_list<int> numbers) {
    uint32_t mask = 0;
    for (int n : numbers)
        mask |= uint32_t{1} << n;
    return mask;
}

enum class EMinimum : uint8_t {
    SeasonPlateAppearances,     // PA > 3.1 x TG
    StealAttempts,              // SB + CS > TG / 10 (integers)
    SplitPlateAppearances,      // split PA > TG x the split's factor
    CalendarPlateAppearances,   // the weekly and monthly split minimums
    Innings,                    // innings >= TG
    ReliefInnings,              // relief innings >= 0.33 x TG
    CalendarSplitInnings,       // TG := calendar count; split innings >= TG
    CalendarSplitReliefInnings, // TG := calendar count; split innings - as starter >= 0.33 x TG
    SplitInnings,               // split innings >= TG
    SplitReliefInnings,         // split innings - as starter >= 0.33 x TG
};

struct CMinimumRow {
    int mode;
    int group;
    uint32_t boards; // ALL_BOARDS: every board
    int qualifyMode; // ANY_QUALIFY: any non-zero
    EMinimum rule;
    // Factors of TG by split (SplitPlateAppearances); the last one serves later splits.
    double factors[3];
};

constexpr uint32_t RATE_BOARDS = Boards({0, 12, 13});
// The rows do not overlap, so at most one fits a selection. A selection without a row has no
// minimum: batting group 0, board 2 admits a hitter with a single plate appearance.
// PlayerQualifies stops at the first match, so a later overlapping row would be shadowed.
const CMinimumRow MINIMUMS[] = {
    {LEADERS_MODE_BATTING, 0, Boards({0}), ANY_QUALIFY, EMinimum::SeasonPlateAppearances, {}},
    {LEADERS_MODE_BATTING, 0, Boards({19}), ANY_QUALIFY, EMinimum::StealAttempts, {}},
    {LEADERS_MODE_BATTING,
     1,
     Boards({4, 5, 6, 7, 8, 9, 10}),
     ANY_QUALIFY,
     EMinimum::SeasonPlateAppearances,
     {}},
    {LEADERS_MODE_BATTING,
     2,
     RATE_BOARDS,
     ANY_QUALIFY,
     EMinimum::SplitPlateAppearances,
     {0.33 * 3.1, 0.66 * 3.1, 0.66 * 3.1}},
    {LEADERS_MODE_BATTING, 3, RATE_BOARDS, ANY_QUALIFY, EMinimum::CalendarPlateAppearances, {}},
    {LEADERS_MODE_BATTING,
     4,
     RATE_BOARDS,
     ANY_QUALIFY,
     EMinimum::SplitPlateAppearances,
     {0.5 * 3.1, 0.5 * 3.1, 0.5 * 3.1}},
    {LEADERS_MODE_BATTING, 5, RATE_BOARDS, ANY_QUALIFY, EMinimum::SplitPlateAppearances, {0.31, 0.62, 0.15}},
    {LEADERS_MODE_BATTING, 6, RATE_BOARDS, ANY_QUALIFY, EMinimum::SplitPlateAppearances, {3.1, 3.1, 3.1}},
    {LEADERS_MODE_PITCHING, 0, Boards({0, 17, 18, 19}), 1, EMinimum::Innings, {}},
    {LEADERS_MODE_PITCHING, 0, ALL_BOARDS, 2, EMinimum::ReliefInnings, {}},
    {LEADERS_MODE_PITCHING, 1, ALL_BOARDS, 2, EMinimum::ReliefInnings, {}},
    {LEADERS_MODE_PITCHING, 2, Boards({10, 11, 12, 13, 14, 15, 16}), 1, EMinimum::Innings, {}},
    {LEADERS_MODE_PITCHING, 2, ALL_BOARDS, 2, EMinimum::ReliefInnings, {}},
    {LEADERS_MODE_PITCHING, 3, Boards({0, 9, 10}), 1, EMinimum::Innings, {}},
    {LEADERS_MODE_PITCHING, 3, ALL_BOARDS, 2, EMinimum::ReliefInnings, {}},
    {LEADERS_MODE_PITCHING, 4, Boards({0}), 1, EMinimum::CalendarSplitInnings, {}},
    {LEADERS_MODE_PITCHING, 4, Boards({0}), 2, EMinimum::CalendarSplitReliefInnings, {}},
    {LEADERS_MODE_PITCHING, 5, Boards({0}), 1, EMinimum::SplitInnings, {}},
    {LEADERS_MODE_PITCHING, 5, Boards({0}), 2, EMinimum::SplitReliefInnings, {}},
    {LEADERS_MODE_PITCHING, 7, Boards({0}), 1, EMinimum::SplitInnings, {}},
};

bool RowApplies(const CMinimumRow& row, const CLeaderSelection& s) {
    if (row.mode != s.m_mode || row.group != s.m_group)
        return false;
    // The range test comes before the shift, because shifting a 32-bit value by a negative count
    // or by 32 and more is undefined.
    if (row.boards != ALL_BOARDS &&
        (s.m_board < 0 || s.m_board > 31 || !(row.boards & (uint32_t{1} << s.m_board))))
        return false;
    return row.qualifyMode == ANY_QUALIFY ? s.m_qualifyMode != 0 : row.qualifyMode == s.m_qualifyMode;
}

// Team games of the pitching weekly and monthly split: this week, last week, then the
// months April to September.
int PitchingCalendarCount(int splitIndex) {
    if (splitIndex == 0)
        return g_league->m_weekday - 1;
    if (splitIndex == 1)
        return 6;
    // Split 2 is month 4 and split 7 is month 9. A month already over counts as 25 games; the
    // current one, or one still to come, counts as the day of the month reached.
    const int month = splitIndex + 2;
    return g_league->m_month > month ? 25 : g_league->m_day;
}

// The minimum is 3.1 plate appearances per day, and the total must exceed it. The fixed figures
// are 6 x 3.1 = 18.6 for last week and 28 x 3.1 = 86.8 for a finished month; on day 10 of the
// running month 31 appearances fail and 32 pass.
bool BattingCalendarQualifies(double splitPa, int splitIndex) {
    if (splitIndex == 0)
        return splitPa > g_league->m_weekday * 3.1;
    if (splitIndex == 1)
        return splitPa > 18.6;
    if (splitIndex + 2 < g_league->m_month)
        return splitPa > 86.8;
    return splitPa > g_league->m_day * 3.1;
}

bool MeetsMinimum(const CMinimumRow& row, CLeaderBoardWork& work, const CPlayer& p) {
    const int tg = work.teamGames;
    const double splitPa = p.m_recentBatting.m_plateAppearances;
    const int innings = p.m_seasonPitching.m_innings;
    const int asStarter = p.m_seasonPitching.m_inningsAsStarter;
    const int splitInnings = p.m_recentPitching.m_innings;
    switch (row.rule) {
    case EMinimum::SeasonPlateAppearances:
        return p.m_seasonBatting.m_plateAppearances > 3.1 * tg;
    case EMinimum::StealAttempts:
        // The integer division drops the remainder: after 25 team games the limit is 2, so three
        // attempts are needed.
        return p.m_seasonBatting.m_stolenBases + p.m_seasonBatting.m_caughtStealing > tg / 10;
    case EMinimum::SplitPlateAppearances:
        // Splits past the third reuse the last factor; the clamp keeps the index inside the array.
        // For group 2, split 0 and 100 games the limit is 100 x 0.33 x 3.1 = 102.3, so 103
        // appearances qualify.
        return splitPa > tg * row.factors[std::clamp(work.splitIndex, 0, 2)];
    case EMinimum::CalendarPlateAppearances:
        return BattingCalendarQualifies(splitPa, work.splitIndex);
    case EMinimum::Innings:
        return innings >= tg;
    case EMinimum::ReliefInnings:
        return innings - asStarter >= 0.33 * tg;
    case EMinimum::CalendarSplitInnings:
        work.teamGames = PitchingCalendarCount(work.splitIndex);
        return splitInnings >= work.teamGames;
    case EMinimum::CalendarSplitReliefInnings:
        work.teamGames = PitchingCalendarCount(work.splitIndex);
        return splitInnings - asStarter >= 0.33 * work.teamGames;
    case EMinimum::SplitInnings:
        return splitInnings >= tg;
    case EMinimum::SplitReliefInnings:
        return splitInnings - asStarter >= 0.33 * tg;
    }
    return true;
}

// The abbreviation bytes as a row shows them: a zero byte, a line break or a link marker
// becomes a blank.
void CopyBoardAbbreviation(CPlayer& player, const CTeam& team) {
    for (int i = 0; i < 5; ++i) {
        // Read as unsigned, since with a signed char each byte above 127 would be negative, fall
        // under 32 and turn blank. The blanks in place of zero bytes let LeaderBoardRow take a
        // fixed three bytes.
        const unsigned char c = static_cast<unsigned char>(team.m_abbreviation[i]);
        player.m_boardTeamAbbreviation[i] = (c < 32 || c == 0xA7) ? ' ' : static_cast<char>(c);
    }
}

std::string BoardTitleLine(const CLeaderBoardWork& work, const CBoardSection& section, const CBoardRow& row,
                           const CBoardSplit* split) {
    std::string line = LeagueLeadersHeader(work.selection.m_leagueFilter);
    const std::string splitTitle = split ? split->title : "";
    switch (section.titleStyle) {
    case ETitleStyle::Title:
        line += row.title;
        break;
    case ETitleStyle::TitleThenSplit:
        line += std::string(row.title) + splitTitle + ":";
        break;
    case ETitleStyle::SplitThenTitle:
        line += splitTitle + row.title;
        break;
    case ETitleStyle::TitleWithPosition:
        line += std::string(row.title) + PositionName(work.selection.m_position) + ") :";
        break;
    }
    return line + "\n";
}

const CBoardRow* FindRow(const CBoardSection& section, int board) {
    for (const CBoardRow& row : section.rows)
        if (row.number == board)
            return &row;
    return nullptr;
}

void WriteBoard(CLeaderBoardWork& work, const CBoardSection& section, const CBoardRow& row,
                const CBoardSplit* split, std::vector<CPlayer*>& pool, std::string& text) {
    CollectLeaderPool(work, section, split, pool);
    text += BoardTitleLine(work, section, row, split);
    text += "\n";
    text += std::string(row.header) + "\n";
    ShellSortObjects(pool, row.predicate);
    // A negative showTop becomes 0 before the cast, which would otherwise turn it into a huge
    // unsigned count and print the entire pool.
    const std::size_t shown =
        std::min<std::size_t>(pool.size(), static_cast<std::size_t>(std::max(0, work.selection.m_showTop)));
    for (std::size_t i = 0; i < shown; ++i)
        text += LeaderBoardRow(static_cast<int>(i) + 1, *pool[i], row);
}
} // namespace

const std::vector<CBoardSection>& LeaderBoardSections() {
    // Built once, on the first call, and kept for the rest of the run, so pointers to sections and
    // rows handed out by the lookups stay valid.
    static const std::vector<CBoardSection> sections = [] {
        std::vector<CBoardSection> all;
        AddFieldingSections(all);
        AddBattingSections(all);
        AddPitchingSections(all);
        return all;
    }();
    return sections;
}

const CBoardSection* FindBoardSection(int mode, int group) {
    // The first match wins, so a section with a negative group takes each group of its mode that
    // no earlier section has claimed.
    for (const CBoardSection& section : LeaderBoardSections())
        if (section.mode == mode && (section.group == group || section.group < 0))
            return &section;
    return nullptr;
}

// Applies the filters in order: rookie status, position or pitcher, and then the minimum. The
// first filters also hold when qualifyMode is 0, as that check comes after them.
bool PlayerQualifies(CLeaderBoardWork& work, const CPlayer& p) {
    const CLeaderSelection& s = work.selection;
    if (s.m_rookiesOnly) {
        if (p.m_isPitcher) {
            if (GetCareerInningsPitched(p) - p.m_seasonPitching.m_innings > ROOKIE_INNINGS)
                return false;
        } else if (GetCareerAtBats(p) - p.m_seasonBatting.m_atBats > ROOKIE_AT_BATS) {
            return false;
        }
    }
    if (s.m_mode != LEADERS_MODE_PITCHING && s.m_position != 0 && s.m_position != p.m_position)
        return false;
    if (s.m_mode == LEADERS_MODE_PITCHING && !p.m_isPitcher)
        return false;
    if (s.m_qualifyMode == 0)
        return true;
    if (s.m_mode == LEADERS_MODE_FIELDING) {
        const auto& line = p.FieldingLine(s.m_position);
        if (line.m_games == 0)
            return false;
        if (s.m_board != FIELDING_PCT_BOARD)
            return true;
        // With 162 team games, position 1 needs more than 30.78 total chances, so 31, and the
        // others need more than 100.44 games, so 101.
        if (s.m_position == 1)
            return line.m_totalChances > 0.19 * work.teamGames;
        return line.m_games > 0.62 * work.teamGames;
    }
    for (const CMinimumRow& row : MINIMUMS)
        if (RowApplies(row, s))
            return MeetsMinimum(row, work, p);
    return true;
}

void CollectLeaderPool(CLeaderBoardWork& work, const CBoardSection& section, const CBoardSplit* split,
                       std::vector<CPlayer*>& pool) {
    pool.clear();
    if (!g_league)
        return;
    const int teamCount = g_league->GetTeamCount();
    int first = 1;
    int last = teamCount;
    if (work.selection.m_leagueFilter == 1 || work.selection.m_leagueFilter == 2) {
        const CLeagueConference& league = g_league->GetConference(work.selection.m_leagueFilter - 1);
        first = std::max(1, league.GetFirstTeam());
        last = std::min(teamCount, league.GetLastTeam());
    }
    // A damaged team file may list one player in two organisations: he enters once.
    std::vector<bool> listed(g_allPlayers.size());
    for (int number = first; number <= last; ++number) {
        // Each pass uses a fresh team, freed at its end. The pool keeps the player pointers beyond
        // that, so the players must not be owned by the team.
        auto team = std::make_unique<CTeam>();
        team->Load(number);
        work.teamGames = team->m_gamesPlayed;
        if (split && split->teamGames)
            work.teamGames = split->teamGames(*team);
        team->BuildOrganizationListUnscouted();
        for (CPlayer* player : team->m_players) {
            // Ids start at 1. An id of 0 wraps to a huge index, fails the range test and is taken
            // without the duplicate check.
            const std::size_t index = static_cast<std::size_t>(player->m_id - 1);
            if (index < listed.size()) {
                if (listed[index])
                    continue;
                listed[index] = true;
            }
            // This has to precede PlayerQualifies; tested first, the player would be measured on
            // the figures of the split before.
            if (split && split->copyLine)
                split->copyLine(*player);
            CopyBoardAbbreviation(*player, *team);
            // EveryListed skips PlayerQualifies altogether, so the rookie, position and minimum
            // settings have no effect on such a section.
            if (section.pool == EPoolRule::EveryListed || PlayerQualifies(work, *player))
                pool.push_back(player);
        }
    }
}

std::string BoardFigureText(const CBoardFigure& figure, const CPlayer& player) {
    const double value = figure.value(player);
    const int thirds = figure.thirds ? figure.thirds(player) : 0;
    switch (figure.kind) {
    case EFigureKind::Count:
        return PadLeftToWidth(IntToString(static_cast<int>(value)), figure.width) + " ";
    case EFigureKind::Decimal:
        return PadLeftToWidth(FormatDecimal(value, figure.decimals), figure.width) + " ";
    case EFigureKind::InningRate:
        return PadLeftToWidth(FormatInningRate(value, figure.innings ? static_cast<int>(figure.innings(player)) : 0,
                                               thirds, figure.decimals),
                              figure.width) +
               " ";
    // A stored 0.275 is printed as 27.5 when one decimal is set.
    case EFigureKind::StoredFraction:
        return PadLeftToWidth(FormatDecimal(value * 100.0, figure.decimals), figure.width) + " ";
    case EFigureKind::InningsJoined:
        return PadLeftToWidth(InningsText(static_cast<int>(value), thirds), figure.width) + " ";
    // 45 innings and 2 outs give " 45.2 ": the digit after the point counts outs and is not a
    // decimal fraction.
    case EFigureKind::InningsSplit:
        return PadLeftToWidth(IntToString(static_cast<int>(value)), 3) + "." +
               PadLeftToWidth(IntToString(thirds), 1) + " ";
    case EFigureKind::DefensiveInnings:
        return PadLeftToWidth(IntToString(static_cast<int>(value)), 4) + "." +
               PadLeftToWidth(IntToString(thirds), 1) + " ";
    }
    return " ";
}

std::string LeaderBoardRow(int rank, const CPlayer& player, const CBoardRow& row) {
    std::string text = "3  " + IntToString(rank) + ". ";
    if (static_cast<int>(text.size()) < RANK_FIELD)
        text.resize(RANK_FIELD, ' ');
    const std::string first = SanitizeName(player.FirstName());
    text += first.empty() ? std::string(" ") : first.substr(0, 1);
    text += ". " + SanitizeName(player.LastName()).substr(0, NAME_LIMIT) + " ";
    // These bytes are filled by CollectLeaderPool, so a player has to pass through it before his
    // row is printed.
    text += std::string(player.m_boardTeamAbbreviation, 3);
    // Rank field 8, initial 1, dot and blank 2, last name up to 15, blank 1 and team 3 make at
    // most 30 characters for ranks up to 999. With a smaller nameWidth long names would push the
    // figures out of line, as a longer text is not cut.
    if (static_cast<int>(text.size()) < row.nameWidth)
        text.resize(static_cast<std::size_t>(row.nameWidth), ' ');
    for (const CBoardFigure& figure : row.figures)
        text += BoardFigureText(figure, player);
    return text + "\n";
}

std::string LeagueLeadersHeader(int leagueFilter) {
    if ((leagueFilter == 1 || leagueFilter == 2) && g_league)
        return "6 " + SanitizeName(g_league->GetConference(leagueFilter - 1).GetName()) + " League Leaders ";
    return "6 Combined League Leaders ";
}

std::string BuildLeaderBoardText(CLeaderBoardWork& work, std::vector<CPlayer*>& pool) {
    const CBoardSection* section = FindBoardSection(work.selection.m_mode, work.selection.m_group);
    const CBoardRow* row = section ? FindRow(*section, work.selection.m_board) : nullptr;
    if (!row) {
        pool.clear();
        return "1  This board is not available yet.\n";
    }
    std::string text;
    if (section->splits.empty()) {
        WriteBoard(work, *section, *row, nullptr, pool, text);
        return text;
    }
    // The count is held between 0 and the number of splits, since the loop indexes the table with
    // it.
    const int count = section->splitCount ? section->splitCount() : static_cast<int>(section->splits.size());
    const int splits = std::clamp(count, 0, static_cast<int>(section->splits.size()));
    for (int s = 0; s < splits; ++s) {
        if (s > 0)
            text += "~\n";
        work.splitIndex = s;
        WriteBoard(work, *section, *row, &section->splits[static_cast<std::size_t>(s)], pool, text);
    }
    return text;
}

std::string LeaderBoardFilePath() { return ResolvePath(LeaguePath("news/ll.txt")); }

bool BuildLeaderBoards(CLeaderBoardWork& work, std::vector<CPlayer*>& pool) {
    g_leagueUi->ShowPleaseWait("Sorting Stats");
    const std::string text = BuildLeaderBoardText(work, pool);
    return WriteLeagueTextFile(LeaderBoardFilePath(), text);
}
