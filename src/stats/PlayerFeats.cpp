// The feats of a finished counting game: big hitting games, cycles, multi-homer games,
// runs batted in and scored, strikeout games and career milestones reach the team and
// league news, the history logs of six-hit, three-homer and fifteen-strikeout games, the
// newspaper stories and the season's special-feats record. Only the players' lines of this
// game and their career totals are read; no statistic changes.
#include <optional>
#include <string>

#include "common/helpers.h"
#include "engine/GameState.h"
#include "league/CareerTotals.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/SeasonFeats.h"
#include "league/Team.h"
#include "stats/FeatTexts.h"
#include "stats/Outlets.h"
#include "stats/PlayerStatistics.h"

namespace {
constexpr int STORY_THREE_HOMER_GAME = 1;
constexpr int STORY_BIG_GAME = 2;
constexpr int STORY_CYCLE = 3;
// The smallest counts a team's news tells of: more RBI, runs or strikeouts than these.
constexpr int NEWS_RBI_ABOVE = 4;
constexpr int NEWS_RUNS_ABOVE = 3;
constexpr int NEWS_STRIKEOUTS_ABOVE = 10;

const char* const NEWS = "1    ";

std::string Num(int value) { return IntToString(value); }

// The day being played, as the history logs date it.
struct CGameDate {
    int month = 0;
    int day = 0;
    int year = 0;
    std::string Head() const { return HistoryHead(month, day, year); }
};

// One player of one side and what his lines say.
class CFeatReport {
public:
    CFeatReport(CGameState& game, int side, CPlayer& player, const CGameDate& date, bool postseason)
        : m_game(game), m_team(*game.m_teams[side]), m_opponent(*game.m_teams[1 - side]), m_player(player),
          m_date(date), m_postseason(postseason), m_won(game.IsLeading(side)) {}

    void Run();

private:
    void TeamNews(const std::string& body) { WriteTeamNews(m_team, NEWS + body); }
    void LeagueNews(const std::string& body) { WriteLeagueNews(NEWS + Texts().abbr + ": " + body); }
    std::string RbiItem(int rbi, bool drivesIn) const {
        return drivesIn ? Texts().name + " drives in " + Num(rbi) + " runs against " + Texts().opp + "."
                        : Texts().name + " has " + Num(rbi) + " RBI against " + Texts().opp + ".";
    }
    std::string StrikeoutItem(int strikeouts, bool strikesOut) const {
        return strikesOut
                   ? Texts().name + " strikes out " + Num(strikeouts) + " against " + Texts().opp + "."
                   : Texts().name + " fans " + Num(strikeouts) + " batters against " + Texts().opp + ".";
    }
    void ReportCycle();
    void ReportMilestones();
    void ReportThreeHomers(const char* verb);

    // The texts the items name, made when the first item needs them: most players of a game
    // have no feat.
    struct CTexts {
        std::string name;
        std::string abbr;
        std::string opp;
    };
    const CTexts& Texts() const {
        if (!m_texts)
            m_texts = CTexts{m_player.FullName(), m_team.GetAbbreviation(), m_opponent.GetName()};
        return *m_texts;
    }

