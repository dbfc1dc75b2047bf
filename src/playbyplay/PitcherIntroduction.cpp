// The introduction of a pitcher at his first pitch of a displayed game. The home starter's
// also opens the broadcast: the welcome, the matchup, the records and the crowd, or the
// series in the postseason, or the all-star welcome.
#include <algorithm>
#include <array>

#include "common/InningRate.h"
#include "common/helpers.h"
#include "engine/GameState.h"
#include "playbyplay/Announcer.h"
#include "playbyplay/GameFacts.h"
#include "playbyplay/Phrases.h"

using facts::Ordinal;
using phrases::Pick;

namespace {
// Value of m_gameNumber that marks the all-star game. It is tested after the postseason flag, so a
// postseason game gets its own opening whatever its number.
constexpr int ALL_STAR_GAME = 5000;
// Below this many season innings a reliever gets his name line and nothing more; exactly 5 is
// enough for the figures.
constexpr int RELIEVER_FIGURES_INNINGS = 5;
// Positions of the ERA, wins and saves ranks in a player's m_leaderRanks. A rank of 1 is the
// league leader and 0 means there is no rank to tell.
constexpr int RANK_ERA = 4;
constexpr int RANK_WINS = 5;
constexpr int RANK_SAVES = 7;

// Every text of the introduction, in the order the routine says them.
constexpr std::array<const char*, 3> RELIEVER_NAME = {"The new pitcher for ", "Now pitching for ",
                                                      "Taking the mound for "};
// Pick counts from 1, so game 3 of a series takes "three". The length of this table is also the
// upper bound SayPostseasonOpening checks the game number against.
constexpr std::array<const char*, 7> GAME_WORDS = {"one", "two", "three", "four", "five", "six", "seven"};
// The first text is complete by itself; the other two stop before the park's name, which
// SayRegularOpening adds with an exclamation mark.
constexpr std::array<const char*, 3> WELCOMES = {"Welcome to Korvane Baseball!", "Welcome to a great day at ",
                                                 "Welcome to "};
// The middle text needs "A crowd of" before the number, while the other two follow the bare
// number. Reordering them means changing the test on the pick in SayRegularOpening as well.
constexpr std::array<const char*, 3> CROWD = {" fans have come to the ballpark today.",
                                              " is on hand tonight.",
                                              " people are going to watch this game."};

std::string RunRecord(int wins, int losses) { return IntToString(wins) + "-" + IntToString(losses); }

// The text brings its own full stop, so callers add nothing after it. They call it for counts
// above 0.
std::string ShutoutText(int shutouts) {
    return shutouts == 1 ? std::string("one shutout.") : IntToString(shutouts) + " shutouts.";
}

// The month's line of April..September (March counts as April); -1 for the other months.
int MonthLine() {
    // Without a league the month reads as 0, which falls through to -1 and so drops the month's
    // lines from the introduction.
    const int month = g_league != nullptr ? g_league->m_month : 0;
    if (month == 3 || month == 4)
        return 0;
    return month >= 5 && month <= 9 ? month - 4 : -1;
}

// "the Hawks" with "are", or the team's name with "is".
struct CTeamLabel {
    std::string label;
    std::string verb;
};
// The verb travels with the label because a nickname is plural and a team name singular: "the
// Hawks are 10-5", but a team without a nickname "is 10-5".
CTeamLabel Label(const CTeam& team) {
    const std::string nickname = team.GetNickname();
    if (!nickname.empty())
        return {"the " + nickname, "are"};
    return {team.GetName(), "is"};
}
} // namespace

void CAnnouncer::IntroducePitcher(bool isReliever) {
    CGameState& game = Game();
    // The flag is written through the pointer itself, so it needs the null test; everything after
    // works on the reference that facts::Or returns.
    if (game.m_pitcher != nullptr)
        game.m_pitcher->m_introduced = 1;
    const CPlayer& pitcher = facts::Or(game.m_pitcher);
    const CTeam& team = facts::TeamAt(game, game.m_fieldingTeam);
    const std::string name = phrases::First(pitcher) + " " + phrases::Last(pitcher);
    if (isReliever)
        IntroduceReliever(pitcher, team, name);
    else
        IntroduceStarter(pitcher, team, name);
}

