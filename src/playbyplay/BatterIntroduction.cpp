// The batter at the plate: an opening, his lineup spot or number with his name, and then his
// season before his first plate appearance of the game, or his game so far afterwards.
#include <algorithm>
#include <array>

#include "common/helpers.h"
#include "engine/GameState.h"
#include "playbyplay/Announcer.h"
#include "playbyplay/GameFacts.h"
#include "playbyplay/Phrases.h"

using facts::Ordinal;
using phrases::Pick;

namespace {
// Caps how many log entries ComputeBattingVsTeam reads, and stands in for the season length when
// no league is loaded.
constexpr int LOG_MAXIMUM = 200;
constexpr int YESTERDAY_MINIMUM_GAMES = 3;
// The test in SayLeaderRanks is strictly greater, so the triple crown lines start at 71 at-bats.
constexpr int TRIPLE_CROWN_AT_BATS = 70;
// The four RANK_ values are indexes into m_leaderRanks. A stored rank of 0 there means he is not
// ranked, and 1 means he leads.
constexpr int RANK_AVERAGE = 0;
constexpr int RANK_DOUBLES = 1;
constexpr int RANK_HOME_RUNS = 2;
constexpr int RANK_RBI = 3;
constexpr int PINCH_HITTER = 11;

// IntroduceBatter draws with a literal 6, so a new entry is not picked until that number grows
// with the array. Pick counts from 1, as the draw does.
constexpr std::array<const char*, 6> OPENINGS = {"Now up...",
                                                 "At bat...",
                                                 "Stepping into the box is...",
                                                 "Now at the plate...",
                                                 "Coming to the plate...",
                                                 "The batter is..."};
// Position codes 1..11, short and long.
constexpr std::array<const char*, 11> SHORT_POSITIONS = {"P",  "C",  "1B", "2B", "3B", "SS",
                                                         "LF", "CF", "RF", "DH", "PH"};
// Must keep the order and length of SHORT_POSITIONS: IntroduceBatter checks the position code
// against the short table and may then read this one with it.
constexpr std::array<const char*, 11> LONG_POSITIONS = {
    "the pitcher",       "the catcher",           "the first baseman", "the second baseman",
    "the third baseman", "the shortstop",         "the leftfielder",   "the centerfielder",
    "the rightfielder",  "the designated hitter", "the pinch hitter"};
// The wording is tied to HitlessStart, which chooses the ending by the entry's place. Reordering
// these texts breaks the sentences.
constexpr std::array<const char*, 4> HITLESS_STARTS = {"He`s hitless in ", "He`s 0 for ",
                                                       "He has no hits in ", "He hasn't gotten a hit in "};
// The last entry serves its own count and everything above it, because Times clamps to the table.
constexpr std::array<const char*, 6> STRIKEOUT_TIMES = {
    "once.", "twice.", "three times!", "four times!!", "FIVE times... WOW!", "VERY OFTEN!!"};
constexpr std::array<const char*, 6> WALK_TIMES = {
    "once.", "twice.", "three times!", "four times!!", "FIVE times... WOW!", "OFTEN!!"};
// The third entry begins with a blank since the opponent's name goes in front of it.
// SaySeasonRemarks tests for pick 3, so it must stay last.
constexpr std::array<const char*, 3> BAD_VERDICTS = {"BAD numbers, folks!",
                                                     "Looks like he was NOT very succesful!",
                                                     " pitchers have given him lots of trouble!"};
// The first entry is only half a sentence: SaySeasonRemarks adds the opponent's name and "
// pitchers!" when the pick is 1.
constexpr std::array<const char*, 3> GOOD_VERDICTS = {"He seems to love ", "Boy, those are great numbers!",
                                                      "That's very good hitting, folks!"};

// Turns a count from 1 up into a table entry, clamping both ends. With six texts, 2 gives index 1,
// 9 is clamped to 6 and gives index 5, and 0 would give the first text.
template <std::size_t N> const char* Times(const std::array<const char*, N>& texts, int n) {
    return texts[static_cast<std::size_t>(std::clamp(n, 1, static_cast<int>(N)) - 1)];
}

std::string Str(int n) { return IntToString(n); }

// Draws count from 1. For 3 at-bats, draw 1 gives "He`s hitless in 3 at-bats", draw 2 "He`s 0 for
// 3" with no unit after it, and draws 3 and 4 end in "3 AB". No full stop is added, so the caller
// can go on with strikeouts or walks.
std::string HitlessStart(int draw, int atBats) {
    const std::string start = Pick(HITLESS_STARTS, draw) + Str(atBats);
    return draw == 1 ? start + " at-bats" : draw == 2 ? start : start + " AB";
}
std::string Avg(double average) { return FormatDecimal(average, 3); }

// "with 1 2B, 1 3B, 1 HR, 2 RBI," or empty (the first item after "with " keeps its blank
// when there is no double).
std::string Extras(const CBattingLine& line) {
    // Empty rather than a bare "with ", so the caller's text still ends in the blank that
    // ReplaceLast turns into punctuation.
    if (line.m_doubles == 0 && line.m_triples == 0 && line.m_homeRuns == 0 && line.m_rbi == 0)
        return {};
    std::string text = "with ";
    if (line.m_doubles > 0)
        text += Str(line.m_doubles) + " 2B,";
    if (line.m_triples > 0)
        text += " " + Str(line.m_triples) + " 3B,";
    if (line.m_homeRuns > 0)
        text += " " + Str(line.m_homeRuns) + " HR,";
    // Each item ends in a comma, the last one too. The caller must overwrite that final comma with
    // ReplaceLast.
    if (line.m_rbi > 0)
        text += " " + Str(line.m_rbi) + " RBI,";
    return text;
}

// Closes a sentence built with a trailing blank or comma: "2 for 2 " becomes "2 for 2!" and "1
// RBI," becomes "1 RBI!". Empty text is left alone, since back() on an empty string is undefined.
void ReplaceLast(std::string& text, char c) {
    if (!text.empty())
        text.back() = c;
}

// What he did in his only plate appearance so far; empty for an out in play.
std::string FirstTimeUp(const CBattingLine& line) {
    // Hits include the extra-base hits, so they are taken off first. One hit that was a double
    // gives 1 - 1 = 0 singles, and only the double's text is set.
    const int singles = line.m_hits - line.m_doubles - line.m_triples - line.m_homeRuns;
    std::string text;
    // The tests are separate ifs, not a chain, so a later match would replace an earlier text.
    // They rely on the caller passing a line with a single plate appearance.
    if (line.m_strikeouts == 1)
        text =
            CoinFlip() ? "He struck out his first time up." : "He`s 0 for 1, striking out in his first AB.";
    if (singles == 1)
        text = CoinFlip() ? "He hit a single in his first trip to the plate." : "He`s 1 for 1 with a single.";
    if (line.m_doubles == 1)
        text = CoinFlip() ? "He has doubled in his first at-bat." : "He`s 1 for 1 with a double.";
    if (line.m_triples == 1)
        text = CoinFlip() ? "He hit a triple in his first at-bat!" : "He already has one triple!";
    if (line.m_homeRuns == 1) {
        if (CoinFlip())
            text = "He hit a longball in his first at-bat!";
        else
            text = CoinFlip() ? "He`s 1 for 1 with a homer!!" : "He already homered in this game!";
    }
    if (line.m_walks == 1)
        text = CoinFlip() ? "He walked in his first plate appearance." : "He has walked his first time up.";
    return text;
}

// "..., with 3 HR and 9 RBI." of a split line.
std::string HomeRunsAndRbi(const CBattingLine& line) {
    return Str(line.m_homeRuns) + " HR and " + Str(line.m_rbi) + " RBI";
}
} // namespace

