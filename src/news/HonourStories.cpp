/*
 * Builds the newspaper story for the weekly and monthly honours, from headline to body.
 * WriteWeeklyMonthlyAwardStory checks the kind, the winners and the month, draws a headline, then
 * runs one body block per league and stores header, count and text. A block pairs a CHonourBlock,
 * which turns words in braces into values of the winner, with one function that picks sentence
 * patterns for his kind of award. The stat line has to be handed to the block before a pattern
 * using its figures is appended. Body text gathers through AppendStoryText, so the order of the
 * calls is the order of the sentences.
 */
#include "news/HonourStories.h"

#include <optional>
#include <string_view>

#include "common/InningRate.h"
#include "common/helpers.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "news/SeasonParagraph.h"
#include "news/StoryIndex.h"
#include "news/StoryKit.h"

namespace {

// A is the winner of the first league and B that of the second. The last two patterns name only
// one of them, so a two-league story may carry just one winner in its headline while the body
// still covers both. The length must match the bound drawn in WriteWeeklyMonthlyAwardStory.
constexpr const char* WEEK_TWO_LEAGUE_HEADLINES[5] = {
    "Player of the Week honors go to {A last} and {B last}",
    "{A last} ({A abbreviation}) and {B last} ({B abbreviation}) win P.O.W. award",
    "{A last} and {B last} win Player of the Week award",
    "{A team's} {A last} wins Player of the Week award",
    "{B team's} {B last} wins Player of the Week award",
};
// Used when one league is covered. These patterns use A words only, because no second winner is
// passed to the headline then.
constexpr const char* WEEK_ONE_LEAGUE_HEADLINES[4] = {
    "Player of the Week honors go to {A team's} {A last}",
    "{A last} ({A abbreviation}) wins P.O.W. award",
    "Red hot {A last} wins Player of the Week award",
    "{A team's} {A last} wins Player of the Week award",
};
constexpr const char* BATTER_MONTH_TWO_LEAGUE_HEADLINES[5] = {
    "Batter of the Month award winners announced",
    "{A last} ({A abbreviation}) and {B last} ({B abbreviation}) win monthly award",
    "Red hot {A last} and {B last} win Batter of the Month award",
    "{A team's} {A last} earns Batter of the Month award",
    "{B team's} {B last} named Batter of the Month",
};
constexpr const char* BATTER_MONTH_ONE_LEAGUE_HEADLINES[4] = {
    "Batter of the Month honors go to {A team's} {A last}",
    "{A last} ({A abbreviation}) wins Batter of the month award",
    "Red hot {A last} wins Batter of the Month award",
    "{A team's} {A last} named Batter of the Month",
};
constexpr const char* PITCHER_MONTH_TWO_LEAGUE_HEADLINES[5] = {
    "Pitcher of the Month award winners announced",
    "{A last} ({A abbreviation}) and {B last} ({B abbreviation}) win monthly pitcher award",
    "{A last} and {B last} receive Pitcher of the Month award",
    "{A team's} {A last} earns Pitcher of the Month award",
    "{B team's} {B last} named Pitcher of the Month",
};
// Five patterns here, where the other one-league tables have four, so its draw uses a different
// bound.
constexpr const char* PITCHER_MONTH_ONE_LEAGUE_HEADLINES[5] = {
    "Pitcher of the Month honors go to {A team's} {A last}",
    "{A last} ({A abbreviation}) wins Pitcher of the month award",
    "Red hot {A last} wins Pitcher of the Month award",
    "{A team's} {A last} named Pitcher of the Month",
    "{A last} pitched great, wins Pitcher of the Month award",
};

// Words in braces are looked up by CHonourBlock::Word, and their spelling must match it exactly,
// including case and spaces. Adjacent literals join without a separator, so a continued line needs
// its own blank at the break.
constexpr const char* WEEK_HITTER_LEADS[7] = {
    "The {league} Player of the Week award goes to {full name}, {team's} starting {position}.",
    "It's the {nth} time that the {league} Player of the Week award goes to {team's} {position} {full name}.",
    "{full name} from {team name} wins his {nth} Player of the Week award for putting up the best numbers "
    "this week in the {league}.",
    "The Player of the Week award in the {league} goes to {team's} {full name} this time, as the {position} "
    "displayed the best offensive perfomance in his league.",
    "{team's} {position} {full name} had some reason to celebrate{as well}, as the league named him the "
    "{league} Player of the Week.",
    "The {league}'s best player of the week was {team's} {full name}, who wins the award for the {nth} time "
    "in his career.",
    "{full name} wins his {nth} Player of the Week award. {league} pitchers couldn't figure out how to "
    "retire "
    "this guy all week long.",
};
// Shared by the weekly and the monthly hitter block. {RBI} is the bare number, while {rbi} brings
// its own noun, such as "one RBI", so a pattern must not add the noun after it.
constexpr const char* HITTER_NUMBERS[7] = {
    "{first name} went {H} for {AB} ({avg}), while hitting {HR} HR and collecting {rbi}.",
    "In {at bats} he hit {avg} with {HR} HR and {rbi}.",
    "He hit {avg} with {rbi} and slugged {slg} in {at bats}.",
    "He had an on base percentage of {obp} and hit {avg}, while driving in {RBI} runs.",
    "{last name} helped his team with an average of {avg} and {rbi} in {at bats}.",
    "{first name} was on fire, hitting {avg} with {HR} HR and {rbi}.",
    "{first name} pounded opposing pitchers, hitting {avg} with {HR} and {rbi} while slugging {slg}.",
};
// Takes the place of the sixth entry of HITTER_NUMBERS in a monthly story.
constexpr const char* MONTH_HITTER_ON_FIRE =
    "{first name} was on fire, hitting {avg} with {HR} homeruns and {rbi}.";
constexpr const char* WEEK_PITCHER_LEADS[6] = {
    "The {league} Player of the Week award goes to {full name}, one of {team's} best starting {position}s.",
    "It's the {nth} time that the {league} Player of the Week award goes to {team's} {position} {full name}.",
    "{full name} of {team name} wins his {nth} Player of the Week award for dominating {league}'s hitters "
    "the "
    "entire week.",
    "The Player of the Week award in the {league} goes to {team's} {full name} this time, as the {position} "
    "displayed the best pitching perfomance in his league.",
    "{team's} {position} {full name} had some reason to celebrate{as well}, as the league named him the "
    "{league} Player of the Week.",
    "The {league}'s best player of the week was {team's} {full name}, who wins the award for the {nth} time "
    "in his career.",
};
constexpr const char* WEEK_PITCHER_NUMBERS[3] = {
    "{first name} went {record} with an ERA of {era}, while fanning {K} in {innings} innings of work.",
    "He was in a zone all week, compiling an ERA of {era} while going {record}.",
    "{last name} was overpowering all week long, going {record} with an ERA of {era}. Along the way he "
    "struck "
    "out {K} in {innings} innings.",
};
constexpr const char* MONTH_BATTER_LEADS[6] = {
    "The {league} Batter of the Month award goes to {full name}, {team's} starting {position}.",
    "It's the {nth} time that the {league} Batter of the Month award goes to {team's} {position} {full "
    "name}.",
    "{full name} of {team name} wins his {nth} Batter of the Month award for putting up the best numbers in "
    "the {league}.",
    "The Batter of the Month award in the {league} goes to {team's} {full name} this time, as the {position} "
    "displayed the best offensive perfomance in his league.",
    "{team's} {position} {full name} had some reason to celebrate{as well}, as the league named him the "
    "{league} Batter of the Month.",
    "The {league}'s best player of the month was {team's} {full name}, who wins the award for the {nth} time "
    "in his career.",
};
// {month} is the finished month. Monthly stories are limited to April through September before a
// block runs, so the name is not empty here.
constexpr const char* MONTH_PITCHER_LEADS[7] = {
    "Winner of this months {league} Pitcher of the Month award is {team's} {full name}.",
    "It's the {nth} time that the {league} Pitcher of the Month award goes to {team's} {position} {full "
    "name}.",
    "{team's} pitcher {full name} is the {league} winner of the Pitcher of the Month award in {month}.",
    "{team's} {full name} had a terrific {month}, and it earned him the {league} Pitcher of the month award.",
    "{full name} pitched like a legend in {month}, and the {league} named him Pitcher of the Month for his "
    "extraordinary performance.",
    "{full name} couldn't have pitched much better than he did in {month}, and the {league} thought so as "
    "well, naming the {hand} Pitcher of the Month.",
    "The best month of {month} in the {league} certainly had {team's} {hand} {full name}, earning him the "
    "Pitcher of the Month award.",
};
constexpr const char* MONTH_PITCHER_NUMBERS[6] = {
    "He went {record} in {month} and finished the month with an ERA of {era}. He struck out {K} in {innings} "
    "innings.",
    "He started {GS} games in {month}, going {record} and compiling an ERA of {era} in {innings} innings. "
    "{first name} fanned {K} hitters.",
    "He struck out {K} hitters in his {GS} starts, putting together a record of {record} while pitching "
    "{innings} innings. His ERA in {month} was {era}.",
    "His record of {record} in {GS} was among the leagues best this month. In {innings} innings of work he "
    "allowed just {hits allowed} hits while striking out {K}, compiling an ERA of just {era}.",
    "His ERA of just {era} helped him to a {record} record in {month}. He worked {innings} innings, striking "
    "out {K} hitters while walking {BB}.",
    "He had an ERA of just {era} in {innings} innings of work in which he struck out {K} hitters. His record "
    "in {month} is {record}.",
};
// The row is the number of shutouts minus one and the column is one of two wordings: two shutouts
// read row 1.
constexpr const char* MONTH_SHUTOUTS[3][2] = {
    {"{first name} also fired a shutout.", "{first name} pitched a shutout as well."},
    {"{first name} fired two shutouts!", "{first name} got two complete game shutouts as well!"},
    {"{first name} fired THREE shutouts!", "{first name} pitched THREE complete game shutouts!"},
};

// The words of one league's block: the winner, his team and the line the block reads.
class CHonourBlock {
public:
    // The counter is the number behind {nth}, and second marks the block of the second league. The
    // block keeps a reference to the winner, so he has to outlive it.
    CHonourBlock(CPlayer& winner, int team, int counter, bool second, int finishedMonth)
        : m_winner(winner), m_team(team), m_counter(counter), m_second(second),
          m_finishedMonth(finishedMonth) {}

