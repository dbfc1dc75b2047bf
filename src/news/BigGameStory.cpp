/*
 * Writes the news story of one batter's big hitting game or cycle by filling randomly drawn
 * sentence templates. WriteBigGameStory checks the kind and the result, then passes the text
 * through a CHitterStory in order: headline, lead, the hits, a closing, and finally Publish. Words
 * special to these stories come from a local lambda, which leaves the rest unanswered. The
 * templates are picked by row number, so the order and the length of the tables are part of the
 * logic. League-wide cycle figures come from g_specialFeats, which may be absent.
 */
#include "news/BigGameStory.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "common/helpers.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/SeasonFeats.h"
#include "league/texttables.h"
#include "news/HitDetails.h"
#include "news/ThreeHomerStory.h"

namespace {

// The draw in WriteBigGameStory is RandomInt(15), so a headline added or removed here needs that
// number changed too.
constexpr const char* BIG_GAME_HEADLINES[] = {
    "{name} collects {count} hits against {opponent}",
    "{team's} {name} ropes {count} hits",
    "{team's} {name} has great day with {count} hits",
    "{name} punishes {opponent} with {count} hits",
    "{name} nabs {count} hits against {opponent}",
    "{team's} {name} laces {count} hits",
    "{team's} {name} slams {count} hits",
    "{team's} {name} mashes {count} hits",
    "{name} clubs {count} hits in a game",
    "{name} drills {H} hits",
    "{H}-hit performance by {team's} {name}",
    "{team's} {name} pounds {count} hits",
    "{name} uncorks {count} hits against {opponent}",
    "{name} socks {count} hits for {team}",
    "{name} on fire, laces {count} hits",
};

// Row order matters, counting from 1. Rows 1 to 5 state the score of the win themselves, and rows
// 7 to 10 are the ones drawn for a batter with a high average. Moving a lead can repeat the score
// or give the praise to the wrong batter.
constexpr const char* BIG_GAME_LEADS[] = {
    "{name} led {team} to a {W}-{L} win over {opponent} by squeezing {count} hits out of his bat.",
    "{name} saw the ball really well, leading {team} to a {W}-{L} win over {opponent}. His {count} hits "
    "thrilled his teammates and coaches, and {first name} seemed happy as well after the game.",
    "'You know, in batting practice I didn't really feel that comfortable about my stroke today, but "
    "baseball is more than hitting. Then, when you're not trying to force a hit, you slug them in droves,' "
    "says {name} after his {H} hit game, which {team} won {W}-{L} against {opponent}.",
    "'Wow, {count} hits in one game is something special, isn't it?' said {team's} {position} {name} after "
    "the {W}-{L} win over {opponent}.",
    "{name} punished {opponent's} pitching today, collecting {count} hits in {AB} AB. That definitely "
    "helped {team}, they won the game {W} to {L}.",
    "{team's} {position} {name} accomplished a difficult feat in a {W}-{L} win over {opponent}, drilling "
    "{count} hits to improve his career batting average to {career avg}!",
    "{team's} {position} {name} once again displayed his tremendous ability to make contact with that "
    "little white ball. He tore up {opponent's} pitching staff with a {H} hit performance on {weekday}.",
    "{name} hits 'em where they ain't. {opponent} certainly agrees as {team's} {position} unloaded {count} "
    "hits, adding to his reputation of being one of the best pure hitters in the game.",
    "{name} is among the best pure hitters in the game, but his {H} hit performance seemed to surprise even "
    "himself.",
    "On {weekday}, {team's} {position} {name} displayed his sensational ability to handle the bat against "
    "{opponent}, punishing their pitchers with {count} hits.",
};

constexpr const char* CYCLE_HEADLINES[] = {
    "{name} hits for the cycle against {opponent}", "{name} ropes {count} hits, completes cycle",
    "{team's} {name} hits for the cycle",           "{name} punishes {opponent} with {count} hits, cycle",
    "{name} stars with cycle against {opponent}",   "{team's} {name} gets the cycle",
    "{name} uncorks cycle hits against {opponent}", "{name} on fire, hits for cycle",
};

// Row 1 is the only cycle lead that says his team won; it has to stay first, because a cycle in a
// loss is told by skipping that row.
constexpr const char* CYCLE_LEADS[] = {
    "{name} led {team} to a {W}-{L} win over {opponent} by squeezing {count} hits out of his bat. That's "
    "not the best part, though. He hit for the cycle as well!",
    "{team's} {position} {name} accomplished a difficult feat in a game against {opponent}, hitting for the "
    "cycle to improve his career batting average to {career avg}!",
    "{team's} {position} {name} once again displayed his tremendous ability to make contact with that "
    "little white ball. He tore up {opponent's} pitching staff with a {H} hit performance on {weekday}.",
    "{name} hits 'em where they ain't. {opponent} certainly agrees as {team's} {position} unloaded {count} "
    "hits and hitting for the cycle.",
    "{name} is a pretty good hitter, but his {H} hit performance seemed to surprise even himself considering "
    "that the hits added up to the cycle, one of the most difficult things to accomplish in baseball.",
};

constexpr const char* CYCLE_COUNTS[] = {
    ("He becomes the {cycles-th} player in league history collect at least a single, double, triple and a "
     "homerun in a single game."),
    "He's now the {cycles-th} player in league history to hit for the cycle!",
    "{cycles} players in league history have so far hit for the cycle, including {first name}.",
};

constexpr const char* PREVIOUS_CYCLES[] = {
    "{previous} was the last player to hit for the cycle, doing it {month}/{day}/{year}.",
    "On {month}/{day}/{year}, {previous} was the last player to hit for the cycle.",
};

// The comparison is strict: an average of exactly .340 does not count as above it.
constexpr double PURE_HITTER_AVERAGE = 0.34;

// His hits as a word: four to nine (four only for a cycle), else the digits.
std::string HitsWord(int kind, int hits) {
    // Index 0 stands for four hits, so the count minus 4 picks the word: 6 hits read WORDS[2],
    // "six".
    static constexpr const char* WORDS[] = {"four", "five", "six", "seven", "eight", "nine"};
    if (kind == GAME_STORY_KIND_BIG_GAME && hits == 4)
        return {};
    if (hits >= 4 && hits <= 9)
        return WORDS[hits - 4];
    return IntToString(hits);
}

} // namespace

