// The team overview's right half, worked out afresh at every draw: today's and the last game
// from the schedule, the players' recent form from their game logs, and the line of the week.
#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "common/InningRate.h"
#include "common/helpers.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Ratings.h"
#include "league/ScheduleDay.h"
#include "league/Team.h"
#include "season/NewSeason.h"
#include "teamscreens/TeamOverviewScreen.h"
#include "ui/drawing.h"

namespace {
constexpr int BLACK = 0;
constexpr int DARK_BLUE = 1;
constexpr int RED = 2;
constexpr int GREEN = 3;
constexpr int YELLOW = 6;
constexpr int BLUE = 10;
constexpr int WHITE = 100;

// A second game of the team on one day is drawn this much lower and further right.
constexpr int NEXT_SLOT_DOWN = 30;
constexpr int NEXT_SLOT_RIGHT = 5;
// The last game is looked for today and on this many days before.
constexpr int LAST_GAME_DAYS_BACK = 31;
constexpr int LINE_OF_THE_WEEK_DAYS = 5;
constexpr int FORM_LIST_MAX = 4;

// Form judgement: a batter needs more logged games than this and is judged on a window of
// five; a pitcher more than three and a window of three.
constexpr int BATTER_LOGGED_GAMES = 7;
constexpr int BATTER_WINDOW = 5;
constexpr int PITCHER_LOGGED_GAMES = 3;
constexpr int PITCHER_WINDOW = 3;

double Finite(double x) { return std::isfinite(x) ? x : 0.0; }

void Text(int x, int y, int color, const std::string& text) {
    SetTextColorIndex(color);
    DrawScreenText(x, y, text);
}

bool BelongsTo(const CScheduledGame& game, int team) {
    return !game.IsFree() && (game.m_homeTeam == team || game.m_visitingTeam == team);
}

int Opponent(const CScheduledGame& game, int team) {
    return game.m_homeTeam == team ? game.GetVisitingTeam() : game.GetHomeTeam();
}

// A team of a slot, loaded; empty for a number outside the league.
std::unique_ptr<CTeam> LoadSlotTeam(int number) {
    auto team = std::make_unique<CTeam>();
    if (g_league && number >= 1 && number <= g_league->GetTeamCount())
        team->Load(number);
    return team;
}

std::string TeamLabel(const CTeam& team) {
    const std::string nickname = team.GetNickname();
    return nickname.empty() ? team.GetName() : nickname;
}

// One side of today's game: its name and record, and its probable starter below.
void DrawTodaysSide(int number, int y, const std::string& prefix, int dx, int dy) {
    if (number == 0)
        return;
    const std::unique_ptr<CTeam> team = LoadSlotTeam(number);
    const std::string nickname = team->GetNickname();
    const std::string record = " (" + IntToString(team->m_wins) + "-" + IntToString(team->m_losses) + ")";
    Text((nickname.empty() ? 600 : 605) + dx, y + dy, team->m_isHumanManaged ? RED : BLACK,
         prefix + TeamLabel(*team) + record);
    team->BuildActiveRosterList();
    const CPlayer* starter = team->FindPlayer(team->m_rotation[team->GetNextStarter() - 1]);
    if (starter == nullptr)
        return;
    const CSeasonPitchingLine& season = starter->m_seasonPitching;
    Text(600 + dx, y + 15 + dy, DARK_BLUE,
         std::string(1, starter->m_throws) + " " + starter->FirstName() + " " + starter->LastName() + " (" +
             IntToString(season.m_wins) + "-" + IntToString(season.m_losses) + ", " +
             FormatEra(season) + ")");
}

// "W : " or "L : " and the deciding pitcher of one side; no line when the id names nobody.
void DrawDecision(int y, bool won, const CScheduledGame& game, int dx, int dy) {
    const CPlayer* pitcher = PlayerById(won ? game.m_winningPitcher : game.m_losingPitcher);
    if (pitcher == nullptr)
        return;
    Text(830 + dx, y + dy, DARK_BLUE,
         (won ? "W : " : "L : ") + pitcher->FirstName() + " " + pitcher->LastName());
}

void DrawLastGameSide(int number, int y, const std::string& prefix, int runs, int otherRuns, int dx, int dy) {
    if (number == 0)
        return;
    const std::unique_ptr<CTeam> team = LoadSlotTeam(number);
    Text(815 + dx, y + dy, runs > otherRuns ? GREEN : RED, prefix + TeamLabel(*team));
    Text(950 + dx, y + dy, BLACK, IntToString(runs));
}

double BattingScore(const CBattingLogEntry& game) {
    return game.m_hits + 0.5 * game.m_runs + game.m_rbi + 0.7 * game.m_homeRuns;
}

double PitchingScore(const CPitchingLogEntry& game) {
    return game.m_innings - 1.2 * game.m_runs - 0.2 * game.m_hits + 0.1 * game.m_strikeouts +
           (game.m_decision == 1 ? 1 : 0);
}

// Newest first while the game lies at most five days back; a higher score than the best so
// far takes the place.
template <typename Entry, typename Score>
void ScanLog(std::span<const Entry> log, int dayNumber, const CPlayer& player, Score score,
             CLineOfTheWeek& best, const Entry* CLineOfTheWeek::*slot) {
    for (auto game = log.rbegin(); game != log.rend(); ++game) {
        if (dayNumber - DayOfYear(game->m_day, game->m_month) > LINE_OF_THE_WEEK_DAYS)
            return;
        const double s = score(*game);
        if (s > best.score) {
            best = CLineOfTheWeek{};
            best.player = &player;
            best.*slot = &*game;
            best.score = s;
        }
    }
}
} // namespace