// Says the name, then season or postseason figures, then a place among the saves leaders. Too few
// innings end it after the name, and that early return also skips the pause for a key.
void CAnnouncer::IntroduceReliever(const CPlayer& pitcher, const CTeam& team, const std::string& name) {
    CGameState& game = Game();
    SayLine(Pick(RELIEVER_NAME, RandomInt(3)) + team.GetName() + ": " + name + ".");
    // Regular-season innings decide, in the postseason too.
    if (pitcher.m_seasonPitching.m_innings < RELIEVER_FIGURES_INNINGS)
        return;
    // One flag picks the source of all five figures, so a single introduction doesn't mix
    // postseason and season numbers in them.
    const bool postseason = game.m_postseasonGame;
    const double era = postseason ? pitcher.m_pitchingPostseason.m_era : pitcher.m_seasonPitching.m_era;
    const double against =
        postseason ? pitcher.m_pitchingPostseason.m_avgAgainst : pitcher.m_seasonPitching.m_avgAgainst;
    const int wins = postseason ? pitcher.m_pitchingPostseason.m_wins : pitcher.m_seasonPitching.m_wins;
    const int losses = postseason ? pitcher.m_pitchingPostseason.m_losses : pitcher.m_seasonPitching.m_losses;
    const int saves = postseason ? pitcher.m_pitchingPostseason.m_saves : pitcher.m_seasonPitching.m_saves;
    if (CoinFlip()) {
        SayLine((postseason ? "In postseason he has an ERA of " : "He has an ERA of ") +
                FormatDecimal(era, 2) + ",");
        // With no wins, losses or saves the whole line is left out, since "with" would have
        // nothing to follow it.
        if (wins != 0 || losses != 0 || saves != 0) {
            std::string line = "with ";
            if (wins != 0)
                line += IntToString(wins) + (wins == 1 ? " win," : " wins,");
            if (losses != 0)
                line += IntToString(losses) + (losses == 1 ? " loss," : " losses,");
            if (saves != 0)
                line += IntToString(saves) + (saves == 1 ? " save." : " saves.");
            SayLine(line);
        }
    } else {
        SayLine("He has an ERA of " + FormatDecimal(era, 2) + ",");
        SayLine("and opponents are batting " + FormatDecimal(against, 3) + " against him.");
    }
    // The saves rank belongs to the season, so the count told with it is the season's too, even
    // when the figures above came from the postseason.
    const int rank = pitcher.m_leaderRanks[RANK_SAVES];
    const std::string seasonSaves = IntToString(pitcher.m_seasonPitching.m_saves);
    // Ranks 1 to 5 are told, the first in words of its own. Rank 0 and anything past fifth stay
    // silent.
    if (rank == 1)
        SayLine("He leads the " + facts::LeagueName(team) + " in saves with " + seasonSaves + "!");
    else if (rank >= 2 && rank <= 5)
        SayLine("He is " + Ordinal(rank) + " in saves in the " + facts::LeagueName(team) + " with " +
                seasonSaves + "!");
    Game().PauseForKey();
}

// Runs in a fixed order: the opening of the broadcast if this is the home starter, then his name,
// then his figures, then the pause for a key.
void CAnnouncer::IntroduceStarter(const CPlayer& pitcher, const CTeam& team, const std::string& name) {
    CGameState& game = Game();
    RandomInt(3); // drawn and not used
    // The visitors bat while the home pitcher is on the mound, so this test singles out the home
    // starter and keeps the opening from being repeated for the visitors' starter.
    if (game.m_battingTeam == VISITORS) {
        if (game.m_postseasonGame)
            SayPostseasonOpening();
        else if (game.m_gameNumber == ALL_STAR_GAME)
            SayAllStarOpening();
        else
            SayRegularOpening();
    }
    switch (RandomInt(3)) {
    case 1:
        SayLine(name + " gets the start ");
        SayLine("for " + team.GetName() + " today.");
        break;
    case 2:
        SayLine("The starting pitcher for " + team.GetName() + " today:");
        // m_throws is a single character and is made into a string before the text is added: 'R'
        // gives "RHP". Adding the literal straight to a character would be pointer arithmetic.
        SayLine(std::string(1, pitcher.m_throws) + "HP " + name + ".");
        break;
    default:
        SayLine(name + " is starting for " + team.GetName() + ".");
        break;
    }
    if (game.m_postseasonGame)
        SayPostseasonFigures(pitcher);
    else
        SayRegularFigures(pitcher, team);
    game.PauseForKey();
}

