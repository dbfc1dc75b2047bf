// The change of year of a career league: the finished season written into the records and
// histories, players and coaches a year on, the teams' money settled, the amateur draft set
// up, the new season started, the retirees archived and the year's rookies brought in, ending
// at spring training.
#include "season/NextYear.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/InningRate.h"
#include "common/helpers.h"
#include "common/objectlists.h"
#include "league/CareerTotals.h"
#include "league/Coach.h"
#include "league/CoachGeneration.h"
#include "league/DraftState.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/LeagueUi.h"
#include "league/NewsLogs.h"
#include "league/Player.h"
#include "league/Team.h"
#include "league/sortpredicates.h"
#include "league/texttables.h"
#include "platform/window.h"
#include "season/YearEnd.h"
#include "setup/HistoricImport.h"
#include "teamops/Development.h"
#include "teamops/PlayerGeneration.h"
#include "teamops/contracts.h"

namespace {
// The part of a club's cash above this counts toward the revenue sharing pool: 3,500,000 adds
// 1,500,000. The amount is added to the pool without being taken from the club, whose own cash is
// just capped at the league's maximum.
constexpr int64_t CASH_KEPT_OUT_OF_POOL = 2000000;
// Applied before the owner's money, so a club at -6,000,000 is lifted to -5,000,000 and, if its
// roster is small enough, then ends at 0.
constexpr int64_t CASH_FLOOR = -5000000;
constexpr int64_t OWNER_MONEY = 5000000;
constexpr int64_t SHARE_MAXIMUM = 5000000;
// Inclusive, and compared with the whole organization list: a club with 25 players is paid, one
// with 26 is not.
constexpr int OWNER_MONEY_ROSTER = 25;
// The historical database ends with the season of 2000.
constexpr int LAST_REAL_ROOKIE_YEAR = 2000;
constexpr int SHARING_MARKET_MAXIMUM = 5;

// Queues what the desktop sent meanwhile, so a long change of year never looks hung.
void KeepWindowAlive() { PumpWindowEvents(); }

// Team numbers start at 1. The steps passed here take just the number and load their own copy of
// the team, so whatever one step changes in a team must be saved before the next step can see it.
void ForEachTeam(void (*step)(int number)) {
    const int teams = g_league->GetTeamCount();
    for (int number = 1; number <= teams; ++number)
        step(number);
}

std::string PlayerName(const CPlayer& player) { return player.FirstName() + " " + player.LastName(); }

// Must run before m_year is raised, since the entries are dated with the finished season. Both
// limits are inclusive, and the two tests are independent, so one player can enter both histories.
void ListGreatSeasons(int number) {
    CTeam team;
    team.Load(number);
    team.BuildOrganizationListUnscouted();
    const std::string year = IntToString(g_league->m_year);
    const std::string club = " (" + team.GetName() + "), ";
    for (const CPlayer* player : team.m_players) {
        const CSeasonBattingLine& batting = player->m_seasonBatting;
        if (batting.m_homeRuns >= 50)
            AppendFiftyHomerSeasonHistory("1 " + year + ", " + PlayerName(*player) + club +
                                          IntToString(batting.m_homeRuns) + " Homeruns, " +
                                          IntToString(batting.m_rbi) + " RBI, " +
                                          FormatDecimal(batting.m_avg, 3) + " AVG");
        const CSeasonPitchingLine& pitching = player->m_seasonPitching;
        if (pitching.m_wins >= 20)
            AppendTwentyWinSeasonHistory(
                "1 " + year + ", " + PlayerName(*player) + club + IntToString(pitching.m_wins) + " Wins, " +
                IntToString(pitching.m_losses) + " Losses, " + FormatEra(pitching) + " ERA");
    }
}

// A retiring coach's slot is freed before his replacement is made, so the replacement may
// take it.
void ReplaceRetiredCoach(CCoach& coach, int id) {
    coach.m_isEmptySlot = 1;
    coach.Save(id);
    GenerateYearlyCoach(coach.m_type);
}

// Handles coaches under contract to a team; those without one are drawn for in AgeEveryCoach. A
// vacant job gives a null coach and is passed over before any random draw.
void RetireTeamCoaches(int number) {
    CTeam team;
    team.Load(number);
    team.LoadCoaches();
    for (int job = 1; job <= TEAM_COACH_JOBS; ++job) {
        const CCoach* staffCoach = team.GetCoach(job);
        if (staffCoach == nullptr || !DrawCoachRetirement(staffCoach->m_age))
            continue;
        // The coach is copied and his id read before FireCoach, because afterwards the job no
        // longer leads to him.
        CCoach coach = *staffCoach;
        const int id = team.GetCoachId(job);
        team.AppendTeamNews("1    " + CoachTypeName(coach.m_type) + " " + coach.FirstName() + " " +
                            coach.LastName() + " retires.");
        if (!team.FireCoach(job))
            continue;
        coach.Load(id); // as the firing wrote him
        ReplaceRetiredCoach(coach, id);
    }
    team.Save(number);
}

// Skills stop at 10: a 9 can become 10, and a 10 returns before the random draw is made.
void GrowSkill(int32_t& skill) {
    if (skill < 10 && RandomInt(3) == 1)
        ++skill;
}

// Works through a list loaded once at the start, so coaches generated during the loop are not seen
// by it. Experience goes up for each occupied slot, while m_age is read but not changed here. Just
// the skills that belong to the coach's type can grow.
void AgeEveryCoach() {
    std::vector<std::unique_ptr<CCoach>> coaches;
    LoadAllCoaches(coaches, false);
    for (std::size_t index = 0; index < coaches.size(); ++index) {
        CCoach& coach = *coaches[index];
        // Records are numbered from 1 and the list from 0, so the entry at index 0 is saved as
        // coach 1.
        const int id = static_cast<int>(index) + 1;
        // A free slot is not written back: a replacement made meanwhile may have taken it.
        if (coach.m_isEmptySlot != 0)
            continue;
        ++coach.m_experience;
        switch (coach.m_type) {
        case 1:
            GrowSkill(coach.m_hittingCoach);
            break;
        case 2:
            GrowSkill(coach.m_pitchingCoach);
            break;
        case 3:
            GrowSkill(coach.m_scoutHitting);
            GrowSkill(coach.m_scoutPitching);
            break;
        case 4:
            GrowSkill(coach.m_developHitting);
            GrowSkill(coach.m_developPitching);
            break;
        default:
            break;
        }
        // Follows the skill growth, so that the rating saved with the coach is worked out from his
        // new skills.
        coach.ComputeOverallRating();
        if (coach.m_isAvailable != 0 && DrawCoachRetirement(coach.m_age)) {
            ReplaceRetiredCoach(coach, id);
            // The save below must be skipped: the replacement may already sit in this slot, and
            // writing the old coach back would wipe him out.
            continue;
        }
        coach.Save(id);
    }
}

// Adds 1 to the year itself, so it has to be called before ProceedToNextYear raises m_year: with
// m_year at 1998 the heading reads 1999.
void AppendYearHeading(CTeam& team) {
    team.AppendTeamHistory("");
    team.AppendTeamHistory(std::string(52, '-'));
    team.AppendTeamHistory("6 Year " + IntToString(g_league->m_year + 1) + " Recap :");
    team.AppendTeamHistory("");
}

// Team history headings, then the amateur draft in the order of last season's winning
// percentages, worst first.
void SetUpAmateurDraft() {
    CObjectList<CTeam> teams;
    const int count = g_league->GetTeamCount();
    for (int number = 1; number <= count; ++number) {
        auto team = std::make_unique<CTeam>();
        team->Load(number);
        AppendYearHeading(*team);
        teams.push_back(std::move(team));
    }
    // The sort direction is a global shared with other sorts. It is 0 for this one, to put the
    // lowest percentage first, and is then set to 1 whatever it was before.
    g_sortDescending = 0;
    ShellSortObjects(teams, CompareTeamsWinPct);
    g_sortDescending = 1;

    CDraftState draft = CDraftState::YearlyAmateurDraft();
    // Draft slots count from 1 and the sorted list from 0, so slot 1 goes to the team at index 0,
    // the one with the worst record.
    for (int slot = 1; slot <= count; ++slot)
        draft.SetTeamAtSlot(slot, teams[static_cast<std::size_t>(slot) - 1]->m_number);
    draft.Save();
    DeleteAllObjects(teams);
}

void SettleMoneyOfTeam(int number, int64_t& pool) {
    CTeam team;
    team.Load(number);
    SettleTeamMoney(team, pool);
    team.Save(number);
}

// Covers the retirees with no team, recognised by m_isDraftEligible; those with a team are
// announced by DevelopTeamAndRetire. It has to run before ArchiveRetiredPlayer, which marks the
// slots empty and would silence the news. The Hall of Fame flag is set here, never cleared, so the
// archived record carries it.
void AnnounceUnattachedRetirees() {
    for (const auto& player : g_allPlayers) {
        if (!player || player->m_isDraftEligible == 0 || player->m_isRetiring == 0 ||
            player->m_isEmptySlot != 0)
            continue;
        g_league->AppendLeagueNews("1    " + PlayerName(*player) + " retires ...");
        if (IsHallOfFameCareer(*player))
            player->m_inHallOfFame = 1;
        if (player->m_inHallOfFame != 0) {
            g_league->AppendLeagueNews("1    He will be in the Hall Of Fame !!");
            g_league->AppendLeagueNews(" ");
        }
    }
}

void DevelopTeamAndRetire(int number) {
    CTeam team;
    team.Load(number);
    team.BuildOrganizationList();
    // A copy of the list, because ReleasePlayer is called inside the loop and may change the
    // team's own list while it is being walked.
    const std::vector<CPlayer*> organisation = team.m_players;
    for (CPlayer* player : organisation) {
        if (player->m_isRetiring == 0) {
            if (player->m_isPitcher != 0)
                DevelopPitcherYearly(*player, team);
            else
                DevelopHitterYearly(*player, team);
        }
        // Comes after development and can still turn a player into a retiree, which is why
        // m_isRetiring is tested again below. Players already retiring have skipped development.
        ApplyLateMinorLeagueRetirement(*player, team);
        if (player->m_isRetiring == 0)
            continue;
        // An empty slot gets no news and no Hall of Fame check, but is still released from the
        // team below.
        if (player->m_isEmptySlot == 0) {
            g_league->AppendLeagueNews("1    " + team.GetAbbreviation() + ": " + PlayerName(*player) +
                                       " retires ...");
            team.AppendTeamNews("1    " + PlayerName(*player) + " retires ...");
            if (IsHallOfFameCareer(*player))
                player->m_inHallOfFame = 1;
            if (player->m_inHallOfFame != 0) {
                team.AppendTeamNews("1    He will be in the Hall Of Fame !!");
                g_league->AppendLeagueNews("1    He will be in the Hall Of Fame !!");
                g_league->AppendLeagueNews(" ");
            }
            team.AppendTeamNews(" ");
        }
        team.ReleasePlayer(player->m_id, true);
        // A retiree is no free agent.
        player->m_isDraftEligible = 0;
    }
    team.Save(number);
}

void UpdateTeamFans(int number) {
    CTeam team;
    team.Load(number);
    team.UpdateFanLoyaltyAndMarket();
    team.Save(number);
}

// The rows the coming season fills carry the team's abbreviation.
void MarkNewHistoryRows(int number) {
    CTeam team;
    team.Load(number);
    team.BuildOrganizationListUnscouted();
    const std::string abbreviation = team.GetAbbreviation();
    for (CPlayer* player : team.m_players) {
        if (player->m_isPitcher != 0) {
            // A pitcher gets both a pitching row and a batting row marked, other players just the
            // batting row. A negative row means there is no free one, and the history is left as
            // it is. The marks reach the disk through SaveAllPlayers, called right after this
            // step.
            const int row = FindFreeSeasonRow(*player, true, true);
            if (row >= 0)
                CopyToFixedField(abbreviation, player->m_pitchingHistory[row].m_teams, 15);
        }
        const int row = FindFreeSeasonRow(*player, false, true);
        if (row >= 0)
            CopyToFixedField(abbreviation, player->m_battingHistory[row].m_teams, 15);
    }
}
} // namespace

