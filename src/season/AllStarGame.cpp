// The all-star game: on the all-star day each league's best healthy players form a team,
// stored as the team records after the league's own, and the selections go to the news.
#include <memory>
#include <string>
#include <vector>

#include "season/AllStarGame.h"

#include "common/helpers.h"
#include "common/objectlists.h"
#include "league/League.h"
#include "league/LeagueUi.h"
#include "league/Player.h"
#include "league/Team.h"
#include "league/sortpredicates.h"
#include "league/startup.h"
#include "league/texttables.h"

namespace {

constexpr int INJURED = 5;
// Equal to the sum of the quotas below: 5 + 5 + 2 pitchers, 2 + 7 for positions 2 to 9, then 1 + 2
// + 1 extras make 25.
constexpr int ALL_STAR_NEWS_SLOTS = 25;
// Below every scored candidate: a pitcher without a score this season only fills a quota
// nobody else can.
constexpr double UNSCORED = -1000000000.0;

struct CQuotaPass {
    int count;
    bool (*matches)(const CPlayer&);
};

// The rows run in order, and the exact positions come before the wider ranges, so a range row
// picks from whoever is left. The second row for position 3 therefore takes the next best one, and
// a player at position 10 can enter only through the row for positions above 6.
const CQuotaPass QUOTA_PASSES[] = {
    {5, [](const CPlayer& p) { return p.m_pitcherRole == 1; }},
    {5, [](const CPlayer& p) { return p.m_pitcherRole == 2; }},
    {2, [](const CPlayer& p) { return p.m_pitcherRole == 3; }},
    {2, [](const CPlayer& p) { return p.m_position == 2; }},
    {1, [](const CPlayer& p) { return p.m_position == 3; }},
    {1, [](const CPlayer& p) { return p.m_position == 4; }},
    {1, [](const CPlayer& p) { return p.m_position == 5; }},
    {1, [](const CPlayer& p) { return p.m_position == 6; }},
    {1, [](const CPlayer& p) { return p.m_position == 7; }},
    {1, [](const CPlayer& p) { return p.m_position == 8; }},
    {1, [](const CPlayer& p) { return p.m_position == 9; }},
    {1, [](const CPlayer& p) { return p.m_position == 3; }},
    {2, [](const CPlayer& p) { return p.m_position > 6; }},
    {1, [](const CPlayer& p) { return p.m_position >= 4 && p.m_position <= 6; }},
};

// Batters and pitchers are scored on different scales. That does no harm while a quota row
// compares players of one kind, because only the order within a row decides who is taken.
double AllStarScore(const CPlayer& player, int teamGames) {
    if (player.m_isPitcher == 0) {
        const auto& line = player.m_seasonBatting;
        return (line.m_hits + line.m_homeRuns + line.m_rbi) * (line.m_avg + line.m_slg) * 1.3;
    }
    const auto& line = player.m_seasonPitching;
    // An earned run average of zero would divide by zero, so it counts as 0.1, which gives 4 / 0.1
    // * 40 = 1600. An average of 2.00 gives 80 and one of 4.00 gives 40.
    const double era = line.m_era == 0.0 ? 0.1 : line.m_era;
    const double eraPart = 4.0 / era * 40.0;
    // The innings a pitcher needs follow his own team's games: after 60 games a pitcher of role 1
    // needs 60 innings, one of role 2 or 3 needs 20 (19.8 rounded).
    const int relieverInnings = RoundToInt(teamGames * 0.33);
    switch (player.m_pitcherRole) {
    case 1:
        if (line.m_innings >= teamGames)
            return eraPart + 20.0 * line.m_wins - 5.0 * line.m_losses + 5.0 * line.m_shutouts;
        break;
    case 2:
        if (line.m_innings >= relieverInnings)
            return eraPart + 5.0 * line.m_wins - 5.0 * line.m_losses;
        break;
    case 3:
        if (line.m_innings >= relieverInnings)
            return eraPart + 20.0 * line.m_saves - 5.0 * line.m_losses;
        break;
    default:
        break;
    }
    // Reached with too few innings or with a role outside 1 to 3.
    return UNSCORED;
}

// The healthy players of every organisation of the league, each scored and noted with his
// team; every listed player's draft-pool byte is cleared.
std::vector<CPlayer*> CollectCandidates(const CLeagueConference& conference) {
    std::vector<CPlayer*> candidates;
    const int first = conference.GetFirstTeam();
    const int last = conference.GetLastTeam();
    if (first < 1 || last < first)
        return candidates;
    for (int number = first; number <= last; ++number) {
        CTeam team;
        team.Load(number);
        // An empty place of the team file is no team.
        if (team.m_number != number)
            continue;
        // The collected pointers are used after this local team is gone, so the code relies on the
        // players outliving it.
        team.BuildOrganizationList();
        for (CPlayer* player : team.m_players) {
            // AnnounceSelections reads this number back to find the player's club, since the
            // all-star team itself doesn't tell where he came from.
            player->m_displayTeamNumber = number;
            player->m_sortScore = AllStarScore(*player, team.m_gamesPlayed);
            if (player->m_healthStatus != INJURED)
                candidates.push_back(player);
            player->m_isDraftEligible = 0;
        }
    }
    return candidates;
}

// Needs the candidates sorted best first: each pass walks the list from its start and stops at its
// count. A pass that runs out of matching players simply leaves its quota short.
void FillQuotas(CTeam& allStars, const std::vector<CPlayer*>& candidates) {
    for (const CQuotaPass& pass : QUOTA_PASSES) {
        int added = 0;
        for (CPlayer* player : candidates) {
            if (added == pass.count)
                break;
            // Someone taken by an earlier pass is skipped here, so overlapping rows never pick him
            // twice.
            if (!pass.matches(*player) || !IsPlayerNotInOrganization(allStars, player->m_id))
                continue;
            // Only a successful addition uses up the quota; after a refusal the next candidate
            // gets his chance.
            if (allStars.AddPlayerToAllStarTeam(player->m_id))
                ++added;
        }
    }
}

void AnnounceSelections(CLeague& league, const CTeam& allStars, const std::string& abbreviation) {
    league.AppendLeagueNews("6  These players were selected for the " + abbreviation +
                            " KRVN-Allstar Team :");
    for (int slot = 0; slot < ALL_STAR_NEWS_SLOTS; ++slot) {
        CPlayer* player = PlayerById(allStars.m_playerSlots[slot]);
        if (allStars.m_playerSlots[slot] == 0 || player == nullptr)
            continue;
        const std::string who = "1     " + PositionAbbrev(player->m_position) + " " + player->FirstName() +
                                " " + player->LastName();
        // Copied first because the field is cleared at the end of the loop body.
        const int teamNumber = player->m_displayTeamNumber;
        league.AppendLeagueNews(who + " from " + GetTeamName(teamNumber));
        CTeam team;
        team.Load(teamNumber);
        // An empty team record doesn't carry the number asked for; it is left unwritten, though
        // the league news still names the player.
        if (team.m_number == teamNumber && teamNumber >= 1) {
            team.AppendTeamNews(who + " will play in the KRVN-Allstar game!");
            // The team is a local copy, so its news would be lost without this save. Each
            // selection loads the team again and so keeps the lines saved for its earlier ones.
            team.Save(teamNumber);
        }
        player->m_displayTeamNumber = 0;
    }
    league.AppendLeagueNews("");
}

} // namespace

