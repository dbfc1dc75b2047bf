// The story of a long injury to a good player: how long he is out, the scene, the
// diagnosis, his season and, when a pitcher's career is over, his career record.
#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

#include "common/helpers.h"
#include "engine/GameState.h"
#include "league/CareerTotals.h"
#include "league/Injuries.h"
#include "league/InjuryTable.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "league/texttables.h"
#include "news/HonourStories.h"
#include "news/SeasonParagraph.h"
#include "news/StoryIndex.h"
#include "news/StoryKit.h"

namespace {
// The two special values of the player's injury days. They are compared as marks before the number
// is treated as an ordinary length, so the order of tests below has to keep them first.
constexpr int CAREER_OVER = 254;
constexpr int SEASON_OVER = 255;
// The causes are also row numbers of SCENES. This row has only a season-ending text and one
// ordinary text; its other two entries are null.
constexpr int CAUSE_LINE_DRIVE = 3;
// Its row in SCENES is all null, so this cause must be handled before that table is read.
constexpr int CAUSE_PITCHING = 6;
// Sizes the rows of SCENES and bounds the accepted situations, 0 to 7, so the check and the table
// stay in step.
constexpr int CAUSE_COUNT = 8;

// None of these uses {duration}, because a season-ending injury is told without a length.
constexpr const char* SEASON_HEADLINES[3] = {
    "{team's} {last name} out for the season",
    "{team's} {last name} severely injured, out for season",
    "Season ending injury strikes {team's} {last name}",
};
constexpr const char* DURATION_HEADLINES[4] = {
    "{team's} {last name} out for {duration}",
    "{full name} out for {duration}",
    "{full name} ({abbr}) will miss {duration}",
    "{team's} {last name} severely injured ",
};

// Per cause: the season-ending text, then the three texts of an ordinary length.
constexpr const char* SCENES[CAUSE_COUNT][4] = {
    {
        "{team's} {position} {full name} suffered a season ending injury when he was struck by a pitch from "
        "{opponent's} {pitcher}. He collapsed in pain and was helped off the field.",
        "Being hit with a pitch is no fun at all. Especially when you get injured. {team's} {position} {full "
        "name} will miss about {duration} after being hit by {pitcher} in the {inning}{suffix} inning of the "
        "game between {team name} and {opponent}.",
        "{team's} {position} {full name} suffered a serious injury when he was struck by a pitch from "
        "{opponent's} {pitcher}. He collapsed in pain and was helped off the field. {last name} will probaby "
        "miss {duration}.",
        "{opponent's} {pitcher} drilled {team's} {position} {full name} in the {inning}{suffix} inning. He "
        "was "
        "slow getting up and had to leave the game. {full name} will miss at least {duration}.",
    },
    {
        "{team's} {position} {full name} suffered a season ending injury when he hurt himself diving for a "
        "ball. He collapsed in pain and was helped off the field.",
        "{team's} {position} {full name} will miss about {duration} after he hurt himself badly in the "
        "{inning}{suffix} inning of the game between {team name} and {opponent}. He dove for a drive off the "
        "bat "
        "of {batter}, and immediately signaled that he's not OK after hitting the ground.",
        "{team's} players were scared when they had to watch {full name} suffer a serious injury when he "
        "dove "
        "for a ball in the game against {opponent}. He collapsed in pain and was helped off the field. {last "
        "name} will probaby miss {duration}.",
        "{team's} {position} {full name} hurt himself in the {inning}{suffix} inning while diving for a "
        "batted "
        "ball. He got up slowly and had to leave the game. {full name} will miss at least {duration}.",
    },
    {
        "{team's} {position} {full name} suffered a season ending injury when he hurt himself firing a ball "
        "to "
        "first base. He collapsed in pain after the throw and was helped off the field.",
        "{team's} {position} {full name} will miss about {duration} after he hurt himself badly in the "
        "{inning}{suffix} inning of the game between {team name} and {opponent}. He fielded a ball off the "
        "bat "
        "of {batter}, threw a bullet to first and immediately signaled that he's not OK.",
        "{team's} season took a blow when {full name} suffered a serious injury in the game against "
        "{opponent}. "
        "He hurt his arm throwing a strike to first base. {last name} will probaby miss {duration}.",
        "{team's} {position} {full name} hurt himself in the {inning}{suffix} inning while making a routine "
        "throw to first base. He experienced serious pain and had to leave the game. {full name} will miss "
        "at "
        "least {duration}.",
    },
    {
        "{team's} {position} {full name} suffered a season ending injury when he was struck by a line drive. "
        "{batter} hit the pitch right on the money, giving {first name} no chance at all to react.",
        "{team's} {position} {full name} was part of a scary incident that saw the {hand} being hit by a "
        "line "
        "drive in the {inning}{suffix} inning of the game between {team name} and {opponent}. Team trainers "
        "immediately rushed onto the field after the frightening scene. {last name} will miss about "
        "{duration}.",
        nullptr,
        nullptr,
    },
    {
        "{team's} {position} {full name} suffered a season ending injury he was bowled over in a collision "
        "at "
        "home plate. {last name} laid unconscious on the field for several minutes and had to be carried off "
        "the field. He will miss the entire season.",
        "{team's} {position} {full name} will miss about {duration} after being knocked unconscious in a "
        "collision at home plate, in the {inning}{suffix} inning of the game between {team name} and "
        "{opponent}. He was helped off the field after the incident. {last name} will miss at least "
        "{duration}.",
        "{team's} season took a blow when {full name} suffered a serious injury in the game against "
        "{opponent}. "
        "He was hurt when ge got bowled over in a scary collision at home plate. {last name} will probaby "
        "miss "
        "{duration}.",
        "{team's} {position} {full name} will miss at least {duration} after he got hurt seriously in a "
        "collision at home plate. He laid on the ground without movement for several minutes and had to be "
        "carried off the field.",
    },
    {
        "{team's} {position} {full name} will miss the rest of the season. He injured himself running the "
        "bases "
        "in the game between {team name} and {opponent}. The injury didn't seem to be serious the moment is "
        "happened. But suddenly {last name} collapsed in pain and had to be carried off the field.",
        "{team's} season has taken a hit after one of their best players, {position} {full name}, injured "
        "himself while rounding a base. He is likely to miss {duration}.",
        "{team's} {full name} suffered a serious injury {weekday} in a game against {opponent}. {last name} "
        "fell down while running the bases and couldn't get up without help. He will miss probably "
        "{duration}.",
        "{team's} {position} {full name} will miss at least {duration} after he got hurt seriously while "
        "running hard toward second base. He began limping and then fell down, causing a scary moment for "
        "his "
        "teammates. He had to be carried off the field.",
    },
    {
        nullptr, // pitching has its own texts
        nullptr,
        nullptr,
        nullptr,
    },
    {
        "{team's} {position} {full name} will miss the rest of the season. He injured himself sliding into "
        "2nd "
        "base in the game between {team name} and {opponent}. The injury didn't seem to be serious the "
        "moment "
        "is happened. But suddenly {last name} collapsed in pain and had to be carried off the field.",
        "{team's} season is in jeopardy now that one of their best players, {position} {full name}, injured "
        "himself while trying to setal second base. He is likely to miss {duration}.",
        "{team's} {full name} suffered a serious injury {weekday} in a game against {opponent}. {last name} "
        "slid "
        "into 2nd base on a steal attemp couldn't get up without help. He will miss probably {duration}.",
        "{team's} {position} {full name} will miss at least {duration} after he got hurt seriously while "
        "trying "
        "to steal second base. He slid into the base and immediately signaled that something happened to "
        "him. "
        "He had to be helped off the field.",
    },
};

// Used only for a pitching injury with the CAREER_OVER mark. It names the pitcher by {hand}, not
// by {role}.
constexpr const char* PITCHING_CAREER_OVER =
    "It was one of baseball sadest days. {team's} {hand} {full name} fell victim to a career ending injury "
    "in "
    "a game against {opponent} on {weekday}. He complained about pain after throwing a pitch to {batter}, "
    "then suddenly collapsed.";
// {role} is "ace" or the word for his throwing hand, so the patterns must read well with either.
constexpr const char* PITCHING_SEASON_OVER[2] = {
    "{team's} {role} {full name} experienced probably the worst case scenario for a pitcher, a season ending "
    "injury. After pitching in the {inning}{suffix} inning of the game against {opponent}, {last name} "
    "complained about serious pain in his throwing arm. He had to leave the game.",
    "{team's} {role} {full name} will not pitch again this year, suffering a serious injury in the game "
    "against {opponent} on {weekday}.",
};
// These are for an ordinary length and each one states {duration}. They do the work that columns 1
// to 3 of SCENES do for the other causes.
constexpr const char* PITCHING_SCENES[3] = {
    "When it rains, it pours. {team's} {role} {full name} will not pitch for at least {duration}, handing "
    "the "
    "team a huge setback. He suffered a serious injury in a game against {opponent} where he left the field "
    "in "
    "the {inning}{suffix} inning.",
    "{team's} {role} {full name} suffered a severe injury on {weekday} and will be out for at least "
    "{duration}. In the {inning}{suffix} of the game against {opponent} he experienced pain in his thrwowing "
    "arm and had to leave the game.",
    "{team name} is without its {role} {full name} for at least {duration}. He injured himself while "
    "throwing "
    "a pitch to {batter} in a game against {opponent}. His face showed signs of pain immediately after the "
    "ball left his hand.",
};

// One of these follows the scene whatever the cause. {injury} is the name from the injury table,
// and the article, where there is one, belongs to the pattern.
constexpr const char* DIAGNOSES[7] = {
    "{injury} was the diagnosis after x-rays were taken in a near by hospital. The message shocked team "
    "mates "
    "and team officials.",
    "After x-rays were taken the diagnosis did not surprise many: {injury}. Surgery will be performed next "
    "week.",
    "Doctors examined him after the game and diagnosed a {injury} which will require surgery.",
    "After being examined by several specialists the diagnosis is clear: {injury}.",
    "After being taken to a local hospital, {last name} was examined by specialists. The diagnosis revealed "
    "the sad truth, a {injury}.",
    "{last name} was rushed to an hospital near the ballpark, where doctors took x-rays. Those revealed the "
    "serious injury, {injury}.",
    "{team name} wasted no time and rushed him to an hospital. Team officials were informed later that {last "
    "name} had suffered a {injury}.",
};

// Takes the text by value and changes that copy, so the caller's string is untouched. The lambda's
// unsigned char parameter matters: std::toupper has undefined behaviour for a negative char value,
// which letters beyond ASCII can have.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}
} // namespace