// ---- Today's and the last game ----------------------------------------------------------------

void CTeamOverviewScreen::DrawGamePanels() {
    const int number = m_team->m_number;
    const int today = g_league ? g_league->m_dayNumber : 0;
    SelectFontIndex(1);
    SetTextAlignment(TEXT_ALIGN_LEFT);

    CScheduleDay day;
    day.Load(today);
    int dx = 0;
    int dy = 0;
    bool found = false;
    for (const CScheduledGame& game : day.m_games) {
        if (!BelongsTo(game, number) || game.m_isPlayed)
            continue;
        DrawTeamLogo(Opponent(game, number), 640, 120, 100, 100);
        SelectPanelTile(14);
        DrawPanel(590, 110, 196, 120, 200);
        Text(597, 120, DARK_BLUE, "TODAYS GAME:");
        DrawTodaysSide(game.GetVisitingTeam(), 150, "", dx, dy);
        DrawTodaysSide(game.GetHomeTeam(), 185, "at ", dx, dy);
        // The position runs on: a second game of the day lands over the first.
        dx += NEXT_SLOT_RIGHT;
        dy += NEXT_SLOT_DOWN;
        found = true;
    }
    if (!found) {
        SelectPanelTile(14);
        DrawPanel(590, 110, 196, 120, 200);
        Text(597, 120, DARK_BLUE, "TODAYS GAME:");
        Text(597, 140, DARK_BLUE, "NONE");
    }

    found = false;
    dx = 0;
    dy = 0;
    for (int dayNumber = today; !found && dayNumber >= 1 && dayNumber >= today - LAST_GAME_DAYS_BACK;
         --dayNumber) {
        CScheduleDay past;
        past.Load(dayNumber);
        for (const CScheduledGame& game : past.m_games) {
            if (!BelongsTo(game, number) || !game.m_isPlayed)
                continue;
            DrawTeamLogo(Opponent(game, number), 850, 120, 100, 100);
            SelectPanelTile(14);
            DrawPanel(798, 110, 207, 120, 200);
            Text(805, 120, DARK_BLUE, "LAST GAME:");
            Text(900, 120, DARK_BLUE,
                 IntToString(past.m_month) + "/" + IntToString(past.m_dayOfMonth) + "/" +
                     IntToString(past.m_year) + ":");
            const bool visitorsWon = game.m_visitorRuns > game.m_homeRuns;
            const bool homeWon = game.m_homeRuns > game.m_visitorRuns;
            DrawLastGameSide(game.GetVisitingTeam(), 150, "", game.m_visitorRuns, game.m_homeRuns, dx, dy);
            if (game.m_innings > 9)
                Text(970 + dx, 150 + dy, BLACK, "(" + IntToString(game.m_innings) + ")");
            DrawDecision(168, visitorsWon, game, dx, dy);
            DrawLastGameSide(game.GetHomeTeam(), 185, "at ", game.m_homeRuns, game.m_visitorRuns, dx, dy);
            DrawDecision(201, homeWon, game, dx, dy);
            m_buttons.Add(965 + dx, 208 + dy, 1002 + dx, 226 + dy,
                          CMD_OVERVIEW_BOX_SCORE_BASE + game.m_gameId, false, "BOX");
            dx += NEXT_SLOT_RIGHT;
            dy += NEXT_SLOT_DOWN;
            found = true;
        }
    }
    if (!found) {
        SelectPanelTile(14);
        DrawPanel(798, 110, 207, 120, 200);
        Text(807, 120, DARK_BLUE, "LAST GAME:");
        Text(807, 140, DARK_BLUE, "NONE");
    }
}

