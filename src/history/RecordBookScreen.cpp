#include "history/RecordBookScreen.h"

#include <optional>
#include <string>

#include "common/objectlists.h"
#include "history/HallOfFameScreen.h"
#include "history/RecordBookCategories.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/RecordBook.h"
#include "league/ReportFile.h"
#include "league/Team.h"
#include "league/sortpredicates.h"
#include "platform/window.h"
#include "reports/LeagueReports.h"
#include "ui/MessagePanel.h"
#include "ui/PanelLeagueUi.h"
#include "ui/ScreenMenu.h"
#include "ui/TextFileViewer.h"
#include "ui/commands.h"
#include "ui/display.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace {

constexpr int PANEL_WIDTH = 190;
constexpr int PANEL_HEIGHT = 105;
constexpr int RECORDS_PER_COLUMN = 4;
const char* const FIELD_CAPTIONS[RECORD_FIELDS] = {"Record :", "Player :", "Team :", "Year :"};

std::string LeagueName(int league) { return g_league ? g_league->GetConference(league).GetName() : ""; }

int LeagueCount() { return g_league ? g_league->GetLeagueCount() : 1; }

} // namespace

CRecordBookScreen::CRecordBookScreen() {
    BuildMainMenuBar();
    BuildTeamMenu();
    m_recordBook = std::make_unique<CRecordBook>();
    m_recordBook->Load();
    m_page = RECORD_PAGE_BATTING;
    m_bookKind = 0;
    m_teamNumber = 1;
    Draw();
}

// Every edit was written as it was made: the close has nothing to write.
CRecordBookScreen::~CRecordBookScreen() = default;

bool CRecordBookScreen::SaveBook(const std::string& undoneMessage, const std::function<void()>& change) {
    // records.dat holding the book already (nothing was edited) is left alone: looking writes
    // nothing.
    if (!change && m_recordBook->IsSaved())
        return true;
    CLeagueStep step(undoneMessage);
    // A failed save is undone whole: the screen shows the book as the folder holds it.
    step.RedrawWhenUndone([this] {
        m_recordBook->Load();
        Draw();
    });
    // The change is made in its step: a step refused leaves the book as the folder holds it.
    if (!step.Failed()) {
        if (change)
            change();
        if (!m_recordBook->IsSaved())
            m_recordBook->Save();
    }
    return step.Commit();
}

// Every team number of the league by name, smallest first; a number without a team record
// still gets its (empty) item.
void CRecordBookScreen::BuildTeamMenu() {
    m_teamMenuBar = std::make_unique<CScreenMenuBar>(720, 137, 900, 155);
    CScreenMenu& menu = m_teamMenuBar->AddMenu("Team Records", 180);
    const int teamCount = g_league ? g_league->GetTeamCount() : 0;
    CObjectList<CTeam> teams;
    for (int number = 1; number <= teamCount; ++number) {
        auto team = std::make_unique<CTeam>();
        team->Load(number);
        team->m_number = static_cast<decltype(team->m_number)>(number);
        teams.push_back(std::move(team));
    }
    g_sortDescending = 0;
    ShellSortObjects(teams, CompareTeamsName);
    for (const auto& team : teams)
        menu.AddItem(team->GetName(), CMD_RECORDS_TEAM_BASE + team->m_number);
    g_sortDescending = 1;
}