    // The overload chosen by the type of the line decides which vocabulary Word can use. Only the
    // address is kept: the line must stay alive and in place until the last Append, which holds
    // for the winner's own lines passed here.
    void Read(const CBattingLine& line) { m_batting = &line; }
    void Read(const CPitchingLine& line) { m_pitching = &line; }

    // Expands the pattern with this block's words and adds the result to the story text at once. A
    // pattern with stat words therefore needs the matching Read before it.
    void Append(std::string_view pattern) const {
        AppendStoryText(ExpandStoryText(pattern, [this](std::string_view w) { return Word(w); }));
    }

private:
    // Tries the words about the winner and his team first, then the batting line, then the
    // pitching line. An empty optional means the word is unknown to this block, which differs from
    // a known word whose text is empty, such as {as well} in the first block.
    std::optional<std::string> Word(std::string_view w) const {
        if (w == "full name")
            return StoryPlayerFullName(m_winner);
        if (w == "first name")
            return StoryPlayerFirstName(m_winner);
        if (w == "last name")
            return StoryPlayerLastName(m_winner);
        if (w == "team's")
            return StoryTeamPossessiveById(m_team);
        if (w == "team name")
            return GetTeamName(m_team);
        if (w == "league")
            return StoryTeamLeagueName(m_team);
        if (w == "position")
            return StoryPositionWord(m_winner.m_position);
        if (w == "hand")
            return StoryThrowingHandWord(m_winner);
        if (w == "nth")
            return StoryOrdinal(m_counter);
        // The blank belongs to the word because the patterns write "celebrate{as well}" without
        // one. The first block thus gives "celebrate," and the second "celebrate as well,".
        if (w == "as well")
            return std::string(m_second ? " as well" : "");
        if (w == "month")
            return StoryMonthName(m_finishedMonth);
        if (w == "hitting streak")
            return IntToString(m_winner.m_streaks[STREAK_CURRENT_HITTING]);
        if (w == "homer streak")
            return IntToString(m_winner.m_streaks[STREAK_CURRENT_HOME_RUN]);
        // A word the batting line doesn't know must not end the search, so only a found value
        // returns here and the pitching line still gets its turn.
        if (m_batting)
            if (auto value = BattingWord(*m_batting, w))
                return value;
        if (m_pitching)
            return PitchingWord(*m_pitching, w);
        return std::nullopt;
    }