// ---- Recent form ------------------------------------------------------------------------------

void JudgeRecentForm(CPlayer& player) {
    player.m_recentBatting = CBattingLine{};
    player.m_recentPitching = CPitchingLine{};
    player.m_hotCold = FORM_NONE;
    player.m_formGames = 0;
    if (!player.m_isPitcher) {
        const int logged = player.BattingLogCount();
        if (logged <= BATTER_LOGGED_GAMES)
            return;
        auto average = [&player](int games) {
            ComputeRecentBatting(player, games);
            return player.m_recentBatting.m_avg;
        };
        const double rated = Finite(player.m_battingRatings[0].m_avg);
        const double recent = average(BATTER_WINDOW);
        const CBattingLine& line = player.m_recentBatting;
        int best = 0;
        if (line.m_atBats > 10 && line.m_rbi >= 2 && recent > 1.2 * rated) {
            player.m_hotCold = FORM_HOT;
            best = ExtendStreak(BATTER_WINDOW, logged, recent, average, EStreakMiss::LOWER);
        } else if (line.m_atBats > 10 && recent < 0.7 * rated) {
            player.m_hotCold = FORM_COLD;
            best = ExtendStreak(BATTER_WINDOW, logged, recent, average, EStreakMiss::HIGHER);
        } else {
            return;
        }
        ComputeRecentBatting(player, best);
        player.m_formGames = static_cast<int16_t>(best);
        return;
    }
    const int logged = player.PitchingLogCount();
    if (logged <= PITCHER_LOGGED_GAMES)
        return;
    auto era = [&player](int games) {
        ComputeRecentPitching(player, games);
        return player.m_recentPitching.m_era;
    };
    const double recent = era(PITCHER_WINDOW);
    const CPitchingLine& line = player.m_recentPitching;
    const int wins = line.m_wins;
    const int losses = line.m_losses;
    const int saves = line.m_saves;
    const double rated = Finite(player.m_pitchingRatings[0].m_era);
    int best = 0;
    if ((wins > losses || saves > 3) && (wins > 1 || saves > 3) && recent < 3.5 && recent < 0.9 * rated) {
        player.m_hotCold = FORM_HOT;
        best = ExtendStreak(PITCHER_WINDOW, logged, recent, era, EStreakMiss::HIGHER);
    } else if (line.m_innings > 10 && losses > wins && recent > 1.2 * rated) {
        player.m_hotCold = FORM_COLD;
        best = ExtendStreak(PITCHER_WINDOW, logged, recent, era, EStreakMiss::LOWER);
    } else {
        return;
    }
    ComputeRecentPitching(player, best);
    player.m_formGames = static_cast<int16_t>(best);
}

std::string RecentFormLine(const CPlayer& player, bool hotList) {
    const std::string window = "Last " + IntToString(player.m_formGames) + " games: ";
    if (!player.m_isPitcher) {
        const CBattingLine& line = player.m_recentBatting;
        return window + IntToString(line.m_hits) + "-" + IntToString(line.m_atBats) + ", " +
               FormatDecimal(line.m_avg, 3) + ", " + IntToString(line.m_homeRuns) + " HR, " +
               IntToString(line.m_rbi) + " RBI.";
    }
    const CPitchingLine& line = player.m_recentPitching;
    std::string text = window + IntToString(line.m_wins) + "-" + IntToString(line.m_losses) + ", " +
                       FormatEra(line) + " ERA, " + IntToString(line.m_innings) + "." +
                       IntToString(line.m_thirds) + " IP";
    if (hotList && line.m_saves >= 3)
        return text + ", " + IntToString(line.m_saves) + " SV.";
    return text + ".";
}

