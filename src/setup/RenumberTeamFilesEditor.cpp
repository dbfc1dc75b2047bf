// Renumbering after a change of the league structure: every team gets its position as its
// number, and its news files, logo and record-book section move with it, as do the numbers
// stored elsewhere that name it (offers, trade proposals, a pending initial draft's order,
// head-to-head counts, the league's champion, challenge team and postseason series, the teams
// of every scheduled and played game). Files
// are first moved aside to their .bak names in one rename each, so a failure leaves a file
// where it was.
#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/helpers.h"
#include "common/objectlists.h"
#include "league/Coach.h"
#include "league/DraftState.h"
#include "league/League.h"
#include "league/LeagueUi.h"
#include "league/Player.h"
#include "league/RecordBook.h"
#include "league/ScheduleDay.h"
#include "league/Team.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "setup/LeagueStructureEditor.h"
#include "transactions/CoachHiring.h"
#include "transactions/TradeProposal.h"

namespace {
const char* const NEWS_FILES[] = {"this", "tnews", "tdev", "ttrans", "tinj"};

struct CTeamFile {
    std::string current; // the name the team's file has under number n
    std::string backup;
};

// The six files of team number n: five in news, the logo in logos.
std::vector<CTeamFile> TeamFiles(int number) {
    std::vector<CTeamFile> files;
    const std::string n = IntToString(number);
    for (const char* prefix : NEWS_FILES)
        files.push_back({LeaguePath("news/" + std::string(prefix) + n + ".txt"),
                         LeaguePath("news/" + std::string(prefix) + n + ".bak")});
    files.push_back({LeaguePath("logos/logo" + n + ".bmp"), LeaguePath("logos/logo" + n + ".bak")});
    return files;
}

// Every file (not folder) named *.bak in the folder.
void DeleteBackups(const std::string& folder) {
    for (const std::string& name : ListFolder(folder)) {
        if (name.size() < 4 || name.compare(name.size() - 4, 4, ".bak") != 0)
            continue;
        const std::string path = folder + "/" + name;
        if (IsPlainFile(path))
            RemoveFile(path);
    }
}

int TeamNamePredicate(const CTeam* later, const CTeam* earlier) {
    const std::string a = later->GetName();
    const std::string b = earlier->GetName();
    if (StringLess(a, b))
        return -1;
    return StringLess(b, a) ? 1 : 0;
}

bool IsTeamNumber(int number) { return number >= 1 && number <= STRUCTURE_MAX_TEAMS; }

// The new number of every old one: a number no team keeps (a deleted team's) becomes 0, and so
// names no team rather than the team that now has it. Numbers outside 1..40 name no team
// either way and stay as stored.
class CRenumbering {
public:
    void Set(int old, int number) { m_new[static_cast<std::size_t>(old)] = number; }
    template <typename T> T Of(T old) const {
        return IsTeamNumber(old) ? static_cast<T>(m_new[static_cast<std::size_t>(old)]) : old;
    }

private:
    std::array<int, STRUCTURE_MAX_TEAMS + 1> m_new{};
};

// A team's wins and losses against each other team follow that team to its new number.
void RenumberHeadToHead(CTeam& team, const CRenumbering& renumbering) {
    uint8_t wins[TEAM_VERSUS_MAX] = {};
    uint8_t losses[TEAM_VERSUS_MAX] = {};
    for (int old = 1; old <= TEAM_VERSUS_MAX; ++old)
        if (const int number = renumbering.Of(old); number != 0) {
            wins[number - 1] = team.m_winsVsTeam[old - 1];
            losses[number - 1] = team.m_lossesVsTeam[old - 1];
        }
    std::memcpy(team.m_winsVsTeam, wins, sizeof wins);
    std::memcpy(team.m_lossesVsTeam, losses, sizeof losses);
}

// The free agents' standing offers: one from a deleted team is withdrawn whole.
void RenumberPlayerOffers(const CRenumbering& renumbering) {
    for (const std::unique_ptr<CPlayer>& player : g_allPlayers) {
        if (!player)
            continue;
        CContractTerms& offer = player->m_bestOffer;
        if (offer.m_offeringTeam != 0 && renumbering.Of(offer.m_offeringTeam) == 0)
            offer = CContractTerms{};
        offer.m_offeringTeam = renumbering.Of(offer.m_offeringTeam);
        player->m_contract.m_offeringTeam = renumbering.Of(player->m_contract.m_offeringTeam);
        player->m_extension.m_offeringTeam = renumbering.Of(player->m_extension.m_offeringTeam);
    }
}

// Coaches.dat: a pending offer names its team's new number; a deleted team's is withdrawn.
void RenumberCoachOffers(const CRenumbering& renumbering) {
    const int count = ReadCoachCount();
    for (int id = 1; id <= count; ++id) {
        CCoach coach;
        if (!coach.Load(id) || coach.m_offeringTeam == 0)
            continue;
        const int number = renumbering.Of(coach.m_offeringTeam);
        if (number == coach.m_offeringTeam)
            continue;
        // An employed coach's salary and years are his contract's, not the offer's.
        if (number == 0 && coach.m_isAvailable != 0)
            WithdrawCoachOffer(coach);
        coach.m_offeringTeam = number;
        coach.Save(id);
    }
}

// Trade.dat: both teams of every proposal renumbered; one naming a deleted team is closed.
void RenumberTradeProposals(const CRenumbering& renumbering) {
    const int count = ReadTradeProposalCount();
    for (int index = 1; index <= count; ++index) {
        CTradeProposal proposal;
        if (!proposal.Read(index))
            break;
        const int teamA = renumbering.Of(proposal.m_teamA);
        const int teamB = renumbering.Of(proposal.m_teamB);
        if (teamA == proposal.m_teamA && teamB == proposal.m_teamB)
            continue;
        if (teamA == 0 || teamB == 0)
            proposal.m_isClosed = 1;
        proposal.m_teamA = teamA;
        proposal.m_teamB = teamB;
        proposal.Write(index);
    }
}

// A pending initial draft keeps its order: each team picks at its place under its new number,
// a deleted team's places go (the pick on the clock stays with the same team, or the next),
// and a new team picks last in each round.
void RenumberInitialDraftOrder(const CRenumbering& renumbering, int teamCount) {
    CDraftState draft;
    draft.Load();
    std::vector<int> order;
    int slot = draft.m_slot;
    for (int s = 1; s <= DRAFT_ORDER_SLOTS; ++s) {
        const int team = draft.GetTeamAtSlot(s);
        if (team == 0)
            continue;
        if (const int number = renumbering.Of(team); number != 0)
            order.push_back(number);
        else if (s < draft.m_slot)
            --slot;
    }
    for (int number = 1; number <= teamCount; ++number)
        if (std::find(order.begin(), order.end(), number) == order.end())
            order.push_back(number);
    for (int s = 1; s <= DRAFT_ORDER_SLOTS; ++s)
        draft.SetTeamAtSlot(s, s <= static_cast<int>(order.size()) ? order[static_cast<std::size_t>(s - 1)] : 0);
    draft.m_slot = std::max(slot, 1);
    draft.Save();
}

// schedule.dat: every game, played or not, names its teams by their new numbers, so a team's
// screens never show the games another team played under its number; a deleted team's games
// name no team (they are neither shown nor played). The all-star sides keep their places after
// the league's own teams. Only days that change are written.
void RenumberSchedule(const CRenumbering& renumbering, int oldTeamCount, int teamCount) {
    const auto renumbered = [&](const CScheduledGame& game, uint8_t number) -> uint8_t {
        if (game.m_gameId == ALL_STAR_GAME_ID) {
            const int side = number - oldTeamCount;
            return static_cast<uint8_t>(side == 1 || side == 2 ? teamCount + side : number);
        }
        return renumbering.Of(number);
    };
    for (int dayNumber = 1; dayNumber <= SCHEDULE_LAST_DAY; ++dayNumber) {
        CScheduleDay day;
        day.Load(dayNumber);
        bool changed = false;
        for (CScheduledGame& game : day.m_games) {
            if (game.IsFree())
                continue;
            const uint8_t home = renumbered(game, game.m_homeTeam);
            const uint8_t visitors = renumbered(game, game.m_visitingTeam);
            changed = changed || home != game.m_homeTeam || visitors != game.m_visitingTeam;
            game.m_homeTeam = home;
            game.m_visitingTeam = visitors;
        }
        if (changed && !day.Save(dayNumber))
            return;
    }
}

// The league record's own team numbers: the champion, the challenge's team, the series.
void RenumberLeagueTeams(CLeague& league, const CRenumbering& renumbering) {
    league.m_champion = renumbering.Of(league.m_champion);
    league.m_humanTeam = renumbering.Of(league.m_humanTeam);
    for (auto& series : league.m_seriesTeams)
        for (auto& side : series)
            for (uint8_t& team : side)
                team = renumbering.Of(team);
}
} // namespace