    // Static, since it depends on the line alone. The comparison is case sensitive: "RBI" and
    // "rbi" are different words with different texts.
    static std::optional<std::string> BattingWord(const CBattingLine& line, std::string_view w) {
        if (w == "AB")
            return IntToString(line.m_atBats);
        if (w == "H")
            return IntToString(line.m_hits);
        if (w == "HR")
            return IntToString(line.m_homeRuns);
        if (w == "RBI")
            return IntToString(line.m_rbi);
        if (w == "avg")
            return FormatDecimal(line.m_avg, 3);
        if (w == "obp")
            return FormatDecimal(line.m_obp, 3);
        if (w == "slg")
            return FormatDecimal(line.m_slg, 3);
        if (w == "at bats")
            return IntToString(line.m_atBats) + " at bats";
        // Zero and one are spelled out, larger counts use digits: 0 gives "no RBI", 1 gives "one
        // RBI" and 12 gives "12 RBI".
        if (w == "rbi")
            return line.m_rbi == 1   ? "one RBI"
                   : line.m_rbi == 0 ? "no RBI"
                                     : IntToString(line.m_rbi) + " RBI";
        return std::nullopt;
    }

    // Its names don't overlap with those of BattingWord, for example {hits allowed} here against
    // {H} there, so the order in which Word asks the two makes no difference to the result.
    static std::optional<std::string> PitchingWord(const CPitchingLine& line, std::string_view w) {
        if (w == "W")
            return IntToString(line.m_wins);
        if (w == "L")
            return IntToString(line.m_losses);
        if (w == "K")
            return IntToString(line.m_strikeouts);
        if (w == "GS")
            return IntToString(line.m_gamesStarted);
        if (w == "hits allowed")
            return IntToString(line.m_hits);
        if (w == "BB")
            return IntToString(line.m_walks);
        if (w == "era")
            return FormatEra(line);
        // Wins come first: 3 wins and 1 loss read "3-1".
        if (w == "record")
            return IntToString(line.m_wins) + "-" + IntToString(line.m_losses);
        if (w == "innings")
            return StoryInningsText(line.m_innings, line.m_thirds);
        return std::nullopt;
    }

