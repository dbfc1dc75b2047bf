// A failed write by hand: `step_failure_trial <program folder> <league folder> <week|season|year>
// [--no-minors]` opens the league in place as the start-up does (a step left unfinished rolled
// back first), then runs a week's simulation, the rest of the season (to its end, playoffs
// included) or the change to the next year on it, through the program's own code, and prints
// every message the program shows ("message: line1 | line2"). Run it on a league folder on a
// full or read-only disk, then check the folder with league_invariants. The exit code is 1 when
// the league could not be opened.
#include <cstdio>
#include <memory>
#include <string>

#include "league/InjuryTable.h"
#include "league/League.h"
#include "league/LeagueCheck.h"
#include "league/LeagueUi.h"
#include "league/Player.h"
#include "league/SeasonFeats.h"
#include "platform/paths.h"
#include "season/CalendarScreen.h"
#include "stats/PlayerStatistics.h"

namespace {
class CPrintingLeagueUi : public CLeagueUi {
public:
    void ShowMessage(const std::string& line1, const std::string& line2) override {
        ++m_messages;
        std::printf("message: %s | %s\n", line1.c_str(), line2.c_str());
    }
    EAnswer AskQuestion(const std::string& line1, const std::string& line2) override {
        std::printf("question (answered No): %s %s\n", line1.c_str(), line2.c_str());
        return EAnswer::NO;
    }
    int m_messages = 0;
};

void PrintDate(const char* when) {
    std::printf("%s: %d/%d/%d (day %d), season over %d, players %zu\n", when, g_league->m_month, g_league->m_day,
                g_league->m_year, g_league->m_dayNumber, g_league->m_isSeasonOver, g_allPlayers.size());
}
} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: step_failure_trial <program folder> <league folder> <week|season|year> "
                             "[--no-minors]\n");
        return 2;
    }
    g_programFolder = std::string(argv[1]) + "/";
    g_leagueFolder = argv[2];
    const std::string what = argv[3];
    CPrintingLeagueUi ui;
    CLeagueUi* previous = g_leagueUi;
    g_leagueUi = &ui;
    const std::string folder = ProgramPath(g_leagueFolder);
    if (const std::string undone = RecoverInterruptedStep(folder); !undone.empty())
        ui.ShowMessage("League recovered", undone);
    if (const std::string problem = CheckLeagueFolder(folder); !problem.empty()) {
        ui.ShowMessage("Could not open league!", problem);
        g_leagueUi = previous;
        return 1;
    }
    g_specialFeats = std::make_unique<CSpecialFeats>();
    g_league = std::make_unique<CLeague>();
    g_league->Load();
    ReadInjuryTypes();
    LoadAllPlayers();
    if (argc > 4 && std::string(argv[4]) == "--no-minors")
        g_league->m_simulateMinors = 0;
    g_league->m_noticeInjuries = 0;
    g_league->m_noticeTradeOffers = 0;
    CPlayerStatistics statistics;
    PrintDate("before");
    if (what == "year") {
        g_league->ProceedToNextYear();
    } else {
        CCalendarScreen calendar(MakeNoDrawCalendarDisplay());
        if (what == "week")
            calendar.SimulateWeek();
        else
            calendar.SimulateSeason(false);
    }
    PrintDate("after");
    std::printf("messages: %d\n", ui.m_messages);
    g_leagueUi = previous;
    return 0;
}