void RestartDraftLog() {
    if (g_logSink->Empty("draftlog.txt"))
        CDraftState::AppendDraftLog("6  Round 1:");
}

// The headings are written only when Empty reports success; otherwise the log gets nothing from
// here.
void RestartSigningsLog(const std::string& logName, const std::string& heading) {
    if (!g_logSink->Empty(logName))
        return;
    AppendUndatedLog(logName, heading);
    AppendUndatedLog(logName, "");
    AppendUndatedLog(logName, "6  Round 1 :");
}

// Career totals are summed from the history rows and held against the league's own limits, all
// inclusive. Each kind of player has three ways in: two plain totals, or a lower total joined with
// a good rate. A pitcher is judged on pitching alone.
bool IsHallOfFameCareer(const CPlayer& player) {
    const CLeague& league = *g_league;
    if (player.m_isPitcher != 0) {
        int64_t wins = 0, saves = 0, innings = 0, earnedRuns = 0;
        for (const CPitchingSeason& row : player.m_pitchingHistory) {
            wins += row.m_wins;
            saves += row.m_saves;
            innings += row.m_innings;
            earnedRuns += row.m_earnedRuns;
        }
        // Earned runs per nine innings: 900 runs in 2,700 innings give 3.00. With no innings the
        // result is 0.0, which avoids a division by zero and passes the ERA test, so the wins
        // limit alone then decides.
        const double era =
            innings > 0 ? 9.0 * static_cast<double>(earnedRuns) / static_cast<double>(innings) : 0.0;
        return wins >= league.m_hofPitcherWins || saves >= league.m_hofPitcherSaves ||
               (wins >= league.m_hofPitcherWinsWithEra && era <= league.m_hofPitcherEra);
    }
    int64_t hits = 0, atBats = 0, homeRuns = 0;
    for (const CBattingSeason& row : player.m_battingHistory) {
        hits += row.m_hits;
        atBats += row.m_atBats;
        homeRuns += row.m_homeRuns;
    }
    const double average = atBats > 0 ? static_cast<double>(hits) / static_cast<double>(atBats) : 0.0;
    return hits >= league.m_hofBatterHits || homeRuns >= league.m_hofBatterHomeRuns ||
           (hits >= league.m_hofBatterHitsWithAvg && average >= league.m_hofBatterAvg);
}

