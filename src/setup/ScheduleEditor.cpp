// The schedule editor: its screen, its loop and the changes it makes to schedule.dat.
#include "setup/ScheduleEditor.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "common/helpers.h"
#include "league/Calendar.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/LeagueUi.h"
#include "league/ScheduleDay.h"
#include "league/Team.h"
#include "league/texttables.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/termination.h"
#include "platform/window.h"
#include "screens/PickLists.h"
#include "setup/ScheduleFile.h"
#include "setup/ScheduleGenerator.h"
#include "setup/ScheduleReport.h"
#include "ui/MenuScreenLoop.h"
#include "ui/ScreenMenu.h"
#include "ui/TextFileViewer.h"
#include "ui/commands.h"
#include "ui/display.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace {
// These are indexes for SetTextColorIndex, not RGB values; the draw code below passes them to
// Text.
constexpr int WHITE = 100;
constexpr int HUMAN_COLOR = 2;
constexpr int TITLE_COLOR = 6;
constexpr int PANEL_ALPHA = 200;
constexpr int BUTTON_HEIGHT = 20;

// Game panels: three columns of slots 0-5, 6-11 and 12-19 from y 130. A column of more than
// six panels is drawn closer together so that it ends above the bottom panel.
constexpr int GAME_TOP = 130;
constexpr int GAME_WIDTH = 300;
constexpr int GAME_HEIGHT = 80;
// One panel of 80 plus a gap of 10. Six panels take 6 * 90 - 10 = 530 of the 540 pixels between
// GAME_TOP and GAME_AREA_BOTTOM.
constexpr int GAME_STEP = 90;
constexpr int GAME_AREA_BOTTOM = 670;
constexpr int COLUMN_LEFT[] = {30, 362, 694};
// The fourth entry is no column: it closes the third one, so that entry column + 1 minus entry
// column gives the rows of each column (6, 6 and 8).
constexpr int COLUMN_FIRST_SLOT[] = {0, 6, 12, SCHEDULE_GAMES_PER_DAY};
constexpr int BOTTOM_TOP = 680;

// Day 1..365 of the league's current day, whatever the record holds.
int KeptDay(int day) { return std::clamp(day, 1, SCHEDULE_DAYS); }

// The file read for one command; false (after the message) when it could not be read.
bool LoadSchedule(CScheduleFile& schedule) {
    if (schedule.Load())
        return true;
    ShowSaveFailure(LeaguePath("schedule.dat"));
    return false;
}

// Takes the first free slot of the day, game id 0 being what marks a slot free. False when the day
// is full, and the day is then unchanged. Only the object in memory changes; the caller has to
// save the schedule.
bool PutGame(CScheduleDay& day, int gameId, int homeTeam, int visitingTeam) {
    for (CScheduledGame& game : day.m_games) {
        if (game.m_gameId != 0)
            continue;
        game.m_gameId = gameId;
        game.m_homeTeam = static_cast<uint8_t>(homeTeam);
        game.m_visitingTeam = static_cast<uint8_t>(visitingTeam);
        return true;
    }
    return false;
}

// An ordinary game with the league's next game id.
void PutNewGame(CScheduleDay& day, int homeTeam, int visitingTeam) {
    // The league's counter moves on only when the game found a slot, so a full day uses up no id.
    // The counter is changed in memory before the schedule is saved, which is why AddSeries
    // remembers the old value.
    CLeague& league = *g_league;
    const int id = NextGameId(league.m_nextGameId);
    if (PutGame(day, id, homeTeam, visitingTeam))
        league.m_nextGameId = static_cast<int16_t>(id + 1);
}

bool IsTeamNumber(int team) { return team >= 1 && team <= g_league->m_teamCount; }

// A team as the game panels show it: nickname, else name; empty for a number no team has.
std::string PanelTeamName(int team, bool& human) {
    // Set before the range check, so a number that names no team also leaves a defined answer for
    // the caller's colour choice.
    human = false;
    if (!IsTeamNumber(team))
        return {};
    CTeam scratch;
    scratch.Load(team);
    human = scratch.m_isHumanManaged != 0;
    const std::string nickname = scratch.GetNickname();
    return nickname.empty() ? scratch.GetName() : nickname;
}

