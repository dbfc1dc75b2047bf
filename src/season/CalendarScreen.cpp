// The calendar screen: its loop, its drawing and the games played or simulated one at a time.
#include "season/CalendarScreen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/InningRate.h"
#include "common/helpers.h"
#include "engine/ExportResults.h"
#include "engine/Game.h"
#include "gamescreen/BoxScoreViewer.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/LeagueUi.h"
#include "league/Player.h"
#include "league/RecordBook.h"
#include "league/ScheduleDay.h"
#include "league/Team.h"
#include "league/startup.h"
#include "league/texttables.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/window.h"
#include "results/GameImport.h"
#include "screens/LeagueMainScreen.h"
#include "season/AllStarGame.h"
#include "season/SimOptionsScreen.h"
#include "season/Standings.h"
#include "stats/BoxScore.h"
#include "ui/ScreenMenu.h"
#include "ui/commands.h"
#include "ui/display.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace {
constexpr int CELL_WIDTH = 300;
constexpr int CELL_HEIGHT = 90;
constexpr int CELL_STEP = 98;
constexpr int CELLS_PER_COLUMN = 6;

class CScreenCalendarDisplay : public CCalendarDisplay {
public:
    bool Draws() const override { return true; }
    void Present() override {
        PresentScreen();
        m_lastShown = GetTickCount();
        m_shown = true;
    }
    void PresentGameResult() override {
        // A bulk run plays hundreds of games a second; sending each one's picture to the
        // window would spend most of the run drawing pictures nobody can see.
        if (m_shown && GetTickCount() - m_lastShown < FRAME_MS)
            return;
        Present();
    }
    void Wait(int milliseconds) override { WaitTicks(milliseconds); }
    bool TakeWaitingMessage(CWindowMessage& message) override { return ::TakeWaitingMessage(message); }

private:
    static constexpr uint32_t FRAME_MS = 16;
    uint32_t m_lastShown = 0;
    bool m_shown = false;
};

bool IsLeagueTeam(int number) { return number >= 1 && number <= g_league->GetTeamCount(); }

void Text(int x, int y, int font, int color, const std::string& text) {
    SelectFontIndex(font);
    SetTextColorIndex(color);
    SetTextAlignment(TEXT_ALIGN_LEFT);
    DrawScreenText(x, y, text);
}

void Centered(int x, int y, int font, int color, const std::string& text) {
    SelectFontIndex(font);
    SetTextColorIndex(color);
    SetTextAlignment(TEXT_ALIGN_CENTER);
    DrawScreenText(x, y, text);
}

void CenteredShadowed(int x, int y, int font, int color, const std::string& text) {
    SelectFontIndex(font);
    SetTextColorIndex(color);
    SetTextAlignment(TEXT_ALIGN_CENTER);
    DrawShadowedText(x, y, text);
}

std::string ShownName(const CTeam& team) {
    const std::string nickname = team.GetNickname();
    return nickname.empty() ? team.GetName() : nickname;
}

std::string Initial(const CPlayer& player) {
    const std::string first = player.FirstName();
    return first.empty() ? std::string() : first.substr(0, 1);
}

// "W : " or "L : " with the pitcher's name; nothing for an id no player has.
std::string DecisionText(bool won, int playerId) {
    const CPlayer* player = PlayerById(playerId);
    return player != nullptr ? std::string(won ? "W : " : "L : ") + player->FullName() : std::string();
}

// The probable starter: the active-roster player in the rotation place of the next start.
std::string ProbableStarterText(CTeam& team) {
    const int place = team.GetNextStarter();
    if (place < 1 || place > 5)
        return {};
    team.BuildActiveRosterList();
    const CPlayer* starter = team.FindPlayer(team.m_rotation[place - 1]);
    if (starter == nullptr)
        return {};
    const CSeasonPitchingLine& line = starter->m_seasonPitching;
    return std::string(1, starter->m_throws) + " " + Initial(*starter) + "." + starter->LastName() + " (" +
           std::to_string(line.m_wins) + "-" + std::to_string(line.m_losses) + ", " +
           FormatEra(line) + ")";
}

// A side of a played game: a team of the league by its shown name, an all-star side by the
// name its box score has.
std::string PlayedSideName(const CScheduledGame& game, int number) {
    if (game.m_gameId == ALL_STAR_GAME_ID)
        return AllStarTeamName(*g_league, number);
    const auto team = IsLeagueTeam(number) ? LoadLeagueTeam(number) : nullptr;
    return team ? ShownName(*team) : std::string();
}