    CGameState& m_game;
    CTeam& m_team;
    const CTeam& m_opponent;
    CPlayer& m_player;
    const CGameDate& m_date;
    bool m_postseason;
    bool m_won;
    mutable std::optional<CTexts> m_texts;
};

void CFeatReport::Run() {
    const CBattingLine& bat = m_player.m_gameBatting;
    const CPitchingLine& pitch = m_player.m_gamePitching;
    const int hits = bat.m_hits;
    const int homeRuns = bat.m_homeRuns;
    const int rbi = bat.m_rbi;

    if (hits > 3)
        TeamNews(Texts().name + " has " + Num(hits) + " hits against " + Texts().opp + ".");

    const bool cycle = hits - bat.m_doubles - bat.m_triples - homeRuns > 0 && bat.m_doubles > 0 &&
                       bat.m_triples > 0 && homeRuns > 0;
    if (cycle)
        ReportCycle();
    else if ((hits > 5 || (hits > 4 && bat.m_totalBases > 9)) && m_won && homeRuns < 3)
        m_game.m_stories->WriteBigGameStory(STORY_BIG_GAME, m_game, m_player);

    // Career totals hold regular-season games only: in the postseason "career minus this
    // game" would not be where the player began the game.
    if (!m_postseason)
        ReportMilestones();

    if (hits > 5) {
        LeagueNews(Texts().name + " has " + Num(hits) + " hits against " + Texts().opp + ".");
        WriteSixHitGameHistory(m_date.Head() + SixHitGameHistory(bat, Texts().name, Texts().abbr));
    }

    // Drawn for every listed player, whether he homered or played at all.
    const char* const verb = DrawHomerVerb();
    if (homeRuns > 1)
        TeamNews(Texts().name + " " + verb + " " + Num(homeRuns) + " homers against " + Texts().opp + ".");
    if (homeRuns > 2)
        ReportThreeHomers(verb);

    // The team and the league items are worded by separate flips.
    if (rbi > NEWS_RBI_ABOVE)
        TeamNews(RbiItem(rbi, CoinFlip()));
    if (rbi > 7)
        LeagueNews(RbiItem(rbi, CoinFlip()));
    if (bat.m_runs > NEWS_RUNS_ABOVE)
        TeamNews(Texts().name + " scores " + Num(bat.m_runs) + " runs against " + Texts().opp + ".");

    const int strikeouts = pitch.m_strikeouts;
    if (strikeouts > NEWS_STRIKEOUTS_ABOVE)
        TeamNews(StrikeoutItem(strikeouts, CoinFlip()));
    if (strikeouts > 14) {
        LeagueNews(StrikeoutItem(strikeouts, CoinFlip()));
        WriteFifteenStrikeoutGameHistory(m_date.Head() +
                                         FifteenStrikeoutGameHistory(pitch, Texts().name, Texts().abbr));
    }
}

// The story sees the season's count with this cycle and the previous cycle's player and date.
void CFeatReport::ReportCycle() {
    if (g_specialFeats)
        g_specialFeats->CountCycle();
    m_game.m_stories->WriteBigGameStory(STORY_CYCLE, m_game, m_player);
    if (g_specialFeats) {
        g_specialFeats->m_lastCyclePlayer = m_player.m_id;
        g_specialFeats->m_lastCycleDay = m_date.day;
        g_specialFeats->m_lastCycleMonth = m_date.month;
        g_specialFeats->m_lastCycleYear = m_date.year;
    }
    TeamNews(Texts().name + " hits for the cycle against " + Texts().opp + "!");
    LeagueNews(Texts().name + " hits for the cycle against " + Texts().opp + "!");
}

void CFeatReport::ReportMilestones() {
    const int homeRuns = m_player.m_gameBatting.m_homeRuns;
    const int hits = m_player.m_gameBatting.m_hits;
    if (homeRuns > 0) {
        if (const CCareerMilestone* milestone =
                FindMilestone(HOME_RUN_MILESTONES, GetCareerHomeRuns(m_player) - homeRuns))
            LeagueNews(Texts().name + " hits his " + milestone->ordinal + " career homer!!");
    }
    if (hits > 0) {
        if (const CCareerMilestone* milestone = FindMilestone(HIT_MILESTONES, GetCareerHits(m_player) - hits))
            LeagueNews(Texts().name + " gets his " + milestone->ordinal + " career hit!!");
    }
}

// Like the cycle: the story sees the new count and the previous three-homer game.
void CFeatReport::ReportThreeHomers(const char* verb) {
    const CBattingLine& bat = m_player.m_gameBatting;
    if (g_specialFeats)
        g_specialFeats->CountThreeHomerGame();
    if (m_won)
        m_game.m_stories->WriteGameStory(STORY_THREE_HOMER_GAME, m_game, &m_player);
    if (g_specialFeats) {
        g_specialFeats->m_lastThreeHomerPlayer = m_player.m_id;
        g_specialFeats->m_lastThreeHomerDay = m_date.day;
        g_specialFeats->m_lastThreeHomerMonth = m_date.month;
        g_specialFeats->m_lastThreeHomerYear = m_date.year;
    }
    LeagueNews(Texts().name + " " + verb + " " + Num(bat.m_homeRuns) + " homers against " + Texts().opp +
               ".");
    WriteThreeHomerGameHistory(m_date.Head() + ThreeHomerGameHistory(bat, Texts().name, Texts().abbr));
}
// Whether the report of the player's lines would find nothing to tell and draw nothing but
// the verb: no hit or homer, and every count below its first item's threshold.
bool HasNoFeat(const CPlayer& player) {
    const CBattingLine& bat = player.m_gameBatting;
    return bat.m_hits == 0 && bat.m_homeRuns == 0 && bat.m_rbi <= NEWS_RBI_ABOVE &&
           bat.m_runs <= NEWS_RUNS_ABOVE && player.m_gamePitching.m_strikeouts <= NEWS_STRIKEOUTS_ABOVE;
}
} // namespace

void CPlayerStatistics::ReportPlayerFeats(CGameState& game) {
    if (!game.m_teams[VISITORS] || !game.m_teams[HOME])
        return;
    CGameDate date;
    bool postseason = false;
    if (g_league) {
        date = {g_league->m_month, g_league->m_day, g_league->m_year};
        postseason = g_league->m_isPostseason != 0;
    }
    for (int side : {VISITORS, HOME}) {
        for (CPlayer* player : game.m_teams[side]->m_players) {
            // Most players of a game have no feat: of the report only the verb's draw is theirs.
            if (HasNoFeat(*player)) {
                DrawHomerVerb();
                continue;
            }
            CFeatReport report(game, side, *player, date, postseason);
            report.Run();
        }
    }
}
