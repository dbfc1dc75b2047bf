// The four row kinds of the rating reports (team ratings, top prospects, free agents and
// rookies, possible free agents) and their column header lines. A row is a player link row
// whose visible text is a prefix, the first initial, ". " and the last name, padded to the
// name width; then age (unpadded), position or role, and the grade columns.
#pragma once

#include <functional>
#include <string>
#include <vector>

class CPlayer;
class CReportText;

inline constexpr int RATINGS_NAME_WIDTH = 35;
inline constexpr int TALENT_NAME_WIDTH = 28;
inline constexpr int RANKED_NAME_WIDTH = 33;
inline constexpr const char* NAME_PREFIX = "  ";
// The batter's last column: RANGE, or the narrow RNG of the possible free agents.
inline constexpr int RANGE_WIDTH = 5;
inline constexpr int RNG_WIDTH = 2;

// "  7) ": the prefix of a ranked row.
std::string RankPrefix(int rank);

// Display grades AVG 2B 3B HR BB K, speed, stealing and the defence at his position.
std::string RatingsBatterRow(const CPlayer& player, int nameWidth = RATINGS_NAME_WIDTH,
                             const std::string& prefix = NAME_PREFIX, int rangeWidth = RANGE_WIDTH);
// Role, display grades ERA AVG HR BB K, duration as starter and as reliever.
std::string RatingsPitcherRow(const CPlayer& player, int nameWidth = RATINGS_NAME_WIDTH,
                              const std::string& prefix = NAME_PREFIX);
// Talent words for hits, homers and walks, speed, stealing and the defence at his position.
std::string TalentBatterRow(const CPlayer& player, int nameWidth = TALENT_NAME_WIDTH,
                            const std::string& prefix = NAME_PREFIX);
// Talent words for hits, homers, walks and strikeouts, and the duration of his role.
std::string TalentPitcherRow(const CPlayer& player, int nameWidth = TALENT_NAME_WIDTH,
                             const std::string& prefix = NAME_PREFIX);

// The two column header lines above one table.
struct CRatingHeaders {
    const char* groups; // the column groups (ACTUAL RATINGS, RUNNING ...)
    const char* names;  // the column labels
};

void AddRatingHeaders(CReportText& text, const CRatingHeaders& headers);

// A rule, the heading, both header lines and a row for each listed batter or pitcher; the
// row is given the player's place in the list (1 for the first).
using CRatingRowWriter = std::function<std::string(const CPlayer& player, int place)>;
void AddRatingTable(CReportText& text, const std::string& heading, const CRatingHeaders& headers,
                    const std::vector<CPlayer*>& players, bool pitchers, const CRatingRowWriter& row);

// Rows of the default widths: name width 35 or 28, RANGE 5 wide.
inline constexpr CRatingHeaders RATINGS_BATTER_HEADERS{
    "6                                   ACTUAL RATINGS  RUNNING  DEF.",
    "6  Name                Age Pos  AVG 2B 3B HR BB  K  SP  STA RANGE"};
inline constexpr CRatingHeaders RATINGS_PITCHER_HEADERS{
    "6                                  ACTUAL RATINGS  DURATION",
    "6  Name                Age Role  ERA AVG HR BB  K  STA  REL"};
inline constexpr CRatingHeaders TALENT_BATTER_HEADERS{
    "6                               TALENT RATINGS          RUNNING  DEF.",
    "6  Name         Age Pos       HITS    HOMERS     WALKS  SP  STA RANGE"};
inline constexpr CRatingHeaders TALENT_PITCHER_HEADERS{
    "6                                          TALENT RATINGS          ",
    "6  Name         Age Role       HITS    HOMERS     WALKS STRIKEOUT DUR"};
// Ratings batter rows whose last column is RNG_WIDTH wide.
inline constexpr CRatingHeaders RATINGS_BATTER_RNG_HEADERS{
    "6                                   ACTUAL RATINGS  RUNNING DEF.",
    "6  Name                Age Pos  AVG 2B 3B HR BB  K  SP  STA RNG"};
// Ranked talent rows, name width 33.
inline constexpr CRatingHeaders RANKED_TALENT_BATTER_HEADERS{
    "6                                    TALENT RATINGS          RUNNING  DEF.",
    "6  Name              Age Pos       HITS    HOMERS     WALKS  SP  STA RANGE"};
inline constexpr CRatingHeaders RANKED_TALENT_PITCHER_HEADERS{
    "6                                               TALENT RATINGS          ",
    "6  Name              Age Role       HITS    HOMERS     WALKS STRIKEOUT DUR"};
