// The stories of the season's batter, pitcher and rookie awards, one story per award for
// the winners of every league.
#include <optional>
#include <string_view>

#include "common/helpers.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "league/texttables.h"
#include "news/HonourStories.h"
#include "news/SeasonParagraph.h"
#include "news/StoryIndex.h"
#include "news/StoryKit.h"

namespace {
// The values double as row numbers: kind - 1 picks the row of BODIES, so the order here and the
// order of the three body groups must change together.
enum : int { AWARD_STORY_BATTER = 1, AWARD_STORY_PITCHER = 2, AWARD_STORY_ROOKIE = 3 };

// {A ...} words stand for the first league's winner and {B ...} words for the second's. The array
// size has to match the RandomInt argument in WriteSeasonAwardStory: a larger argument would read
// past the end, and a smaller one would leave the last headlines undrawn.
constexpr const char* BATTER_TWO_LEAGUE_HEADLINES[4] = {
    "{award} winners announced",
    "{A last} ({A abbreviation}) and {B last} ({B abbreviation}) win {award}",
    "{A last} and {B last} earn {award} honors",
    "{A last} and {B last} win {award}",
};
constexpr const char* PITCHER_TWO_LEAGUE_HEADLINES[5] = {
    "{award} winners announced",
    "{A last} ({A abbreviation}) and {B last} ({B abbreviation}) win {award}",
    "{A last} and {B last} receive {award}",
    "{A team's} {A last} earns {award}",
    "{B team's} {B last} named {award}",
};
// With one winner there is no second player to name, so these headlines may use only {award} and
// the {A ...} words.
constexpr const char* BATTER_ONE_LEAGUE_HEADLINES[3] = {
    "{award} goes to {A team's} {A last}",
    "{A last} ({A abbreviation}) wins {award}",
    "{A team's} {A last} named {award} winner",
};
constexpr const char* PITCHER_ONE_LEAGUE_HEADLINES[5] = {
    "{award} goes to {A team's} {A last}",  "{A last} ({A abbreviation}) wins {award}",
    "Red hot {A last} wins {award}",        "{A team's} {A last} named {award} winner",
    "{A last} pitched great, wins {award}",
};

// The rows follow the award kind: batter, pitcher, rookie. {as well} is written directly against
// the word before it because its replacement brings its own leading space; a space in the template
// would leave a gap before the punctuation for the first winner. A new {word} also needs a branch
// in the words lambda of WriteSeasonAwardStory.
constexpr const char* BODIES[3][7] = {
    {
        "The {league} {award} goes to {full name} this year. He had an extraordinary season{as well}!",
        "The {award} in the {league} was handed to {team's} {position} {full name}!",
        "It was a day to remember for {team's} {full name}, who won the {league} {award} today. It put the "
        "finishing touches on what has been a tremendous season for the slugger.",
        "{team's} {position} {full name} had a fabulous season{as well}, no doubt about it. The {league} "
        "shared "
        "this opinion and names the {age} year old the {award} winner!",
        "A season for the ages earned {team's} {position} {full name} the {league} {award} this year.",
        "The {year} {league} {award} winner has been announced{as well}. It's {team's} {position} {full "
        "name} "
        "who really had a great offensive year.",
        "{team's} {position} {full name} will never forget this day{as well}. A great season convinced the "
        "voters that he is the worthy {league} {award} winner.",
    },
    {
        "{team's} {hand} {full name} was untouchable all year long. His work paid off today as the {league} "
        "named him the {award} winner!",
        "{full name} was named the {league} {award} winner today. {team's} {hand} put up fabulous numbers "
        "this "
        "year which earned him the highest award a pitcher can receive.",
        "The {league} {award} winner was announced today{as well}, with {team's} {hand} {full name} taking "
        "home "
        "the desired trophy. He certainly earned it, he struck fear into hitters all year long.",
        "Awards may not be the most important thing for {full name}, but {team's} {hand} smiled as he was "
        "named the {league} {award} winner.",
        "All the hard work finally paid off for {team's} {full name}{as well}. The {hand} was named the "
        "{award} "
        "winner in the {league} today.",
        "{full name} will never forget this year. His dominating season convinced the {league} to name "
        "{team's} "
        "{hand} the {award} winner of {year}.",
        "The {year} {league} {award} winner is from {team name} this year. {full name} put together "
        "impressive "
        "numbers on the mound this season{as well}.",
    },
    {
        "{team's} {position} {full name} has worked hard to reach the big leagues. His work paid off today "
        "as "
        "the {league} named him the {award} winner!",
        "{full name} was named the {league} {award} winner today. {team's} {position} put up pretty good "
        "numbers for a rookie this year. This {age} year old kid will probably have a long and successful "
        "career!",
        "The {league} {award} winner was announced today{as well}, with {team's} {position} {full name} "
        "earning "
        "the trophy for putting up the best numbers among rookies in his league.",
        "Getting an award is a nice way to start a career. {team's} {full name} smiled as he was named the "
        "{league} {award} winner.",
        "{team's} {full name}{as well} was almost in tears when he heard the news. The {age} year old "
        "{position} was named the {award} winner in the {league} today. What a way to begin a career!",
        "{full name} will never forget his first full season. The {league} was convinced that {team's} "
        "{position}, {age} years old, should be the {award} winner of {year}.",
        "The {year} {league} {award} winner is from {team name} this season. {full name} put together "
        "impressive numbers for a rookie en route to win the first major award of his career. Let's hope "
        "more "
        "will follow for this {age} year old ballplayer.",
    },
};

// The default branch serves the rookie award, since the caller has already limited kind to 1..3.
// The caller has also checked that g_league is set, which this function relies on.
std::string AwardName(int kind) {
    switch (kind) {
    case AWARD_STORY_BATTER:
        return g_league->GetBatterAwardName();
    case AWARD_STORY_PITCHER:
        return g_league->GetPitcherAwardName();
    default:
        return g_league->GetRookieAwardName();
    }
}
} // namespace