// Collects the facts first, then writes the headline, the scene, the diagnosis and the optional
// season and career parts. The order of the append calls is the order of the printed text. The
// injury itself is read from the player, so its type and days must be set on him before the call.
void WriteInjuryStory(int situation, CPlayer& player, CTeam& team, CGameState& game) {
    // A type outside the injury table has no name to diagnose.
    const int type = player.m_injuryType;
    // Types count from 1 and the size is itself a valid type: with 40 entries, 1 to 40 pass. The
    // cast keeps the comparison signed. Returning here, before the header exists, leaves no trace
    // of a story.
    if (!g_league || type < 1 || type > static_cast<int>(g_injuryTypes.size()) || situation < 0 ||
        situation >= CAUSE_COUNT)
        return;
    // The opponent is whichever of the game's two teams is not the injured player's. Teams are
    // compared by address, so team has to be the very object held by the game, not a copy. The
    // pointer may be null, and the words below allow for that.
    const CTeam* opponent = game.m_teams[0].get() == &team ? game.m_teams[1].get() : game.m_teams[0].get();
    const std::string injury = GetInjuryTypeName(type);
    // Either an ordinary length or one of the two marks, CAREER_OVER and SEASON_OVER.
    const int days = player.m_injuryDays;

    CStoryHeader header;
    header.BeginNextStory();
    const std::string duration = FormatInjuryDuration(days);
    // Empty until the pitching branch fills it. The lookup below captures it by reference, so it
    // sees the later value; a copy would keep the empty text.
    std::string role;

    // One lookup serves both the headline and the body. It captures by reference and is used only
    // inside this function, while the locals it refers to are alive. An unknown word gives an
    // empty optional, not an empty text.
    const auto words = [&](std::string_view w) -> std::optional<std::string> {
        if (w == "team's")
            return StoryTeamPossessive(team);
        if (w == "team name")
            return StoryTeamName(team);
        if (w == "abbr")
            return GetTeamAbbreviation(team.m_number);
        // Without an opponent the words become empty text instead of reading through a null
        // pointer. The same is done for the pitcher and the batter.
        if (w == "opponent's")
            return opponent ? StoryTeamPossessive(*opponent) : std::string();
        if (w == "opponent")
            return opponent ? StoryTeamName(*opponent) : std::string();
        if (w == "full name")
            return StoryPlayerFullName(player);
        if (w == "last name")
            return StoryPlayerLastName(player);
        if (w == "first name")
            return StoryPlayerFirstName(player);
        if (w == "position")
            return StoryPositionWord(player.m_position);
        if (w == "hand")
            return StoryThrowingHandWord(player);
        if (w == "role")
            return role;
        if (w == "pitcher")
            return game.m_pitcher ? StoryPlayerFullName(*game.m_pitcher) : std::string();
        if (w == "batter")
            return game.m_batter ? StoryPlayerFullName(*game.m_batter) : std::string();
        // Number and ending are separate words, so the patterns write {inning}{suffix} with no
        // blank between them, and an inning of 3 reads as "3rd".
        if (w == "inning")
            return IntToString(game.m_inning);
        if (w == "suffix")
            return OrdinalSuffix(game.m_inning);
        // The league's current weekday, so the story has to be written on the day of the game. The
        // check for g_league at the top covers this access.
        if (w == "weekday")
            return WeekdayName(g_league->m_weekday);
        if (w == "duration")
            return duration;
        if (w == "injury")
            return injury;
        return std::nullopt;
    };
    // Expands with the same lookup as the headline and adds to the body. The pattern must not be
    // null, because building a string_view from a null pointer is undefined behaviour.
    const auto append = [&](std::string_view pattern) { AppendStoryText(ExpandStoryText(pattern, words)); };

    // Both marks are tested before the ordinary case. A career-ending injury has one fixed
    // headline, the others are drawn from their tables, whose lengths 3 and 4 match the bounds.
    const char* headline = days == CAREER_OVER   ? "Huge blow for {team's} {last name}, career over"
                           : days == SEASON_OVER ? SEASON_HEADLINES[RandomInt(3) - 1]
                                                 : DURATION_HEADLINES[RandomInt(4) - 1];
    header.WriteHeadline(ExpandStoryText(headline, words));

    // Opens the body with the team name in capitals, followed by a dash. It is added directly,
    // since it has no words to expand.
    AppendStoryText(Upper(StoryTeamName(team)) + " - ");

    // Comes first because the row of this cause in SCENES is empty, and letting it fall through
    // would hand a null pattern to append.
    if (situation == CAUSE_PITCHING) {
        // The ace is the rotation's first starter; anyone else is named by his hand, once.
        role = player.m_id == team.m_rotation[0] ? "ace" : StoryThrowingHandWord(player);
        if (days == CAREER_OVER)
            append(PITCHING_CAREER_OVER);
        else if (days == SEASON_OVER)
            append(PITCHING_SEASON_OVER[CoinFlip() ? 0 : 1]);
        else
            append(PITCHING_SCENES[RandomInt(3) - 1]);
    } else if (days == SEASON_OVER) {
        // Column 0 is the season-ending text, and each row that gets this far has one.
        append(SCENES[situation][0]);
    } else if (situation == CAUSE_LINE_DRIVE) {
        // Fixed at column 1, since columns 2 and 3 of this row are null and a draw could hit them.
        append(SCENES[situation][1]);
    } else {
        // No subtraction here: the draw of 1 to 3 is the column itself, and column 0 is kept for
        // the season-ending text.
        append(SCENES[situation][RandomInt(3)]);
    }

    append(DIAGNOSES[RandomInt(7) - 1]);
    // At least 11 team games must have been played before his season is described. The test looks
    // at the team's games, not at his own.
    if (team.m_gamesPlayed > 10)
        StorySeasonParagraph(player, team.m_number);
    // Depends on the player and the mark, not on the cause, so a pitcher whose career ends by a
    // line drive gets his record as well. The record puts wins first: 150 wins and 120 losses read
    // "150-120".
    if (player.m_isPitcher && days == CAREER_OVER)
        AppendStoryText("His career featured a record of " + IntToString(GetCareerWins(player)) + "-" +
                        IntToString(GetCareerLosses(player)) + " with an ERA of " +
                        FormatCareerEra(player) +
                        ". Baseball will certainly miss this great player.");

    // Stored last, when the text is complete: the header under its own number, then the count set
    // to that number, then the body belonging to this header.
    header.Write(header.m_storyNumber);
    SetStoryCount(header.m_storyNumber);
    WriteStoryBody(header);
}