void CRecordBookScreen::Draw() {
    BeginScreenBatch();
    BeginScreenDrawHook();
    BlitSurfaceKeyed(g_backgroundSurface.get(), 0, 0, 1024, 768, 1000);

    SelectPanelTile(1);
    DrawFramedPanel(100, 100, 820, 580, 200);
    SelectPanelTile(0);
    DrawPanel(110, 110, 800, 70, 200);

    SelectFontIndex(2);
    SetTextColorIndex(6);
    SetTextAlignment(TEXT_ALIGN_LEFT);
    const std::string owner =
        m_bookKind == RECORD_BOOK_KIND_TEAM ? GetTeamName(m_teamNumber) : LeagueName(m_bookKind);
    // A long league or team name takes a smaller size, clear of the divider at x 420.
    SetTextFitWidth(290);
    DrawShadowedText(120, 130, owner + " Records");
    SetTextFitWidth(0);

    m_buttons.Clear();
    g_colorIndex = 100;
    DrawLine(420, 110, 420, 178);
    m_buttons.Add(430, 117, 580, 135, CMD_RECORDS_BATTING, false, "Batting Records");
    m_buttons.Add(430, 136, 580, 154, CMD_RECORDS_PITCHING, false, "Pitching Records");
    if (m_bookKind != RECORD_BOOK_KIND_TEAM)
        m_buttons.Add(430, 155, 580, 173, CMD_RECORDS_SINGLE_GAME, false, "Single Game Records");

    g_colorIndex = 100;
    DrawLine(590, 110, 590, 178);
    m_buttons.Add(600, 122, 700, 142, CMD_RECORDS_LEAGUE_1, false, LeagueName(0));
    if (LeagueCount() == 2)
        m_buttons.Add(600, 147, 700, 167, CMD_RECORDS_LEAGUE_2, false, LeagueName(1));
    g_colorIndex = 100;
    DrawLine(710, 110, 710, 178);

    SelectPanelTile(14);
    m_buttons.Add(110, 650, 310, 670, CMD_RECORDS_CLEAR, false, "Clear Recordbook");
    m_buttons.Add(710, 650, 910, 670, CMD_RECORDS_REPORT, false, "Records Report");

    DrawRecords();

    m_buttons.DrawAll();
    if (g_menuBar)
        g_menuBar->Draw();
    m_teamMenuBar->Draw();
    EndScreenBatch();
    if (CScreenButton* button = m_buttons.At(0))
        button->Focus();
    m_buttons.m_focusedButton = 0;
    PostDrawHook();
}

// One panel per record of the page, four to a column, with the four edit buttons.
void CRecordBookScreen::DrawRecords() {
    const bool teamBook = m_bookKind == RECORD_BOOK_KIND_TEAM;
    const CRecordPage* page = FindRecordPage(teamBook, m_page);
    if (!page)
        return;
    for (std::size_t p = 0; p < page->entries.size(); ++p) {
        const int entry = page->entries[p];
        const CRecordBookEntry* record = teamBook ? m_recordBook->TeamEntry(m_teamNumber, entry)
                                                  : m_recordBook->LeagueEntry(m_bookKind, entry);
        const CRecordCategory* category = FindRecordCategory(entry);
        if (!record || !category)
            continue;
        const int position = static_cast<int>(p);
        const int x = 110 + 200 * (position / RECORDS_PER_COLUMN);
        const int y = 190 + 110 * (position % RECORDS_PER_COLUMN);
        DrawPanel(x, y, PANEL_WIDTH, PANEL_HEIGHT, 200);
        for (int field = 0; field < RECORD_FIELDS; ++field) {
            const std::string caption =
                field == RECORD_FIELD_WHEN && page->IsDated() ? "Date :" : FIELD_CAPTIONS[field];
            m_buttons.Add(x + 5, y + 20 + 20 * field, x + 75, y + 40 + 20 * field,
                          page->codeBase + RECORD_FIELDS * position + field, false, caption);
        }
        SelectFontIndex(5);
        SetTextAlignment(TEXT_ALIGN_LEFT);
        SetTextColorIndex(6);
        DrawShadowedText(x + 10, y + 2, RecordCaption(*category, teamBook));
        SelectFontIndex(1);
        SetTextColorIndex(100);
        std::string texts[RECORD_FIELDS];
        ShownRecordTexts(entry, *record, page->IsDated(), texts);
        // A typed name longer than the panel is shown cut before its edge (shadow included),
        // with "..." to say so; the record keeps it whole.
        for (int field = 0; field < RECORD_FIELDS; ++field)
            DrawShadowedText(x + 80, y + 22 + 20 * field, FitTextEnd(texts[field], PANEL_WIDTH - 80 - 6));
    }
}

// Up and Down do nothing here.
void CRecordBookScreen::Run() {
    CScreenTurn turn = HistoryScreenTurn();
    turn.bars.push_back(&m_teamMenuBar);
    turn.clickTargets = {MenuBarTarget(g_menuBar), MenuBarTarget(m_teamMenuBar), m_buttons.ClickTarget()};
    for (;;) {
        m_buttons.TakeTurn(turn);
        if (HandleCommand())
            return;
    }
}