// Tells one award as a single story, even with two winners: it draws a headline for the number of
// leagues, appends a body and a season paragraph per winner, and only then writes the header, the
// story count and the collected text. The second player and team matter only when two leagues are
// counted.
void WriteSeasonAwardStory(int kind, CPlayer* first, CPlayer* second, int firstTeam, int secondTeam) {
    // The range check protects the BODIES index further down, where kind 0 would read row -1 and
    // kind 4 row 3, both outside the table.
    if (!g_league || kind < AWARD_STORY_BATTER || kind > AWARD_STORY_ROOKIE)
        return;
    // The count decides which pointers are used later: first is dereferenced for a count of 1, and
    // both are for a count of 2.
    const int leagues = WinnerStoryLeagueCount(first, second);
    if (leagues == 0)
        return;

    CStoryHeader header;
    // The story begins only after the early returns, so a call with nothing to tell takes no story
    // number.
    header.BeginNextStory();
    const std::string award = AwardName(kind);

    const char* headline = nullptr;
    // RandomInt(n) is used as a number from 1 to n, so subtracting 1 gives a valid index: a draw
    // of 4 picks headline 3, the last batter headline for two leagues.
    if (kind == AWARD_STORY_BATTER)
        headline = leagues == 2 ? BATTER_TWO_LEAGUE_HEADLINES[RandomInt(4) - 1]
                                : BATTER_ONE_LEAGUE_HEADLINES[RandomInt(3) - 1];
    else // the rookie award takes the pitcher award's headlines
        headline = leagues == 2 ? PITCHER_TWO_LEAGUE_HEADLINES[RandomInt(5) - 1]
                                : PITCHER_ONE_LEAGUE_HEADLINES[RandomInt(5) - 1];
    // With one league the second winner is blanked here, so a player or team passed in anyway
    // cannot reach the headline words.
    CPlayer* b = leagues == 2 ? second : nullptr;
    const int bTeam = leagues == 2 ? secondTeam : 0;
    // The award name is answered here because it depends on the kind; the words about the winners
    // are left to StoryWinnerHeadlineWord.
    header.WriteHeadline(ExpandStoryText(headline, [&](std::string_view w) -> std::optional<std::string> {
        if (w == "award")
            return award;
        return StoryWinnerHeadlineWord(w, first, b, firstTeam, bTeam);
    }));

    // Both winners go through the same steps and land in the same story text, the first league's
    // winner first.
    for (int i = 1; i <= leagues; ++i) {
        CPlayer& winner = i == 1 ? *first : *second;
        const int team = i == 1 ? firstTeam : secondTeam;
        // The lambda captures by reference, including the loop's own winner, team and i, so it
        // must not be kept beyond this pass of the loop.
        const auto words = [&](std::string_view w) -> std::optional<std::string> {
            if (w == "award")
                return award;
            if (w == "team's")
                return StoryTeamPossessiveById(team);
            if (w == "team name")
                return GetTeamName(team);
            if (w == "league")
                return StoryTeamLeagueName(team);
            if (w == "full name")
                return StoryPlayerFullName(winner);
            if (w == "last name")
                return StoryPlayerLastName(winner);
            if (w == "position")
                return StoryPositionWord(winner.m_position);
            if (w == "hand")
                return StoryThrowingHandWord(winner);
            if (w == "age")
                return IntToString(winner.m_age);
            if (w == "year")
                return IntToString(g_league->m_year);
            // Only the second winner gets the addition, as his text follows another winner's.
            // "season{as well}!" becomes "season!" for the first and "season as well!" for the
            // second.
            if (w == "as well")
                return std::string(i == 2 ? " as well" : "");
            return std::nullopt;
        };
        // Each winner draws his own body, so the same template can come up for both.
        AppendStoryText(ExpandStoryText(BODIES[kind - 1][RandomInt(7) - 1], words));
        StorySeasonParagraph(winner, team);
        // The sentence needs a count above 1, and a rookie award never gets it. With a count of 2
        // and an experience of 5 it reads "wins the award for the 2nd time in his 5-year career."
        const int count = winner.m_awardCounts[AWARD_SEASON_AWARDS];
        if (kind != AWARD_STORY_ROOKIE && count > 1)
            AppendStoryText(StoryPlayerLastName(winner) + " wins the award for the " + IntToString(count) +
                            OrdinalSuffix(count) + " time in his " + IntToString(winner.m_experience) +
                            "-year career.");
    }

    // Written after the loop, when the text of every winner has been appended. The same story
    // number then becomes the story count, so this story is the last one counted.
    header.Write(header.m_storyNumber);
    SetStoryCount(header.m_storyNumber);
    WriteStoryBody(header);
}
