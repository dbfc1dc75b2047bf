/*
 * Builds the text rows and tables of the rating reports. Each row function starts with the same
 * linked name and age, adds a position or role code, and then appends fixed-width columns, so the
 * order of its calls is the order on the page. Batter rows end in a shared group for running and
 * defence. The table writer adds the headings, filters a list by batter or pitcher, and leaves
 * each row to a callback, so one table routine serves every row kind. The callers must pair row
 * widths with matching headers.
 */
#include "reports/RatingRows.h"

#include <iterator>

#include "common/TextColumns.h"
#include "common/helpers.h"
#include "league/PitcherRatingGeneration.h"
#include "league/Player.h"
#include "league/Ratings.h"
#include "league/ReportFile.h"
#include "league/texttables.h"

namespace {

// The link part, the prefix, "J. Smith" and the closing mark, padded to the name width;
// then the age as it stands and one blank.
std::string NameAndAge(const CPlayer& player, int nameWidth, const std::string& prefix) {
    // An empty first name is no error: substr(0, 1) of an empty string is empty, and the row shows
    // ". Smith".
    const std::string visible =
        prefix + SanitizeName(player.FirstName()).substr(0, 1) + ". " + SanitizeName(player.LastName());
    // The age isn't padded, so the columns after it line up only while ages have the same number
    // of digits.
    return PlayerLinkRow(player.m_id, visible, nameWidth) + IntToString(player.m_age) + " ";
}

// Position or role right-aligned and followed by two blanks.
void AddCode(std::string& row, const std::string& text, int width) {
    row += PadLeftToWidth(text, width) + "  ";
}

// The defence at his own position; a damaged position code outside the array reads as no
// rating. Entry 10 (a designated hitter's) is the catcher's passed-balls figure.
int RangeGrade(const CPlayer& player) {
    const int position = player.m_position;
    // Both ends are tested before the array is read. The size is cast to int so that a negative
    // position isn't turned into a huge unsigned number in the comparison.
    if (position < 0 || position >= static_cast<int>(std::size(player.m_defense)))
        return 0;
    return player.m_defense[position];
}

// The kind is an offset from the start of the overall block and isn't checked, so callers should
// pass only GRADE_ constants.
int BattingDisplay(const CPlayer& player, int kind) {
    return player.m_battingDisplayGrades[BATTING_DISPLAY_OVERALL + kind];
}

int PitchingDisplay(const CPlayer& player, int kind) {
    return player.m_pitchingDisplayGrades[PITCHING_DISPLAY_OVERALL + kind];
}

// Speed and stealing have fixed widths; only the last column varies, to suit a RANGE or an RNG
// header.
void AddRunning(std::string& row, const CPlayer& player, int rangeWidth) {
    AddColumn(row, GradeLetter(player.m_speed), 3);
    AddColumn(row, GradeLetter(player.m_stealing), 4);
    AddColumn(row, GradeLetter(RangeGrade(player)), rangeWidth);
}

} // namespace

std::string RankPrefix(int rank) { return "  " + IntToString(rank) + ") "; }

// A caller that changes the name or range width must also choose headers spaced for it, since the
// row knows nothing of them.
std::string RatingsBatterRow(const CPlayer& player, int nameWidth, const std::string& prefix,
                             int rangeWidth) {
    std::string row = NameAndAge(player, nameWidth, prefix);
    AddCode(row, PositionAbbrev(player.m_position), 3);
    AddColumn(row, IntToString(BattingDisplay(player, GRADE_AVERAGE)), 3);
    AddColumn(row, IntToString(BattingDisplay(player, GRADE_DOUBLES)), 2);
    AddColumn(row, IntToString(BattingDisplay(player, GRADE_TRIPLES)), 2);
    AddColumn(row, IntToString(BattingDisplay(player, GRADE_HOME_RUNS)), 2);
    // Walks before strikeouts, unlike the record.
    AddColumn(row, IntToString(BattingDisplay(player, GRADE_WALKS)), 2);
    AddColumn(row, IntToString(BattingDisplay(player, GRADE_STRIKEOUTS)), 2);
    AddRunning(row, player, rangeWidth);
    return row;
}