// The draws add up with age: at 58 one is made, at 63 two, at 66 three, and one hit is enough.
// Nobody of 55 or younger retires, and everybody over 70 does. At exactly 70 it still depends on
// the draws.
bool DrawCoachRetirement(int age) {
    bool retires = false;
    if (age > 55 && RandomInt(30) == 1)
        retires = true;
    if (age > 60 && RandomInt(4) == 1)
        retires = true;
    if (age > 65 && RandomInt(2) == 1)
        retires = true;
    return retires || age > 70;
}

// Changes the team in memory and adds to the pool; the caller loads and saves the team. Each
// running total is moved to its last-season field and then zeroed, so a second call in the same
// year would overwrite last season's figures with zeros.
void SettleTeamMoney(CTeam& team, int64_t& sharingPool) {
    team.m_lastAttendance = team.m_attendance;
    team.m_attendance = 0;
    team.m_lastAttendanceRevenue = team.m_attendanceRevenue;
    team.m_attendanceRevenue = 0;
    team.m_lastMerchandisingRevenue = team.m_merchandisingRevenue;
    team.m_merchandisingRevenue = 0;
    team.m_lastBroadcastRevenue = team.m_broadcastRevenue;
    team.m_broadcastRevenue = 0;
    team.m_lastPlayoffRevenue = team.m_playoffRevenue;
    team.m_playoffRevenue = 0;
    team.m_lastPayroll = team.m_playerExpenses;
    team.m_playerExpenses = 0;

    // Uses the last-season fields just filled, since the running totals are already 0. The sum is
    // made in 64 bits so that it cannot overflow before being clamped at the end. For example,
    // 1,000,000 in cash plus 30,000,000 in revenue less 25,000,000 in payroll gives 6,000,000, of
    // which 4,000,000 counts toward the pool.
    int64_t cash = int64_t{team.m_cash} + team.m_lastMerchandisingRevenue + team.m_lastBroadcastRevenue +
                   team.m_lastAttendanceRevenue + team.m_lastPlayoffRevenue - team.m_lastPayroll;
    if (cash > CASH_KEPT_OUT_OF_POOL) {
        sharingPool += cash - CASH_KEPT_OUT_OF_POOL;
        cash = std::min<int64_t>(cash, g_league->m_teamCashMaximum);
    }
    cash = std::max(cash, CASH_FLOOR);

    team.BuildOrganizationListUnscouted();
    if (static_cast<int>(team.m_players.size()) <= OWNER_MONEY_ROSTER) {
        g_league->AppendLeagueNews("1    " + team.GetName() + " gets $5,000,000 from the owner !");
        team.AppendTeamNews("1    We get $5,000,000 from our owner !");
        // Added after the cap and the floor, so this payment can lift a club above the league's
        // cash maximum.
        cash += OWNER_MONEY;
    }
    team.m_cash = ClampToInt32(cash);
}

