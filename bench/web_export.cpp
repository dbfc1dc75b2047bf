// The master HTML export of a league after a simulated season.
//
//   web_export [seed] [league folder]
//
// A copy of the league (by default the build's program/car2000.lg) plays its regular season
// as season_sim does, then the whole site is written three times with every setting on. It
// prints the seconds of one export (the mean of the three), the pages of one export, the
// player pages among them and the megabytes they take, and then the seconds that writing the
// reports of every player page takes alone (in memory, as an export keeps them).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <system_error>

#include "BenchLeague.h"
#include "common/helpers.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/ReportFile.h"
#include "platform/random.h"
#include "reports/WebPages.h"
#include "reports/WebSite.h"
#include "season/CalendarScreen.h"
#include "stats/PlayerStatistics.h"

namespace {
constexpr int EXPORTS = 3;

void EverySettingOn(CLeague& league) {
    for (uint8_t* setting :
         {&league.m_htmlIncludeLeaders, &league.m_htmlIncludeLeagueNews, &league.m_htmlIncludeRecordBook,
          &league.m_htmlIncludeHistory, &league.m_htmlIncludeLeagueReports, &league.m_htmlIncludeTeamNews,
          &league.m_htmlPlayerPages, &league.m_htmlIncludeBattingReport, &league.m_htmlIncludePitchingReport,
          &league.m_htmlIncludeFieldingReport, &league.m_htmlIncludeTeamReports,
          &league.m_htmlIncludeTeamHistory})
        *setting = 1;
    league.m_boxScoreDays = 7;
}
} // namespace

int main(int argc, char** argv) {
    const uint64_t seed = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1;
    const std::string league = argc > 2 ? argv[2] : DefaultBenchLeague(argv[0]);
    CBenchFolder work("web_export");
    if (!PrepareGivenBenchLeague(work, league))
        return 1;
    CPlayerStatistics statistics;
    SeedRandom(seed);
    {
        CCalendarScreen calendar(MakeNoDrawCalendarDisplay());
        calendar.SimulateSeason(true);
    }

    EverySettingOn(*g_league);
    const std::filesystem::path site = work.Path() / "leaguesite";
    std::filesystem::create_directories(site);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < EXPORTS; ++i)
        GenerateLeagueWebSite();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    long pages = 0, playerPages = 0;
    std::uintmax_t bytes = 0;
    const std::regex playerPage("[0-9]+\\.htm");
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(site, ec)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || entry.path().extension() != ".htm")
            continue;
        ++pages;
        playerPages += std::regex_match(name, playerPage) ? 1 : 0;
        bytes += entry.file_size(ec);
    }
    std::printf("seconds_per_export: %s\n", FormatDecimal(seconds / EXPORTS, 2).c_str());
    std::printf("pages: %ld\n", pages);
    std::printf("player_pages: %ld\n", playerPages);
    std::printf("megabytes: %s\n", FormatDecimal(static_cast<double>(bytes) / 1e6, 1).c_str());

    const auto reportsStart = std::chrono::steady_clock::now();
    std::size_t reportBytes = 0;
    {
        CKeptReport kept;
        for (int i = 0; i < EXPORTS; ++i)
            for (const auto& player : g_allPlayers)
                if (player && player->m_isEmptySlot == 0 && WritePlayerWebPage(*player))
                    reportBytes += kept.Text().size();
    }
    const double reportSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - reportsStart).count();
    std::printf("player_reports_seconds: %s\n", FormatDecimal(reportSeconds / EXPORTS, 3).c_str());
    std::printf("player_report_kilobytes: %s\n",
                FormatDecimal(static_cast<double>(reportBytes) / EXPORTS / 1e3, 0).c_str());
    return pages > 0 ? 0 : 1;
}
