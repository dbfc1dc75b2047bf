/*
 * Builds the closing sentences of a milestone story from a player's stored and current seasons and
 * appends them to the story text. A builder draws a pattern, and ExpandStoryText asks a callback
 * for the words in braces: CareerWord answers the career and best-season words and passes the rest
 * to StoryBatterWord. Scans over the history rows supply the best season, the career high in wins
 * and the counts of big seasons. The pitching summary joins its sentences from strings instead of
 * a pattern. Nothing here opens or publishes a story, so the caller must have one under way.
 */
#include "news/CareerParagraphs.h"

#include <optional>
#include <string>
#include <string_view>

#include "common/helpers.h"
#include "league/CareerTotals.h"
#include "league/Player.h"
#include "news/HitDetails.h"
#include "news/StoryKit.h"

namespace {
constexpr int QUALIFYING_AT_BATS = 450; // a best season needs more
constexpr int BIG_HOMER_SEASON = 30;
constexpr int HUGE_HOMER_SEASON = 40;
constexpr int BIG_WIN_SEASON = 20;

constexpr const char* BATTING_SUMMARIES[3] = {
    "In {years} years of big league action so far, {first name} has compiled a batting average of {career "
    "avg}, along with {career HR} homeruns and {career RBI} RBI.",
    "His best year so far was {best year} where he hit {best AVG} with {best HR} homeruns and {best RBI} "
    "RBI.",
    "Along with his {career H} hits, {first name} collected {career HR} homeruns and {career RBI} RBI in "
    "{years} seasons.",
};

constexpr const char* POWER_SUMMARIES[3] = {
    "In {years} years of big league action so far, {first name} has compiled a batting average of {career "
    "avg}, along with {career H} hits and {career RBI} RBI.",
    "Perhaps his best year so far was {best year} where he hit {best AVG} with {best HR} homeruns and {best "
    "RBI} RBI.",
    "Along with his {career HR} homeruns, {first name} collected {career H} hits and {career RBI} RBI in "
    "{years} seasons.",
};

// {forties} is filled with "once" or with a number and "times", so the patterns must not add
// "times" after it. {thirties} is a bare number and needs the word.
constexpr const char* BIG_HOMER_SENTENCES[2] = {
    "{first name} has managed to hit 30+ homeruns in a season {thirties} times, and he topped 40 homeruns "
    "{forties}.",
    "{first name} hit 30+ homeruns in a season {thirties} times, hitting 40 bombs {forties}.",
};

// The two lists differ only in quotes 3 and 9.
constexpr const char* HIT_QUOTES[10] = {
    "'You dream about that as a kid, but when you reach such a milestone it's hard to believe. Fantastic.'",
    "'It's hard to believe that I did it. I want to thank my family, my friends and my teammates!'",
    "'I still remember my first hit. But the one today is something special. I'll definitely keep that "
    "ball!'",
    "'This day is special, I'll probably remember it my whole life. Thank god I'm blessed with the talent to "
    "play this game.'",
    "'Baseball is a great game, and adding something to it's history is smething I've always wanted. What a "
    "great day!'",
    "'I'm out of words. I'll probably realize it tomorrow, but for now I'm done.'",
    "'My firends always told me that I will do it one day. I never believed it. Good that I was wrong!'",
    "'I guess I'll celebrate a bit today. But the most important thing is winning, and my whole career I "
    "gave everything I could to help my team.'",
    "'Good things happen when you put the bat on the ball.'",
    "'Wow. That is all I can say now. I'm thrilled.'",
};
// Takes the place of the third row of HIT_QUOTES, which speaks of a first hit. The 3 is the draw
// that selects it, counted from 1.
constexpr const char* WIN_QUOTE_3 =
    "'I still remember my first win. But the one today is something special. I'll definitely keep it in my "
    "heart!'";
constexpr const char* WIN_QUOTE_9 =
    "'Good things happen when you throw strikes. I'm happy I could do it for most of my career.'";

// The words of the batting paragraphs: the career and best-season words here, the
// batter's own words of the kit's hitter stories otherwise.
std::optional<std::string> CareerWord(const CPlayer& player, std::string_view word) {
    if (word == "years")
        return IntToString(player.m_experience);
    if (word == "career H")
        return IntToString(GetCareerHits(player));
    // The prefix test keeps the history scan away from words that don't need it. The row is always
    // a valid index, because the search starts at 0 and moves only to rows it has visited. Each
    // best word repeats the search and lands on the same row, so one sentence never mixes two
    // seasons.
    if (word.starts_with("best ")) {
        const CBattingSeason& best = *player.BattingHistoryRow(StoryBestBattingSeasonRow(player));
        if (word == "best year")
            return IntToString(best.m_year);
        if (word == "best AVG")
            return FormatDecimal(best.m_avg, 3);
        if (word == "best HR")
            return IntToString(best.m_homeRuns);
        if (word == "best RBI")
            return IntToString(best.m_rbi);
    }
    return StoryBatterWord(player, word);
}

void AppendCareerSentence(const CPlayer& player, const char* pattern) {
    AppendStoryText(
        ExpandStoryText(pattern, [&player](std::string_view word) { return CareerWord(player, word); }));
}

// Seasons with at least n: the current one and every stored row, free rows included.
template <class RowValue> int CountSeasonsFrom(int current, int n, RowValue stored) {
    // With n above zero, a row holding 0 adds nothing. For n = 30, a current 31 starts the count
    // at 1, and stored rows of 42, 30 and 29 bring it to 3.
    int count = current >= n ? 1 : 0;
    for (int row = 0; row < CPlayer::HISTORY_ROWS; ++row)
        if (stored(row) >= n)
            ++count;
    return count;
}

void AppendQuote(bool pitcher) {
    // The draw runs from 1 to 10. A pitcher shares the hitters' table for eight of the ten draws.
    const int q = RandomInt(10);
    if (pitcher && q == 3)
        AppendStoryText(WIN_QUOTE_3);
    else if (pitcher && q == 9)
        AppendStoryText(WIN_QUOTE_9);
    else
        AppendStoryText(StoryTableRow(HIT_QUOTES, q));
}
} // namespace