std::string DayDate(const CScheduleDay& day) {
    return WeekdayName(day.GetWeekday()) + ", " + IntToString(day.m_month) + "/" +
           IntToString(day.m_dayOfMonth) + "/" + IntToString(day.m_year);
}

std::string MonthAndDay(const CScheduleDay& day) {
    return MonthName(day.m_month) + ", " + IntToString(day.m_dayOfMonth);
}

// The two team lists; false when either was left with Escape (or the program is closing).
bool ChooseTeams(int& visiting, int& home) {
    visiting = ChooseTeam("Visiting Team:");
    // The home list is not opened at all once the visiting list was left without a team; 0 stands
    // for no choice in both.
    home = visiting != 0 ? ChooseTeam("Home Team:") : 0;
    // Whatever command the lists left behind must not be taken for one by the screen loop that
    // called the editor's handler.
    g_command = CMD_NONE;
    return visiting != 0 && home != 0;
}

// Font, colour and alignment are drawing state that outlives a call, so all three are set each
// time and no text depends on what was drawn before it.
void Text(int x, int y, int font, int color, int alignment, const std::string& text) {
    SelectFontIndex(font);
    SetTextColorIndex(color);
    SetTextAlignment(alignment);
    DrawScreenText(x, y, text);
}
} // namespace

// The constructor already reads the schedule and draws the screen; Run only adds the loop.
void RunScheduleEditor() {
    auto editor = std::make_unique<CScheduleEditor>();
    editor->Run();
}

// Turns a typed MM/DD into a day of the year, or 0 for anything that is no date. The slash becomes
// a comma so that the CSV helper can split the text, and the added comma closes the last field:
// "04/03" becomes "04,03,", month 4 and day 3, day 93 of a 365-day year. Anything after the second
// field is ignored.
int ParseScheduleDate(const std::string& answer) {
    std::string line = answer;
    std::replace(line.begin(), line.end(), '/', ',');
    line += ',';
    const int month = ParseIntLikeAtoi(GetCsvField(0, line));
    const int day = ParseIntLikeAtoi(GetCsvField(1, line));
    // The month is tested first, so GetMonthLength is never asked about a month outside 1..12.
    if (month < 1 || month > 12 || day < 1 || day > GetMonthLength(month))
        return 0;
    return ComputeDayOfYear(day, month);
}

CScheduleEditor::CScheduleEditor() {
    BuildMainMenuBar();
    ReadYearStartWeekday();
    // Has to be set before Draw, which loads the day it names.
    m_displayedDay = KeptDay(g_league->m_dayNumber);
    Draw();
}

void CScheduleEditor::ReadYearStartWeekday() {
    CScheduleDay first;
    first.Load(1);
    // A stored weekday outside 1..7 counts as 1, so the member can go straight into the weekday
    // arithmetic of CycleYearStartWeekday and SetOpeningDay.
    m_yearStartWeekday = first.GetWeekday() >= 1 && first.GetWeekday() <= 7 ? first.GetWeekday() : 1;
}

void CScheduleEditor::Run() {
    // The loop gets the button list that Draw refills, the handler for a pressed button's code and
    // the redraw.
    RunMenuScreenLoop(
        m_buttons, [this](int code) { HandleCommand(code); }, [this] { Draw(); });
}

void CScheduleEditor::HandleCommand(int code) {
    // Each command's saves (schedule, league) are one step. One that could not be written is
    // undone whole, and the editor's weekday is the schedule's again.
    CLeagueStep step("The last change in the schedule editor was interrupted and has been undone.");
    // Over a league that cannot be written the days are still paged through, and nothing else runs.
    if (code == SCHEDULE_NEXT_DAY || code == SCHEDULE_PREVIOUS_DAY || !step.Failed())
        RunCommand(code);
    if (!step.Commit())
        ReadYearStartWeekday();
}