// Returns without publishing anything when the kind is not one of the two, when the story is not
// ready, or when a big hitting game did not end in a win. Otherwise it builds the whole text and
// publishes it once.
void WriteBigGameStory(int kind, CGameState& game, const CPlayer& batter) {
    if (kind != GAME_STORY_KIND_BIG_GAME && kind != GAME_STORY_KIND_CYCLE)
        return;
    CHitterStory story(game, batter);
    // A big hitting game is told as his team's win: the feats pass asks only then.
    if (!story.IsReady() || (kind == GAME_STORY_KIND_BIG_GAME && !story.HisTeamWon()))
        return;
    // The feats record is optional, so a missing one gives 0 here instead of a null read.
    const int cycles = g_specialFeats ? g_specialFeats->m_cycles : 0;
    const std::string count = HitsWord(kind, batter.m_gameBatting.m_hits);
    // Only the three words that depend on the hits or the cycle count are answered. Returning
    // nullopt for {name}, {opponent}, {W} and the others leaves them to the story. The captured
    // locals live to the end of the function, past the last use of the lambda.
    const CStoryWords words = [&](std::string_view word) -> std::optional<std::string> {
        if (word == "count")
            return count;
        if (word == "cycles")
            return IntToString(cycles);
        if (word == "cycles-th")
            return StoryOrdinal(cycles);
        return std::nullopt;
    };

    const bool cycle = kind == GAME_STORY_KIND_CYCLE;
    story.Begin(cycle ? StoryTableRow(CYCLE_HEADLINES, RandomInt(8))
                      : StoryTableRow(BIG_GAME_HEADLINES, RandomInt(15)),
                words);
    story.Append("{HOME} - ");

    int lead = 0;
    if (cycle) {
        // Lead 1 tells of his team's win.
        lead = story.HisTeamWon() ? RandomInt(5) : RandomInt(4) + 1;
        // After a loss the draw of 1..4 is moved up by one to 2..5, so all the remaining leads can
        // still come up.
        story.Append(StoryTableRow(CYCLE_LEADS, lead), words);
    } else {
        lead = RandomInt(10);
        // A high average replaces the first draw: RandomInt(4) + 6 gives rows 7 to 10. A batter at
        // .355 is therefore always told with one of those four, while one at .300 keeps his draw
        // from all ten.
        if (batter.m_battingRatings[0].m_avg > PURE_HITTER_AVERAGE)
            lead = RandomInt(4) + 6;
        story.Append(StoryTableRow(BIG_GAME_LEADS, lead), words);
    }

    // The hits belong between the lead and the closing sentences, so this call must stay after the
    // lead has been appended.
    StoryHitDetails(batter);

    if (!cycle) {
        // Leads 1 to 5 already give the score, so the extra sentence is tied to the later rows and
        // is left out in the postseason. With no league set the game counts as a regular one.
        if (!(g_league && g_league->m_isPostseason != 0) && lead > 5)
            story.AppendFinalScore();
    } else {
        // The count is printed as this batter's own place in the list, so m_cycles must already
        // include his cycle when the story is written.
        story.Append(StoryTableRow(CYCLE_COUNTS, RandomInt(3)), words);
        if (g_specialFeats) {
            const CSpecialFeats& feats = *g_specialFeats;
            // The sentence names the last player before him, so these fields must still describe
            // the earlier cycle; updating them with this batter first would make him his own
            // predecessor.
            const CStoryWords previous = story.PreviousFeatWords(
                feats.m_lastCyclePlayer, feats.m_lastCycleMonth, feats.m_lastCycleDay, feats.m_lastCycleYear);
            // An empty result means there is no earlier cycle to tell, and the sentence is
            // dropped.
            if (previous)
                story.Append(PREVIOUS_CYCLES[CoinFlip() ? 0 : 1], previous);
        }
    }
    // Publishing comes last, since everything appended above has to be in the story by then.
    story.Publish();
}