int StoryBestBattingSeasonRow(const CPlayer& player) {
    // The sum must be strictly greater to take over. A year of .420 + .600 in 430 at-bats is
    // passed over, and .350 + .480 = .830 in 520 at-bats wins; exactly 450 at-bats are still too
    // few.
    double best = 0.0;
    int row = 0;
    for (int i = 0; i < CPlayer::HISTORY_ROWS; ++i) {
        const CBattingSeason& season = *player.BattingHistoryRow(i);
        if (season.m_atBats > QUALIFYING_AT_BATS && season.m_obp + season.m_slg > best) {
            best = season.m_obp + season.m_slg;
            row = i;
        }
    }
    return row;
}

CStoryCareerHigh StoryCareerHighWinSeason(const CPlayer& player) {
    // Starts from row 0 with 0 wins and moves only on a larger count: stored wins of 14, 19 and 19
    // end at row 1 with 19.
    CStoryCareerHigh high;
    for (int i = 0; i < CPlayer::HISTORY_ROWS; ++i) {
        const int wins = player.PitchingHistoryRow(i)->m_wins;
        if (wins > high.m_wins)
            high = {i, wins};
    }
    return high;
}

int StoryCountHomerSeasons(const CPlayer& player, int n) {
    return CountSeasonsFrom(player.m_seasonBatting.m_homeRuns, n,
                            [&player](int row) { return player.BattingHistoryRow(row)->m_homeRuns; });
}

int StoryCountWinSeasons(const CPlayer& player, int n) {
    return CountSeasonsFrom(player.m_seasonPitching.m_wins, n,
                            [&player](int row) { return player.PitchingHistoryRow(row)->m_wins; });
}

void StoryCareerBattingSummary(const CPlayer& player) {
    AppendCareerSentence(player, StoryTableRow(BATTING_SUMMARIES, RandomInt(3)));
}

void StoryCareerPowerSummary(const CPlayer& player) {
    AppendCareerSentence(player, StoryTableRow(POWER_SUMMARIES, RandomInt(3)));
    StoryBigHomerSeasonsSentence(player);
}

// Prints the counts as they are, zero included, so it suits only a player who has such seasons.
void StoryBigHomerSeasonsSentence(const CPlayer& player) {
    const char* pattern = StoryTableRow(BIG_HOMER_SENTENCES, RandomInt(2));
    // A season of 40 is also in the count of 30 or more: years of 31, 38 and 44 give thirties 3
    // and forties 1, printed as "once".
    const int forties = StoryCountHomerSeasons(player, HUGE_HOMER_SEASON);
    const std::string fortiesText = forties == 1 ? std::string("once") : IntToString(forties) + " times";
    const std::string thirties = IntToString(StoryCountHomerSeasons(player, BIG_HOMER_SEASON));
    AppendStoryText(ExpandStoryText(pattern, [&](std::string_view word) -> std::optional<std::string> {
        if (word == "forties")
            return fortiesText;
        if (word == "thirties")
            return thirties;
        return StoryBatterWord(player, word);
    }));
}

void StoryCareerPitchingSummary(const CPlayer& player) {
    // One search gives both the wins and the row the year is read from, so the two belong to the
    // same season. The row can be read even when no stored season has a win, since the search then
    // stays at row 0.
    const CStoryCareerHigh high = StoryCareerHighWinSeason(player);
    const std::string wins = IntToString(high.m_wins);
    const std::string year = IntToString(player.PitchingHistoryRow(high.m_row)->m_year);
    const std::string twenties = IntToString(StoryCountWinSeasons(player, BIG_WIN_SEASON));
    if (CoinFlip())
        AppendStoryText("He has won 20 games " + twenties +
                        " times in his career, setting a career high with " + wins + " wins in " + year +
                        ".");
    else
        AppendStoryText("He set a career high with " + wins + " wins in " + year + ". " +
                        StoryPlayerLastName(player) + " won 20 or more games a season " + twenties +
                        " times.");
}

void StoryMilestoneHitQuote() { AppendQuote(false); }

void StoryMilestoneWinQuote() { AppendQuote(true); }
