// The newspaper: the headline column, the story page, the sections of news logs and league
// reports, the two sponsor pages and the screen's loop.
#include "news/NewspaperScreen.h"

#include <cstdio>
#include <utility>

#include "common/helpers.h"
#include "league/League.h"
#include "league/ReportFile.h"
#include "league/ScheduleDay.h"
#include "league/texttables.h"
#include "news/StoryIndex.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/surface.h"
#include "platform/window.h"
#include "reports/LeagueReports.h"
#include "ui/NewsTicker.h"
#include "ui/ScreenMenu.h"
#include "ui/TextBox.h"
#include "ui/TextFileViewer.h"
#include "ui/commands.h"
#include "ui/display.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace {
struct CRect {
    int left, top, right, bottom;
};

// The headline column's paging buttons: the lower one leads to older stories.
constexpr CRect OLDER_BUTTON = {23, 670, 348, 695};
constexpr CRect NEWER_BUTTON = {23, 175, 348, 200};
// The column's rows: the first row's top, the height of a row, the x range a click must lie in.
constexpr int HEADLINE_TOP = 210;
constexpr int HEADLINE_ROW_HEIGHT = 65;
constexpr int HEADLINE_LEFT = 20;
constexpr int HEADLINE_RIGHT = 350;
// A headline longer than this splits at a blank at this 0-based position or later.
constexpr std::size_t HEADLINE_SPLIT_AT = 30;

// The right-hand page: panels, the section box and its buttons.
constexpr int PAGE_LEFT = 355;
constexpr int PAGE_TOP = 170;
constexpr int PAGE_WIDTH = 645;
constexpr int PAGE_HEIGHT = 528;
constexpr int SECTION_BOX_ROWS = 35;
constexpr CRect SECTION_MENU_BAR = {833, 146, 983, 163};
constexpr int SECTION_MENU_WIDTH = 150;

struct CPageButton {
    CRect rect;
    int command;
    const char* caption;
};
const CPageButton SECTION_BUTTONS[] = {
    {{690, 710, 790, 730}, CMD_NEWS_PRINT, "Print"},
    {{800, 710, 900, 730}, CMD_NEWS_TEXT_EXPORT, "Text Export"},
    {{910, 710, 1010, 730}, CMD_NEWS_HTML_EXPORT, "HTML Export"},
};
constexpr CPageButton TURN_PAGE_BUTTON = {{910, 710, 1010, 730}, CMD_NEWS_TURN_PAGE, "Turn Page"};

// The story page: logo, headline and the body's narrow lines beside the logo, then wide ones.
constexpr int STORY_HEADLINE_X = 365;
constexpr int STORY_HEADLINE_Y = 179;
constexpr int LOGO_X = 370;
constexpr int LOGO_Y = 215;
constexpr int LOGO_SIZE = 150;
constexpr int LAST_LOGO_TEAM = 40;
constexpr int BODY_TOP = 210;
constexpr int BODY_LINE_HEIGHT = 15;
constexpr int BODY_BESIDE_LOGO_X = 530;
constexpr int BODY_WIDE_X = 365;
constexpr int LINES_BESIDE_LOGO = 11;
constexpr std::size_t NARROW_LINE = 33;
constexpr std::size_t WIDE_LINE = 53;
constexpr int SCREEN_BOTTOM = 768;
// A story's text beyond this many bytes lies far below the screen and is not read.
constexpr std::size_t BODY_READ_LIMIT = 16384;