// Tells the number of the game and the round, then where the series stands and what a win today
// would mean.
void CAnnouncer::SayPostseasonOpening() {
    CGameState& game = Game();
    const int number = game.m_seriesGameNumber;
    // A number outside 1 to 7 gives an empty word instead of reading past the table.
    const std::string word =
        number >= 1 && number <= static_cast<int>(GAME_WORDS.size()) ? Pick(GAME_WORDS, number) : "";
    SayLine(CoinFlip() ? "Welcome to game " + word : "Let`s get ready for game " + word);
    const int round = game.m_postseasonRound;
    SayLine("of the " + facts::RoundName(round) + "!!");
    // Before the second game there is no series score to tell.
    if (number <= 1)
        return;
    const int visitors = game.m_seriesWins[VISITORS];
    const int home = game.m_seriesWins[HOME];
    if (visitors == home) {
        SayLine("The series is tied at " + IntToString(visitors) + ".");
        // What is at stake in a tied series is told when the engine has marked this as the
        // deciding game. The last round has no next round to name, so it gets its own line.
        if (game.m_seriesDecidingGame) {
            if (facts::IsLastRound(round)) {
                SayLine("So the winner of this one takes it all!");
            } else {
                SayLine("So the winner will advance");
                SayLine("to the " + facts::RoundName(round + 1) + "!!");
            }
        }
        return;
    }
    // From here the win counts differ, so one team leads. The larger count is said first whichever
    // side it belongs to.
    const int leader = visitors > home ? VISITORS : HOME;
    const std::string leaderName = facts::TeamAt(game, leader).GetName();
    const int ahead = std::max(visitors, home);
    const int behind = std::min(visitors, home);
    SayLine(leaderName + " leads the series " + IntToString(ahead) + "-" + IntToString(behind) + "!");
    // The leader is one win short of the series. With 4 wins needed, a 3-1 lead gives 3 + 1 = 4
    // and the line is said; at 2-1 it is not.
    if (ahead + 1 == game.m_seriesWinsNeeded) {
        SayLine("So if " + leaderName + " wins this one,");
        // A next round is named while the league has one after this. In the final round, or with
        // no league loaded, the title is at stake instead.
        if (g_league != nullptr && round < g_league->GetPostseasonRoundCount())
            SayLine("they`ll advance to the " + facts::RoundName(round + 1) + "!!");
        else
            SayLine("they`ll be WORLD CHAMPIONS!!");
    }
}

void CAnnouncer::SayAllStarOpening() {
    CGameState& game = Game();
    // A missing park leaves its name empty, and a missing league makes the year 0; the welcome is
    // still said.
    SayLine("Welcome to " + (game.m_park ? game.m_park->GetName() : std::string()) + ",");
    SayLine("for the " + IntToString(g_league != nullptr ? g_league->m_year : 0) + " KRVN Allstar Game!!");
}

// Welcomes to the park, names the matchup, then tells either opening day or one of three kinds of
// record, and ends with the attendance.
void CAnnouncer::SayRegularOpening() {
    CGameState& game = Game();
    const std::string park = game.m_park ? game.m_park->GetName() : std::string();
    const int welcome = RandomInt(3);
    // Welcome 1 takes no park name; 2 and 3 end in "at " and "to " and need it.
    SayLine(welcome == 1 ? std::string(Pick(WELCOMES, 1)) : Pick(WELCOMES, welcome) + park + "!");
    const CTeam& visitors = facts::TeamAt(game, VISITORS);
    const CTeam& home = facts::TeamAt(game, HOME);
    const CTeamLabel v = Label(visitors);
    const CTeamLabel h = Label(home);
    switch (RandomInt(3)) {
    case 1:
        SayLine("The game between " + v.label + " and " + h.label + " begins soon...");
        break;
    case 2:
        SayLine(h.label + " will host " + v.label + " today...");
        break;
    default:
        SayLine("Todays game is " + v.label + " at " + h.label + "...");
        break;
    }
    // Tests the home team's record at home, not its overall one. A team that began its season on
    // the road still gets the line at its first home game, and the records are then left out.
    if (home.m_homeWins + home.m_homeLosses == 0) {
        SayLine("It's opening day in " + home.GetName() + "!!!");
    } else {
        switch (RandomInt(3)) {
        case 1:
            SayLine(v.label + " has a record of " + RunRecord(visitors.m_awayWins, visitors.m_awayLosses) +
                    " on the road,");
            SayLine("and " + h.label + " is " + RunRecord(home.m_homeWins, home.m_homeLosses) + " at home.");
            break;
        case 2:
            SayLine(v.label + " " + v.verb + " " + RunRecord(visitors.m_wins, visitors.m_losses) + ", " +
                    Ordinal(visitors.m_divisionPlace) + " place in their division,");
            SayLine("and " + h.label + " " + h.verb + " " + RunRecord(home.m_wins, home.m_losses) + ", " +
                    Ordinal(home.m_divisionPlace) + " place in theirs.");
            break;
        default: {
            // Both counts are seen from the visitors' side, so w above l means that the visitors
            // lead the season series.
            const int w = visitors.GetWinsVsTeam(home.m_number);
            const int l = visitors.GetLossesVsTeam(home.m_number);
            if (w + l == 0) {
                SayLine("Both teams meet for the first time this season.");
            } else if (w == l) {
                SayLine("The series between both teams is tied at " + IntToString(l) + ".");
            } else if (w > l) {
                SayLine(v.label + " leads the season series against " + h.label + ", " + RunRecord(w, l));
            } else {
                SayLine("The season series between both teams...");
                // The home team leads here, so its own counts are asked for and its wins come
                // first: visitors at 2-5 become "5-2" for the home team.
                SayLine("is led by " + h.label + ", " +
                        RunRecord(home.GetWinsVsTeam(visitors.m_number),
                                  home.GetLossesVsTeam(visitors.m_number)) +
                        ".");
            }
            break;
        }
        }
    }
    const std::string crowd = IntToString(game.m_attendance);
    const int pick = RandomInt(3);
    SayLine(pick == 2 ? "A crowd of " + crowd + Pick(CROWD, 2) : crowd + Pick(CROWD, pick));
    if (game.m_sellout)
        SayLine("That's a sellout!");
}