void CTeamOverviewScreen::UpdateRecentForm() {
    for (CPlayer* player : m_team->m_players)
        if (player != nullptr)
            JudgeRecentForm(*player);
}

void CTeamOverviewScreen::DrawHotAndNotLists() {
    struct CFormList {
        int mark;
        int top;
        int nameColor;
    };
    constexpr CFormList LISTS[] = {{FORM_HOT, 293, YELLOW}, {FORM_COLD, 495, BLUE}};
    SelectFontIndex(1);
    SetTextAlignment(TEXT_ALIGN_LEFT);
    for (const CFormList& list : LISTS) {
        int shown = 0;
        for (const CPlayer* player : m_team->m_players) {
            if (player == nullptr || player->m_hotCold != list.mark)
                continue;
            if (shown == FORM_LIST_MAX)
                break;
            const int y = list.top + 33 * shown;
            SetTextColorIndex(list.nameColor);
            DrawShadowedText(675, y, player->FirstName() + " " + player->LastName());
            Text(675, y + 17, WHITE, RecentFormLine(*player, list.mark == FORM_HOT));
            ++shown;
        }
    }
}

// ---- Line of the week -------------------------------------------------------------------------

CLineOfTheWeek FindLineOfTheWeek(const std::vector<CPlayer*>& players, int dayNumber) {
    CLineOfTheWeek best;
    for (const CPlayer* player : players) {
        if (player == nullptr)
            continue;
        if (!player->m_isPitcher)
            ScanLog(player->BattingLog(), dayNumber, *player, BattingScore, best, &CLineOfTheWeek::batting);
        else
            ScanLog(player->PitchingLog(), dayNumber, *player, PitchingScore, best,
                    &CLineOfTheWeek::pitching);
    }
    return best;
}

void CTeamOverviewScreen::DrawLineOfTheWeek() {
    DrawTeamLogo(m_team->m_number, 743, 647, 100, 100);
    SelectPanelTile(14);
    DrawPanel(591, 645, 415, 107, 200);
    SelectFontIndex(1);
    SetTextAlignment(TEXT_ALIGN_CENTER);
    Text(798, 655, DARK_BLUE, "LINE OF THE WEEK:");

    const CLineOfTheWeek line = FindLineOfTheWeek(m_team->m_players, g_league ? g_league->m_dayNumber : 0);
    SetTextColorIndex(DARK_BLUE);
    if (line.player == nullptr) {
        DrawScreenText(798, 685, "NONE");
        return;
    }
    const int opponent = line.batting ? line.batting->m_opponent : line.pitching->m_opponent;
    const int month = line.batting ? line.batting->m_month : line.pitching->m_month;
    const int day = line.batting ? line.batting->m_day : line.pitching->m_day;
    DrawScreenText(798, 685,
                   line.player->FirstName() + " " + line.player->LastName() + " against " +
                       GetTeamName(opponent) + ", " + IntToString(month) + "/" + IntToString(day) + "/" +
                       IntToString(g_league ? g_league->m_year : 0));

    struct CColumn {
        int x;
        const char* heading;
        std::string value;
    };
    std::vector<CColumn> columns;
    if (const CPitchingLogEntry* game = line.pitching) {
        const std::string innings =
            IntToString(game->m_innings) + (game->m_thirds != 0 ? "." + IntToString(game->m_thirds) : "");
        columns = {{713, "IP", innings},
                   {743, "HA", IntToString(game->m_hits)},
                   {773, "R", IntToString(game->m_runs)},
                   {803, "ER", IntToString(game->m_earnedRuns)},
                   {833, "BB", IntToString(game->m_walks)},
                   {863, "K", IntToString(game->m_strikeouts)},
                   {903, "DEC", game->m_decision == 1 ? "WIN" : ""}};
    } else {
        const CBattingLogEntry& batting = *line.batting;
        columns = {{733, "AB", IntToString(batting.m_atBats)},
                   {773, "R", IntToString(batting.m_runs)},
                   {813, "H", IntToString(batting.m_hits)},
                   {853, "RBI", IntToString(batting.m_rbi)},
                   {893, "HR", IntToString(batting.m_homeRuns)}};
    }
    SetTextAlignment(TEXT_ALIGN_RIGHT);
    for (const CColumn& column : columns) {
        DrawScreenText(column.x, 710, column.heading);
        DrawScreenText(column.x, 725, column.value);
    }
}