// "Select Section", in menu order: a league log, a report written first into news/report.txt,
// or neither (the story page, "Advertising"). Code 0 with no caption is a separator.
struct CSection {
    const char* caption;
    int code;
    const char* logPath;
    bool (*writeReport)();
};
const CSection SECTIONS[] = {
    {"Breaking News", CMD_NEWS_SECTION_BASE + 0, nullptr, nullptr},
    {"News Log", CMD_NEWS_SECTION_BASE + 1, "news/lnews.txt", nullptr},
    {"League Transactions", CMD_NEWS_SECTION_BASE + 3, "news/ltrans.txt", nullptr},
    {"Injury News", CMD_NEWS_SECTION_BASE + 2, "news/linj.txt", nullptr},
    {"League Batting", CMD_NEWS_SECTION_BASE + 4, nullptr, WriteLeagueBattingReport},
    {"League Pitching", CMD_NEWS_SECTION_BASE + 5, nullptr, WriteLeaguePitchingReport},
    {"League Fielding", CMD_NEWS_SECTION_BASE + 6, nullptr, WriteLeagueFieldingReport},
    {"League Standings", CMD_NEWS_SECTION_BASE + 7, nullptr, WriteStandingsReport},
    {"League Finances", CMD_NEWS_SECTION_BASE + 8, nullptr, WriteLeagueFinancialReport},
    {"Possible Free Agents", CMD_NEWS_SECTION_BASE + 10, nullptr, WritePossibleFreeAgentsReport},
    {"Draft Log", CMD_NEWS_SECTION_BASE + 9, "news/draftlog.txt", nullptr},
    {"", 0, nullptr, nullptr},
    {"Advertising", CMD_NEWS_ADVERTISING, nullptr, nullptr},
};

const CSection* FindSection(int code) {
    for (const CSection& section : SECTIONS)
        if (section.code == code && code != 0)
            return &section;
    return nullptr;
}

// The sponsor pictures of graphics/, each at its size and place on its page.
struct CSponsorPicture {
    int page;
    const char* file;
    int x, y, width, height;
};
const CSponsorPicture SPONSOR_PICTURES[] = {
    {NEWS_PAGE_ADVERTISING_1, "graphics/ad1.bmp", 377, 302, 600, 100},
    {NEWS_PAGE_ADVERTISING_1, "graphics/ad2.bmp", 377, 432, 600, 100},
    {NEWS_PAGE_ADVERTISING_1, "graphics/ad5.bmp", 434, 562, 470, 100},
    {NEWS_PAGE_ADVERTISING_2, "graphics/ad3.bmp", 451, 180, 447, 240},
    {NEWS_PAGE_ADVERTISING_2, "graphics/ad4.bmp", 377, 450, 600, 100},
};

// The first sponsor page's greeting: font, centred at x 687.
struct CPageText {
    int font;
    int y;
    const char* text;
};
const CPageText SPONSOR_GREETING[] = {
    {16, 180, "The sponsors of our league"},
    {5, 205, "Thanks to the companies that"},
    {5, 222, "keep the league's newspaper going!"},
};
constexpr int SPONSOR_TEXT_X = 687;

// The ticker moves one step when more than this many milliseconds have passed.
constexpr uint32_t TICKER_INTERVAL = 18;
// The longest piece of a line that ReadTextLine hands over.
constexpr std::size_t MAX_LINE_PIECE = 199;

// Weekday, month/day/year of a schedule day; a day number that is no day of the schedule
// reads a zeroed day: an empty weekday and 0/0/0.
std::string DayDate(int dayNumber, const char* separator) {
    CScheduleDay day;
    day.Load(dayNumber);
    return WeekdayName(day.GetWeekday()) + separator + IntToString(day.m_month) + "/" +
           IntToString(day.m_dayOfMonth) + "/" + IntToString(day.m_year);
}

// Whether the byte just read was a line end; the file position stays where it was.
bool EndedAtLineEnd(std::FILE* file) {
    const long at = std::ftell(file);
    if (at <= 0 || std::fseek(file, at - 1, SEEK_SET) != 0)
        return true;
    return std::fgetc(file) == '\n';
}