void CAnnouncer::SayPostseasonFigures(const CPlayer& pitcher) {
    const CPitchingLine& line = pitcher.m_pitchingPostseason;
    // Today's start must already be in the count, because a count of 1 is told as his first. A
    // first start ends the figures here, with no ERA or record.
    const int starts = line.m_gamesStarted;
    if (starts == 1) {
        SayLine("This is his first start in postseason.");
        return;
    }
    SayLine(CoinFlip() ? "This is start number " + IntToString(starts) + " for him in the playoffs."
                       : "He`s starting for the " + Ordinal(starts) + " time this postseason.");
    SayLine(CoinFlip() ? "His postseason numbers:" : "Here`s how he performed in the playoffs:");
    SayLine("He has an ERA of " + FormatEra(line) + " and a record of " +
            RunRecord(line.m_wins, line.m_losses) + ".");
    // Shutouts are mentioned when there are any; a zero is passed over.
    if (line.m_shutouts > 0)
        SayLine((CoinFlip() ? "He also pitched " : "He also has ") + ShutoutText(line.m_shutouts));
}

// Tells the season's starts, ERA and record, then any league ranks, then the month if it has been
// a good one. A first start of the season returns before all but the opening line.
void CAnnouncer::SayRegularFigures(const CPlayer& pitcher, const CTeam& team) {
    const CSeasonPitchingLine& line = pitcher.m_seasonPitching;
    const int starts = line.m_gamesStarted;
    if (starts == 1) {
        SayLine(CoinFlip() ? "This is his first start this season."
                           : "He`s starting for the first time this year.");
        return;
    }
    SayLine(CoinFlip() ? "This is start number " + IntToString(starts) + " for him."
                       : "He`s starting for the " + Ordinal(starts) + " time this year.");
    SayLine("He has an ERA of " + FormatEra(line) + " and a record of " +
            RunRecord(line.m_wins, line.m_losses) + ".");
    if (line.m_shutouts > 0)
        SayLine((CoinFlip() ? "He also pitched " : "He also has ") + ShutoutText(line.m_shutouts));

    const std::string league = facts::LeagueName(team);
    const int eraRank = pitcher.m_leaderRanks[RANK_ERA];
    const int winsRank = pitcher.m_leaderRanks[RANK_WINS];
    // Unlike the saves rank of a reliever, any rank other than 0 is told here, with no cut at
    // fifth place.
    if (eraRank != 0) {
        std::string text = eraRank == 1
                               ? "He leads the " + league + " in ERA."
                               : "He has the " + Ordinal(eraRank) + " best ERA in the " + league + ".";
        // The wins line will carry the sentence on, so the closing full stop becomes a comma. Both
        // texts above must therefore end in a single punctuation character.
        if (winsRank != 0)
            text.back() = ',';
        SayLine(text);
    }
    if (winsRank != 0) {
        // With an ERA rank told just before, the short form continues that sentence: "He leads the
        // league in ERA," is followed by his place in wins and "too!". Without one, the line has
        // to name the league itself.
        if (eraRank != 0)
            SayLine("he`s " + Ordinal(winsRank) + " in wins, too!");
        else if (winsRank == 1)
            SayLine("He leads the " + league + " in wins!");
        else
            SayLine("He is " + Ordinal(winsRank) + " in the " + league + " in wins!");
    }

    const int month = MonthLine();
    if (month < 0)
        return;
    const CPitchingLine& monthLine = pitcher.m_pitchingByMonth[month];
    // A good month takes at least three wins and an ERA strictly below the one in the first
    // m_pitchingRatings entry; an equal ERA does not count.
    if (monthLine.m_wins > 2 && monthLine.m_era < pitcher.m_pitchingRatings[0].m_era) {
        SayLine(CoinFlip() ? "This month was a succesful one for him,"
                           : "He`s had a pretty succesful month,");
        SayLine("with a record of " + RunRecord(monthLine.m_wins, monthLine.m_losses) + " and an ERA of " +
                FormatEra(monthLine) + "!!");
        if (monthLine.m_shutouts > 0)
            SayLine("He also pitched " + ShutoutText(monthLine.m_shutouts));
    }
}
