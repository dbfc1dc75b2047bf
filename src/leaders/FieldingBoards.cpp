// The fielding boards of one position. Figures read the line of g_sortFieldingPosition, the
// line the predicates sort by; the leaders screen keeps it equal to the selected position.
#include "common/objectlists.h"
#include "leaders/LeaderBoards.h"
#include "league/Player.h"
#include "league/sortpredicates.h"

namespace {
// The position is read anew on each call, so one set of boards serves all positions and needs no
// rebuilding when the selection changes. The global has to be set before sorting and stay the same
// until the figures are read, or order and numbers would belong to different positions.
const CFieldingLine& Line(const CPlayer& p) { return p.FieldingLine(g_sortFieldingPosition); }

double Pct(const CPlayer& p) { return Line(p).m_fieldingPct; }
double ThrownOutPct(const CPlayer& p) { return Line(p).m_thrownOutPct; }
double Tc(const CPlayer& p) { return Line(p).m_totalChances; }
double Po(const CPlayer& p) { return Line(p).m_putouts; }
double A(const CPlayer& p) { return Line(p).m_assists; }
double Innings(const CPlayer& p) { return Line(p).m_innings; }
// The one getter that returns int: it is no figure by itself but the second part of DEF_IN, next
// to Innings.
int Thirds(const CPlayer& p) { return Line(p).m_thirds; }
double Rsa(const CPlayer& p) { return Line(p).m_stealAttempts; }
double Rto(const CPlayer& p) { return Line(p).m_runnersThrownOut; }
double G(const CPlayer& p) { return Line(p).m_games; }
double Gs(const CPlayer& p) { return Line(p).m_gamesStarted; }
double E(const CPlayer& p) { return Line(p).m_errors; }
double Dp(const CPlayer& p) { return Line(p).m_doublePlays; }
double Pb(const CPlayer& p) { return Line(p).m_passedBalls; }

// There is no default width here; the figures below carry theirs in their names.
constexpr CBoardFigure Count(double (*value)(const CPlayer&), int width) {
    return {EFigureKind::Count, width, 0, value};
}

const CBoardFigure PCT{EFigureKind::Decimal, 5, 3, Pct};
// A different kind from PCT, with one decimal instead of three, so the two percentages cannot
// share a definition.
const CBoardFigure RTO_PCT{EFigureKind::StoredFraction, 5, 1, ThrownOutPct};
// Takes two getters, whole innings and thirds. Width and decimals are 0, as this kind does not
// take its layout from them.
const CBoardFigure DEF_IN{EFigureKind::DefensiveInnings, 0, 0, Innings, Thirds};
// With its blank a width of 4 fills "   TC", 3 fills "   A" and 2 fills "  E" in the headers.
const CBoardFigure GS3 = Count(Gs, 3), G3 = Count(G, 3), TC4 = Count(Tc, 4), PO4 = Count(Po, 4),
                   A3 = Count(A, 3), E2 = Count(E, 2), DP3 = Count(Dp, 3), RTO3 = Count(Rto, 3),
                   RSA3 = Count(Rsa, 3), PB2 = Count(Pb, 2);

// Name width for all fielding boards: 30 + 3 = 33 is the column where "GS" ends in the first
// header.
constexpr int W = 30;

// Twelve boards in number order, each led by the figure it is sorted by. The titles stop at the
// opening bracket because the section's title style goes on with the position.
std::vector<CBoardRow> FieldingRows() {
    return {
        {0,
         "Games Started (",
         "6  Pos  Player                 GS   G   PCT   TC   PO   A  E",
         ComparePlayersFieldingGamesStarted,
         W,
         {GS3, G3, PCT, TC4, PO4, A3, E2}},
        {1,
         "Games (",
         "6  Pos  Player                  G  GS   PCT   TC   PO   A  E",
         ComparePlayersFieldingGames,
         W,
         {G3, GS3, PCT, TC4, PO4, A3, E2}},
        {2,
         "Putouts (",
         "6  Pos  Player                  PO   A   TC  E   PCT  DP",
         ComparePlayersPutouts,
         W,
         {PO4, A3, TC4, E2, PCT, DP3}},
        {3,
         "Assists (",
         "6  Pos  Player                  A   PO   TC  E   PCT  DP",
         ComparePlayersAssists,
         W,
         {A3, PO4, TC4, E2, PCT, DP3}},
        {4,
         "Total Chances (",
         "6  Pos  Player                  TC   A   PO  E   PCT  DP",
         ComparePlayersTotalChances,
         W,
         {TC4, A3, PO4, E2, PCT, DP3}},
        // The title's leading blank follows the header's: two blanks show.
        {5,
         " Double Plays (",
         "6  Pos  Player                 DP   TC   A   PO  E   PCT",
         ComparePlayersDoublePlays,
         W,
         {DP3, TC4, A3, PO4, E2, PCT}},
        {6,
         "Errors (",
         "6  Pos  Player                 E   PCT   TC   A   PO",
         ComparePlayersErrors,
         W,
         {E2, PCT, TC4, A3, PO4}},
        {7,
         "Fielding Percentage (",
         "6  Pos  Player                  PCT   TC   PO   A  E",
         ComparePlayersFieldingPct,
         W,
         {PCT, TC4, PO4, A3, E2}},
        {8,
         "Defensive Innings (",
         "6  Pos  Player               Def.In.   G  GS   TC",
         ComparePlayersDefensiveInnings,
         W,
         {DEF_IN, G3, GS3, TC4}},
        {9,
         "Runners Thrown Out (",
         "6  Pos  Player                RTO RSA  RTO%",
         ComparePlayersRunnersThrownOut,
         W,
         {RTO3, RSA3, RTO_PCT}},
        {10,
         "Runners Thrown Out % (",
         "6  Pos  Player                 RTO% RTO RSA",
         ComparePlayersRunnersThrownOutPct,
         W,
         {RTO_PCT, RTO3, RSA3}},
        {11, "Passed Balls (", "6  Pos  Player                PB", ComparePlayersPassedBalls, W, {PB2}},
    };
}
} // namespace

void AddFieldingSections(std::vector<CBoardSection>& sections) {
    // One section covers all positions, so there are no splits to copy. Its group is -1, outside
    // the 0 to 7 of the batting groups.
    sections.push_back({LEADERS_MODE_FIELDING,
                        -1,
                        EPoolRule::Qualified,
                        ETitleStyle::TitleWithPosition,
                        {},
                        nullptr,
                        FieldingRows()});
}