// One line of a story file; a line the reader hands over in 199-byte pieces comes back whole.
bool ReadStoryLine(std::FILE* file, std::string& line) {
    if (!ReadTextLine(file, line))
        return false;
    std::string piece = line;
    while (piece.size() == MAX_LINE_PIECE && line.size() < WHOLE_LINE_LIMIT && !EndedAtLineEnd(file) &&
           ReadTextLine(file, piece))
        line += piece;
    return true;
}

void AddButton(CScreenButtons& buttons, const CPageButton& button) {
    buttons.Add(button.rect.left, button.rect.top, button.rect.right, button.rect.bottom, button.command,
                false, button.caption);
}
} // namespace

std::pair<std::string, std::string> SplitHeadline(const std::string& headline) {
    if (headline.size() > HEADLINE_SPLIT_AT)
        for (std::size_t p = HEADLINE_SPLIT_AT; p + 1 < headline.size(); ++p)
            if (headline[p] == ' ')
                return {headline.substr(0, p), headline.substr(p + 1)};
    return {headline, std::string()};
}

std::vector<CStoryBodyLine> WrapStoryBody(const std::string& body, bool withLogo) {
    std::vector<CStoryBodyLine> lines;
    int count = withLogo ? 0 : LINES_BESIDE_LOGO;
    int x = withLogo ? BODY_BESIDE_LOGO_X : BODY_WIDE_X;
    int y = BODY_TOP;
    std::string pending;
    std::size_t at = 0; // the body not yet taken starts here
    // The first pass counts as one that drew: a body of one word draws nothing.
    bool first = true;
    do {
        const std::size_t blank = body.find(' ', at);
        const std::size_t end = blank == std::string::npos ? body.size() : blank + 1;
        pending.append(body, at, end - at);
        at = end;
        const std::size_t limit = count < LINES_BESIDE_LOGO ? NARROW_LINE : WIDE_LINE;
        bool drew = first;
        first = false;
        if (pending.size() > limit) {
            lines.push_back({x, y, pending});
            pending.clear();
            y += BODY_LINE_HEIGHT;
            if (++count == LINES_BESIDE_LOGO)
                x = BODY_WIDE_X;
            drew = true;
        }
        if (!drew && body.size() - at <= 1)
            lines.push_back({x, y, pending});
        // Lines below the screen would never show: a huge story costs no more than a page.
    } while (body.size() - at > 1 && y < SCREEN_BOTTOM);
    return lines;
}

bool IsNewspaperLeavingCode(int command) {
    return command == CMD_CLOSE || command == CMD_QUIT || (command >= 2000 && command <= 2299);
}

CNewspaperScreen::CNewspaperScreen() {
    m_sectionBox = std::make_unique<CTextBox>(SECTION_BOX_ROWS, PAGE_LEFT, PAGE_TOP, PAGE_WIDTH);
    m_sectionBox->SetPlainFrame(true);
    LoadHeadlines();
    m_shownStory = m_headlines.empty() ? -1 : IndexedStoryCount();
    m_firstHeadline = 1;
    m_ticker = std::make_unique<CNewsTicker>();
    BuildMainMenuBar();
    m_pageMode = NEWS_PAGE_STORY;
    ShowSection(0);
    Draw();
}

CNewspaperScreen::~CNewspaperScreen() {
    m_buttons.Clear();
    m_headlines.clear();
}

void CNewspaperScreen::LoadHeadlines() {
    m_headlines.clear();
    // One header for every record: a record past the end of story.dat keeps the day of the
    // one read before it.
    CStoryHeader header;
    for (int n = IndexedStoryCount(); n >= 1; --n) {
        header.Read(n);
        std::FILE* file = OpenFile(StoryFilePath(n), "rb");
        if (file == nullptr)
            continue;
        std::string line;
        if (ReadStoryLine(file, line))
            m_headlines.push_back(std::make_unique<CHeadline>(CHeadline{line, n, header.m_dayNumber}));
        std::fclose(file);
    }
}

