// The day change: the league moves from one calendar day to the next, with the daily team
// and player upkeep and, at their dates, the September, monthly, weekly and season-end work.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

#include "common/helpers.h"
#include "league/Coach.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/PlayerMarks.h"
#include "league/Team.h"
#include "league/startup.h"
#include "platform/files.h"
#include "teamops/ComputerTransactions.h"
#include "teamops/DailyUpkeep.h"
#include "teamops/Development.h"
#include "transactions/TradeSchedule.h"

namespace {
// No leap years. A month outside 1..12 (a damaged league.dat) has no days, so the date
// moves on to a real month at once.
int MonthLength(int month) {
    static constexpr int LENGTHS[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month >= 1 && month <= 12 ? LENGTHS[month - 1] : 0;
}

int16_t NextInt16(int value) {
    return static_cast<int16_t>(std::min(value + 1, int{std::numeric_limits<int16_t>::max()}));
}

// A player on the organisation of more than one team goes to the first team holding him;
// one held twice by that first team leaves every organisation. Each team that loses
// somebody is saved once.
void PurgeDuplicatePlayers(std::vector<std::unique_ptr<CTeam>>& teams) {
    struct CFirstHolder {
        std::size_t team;
        int slots;
    };
    std::unordered_map<int, CFirstHolder> firstHolders;
    for (std::size_t t = 0; t < teams.size(); ++t) {
        for (int slot = ORGANIZATION_SLOTS.first; slot < ORGANIZATION_SLOTS.end(); ++slot) {
            const int id = teams[t]->GetPlayerSlot(slot);
            if (id == 0)
                continue;
            auto [holder, added] = firstHolders.try_emplace(id, CFirstHolder{t, 0});
            if (holder->second.team == t)
                ++holder->second.slots;
        }
    }
    for (std::size_t t = 0; t < teams.size(); ++t) {
        CTeam& team = *teams[t];
        std::vector<int> losses;
        for (int slot = ORGANIZATION_SLOTS.first; slot < ORGANIZATION_SLOTS.end(); ++slot) {
            const int id = team.GetPlayerSlot(slot);
            if (id == 0)
                continue;
            const CFirstHolder& holder = firstHolders.at(id);
            if ((holder.team != t || holder.slots > 1) &&
                std::find(losses.begin(), losses.end(), id) == losses.end())
                losses.push_back(id);
        }
        if (losses.empty())
            continue;
        for (int id : losses) {
            team.RemovePlayerFromLevels(id, true);
            team.RemovePlayerFromStaffAndLineups(id);
            for (int slot = ORGANIZATION_SLOTS.first; slot < ORGANIZATION_SLOTS.end(); ++slot)
                if (team.GetPlayerSlot(slot) == id)
                    team.SetPlayerSlot(slot, 0);
        }
        team.Save(static_cast<int>(t) + 1);
    }
}

// Every coach of slots 1..ReadCoachCount() up to the first that cannot be read, one record
// at a time: only those born today are written.
void AgeCoachesOnBirthday(int day, int month) {
    const int count = ReadCoachCount();
    if (count <= 0)
        return;
    const CRecordReader records = OpenCoachesForReading();
    CCoach coach;
    for (int id = 1; id <= count && coach.Load(records, id); ++id) {
        if (coach.m_birthDay == day && coach.m_birthMonth == month) {
            ++coach.m_age;
            coach.Save(id);
        }
    }
}
} // namespace

void CLeague::AdvanceDay() {
    const int teams = GetTeamCount();
    for (int number = 1; number <= teams; ++number) {
        CTeam team;
        team.Load(number);
        team.RunDailyRosterUpkeep();
        // Saved as the organisation stands; the next scouted build rates them again. A bulk
        // run writes every player at its step's commit.
        if (!g_bulkSimulation) {
            team.BuildOrganizationListUnscouted();
            team.SavePlayers();
        }
        team.Save(number);
    }

    // The work of a month, a week, the season's end and the all-star day may change any player
    // without marking him: everybody is marked before and after it.
    const auto acrossTheLeague = [](auto&& work) {
        MarkAllPlayersChanged();
        work();
        MarkAllPlayersChanged();
    };

    m_unused51[0] = 0; // a spare byte every day change clears
    m_dayNumber = NextInt16(m_dayNumber);
    m_day = NextInt16(m_day);
    if (m_day > MonthLength(m_month)) {
        m_month = NextInt16(m_month);
        m_day = 1;
        acrossTheLeague([this] {
            if (m_month == 9 && m_isPostseason == 0) {
                m_rosterLimit = 40;
                RunSeptemberExtensions();
                AutoManageComputerTeams();
            }
            if (m_month >= 5 && m_month <= 10 && m_isPostseason == 0)
                ChooseMonthlyAwards();
        });
    }
    if (m_month > 12) {
        m_year = NextInt16(m_year);
        m_month = 1;
    }

    // A damaged weekday counts as Sunday.
    const int weekday = m_weekday >= 1 && m_weekday <= 7 ? m_weekday : 7;
    m_weekday = static_cast<int16_t>(weekday + 1);
    if (m_weekday > 7) {
        m_weekday = 1;
        acrossTheLeague([this] {
            RunWeeklyWork();
            if (m_isPostseason == 0)
                ChoosePlayerOfTheWeek();
        });
    }

    UpdateAllStandings();

    // Once the season is over its end is not run again: a league of one league ends its
    // season without a postseason, and would otherwise start the playoffs every day.
    if (m_isSeasonOver == 0) {
        if (m_isPostseason != 0) {
            if (IsPlayoffRoundFinished())
                acrossTheLeague([this] { StartNextPlayoffRound(); });
        } else if (IsRegularSeasonOver() && !ResolveEndOfSeasonTies()) {
            acrossTheLeague([this] {
                m_rosterLimit = 25;
                AutoManageComputerTeams();
                m_isPostseason = 1;
                StartPlayoffs();
            });
        }
    }

    RunDailyTradingStep(*g_tradePassRunner);

    constexpr std::size_t AHEAD = 4;
    for (std::size_t i = 0; i < g_allPlayers.size(); ++i) {
        if (i + AHEAD < g_allPlayers.size() && g_allPlayers[i + AHEAD])
            PrefetchDailyUpdates(*g_allPlayers[i + AHEAD]);
        CPlayer* player = g_allPlayers[i].get();
        if (player == nullptr || player->m_isEmptySlot != 0)
            continue;
        AgePlayerOnBirthday(*player);
        CountDownPlayerInjury(*player);
        UpdatePitcherDailyFatigue(*player);
    }
    if (!g_bulkSimulation)
        SaveAllPlayers();

    AgeCoachesOnBirthday(m_day, m_month);

    if (m_dayNumber == m_allStarDay)
        acrossTheLeague([this] { PrepareAllStarGame(); });

    Save();
}

void CLeague::RunWeeklyWork() {
    // The week's development, staff moves, signings and releases may touch anybody.
    MarkAllPlayersChanged();
    const int teams = GetTeamCount();
    if (m_isReplayMode == 0) {
        std::vector<std::unique_ptr<CTeam>> working;
        for (int number = 1; number <= teams; ++number) {
            auto team = std::make_unique<CTeam>();
            team->Load(number);
            team->BuildOrganizationList();
            for (CPlayer* player : team->m_players) {
                if (player->m_isPitcher != 0)
                    DevelopPitcherWeekly(*player, *team);
                else
                    DevelopHitterWeekly(*player, *team);
            }
            if (!g_bulkSimulation)
                team->SavePlayers();
            working.push_back(std::move(team));
        }
        LoadAllCoaches(g_availableCoaches.Items(), true);
        PurgeDuplicatePlayers(working);
        // The staff moves go in random team order: the first team picks from the pool first.
        while (!working.empty()) {
            const int size = static_cast<int>(working.size());
            const int index = std::clamp(RandomInt(size) - 1, 0, size - 1);
            working[static_cast<std::size_t>(index)]->ManageComputerCoaches();
            working.erase(working.begin() + index);
        }
        g_availableCoaches.RemoveAll();
    }

    if (m_isPostseason == 0) {
        AutoManageComputerTeams();
        RunComputerTransactions();
    }

    for (const auto& player : g_allPlayers) {
        if (!player)
            continue;
        player->m_battingLastWeek = player->m_battingThisWeek;
        player->m_pitchingLastWeek = player->m_pitchingThisWeek;
        player->m_battingThisWeek = {};
        player->m_pitchingThisWeek = {};
    }
    MarkAllPlayersChanged();
}

void CLeague::AutoManageComputerTeams() {
    // Called after work that may have changed anybody (a week's, a month's, a draft).
    MarkAllPlayersChanged();
    for (int number = 1; number <= GetTeamCount(); ++number) {
        CTeam team;
        team.Load(number);
        if (team.m_isHumanManaged != 0)
            continue;
        team.RunDailyRosterUpkeep();
        team.Save(number);
    }
}

void CLeague::RunSeptemberExtensions() {
    if (m_isFinancialSystemOn == 0)
        return;
    for (int number = 1; number <= GetTeamCount(); ++number) {
        CTeam team;
        team.Load(number);
        team.RunComputerExtensions();
        team.Save(number);
    }
}

void CLeague::RunComputerTransactions() {
    const int teams = GetTeamCount();
    if (m_isFinancialSystemOn == 0 || ComputerTradesOn() == 0 || teams == 0)
        return;
    const bool ascending = CoinFlip();
    for (int k = 0; k < teams; ++k) {
        const int number = ascending ? k + 1 : teams - k;
        CTeam team;
        team.Load(number);
        team.SignFreeAgentsForNeeds();
        team.Save(number);
    }
    for (int upgrade = 1; upgrade <= RandomInt(3); ++upgrade) {
        const int number = std::clamp(RandomInt(teams), 1, teams);
        CTeam team;
        team.Load(number);
        team.SignFreeAgentUpgrades();
        team.Save(number);
    }
    for (int number = 1; number <= teams; ++number) {
        CTeam team;
        team.Load(number);
        team.ReleaseSurplusPlayers();
        team.Save(number);
    }
}