void CScheduleEditor::RunCommand(int code) {
    switch (code) {
    case SCHEDULE_NEXT_DAY:
        // Paging stops at day 365 and, below, at day 1; it does not wrap into another year.
        m_displayedDay = std::min(m_displayedDay + 1, SCHEDULE_DAYS);
        return;
    case SCHEDULE_PREVIOUS_DAY:
        m_displayedDay = std::max(m_displayedDay - 1, 1);
        return;
    case SCHEDULE_ADD_GAME:
        AddGame();
        return;
    case SCHEDULE_ADD_SERIES:
        AddSeries();
        return;
    case SCHEDULE_GENERATE:
        RunGenerator();
        return;
    case SCHEDULE_CLEAR:
        ClearAfterQuestion();
        return;
    case SCHEDULE_REPORT:
        WriteScheduleReport();
        return;
    case SCHEDULE_OPENING_DAY:
        EnterOpeningDay();
        return;
    case SCHEDULE_ALL_STAR_DAY:
        EnterAllStarDay();
        return;
    case SCHEDULE_YEAR_START:
        CycleYearStartWeekday();
        return;
    default:
        // Each slot has its own delete code, SCHEDULE_DELETE_GAME plus the slot, as DrawDay
        // assigns them: an offset of 7 is slot 7, in the middle column. Codes outside this range
        // are ignored.
        if (code >= SCHEDULE_DELETE_GAME && code < SCHEDULE_DELETE_GAME + SCHEDULE_GAMES_PER_DAY)
            DeleteGame(code - SCHEDULE_DELETE_GAME);
    }
}

// ---- Changes -------------------------------------------------------------------------------

void CScheduleEditor::AddGame() {
    FadeInScreen();
    int visiting = 0;
    int home = 0;
    if (!ChooseTeams(visiting, home))
        return;
    AddGame(visiting, home);
}

void CScheduleEditor::AddSeries() {
    FadeInScreen();
    int visiting = 0;
    int home = 0;
    if (!ChooseTeams(visiting, home))
        return;
    // A cancel, or a text that is no number (refused), adds nothing.
    if (const std::optional<int> games =
            g_leagueUi->PromptForNumber("Enter number of games:", GetTeamName(visiting) + " @ " + GetTeamName(home)))
        AddSeries(visiting, home, *games);
}

// A single game is a series of one, and so shares the calendar check, the save and the restoring
// of the id counter.
void CScheduleEditor::AddGame(int visitingTeam, int homeTeam) { AddSeries(visitingTeam, homeTeam, 1); }

void CScheduleEditor::AddSeries(int visitingTeam, int homeTeam, int games) {
    if (games <= 0)
        return;
    // Compared as the days left from the displayed one: a typed count may be near INT_MAX.
    if (games > SCHEDULE_DAYS - m_displayedDay + 1) {
        // The displayed day itself counts: from day 360 there is room for 365 - 360 + 1 = 6 games,
        // on days 360 to 365, and a seventh is refused before the file is read.
        g_leagueUi->ShowMessage("Season does not fit into the calendar !", "");
        return;
    }
    CScheduleFile schedule;
    if (!LoadSchedule(schedule))
        return;
    // Kept because PutNewGame advances the league's counter for each game placed; if the schedule
    // cannot be saved those games do not exist and the counter goes back.
    const int16_t nextGameId = g_league->m_nextGameId;
    for (int i = 0; i < games; ++i)
        PutNewGame(schedule.Day(m_displayedDay + i), homeTeam, visitingTeam);
    if (!schedule.Save())
        g_league->m_nextGameId = nextGameId;
}

void CScheduleEditor::DeleteGame(int slot) {
    CScheduleFile schedule;
    if (!LoadSchedule(schedule))
        return;
    // The slot comes from a button, so the file is asked again whether there is a game in it; an
    // absent or free slot ends the command without a write.
    CScheduledGame* game = schedule.Day(m_displayedDay).Game(slot);
    if (game == nullptr || game->m_gameId == 0)
        return;
    // Clearing the id frees the slot for PutGame. The day's other games keep their slots, so their
    // delete codes stay valid.
    game->m_gameId = 0;
    game->m_homeTeam = 0;
    game->m_visitingTeam = 0;
    schedule.Save();
}

