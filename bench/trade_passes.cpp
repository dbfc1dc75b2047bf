// Speed of the computer's trading: one daily trading step on July 29 (every pass, the
// deadline's repetitions) at trading frequencies 3 and 5, and one offseason series at
// frequency 5; each with the pass runner that holds Trade.dat in memory for its step and
// with one that reads the file for every open-trade question. Team 1 is human-managed, so
// offers to it are stored and the questions have records to read. Every run starts from the
// same league files and the same seed, so both runners do the same work.
//
// Usage: trade_passes [runs [league folder]], e.g. trade_passes 3 build/program/car2000.lg;
// without a folder a league built by the test-league builder. Prints milliseconds per step
// or series (the mean of the runs), and the players traded and offers stored in the last run.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "BenchLeague.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "transactions/TradeProposal.h"
#include "transactions/TradeSchedule.h"

namespace {
namespace fs = std::filesystem;

// The same passes over a team list, without holding Trade.dat.
class CFileReadingRunner : public CTradePassRunner {
public:
    void BuildTeamList() override { m_list = std::make_unique<CLeagueTeamList>(); }
    void ProposePositionSwapTrades() override { m_list->ProposePositionSwapTrades(); }
    void ProposeSellOffTrades() override { m_list->ProposeSellOffTrades(); }
    void ProposeStarTrades() override { m_list->ProposeStarTrades(); }
    void ProposePitcherTrades() override { m_list->ProposePitcherTrades(); }
    void ProposeSurplusTrades() override { m_list->ProposeSurplusTrades(); }
    void FreeTeamList() override { m_list.reset(); }

private:
    std::unique_ptr<CLeagueTeamList> m_list;
};

struct CRunFigures {
    double milliseconds = 0;
    int offers = 0;
    int moved = 0;
};

// Each organisation player's team.
std::map<int, int> OrganisationTeams() {
    std::map<int, int> teams;
    for (int number = 1; number <= g_league->GetTeamCount(); ++number) {
        CTeam team;
        team.Load(number);
        for (int slot = ORGANIZATION_SLOTS.first; slot < ORGANIZATION_SLOTS.end(); ++slot)
            if (const int id = team.GetPlayerSlot(slot); id != 0)
                teams[id] = number;
    }
    return teams;
}

int CountMoved(const std::map<int, int>& before, const std::map<int, int>& after) {
    int moved = 0;
    for (const auto& [id, team] : after)
        if (const auto found = before.find(id); found != before.end() && found->second != team)
            ++moved;
    return moved;
}

// Runs the step from the saved league files, timed; the files are put back after.
CRunFigures Measure(const fs::path& league, const fs::path& saved, int frequency, bool offseason,
                    CTradePassRunner& runner) {
    std::error_code ec;
    fs::remove_all(league, ec);
    fs::copy(saved, league, fs::copy_options::recursive, ec);
    g_league->Load();
    LoadAllPlayers();
    g_league->ComputerTradesOn() = 1;
    g_league->m_noticeTradeOffers = 0;
    g_league->m_tradeFrequency = frequency;
    g_league->m_month = 7;
    g_league->m_day = 29;
    SeedRandom(7);
    const std::map<int, int> before = OrganisationTeams();
    const auto start = std::chrono::steady_clock::now();
    if (offseason)
        RunOffseasonTrades(runner);
    else
        RunDailyTradingStep(runner);
    CRunFigures figures;
    figures.milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    figures.offers = ReadTradeProposalCount();
    figures.moved = CountMoved(before, OrganisationTeams());
    return figures;
}
} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const char* leagueFolder = argc > 2 ? argv[2] : nullptr;
    CBenchFolder work("trade_passes");
    if (!PrepareBenchLeague(work, leagueFolder))
        return 1;
    CTeam human;
    human.Load(1);
    human.m_isHumanManaged = 1;
    human.Save(1);
    const fs::path league = fs::path(g_programFolder) / g_leagueFolder;
    const fs::path saved = work.Path() / "saved.lg";
    std::error_code ec;
    fs::copy(league, saved, fs::copy_options::recursive, ec);
    if (ec) {
        std::fprintf(stderr, "trade_passes: cannot copy the league: %s\n", ec.message().c_str());
        return 1;
    }

    CLeagueTradePassRunner sessionRunner;
    CFileReadingRunner fileRunner;
    struct CCase {
        const char* name;
        int frequency;
        bool offseason;
    };
    const CCase cases[] = {
        {"july29_frequency3", 3, false},
        {"july29_frequency5", 5, false},
        {"offseason_frequency5", 5, true},
    };
    std::printf("teams %d runs %d\n", g_league->GetTeamCount(), runs);
    for (const CCase& c : cases) {
        for (const bool withSession : {true, false}) {
            CTradePassRunner& runner =
                withSession ? static_cast<CTradePassRunner&>(sessionRunner) : fileRunner;
            CRunFigures last;
            double total = 0;
            for (int run = 0; run < runs; ++run) {
                last = Measure(league, saved, c.frequency, c.offseason, runner);
                total += last.milliseconds;
            }
            std::printf("%s %s milliseconds %.1f players_traded %d offers %d\n", c.name,
                        withSession ? "session" : "file", total / runs, last.moved, last.offers);
        }
    }
    fs::remove_all(league, ec);
    fs::copy(saved, league, fs::copy_options::recursive, ec);
    return 0;
}