    CPlayer& m_winner;
    int m_team;
    int m_counter;
    bool m_second;
    int m_finishedMonth;
    // Both pointers stay null until Read sets one. Until then Word knows no stat words.
    const CBattingLine* m_batting = nullptr;
    const CPitchingLine* m_pitching = nullptr;
};

// Writes a lead and a sentence of numbers, then optional sentences on streaks and on the season.
// The streaks are the winner's current ones, not figures of the week's line.
void WeekHitterBlock(CHonourBlock& block, CPlayer& winner, int team) {
    block.Read(winner.m_battingLastWeek);
    block.Append(WEEK_HITTER_LEADS[RandomInt(7) - 1]);
    block.Append(HITTER_NUMBERS[RandomInt(7) - 1]);
    // Seven games is the least streak for which the sentences about a hit in each game this week
    // are used. The coin keeps the sentence from appearing each time the streak is long enough.
    if (CoinFlip() && winner.m_streaks[STREAK_CURRENT_HITTING] >= 7) {
        if (CoinFlip())
            block.Append(
                "He got at least one hit each game this week and is on a {hitting streak} game hitting "
                "streak right now.");
        else
            block.Append("He hit in every game this week and extended his hitting streak to {hitting streak} "
                         "games.");
    } else if (winner.m_streaks[STREAK_CURRENT_RBI] >= 6) {
        block.Append("{first name} managed to drive in at least one run in every game he played this week.");
    }
    // Independent of the branch above, so a homer streak of three games or more can follow either
    // streak sentence.
    if (winner.m_streaks[STREAK_CURRENT_HOME_RUN] > 2)
        block.Append("He now has homered in {homer streak} consecutive games as well!");
    // At least 31 at bats in the season are needed, and even then the paragraph comes only on half
    // of the coin flips.
    if (CoinFlip() && winner.m_seasonBatting.m_atBats > 30)
        StorySeasonParagraph(winner, team);
}

// The weekly counterpart of WeekHitterBlock for a winner flagged as a pitcher. It reads the
// pitching line, so its patterns may use {record}, {era}, {K} and {innings}.
void WeekPitcherBlock(CHonourBlock& block, CPlayer& winner, int team) {
    const CPitchingLine& line = winner.m_pitchingLastWeek;
    block.Read(line);
    block.Append(WEEK_PITCHER_LEADS[RandomInt(6) - 1]);
    block.Append(WEEK_PITCHER_NUMBERS[RandomInt(3) - 1]);
    // At most one of these sentences is written, with shutouts ahead of complete games: one
    // shutout and two complete games mention only the shutout. The counts are compared exactly, so
    // other values add nothing.
    if (line.m_shutouts == 2)
        block.Append("He pitched two shutouts!");
    else if (line.m_shutouts == 1)
        block.Append("He hurled a shutout as well.");
    else if (line.m_completeGames == 2)
        block.Append("He was able to complete both starts of the week.");
    else if (line.m_completeGames == 1)
        block.Append("A complete game added to his brilliant performance.");
    if (CoinFlip() && winner.m_seasonPitching.m_innings > 30)
        StorySeasonParagraph(winner, team);
}

// monthIndex is 0 for April up to 5 for September. The caller guarantees that range, and it is not
// checked again here.
void MonthBatterBlock(CHonourBlock& block, CPlayer& winner, int team, int monthIndex) {
    block.Read(winner.m_battingByMonth[monthIndex]);
    block.Append(MONTH_BATTER_LEADS[RandomInt(6) - 1]);
    // The draw is kept in a variable because it both selects the monthly variant and serves as the
    // index. A 6 takes MONTH_HITTER_ON_FIRE, while a 7 reads HITTER_NUMBERS[6].
    const int sentence = RandomInt(7);
    block.Append(sentence == 6 ? MONTH_HITTER_ON_FIRE : HITTER_NUMBERS[sentence - 1]);
    // April, index 0, gets no season paragraph; from May on it is added without a coin flip.
    if (monthIndex >= 1)
        StorySeasonParagraph(winner, team);
}

void MonthPitcherBlock(CHonourBlock& block, CPlayer& winner, int team, int monthIndex) {
    const CPitchingLine& line = winner.m_pitchingByMonth[monthIndex];
    block.Read(line);
    block.Append(MONTH_PITCHER_LEADS[RandomInt(7) - 1]);
    block.Append(MONTH_PITCHER_NUMBERS[RandomInt(6) - 1]);
    // The range test guards the table, which has rows for one to three shutouts. None, or more
    // than three, adds no sentence.
    if (line.m_shutouts >= 1 && line.m_shutouts <= 3)
        block.Append(MONTH_SHUTOUTS[line.m_shutouts - 1][CoinFlip() ? 0 : 1]);
    if (monthIndex >= 1)
        StorySeasonParagraph(winner, team);
}

// Gives the number shown as {nth}. The stored count is returned unchanged, so the award being
// reported is included only if it was already added to it.
int HonourCounter(int kind, const CPlayer& winner) {
    switch (kind) {
    case HONOUR_PLAYER_OF_WEEK:
        // The weekly award is counted apart for pitchers and hitters, and the flag that picks the
        // count also picks the block function in the story.
        return winner.m_awardCounts[winner.m_isPitcher ? AWARD_PITCHER_OF_WEEK : AWARD_PLAYER_OF_WEEK];
    case HONOUR_BATTER_OF_MONTH:
        return winner.m_awardCounts[AWARD_BATTER_OF_MONTH];
    default:
        return winner.m_awardCounts[AWARD_PITCHER_OF_MONTH];
    }
}

} // namespace