void CNewspaperScreen::Draw() {
    BeginScreenBatch();
    BeginScreenDrawHook();
    BlitSurfaceKeyed(g_backgroundSurface.get(), 0, 0, 1024, 768, 1000);
    m_buttons.Clear();
    AddButton(m_buttons, {OLDER_BUTTON, CMD_NEWS_OLDER_HEADLINES, "SHOW PREVIOUS 7 HEADLINES"});
    AddButton(m_buttons, {NEWER_BUTTON, CMD_NEWS_NEWER_HEADLINES, "SHOW NEXT 7 HEADLINES"});
    g_colorIndex = 4;
    DrawLine(HEADLINE_LEFT, 667, HEADLINE_RIGHT, 667);
    DrawLine(HEADLINE_LEFT, 203, HEADLINE_RIGHT, 203);

    SelectPanelTile(1);
    DrawFramedPanel(5, 65, 1013, 640, 180);
    SelectPanelTile(100);
    DrawPanel(20, 170, 330, 528, 220);
    DrawPanel(20, 75, 980, 90, 220);

    SetTextColorIndex(0);
    SetTextAlignment(TEXT_ALIGN_CENTER);
    SelectFontIndex(13);
    DrawScreenText(510, 80, "*** Korvane News ***");
    g_colorIndex = 4;
    DrawLine(30, 145, 990, 145);

    SelectFontIndex(1);
    SetTextAlignment(TEXT_ALIGN_RIGHT);
    SetTextColorIndex(5);
    DrawScreenText(980, 130, DayDate(g_league ? g_league->m_dayNumber : 0, ", "));
    SetTextAlignment(TEXT_ALIGN_LEFT);
    DrawScreenText(40, 148, "- Late Edition -");

    DrawHeadlineRows();

    if (g_menuBar)
        g_menuBar->Draw();
    if (m_sectionMenuBar)
        m_sectionMenuBar->Draw();

    switch (m_pageMode) {
    case NEWS_PAGE_STORY:
        DrawStoryPage();
        break;
    case NEWS_PAGE_SECTION:
        DrawSectionPage();
        break;
    default:
        DrawAdvertisingPage();
        break;
    }

    m_buttons.DrawAll();
    m_ticker->ScrollAndDraw();
    PostDrawHook();
    EndScreenBatch();
}

void CNewspaperScreen::DrawHeadlineRows() {
    const int count = static_cast<int>(m_headlines.size());
    int y = HEADLINE_TOP;
    // A league without a story yet says so, as the text lists do.
    if (count == 0) {
        SelectFontIndex(1);
        SetTextAlignment(TEXT_ALIGN_LEFT);
        SetTextColorIndex(1);
        DrawScreenText(30, y, EMPTY_LIST_TEXT);
        return;
    }
    for (int i = m_firstHeadline; i < m_firstHeadline + NEWS_HEADLINE_ROWS && i <= count; ++i) {
        const CHeadline& headline = *m_headlines[static_cast<std::size_t>(i - 1)];
        const auto [firstLine, secondLine] = SplitHeadline(headline.m_text);
        SelectFontIndex(12);
        SetTextAlignment(TEXT_ALIGN_LEFT);
        SetTextColorIndex(1);
        DrawScreenText(30, y, firstLine);
        if (!secondLine.empty())
            DrawScreenText(30, y + 20, secondLine);
        SelectFontIndex(1);
        DrawScreenText(30, secondLine.empty() ? y + 20 : y + 40, DayDate(headline.m_dayNumber, " "));
        g_colorIndex = 4;
        DrawLine(HEADLINE_LEFT, y + 60, HEADLINE_RIGHT, y + 60);
        y += HEADLINE_ROW_HEIGHT;
    }
}

