// The feats, milestones and injuries of an imported game, written into this copy's logs as
// the copy that played the game wrote them. Only news is written: the players, as the
// import stored them, already carry the game in their streaks, injuries and (for a
// regular-season game) career totals.
#include "results/ImportedGameNews.h"

#include <string>

#include "common/helpers.h"
#include "league/CareerTotals.h"
#include "league/Injuries.h"
#include "league/InjuryTable.h"
#include "league/League.h"
#include "league/NewsLogs.h"
#include "league/Player.h"
#include "league/Team.h"
#include "results/ImportedGameLines.h"
#include "results/ImportedNewsSides.h"
#include "stats/FeatTexts.h"

namespace {
std::string Num(int value) { return IntToString(value); }

// Indexed by the line's m_injuryKind, so the order of the texts is their meaning. Injury() tests
// the kind against the same length, 8, before it reads here.
const char* const INJURY_SITUATIONS[8] = {
    " was injured being hit by a pitch.",
    " was injured while making a catch.",
    " was injured while throwing a ball.",
    " was injured when he was hit by a line drive.",
    " was injured in a collision at home plate.",
    " was injured while running the bases.",
    " was injured while pitching.",
    " was injured as he tried to steal a base.",
};

// The detail lines of an injury report in the two logs.
const char* const TEAM_DETAIL = "1   ";
const char* const LEAGUE_DETAIL = "1              ";

// One line of the game: its player, his team and the opponent.
class CImportedFeats {
public:
    // The line, the player and the team are held by reference and must outlive the object. Of the
    // opponent only the name is copied.
    CImportedFeats(const CPlayerGameResult& line, const CPlayer& player, CTeam& team, const CTeam& opponent,
                   int innings)
        : m_line(line), m_player(player), m_team(team), m_innings(innings),
          m_name(ImportedPlayerName(player)), m_club(SanitizeName(team.GetAbbreviation())),
          m_opp(SanitizeName(opponent.GetName())) {}

    void Run();

private:
    void TeamNews(const std::string& body) { m_team.AppendTeamNews("1    " + m_name + body); }
    // The league's log covers every club, so its items put the club's abbreviation before the
    // name; the team's own log leaves it out.
    void LeagueNews(const std::string& body) {
        g_league->AppendLeagueNews("1    " + m_club + ": " + m_name + body);
    }
    // The team line, then the league line, of one text.
    void BothNews(const std::string& body) {
        TeamNews(body);
        LeagueNews(body);
    }
    // The head takes the league's current date, not a date carried by the imported result.
    std::string History() const { return HistoryHead(g_league->m_month, g_league->m_day, g_league->m_year); }
    std::string RbiText(bool drivesIn) const {
        const int rbi = m_line.m_gameBatting.m_rbi;
        return drivesIn ? " drives in " + Num(rbi) + " runs against " + m_opp + "."
                        : " has " + Num(rbi) + " RBI againts " + m_opp + ".";
    }
    std::string StrikeoutText(bool strikesOut) const {
        const int strikeouts = m_line.m_gamePitching.m_strikeouts;
        return strikesOut ? " strikes out " + Num(strikeouts) + " againts " + m_opp + "."
                          : " fans " + Num(strikeouts) + " batters againts " + m_opp + ".";
    }
    void Milestones();
    void CompleteGame();
    void HittingStreak();
    void Injury();

