// The pitching boards: the three overall groups, batting against by hand, the weekly and
// monthly, home and road and minor-league splits, and the streaks and career highs.
#include <algorithm>

#include "leaders/LeaderBoards.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "league/sortpredicates.h"

namespace {
using Value = double (*)(const CPlayer&);
using Predicate = int (*)(const CPlayer*, const CPlayer*);

// The value comes back as a double even for whole numbers, so one pointer type serves counts,
// averages and rates alike; a double holds any int exactly. Count sets no decimals and gives no
// innings accessors, which only the innings and rate figures of CLineFigures supply.
constexpr CBoardFigure Count(Value value, int width) { return {EFigureKind::Count, width, 0, value}; }
// The width takes in the decimal point and the digits after it: 5 with 3 decimals has room for
// 0.312, 5 with 1 for 100.0, and 4 with 1 for 12.5 but nothing longer. The header captions are
// fixed strings, so a changed width means respacing every header that shows the figure.
constexpr CBoardFigure Decimal(Value value, int width, int decimals) {
    return {EFigureKind::Decimal, width, decimals, value};
}

// Season and Work return different types, but CLineFigures reads both through the same member
// names. A field renamed in just one of the two types stops the template from compiling for that
// line. Both return a reference into the player, so nothing is copied per figure.
const CSeasonPitchingLine& Season(const CPlayer& p) { return p.m_seasonPitching; }
// The work line is shared scratch space: the split lambdas further down overwrite it with a hand,
// week, month, venue or minor-league line. What Work returns depends on the last copy made, so a
// split's figures are right only once its own lambda has run for that player.
const CPitchingLine& Work(const CPlayer& p) { return p.m_recentPitching; }

// The figures both the season line and the work line hold, read through Line.
template <auto Line> struct CLineFigures {
    // Line is a template argument, not a run-time one, so each accessor is a plain static function
    // without captures and its address fits a Value pointer. Member functions of a template are
    // compiled only where used, so a line type needs just the fields its own boards ask for.
    static double Era(const CPlayer& p) { return Line(p).m_era; }
    static double Games(const CPlayer& p) { return Line(p).m_games; }
    static double Started(const CPlayer& p) { return Line(p).m_gamesStarted; }
    static double Wins(const CPlayer& p) { return Line(p).m_wins; }
    static double Losses(const CPlayer& p) { return Line(p).m_losses; }
    static double Saves(const CPlayer& p) { return Line(p).m_saves; }
    static double Innings(const CPlayer& p) { return Line(p).m_innings; }
    // Innings are kept in two parts, whole innings and thirds, and this is the second part. It
    // returns int while the other accessors return double, so its pointer type differs from Value
    // and the two parts cannot be swapped by accident in a figure's initialiser.
    static int Thirds(const CPlayer& p) { return Line(p).m_thirds; }
    static double Hits(const CPlayer& p) { return Line(p).m_hits; }
    static double Runs(const CPlayer& p) { return Line(p).m_runs; }
    static double EarnedRuns(const CPlayer& p) { return Line(p).m_earnedRuns; }
    static double Walks(const CPlayer& p) { return Line(p).m_walks; }
    static double Strikeouts(const CPlayer& p) { return Line(p).m_strikeouts; }
    // The three opponents' rates are read as stored, never worked out here from hits and at bats.
    // A split gets them because its lambda assigns the whole line, rates and counts together; a
    // copy of the counts alone would leave the rates of the previous split on the board.
    static double Average(const CPlayer& p) { return Line(p).m_avgAgainst; }
    static double OnBase(const CPlayer& p) { return Line(p).m_obpAgainst; }
    static double Slugging(const CPlayer& p) { return Line(p).m_slgAgainst; }
    // At bats have no ready-made figure below because their width depends on the board: 4 on the
    // overall boards, and 4 or 3 on the boards against one hand. Each place that shows them builds
    // its own with Count.
    static double AtBats(const CPlayer& p) { return Line(p).m_atBats; }
    static double Doubles(const CPlayer& p) { return Line(p).m_doubles; }
    static double Triples(const CPlayer& p) { return Line(p).m_triples; }
    static double HomeRuns(const CPlayer& p) { return Line(p).m_homeRuns; }
    // Only the boards against one hand use this, through WorkLine, and they wrap it in a figure
    // three columns wide.
    static double Rbi(const CPlayer& p) { return Line(p).m_rbiAgainst; }
    static double CompleteGames(const CPlayer& p) { return Line(p).m_completeGames; }
    static double Shutouts(const CPlayer& p) { return Line(p).m_shutouts; }

    // Besides the rate itself this figure carries the thirds and the innings, which a plain
    // Decimal would not hand on. Thirds sits in the same slot as in IP, while Innings moves to the
    // last slot because the main value here is the rate.
    static constexpr CBoardFigure ERA{EFigureKind::InningRate, 5, 2, Era, Thirds, Innings};
    static constexpr CBoardFigure G = Count(Games, 3);
    static constexpr CBoardFigure GS = Count(Started, 2);
    static constexpr CBoardFigure W = Count(Wins, 2);
    static constexpr CBoardFigure L = Count(Losses, 2);
    static constexpr CBoardFigure SV = Count(Saves, 2);
    // Whole innings are the main value and the thirds follow in their own slot, so neither part
    // has to be turned into a decimal fraction first. A pitcher with 6 innings and 2 thirds is
    // passed on as 6 and 2, not as 6.67.
    static constexpr CBoardFigure IP{EFigureKind::InningsJoined, 5, 0, Innings, Thirds};
    // Same accessors and same width as IP; only the kind differs. The two forms can therefore
    // trade places in a row without moving any caption, which is what lets DecisionRows take the
    // form as an argument.
    static constexpr CBoardFigure IP_SPLIT{EFigureKind::InningsSplit, 5, 0, Innings, Thirds};
    static constexpr CBoardFigure HA = Count(Hits, 3);
    static constexpr CBoardFigure R = Count(Runs, 3);
    static constexpr CBoardFigure ER = Count(EarnedRuns, 3);
    static constexpr CBoardFigure BB = Count(Walks, 3);
    static constexpr CBoardFigure K = Count(Strikeouts, 3);
    static constexpr CBoardFigure AVG = Decimal(Average, 5, 3);
    static constexpr CBoardFigure OBP = Decimal(OnBase, 5, 3);
    static constexpr CBoardFigure SLG = Decimal(Slugging, 5, 3);
    static constexpr CBoardFigure D2 = Count(Doubles, 2);
    static constexpr CBoardFigure T2 = Count(Triples, 2);
    static constexpr CBoardFigure HR2 = Count(HomeRuns, 2);
    static constexpr CBoardFigure CG = Count(CompleteGames, 2);
    static constexpr CBoardFigure SHO = Count(Shutouts, 3);
};
using SeasonLine = CLineFigures<Season>;
using WorkLine = CLineFigures<Work>;

// The sort keys of the boards ERA .. ER on one line.
struct CDecisionKeys {
    // SEASON_KEYS and SPLIT_KEYS fill these by position, and all ten have the same pointer type.
    // Two entries swapped there would still compile, and a board would then be sorted by one
    // figure while showing another in its first column. A new key needs a value in both tables.
    Predicate era, games, started, wins, losses, saves, innings, hits, runs, earnedRuns;
};

// Boards 0 to 9 (ERA .. ER) are alike on the season line and the split lines; only the
// form of the innings on boards 6 to 9 differs.
template <typename Line>
std::vector<CBoardRow> DecisionRows(const CDecisionKeys& keys, const CBoardFigure& laterInnings) {
    // This is the joined form whatever the caller passes, and boards 0 to 2 use it. On a split
    // line, then, Games shows joined innings while Innings Pitched, board 6, shows the split form.
    const CBoardFigure& IP = Line::IP;
    const CBoardFigure& ERA = Line::ERA;
    // Figures are listed in caption order, the sorted one first. Captions are spaced so that the
    // first figure ends at its width past the number after the sort key, with one blank before
    // each later figure. On board 0, 28 + 5 = 33 is the character of the header, counting its
    // first, where ERA ends; G follows at 33 + 1 + 3 = 37. Reordering or resizing a figure means
    // moving the caption too.
    return {
        {0,
         "Earned Run Average :",
         "6  Pos  Player                ERA   G  W  L SV    IP  HA  ER  BB   K",
         keys.era,
         28,
         {ERA, Line::G, Line::W, Line::L, Line::SV, IP, Line::HA, Line::ER, Line::BB, Line::K}},
        {1,
         "Games :",
         "6  Pos  Player                G GS    IP   ERA",
         keys.games,
         28,
         {Line::G, Line::GS, IP, ERA}},
        {2,
         "Games Started:",
         "6  Pos  Player              GS   G    IP   ERA",
         keys.started,
         28,
         {Line::GS, Line::G, IP, ERA}},
        {3,
         "Wins :",
         "6  Pos  Player               W  L SV   ERA   G GS",
         keys.wins,
         28,
         {Line::W, Line::L, Line::SV, ERA, Line::G, Line::GS}},
        {4,
         "Losses :",
         "6  Pos  Player               L  W SV   ERA   G GS",
         keys.losses,
         28,
         {Line::L, Line::W, Line::SV, ERA, Line::G, Line::GS}},
        {5,
         "Saves :",
         "6  Pos  Player              SV  W  L   ERA   G GS",
         keys.saves,
         28,
         {Line::SV, Line::W, Line::L, ERA, Line::G, Line::GS}},
        {6,
         " Innings Pitched:",
         "6  Pos  Player                 IP   G GS",
         keys.innings,
         28,
         {laterInnings, Line::G, Line::GS}},
        {7,
         " Hits Against:",
         "6  Pos  Player               HA    IP  OAVG",
         keys.hits,
         28,
         {Line::HA, laterInnings, Line::AVG}},
        {8,
         " Runs :",
         "6  Pos  Player                R  ER    IP   ERA",
         keys.runs,
         28,
         {Line::R, Line::ER, laterInnings, ERA}},
        {9,
         " Earned Runs :",
         "6  Pos  Player               ER   R    IP   ERA",
         keys.earnedRuns,
         28,
         {Line::ER, Line::R, laterInnings, ERA}},
    };
}

// The rows to add arrive by value, so they can be moved out one by one without touching the
// caller's data. It also makes appending a vector to itself work, since insert may not be given a
// range from the vector it is growing.
void Append(std::vector<CBoardRow>& rows, std::vector<CBoardRow> more) {
    rows.insert(rows.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

// Season-only figures.
const CSeasonPitchingLine& S(const CPlayer& p) { return p.m_seasonPitching; }
// These lambdas capture nothing, which is what allows them to turn into the plain function pointer
// Count expects. One that captured a width or a field would not compile here. The conversion to
// double is written out because the return type must match Value exactly.
const CBoardFigure HP = Count([](const CPlayer& p) { return double(S(p).m_hitBatsmen); }, 3);
const CBoardFigure BF = Count([](const CPlayer& p) { return double(S(p).m_battersFaced); }, 4);
// Four columns suit totals in the thousands, as for batters faced, beside which this figure stands
// on three boards.
const CBoardFigure AB4 = Count(SeasonLine::AtBats, 4);
const CBoardFigure SF = Count([](const CPlayer& p) { return double(S(p).m_sacFlies); }, 2);
const CBoardFigure SH = Count([](const CPlayer& p) { return double(S(p).m_sacHits); }, 2);
const CBoardFigure WP = Count([](const CPlayer& p) { return double(S(p).m_wildPitches); }, 2);
const CBoardFigure BK = Count([](const CPlayer& p) { return double(S(p).m_balks); }, 2);
const CBoardFigure SB = Count([](const CPlayer& p) { return double(S(p).m_stolenBasesAllowed); }, 2);
const CBoardFigure CS = Count([](const CPlayer& p) { return double(S(p).m_caughtStealing); }, 2);
const CBoardFigure DP = Count([](const CPlayer& p) { return double(S(p).m_doublePlays); }, 2);
const CBoardFigure QS = Count([](const CPlayer& p) { return double(S(p).m_qualityStarts); }, 2);
// Two columns wide under a three-letter caption. On its board the figure ends at 30 + 2 = 32, so
// the caption begins one character further left than a two-letter one would, and still ends at 32.
const CBoardFigure HLD = Count([](const CPlayer& p) { return double(S(p).m_holds); }, 2);
const CBoardFigure RA = Count([](const CPlayer& p) { return double(S(p).m_reliefAppearances); }, 3);
// Kept as a bare accessor as well as a figure because two widths are needed: 3 in SVO, and 2 where
// the Save Opportunities board builds its own.
constexpr Value Svo = [](const CPlayer& p) { return double(S(p).m_saveOpportunities); };
const CBoardFigure SVO = Count(Svo, 3);
const CBoardFigure BSV = Count([](const CPlayer& p) { return double(S(p).m_blownSaves); }, 3);
const CBoardFigure GF = Count([](const CPlayer& p) { return double(S(p).m_gamesFinished); }, 3);
const CBoardFigure RL = Count([](const CPlayer& p) { return double(S(p).m_runnersLeft); }, 3);
const CBoardFigure RLS = Count([](const CPlayer& p) { return double(S(p).m_runnersLeftScored); }, 3);
const CBoardFigure IR = Count([](const CPlayer& p) { return double(S(p).m_inheritedRunners); }, 3);
const CBoardFigure IRS = Count([](const CPlayer& p) { return double(S(p).m_inheritedRunnersScored); }, 3);
const CBoardFigure RS = Count([](const CPlayer& p) { return double(S(p).m_runSupport); }, 3);
const CBoardFigure CG_PCT = Decimal([](const CPlayer& p) { return S(p).m_completeGamePct; }, 5, 1);
const CBoardFigure QS_PCT = Decimal([](const CPlayer& p) { return S(p).m_qualityStartPct; }, 5, 1);
// The kind is StoredFraction, where the percentages around it are Decimal. The kind says how the
// stored number is to be read, so this figure cannot be folded in with its neighbours unless the
// scale of m_savePct is changed to match theirs.
const CBoardFigure SV_PCT{EFigureKind::StoredFraction, 5, 1, [](const CPlayer& p) { return S(p).m_savePct; }};
const CBoardFigure RLS_PCT = Decimal([](const CPlayer& p) { return S(p).m_runnersLeftScoredPct; }, 5, 1);
const CBoardFigure IRS_PCT = Decimal([](const CPlayer& p) { return S(p).m_inheritedRunnersScoredPct; }, 5, 1);
// Three columns with one decimal fit 9.9; a value such as 10.5 needs four characters.
const CBoardFigure RS_G = Decimal([](const CPlayer& p) { return S(p).m_runSupportPerNine; }, 3, 1);
const CBoardFigure CERA = Decimal([](const CPlayer& p) { return S(p).m_componentEra; }, 5, 2);
// Per nine innings: 5 wide on the first group, 4 on the third.
constexpr Value RunnersPerNine = [](const CPlayer& p) { return S(p).m_runnersPerNine; };
constexpr Value HitsPerNine = [](const CPlayer& p) { return S(p).m_hitsPerNine; };
constexpr Value HomeRunsPerNine = [](const CPlayer& p) { return S(p).m_homeRunsPerNine; };
constexpr Value WalksPerNine = [](const CPlayer& p) { return S(p).m_walksPerNine; };
// Like the other per-nine accessors this is a Value, not a finished figure, so each group can wrap
// it at the width its headers are spaced for: 15 strikeouts per nine is 15.0, four characters,
// which fills the column of the third group and leaves one blank in the first.
constexpr Value StrikeoutsPerNine = [](const CPlayer& p) { return S(p).m_strikeoutsPerNine; };

// The order has to follow the members of CDecisionKeys: the first entry sorts board 0, the last
// board 9. These keys belong with figures read from the season line.
const CDecisionKeys SEASON_KEYS{ComparePlayersEra,
                                ComparePlayersGamesPitched,
                                ComparePlayersGamesStarted,
                                ComparePlayersWins,
                                ComparePlayersLosses,
                                ComparePlayersSaves,
                                ComparePlayersInningsPitched,
                                ComparePlayersHitsAllowed,
                                ComparePlayersRunsAllowed,
                                ComparePlayersEarnedRuns};
// These are the keys for the work line and must stay paired with WorkLine. Sorting a split with
// the season keys would list players in season order beside figures for, say, a single week.
const CDecisionKeys SPLIT_KEYS{ComparePlayersRecentEra,
                               ComparePlayersRecentGamesPitched,
                               ComparePlayersRecentGamesStarted,
                               ComparePlayersRecentWins,
                               ComparePlayersRecentLosses,
                               ComparePlayersRecentSaves,
                               ComparePlayersRecentInningsPitched,
                               ComparePlayersRecentHitsAllowed,
                               ComparePlayersRecentRunsAllowed,
                               ComparePlayersRecentEarnedRuns};

std::vector<CBoardRow> OverallRows() {
    using L = SeasonLine;
    // Passing the joined form makes all innings on the season boards look alike. Boards 0 to 9
    // come from here and the list below carries on from 10, so the numbers stay unbroken up to 19.
    std::vector<CBoardRow> rows = DecisionRows<L>(SEASON_KEYS, L::IP);
    // Local names that match the captions, so that the order of each row can be checked against
    // its header at a glance.
    const CBoardFigure OAVG = L::AVG, OOBP = L::OBP, OSLG = L::SLG;
    // The sorted figure leads and the others keep a settled order after it, so doubles, triples
    // and home runs change places from board to board. The starting number is 30 on boards 13 to
    // 15 and 29 on the opponents' boards: 29 + 5 = 34, the character where OAVG ends. Numbers from
    // 11 up mean other boards in SplitRows; 11 is hit batsmen here but strikeouts there.
    Append(rows, {
                     {10,
                      " Bases on Balls :",
                      "6  Pos  Player               BB   K    IP  BB/9",
                      ComparePlayersWalksAllowed,
                      28,
                      {L::BB, L::K, L::IP, Decimal(WalksPerNine, 5, 1)}},
                     {11,
                      " Hit Batsmen :",
                      "6  Pos  Player               HP    IP",
                      ComparePlayersHitBatsmen,
                      28,
                      {HP, L::IP}},
                     {12,
                      " Strikeouts :",
                      "6  Pos  Player                K  BB    IP   K/9",
                      ComparePlayersStrikeoutsPitched,
                      28,
                      {L::K, L::BB, L::IP, Decimal(StrikeoutsPerNine, 5, 1)}},
                     {13,
                      " Doubles Allowed :",
                      "6  Pos  Player                DA TA HR   BF   ERA",
                      ComparePlayersDoublesAllowed,
                      30,
                      {L::D2, L::T2, L::HR2, BF, L::ERA}},
                     {14,
                      " Triples Allowed :",
                      "6  Pos  Player                TA DA HR   BF   ERA",
                      ComparePlayersTriplesAllowed,
                      30,
                      {L::T2, L::D2, L::HR2, BF, L::ERA}},
                     {15,
                      " Homeruns Allowed :",
                      "6  Pos  Player                HR TA DA   BF   ERA  HR/9",
                      ComparePlayersHomeRunsAllowed,
                      30,
                      {L::HR2, L::T2, L::D2, BF, L::ERA, Decimal(HomeRunsPerNine, 5, 1)}},
                     {16,
                      " Batters Faced :",
                      "6  Pos  Player                BF   AB    IP",
                      ComparePlayersBattersFaced,
                      28,
                      {BF, AB4, L::IP}},
                     {17,
                      "Opponents AVG :",
                      "6  Pos  Player                OAVG  OOBP  OSLG   BF  HA  BB   ERA",
                      ComparePlayersOpponentsAverage,
                      29,
                      {OAVG, OOBP, OSLG, BF, L::HA, L::BB, L::ERA}},
                     {18,
                      "Opponents OBP :",
                      "6  Pos  Player                OOBP  OAVG  OSLG   BF  HA  BB   ERA",
                      ComparePlayersOpponentsOnBasePct,
                      29,
                      {OOBP, OAVG, OSLG, BF, L::HA, L::BB, L::ERA}},
                     {19,
                      "Opponents SLG :",
                      "6  Pos  Player                OSLG  OOBP  OAVG   BF  HA  BB   ERA",
                      ComparePlayersOpponentsSluggingPct,
                      29,
                      {OSLG, OOBP, OAVG, BF, L::HA, L::BB, L::ERA}},
                 });
    return rows;
}

std::vector<CBoardRow> SecondOverallRows() {
    using L = SeasonLine;
    // Copies under short names for the figures this group repeats most; the games figure is used
    // on just two boards and stays written in full.
    const CBoardFigure ERA = L::ERA, SV = L::SV, GS = L::GS, CG = L::CG, SHO = L::SHO;
    // Boards come in families that show the same figures with a different one in front: complete
    // games, quality starts, saves, relief work, runners left and inherited runners. A figure
    // added to one member of a family usually belongs on the others, and each of them has its own
    // header to respace.
    return {
        {0,
         "Complete Games:",
         "6  Pos  Player                CG   CG% SHO GS",
         ComparePlayersCompleteGames,
         30,
         {CG, CG_PCT, SHO, GS}},
        {1,
         "Complete Games % :",
         "6  Pos  Player                  CG% CG SHO GS",
         ComparePlayersCompleteGamePct,
         30,
         {CG_PCT, CG, SHO, GS}},
        {2,
         "Shutouts :",
         "6  Pos  Player                SHO   CG% CG GS",
         ComparePlayersShutouts,
         30,
         {SHO, CG_PCT, CG, GS}},
        {3,
         "Quality Starts:",
         "6  Pos  Player                QS   QS% SHO GS   ERA",
         ComparePlayersQualityStarts,
         30,
         {QS, QS_PCT, SHO, GS, ERA}},
        {4,
         "Quality Starts % :",
         "6  Pos  Player                  QS% QS SHO GS   ERA",
         ComparePlayersQualityStartPct,
         30,
         {QS_PCT, QS, SHO, GS, ERA}},
        {5,
         "Holds :",
         "6  Pos  Player               HLD  RA SVO SV   ERA",
         ComparePlayersHolds,
         30,
         {HLD, RA, SVO, SV, ERA}},
        // SVO is one column narrower here than on the other boards.
        {6,
         "Save Opportunities :",
         "6  Pos  Player               SVO SV   SV%   ERA",
         ComparePlayersSaveOpportunities,
         30,
         {Count(Svo, 2), SV, SV_PCT, ERA}},
        {7,
         "Blown Saves :",
         "6  Pos  Player                BSV SVO SV   SV%   ERA",
         ComparePlayersBlownSaves,
         30,
         {BSV, SVO, SV, SV_PCT, ERA}},
        {8,
         "Save % :",
         "6  Pos  Player                  SV% BSV SVO SV   ERA",
         ComparePlayersSavePct,
         30,
         {SV_PCT, BSV, SVO, SV, ERA}},
        {9,
         "Games Finished :",
         "6  Pos  Player                  GF  RA   G",
         ComparePlayersGamesFinished,
         30,
         {GF, RA, L::G}},
        {10,
         "Relief Appearances :",
         "6  Pos  Player                  RA  GF   G",
         ComparePlayersReliefAppearances,
         30,
         {RA, GF, L::G}},
        {11,
         "Runners Left :",
         "6  Pos  Player                 RL RLS  RLS%",
         ComparePlayersRunnersLeft,
         30,
         {RL, RLS, RLS_PCT}},
        {12,
         "Runners Left that scored:",
         "6  Pos  Player                RLS  RL  RLS%",
         ComparePlayersRunnersLeftScored,
         30,
         {RLS, RL, RLS_PCT}},
        {13,
         "Runners Left Scored % :",
         "6  Pos  Player                 RLS% RLS  RL",
         ComparePlayersRunnersLeftScoredPct,
         30,
         {RLS_PCT, RLS, RL}},
        {14,
         "Inherited Runners :",
         "6  Pos  Player                 IR IRS  IRS%",
         ComparePlayersInheritedRunners,
         30,
         {IR, IRS, IRS_PCT}},
        {15,
         "Inherited Runners that scored:",
         "6  Pos  Player                IRS  IR  IRS%",
         ComparePlayersInheritedRunnersScored,
         30,
         {IRS, IR, IRS_PCT}},
        {16,
         "Inherited Runners Scored % :",
         "6  Pos  Player                 IRS% IRS  IR",
         ComparePlayersInheritedRunnersScoredPct,
         30,
         {IRS_PCT, IRS, IR}},
    };
}

std::vector<CBoardRow> ThirdOverallRows() {
    // Wrapped at four columns here, against five in OverallRows. The captions are set five
    // characters apart, a blank plus four, so R/9 ends at 30 + 4 = 34 and H/9 at 39. Using the
    // wider form would push each later figure one more column to the right of its caption.
    const CBoardFigure R9 = Decimal(RunnersPerNine, 4, 1), H9 = Decimal(HitsPerNine, 4, 1),
                       HR9 = Decimal(HomeRunsPerNine, 4, 1), BB9 = Decimal(WalksPerNine, 4, 1),
                       K9 = Decimal(StrikeoutsPerNine, 4, 1);
    // A board is known by the number in its row, not by its place in the vector. The numbers skip
    // 9, so board 10 is the tenth row, at index 9, and board 16 is at index 15. Look rows up by
    // number, and leave the gap when adding boards, or the later numbers would no longer match.
    // Board 0 sorts by the same key as board 16 of the first group.
    return {
        {0,
         "Batters Faced:",
         "6  Pos  Player                  BF   AB",
         ComparePlayersBattersFaced,
         30,
         {BF, AB4}},
        {1,
         "At Bats :",
         "6  Pos  Player                  AB   BF",
         ComparePlayersAtBatsAgainst,
         30,
         {AB4, BF}},
        {2,
         "Sacrifice Flies Allowed:",
         "6  Pos  Player                SF SH WP BK",
         ComparePlayersSacrificeFliesAllowed,
         30,
         {SF, SH, WP, BK}},
        {3,
         "Sacrifice Hits Allowed:",
         "6  Pos  Player                SH SF WP BK",
         ComparePlayersSacrificeHitsAllowed,
         30,
         {SH, SF, WP, BK}},
        {4,
         "Wild Pitches:",
         "6  Pos  Player                WP SH SF BK",
         ComparePlayersWildPitches,
         30,
         {WP, SH, SF, BK}},
        {5, "Balks:", "6  Pos  Player                BK WP SH SF", ComparePlayersBalks, 30, {BK, WP, SH, SF}},
        {6,
         "Stolen Bases Allowed:",
         "6  Pos  Player                SB CS DP",
         ComparePlayersStolenBasesAllowed,
         30,
         {SB, CS, DP}},
        {7,
         "Caught Stealing:",
         "6  Pos  Player                CS SB DP",
         ComparePlayersRunnersCaughtStealing,
         30,
         {CS, SB, DP}},
        {8,
         "Double Plays Induced:",
         "6  Pos  Player                DP SB CS",
         ComparePlayersDoublePlaysInduced,
         30,
         {DP, SB, CS}},
        // There is no board 9.
        {10,
         "Runners per 9 Innings:",
         "6  Pos  Player                 R/9  H/9 HR/9 BB/9  K/9  CERA",
         ComparePlayersRunsPerNine,
         30,
         {R9, H9, HR9, BB9, K9, CERA}},
        {11,
         "Hits per 9 Innings:",
         "6  Pos  Player                 H/9  R/9 HR/9 BB/9  K/9  CERA",
         ComparePlayersHitsPerNine,
         30,
         {H9, R9, HR9, BB9, K9, CERA}},
        {12,
         "HR Allowed per 9 Innings:",
         "6  Pos  Player                HR/9  R/9  H/9 BB/9  K/9  CERA",
         ComparePlayersHomeRunsPerNine,
         30,
         {HR9, R9, H9, BB9, K9, CERA}},
        {13,
         "BB Allowed per 9 Innings:",
         "6  Pos  Player                BB/9  R/9  H/9 HR/9  K/9  CERA",
         ComparePlayersWalksPerNine,
         30,
         {BB9, R9, H9, HR9, K9, CERA}},
        {14,
         "Strikeouts per 9 Innings:",
         "6  Pos  Player                 K/9  R/9  H/9 HR/9 BB/9  CERA",
         ComparePlayersStrikeoutsPerNine,
         30,
         {K9, R9, H9, HR9, BB9, CERA}},
        {15,
         "Components ERA:",
         "6  Pos  Player                 CERA  R/9  H/9 HR/9 BB/9  K/9",
         ComparePlayersComponentEra,
         30,
         {CERA, R9, H9, HR9, BB9, K9}},
        {16,
         "Run Support / Game :",
         "6  Pos  Player               RS/G  RS GS",
         ComparePlayersRunSupportPerGame,
         30,
         {RS_G, RS, SeasonLine::GS}},
    };
}

// Batting against by hand, read from the work line.
std::vector<CBoardRow> AgainstRows() {
    using L = WorkLine;
    // At bats are prepared at two widths. The first three boards put AB after three blanks or lead
    // with it and need 4 columns; the walks and strikeouts boards have just two blanks before it
    // and need 3. The short names mirror the captions, with H standing for hits allowed.
    const CBoardFigure AVG = L::AVG, AB = Count(L::AtBats, 4), AB3 = Count(L::AtBats, 3), H = L::HA,
                       D = L::D2, T = L::T2, HR = L::HR2, RBI = Count(L::Rbi, 3), BB = L::BB, K = L::K,
                       OBP = L::OBP, SLG = L::SLG;
    // The sort keys must look at the same work line as the figures, so the rows hold for whichever
    // hand was copied in last. The title names only the figure; the hand comes from the caption in
    // HAND_SPLITS, which keeps one set of rows enough for both.
    return {
        {0,
         "Batting AVG Against:",
         "6  Pos  Player                  AVG   AB   H 2B 3B HR RBI  BB   K",
         ComparePlayersRecentAverageAgainst,
         30,
         {AVG, AB, H, D, T, HR, RBI, BB, K}},
        {1,
         "AB :",
         "6  Pos  Player                  AB   AVG   H 2B 3B HR RBI  BB   K",
         ComparePlayersRecentAtBatsAgainst,
         30,
         {AB, AVG, H, D, T, HR, RBI, BB, K}},
        {2,
         "Hits Against:",
         "6  Pos  Player                  H   AVG   AB 2B 3B HR RBI  BB   K",
         ComparePlayersRecentHitsAllowed,
         30,
         {H, AVG, AB, D, T, HR, RBI, BB, K}},
        {3,
         "2B Against:",
         "6  Pos  Player                2B 3B HR   H   AVG",
         ComparePlayersRecentDoublesAllowed,
         30,
         {D, T, HR, H, AVG}},
        {4,
         "3B Against:",
         "6  Pos  Player                3B 2B HR   H   AVG",
         ComparePlayersRecentTriplesAllowed,
         30,
         {T, D, HR, H, AVG}},
        {5,
         "HR Against:",
         "6  Pos  Player                HR 3B 2B   H   AVG",
         ComparePlayersRecentHomeRunsAllowed,
         30,
         {HR, T, D, H, AVG}},
        {6,
         "RBI Against:",
         "6  Pos  Player                RBI 2B 3B HR   H   AVG",
         ComparePlayersRecentRbiAgainst,
         30,
         {RBI, D, T, HR, H, AVG}},
        {7,
         "Bases on Balls:",
         "6  Pos  Player                 BB   K  AB",
         ComparePlayersRecentWalksAllowed,
         30,
         {BB, K, AB3}},
        {8,
         "Strikeouts :",
         "6  Pos  Player                  K  BB  AB",
         ComparePlayersRecentStrikeoutsPitched,
         30,
         {K, BB, AB3}},
        {9,
         "On Base % :",
         "6  Pos  Player                  OBP   SLG   AVG",
         ComparePlayersRecentOnBasePctAgainst,
         30,
         {OBP, SLG, AVG}},
        {10,
         "Slugging % :",
         "6  Pos  Player                  SLG   OBP   AVG",
         ComparePlayersRecentSluggingPctAgainst,
         30,
         {SLG, OBP, AVG}},
    };
}

// The fourteen boards of the weekly and monthly, home and road and minor-league splits.
std::vector<CBoardRow> SplitRows() {
    using L = WorkLine;
    // The split form is passed for boards 6 to 9, and the two innings boards added below use it as
    // well. Boards 0 to 2 keep the joined form fixed inside DecisionRows.
    std::vector<CBoardRow> rows = DecisionRows<L>(SPLIT_KEYS, L::IP_SPLIT);
    // Fewer boards follow than on the season line, numbered on from 10 without a gap to 13. Walks
    // and strikeouts drop the per-nine column here, since those rates are read from the season
    // line and would not describe the split.
    Append(rows, {
                     {10,
                      " Bases on Balls :",
                      "6  Pos  Player               BB   K    IP",
                      ComparePlayersRecentWalksAllowed,
                      28,
                      {L::BB, L::K, L::IP_SPLIT}},
                     {11,
                      " Strikeouts :",
                      "6  Pos  Player                K  BB    IP",
                      ComparePlayersRecentStrikeoutsPitched,
                      28,
                      {L::K, L::BB, L::IP_SPLIT}},
                     {12,
                      " Complete Games :",
                      "6  Pos  Player              CG SHO GS",
                      ComparePlayersRecentCompleteGames,
                      28,
                      {L::CG, L::SHO, L::GS}},
                     {13,
                      " Shutouts :",
                      "6  Pos  Player              SHO CG GS",
                      ComparePlayersRecentShutouts,
                      28,
                      {L::SHO, L::CG, L::GS}},
                 });
    return rows;
}

// This week, last week, then one split a month from April: two before April, at most eight.
int WeeklyMonthlySplitCount() {
    // With no league loaded the month counts as 0, so the result below is the minimum of two and
    // not a read through a null pointer.
    const int month = g_league ? g_league->m_month : 0;
    // Month 4 gives 3: both weeks and March/April. Month 5 gives 4, month 8 gives 7, and month 9
    // gives 8, which takes in September/October. Month 10 would give 9 and is held at 8, the
    // number of entries in CALENDAR_SPLITS; months 0 to 3 are raised to 2. Change the upper bound
    // together with that table.
    return std::clamp(month - 1, 2, 8);
}

// Counts only games that ended in a win or a loss at home: 20 wins and 15 losses give 35, whatever
// the team did away. The venue splits carry this count because a whole-season total would cover
// both halves of the schedule.
int HomeDecisions(const CTeam& team) { return team.m_homeWins + team.m_homeLosses; }
// The counterpart for away games; it must stay paired with the lambda that copies the away line,
// or the count and the figures would describe different games.
int RoadDecisions(const CTeam& team) { return team.m_awayWins + team.m_awayLosses; }

// Each lambda overwrites the player's work line, so it has to run for every player on the board
// before the rows are sorted or written. There is one work line per player, which means a split
// must be finished before the next is copied in, and nothing here puts the earlier contents back.
// The caption has a blank at both ends so that it can be joined to other text.
const std::vector<CBoardSplit> HAND_SPLITS = {
    {" against RHB ", [](CPlayer& p) { p.m_recentPitching = p.m_pitchingVsRight; }},
    {" against LHB ", [](CPlayer& p) { p.m_recentPitching = p.m_pitchingVsLeft; }},
};
// The order matters, as WeeklyMonthlySplitCount gives only a number of entries, counted from the
// front. In May it gives 4: two weeks, March/April and May. Month lines start at index 0 for
// March/April, and the last one, index 5, holds September and October together. A split inserted
// in the middle would shift what each count covers.
const std::vector<CBoardSplit> CALENDAR_SPLITS = {
    {" This Week ", [](CPlayer& p) { p.m_recentPitching = p.m_pitchingThisWeek; }},
    {" Last Week ", [](CPlayer& p) { p.m_recentPitching = p.m_pitchingLastWeek; }},
    {" March/April ", [](CPlayer& p) { p.m_recentPitching = p.m_pitchingByMonth[0]; }},
    {" May ", [](CPlayer& p) { p.m_recentPitching = p.m_pitchingByMonth[1]; }},
    {" June ", [](CPlayer& p) { p.m_recentPitching = p.m_pitchingByMonth[2]; }},
    {" July ", [](CPlayer& p) { p.m_recentPitching = p.m_pitchingByMonth[3]; }},
    {" August ", [](CPlayer& p) { p.m_recentPitching = p.m_pitchingByMonth[4]; }},
    {" September/October ", [](CPlayer& p) { p.m_recentPitching = p.m_pitchingByMonth[5]; }},
};
// The only splits here with a third member, the team's decisions at that venue. The other tables
// leave it out and so get its default.
const std::vector<CBoardSplit> VENUE_SPLITS = {
    {" at Home ", [](CPlayer& p) { p.m_recentPitching = p.m_pitchingHome; }, HomeDecisions},
    {" on the Road ", [](CPlayer& p) { p.m_recentPitching = p.m_pitchingAway; }, RoadDecisions},
};
// Index 0 is the highest level, AAA, and 2 the lowest, A. Each copy replaces the work line just as
// the other splits do, so these boards can share the rows of SplitRows.
const std::vector<CBoardSplit> MINOR_SPLITS = {
    {" in AAA Minor League ", [](CPlayer& p) { p.m_recentPitching = p.m_minorPitching[0]; }},
    {" in AA Minor League ", [](CPlayer& p) { p.m_recentPitching = p.m_minorPitching[1]; }},
    {" in A Minor League ", [](CPlayer& p) { p.m_recentPitching = p.m_minorPitching[2]; }},
};

// The index is a template argument so that each streak gets a plain function that fits a Value
// pointer; a lambda capturing the index would not. It is not checked against the size of the
// array.
template <int I> double Streak(const CPlayer& p) { return p.m_streaks[I]; }
// Streak and High both accept any int, so a streak index given to High compiles and reads an
// unrelated entry. Match STREAK_ names with Streak and CAREER_HIGH_ names with High.
template <int I> double High(const CPlayer& p) { return p.m_careerHighs[I]; }

// Season streaks on boards 0 to 12, career highs on 13 to 17.
std::vector<CBoardRow> StreakRows() {
    // RLWS and RLLS come from the career highs, while LWS and LLS come from the season streaks.
    // The headers of boards 13 to 17 nevertheless print the captions LWS and LLS, so the board
    // decides which is meant. Widths differ too: 3 for the overall streaks, 4 for those by venue
    // and for the career figures.
    const CBoardFigure LWS = Count(Streak<STREAK_LONGEST_WINNING>, 3),
                       CWS = Count(Streak<STREAK_CURRENT_WINNING>, 3),
                       LLS = Count(Streak<STREAK_LONGEST_LOSING>, 3),
                       CLS = Count(Streak<STREAK_CURRENT_LOSING>, 3),
                       LHWS = Count(Streak<STREAK_LONGEST_HOME_WINNING>, 4),
                       CHWS = Count(Streak<STREAK_CURRENT_HOME_WINNING>, 4),
                       LAWS = Count(Streak<STREAK_LONGEST_AWAY_WINNING>, 4),
                       CAWS = Count(Streak<STREAK_CURRENT_AWAY_WINNING>, 4),
                       LHLS = Count(Streak<STREAK_LONGEST_HOME_LOSING>, 4),
                       CHLS = Count(Streak<STREAK_CURRENT_HOME_LOSING>, 4),
                       LALS = Count(Streak<STREAK_LONGEST_AWAY_LOSING>, 4),
                       CALS = Count(Streak<STREAK_CURRENT_AWAY_LOSING>, 4),
                       CSVO = Count([](const CPlayer&p) { return double(p.m_consecutiveSavesConverted); }, 4),
                       KG = Count(High<CAREER_HIGH_STRIKEOUTS>, 4),
                       BBG = Count(High<CAREER_HIGH_WALKS_ALLOWED>, 4),
                       HAG = Count(High<CAREER_HIGH_HITS_ALLOWED>, 4),
                       RLWS = Count(High<CAREER_HIGH_WINNING_STREAK>, 4),
                       RLLS = Count(High<CAREER_HIGH_LOSING_STREAK>, 4);
    // Nothing here reads the work line, so these boards need no split copied in first. Winning and
    // losing boards show both kinds of streak, the sorted one first; the venue boards stay with
    // one kind and set home beside away. Board 12 alone adds season figures, saves and ERA, to a
    // figure from outside both arrays.
    return {
        {0,
         "Longest Winning Streak:",
         "6  Pos  Player                LWS CWS LLS CLS",
         ComparePlayersLongestWinningStreak,
         30,
         {LWS, CWS, LLS, CLS}},
        {1,
         "Current Winning Streak:",
         "6  Pos  Player                CWS LWS LLS CLS",
         ComparePlayersCurrentWinningStreak,
         30,
         {CWS, LWS, LLS, CLS}},
        {2,
         "Longest Losing Streak:",
         "6  Pos  Player                LLS CLS LWS CWS",
         ComparePlayersLongestLosingStreak,
         30,
         {LLS, CLS, LWS, CWS}},
        {3,
         "Current Losing Streak:",
         "6  Pos  Player                CLS LLS LWS CWS",
         ComparePlayersCurrentLosingStreak,
         30,
         {CLS, LLS, LWS, CWS}},
        {4,
         "Longest Home Winning Streak:",
         "6  Pos  Player                LHWS CHWS LAWS CAWS",
         ComparePlayersLongestHomeWinningStreak,
         30,
         {LHWS, CHWS, LAWS, CAWS}},
        {5,
         "Current Home Winning Streak:",
         "6  Pos  Player                CHWS LHWS LAWS CAWS",
         ComparePlayersCurrentHomeWinningStreak,
         30,
         {CHWS, LHWS, LAWS, CAWS}},
        {6,
         "Longest Away Winning Streak:",
         "6  Pos  Player                LAWS CAWS LHWS CHWS",
         ComparePlayersLongestAwayWinningStreak,
         30,
         {LAWS, CAWS, LHWS, CHWS}},
        {7,
         "Current Away Winning Streak:",
         "6  Pos  Player                CAWS LAWS LHWS CHWS",
         ComparePlayersCurrentAwayWinningStreak,
         30,
         {CAWS, LAWS, LHWS, CHWS}},
        {8,
         "Longest Home Losing Streak:",
         "6  Pos  Player                LHLS CHLS LALS CALS",
         ComparePlayersLongestHomeLosingStreak,
         30,
         {LHLS, CHLS, LALS, CALS}},
        {9,
         "Current Home Losing Streak:",
         "6  Pos  Player                CHLS LHLS LALS CALS",
         ComparePlayersCurrentHomeLosingStreak,
         30,
         {CHLS, LHLS, LALS, CALS}},
        {10,
         "Longest Away Losing Streak:",
         "6  Pos  Player                LALS CALS LHLS CHLS",
         ComparePlayersLongestAwayLosingStreak,
         30,
         {LALS, CALS, LHLS, CHLS}},
        {11,
         "Current Away Losing Streak:",
         "6  Pos  Player                CALS LALS LHLS CHLS",
         ComparePlayersCurrentAwayLosingStreak,
         30,
         {CALS, LALS, LHLS, CHLS}},
        // The header sets ERA one column left of where the row writes it.
        {12,
         "Consecutive SVO converted:",
         "6  Pos  Player                CSVO SV  ERA",
         ComparePlayersConsecutiveSavesConverted,
         30,
         {CSVO, SeasonLine::SV, SeasonLine::ERA}},
        {13,
         "Most K's in a Game:",
         "6  Pos  Player                 K/G BB/G HA/G  LWS  LLS",
         ComparePlayersMostStrikeoutsInGame,
         30,
         {KG, BBG, HAG, RLWS, RLLS}},
        {14,
         "Most BB's in a Game:",
         "6  Pos  Player                BB/G  K/G HA/G  LWS  LLS",
         ComparePlayersMostWalksInGame,
         30,
         {BBG, KG, HAG, RLWS, RLLS}},
        {15,
         "Most Hits Allowed in a Game:",
         "6  Pos  Player                HA/G  K/G BB/G  LWS  LLS",
         ComparePlayersMostHitsAllowedInGame,
         30,
         {HAG, KG, BBG, RLWS, RLLS}},
        {16,
         "Longest Winning Streak of Career:",
         "6  Pos  Player                 LWS  LLS BB/G  K/G HA/G",
         ComparePlayersCareerLongestWinningStreak,
         30,
         {RLWS, RLLS, BBG, KG, HAG}},
        {17,
         "Longest Losing Streak of Career:",
         "6  Pos  Player                 LLS  LWS BB/G  K/G HA/G",
         ComparePlayersCareerLongestLosingStreak,
         30,
         {RLLS, RLWS, BBG, KG, HAG}},
    };
}

// For groups whose figures are read straight from the player, with nothing to copy beforehand.
// Rows that read the work line must go through Split instead, or they would show whatever split
// was copied last.
CBoardSection Plain(int group, std::vector<CBoardRow> rows) {
    // The empty list and the null count go together: no splits, and nothing to limit. The rows are
    // moved on, as the parameter is already this function's own copy.
    return {LEADERS_MODE_PITCHING, group, EPoolRule::Qualified, ETitleStyle::Title, {}, nullptr,
            std::move(rows)};
}
// The count is passed as a function, not as a number, so that the month is read when it is called
// and not when the section is built. A null count is given for tables that do not depend on the
// calendar.
CBoardSection Split(int group, const std::vector<CBoardSplit>& splits, int (*count)(),
                    std::vector<CBoardRow> rows) {
    // The title style differs from Plain because the same rows serve several splits, and the
    // split's caption has to tell their reports apart.
    return {LEADERS_MODE_PITCHING, group, EPoolRule::Qualified, ETitleStyle::SplitThenTitle, splits, count,
            std::move(rows)};
}
} // namespace

// Adds eight sections, groups 0 to 7, at the end of the caller's list without clearing it; a
// second call on the same list would add them all again. The split tables are filled during
// start-up, so this must not be called from a static initialiser in another source file, where
// they may still be empty.
void AddPitchingSections(std::vector<CBoardSection>& sections) {
    // Built once and then copied into three sections, since Split takes its rows by value. These
    // calls must not move from it, or the later groups would be left without boards.
    const std::vector<CBoardRow> splitRows = SplitRows();
    // The group number goes with CMD_LEADERS_GROUP_BASE, so group 0 answers to command 100 and
    // group 7 to 107. Renumbering a group here means changing its category button as well.
    sections.push_back(Plain(0, OverallRows()));
    sections.push_back(Plain(1, SecondOverallRows()));
    sections.push_back(Plain(2, ThirdOverallRows()));
    // Batting against one hand has its own eleven boards, numbered 0 to 10, and not the fourteen
    // shared by the other splits.
    sections.push_back(Split(3, HAND_SPLITS, nullptr, AgainstRows()));
    // The one section with a count function, because months still to come have no figures yet; the
    // other split tables apply in full all season.
    sections.push_back(Split(4, CALENDAR_SPLITS, WeeklyMonthlySplitCount, splitRows));
    sections.push_back(Split(5, VENUE_SPLITS, nullptr, splitRows));
    // Streaks sit between two split groups yet use Plain, as their figures come from the player's
    // streaks, career highs and season line.
    sections.push_back(Plain(6, StreakRows()));
    sections.push_back(Split(7, MINOR_SPLITS, nullptr, splitRows));
}