bool CLeagueStructureEditor::RenumberTeamFiles() {
    CLeague& league = *g_league;
    g_leagueUi->ShowPleaseWait("Please wait...");

    DeleteBackups(LeaguePath("news"));
    // Old logo backups would otherwise be restored to a team that has no logo.
    DeleteBackups(LeaguePath("logos"));

    // Every number a team held before the change: the count of the last numbering covers a
    // deleted team with the highest number, whose files must not stay for a later team.
    int highest = std::max(league.GetTeamCount(), m_numberedTeamCount);
    for (auto& entry : m_teamLists)
        for (auto& list : entry)
            for (auto& team : list)
                highest = std::max<int>(highest, team->m_number);
    highest = std::min(highest, STRUCTURE_MAX_TEAMS);
    // Names whose file could not be moved aside: they keep their file, nothing overwrites it.
    std::set<std::string> kept;
    for (int t = 1; t <= highest; ++t) {
        for (const CTeamFile& file : TeamFiles(t)) {
            if (!IsPlainFile(file.current))
                continue;
            if (!RenamePath(file.current, file.backup)) {
                ShowSaveFailure(file.current);
                kept.insert(file.current);
            }
        }
    }

    auto oldBook = std::make_unique<CRecordBook>();
    oldBook->Load();
    auto newBook = std::make_unique<CRecordBook>();
    std::memcpy(newBook->m_leagueSections, oldBook->m_leagueSections, sizeof newBook->m_leagueSections);

    for (int e = 0; e < 2; ++e)
        std::memset(league.GetConference(e).m_divisionTeams, 0,
                    sizeof league.GetConference(e).m_divisionTeams);

    bool numbersChanged = false;
    CRenumbering renumbering;
    std::vector<CTeam*> numbered;
    int n = 1;
    int teamsInEntry[2] = {0, 0};
    for (int e = 0; e < 2; ++e) {
        CLeagueConference& conference = league.GetConference(e);
        for (int d = 0; d < 3; ++d) {
            CObjectList<CTeam>& list = m_teamLists[e][d];
            ShellSortObjects(list, TeamNamePredicate);
            for (std::size_t k = 0; k < list.size() && IsTeamNumber(n); ++k) {
                CTeam& team = *list[k];
                const int old = team.m_number;
                if (IsTeamNumber(old)) {
                    std::memcpy(newBook->m_teamSections[n - 1], oldBook->m_teamSections[old - 1],
                                sizeof newBook->m_teamSections[n - 1]);
                    const std::vector<CTeamFile> from = TeamFiles(old);
                    const std::vector<CTeamFile> to = TeamFiles(n);
                    for (std::size_t f = 0; f < from.size(); ++f)
                        if (IsPlainFile(from[f].backup) && !kept.count(to[f].current))
                            CopyFileTo(from[f].backup, to[f].current);
                    numbersChanged = numbersChanged || old != n;
                    renumbering.Set(old, n);
                }
                team.m_number = static_cast<uint8_t>(n);
                team.m_conference = static_cast<uint8_t>(e);
                team.m_usesDesignatedHitter = conference.m_designatedHitter;
                numbered.push_back(&team);
                if (k < LEAGUE_DIVISION_SLOTS)
                    conference.m_divisionTeams[d][k] = static_cast<uint8_t>(n);
                ++teamsInEntry[e];
                ++n;
            }
        }
    }

    // The standings of the divisions as they now stand go with the teams' records.
    for (int e = 0; e < league.GetLeagueCount(); ++e)
        for (int d = 0; d < league.GetConference(e).GetDivisionCount(); ++d)
            DivisionStandings(e, d);
    // Saved once every new number is known: the records count games against other teams.
    for (CTeam* team : numbered) {
        RenumberHeadToHead(*team, renumbering);
        team->Save(team->m_number);
    }
    RenumberPlayerOffers(renumbering);
    RenumberCoachOffers(renumbering);
    RenumberTradeProposals(renumbering);
    RenumberLeagueTeams(league, renumbering);
    RenumberSchedule(renumbering, m_numberedTeamCount, league.GetTeamCount());

    newBook->Save();
    oldBook.reset();
    newBook.reset();

    CLeagueConference& first = league.GetConference(0);
    CLeagueConference& second = league.GetConference(1);
    first.m_firstTeam = 1;
    first.m_lastTeam = static_cast<uint8_t>(teamsInEntry[0]);
    second.m_firstTeam = static_cast<uint8_t>(first.m_lastTeam + 1);
    second.m_lastTeam = static_cast<uint8_t>(second.m_firstTeam + teamsInEntry[1] - 1);

    if (league.m_isAmateurDraftPending) {
        // The opening state of the yearly amateur draft with a fresh order.
        CDraftState draft = CDraftState::YearlyAmateurDraft();
        draft.RandomizeDraftOrder();
        draft.Save();
    } else if (league.m_isInitialDraftPending) {
        RenumberInitialDraftOrder(renumbering, league.GetTeamCount());
    }

    league.Save();
    m_numberedTeamCount = league.GetTeamCount();
    return numbersChanged;
}