// Adds up the log entries against one opponent into m_recentBatting, which is scratch space shared
// with ComputeYesterdayBatting. Only at-bats, hits, home runs, RBI and the average are filled;
// doubles, triples and strikeouts keep their cleared values.
void ComputeBattingVsTeam(CPlayer& player, int team) {
    CBattingLine& line = player.m_recentBatting;
    line = CBattingLine{};
    const int seasonGames = g_league != nullptr ? g_league->m_seasonGames : LOG_MAXIMUM;
    // The smallest of the three limits wins: 150 logged games in a 162-game season read 150
    // entries. A negative season length counts as 0, which leaves the line cleared.
    const int games = std::min({player.BattingLogCount(), std::max(seasonGames, 0), LOG_MAXIMUM});
    int atBats = 0, hits = 0, homeRuns = 0, rbi = 0;
    for (int i = 0; i < games; ++i) {
        const CBattingLogEntry* entry = player.BattingLogEntry(i);
        if (entry == nullptr || entry->m_opponent != team)
            continue;
        atBats += entry->m_atBats;
        hits += entry->m_hits;
        homeRuns += entry->m_homeRuns;
        rbi += entry->m_rbi;
    }
    line.m_atBats = static_cast<uint16_t>(atBats);
    line.m_hits = static_cast<uint16_t>(hits);
    // These two totals go into 8-bit fields, so they are held at 255 rather than wrapping round to
    // a small number.
    line.m_homeRuns = static_cast<uint8_t>(std::min(homeRuns, 255));
    line.m_rbi = static_cast<uint8_t>(std::min(rbi, 255));
    // Skipped without at-bats to avoid dividing by zero. 7 hits in 20 at-bats store .350.
    if (atBats > 0)
        line.m_avg = static_cast<double>(hits) / atBats;
}