std::string RecordText(const CTeam& team) {
    return " (" + std::to_string(team.m_wins) + "-" + std::to_string(team.m_losses) + ")";
}

// Where each game of the day is drawn: columns of six cells, a new column after slots 5 and
// 11 (or a full column), three columns to a page.
struct CCellPlace {
    int slot;
    int page;
    int x;
    int y;
};

std::vector<CCellPlace> PlaceCells(const CScheduleDay& day) {
    std::vector<CCellPlace> places;
    int column = 0;
    int row = 0;
    for (int slot = 0; slot < SCHEDULE_GAMES_PER_DAY; ++slot) {
        if ((slot == CELLS_PER_COLUMN || slot == 2 * CELLS_PER_COLUMN) && row > 0) {
            ++column;
            row = 0;
        }
        if (day.m_games[slot].m_gameId <= 0)
            continue;
        if (row == CELLS_PER_COLUMN) {
            ++column;
            row = 0;
        }
        places.push_back({slot, column / 3, 40 + 320 * (column % 3), 140 + CELL_STEP * row});
        ++row;
    }
    return places;
}

bool HasGameButtons(int gameId) { return gameId >= 1 && gameId <= CALENDAR_GAME_ID_MAX; }
} // namespace

std::unique_ptr<CCalendarDisplay> MakeScreenCalendarDisplay() {
    return std::make_unique<CScreenCalendarDisplay>();
}

CCalendarScreen::CCalendarScreen(std::unique_ptr<CCalendarDisplay> display) : m_display(std::move(display)) {
    g_recordBook = std::make_unique<CRecordBook>();
    g_recordBook->Load();
    m_displayedDay = g_league->m_dayNumber;
    m_interrupted = 0;
    if (!m_display->Draws())
        return;
    BuildMenus();
    DrawHeader();
}

namespace {
// 0 regular season, 1 postseason, 2 season over.
int SeasonPhase() {
    if (g_league->m_isSeasonOver != 0)
        return 2;
    return g_league->m_isPostseason != 0 ? 1 : 0;
}
} // namespace

void CCalendarScreen::BuildMenus() {
    m_menuPhase = SeasonPhase();
    BuildMainMenuBar();
    if (!g_menuBar)
        return;
    CScreenMenu& menu = g_menuBar->AddMenu("Simulate", 150);
    menu.AddItem("Simulate DAY", CMD_SIM_DAY);
    menu.AddItem("Simulate WEEK", CMD_SIM_WEEK);
    menu.AddItem("Simulate MONTH", CMD_SIM_MONTH);
    menu.AddItem(g_league->m_isPostseason != 0 ? "Simulate Postseason" : "Simulate SEASON", CMD_SIM_SEASON);
    menu.AddItem("", 0);
    menu.AddItem("Sim Options", CMD_SIM_OPTIONS);
}

CCalendarScreen::~CCalendarScreen() {
    // Not over a folder that a failed step left to be put back (LeagueStep.h).
    if (g_recordBook && !g_recordBook->IsSaved() && !IsLeagueAwaitingRollback()) {
        // The record book is a league file like any other: all of it or none.
        CLeagueStep step("The last save of the record book was interrupted and has been undone.");
        g_recordBook->Save();
    }
    g_recordBook.reset();
    m_buttons.Clear();
}

void CCalendarScreen::Run() {
    // A pressed button (or menu entry) tracks the press to its release itself.
    CScreenTurn turn;
    turn.bars = {&g_menuBar};
    turn.clickTargets = {MenuBarTarget(g_menuBar), m_buttons.ClickTarget()};
    turn.message = EDialogMessage::Always;
    for (;;) {
        m_buttons.TakeTurn(turn);
        if (g_command != CMD_NONE && g_command != CMD_MENU_SEPARATOR && HandleCommand(g_command))
            return;
    }
}