void CScheduleEditor::CycleYearStartWeekday() {
    g_leagueUi->ShowPleaseWait("UPDATING");
    CScheduleFile schedule;
    if (!LoadSchedule(schedule))
        return;
    // Steps through 1..7 and round again: 3 gives 4, and 7 gives 7 % 7 + 1 = 1.
    const int weekday = m_yearStartWeekday % 7 + 1;
    // Every day's weekday follows from that of day 1, so the whole year is rewritten and not just
    // the first day.
    for (int day = 1; day <= SCHEDULE_DAYS; ++day)
        schedule.Day(day).SetWeekday(WeekdayOfDay(weekday, day));
    if (!schedule.Save())
        return;
    // Changed only after the save, so a failed write leaves the editor with the weekday still in
    // the file.
    m_yearStartWeekday = weekday;
    // The league record holds its own copy of the current day's weekday, which would otherwise
    // disagree with the schedule.
    g_league->m_weekday = static_cast<int16_t>(schedule.Day(KeptDay(g_league->m_dayNumber)).GetWeekday());
}

// A cancel keeps the day; an empty date typed keeps the opening day and takes the All-Star
// game away.
void CScheduleEditor::EnterOpeningDay() {
    if (const std::optional<std::string> answer = g_leagueUi->PromptForText("Enter date (MM/DD):", "Example: 04/03"))
        SetOpeningDay(*answer);
}

void CScheduleEditor::EnterAllStarDay() {
    if (const std::optional<std::string> answer =
            g_leagueUi->PromptForText("Enter date (MM/DD):", "Hit Enter for no date."))
        SetAllStarDay(*answer);
}

void CScheduleEditor::SetOpeningDay(const std::string& answer) {
    if (answer.empty())
        return;
    const int dayNumber = ParseScheduleDate(answer);
    if (dayNumber == 0) {
        g_leagueUi->ShowMessage("Invalid date !", "");
        return;
    }
    CScheduleDay day;
    day.Load(dayNumber);
    CLeague& league = *g_league;
    // The opening day also becomes the league's current day, and the weekday, month and day stored
    // beside it have to follow below.
    league.m_openingDay = static_cast<int16_t>(dayNumber);
    league.m_dayNumber = static_cast<int16_t>(dayNumber);
    // A month within 1..12 shows that the loaded day carries a date, which is then copied from the
    // schedule.
    if (day.m_month >= 1 && day.m_month <= 12) {
        league.m_weekday = static_cast<int16_t>(day.GetWeekday());
        league.m_month = static_cast<int16_t>(day.m_month);
        league.m_day = static_cast<int16_t>(day.m_dayOfMonth);
    } else {
        // A calendar never dated (no schedule.dat yet): the date of the day number.
        SetLeagueDate(league, league.m_year, m_yearStartWeekday, dayNumber);
    }
    league.Save();
}

void CScheduleEditor::SetAllStarDay(const std::string& answer) {
    CLeague& league = *g_league;
    if (answer.empty()) {
        league.m_allStarDay = 0;
        return;
    }
    const int dayNumber = ParseScheduleDate(answer);
    if (dayNumber == 0) {
        g_leagueUi->ShowMessage("Invalid date !", "");
        return;
    }
    CScheduleFile schedule;
    if (!LoadSchedule(schedule))
        return;
    // The old All-Star game goes before the new one is placed, so there are never two from a
    // change of date, and entering the same date again can reuse the slot just freed.
    if (league.m_allStarDay >= 1 && league.m_allStarDay <= SCHEDULE_DAYS) {
        for (CScheduledGame& game : schedule.Day(league.m_allStarDay).m_games) {
            if (game.m_gameId != ALL_STAR_GAME_ID)
                continue;
            game.m_gameId = 0;
            game.m_homeTeam = 0;
            game.m_visitingTeam = 0;
        }
    }
    // Both teams stay 0: the special id alone identifies the game, and DrawDay takes the names
    // from the conferences.
    PutGame(schedule.Day(dayNumber), ALL_STAR_GAME_ID, 0, 0);
    // The league's date moves only with a written schedule, so that the next change looks for the
    // old game on the right day.
    if (schedule.Save())
        league.m_allStarDay = dayNumber;
}

void CScheduleEditor::ClearAfterQuestion() {
    if (!g_leagueUi->AskYesNo("Are you sure ?", ""))
        return;
    g_leagueUi->ShowPleaseWait("ERASING SCHEDULE");
    g_league->ClearSchedule();
}

void CScheduleEditor::RunGenerator() {
    auto generator = std::make_unique<CScheduleGenerator>();
    // A generated schedule is shown from its opening day; when the generator returns false the
    // displayed day stays.
    if (generator->RunScheduleGenerator())
        m_displayedDay = KeptDay(g_league->m_openingDay);
}