// Copies the newest log entry into the shared m_recentBatting if it was played the day before. The
// line is cleared first, so at-bats of 0 tell the caller there is nothing to say. The average is
// not filled in.
void ComputeYesterdayBatting(CPlayer& player) {
    CBattingLine& line = player.m_recentBatting;
    line = CBattingLine{};
    const int count = player.BattingLogCount();
    // The league is needed for the current day, and the log must hold at least three games before
    // yesterday is mentioned.
    if (count < YESTERDAY_MINIMUM_GAMES || g_league == nullptr)
        return;
    const CBattingLogEntry* last = player.BattingLogEntry(count - 1);
    // The last game logged need not be yesterday's: on day 40 an entry from day 39 passes, while
    // one from day 38 means a day without a game and is dropped.
    if (last == nullptr || last->m_day != g_league->m_day - 1)
        return;
    line.m_atBats = last->m_atBats;
    line.m_hits = last->m_hits;
    line.m_doubles = last->m_doubles;
    line.m_triples = last->m_triples;
    line.m_homeRuns = last->m_homeRuns;
    line.m_strikeouts = last->m_strikeouts;
    line.m_rbi = last->m_rbi;
}

void CAnnouncer::IntroduceBatter() {
    CGameState& game = Game();
    // Anything but VISITORS counts as HOME, so the per-team arrays below are indexed with one of
    // two values.
    const int batting = game.m_battingTeam == VISITORS ? VISITORS : HOME;
    const CTeam& team = facts::TeamAt(game, batting);

    std::string opening = Pick(OPENINGS, RandomInt(6));
    // Nobody out and nobody on is not enough: after a leadoff homer both still hold, and only the
    // run scored this inning shows that he is not the first batter.
    if (game.m_outs == 0 && game.CountRunnersOnBase() == 0 &&
        game.m_runsByInning[game.InningRow()][batting] == 0)
        opening = (CoinFlip() ? "Leading off for " : "The leadoff batter for ") + team.GetName() + "...";
    SayLine(opening);

    CPlayer* batter = game.m_batter;
    // The introduction reads the player through facts::Or and is spoken even when the pointer is
    // null. The remarks need the real player, hence the return further down.
    const CPlayer& b = facts::Or(batter);
    std::string line;
    // Two coin flips must both succeed for the uniform number, so the position is heard more
    // often.
    if (CoinFlip() && CoinFlip()) {
        line = "Number " + Str(b.m_uniformNumber) + ",";
    } else {
        // Stays 0 when the batting slot is outside the lineup. That fails the range test below,
        // and the opening text is used in place of a position.
        int position = 0;
        const int slot = game.m_battingOrderSlot[batting];
        if (slot >= 0 && slot < LINEUP_SLOTS)
            position = LineupSlot(team, slot).m_position;
        if (position >= 1 && position <= static_cast<int>(SHORT_POSITIONS.size()))
            line = RandomInt(2) == 1 ? Pick(SHORT_POSITIONS, position) : Pick(LONG_POSITIONS, position);
        else
            line = opening;
    }
    const std::string nickname = SanitizeName(b.Nickname());
    if (!nickname.empty() && RandomInt(5) == 1)
        line += " " + nickname;
    else
        line += " " + phrases::First(b) + " " + phrases::Last(b) + ".";
    SayLine(line);

    if (batter == nullptr)
        return;
    // Season remarks belong to his first trip. Once he has a plate appearance, today's line and
    // the situation take over, and both may speak.
    if (batter->m_gameBatting.m_plateAppearances == 0) {
        SaySeasonRemarks(*batter);
        return;
    }
    SayTodaysRemark(*batter);
    SaySituationalRemark(*batter);
}