    const CPlayerGameResult& m_line;
    const CPlayer& m_player;
    CTeam& m_team;
    int m_innings;
    std::string m_name;
    std::string m_club;
    std::string m_opp;
};

// Each feat is tested on its own, so one line can give several items: six hits write the team
// item, the league item and a history entry. The order of the tests is the order of the items in
// the logs, and also the order in which random wordings are drawn.
void CImportedFeats::Run() {
    const CBattingLine& bat = m_line.m_gameBatting;
    const CPitchingLine& pitch = m_line.m_gamePitching;
    const int hits = bat.m_hits;
    const int homeRuns = bat.m_homeRuns;
    const int rbi = bat.m_rbi;

    if (hits >= 4)
        TeamNews(" has " + Num(hits) + " hits against " + m_opp + ".");
    // Singles are what is left of the hits: 4 hits with a double, a triple and a homer leave 4 - 1
    // - 1 - 1 = 1, a cycle. With 3 such hits none is left and nothing is written.
    if (hits - bat.m_doubles - bat.m_triples - homeRuns >= 1 && bat.m_doubles >= 1 && bat.m_triples >= 1 &&
        homeRuns >= 1)
        BothNews(" hits for the cycle againts " + m_opp + " !");
    Milestones();
    if (hits >= 6) {
        LeagueNews(" has " + Num(hits) + " hits againts " + m_opp + ".");
        AppendSixHitGameHistory(History() + SixHitGameHistory(bat, m_name, m_club));
    }

    // Drawn for every line, whether he homered or played at all.
    const std::string verb = DrawHomerVerb();
    if (homeRuns >= 2)
        TeamNews(" " + verb + " " + Num(homeRuns) + " homers againts " + m_opp + ".");
    // The team and the league items share the one verb drawn above, unlike the runs batted in and
    // strikeouts below, where each item flips for itself.
    if (homeRuns >= 3) {
        LeagueNews(" " + verb + " " + Num(homeRuns) + " homers againts " + m_opp + ".");
        AppendThreeHomerGameHistory(History() + ThreeHomerGameHistory(bat, m_name, m_club));
    }

    // The team and the league items are worded by separate flips.
    if (rbi >= 5)
        TeamNews(RbiText(CoinFlip()));
    // A flip is made only when its item is written: 5 runs batted in cost one flip, 8 cost two.
    if (rbi >= 8)
        LeagueNews(RbiText(CoinFlip()));
    if (bat.m_runs >= 4)
        TeamNews(" scores " + Num(bat.m_runs) + " runs againts " + m_opp + ".");

    if (pitch.m_strikeouts >= 11)
        TeamNews(StrikeoutText(CoinFlip()));
    if (pitch.m_strikeouts >= 15) {
        LeagueNews(StrikeoutText(CoinFlip()));
        AppendFifteenStrikeoutGameHistory(History() + FifteenStrikeoutGameHistory(pitch, m_name, m_club));
    }

    // These three read the player's stored state or the whole pitching line, and each decides for
    // itself whether there is anything to write.
    CompleteGame();
    HittingStreak();
    Injury();
}

// Career totals hold regular-season games only: in the postseason "career minus this game"
// is not where the player began, so a postseason game announces none, as a game played
// here does.
void CImportedFeats::Milestones() {
    if (g_league->m_isPostseason != 0)
        return;
    const int homeRuns = m_line.m_gameBatting.m_homeRuns;
    const int hits = m_line.m_gameBatting.m_hits;
    // The stored career total already holds this game, so the lookup goes by the total before it:
    // a player now at 101 after two homers is looked up at 99.
    if (homeRuns >= 1)
        if (const CCareerMilestone* milestone =
                FindMilestone(HOME_RUN_MILESTONES, GetCareerHomeRuns(m_player) - homeRuns))
            LeagueNews(std::string(" hits his ") + milestone->ordinal + " career homer !!");
    if (hits >= 1)
        if (const CCareerMilestone* milestone = FindMilestone(HIT_MILESTONES, GetCareerHits(m_player) - hits))
            LeagueNews(std::string(" gets his ") + milestone->ordinal + " career hit !!");
}

// Only a nine-inning game that he pitched through: the thirds are not looked at.
void CImportedFeats::CompleteGame() {
    const CPitchingLine& pitch = m_line.m_gamePitching;
    if (m_innings != 9 || pitch.m_innings != 9)
        return;
    const int hitsAllowed = pitch.m_hits;
    const int batters = pitch.m_battersFaced;
    // Built ahead of the branches because both hitless outcomes use it; the perfect game only adds
    // its own ending.
    const std::string noHitterHistory = History() + m_name + " (" + m_club + "), " + Num(pitch.m_strikeouts) +
                                        " K, " + Num(pitch.m_walks) + " BB";
    // The branches exclude each other by hits allowed: one to five without a run is a shutout,
    // none is a no-hitter or a perfect game. A shutout reaches the league's news only at one or
    // two hits, so a 4-hit shutout stays in the team's.
    if (pitch.m_runs == 0 && hitsAllowed >= 1 && hitsAllowed <= 5) {
        const std::string text = " pitches a " + Num(hitsAllowed) + "-hit shutout against " + m_opp + " !!";
        TeamNews(text);
        // A hitless game is tested for a walk, a hit batsman or more than 27 batters before the
        // perfect game is considered. One walk erased by a double play still makes 27 batters, but
        // is a no-hitter here. Runs are not looked at in that branch, so a hitless game with a run
        // scored counts as well.
        if (hitsAllowed <= 2)
            LeagueNews(text);
    } else if (hitsAllowed == 0 && (pitch.m_walks > 0 || pitch.m_hitBatsmen > 0 || batters > 27)) {
        BothNews(" pitches a NO-HITTER against " + m_opp + " !!");
        AppendNoHitterHistory(noHitterHistory);
    } else if (pitch.m_runs == 0 && hitsAllowed == 0 && batters == 27) {
        BothNews(" pitches a PERFECT GAME against " + m_opp + " !!");
        AppendNoHitterHistory(noHitterHistory + " (PERFECT GAME !)");
    }
}

// A hit in this game is required, since the stored streak alone does not tell whether the game
// extended it. The streak and the career high both include the game already.
void CImportedFeats::HittingStreak() {
    if (m_line.m_gameBatting.m_hits < 1)
        return;
    const int current = m_player.m_streaks[STREAK_CURRENT_HITTING];
    const int high = m_player.m_careerHighs[CAREER_HIGH_HITTING_STREAK];
    // Equal values mean the running streak is itself the career high, which is announced from 20
    // games on. A streak below the high is announced from 16: 18 games under a high of 25 give an
    // item, 18 as the high give none.
    if (high == current) {
        if (current >= 20)
            TeamNews(" extends his hitting streak to a career high " + Num(high) + " games !");
    } else if (current >= 16) {
        TeamNews(" extends his hitting streak to " + Num(current) + " games !");
    }
    // Separate from the choice above, so at 30 games the league's item joins whichever team item
    // was written.
    if (current >= 30)
        LeagueNews(" extends his hitting streak to " + Num(current) + " games !");
}

// Writes one report to two logs, the team's injury news and the league's, line by line in step. A
// kind outside the table drops the situation line only, and a type below 1 drops the diagnosis and
// the outlook.
void CImportedFeats::Injury() {
    if (m_line.m_injuredThisGame == 0)
        return;
    const auto teamLine = [this](const std::string& text) { m_team.AppendTeamInjuryNews(text); };
    const auto leagueLine = [](const std::string& text) { g_league->AppendInjuryNews(text); };

    const int kind = m_line.m_injuryKind;
    if (kind >= 0 && kind < 8) {
        teamLine("1   " + m_name + INJURY_SITUATIONS[kind]);
        leagueLine("1   " + m_club + ": " + m_name + INJURY_SITUATIONS[kind]);
    }
    if (m_player.m_injuryType >= 1) {
        // A type beyond the table has no diagnosis; its outlook is written all the same.
        const std::string diagnosis = SanitizeName(GetInjuryTypeName(m_player.m_injuryType));
        if (!diagnosis.empty()) {
            teamLine(std::string(TEAM_DETAIL) + "Diagnosis : " + diagnosis + ".");
            leagueLine(std::string(LEAGUE_DETAIL) + "Diagnosis : " + diagnosis + ".");
        }
        const std::string duration = FormatInjuryDuration(m_player.m_injuryDays);
        std::string outlook;
        // The order matters: a man playing through his injury is day-to-day whatever his days say,
        // and the two special day values must be caught before the general wording would print
        // them as a duration. Only that general case flips for its text, once, so both logs carry
        // the same sentence.
        if (m_player.m_playingHurt != 0)
            outlook = "He is day-to-day, but full recovery will take " + duration + ".";
        else if (m_player.m_injuryDays == INJURY_DAYS_SEASON)
            outlook = "He is definitely out for the season !";
        else if (m_player.m_injuryDays == INJURY_DAYS_CAREER)
            outlook = "This is a career ending injury for him !!!";
        else if (CoinFlip())
            outlook = "He is out for about " + duration + ".";
        else
            outlook = "He will be OK in about " + duration + ".";
        teamLine(TEAM_DETAIL + outlook);
        leagueLine(LEAGUE_DETAIL + outlook);
    }
    // A blank line ends the report in both logs, also when no detail was written.
    teamLine(" ");
    leagueLine(" ");
}
} // namespace

// Visitors' lines come first, then the home team's, each in file order, and this fixes the order
// of the news. The lists are left filled, because the two record steps still read them.
void WriteImportedGameNews(CGameResultRecord result, int visitingTeam, int homeTeam) {
    CImportedSides sides(visitingTeam, homeTeam);
    for (int side : {IMPORTED_VISITORS, IMPORTED_HOME}) {
        for (const CPlayerGameResult& line : g_importedGameLines[side]) {
            const CPlayer* player = LinePlayer(line);
            if (player == nullptr)
                continue;
            // The opponent is the other index: 1 - 0 is the home team for a visitor, 1 - 1 the
            // visitors for a home player.
            CImportedFeats(line, *player, sides.Team(side), sides.Team(1 - side), result.m_innings).Run();
        }
    }
    // Called once after both sides, since a team's items come from its own lines and both teams
    // stay loaded until the end.
    sides.Finish();
}