void CCalendarScreen::FinishSimulationCommand() {
    m_exportResults = false;
    // What the run's steps left to follow them (the results they exported) runs over the screen
    // as the run left the league; what the run left in g_command stays.
    if (HasAfterCommits()) {
        const int command = g_command;
        DrawHeader();
        RunAfterCommits();
        TellExportedResults();
        g_command = command;
    }
    // A close of the window outranks the transactions the user asked for.
    if (m_closeRequested)
        g_command = CMD_QUIT;
    else if (m_transactionsTeam != 0) {
        g_selectedTeam = m_transactionsTeam;
        g_command = CMD_TEAM_TRANSACTIONS;
    }
    m_closeRequested = false;
    m_transactionsTeam = 0;
    if (g_command < 2000) {
        g_command = CMD_NONE;
        DrawHeader();
    }
}

void CCalendarScreen::ShowGameFile(int gameId, bool log) {
    // The game screen's viewer: it shows either file and switches between them.
    ShowBoxScoreFile(gameId, log ? 0 : 1);
}

bool CCalendarScreen::HandleCommand(int command) {
    if (command == CMD_CLOSE || command == CMD_QUIT || (command >= 2000 && command <= 2999))
        return true;
    CLeague& league = *g_league;
    const bool simulation = command >= CMD_SIM_DAY && command <= CMD_SIM_SEASON;
    switch (command) {
    case CMD_CALENDAR_NEXT_DAY:
    case CMD_CALENDAR_PREVIOUS_DAY:
        // No day of a schedule whose folder is gone can be shown: the user is told why.
        if (IsOpenLeagueFolderGone()) {
            TellWhyLeagueCannotAct();
            DrawHeader();
            g_command = CMD_NONE;
            return false;
        }
        if (command == CMD_CALENDAR_NEXT_DAY && m_displayedDay < SCHEDULE_DAYS)
            ++m_displayedDay;
        else if (command == CMD_CALENDAR_PREVIOUS_DAY && m_displayedDay > 1)
            --m_displayedDay;
        m_dayListPage = 0;
        DrawHeader();
        g_command = CMD_NONE;
        return false;
    case CMD_CALENDAR_MORE_GAMES:
    case CMD_CALENDAR_FIRST_GAMES:
        m_dayListPage = command == CMD_CALENDAR_MORE_GAMES ? 1 : 0;
        DrawHeader();
        g_command = CMD_NONE;
        return false;
    case CMD_SIM_DAY:
        if (m_displayedDay == league.m_dayNumber) {
            // Asked before the day's step opens: the day's results are written with its games.
            // A cancel plays nothing.
            const EAnswer exportAnswer = league.m_isInternetLeague != 0 && HasCountingGameToPlay(league.m_dayNumber)
                                             ? AskToExportResults()
                                             : EAnswer::NO;
            if (exportAnswer == EAnswer::CANCELLED)
                break;
            m_exportResults = exportAnswer == EAnswer::YES;
            // The standings the screen shows store each team's place: they go with the day.
            CLeagueStep step("The last simulated day (" +
                             StepDateText(league.m_month, league.m_day, league.m_year) +
                             ") was interrupted and has been undone.");
            // A folder that cannot take the day (it is gone) is told of once, and nothing runs.
            if (step.Failed())
                break;
            step.RedrawWhenUndone([this] { DrawSimulatingScreen(false); });
            DrawSimulatingScreen();
            g_bulkSimulation = false;
            // The records the day's games set go with the day, as the step writes the record book
            // the calendar holds: a kill with the calendar open must not leave the news of a record
            // the book does not hold.
            SimulateDay();
        } else {
            g_leagueUi->ShowMessage("This is not the current", "day, it can't be simmed.");
        }
        break;
    case CMD_SIM_WEEK:
        if (league.m_isSeasonOver == 0)
            SimulateWeek();
        break;
    case CMD_SIM_MONTH:
        if (league.m_isSeasonOver == 0)
            SimulateMonth();
        break;
    case CMD_SIM_SEASON:
        if (league.m_isSeasonOver != 0)
            break;
        if (league.m_isPostseason != 0) {
            SimulateSeason(false);
        } else {
            // Both answers run the season: a cancel runs nothing.
            const EAnswer stop = g_leagueUi->AskQuestion("", "Stop before playoffs ?");
            if (stop != EAnswer::CANCELLED)
                SimulateSeason(stop == EAnswer::YES);
        }
        break;
    case CMD_SIM_OPTIONS: {
        {
            CSimOptionsScreen options;
            options.Run();
        }
        g_command = CMD_NONE;
        DrawHeader();
        return false;
    }
    case CMD_SIM_IMPORT_ALL:
    default:
        break;
    }
    if (simulation) {
        FinishSimulationCommand();
        return g_command != CMD_NONE;
    }

    if (command == CMD_SIM_IMPORT_ALL) {
        ImportAllGames(m_displayedDay); // each game's import and the day change: steps of their own
    } else if (command > CMD_IMPORT_GAME_BASE && command <= CMD_IMPORT_GAME_BASE + CALENDAR_GAME_ID_MAX) {
        ImportGameResult(command - CMD_IMPORT_GAME_BASE, m_displayedDay, true);
    } else if (command >= CMD_PLAY_GAME_BASE && command < CMD_PLAY_GAME_BASE + SCHEDULE_GAMES_PER_DAY) {
        PlayGame(command - CMD_PLAY_GAME_BASE, false);
    } else if (command >= CMD_SIM_GAME_BASE && command < CMD_SIM_GAME_BASE + SCHEDULE_GAMES_PER_DAY) {
        PlayGame(command - CMD_SIM_GAME_BASE, true);
    } else if (command > CMD_BOX_SCORE_BASE && command <= CMD_BOX_SCORE_BASE + CALENDAR_GAME_ID_MAX) {
        ShowGameFile(command - CMD_BOX_SCORE_BASE, false);
    } else if (command > CMD_GAME_LOG_BASE && command <= CMD_GAME_LOG_BASE + CALENDAR_GAME_ID_MAX) {
        if (league.m_generateGameLogs != 0)
            ShowGameFile(command - CMD_GAME_LOG_BASE, true);
        else
            ShowGameLogsDisabled();
    } else {
        return false;
    }
    // A window closed during a played game ends the screen too.
    const bool quit = g_command == CMD_QUIT || m_closeRequested;
    m_closeRequested = false;
    DrawHeader();
    // What the game's step left to follow it (the result it exported).
    RunAfterCommits();
    TellExportedResults();
    g_command = quit ? CMD_QUIT : CMD_NONE;
    return quit;
}

