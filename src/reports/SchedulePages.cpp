// box.htm, news.htm and next10.htm: the games of the last days with their box scores and
// game logs, the newspaper's stories and the games of the coming days.
#include <algorithm>
#include <string>
#include <vector>

#include "common/TextFormat.h"
#include "common/helpers.h"
#include "engine/Game.h"
#include "league/League.h"
#include "league/LeagueUi.h"
#include "league/ReportFile.h"
#include "league/ScheduleDay.h"
#include "league/Team.h"
#include "league/texttables.h"
#include "news/StoryIndex.h"
#include "platform/paths.h"
#include "reports/WebPages.h"
#include "reports/WebSite.h"
#include "stats/BoxScore.h"

namespace {

constexpr int UPCOMING_DAYS = 10;

// A fresh zeroed day for each number: a day outside the schedule or past the file's end
// reads as an empty day rather than the previous one.
CScheduleDay LoadDay(int day) {
    CScheduleDay scheduleDay;
    scheduleDay.Load(day);
    return scheduleDay;
}

std::string DateText(const CScheduleDay& day, const char* afterWeekday) {
    return WeekdayName(day.GetWeekday()) + afterWeekday + IntToString(day.m_month) + "/" +
           IntToString(day.m_dayOfMonth) + "/" + IntToString(day.m_year);
}

std::string TeamName(int team) { return SanitizeName(GetTeamName(team)); }

void AddTitle(CReportText& text, const std::string& title) {
    text.Line(title);
    text.Blank();
    text.Rule();
    text.Blank();
}

// The page of a box score or game log; a missing file still gives its frame.
bool ConvertGamePage(const std::string& textPath, const std::string& page) {
    const std::string path = SitePagePath(page);
    if (ConvertTextReportToHtml(textPath, path, SiteColors(), false))
        return true;
    g_leagueUi->ShowMessage("Could not write file :", ResolvePath(path));
    return false;
}

} // namespace

bool WriteBoxScoresPage() {
    const int days = g_league->m_boxScoreDays;
    const int today = g_league->m_dayNumber;
    CReportText text;
    AddTitle(text, "2  BOX SCORES, LAST " + IntToString(days) + " DAYS");
    // Days below 1 are never read, so a huge count stops at day 1 at once.
    const long long oldest = std::max<long long>(1, 1LL * today - days);
    for (int d = today - 1; d >= oldest; --d) {
        const CScheduleDay day = LoadDay(d);
        text.Blank();
        text.Line("6  " + DateText(day, ", "));
        for (const CScheduledGame& game : day.m_games) {
            if (game.m_isPlayed == 0)
                continue;
            const std::string id = IntToString(game.m_gameId);
            text.Line(PageLinkLine("box" + id + ".htm", "   " + TeamName(game.GetVisitingTeam()) + " " +
                                                            IntToString(game.m_visitorRuns) + " @ " +
                                                            TeamName(game.GetHomeTeam()) + " " +
                                                            IntToString(game.m_homeRuns)));
            // A game played with game logs off has an empty log: it gets no link and no page.
            const bool log = HasGameLog(game.m_gameId);
            if (log)
                text.Line(PageLinkLine("log" + id + ".htm", "    (Game Log)"));
            if (!ConvertGamePage(BoxScorePath(game.m_gameId), "box" + id + ".htm") ||
                (log && !ConvertGamePage(GameLogPath(game.m_gameId), "log" + id + ".htm")))
                return false;
        }
    }
    return WriteReportFile(text);
}

bool WriteBreakingNewsReport() {
    CReportText text;
    AddTitle(text, "2 BREAKING NEWS");
    for (int s = IndexedStoryCount(); s >= 1; --s) {
        CStoryHeader header;
        header.Read(s);
        std::vector<std::string> lines;
        if (!ReadTextFileLines(StoryFilePath(s), lines))
            continue;
        text.Line("3  " + DateText(LoadDay(header.m_dayNumber), " "));
        text.Line("6  " + (lines.empty() ? std::string() : lines.front()));
        for (std::size_t i = 1; i < lines.size(); ++i)
            text.Line("3  " + lines[i]);
        text.Blank();
        text.Rule();
        text.Blank();
    }
    return WriteReportFile(text);
}

bool WriteUpcomingScheduleReport() {
    const int today = g_league->m_dayNumber;
    CReportText text;
    AddTitle(text, "2  UPCOMING SCHEDULE NEXT 10 DAYS");
    for (int d = today; d < today + UPCOMING_DAYS; ++d) {
        const CScheduleDay day = LoadDay(d);
        text.Blank();
        text.Line("6  " + DateText(day, ", "));
        for (const CScheduledGame& game : day.m_games) {
            if (game.IsFree() || game.m_isPlayed != 0)
                continue;
            if (game.m_gameId == ALL_STAR_GAME_ID)
                text.Line("   ALLSTAR GAME");
            else
                text.Line("   " + TeamName(game.GetVisitingTeam()) + " @ " + TeamName(game.GetHomeTeam()) +
                          " ");
        }
    }
    return WriteReportFile(text);
}