// Resolves headline words only; the body has its own lookup in CHonourBlock. An empty optional
// reports a word outside this list, whereas a missing player gives an empty but valid text. Team
// words depend on the team numbers alone, not on the players.
std::optional<std::string> StoryWinnerHeadlineWord(std::string_view w, const CPlayer* a, const CPlayer* b,
                                                   int ta, int tb) {
    if (w == "A last")
        return a ? StoryPlayerLastName(*a) : std::string();
    if (w == "B last")
        return b ? StoryPlayerLastName(*b) : std::string();
    if (w == "A team's")
        return StoryTeamPossessiveById(ta);
    if (w == "B team's")
        return StoryTeamPossessiveById(tb);
    if (w == "A abbreviation")
        return GetTeamAbbreviation(ta);
    if (w == "B abbreviation")
        return GetTeamAbbreviation(tb);
    return std::nullopt;
}

int WinnerStoryLeagueCount(const CPlayer* first, const CPlayer* second) {
    // Any league count other than 2, and also a missing league, is treated as one league.
    const int leagues = g_league && g_league->GetLeagueCount() == 2 ? 2 : 1;
    // The conditional binds looser than the "or", so the whole test selects 0. With one league a
    // null second winner is fine: the result is 1.
    return first == nullptr || (leagues == 2 && second == nullptr) ? 0 : leagues;
}