void CCalendarScreen::PlayGame(int slot, bool quickSim) {
    g_bulkSimulation = false;
    CScheduleDay day;
    day.Load(m_displayedDay);
    CScheduledGame* scheduled = day.Game(slot);
    if (scheduled == nullptr || !IsPlayableSlot(*scheduled) || scheduled->m_isPlayed != 0)
        return;
    // Asked before the game's step opens: its result is written with it. A cancel plays nothing.
    const EAnswer exportAnswer = g_league->m_isInternetLeague != 0 && HasCountingGameToPlay(m_displayedDay, slot)
                                     ? AskToExportResults()
                                     : EAnswer::NO;
    if (exportAnswer == EAnswer::CANCELLED)
        return;
    const bool exportResult = exportAnswer == EAnswer::YES;
    // The game and everything it writes (its log, then at its end the teams, players, the
    // schedule's mark, box score, stories, the exported result) are one step.
    CLeagueStep step("The last game (" + StepDateText(g_league->m_month, g_league->m_day, g_league->m_year) +
                     ") was interrupted and has been undone.");
    // A folder that cannot take the game (it is gone) is told of once, and nothing is played.
    if (step.Failed())
        return;
    auto game = std::make_unique<CGame>(scheduled->GetHomeTeam(), scheduled->GetVisitingTeam(), quickSim,
                                        false, scheduled->m_gameId);
    const bool internet = g_league->m_isInternetLeague != 0;
    if (internet && scheduled->m_wasStarted != 0)
        game->m_exportFlag = true;
    game->m_exportResult = exportResult;
    if (game->m_ready) {
        if (internet) {
            scheduled->m_wasStarted = 1;
            day.Save(m_displayedDay);
        }
        game->Play();
    }
    if (game->m_gameOver)
        RecordScheduledResult(*game, *scheduled);
    else
        scheduled->m_isPlayed = 0;
    day.Save(m_displayedDay);
    // The finish books the game (and completes the out-of-town games it owns) into the file.
    game.reset();
    // The standings the game moved go with it (its records with the step's commit): the folder
    // holds what the screens show of it.
    StoreBookedGameStandings(step);
    // A game that could not be written is undone whole (the user is told): no day change.
    if (!step.Commit())
        return;
    day.Load(m_displayedDay);
    if (IsScheduleDayComplete(day)) {
        CLeagueStep dayChange("The day change of " +
                              StepDateText(g_league->m_month, g_league->m_day, g_league->m_year) +
                              " was interrupted and has been undone.");
        g_league->AdvanceDay();
    }
}