void CNewspaperScreen::DrawStoryPage() {
    SelectPanelTile(100);
    DrawPanel(PAGE_LEFT, PAGE_TOP, PAGE_WIDTH, PAGE_HEIGHT, 220);
    if (m_shownStory < 0)
        return;
    CStoryHeader header;
    header.Read(m_shownStory);
    std::string body;
    if (std::FILE* file = OpenFile(StoryFilePath(m_shownStory), "rb")) {
        std::string line;
        if (ReadStoryLine(file, line)) {
            SelectFontIndex(7);
            SetTextAlignment(TEXT_ALIGN_LEFT);
            SetTextColorIndex(1);
            DrawScreenText(STORY_HEADLINE_X, STORY_HEADLINE_Y, line);
            while (body.size() < BODY_READ_LIMIT && ReadTextLine(file, line))
                body += line;
        }
        std::fclose(file);
    }
    const int team = header.m_teamIndex;
    const bool withLogo = team >= 1 && team <= LAST_LOGO_TEAM &&
                          FileExists(LeaguePath("logos/logo" + IntToString(team) + ".bmp"));
    if (withLogo) {
        DrawTeamLogo(team, LOGO_X, LOGO_Y, LOGO_SIZE, LOGO_SIZE);
        g_colorIndex = 1;
    }
    SelectFontIndex(3);
    SetTextAlignment(TEXT_ALIGN_LEFT);
    for (const CStoryBodyLine& line : WrapStoryBody(body, withLogo))
        DrawScreenText(line.x, line.y, line.text);
}

void CNewspaperScreen::DrawSectionPage() {
    m_sectionBox->Draw();
    for (const CPageButton& button : SECTION_BUTTONS)
        AddButton(m_buttons, button);
}

void CNewspaperScreen::DrawAdvertisingPage() {
    SelectPanelTile(100);
    DrawPanel(PAGE_LEFT, PAGE_TOP, PAGE_WIDTH, PAGE_HEIGHT, 220);
    if (m_pageMode == NEWS_PAGE_ADVERTISING_1) {
        SetTextAlignment(TEXT_ALIGN_CENTER);
        for (const CPageText& text : SPONSOR_GREETING) {
            SelectFontIndex(text.font);
            DrawScreenText(SPONSOR_TEXT_X, text.y, text.text);
        }
    }
    for (const CSponsorPicture& picture : SPONSOR_PICTURES) {
        if (picture.page != m_pageMode)
            continue;
        // Read afresh on every drawing and released at once; a missing picture leaves its place empty.
        const std::unique_ptr<CSurface> surface = CreateSystemSurface(picture.width, picture.height);
        if (surface && LoadBitmapFile(surface.get(), ProgramPath(picture.file)))
            BlitSurfaceKeyed(surface.get(), picture.x, picture.y, picture.width, picture.height, 1000);
    }
    AddButton(m_buttons, TURN_PAGE_BUTTON);
}

void CNewspaperScreen::OpenHeadlineAtMouse() {
    const int x = GetMouseX();
    const int y = GetMouseY();
    if (x <= HEADLINE_LEFT || x >= HEADLINE_RIGHT)
        return;
    for (int k = 0; k < NEWS_HEADLINE_ROWS; ++k) {
        const int top = HEADLINE_TOP + HEADLINE_ROW_HEIGHT * k;
        if (y > top && y < top + HEADLINE_ROW_HEIGHT &&
            m_firstHeadline + k <= static_cast<int>(m_headlines.size())) {
            m_shownStory = m_headlines[static_cast<std::size_t>(m_firstHeadline + k - 1)]->m_storyNumber;
            m_pageMode = NEWS_PAGE_STORY;
            Draw();
            return;
        }
    }
}