// Goes through the teams twice, because the size of a share depends on how many receive one. A
// receiver has negative cash and a market size of at most 5. Without receivers nobody is paid and
// only the blank news line is written.
void ShareRevenue(int64_t sharingPool) {
    std::vector<int> receivers;
    const int teams = g_league->GetTeamCount();
    for (int number = 1; number <= teams; ++number) {
        CTeam team;
        team.Load(number);
        if (team.m_cash < 0 && team.m_marketSize <= SHARING_MARKET_MAXIMUM)
            receivers.push_back(number);
    }
    if (!receivers.empty()) {
        const double each = static_cast<double>(sharingPool) / static_cast<double>(receivers.size());
        // A pool of 12,000,000 gives four clubs 3,000,000 each; for two clubs the 6,000,000 is cut
        // to 5,000,000, and the rest goes to nobody.
        const int share = static_cast<int>(std::min<int64_t>(RoundToInt(each), SHARE_MAXIMUM));
        for (int number : receivers) {
            CTeam team;
            team.Load(number);
            team.m_cash = ClampToInt32(int64_t{team.m_cash} + share);
            g_league->AppendLeagueNews("1    " + team.GetName() + " gets $" + FormatThousands(share) +
                                       " through revenue sharing.");
            team.Save(number);
        }
    }
    g_league->AppendLeagueNews(" ");
}