void CCalendarScreen::DrawHeader() {
    if (!m_display->Draws())
        return;
    // Every redraw follows the phase: a run that stopped where the playoffs begin offers the
    // postseason at once, not only when the calendar is opened again.
    if (m_menuPhase != SeasonPhase())
        BuildMenus();
    BeginScreenBatch();
    BlitSurfaceKeyed(g_backgroundSurface.get(), 0, 0, 1023, 767, 1000);
    m_buttons.Clear();
    SelectPanelTile(14);
    DrawPanel(210, 60, 600, 60, 150);
    const CLeague& league = *g_league;
    CenteredShadowed(510, 65, 9, 6,
                     "League date :  " +
                         CalendarDateText(league.m_weekday, league.m_month, league.m_day, league.m_year));
    g_colorIndex = 100;
    DrawLine(220, 90, 800, 90);
    m_buttons.Add(700, 97, 800, 117, CMD_CALENDAR_NEXT_DAY, false, "Next Day >>");
    m_buttons.Add(220, 97, 320, 117, CMD_CALENDAR_PREVIOUS_DAY, false, "<< Previous Day");
    DrawDayList();
    if (g_menuBar)
        g_menuBar->Draw();
    m_buttons.m_focusedButton = 0;
    m_buttons.DrawAll();
    EndScreenBatch();
}