void CScheduleEditor::WriteScheduleReport() {
    std::string path;
    if (!WriteScheduleReportFile(path))
        return;
    auto viewer = std::make_unique<CTextFileViewer>(path, "Schedule Report");
    viewer->Run();
    // As after the team lists, the viewer's last command must not reach the editor's loop.
    g_command = CMD_NONE;
}

// ---- Drawing -------------------------------------------------------------------------------

void CScheduleEditor::Draw() {
    const CLeague& league = *g_league;
    BeginScreenBatch();
    BlitSurfaceKeyed(g_backgroundSurface.get(), 0, 0, 1023, 767, 1000);
    // The buttons are rebuilt with each drawing because the delete buttons depend on the displayed
    // day. Everything that adds one, DrawDay included, has to run between this line and DrawAll.
    m_buttons.Clear();
    SelectPanelTile(1);

    // Top: the league's date, the displayed day's date and the paging buttons.
    DrawPanel(30, 35, 964, 80, PANEL_ALPHA);
    Text(512, 45, 2, TITLE_COLOR, TEXT_ALIGN_CENTER,
         "League date :  " + WeekdayName(league.m_weekday) + ", " + IntToString(league.m_month) + "/" +
             IntToString(league.m_day) + "/" + IntToString(league.m_year));
    g_colorIndex = 4;
    DrawLine(40, 75, 984, 75);
    // Read from the file each time, so the screen shows what was saved and no command has to
    // update a copy.
    CScheduleDay displayed;
    displayed.Load(m_displayedDay);
    // Between the rule and the panel's lower edge a heading font's line would not fit.
    Text(512, 86, 15, WHITE, TEXT_ALIGN_CENTER, "Displayed date :  " + DayDate(displayed));
    m_buttons.Add(40, 85, 200, 85 + BUTTON_HEIGHT, SCHEDULE_PREVIOUS_DAY, false, "<< Previous Day");
    m_buttons.Add(824, 85, 984, 85 + BUTTON_HEIGHT, SCHEDULE_NEXT_DAY, false, "Next Day >>");

    DrawDay();

    // Bottom: the commands and the three dates.
    SelectPanelTile(1);
    // The tile is selected again above because DrawDay leaves the one of the game panels selected.
    DrawPanel(30, BOTTOM_TOP, 964, 80, PANEL_ALPHA);
    static const struct {
        const char* caption;
        int code;
    } COMMANDS[] = {{"Generate Schedule", SCHEDULE_GENERATE},
                    {"Add Game", SCHEDULE_ADD_GAME},
                    {"Add Series", SCHEDULE_ADD_SERIES},
                    {"Clear", SCHEDULE_CLEAR},
                    {"Report", SCHEDULE_REPORT}};
    // Five buttons of 180 at a distance of 190 run from x 40 to 980, inside the panel's right edge
    // at 994; a sixth would not fit in this row.
    int x = 40;
    for (const auto& command : COMMANDS) {
        m_buttons.Add(x, BOTTOM_TOP + 8, x + 180, BOTTOM_TOP + 8 + BUTTON_HEIGHT, command.code, false,
                      command.caption);
        x += 190;
    }
    CScheduleDay opening;
    opening.Load(league.m_openingDay);
    m_buttons.Add(40, BOTTOM_TOP + 33, 190, BOTTOM_TOP + 33 + BUTTON_HEIGHT, SCHEDULE_OPENING_DAY, false,
                  "Starting Date:");
    Text(200, BOTTOM_TOP + 35, 9, WHITE, TEXT_ALIGN_LEFT, MonthAndDay(opening));
    // The All-Star game is played between the two leagues, so a structure with one league gets
    // neither the button nor the date.
    if (league.GetLeagueCount() == 2) {
        m_buttons.Add(40, BOTTOM_TOP + 56, 190, BOTTOM_TOP + 56 + BUTTON_HEIGHT, SCHEDULE_ALL_STAR_DAY, false,
                      "Allstar Date:");
        std::string allStar = "Not Scheduled";
        if (league.m_allStarDay >= 1 && league.m_allStarDay <= SCHEDULE_DAYS) {
            CScheduleDay day;
            day.Load(league.m_allStarDay);
            allStar = MonthAndDay(day);
        }
        Text(200, BOTTOM_TOP + 58, 9, WHITE, TEXT_ALIGN_LEFT, allStar);
    }
    CScheduleDay first;
    first.Load(1);
    m_buttons.Add(600, BOTTOM_TOP + 33, 750, BOTTOM_TOP + 33 + BUTTON_HEIGHT, SCHEDULE_YEAR_START, false,
                  "Year starts on:");
    Text(760, BOTTOM_TOP + 35, 9, WHITE, TEXT_ALIGN_LEFT, WeekdayName(first.GetWeekday()));

    m_buttons.DrawAll();
    if (g_menuBar)
        g_menuBar->Draw();
    // The button list was just refilled, so a focus index from the previous drawing could point at
    // a different button.
    m_buttons.m_focusedButton = 0;
    EndScreenBatch();
}

