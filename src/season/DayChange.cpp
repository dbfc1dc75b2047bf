// The day change: the league moves from one calendar day to the next, with the daily team
// and player upkeep and, at their dates, the September, monthly, weekly and season-end work.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "common/SharedDraws.h"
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
#include "teamops/RosterLevels.h"
#include "teamops/scouting.h"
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
    constexpr std::size_t NONE = static_cast<std::size_t>(-1);
    struct CFirstHolder {
        std::size_t team = NONE;
        int slots = 0;
    };
    // By player id (a slot holds 0..65535). Kept from week to week: fresh memory costs a page
    // fault a page, more than the fill.
    static std::vector<CFirstHolder> firstHolders;
    firstHolders.assign(firstHolders.size(), CFirstHolder{});
    for (std::size_t t = 0; t < teams.size(); ++t) {
        for (int slot = ORGANIZATION_SLOTS.first; slot < ORGANIZATION_SLOTS.end(); ++slot) {
            const int id = teams[t]->GetPlayerSlot(slot);
            if (id <= 0)
                continue;
            const auto place = static_cast<std::size_t>(id);
            if (place >= firstHolders.size())
                firstHolders.resize(std::max(place + 1, firstHolders.size() * 2));
            CFirstHolder& holder = firstHolders[place];
            if (holder.team == NONE)
                holder.team = t;
            if (holder.team == t)
                ++holder.slots;
        }
    }
    for (std::size_t t = 0; t < teams.size(); ++t) {
        CTeam& team = *teams[t];
        std::vector<int> losses;
        for (int slot = ORGANIZATION_SLOTS.first; slot < ORGANIZATION_SLOTS.end(); ++slot) {
            const int id = team.GetPlayerSlot(slot);
            if (id <= 0)
                continue;
            const CFirstHolder& holder = firstHolders[static_cast<std::size_t>(id)];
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

// The development coaches' looks at the end of a week that a computer club's roster upkeep
// makes needless: the upkeep's scouting director looks at every player of the organisation
// before anything reads his grades, and between the week and that look nothing reads a
// player but a second week of one held by two clubs. He is shown to his first coach before
// that second week, and whoever the Monday purge takes from the club that developed him is
// shown at once (the coaches are still those who developed him).
class CLeftLooks {
public:
    // False (nothing left) for a player without a sound id: he is shown at once.
    bool Leave(CPlayer& player, const CCoach* coach, std::size_t team) {
        if (player.m_id <= 0)
            return false;
        const auto id = static_cast<std::size_t>(player.m_id);
        if (id >= m_waiting.size())
            m_waiting.resize(id + 1, NONE);
        LeaveLookForNextLook(player, coach);
        m_waiting[id] = m_left.size();
        m_left.push_back({&player, coach, team});
        return true;
    }

    void ShowBeforeAnotherWeek(CPlayer& player) {
        const auto id = static_cast<std::size_t>(player.m_id);
        if (player.m_id <= 0 || id >= m_waiting.size() || m_waiting[id] == NONE)
            return;
        CLeft& left = m_left[m_waiting[id]];
        if (left.player != &player)
            return;
        m_waiting[id] = NONE;
        Show(left);
    }

    // After the purge (which leaves nobody in two organisations), before any staff moves.
    void ShowThoseNoLongerHeld(const std::vector<std::unique_ptr<CTeam>>& teams) {
        std::vector<std::size_t>& holders = m_waiting; // by player id now: the team holding him
        std::fill(holders.begin(), holders.end(), NONE);
        for (std::size_t t = 0; t < teams.size(); ++t) {
            for (int slot = ORGANIZATION_SLOTS.first; slot < ORGANIZATION_SLOTS.end(); ++slot) {
                const int id = teams[t]->GetPlayerSlot(slot);
                if (id > 0 && static_cast<std::size_t>(id) < holders.size())
                    holders[static_cast<std::size_t>(id)] = t;
            }
        }
        for (CLeft& left : m_left)
            if (left.player != nullptr && holders[static_cast<std::size_t>(left.player->m_id)] != left.team)
                Show(left);
        Clear();
    }

    void Clear() {
        m_left.clear();
        m_waiting.clear();
    }

private:
    struct CLeft {
        CPlayer* player;
        const CCoach* coach;
        std::size_t team;
    };
    static constexpr std::size_t NONE = static_cast<std::size_t>(-1);

    static void Show(CLeft& left) {
        ComputeScoutedRatingsOnce(*left.player, left.coach);
        left.player = nullptr;
    }

    std::vector<CLeft> m_left;
    std::vector<std::size_t> m_waiting; // by player id: his place in m_left, or NONE
};

// No line of this week and none of the last: turning the week lines leaves him as he is.
bool HasNoWeekLines(const CPlayer& player) {
    static constexpr CBattingLine NO_BATTING{};
    static constexpr CPitchingLine NO_PITCHING{};
    return std::memcmp(&player.m_battingThisWeek, &NO_BATTING, sizeof NO_BATTING) == 0 &&
           std::memcmp(&player.m_battingLastWeek, &NO_BATTING, sizeof NO_BATTING) == 0 &&
           std::memcmp(&player.m_pitchingThisWeek, &NO_PITCHING, sizeof NO_PITCHING) == 0 &&
           std::memcmp(&player.m_pitchingLastWeek, &NO_PITCHING, sizeof NO_PITCHING) == 0;
}

// The roster upkeep changes no coach id: the staff record, read whole and left as it was,
// is not written again.
void SaveUpkeptTeam(const CTeam& team, int number, bool readWhole, const CTeamStaffRecord& staffRead) {
    if (readWhole && std::memcmp(&staffRead, &team.StaffRecord(), sizeof staffRead) == 0)
        team.SaveRecord(number);
    else
        team.Save(number);
}

// The full roster upkeep of every computer-managed club, on the marks as they stand.
void RunComputerClubsUpkeep(const CLeague& league) {
    for (int number = 1; number <= league.GetTeamCount(); ++number) {
        CTeam team;
        const bool readWhole = team.Load(number);
        if (team.m_isHumanManaged != 0)
            continue;
        const CTeamStaffRecord staff = team.StaffRecord();
        team.RunDailyRosterUpkeep();
        SaveUpkeptTeam(team, number, readWhole, staff);
    }
}

// The positions a player learns by starting games there are looked for only in one who may
// have played or changed since the last look: while the marks are trusted, a player unchanged
// since then has nothing new to learn (debug builds look all the same and abort when he has).
class CPositionLooks {
public:
    // Before the day's walk of the players: the walk's looks count as made at this mark, and
    // a player marked during his own updates is looked at again tomorrow.
    void BeginDay(std::size_t players) {
        m_trusted = ArePlayerMarksTrusted();
        m_dayMark = CurrentPlayerMark();
        if (m_lookedAt.size() < players + 1)
            m_lookedAt.resize(players + 1, 0);
    }

    bool MustLook(const CPlayer& player) const {
        const auto id = static_cast<std::size_t>(player.m_id);
        return !m_trusted || player.m_id <= 0 || id >= m_lookedAt.size() || m_lookedAt[id] == 0 ||
               !IsPlayerUnchangedSince(player.m_id, m_lookedAt[id]);
    }

    // After the day's updates of the player: one who learnt a position is looked at again
    // tomorrow (a rating worked out as 0 leaves him to learn it once more).
    void Looked(const CPlayer& player, bool learnt) {
        const auto id = static_cast<std::size_t>(player.m_id);
        if (player.m_id > 0 && id < m_lookedAt.size())
            m_lookedAt[id] = learnt || !m_trusted ? 0 : m_dayMark;
    }

    static void CheckNothingToLearn(const CPlayer& player) {
#ifndef NDEBUG
        if (HasPositionToLearn(player))
            StopForUnmarkedChange(player.m_id);
#else
        (void)player;
#endif
    }

private:
    bool m_trusted = false;
    PlayerMark m_dayMark = 0;
    std::vector<PlayerMark> m_lookedAt; // by player id: the mark of his last look, 0 for none
};

CPositionLooks g_positionLooks;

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
    // Every copy of an internet league changes the day itself: its computer moves and the
    // development draw alike on all of them, so that copies in step stay in step.
    std::optional<CSharedDraws> shared;
    if (m_isInternetLeague != 0)
        shared.emplace(ESharedDraws::DAY_CHANGE, m_year, m_dayNumber);
    const int teams = GetTeamCount();
    for (int number = 1; number <= teams; ++number) {
        CTeam team;
        const bool readWhole = team.Load(number);
        const CTeamStaffRecord staff = team.StaffRecord();
        team.RunDailyRosterUpkeep();
        // Saved as the organisation stands; the next scouted build rates them again. A bulk
        // run writes every player at its step's commit.
        if (!g_bulkSimulation) {
            team.BuildOrganizationListUnscouted();
            team.SavePlayers();
        }
        SaveUpkeptTeam(team, number, readWhole, staff);
    }

    // September's work, the season's end and the all-star day may change any player without
    // marking him: everybody is marked before and after it (the week and the monthly awards
    // mark whom they change).
    const auto acrossTheLeague = [](auto&& work) {
        MarkAllPlayersChanged();
        work();
        MarkAllPlayersChanged();
    };

    m_unused51[0] = 0; // a spare byte every day change clears
    m_dayNumber = NextInt16(m_dayNumber);
    // The new weekday first: the month's work below dates its news with the day it is. The
    // week's work still runs after the month's. A damaged weekday counts as Sunday.
    const int weekday = m_weekday >= 1 && m_weekday <= 7 ? m_weekday : 7;
    const bool weekTurns = weekday == 7;
    m_weekday = static_cast<int16_t>(weekTurns ? 1 : weekday + 1);
    m_day = NextInt16(m_day);
    if (m_day > MonthLength(m_month)) {
        m_month = NextInt16(m_month);
        m_day = 1;
        if (m_month == 9 && m_isPostseason == 0)
            acrossTheLeague([this] {
                m_rosterLimit = 40;
                RunSeptemberExtensions();
                AutoManageComputerTeams();
            });
        if (m_month >= 5 && m_month <= 10 && m_isPostseason == 0)
            ChooseMonthlyAwards();
    }
    if (m_month > 12) {
        m_year = NextInt16(m_year);
        m_month = 1;
    }

    if (weekTurns) {
        // The week and the player of the week mark whom they change.
        RunWeeklyWork();
        if (m_isPostseason == 0)
            ChoosePlayerOfTheWeek();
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

    // Whether a player is looked at is asked when his bytes are asked for, and kept until his
    // turn: nothing of his changes in between.
    constexpr std::size_t AHEAD = 4;
    g_positionLooks.BeginDay(g_allPlayers.size());
    bool looks[AHEAD + 1] = {};
    for (std::size_t i = 0; i < std::min(AHEAD, g_allPlayers.size()); ++i)
        if (g_allPlayers[i])
            looks[i] = g_positionLooks.MustLook(*g_allPlayers[i]);
    for (std::size_t i = 0; i < g_allPlayers.size(); ++i) {
        if (i + AHEAD < g_allPlayers.size() && g_allPlayers[i + AHEAD]) {
            const CPlayer& next = *g_allPlayers[i + AHEAD];
            looks[(i + AHEAD) % (AHEAD + 1)] = g_positionLooks.MustLook(next);
            PrefetchDailyUpdates(next, looks[(i + AHEAD) % (AHEAD + 1)]);
        }
        CPlayer* player = g_allPlayers[i].get();
        if (player == nullptr || player->m_isEmptySlot != 0)
            continue;
        const bool look = looks[i % (AHEAD + 1)];
        AgePlayerOnBirthday(*player);
        CountDownInjuryDays(*player);
        bool learnt = false;
        if (look)
            learnt = LearnStartedPositions(*player);
        else
            CPositionLooks::CheckNothingToLearn(*player);
        UpdatePitcherDailyFatigue(*player);
        g_positionLooks.Looked(*player, learnt);
    }
    // The players the day changed are written as its step commits.
    AgeCoachesOnBirthday(m_day, m_month);

    if (m_dayNumber == m_allStarDay)
        acrossTheLeague([this] { PrepareAllStarGame(); });

    Save();
}

// The week marks every player it changes: the development marks whom it moved, a look whom it
// showed differently; the purge and the staff moves change teams and coaches, no player. The
// upkeep then trusts the marks (the day change's own upkeep this morning looked at everybody).
// A signing or a release marks its player, the turn of the week lines those who had any.
void CLeague::RunWeeklyWork() {
    const int teams = GetTeamCount();
    if (m_isReplayMode == 0) {
        // The computer clubs' upkeep below looks at their players (with the coaches system
        // on); a bulk run saves nobody before it.
        const bool upkeepLooksNext = g_bulkSimulation && m_isPostseason == 0 && m_isCoachSystemOn != 0;
        // Its lists are kept from week to week (emptied, not freed, by the last week's end).
        static CLeftLooks leftLooks;
        leftLooks.Clear();
        std::vector<uint8_t> levels;
        std::vector<std::unique_ptr<CTeam>> working;
        for (int number = 1; number <= teams; ++number) {
            auto team = std::make_unique<CTeam>();
            team->Load(number);
            team->BuildOrganizationList();
            const bool leaveLooks = upkeepLooksNext && team->m_isHumanManaged == 0;
            // The week moves no player between levels.
            GetListedPlayerLevels(*team, levels);
            // The records are cold: each is asked for a few players before its week.
            const std::vector<CPlayer*>& players = team->m_players;
            VisitPrefetchingAhead(
                players.size(), [&](std::size_t i) { PrefetchWeeklyDevelopment(*players[i]); },
                [&](std::size_t i) {
                    CPlayer* player = players[i];
                    leftLooks.ShowBeforeAnotherWeek(*player);
                    const CCoach* coach = DevelopWeeklyUnshown(*player, *team, levels[i]);
                    if (!leaveLooks || !leftLooks.Leave(*player, coach, working.size()))
                        ComputeScoutedRatingsOnce(*player, coach);
                    return true;
                });
            if (!g_bulkSimulation)
                team->SavePlayers();
            working.push_back(std::move(team));
        }
        LoadAllCoaches(g_availableCoaches.Items(), true);
        PurgeDuplicatePlayers(working);
        leftLooks.ShowThoseNoLongerHeld(working);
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
        RunComputerClubsUpkeep(*this);
        RunComputerTransactions();
    }

    // The week lines of every player are cold: asked for a few players ahead.
    constexpr std::size_t AHEAD = 4;
    for (std::size_t i = 0; i < g_allPlayers.size(); ++i) {
        if (i + AHEAD < g_allPlayers.size() && g_allPlayers[i + AHEAD]) {
            const CPlayer& next = *g_allPlayers[i + AHEAD];
            PrefetchBytes(&next.m_battingThisWeek, sizeof next.m_battingThisWeek);
            PrefetchBytes(&next.m_battingLastWeek, sizeof next.m_battingLastWeek);
            PrefetchBytes(&next.m_pitchingThisWeek, sizeof next.m_pitchingThisWeek);
            PrefetchBytes(&next.m_pitchingLastWeek, sizeof next.m_pitchingLastWeek);
        }
        CPlayer* player = g_allPlayers[i].get();
        if (player == nullptr)
            continue;
        if (HasNoWeekLines(*player))
            continue;
        MarkPlayerPlayStateChanged(*player);
        player->m_battingLastWeek = player->m_battingThisWeek;
        player->m_pitchingLastWeek = player->m_pitchingThisWeek;
        player->m_battingThisWeek = {};
        player->m_pitchingThisWeek = {};
    }
}

void CLeague::AutoManageComputerTeams() {
    // Called after work that may have changed anybody (a month's, a draft).
    MarkAllPlayersChanged();
    RunComputerClubsUpkeep(*this);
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
    std::vector<CPlayer*> pool;
    for (int k = 0; k < teams; ++k) {
        const int number = ascending ? k + 1 : teams - k;
        CTeam team;
        team.Load(number);
        SignFreeAgentsForNeeds(team, pool);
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