// Says at most one remark, the first in the chain that fits, from the most striking down. The
// order matters: a two-homer game also fits the later "x for y" cases. Some lines fit none and
// stay silent, such as one hitless at-bat and one walk.
void CAnnouncer::SayTodaysRemark(const CPlayer& batter) {
    const CBattingLine& today = batter.m_gameBatting;
    const int homeRuns = today.m_homeRuns;
    const int hits = today.m_hits;
    const int doubles = today.m_doubles;
    const int atBats = today.m_atBats;
    const int rbi = today.m_rbi;
    if (homeRuns > 1) {
        std::string text =
            "He already has " + Str(homeRuns) + phrases::Cascade({{" homeruns", " dingers", " longballs"}});
        text += rbi > homeRuns ? " with " + Str(rbi) + " RBI!!" : std::string("!");
        // Replaces the whole sentence, RBI included, so it is limited to exactly two homers, the
        // number its texts name.
        if (CoinFlip() && homeRuns == 2)
            text = CoinFlip() ? "He went deep twice already." : "He has homered already twice.";
        SayLine(text);
    } else if (hits > 3) {
        std::string text = "He already has " + Str(hits) + (CoinFlip() ? " base-hits" : " hits");
        if (homeRuns > 0)
            text += " with " + Str(homeRuns) + " HR ";
        if (rbi > 0)
            text += "and " + Str(rbi) + " RBI";
        SayLine(text + "!!");
    } else if (doubles > 1 && CoinFlip()) {
        std::string text = "He already has " + Str(doubles) + (CoinFlip() ? " doubles" : " two-baggers");
        text += rbi > 1 ? " with " + Str(rbi) + " RBI!" : std::string("!");
        if (CoinFlip() && doubles == 2)
            text = "He already doubled twice!";
        SayLine(text);
    } else if (atBats > 1 && hits == 0 && today.m_walks == 0) {
        // For 0 for 3 with 2 strikeouts, draw 2 and the second form give "He`s 0 for 3, striking
        // out twice."
        std::string text = HitlessStart(RandomInt(4), atBats);
        const int k = today.m_strikeouts;
        if (k > 0)
            text += CoinFlip() ? ", with " + Str(k) + " " + (k == 1 ? "strikeout" : "strikeouts") + "."
                               : ", striking out " + std::string(Times(STRIKEOUT_TIMES, k));
        else
            text += ".";
        SayLine(text);
    } else if (atBats > 1 && hits == 0) {
        // At least 1 here, because a hitless line without walks was taken by the case before.
        const int w = today.m_walks;
        std::string text = HitlessStart(RandomInt(3), atBats);
        text += CoinFlip() ? ", with " + Str(w) + " " + (w == 1 ? "walk" : "BBs") + "."
                           : ", walking " + std::string(Times(WALK_TIMES, w));
        SayLine(text);
    } else if (today.m_plateAppearances == 1) {
        const std::string text = FirstTimeUp(today);
        if (!text.empty())
            SayLine(text);
    } else if (atBats > 0 && hits == atBats) {
        std::string text =
            (CoinFlip() ? "He is a perfect " : "He`s ") + Str(atBats) + " for " + Str(atBats) + " ";
        // Adds nothing for plain singles, and then the blank after the at-bats becomes the
        // exclamation mark: "He`s 2 for 2!".
        text += Extras(today);
        ReplaceLast(text, '!');
        SayLine(text);
    } else if (atBats > 0 && hits > 0) {
        std::string text = (CoinFlip() ? "He is " : "He`s ") + Str(hits) + " for " + Str(atBats) + " ";
        text += Extras(today);
        ReplaceLast(text, '.');
        SayLine(text);
    }
}

void CAnnouncer::SaySituationalRemark(const CPlayer& batter) {
    const CGameState& game = Game();
    const CBattingLine& risp = batter.m_battingRisp;
    const CBattingLine& late = batter.m_battingCloseAndLate;
    // Scoring position goes first. If he has fewer than three at-bats there, the close-and-late
    // figures still get their chance.
    if (game.m_runnersInScoringPosition && risp.m_atBats > 2) {
        if (CoinFlip()) {
            SayLine("With runners in scoring position he's " + Str(risp.m_hits) + " for " +
                    Str(risp.m_atBats) + ",");
            SayLine("with " + HomeRunsAndRbi(risp) + " this season.");
        } else {
            SayLine("He's batting " + Avg(risp.m_avg) + ", with " + HomeRunsAndRbi(risp) + ",");
            SayLine("with runners in scoring position.");
        }
    } else if (game.m_closeAndLate && late.m_atBats > 2) {
        if (CoinFlip())
            SayLine("In close/late situations he's " + Str(late.m_hits) + " for " + Str(late.m_atBats) +
                    ", with " + HomeRunsAndRbi(late) + ".");
        else
            SayLine("He's batting " + Avg(late.m_avg) + ", with " + HomeRunsAndRbi(late) +
                    " in close/late situatios.");
    }
}