void CScheduleEditor::DrawDay() {
    CScheduleDay day;
    day.Load(m_displayedDay);
    const CLeague& league = *g_league;
    bool any = false;
    for (int column = 0; column < 3; ++column) {
        const int first = COLUMN_FIRST_SLOT[column];
        const int rows = COLUMN_FIRST_SLOT[column + 1] - first;
        int step = GAME_STEP;
        // The last gap is not counted. Six rows need 530 of 540 pixels and keep the step of 90;
        // eight would need 8 * 90 - 10 = 710, so their step becomes 540 / 8 = 67.
        if (rows * GAME_STEP - (GAME_STEP - GAME_HEIGHT) > GAME_AREA_BOTTOM - GAME_TOP)
            step = (GAME_AREA_BOTTOM - GAME_TOP) / rows;
        // At least 6 pixels stay between panels: a step of 90 gives the full 80, a step of 67
        // gives 61. The eighth panel then runs from y 599 to 660, above the bottom panel.
        const int height = std::min(GAME_HEIGHT, step - 6);
        int y = GAME_TOP;
        for (int slot = first; slot < first + rows; ++slot) {
            const CScheduledGame& game = day.m_games[slot];
            // A free slot takes no room, since y advances only after a drawn panel; the games
            // below move up.
            if (game.m_gameId == 0)
                continue;
            any = true;
            const int left = COLUMN_LEFT[column];
            SelectPanelTile(14);
            DrawPanel(left, y, GAME_WIDTH, height, PANEL_ALPHA);
            std::string visiting;
            std::string home;
            bool visitingHuman = false;
            bool homeHuman = false;
            if (game.m_gameId == ALL_STAR_GAME_ID) {
                visiting = league.GetConference(0).GetName();
                home = league.GetLeagueCount() == 2 ? league.GetConference(1).GetName() : std::string();
            } else {
                visiting = PanelTeamName(game.m_visitingTeam, visitingHuman);
                home = PanelTeamName(game.m_homeTeam, homeHuman);
            }
            // The two lines move together with the panel's height: 36 pixels apart in a panel of
            // 80, 26 in one of 61.
            const int lineStep = height / 2 - 4;
            Text(left + 12, y + 8, 2, visitingHuman ? HUMAN_COLOR : WHITE, TEXT_ALIGN_LEFT, visiting);
            Text(left + 12, y + 8 + lineStep, 2, homeHuman ? HUMAN_COLOR : WHITE, TEXT_ALIGN_LEFT,
                 "at " + home);
            const int buttonTop = y + (height - BUTTON_HEIGHT) / 2;
            // The code carries the slot and not the row on the screen, as the two differ once a
            // free slot above was skipped.
            m_buttons.Add(left + 210, buttonTop, left + 290, buttonTop + BUTTON_HEIGHT,
                          SCHEDULE_DELETE_GAME + slot, false, "Delete");
            y += step;
        }
    }
    if (!any) {
        SelectPanelTile(14);
        DrawPanel(COLUMN_LEFT[0], GAME_TOP, GAME_WIDTH, GAME_HEIGHT, PANEL_ALPHA);
        // In the heading font the line is wider than the panel.
        Text(COLUMN_LEFT[0] + GAME_WIDTH / 2, GAME_TOP + 30, 15, WHITE, TEXT_ALIGN_CENTER,
             "NO SCHEDULED GAMES");
    }
}