std::string StoryMonthName(int month) {
    static const char* const NAMES[10] = {"January", "February", "March",  "April",     "May",
                                          "June",    "July",     "August", "September", "October"};
    // Months count from 1 and the table from 0, so 4 reads NAMES[3], "April". The range test keeps
    // 0, which a finished month becomes in January, out of the table.
    return month >= 1 && month <= 10 ? NAMES[month - 1] : "";
}

// The order matters: the checks come first, then the headline, then the blocks in league order,
// and the header, count and body are stored last.
void WriteWeeklyMonthlyAwardStory(int kind, CPlayer* first, CPlayer* second, int firstTeam, int secondTeam) {
    if (!g_league || kind < HONOUR_PLAYER_OF_WEEK || kind > HONOUR_PITCHER_OF_MONTH)
        return;
    // A result of 2 also guarantees that second is not null, which the loop below relies on.
    const int leagues = WinnerStoryLeagueCount(first, second);
    if (leagues == 0)
        return;

    CStoryHeader header;
    header.BeginNextStory();

    // The story is written after the month has turned, so the month it reports is the one before
    // the current: in May (5) this gives April (4). For the weekly honour the value does not
    // restrict anything.
    const int finishedMonth = g_league->m_month - 1;
    int monthIndex = 0;
    if (kind != HONOUR_PLAYER_OF_WEEK) {
        // Only April..September have a monthly line.
        if (finishedMonth < 4 || finishedMonth > 9)
            return;
        // April becomes index 0 and September 5, matching the monthly lines of the player.
        monthIndex = finishedMonth - 4;
    }

    const char* headline = nullptr;
    switch (kind) {
    case HONOUR_PLAYER_OF_WEEK:
        // Each bound must equal the length of its table. The draw starts at 1, hence the
        // subtraction.
        headline = leagues == 2 ? WEEK_TWO_LEAGUE_HEADLINES[RandomInt(5) - 1]
                                : WEEK_ONE_LEAGUE_HEADLINES[RandomInt(4) - 1];
        break;
    case HONOUR_BATTER_OF_MONTH:
        headline = leagues == 2 ? BATTER_MONTH_TWO_LEAGUE_HEADLINES[RandomInt(5) - 1]
                                : BATTER_MONTH_ONE_LEAGUE_HEADLINES[RandomInt(4) - 1];
        break;
    default:
        headline = leagues == 2 ? PITCHER_MONTH_TWO_LEAGUE_HEADLINES[RandomInt(5) - 1]
                                : PITCHER_MONTH_ONE_LEAGUE_HEADLINES[RandomInt(5) - 1];
        break;
    }
    // With one league a second winner passed by the caller is ignored, and his team number is
    // replaced by 0 below.
    CPlayer* b = leagues == 2 ? second : nullptr;
    header.WriteHeadline(ExpandStoryText(headline, [&](std::string_view w) {
        return StoryWinnerHeadlineWord(w, first, b, firstTeam, leagues == 2 ? secondTeam : 0);
    }));

    for (int i = 1; i <= leagues; ++i) {
        // second is dereferenced only in the second pass, which happens only with two leagues.
        CPlayer& winner = i == 1 ? *first : *second;
        const int team = i == 1 ? firstTeam : secondTeam;
        // A new block per winner keeps the stat line of one out of the sentences of the other. The
        // flag i == 2 turns on {as well}.
        CHonourBlock block(winner, team, HonourCounter(kind, winner), i == 2, finishedMonth);
        if (kind == HONOUR_PLAYER_OF_WEEK) {
            // The weekly honour is open to pitchers and hitters, so the winner decides the block.
            // For the monthly honours the kind alone decides.
            if (winner.m_isPitcher)
                WeekPitcherBlock(block, winner, team);
            else
                WeekHitterBlock(block, winner, team);
        } else if (kind == HONOUR_BATTER_OF_MONTH) {
            MonthBatterBlock(block, winner, team, monthIndex);
        } else {
            MonthPitcherBlock(block, winner, team, monthIndex);
        }
    }

    // The header goes under the number it carries, and the story count is then set to that same
    // number. This point is reached only after the text is complete.
    header.Write(header.m_storyNumber);
    SetStoryCount(header.m_storyNumber);
    WriteStoryBody(header);
}