// Speaks up to several remarks in a fixed order: opponent or home/road split, yesterday, streaks,
// pinch hitting, league ranks. It takes a non-const player because the two Compute functions write
// to his m_recentBatting.
void CAnnouncer::SaySeasonRemarks(CPlayer& batter) {
    CGameState& game = Game();
    const CTeam& opponent = facts::TeamAt(game, game.m_fieldingTeam);
    // A reference, not a copy, so it shows whatever was computed last. Everything about the
    // opponent must be said before ComputeYesterdayBatting overwrites it.
    const CBattingLine& work = batter.m_recentBatting;

    if (CoinFlip()) {
        ComputeBattingVsTeam(batter, opponent.m_number);
        const std::string name = opponent.GetName();
        // With fewer than five at-bats against this team nothing is said, and the home/road split
        // is not tried instead.
        if (work.m_atBats > 4) {
            const std::string figures = Str(work.m_hits) + " for " + Str(work.m_atBats);
            if (CoinFlip()) {
                SayLine("Against " + name + " he has batted " + Avg(work.m_avg) + " this season,");
                SayLine(figures + ", with " + HomeRunsAndRbi(work) + ".");
            } else {
                SayLine("His numbers against " + name + " this year:");
                SayLine(Avg(work.m_avg) + " AVG (" + figures + "), with " + HomeRunsAndRbi(work) + ".");
            }
            const double avg = work.m_avg;
            // Power softens the verdict: 4 for 20 (.200) with 2 homers is spared, but 3 for 20
            // (.150) is called bad whatever his homers.
            if (avg < 0.22 && (work.m_homeRuns < 2 || avg < 0.18)) {
                const int pick = RandomInt(3);
                SayLine(pick == 3 ? name + Pick(BAD_VERDICTS, 3) : std::string(Pick(BAD_VERDICTS, pick)));
            } else if (avg > 0.37 && (work.m_homeRuns > 0 || avg > 0.43)) {
                const int pick = RandomInt(3);
                SayLine(pick == 1 ? Pick(GOOD_VERDICTS, 1) + name + " pitchers!"
                                  : std::string(Pick(GOOD_VERDICTS, pick)));
            }
        }
    } else if (!game.m_postseasonGame) {
        const bool home = game.m_battingTeam == HOME;
        const CBattingLine& split = home ? batter.m_battingHome : batter.m_battingAway;
        if (split.m_atBats > 2) {
            if (CoinFlip()) {
                SayLine(
                    (home ? "His numbers at home this season: " : "His numbers on the road this season: ") +
                    Avg(split.m_avg) + ",");
                SayLine("with " + HomeRunsAndRbi(split) + ".");
            } else {
                SayLine("He's batting " + Avg(split.m_avg) + ", with " + HomeRunsAndRbi(split) +
                        (home ? " at home." : " on the road."));
            }
        }
    }

    // Refills the scratch line even if the opponent's figures were never computed, so the block
    // below cannot read leftovers from them.
    ComputeYesterdayBatting(batter);
    if (work.m_atBats > 0) {
        std::string text = CoinFlip() ? "In yesterdays game he was " : "Yesterday he was ";
        text += Str(work.m_hits) + " for " + Str(work.m_atBats) + ",";
        if (work.m_doubles > 0)
            text += " " + Str(work.m_doubles) + " 2B,";
        if (work.m_triples > 0)
            text += " " + Str(work.m_triples) + " 3B,";
        if (work.m_homeRuns > 0)
            text += " " + Str(work.m_homeRuns) + " HR,";
        if (work.m_rbi > 0)
            text += " " + Str(work.m_rbi) + " RBI,";
        // Strikeouts are mentioned only for a hitless day. The full stop written here is simply
        // replaced by itself below: "Yesterday he was 0 for 4, 2 K."
        if (work.m_hits == 0 && work.m_strikeouts > 0)
            text += " " + Str(work.m_strikeouts) + " K.";
        ReplaceLast(text, '.');
        SayLine(text);
    }

    const std::string first = phrases::First(batter);
    const int hitting = batter.m_streaks[STREAK_CURRENT_HITTING];
    // The streak tests are independent, so one batter can get all three remarks. Each has a higher
    // mark for an exclamation: hitting speaks from 7 games and exclaims from 21, RBI from 5 and
    // 10, homers from 3 and 5.
    if (hitting > 6) {
        SayLine(CoinFlip() ? first + " has a " + Str(hitting) + "-game hitting streak going!"
                           : first + " is on a " + Str(hitting) + "-game hitting streak!");
        if (hitting > 20)
            SayExclamation();
    }
    const int rbi = batter.m_streaks[STREAK_CURRENT_RBI];
    if (rbi > 4) {
        SayLine(CoinFlip() ? first + " has a " + Str(rbi) + "-game RBI streak going!"
                           : first + " has RBIs in " + Str(rbi) + " consecutive games!");
        if (rbi > 9)
            SayExclamation();
    }
    const int homers = batter.m_streaks[STREAK_CURRENT_HOME_RUN];
    if (homers > 2) {
        SayLine(CoinFlip() ? first + " has homered in " + Str(homers) + " consecutive games!!"
                           : first + " is on a " + Str(homers) + "-game homerun streak!");
        if (homers > 4)
            SayExclamation();
    }

    const CBattingLine& pinch = batter.m_battingAsPinchHitter;
    // The code is the same 11 that stands for "PH" in the position tables.
    if (batter.m_gamePosition == PINCH_HITTER && pinch.m_atBats > 2) {
        if (CoinFlip())
            SayLine("As a pinch hitter he's " + Str(pinch.m_hits) + " for " + Str(pinch.m_atBats) +
                    ", with " + HomeRunsAndRbi(pinch) + ".");
        else
            SayLine("He's batting " + Avg(pinch.m_avg) + ", with " + HomeRunsAndRbi(pinch) +
                    " as a pinch hitter.");
    }
    SayLeaderRanks(batter);
}