void CCalendarScreen::DrawDayList() {
    // A schedule whose folder is gone cannot be read: in its place, what became of the league.
    if (IsOpenLeagueFolderGone()) {
        DrawLeagueFolderGonePanel(300);
        return;
    }
    const CLeague& league = *g_league;
    CScheduleDay day;
    day.Load(m_displayedDay);
    CenteredShadowed(510, 97, 9, 6,
                     "Displayed date :  " +
                         CalendarDateText(day.GetWeekday(), day.m_month, day.m_dayOfMonth, day.m_year));
    const bool current = day.m_dayNumber == league.m_dayNumber;
    const bool internet = league.m_isInternetLeague != 0;

    const std::vector<CCellPlace> places = PlaceCells(day);
    const int pages = places.empty() ? 1 : places.back().page + 1;
    m_dayListPage = std::clamp(m_dayListPage, 0, pages - 1);
    for (const CCellPlace& place : places) {
        if (place.page != m_dayListPage)
            continue;
        const CScheduledGame& game = day.m_games[place.slot];
        const int x = place.x;
        const int y = place.y;
        SelectPanelTile(100);
        DrawPanel(x, y, CELL_WIDTH, CELL_HEIGHT, 100);
        const int home = game.GetHomeTeam();
        const int visitor = game.GetVisitingTeam();
        const bool playable = IsPlayableSlot(game);
        const bool allStar = game.m_gameId == ALL_STAR_GAME_ID;
        if (IsLeagueTeam(visitor) && !allStar)
            DrawTeamLogo(visitor, x + 5, y + 5, 80, 80);
        if (IsLeagueTeam(home) && !allStar)
            DrawTeamLogo(home, x + 110, y + 5, 80, 80);
        DrawPanel(x, y, CELL_WIDTH, CELL_HEIGHT, 225);
        const bool buttons = HasGameButtons(game.m_gameId);

        if (game.m_isPlayed != 0) {
            const bool visitorsWon = game.m_visitorRuns > game.m_homeRuns;
            const std::string visitingName = PlayedSideName(game, visitor);
            const std::string homeName = PlayedSideName(game, home);
            Text(x + 15, y + 10, 14, visitorsWon ? 3 : 2, visitingName);
            const std::string visitorScore = std::to_string(game.m_visitorRuns);
            Text(x + 150, y + 10, 14, 0, visitorScore);
            // Extra innings: the count follows the score, a space's width clear of it.
            if (game.m_innings > 9)
                Text(x + 150 + ScreenTextWidth(visitorScore) + ScreenTextWidth(" "), y + 10, 14, 0,
                     "(" + std::to_string(game.m_innings) + ")");
            const int visitorPitcher = visitorsWon ? game.m_winningPitcher : game.m_losingPitcher;
            const int homePitcher = visitorsWon ? game.m_losingPitcher : game.m_winningPitcher;
            Text(x + 30, y + 30, 9, 1, DecisionText(visitorsWon, visitorPitcher));
            Text(x + 15, y + 50, 14, visitorsWon ? 2 : 3, "at " + homeName);
            Text(x + 150, y + 50, 14, 0, std::to_string(game.m_homeRuns));
            Text(x + 30, y + 70, 9, 1, DecisionText(!visitorsWon, homePitcher));
            if (buttons) {
                m_buttons.Add(x + 220, y + 25, x + 285, y + 45, CMD_GAME_LOG_BASE + game.m_gameId, false,
                              "Log");
                m_buttons.Add(x + 220, y + 50, x + 285, y + 70, CMD_BOX_SCORE_BASE + game.m_gameId, false,
                              "Box");
            }
            continue;
        }
        if (allStar) {
            Text(x + 10, y + 20, 10, 0, league.GetConference(0).GetName());
            Text(x + 5, y + 50, 10, 0, "at " + league.GetConference(1).GetName());
            if (current) {
                m_buttons.Add(x + 220, y + 10, x + 285, y + 30, CMD_PLAY_GAME_BASE + place.slot, false,
                              "Play");
                m_buttons.Add(x + 220, y + 60, x + 285, y + 80, CMD_SIM_GAME_BASE + place.slot, false, "Sim");
            }
            continue;
        }
        if (!playable)
            continue; // a slot no team of the league can play: no names, no buttons
        const auto visitingTeam = LoadLeagueTeam(visitor);
        const auto homeTeam = LoadLeagueTeam(home);
        if (!visitingTeam || !homeTeam)
            continue;
        const int visitorColor = visitingTeam->m_isHumanManaged != 0 ? 2 : 0;
        const int homeColor = homeTeam->m_isHumanManaged != 0 ? 2 : 0;
        if (m_displayedDay == league.m_dayNumber) {
            Text(x + 15, y + 10, 14, visitorColor, ShownName(*visitingTeam) + RecordText(*visitingTeam));
            Text(x + 15, y + 50, 14, homeColor, "at " + ShownName(*homeTeam) + RecordText(*homeTeam));
            Text(x + 15, y + 30, 5, 1, ProbableStarterText(*visitingTeam));
            Text(x + 15, y + 70, 5, 1, ProbableStarterText(*homeTeam));
        } else {
            Text(x + 15, y + 10, 14, visitorColor, ShownName(*visitingTeam));
            Text(x + 15, y + 50, 14, homeColor, "at " + ShownName(*homeTeam));
        }
        if (buttons && (current || internet)) {
            m_buttons.Add(x + 220, y + 10, x + 285, y + 30, CMD_PLAY_GAME_BASE + place.slot, false, "Play");
            m_buttons.Add(x + 220, y + 35, x + 285, y + 55, CMD_SIM_GAME_BASE + place.slot, false, "Sim");
            if (internet && current)
                m_buttons.Add(x + 220, y + 60, x + 285, y + 80, CMD_IMPORT_GAME_BASE + game.m_gameId, false,
                              "Import");
        }
    }

    if (!places.empty()) {
        if (current && internet)
            m_buttons.Add(700, 67, 800, 87, CMD_SIM_IMPORT_ALL, false, "Import All");
        if (pages > 1) {
            if (m_dayListPage == 0)
                m_buttons.Add(830, 97, 950, 117, CMD_CALENDAR_MORE_GAMES, false, "More Games >>");
            else
                m_buttons.Add(830, 97, 950, 117, CMD_CALENDAR_FIRST_GAMES, false, "<< First Games");
        }
        return;
    }
    SelectPanelTile(11);
    DrawPanel(310, 300, 400, 70, 200);
    if (m_displayedDay == league.m_dayNumber && league.m_isSeasonOver == 0) {
        Centered(510, 310, 2, 1, "NO SCHEDULED GAMES");
        m_buttons.Add(410, 340, 610, 360, CMD_SIM_DAY, false, "Complete Day");
    } else {
        Centered(510, 320, 2, 1, "NO SCHEDULED GAMES");
    }
}

void RunCalendarScreen() {
    const CLeague& league = *g_league;
    if (league.m_isInitialDraftPending != 0 || league.m_isFreeAgencyPeriod != 0 ||
        league.m_isAmateurDraftPending != 0 || league.m_isSpringTraining != 0) {
        g_leagueUi->ShowMessage("", "Finish preseason first!");
        g_command = CMD_CLOSE;
        return;
    }
    CCalendarScreen screen;
    screen.Run();
}