std::string AllStarTeamName(const CLeague& league, int teamNumber) {
    // With 30 teams, number 31 gives side 0 and 32 gives side 1; number 30 gives -1 and so an
    // empty name.
    const int side = teamNumber - league.GetTeamCount() - 1;
    if (side < 0 || side > 1 || side >= league.GetLeagueCount())
        return {};
    return league.GetConference(side).GetAbbreviation() + " Allstars";
}

void CLeague::PrepareAllStarGame() {
    // Only a structure of two leagues has an all-star game.
    if (GetLeagueCount() != 2)
        return;
    // The players it changes are written as the day's step commits.
    g_leagueUi->ShowPleaseWait("PREPARING ALLSTAR GAME");

    for (int league = 0; league < 2; ++league) {
        const CLeagueConference& conference = GetConference(league);
        const std::string abbreviation = conference.GetAbbreviation();
        const int number = GetTeamCount() + league + 1;

        CTeam allStars;
        allStars.SetName(AllStarTeamName(*this, number));
        allStars.SetAbbreviation(abbreviation);
        const int first = conference.GetFirstTeam();
        // Both ends count: teams 16 to 30 make 15. The check below avoids a random draw from an
        // empty range.
        const int teams = conference.GetLastTeam() - first + 1;
        if (first >= 1 && teams >= 1)
            allStars.m_ballpark = static_cast<uint8_t>(first - 1 + RandomInt(teams));
        allStars.m_usesDesignatedHitter = conference.m_designatedHitter;
        allStars.m_nextStarter = 1;
        allStars.m_number = static_cast<uint8_t>(number);
        allStars.m_conference = static_cast<uint8_t>(league);

        std::vector<CPlayer*> candidates = CollectCandidates(conference);
        // The sort direction is a shared global, so it is set before each sort; FillQuotas depends
        // on the highest score coming first.
        g_sortDescending = 1;
        ShellSortObjects(candidates, ComparePlayersSortScore);
        FillQuotas(allStars, candidates);
        // Has to follow the filling, whose slots it reads, and come before the next use of the
        // players' team numbers, which it resets.
        AnnounceSelections(*this, allStars, abbreviation);
        allStars.AutoManageRoster();
        allStars.Save(number);
    }
}