// Frees the player's slot in every case, but keeps a record just for careers of more than 500
// innings or more than 1,000 at-bats; exactly 500 or 1,000 is not enough.
void ArchiveRetiredPlayer(CPlayer& player) {
    player.m_contract = {};
    player.m_extension = {};
    player.m_isEmptySlot = 1;
    const int16_t slot = player.m_id;
    const int retired = ReadRetiredCount() + 1;
    const bool longCareer =
        player.m_isPitcher != 0 ? GetCareerInningsPitched(player) > 500 : GetCareerAtBats(player) > 1000;
    // The record is saved under its archive number, one past the current count, and the player
    // then gets his slot number back. The count is raised only after a successful save, so a
    // failed one leaves the number to be used again.
    player.m_id = static_cast<int16_t>(retired);
    if (longCareer && SaveRetired(retired, player))
        WriteRetiredCount(retired);
    player.m_id = slot;
}

void CLeague::ProceedToNextYear() {
    // A league that cannot be written is refused by the step below, which says why, whatever it
    // holds: a change of year whose rollback could not be written leaves the league in memory
    // past the season's end.
    if (m_isSeasonOver == 0 && !IsLeagueAwaitingRollback() && !IsOpenLeagueFolderGone())
        return;
    // Up to 2000 the year's real rookies can come from the historical database. Both answers go
    // ahead, so the question comes before the change begins: no answer changes nothing.
    bool importRookies = false;
    // Tests the coming year: the question is asked in 1999 for the rookies of 2000, and no longer
    // in 2000.
    if (m_year + 1 <= LAST_REAL_ROOKIE_YEAR) {
        const EAnswer answer = g_leagueUi->AskQuestion("Import real rookies ?", "");
        if (answer == EAnswer::CANCELLED)
            return;
        importRookies = answer == EAnswer::YES;
    }
    // The whole change of year is one step: a league is never half in the new year.
    CLeagueStep step("The change to the next year (" + std::to_string(m_year + 1) +
                     ") was interrupted and has been undone.");
    // A league that cannot be written stays in its year, in memory too.
    if (step.Failed())
        return;
    WriteSeasonRecords();
    KeepWindowAlive();
    WriteSeasonRecap();
    KeepWindowAlive();
    ForEachTeam(ListGreatSeasons);

    for (const auto& player : g_allPlayers)
        if (player && player->m_isEmptySlot == 0)
            ApplyPlayerYearEnd(*player);
    KeepWindowAlive();

    if (m_isCoachSystemOn != 0) {
        // Team coaches go first: AgeEveryCoach then loads its list afresh and sees the firings and
        // replacements made here.
        ForEachTeam(RetireTeamCoaches);
        AgeEveryCoach();
        KeepWindowAlive();
    }

    SetUpAmateurDraft();
    RestartDraftLog();
    RestartSigningsLog("agentlog.txt", "6  Free agent signings :");
    RestartSigningsLog("coachlog.txt", "6  Coach/Scout signings :");
    // The year turns here. The steps above date their entries with the finished season or add 1
    // themselves, so moving one of them across this line would shift its year.
    ++m_year;

    int64_t sharingPool = 0;
    // The pool must be complete before ShareRevenue divides it. Money is settled for every team
    // even when the financial system is off; the pool is then left unused.
    for (int number = 1; number <= GetTeamCount(); ++number)
        SettleMoneyOfTeam(number, sharingPool);
    KeepWindowAlive();

    StartNewSeason(1, 0);
    KeepWindowAlive();

    AnnounceUnattachedRetirees();
    ForEachTeam(DevelopTeamAndRetire);
    KeepWindowAlive();

    if (m_isFinancialSystemOn != 0)
        ShareRevenue(sharingPool);

    m_isAmateurDraftPending = 1;
    if (m_isFinancialSystemOn != 0)
        ForEachTeam(UpdateTeamFans);

    // Waits until the retirees have been announced and released from their teams, and comes before
    // the rookies are brought in.
    for (const auto& player : g_allPlayers)
        if (player && player->m_isRetiring != 0 && player->m_isEmptySlot == 0)
            ArchiveRetiredPlayer(*player);
    KeepWindowAlive();

    ComputeAverageRatingsByPosition();
    g_leagueUi->ShowPleaseWait("PROCESSING FREE AGENTS");
    if (m_isFinancialSystemOn != 0)
        ReleaseExpiringContracts();
    KeepWindowAlive();

    ForEachTeam(MarkNewHistoryRows);
    // A change of year that could not be written whole is undone whole at the step's end (the
    // league read again, the user told once): it goes no further.
    if (!SaveAllPlayers() || step.Failed())
        return;
    // An import that did not go ahead (no answer to its own prompts, nothing found) leaves the
    // draft to generated rookies.
    const bool rookiesImported = importRookies && ImportSeasonPlayersIntoLeague();
    if (!rookiesImported)
        GenerateRookies();
    KeepWindowAlive();

    // Refilled in place: the team lists' pointers stay valid.
    LoadAllPlayers(g_allPlayers);
    // Silences roster news while the computer's teams are managed and the spring plans reset. It
    // is cleared again before Save, so the league is not stored with its news switched off.
    m_suppressRosterNews = 1;
    AutoManageComputerTeams();
    ResetSpringTrainingPlans();
    m_isSpringTraining = 1;
    m_suppressRosterNews = 0;
    Save();
}