void CNewspaperScreen::ShowSection(int section) {
    m_pageMode = section == 0 ? NEWS_PAGE_STORY : NEWS_PAGE_SECTION;
    if (const CSection* chosen = FindSection(CMD_NEWS_SECTION_BASE + section)) {
        if (chosen->logPath != nullptr)
            m_sectionBox->LoadFile(LeaguePath(chosen->logPath));
        else if (chosen->writeReport != nullptr)
            // A report that could not be written has been reported: an empty box, never the
            // previous report under this caption.
            m_sectionBox->LoadFile(chosen->writeReport() ? ReportFilePath() : std::string());
    }
    m_sectionMenuBar = std::make_unique<CScreenMenuBar>(SECTION_MENU_BAR.left, SECTION_MENU_BAR.top,
                                                        SECTION_MENU_BAR.right, SECTION_MENU_BAR.bottom);
    CScreenMenu& menu = m_sectionMenuBar->AddMenu("Select Section", SECTION_MENU_WIDTH);
    for (const CSection& item : SECTIONS)
        menu.AddItem(item.caption, item.code);
}

bool CNewspaperScreen::HandleCommand() {
    const int code = g_command;
    const int count = static_cast<int>(m_headlines.size());
    switch (code) {
    case CMD_NEWS_OLDER_HEADLINES:
        m_firstHeadline += NEWS_HEADLINE_ROWS;
        if (m_firstHeadline + NEWS_HEADLINE_ROWS - 1 > count)
            m_firstHeadline = count - (NEWS_HEADLINE_ROWS - 1);
        if (m_firstHeadline < 1)
            m_firstHeadline = 1;
        Draw();
        break;
    case CMD_NEWS_NEWER_HEADLINES:
        m_firstHeadline -= NEWS_HEADLINE_ROWS;
        if (m_firstHeadline < 1)
            m_firstHeadline = 1;
        Draw();
        break;
    case CMD_NEWS_ADVERTISING:
        m_pageMode = NEWS_PAGE_ADVERTISING_1;
        g_command = CMD_NONE;
        Draw();
        break;
    case CMD_NEWS_TURN_PAGE:
        m_pageMode =
            m_pageMode == NEWS_PAGE_ADVERTISING_1 ? NEWS_PAGE_ADVERTISING_2 : NEWS_PAGE_ADVERTISING_1;
        g_command = CMD_NONE;
        Draw();
        break;
    default:
        if (HandleTextViewerCommand(*m_sectionBox, code)) {
            // A window closed during the prompts still ends the screen.
            if (!IsNewspaperLeavingCode(g_command))
                g_command = CMD_NONE;
            Draw();
        } else if (code >= CMD_NEWS_SECTION_BASE && code <= CMD_NEWS_SECTION_BASE + 10) {
            ShowSection(code - CMD_NEWS_SECTION_BASE);
            Draw();
        }
        break;
    }
    return IsNewspaperLeavingCode(g_command);
}

void CNewspaperScreen::Run() {
    m_ticker->LoadTodaysNews();
    m_tickerTime = GetTickCount();
    const auto stepTicker = [this] {
        if (GetTickCount() - m_tickerTime > TICKER_INTERVAL) {
            m_ticker->ScrollAndDraw();
            m_tickerTime = GetTickCount();
        }
    };
    CScreenTurn turn;
    turn.dueTick = [this] { return m_tickerTime + TICKER_INTERVAL + 1; };
    turn.bars = {&g_menuBar, &m_sectionMenuBar};
    turn.barsAfterClick = true;
    turn.clickTargets = {MenuBarTarget(g_menuBar), MenuBarTarget(m_sectionMenuBar),
                         [this] {
                             if (m_pageMode == NEWS_PAGE_SECTION)
                                 m_sectionBox->HandleMouse();
                         },
                         [this] {
                             if (!m_buttons.HandleClick())
                                 OpenHeadlineAtMouse();
                         }};
    turn.frame = stepTicker;
    // Escape is the only key of this screen.
    turn.buttonKeys = false;
    turn.message = EDialogMessage::Always;
    for (;;) {
        m_buttons.TakeTurn(turn);
        if (HandleCommand())
            return;
    }
}

void RunNewspaperScreen() {
    CNewspaperScreen screen;
    screen.Run();
}