void CAnnouncer::SayLeaderRanks(const CPlayer& batter) {
    const CGameState& game = Game();
    const std::string league =
        facts::LeagueName(*game.m_teams[game.m_battingTeam == VISITORS ? VISITORS : HOME]);
    const CSeasonBattingLine& season = batter.m_seasonBatting;
    const int r1 = batter.m_leaderRanks[RANK_AVERAGE];
    const int r2 = batter.m_leaderRanks[RANK_DOUBLES];
    const int r3 = batter.m_leaderRanks[RANK_HOME_RUNS];
    const int r4 = batter.m_leaderRanks[RANK_RBI];
    // Counts the ranked categories up front, so that say knows which line is the last.
    const int count = (r1 != 0) + (r2 != 0) + (r3 != 0) + (r4 != 0);
    if (count == 0)
        return;
    const std::string average = Avg(season.m_avg);
    const std::string doubles = Str(season.m_doubles);
    const std::string homeRuns = Str(season.m_homeRuns);
    const std::string rbi = Str(season.m_rbi);
    // The at-bats of the season line whose figures the lines say.
    if (r1 == 1 && r3 == 1 && r4 == 1 && season.m_atBats > TRIPLE_CROWN_AT_BATS) {
        SayLine(game.m_postseasonGame ? std::string("He has won the triple crown,")
                                      : "He leads the " + league + " in all triple crown categories,");
        SayLine("with " + average + ", " + homeRuns + " homers and " + rbi + " RBI!! Wow, he`s hot!");
        return;
    }
    int said = 0;
    // Ends a line with "!" when it is the last of count and with a comma before that. It depends
    // on one call for each ranked category: a skipped one would leave the remark ending in a
    // comma.
    const auto say = [&](std::string text) {
        ++said;
        SayLine(text + (said == count ? "!" : ","));
    };
    if (r1 == 1)
        say(game.m_postseasonGame ? "He is the " + league + " batting champion with " + average
                                  : "He leads the " + league + " in batting with " + average);
    else if (r1 > 1)
        say("He is " + Ordinal(r1) + " in the " + league + " in batting with " + average);
    // The first line spoken names the league and later ones add ", too". Ranked second in average
    // and first in homers, count is 2: the batting line ends in a comma and the homer line in ",
    // too!".
    const auto rank = [&](int r, const char* what, const std::string& figure) {
        if (r == 0)
            return;
        if (said > 0)
            say("he`s " + Ordinal(r) + " in " + what + " with " + figure + ", too");
        else if (r == 1)
            say("He leads the " + league + " in " + what + " with " + figure);
        else
            say("He is " + Ordinal(r) + " in the " + league + " in " + what + " with " + figure);
    };
    rank(r2, "doubles", doubles);
    rank(r3, "homeruns", homeRuns);
    rank(r4, "RBI", rbi);
}