std::string RatingsPitcherRow(const CPlayer& player, int nameWidth, const std::string& prefix) {
    std::string row = NameAndAge(player, nameWidth, prefix);
    AddCode(row, PitcherRoleAbbrev(player.m_pitcherRole), 4);
    // The ERA grade is read directly, because its index already points into the whole array;
    // PitchingDisplay would add the overall start to it.
    AddColumn(row, IntToString(player.m_pitchingDisplayGrades[PITCHING_DISPLAY_ERA]), 3);
    AddColumn(row, IntToString(PitchingDisplay(player, GRADE_AVERAGE)), 3);
    AddColumn(row, IntToString(PitchingDisplay(player, GRADE_HOME_RUNS)), 2);
    AddColumn(row, IntToString(PitchingDisplay(player, GRADE_WALKS)), 2);
    AddColumn(row, IntToString(PitchingDisplay(player, GRADE_STRIKEOUTS)), 2);
    AddColumn(row, GradeLetter(player.m_durationAsStarter), 3);
    AddColumn(row, GradeLetter(player.m_durationAsReliever), 4);
    return row;
}

// Prints words for talent where RatingsBatterRow prints numbers, hence the columns of 9. Doubles,
// triples and strikeouts are left out.
std::string TalentBatterRow(const CPlayer& player, int nameWidth, const std::string& prefix) {
    std::string row = NameAndAge(player, nameWidth, prefix);
    AddCode(row, PositionAbbrev(player.m_position), 3);
    AddColumn(row, RatingWord5(player.m_battingTalent[GRADE_AVERAGE]), 9);
    AddColumn(row, RatingWord5(player.m_battingTalent[GRADE_HOME_RUNS]), 9);
    AddColumn(row, RatingWord5(player.m_battingTalent[GRADE_WALKS]), 9);
    AddRunning(row, player, RANGE_WIDTH);
    return row;
}

std::string TalentPitcherRow(const CPlayer& player, int nameWidth, const std::string& prefix) {
    std::string row = NameAndAge(player, nameWidth, prefix);
    AddCode(row, PitcherRoleAbbrev(player.m_pitcherRole), 4);
    AddColumn(row, RatingWord5(player.m_pitchingTalent[GRADE_AVERAGE]), 9);
    AddColumn(row, RatingWord5(player.m_pitchingTalent[GRADE_HOME_RUNS]), 9);
    AddColumn(row, RatingWord5(player.m_pitchingTalent[GRADE_WALKS]), 9);
    AddColumn(row, RatingWord5(player.m_pitchingTalent[GRADE_STRIKEOUTS]), 9);
    // One column serves both durations: a starter shows his starter's grade, and every other role,
    // an unset one included, shows the reliever's.
    const int duration = player.m_pitcherRole == PITCHER_ROLE_STARTER ? player.m_durationAsStarter
                                                                      : player.m_durationAsReliever;
    AddColumn(row, GradeLetter(duration), 3);
    return row;
}

void AddRatingHeaders(CReportText& text, const CRatingHeaders& headers) {
    text.Line(headers.groups);
    text.Line(headers.names);
}

// The list is written in the order given, and its pointers must not be null.
void AddRatingTable(CReportText& text, const std::string& heading, const CRatingHeaders& headers,
                    const std::vector<CPlayer*>& players, bool pitchers, const CRatingRowWriter& row) {
    text.Rule();
    text.Line(heading);
    AddRatingHeaders(text, headers);
    // The place counts the whole list, not the rows written. For a batter, a pitcher and a batter,
    // the batters' table shows places 1 and 3, so a mixed list leaves gaps in the ranks.
    for (std::size_t i = 0; i < players.size(); ++i)
        if ((players[i]->m_isPitcher != 0) == pitchers)
            text.Line(row(*players[i], static_cast<int>(i) + 1));
}