bool CRecordBookScreen::HandleCommand() {
    const int command = g_command;
    if (command >= 1 && command <= CMD_RECORDS_REPORT) {
        switch (command) {
        case CMD_RECORDS_CLEAR:
            ClearBook();
            break;
        case CMD_RECORDS_LEAGUE_1:
            m_bookKind = 0;
            break;
        case CMD_RECORDS_LEAGUE_2:
            if (LeagueCount() == 2)
                m_bookKind = 1;
            break;
        case CMD_RECORDS_BATTING:
            m_page = RECORD_PAGE_BATTING;
            break;
        case CMD_RECORDS_PITCHING:
            m_page = RECORD_PAGE_PITCHING;
            break;
        case CMD_RECORDS_SINGLE_GAME:
            if (m_bookKind != RECORD_BOOK_KIND_TEAM)
                m_page = RECORD_PAGE_SINGLE_GAME;
            break;
        case CMD_RECORDS_REPORT:
            ShowReport();
            break;
        default:
            if (!FindRecordFieldCode(command))
                return false; // not one of this screen's codes
            EditField(command);
            break;
        }
        // A window close taken by a prompt or a window still ends the screen (and saves).
        if (IsHistoryLeavingCode(g_command))
            return true;
        g_command = CMD_NONE;
        Draw();
    } else if (command > CMD_RECORDS_TEAM_BASE && command < CMD_RECORDS_TEAM_BASE + 100) {
        m_teamNumber = command - CMD_RECORDS_TEAM_BASE;
        m_bookKind = RECORD_BOOK_KIND_TEAM;
        // A team book has no single-game page: show its batting records.
        if (m_page == RECORD_PAGE_SINGLE_GAME)
            m_page = RECORD_PAGE_BATTING;
        g_command = CMD_NONE;
        Draw();
    }
    return IsHistoryLeavingCode(g_command);
}

void CRecordBookScreen::EditField(int code) {
    const std::optional<CRecordFieldCode> target = FindRecordFieldCode(code);
    const bool teamBook = m_bookKind == RECORD_BOOK_KIND_TEAM;
    // Only the shown book's buttons exist; a code of the other kind of book is dropped.
    if (!target || target->page->teamBook != teamBook)
        return;
    CRecordBookEntry* record = teamBook ? m_recordBook->TeamEntry(m_teamNumber, target->entry)
                                        : m_recordBook->LeagueEntry(m_bookKind, target->entry);
    if (!record)
        return;
    // The record and its date are numbers: a text that is no number is refused as a cancel is.
    std::optional<std::string> typed;
    switch (target->field) {
    case RECORD_FIELD_VALUE:
        typed = PromptForNumberText("Enter Record :", "");
        break;
    case RECORD_FIELD_HOLDER:
        typed = PromptForText("Enter Name : ", "");
        break;
    case RECORD_FIELD_TEAM:
        typed = PromptForText("Enter Team : ", "");
        break;
    default:
        typed = target->page->IsDated() ? PromptForNumberText("Enter Date (M,D,Y) :", "Example : 4,13,1951")
                                        : PromptForNumberText("Enter Year :", "");
        break;
    }
    if (!typed)
        return;
    // The typed value is kept at once, in a step of its own.
    SaveBook("The change of a record of the record book was interrupted and has been undone.",
             [&] { ApplyRecordEdit(*record, target->entry, target->field, target->page->IsDated(), *typed); });
}

void CRecordBookScreen::ClearBook() {
    if (!AskYesNo("Do you want to clear", "the entire record book ?"))
        return;
    SaveBook("The clearing of the record book was interrupted and has been undone.",
             [this] { m_recordBook = std::make_unique<CRecordBook>(); });
}

// The report reads records.dat, which holds what the screen shows: every edit was kept as it
// was made (a book that failed to be kept is saved first, so the report never shows less).
void CRecordBookScreen::ShowReport() {
    if (!SaveBook("The last save of the record book was interrupted and has been undone.") ||
        !WriteRecordBookReport())
        return;
    CTextFileViewer viewer(ReportFilePath(), "RECORDS");
    viewer.Run();
}

void CRecordBookScreen::FocusNextButton() { m_buttons.FocusNext(); }
void CRecordBookScreen::FocusPreviousButton() { m_buttons.FocusPrevious(); }
void CRecordBookScreen::PressFocusedButton() { m_buttons.ActivateFocused(); }

void RunRecordBookScreen() {
    CRecordBookScreen screen;
    screen.Run();
}
