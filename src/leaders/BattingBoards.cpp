// The batting boards: the overall group.
#include "leaders/LeaderBoards.h"
#include "league/Player.h"
#include "league/sortpredicates.h"

namespace {
// Figures of the season batting line.
CBoardFigure Count(double (*value)(const CPlayer&), int width = 3) {
    return {EFigureKind::Count, width, 0, value};
}

double Avg(const CPlayer& p) { return p.m_seasonBatting.m_avg; }
double StealPct(const CPlayer& p) { return p.m_seasonBatting.m_stolenBasePct; }
double Pa(const CPlayer& p) { return p.m_seasonBatting.m_plateAppearances; }
double Ab(const CPlayer& p) { return p.m_seasonBatting.m_atBats; }
double H(const CPlayer& p) { return p.m_seasonBatting.m_hits; }
double K(const CPlayer& p) { return p.m_seasonBatting.m_strikeouts; }
double Doubles(const CPlayer& p) { return p.m_seasonBatting.m_doubles; }
double Triples(const CPlayer& p) { return p.m_seasonBatting.m_triples; }
double Hr(const CPlayer& p) { return p.m_seasonBatting.m_homeRuns; }
double Sb(const CPlayer& p) { return p.m_seasonBatting.m_stolenBases; }
double Cs(const CPlayer& p) { return p.m_seasonBatting.m_caughtStealing; }
double Rbi(const CPlayer& p) { return p.m_seasonBatting.m_rbi; }
double R(const CPlayer& p) { return p.m_seasonBatting.m_runs; }
double Bb(const CPlayer& p) { return p.m_seasonBatting.m_walks; }
double Iw(const CPlayer& p) { return p.m_seasonBatting.m_intentionalWalks; }
double Hbp(const CPlayer& p) { return p.m_seasonBatting.m_hitByPitch; }
double Sh(const CPlayer& p) { return p.m_seasonBatting.m_sacHits; }
double Sf(const CPlayer& p) { return p.m_seasonBatting.m_sacFlies; }
double Gdp(const CPlayer& p) { return p.m_seasonBatting.m_groundedIntoDoublePlays; }
double G(const CPlayer& p) { return p.m_seasonBatting.m_games; }
double Gs(const CPlayer& p) { return p.m_seasonBatting.m_gamesStarted; }

const CBoardFigure AVG{EFigureKind::Decimal, 5, 3, Avg};
const CBoardFigure SB_PCT{EFigureKind::Decimal, 6, 2, StealPct};
const CBoardFigure AB = Count(Ab), HITS = Count(H), K3 = Count(K), D2 = Count(Doubles, 2),
                   T2 = Count(Triples, 2), HR2 = Count(Hr, 2), RBI = Count(Rbi), RUNS = Count(R),
                   BB = Count(Bb), PA = Count(Pa), GAMES = Count(G), GS = Count(Gs), HBP = Count(Hbp),
                   SF = Count(Sf), SH = Count(Sh), IW = Count(Iw), GDP = Count(Gdp), SB = Count(Sb),
                   CS = Count(Cs);

std::vector<CBoardRow> OverallRows() {
    return {
        {0,
         "Batting Average :",
         "6  Pos  Player                AVG  AB   H 2B 3B HR RBI  BB   K",
         ComparePlayersBattingAverage,
         28,
         {AVG, AB, HITS, D2, T2, HR2, RBI, BB, K3}},
        {1,
         "At Bats :",
         "6  Pos  Player                AB   H 2B 3B HR RBI  BB   K   AVG",
         ComparePlayersAtBats,
         29,
         {AB, HITS, D2, T2, HR2, RBI, BB, K3, AVG}},
        {2,
         "Hits :",
         "6  Pos  Player                H  AB 2B 3B HR RBI  BB   K   AVG",
         ComparePlayersHits,
         28,
         {HITS, AB, D2, T2, HR2, RBI, BB, K3, AVG}},
        {3,
         "Doubles :",
         "6  Pos  Player               2B  AB   H 3B HR RBI  BB   K   AVG",
         ComparePlayersDoubles,
         29,
         {D2, AB, HITS, T2, HR2, RBI, BB, K3, AVG}},
        {4,
         "Triples :",
         "6  Pos  Player               3B  AB   H 2B HR RBI  BB   K   AVG",
         ComparePlayersTriples,
         29,
         {T2, AB, HITS, D2, HR2, RBI, BB, K3, AVG}},
        {5,
         "Homeruns :",
         "6  Pos  Player               HR  AB   H 2B 3B RBI  BB   K   AVG",
         ComparePlayersHomeRuns,
         29,
         {HR2, AB, HITS, D2, T2, RBI, BB, K3, AVG}},
        {6,
         "RBI :",
         "6  Pos  Player               RBI  AB   H 2B 3B HR  BB   K   AVG",
         ComparePlayersRunsBattedIn,
         29,
         {RBI, AB, HITS, D2, T2, HR2, BB, K3, AVG}},
        {7,
         "Runs :",
         "6  Pos  Player                 R  AB   H 2B 3B HR  BB   K   AVG",
         ComparePlayersRuns,
         29,
         {RUNS, AB, HITS, D2, T2, HR2, BB, K3, AVG}},
        {8,
         "Bases on Balls :",
         "6  Pos  Player                BB  AB  PA   K",
         ComparePlayersWalks,
         29,
         {BB, AB, PA, K3}},
        {9,
         "Strikeouts :",
         "6  Pos  Player                 K  AB  PA  BB",
         ComparePlayersStrikeouts,
         29,
         {K3, AB, PA, BB}},
        {10, "Games :", "6  Pos  Player                 G  GS", ComparePlayersGamesPlayed, 29, {GAMES, GS}},
        {11,
         "Plate Appearences :",
         "6  Pos  Player                PA  AB   K  BB",
         ComparePlayersPlateAppearances,
         29,
         {PA, AB, K3, BB}},
        {12,
         "HBP :",
         "6  Pos  Player               HBP  PA  AB   K  BB",
         ComparePlayersHitByPitch,
         29,
         {HBP, PA, AB, K3, BB}},
        {13,
         "Sacrifice Flies :",
         "6  Pos  Player                SF  PA  AB RBI",
         ComparePlayersSacrificeFlies,
         29,
         {SF, PA, AB, RBI}},
        {14,
         "Sacrifice Hits :",
         "6  Pos  Player                SH SF  PA  AB",
         ComparePlayersSacrificeHits,
         29,
         {SH, Count(Sf, 2), PA, AB}},
        {15,
         "Intentional Walks :",
         "6  Pos  Player                IW  PA  AB   K  BB",
         ComparePlayersIntentionalWalks,
         29,
         {IW, PA, AB, K3, BB}},
        {16,
         "Grounded into Double Play :",
         "6  Pos  Player               GDP  PA  AB   K  BB",
         ComparePlayersGroundedIntoDoublePlays,
         29,
         {GDP, PA, AB, K3, BB}},
        {17,
         "Stolen Bases :",
         "6  Pos  Player                SB  CS    SB%",
         ComparePlayersStolenBases,
         29,
         {SB, CS, SB_PCT}},
        {18,
         "Caught Stealing :",
         "6  Pos  Player                CS  SB    SB%",
         ComparePlayersCaughtStealing,
         29,
         {CS, SB, SB_PCT}},
        {19,
         "Stealing Percentage :",
         "6  Pos  Player                  SB%  SB  CS",
         ComparePlayersStolenBasePct,
         29,
         {SB_PCT, SB, CS}},
    };
}
} // namespace

void AddBattingSections(std::vector<CBoardSection>& sections) {
    sections.push_back(
        {LEADERS_MODE_BATTING, 0, EPoolRule::Qualified, ETitleStyle::Title, {}, nullptr, OverallRows()});
}
