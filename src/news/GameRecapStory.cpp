/*
 * Writes the news story of a decided game: the recap of the winning pitcher's shutout, no-hitter
 * or perfect game, or a hand-over to the three-homer story. WriteGameStory finds the winner, picks
 * a branch from the pitcher's game line and runs one CGameRecap, which begins the header, appends
 * sentences, then writes the body and publishes. The sentences are patterns from the tables, and
 * CGameRecap::Word fills their brace words from the game, teams and pitcher. Patterns naming the
 * star or the first baserunner need those members set beforehand. The functions at the end build
 * phrases that can be used separately.
 */
#include "news/GameRecapStory.h"

#include <array>
#include <optional>
#include <string_view>

#include "common/helpers.h"
#include "common/objectlists.h"
#include "engine/GameState.h"
#include "league/CareerTotals.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "league/sortpredicates.h"
#include "news/StoryIndex.h"
#include "news/StoryKit.h"
#include "news/ThreeHomerStory.h"

// Each phrase opens with a space and has no closing mark, so it can follow whatever
// StoryHitterGameLine has built so far; the full stop is added there. They are used from 2 RBI up,
// so the plural always fits.
const char* const STORY_RBI_PHRASES[3] = {" and driving in {RBI} runs", " and collecting {RBI} RBI",
                                          " with {RBI} RBI"};

// Every opening ends in a comma because more phrases may follow. When none does,
// StoryHitterGameLine turns that comma into the full stop.
const char* const STORY_GAME_OPENINGS[6] = {
    "went {H} for {AB},",
    "got {H} {hit word} in {AB} AB,",
    "collected {H} {hit word} in {AB} trips to the plate,",
    "stroked {H} {hit word} in {AB} AB,",
    "finished {H} for {AB},",
    "finished with {H} {hit word} in {AB} AB,",
};
// The row is the number of home runs less one, the column a draw among three wordings. Two homers
// and a draw of 3 read row 1, column 2: " hitting two dingers,".
const char* const STORY_HOME_RUN_PHRASES[4][3] = {
    {" hitting a homerun,", " homering once,", " blasting a homerun,"},
    {" going deep twice,", " homering twice,", " hitting two dingers,"},
    {" hitting THREE homeruns,", " homering three times,", " going deep three times,"},
    {" hitting FOUR homeruns,", " homering FOUR times,", " connecting for 4 homeruns,"},
};
// Same layout as the home runs, with rows for one to five doubles. A count without a row leaves
// the doubles out of the sentence.
const char* const STORY_DOUBLES_PHRASES[5][3] = {
    {" hitting a double,", " doubling once,", " stroking a double,"},
    {" hitting 2 doubles,", " doubling twice,", " stroking two 2B's,"},
    {" hitting THREE doubles,", " doubling three times,", " hitting three two-baggers,"},
    {" hitting FOUR doubles,", " doubling FOUR times,", " connecting for 4 doubles,"},
    {" hitting FIVE doubles,", " doubling FIVE times,", " connecting for 5 doubles,"},
};
// Starts at two runs, so the row is the runs less two: three runs read row 1. A single run is not
// mentioned. There is no closing comma, since the RBI phrase joins straight on.
const char* const STORY_RUNS_PHRASES[4][3] = {
    {" scoring 2 runs", " scoring twice", " scoring two runs"},
    {" scoring three times", " scoring three runs", " with three runs scored"},
    {" scoring FOUR times", " scoring FOUR runs", " with FOUR runs scored"},
    {" scoring FIVE times", " scoring FIVE runs", " with FIVE runs scored"},
};

namespace {

// Must have as many rows as PERFECT_HEADLINES, since WriteNoHitOpening makes one draw from 1 to 5
// for either table. A new row here needs a partner there and a wider draw.
constexpr const char* NO_HIT_HEADLINES[] = {
    "{winning pitcher} NO-HITS {losing team}",
    "{winning pitcher} dominates {losing team}, throws NO-HITTER",
    "{winning pitcher} fires NO-NO against {losing team}",
    "{losing team} has no chance in a NO-HITTER by {winning pitcher}",
    "It's NO-NO time for {winning pitcher} against {losing team}",
};
constexpr const char* PERFECT_HEADLINES[] = {
    "{winning pitcher} throws PERFECT GAME against {losing team}",
    "{winning pitcher} dominates {losing team}, fires PERFECT GAME",
    "{winning pitcher} fires PERFECT GAME against {losing team}",
    "{losing team} has no chance in a PERFECT GAME by {winning pitcher}",
    "It's El Perfecto time for {winning pitcher} against {losing team}",
};
// Indexed by the NO_HIT_ constants, so the order is fixed: rows 0 to 3 are the special cases, 4 to
// 6 the ace texts and 7 to 10 the routine ones. Moving or inserting a row would hand, say, the
// veteran's text to a youngster.
constexpr const char* NO_HIT_LEADS[] = {
    "{winning pitcher} made some history on {weekday} by pitching a no-hitter in his first big-league start. "
    "{winning team's} {his hand} baffled {losing team} all day witch his great stuff. What a way to begin a "
    "career!",
    "Age doesn't matter. At least {winning team's} {his hand} {winning pitcher} shares this opinion. The "
    "{age} year old pitched a no-hitter against {losing team}, showing the great stuff that made him famous "
    "for years.",
    "{winning pitcher} had a historical performance against {losing team} on {weekday}, pitching a no-hitter "
    "for his {season shutout ordinal} shutout of the season.",
    "It was an unbelievable day for {winning team's} {his hand} {winning pitcher}. The {age}-year old "
    "pitched a no-hitter against {losing team} on {weekday}, showing that he may have a great career in "
    "front of him.",
    "{winning pitcher} had some fun again. REAL fun. {losing team} hitters did not. {winning team's} {his "
    "hand} fired a no-hitter in his {season shutout ordinal} shutout of the season. He now has {career "
    "shutouts} career shutouts in {career starts} games started.",
    "{winning team's} {his hand} {winning pitcher} is a really great pitcher. And he once again showed his "
    "stuff while making history, blanking {losing team} on no hits. ",
    "{winning team's} {his hand} {winning pitcher} made some history today, firing a no-hitter against "
    "{losing team}. Their hitters found out the hard way that he is among the leagues top pitchers, never "
    "having a chance against his overpowering stuff.",
    "{losing team's} bats were sleeping. And {winning team's} {winning pitcher} gave them no chance at all "
    "to wake up. He was untouchable in firing a no-hitter in his {season start ordinal} game started this "
    "season.",
    "{winning pitcher} had his best stuff going, and {losing team} hitters were chanceless. {winning team's} "
    "{his hand} fired a NO-NO, his {season shutout ordinal} shutout of the season.",
    "Great things can happen when you throw strikes. And {winning pitcher} did so today, in a no-hit shutout "
    "against {losing team}.",
    "With his best stuff going, {winning team's} {winning pitcher} overmatched the opposing hitters all day "
    "long. {losing team} had no chance, getting NO hits against the {his hand}.",
};
// Runs row for row with NO_HIT_LEADS, because the same lead index is used on either table.
constexpr const char* PERFECT_LEADS[] = {
    "{winning pitcher} made some history on {weekday} by pitching a perfect game in his first big-league "
    "start. {winning team's} {his hand} baffled {losing team} all day witch his great stuff. What a way to "
    "begin a career!",
    "Age doesn't matter. At least {winning team's} {his hand} {winning pitcher} shares this opinion. The "
    "{age} year old pitched a perfect game against {losing team}, showing the great stuff that made him "
    "famous for years.",
    "{winning pitcher} had a historical performance against {losing team} on {weekday}, pitching a perfect "
    "game for his {season shutout ordinal} shutout of the season.",
    "It was an unbelievable day for {winning team's} {his hand} {winning pitcher}. The {age}-year old "
    "pitched a perfect game against {losing team} on {weekday}, showing that he may have a great career in "
    "front of him.",
    "{winning pitcher} had some fun again. REAL fun. {losing team} hitters did not. {winning team's} {his "
    "hand} pitched a perfect game for his {season shutout ordinal} shutout of the season. He now has {career "
    "shutouts} career shutouts in {career starts} games started.",
    "{winning team's} {his hand} {winning pitcher} is a really great pitcher. And he once again showed his "
    "stuff while making history, blanking {losing team} on no hits. ",
    "{winning team's} {his hand} {winning pitcher} made some history today, firing a perfect game against "
    "{losing team}. Their hitters found out the hard way that he is among the leagues top pitchers, never "
    "having a chance against his overpowering stuff.",
    "{losing team's} bats were sleeping. And {winning team's} {winning pitcher} gave them no chance at all "
    "to wake up. He was untouchable in firing a perfect game in his {season start ordinal} game started this "
    "season.",
    "{winning pitcher} had his best stuff going, and {losing team} hitters were chanceless. {winning team's} "
    "{his hand} fired a PERFECT GAME, his {season shutout ordinal} shutout of the season.",
    "Great things can happen when you throw strikes. And {winning pitcher} did so today, in a perfect game "
    "against {losing team}.",
    "With his best stuff going, {winning team's} {winning pitcher} overmatched the opposing hitters all day "
    "long. {losing team} had no chance, getting no baserunners at all against the {his hand}.",
};
// WriteStrikeoutSentence picks the row to suit the numbers: 0 for 16 or more strikeouts, 1 for 13
// to 15, 2 for 10 to 12. Below that, rows 3 and 4 fit any line, row 5 needs no walks at all, row 6
// six walks or more, and row 7 one to five.
constexpr const char* STRIKEOUT_SENTENCES[] = {
    "{pitcher's last name} {record} was really unbelievable, striking out {strikeouts} and walking {walks}, "
    "throwing {strikes} of {pitches} pitches for strikes.",
    "{pitcher's last name} {record} struck out an astounding {strikeouts} and walked {walks}, throwing "
    "{strikes} of {pitches} pitches for strikes.",
    "{pitcher's last name} {record} was overpowering, fanning {strikeouts} while walking {walks}, throwing "
    "{pitches} pitches.",
    "{pitcher's last name} {record} fanned {strikeouts} and walked {walks}, throwing {pitches} pitches.",
    "{pitcher's last name} {record} struck out {strikeouts} and walked {walks}, throwing {strikes} of "
    "{pitches} pitches for strikes.",
    "{pitcher's last name} {record} showed excellent control, walking nobody and fanning {strikeouts}.",
    "{pitcher's last name} {record} did not have perfect control, walking {walks}. He struck out "
    "{strikeouts}.",
    "{pitcher's last name} {record} struck out {strikeouts} and issued {walks} BB, throwing {strikes} of "
    "{pitches} pitches for strikes.",
};
// {star's game} brings its own full stop from StoryHitterGameLine. The rows that end in it
// therefore carry none, and the third row can begin a new sentence right after it.
constexpr const char* STAR_SENTENCES[] = {
    "{star} provided {winning team} with the offense {pitcher's last name} needed as he {star's game}",
    "{star} helped {pitcher's last name} at the plate, he {star's game}",
    ("{winning team's} {star's position} {star} {star's game} That was enough to support the brilliant "
     "performance of {pitcher's last name}."),
    "The hitting star for {winning team} was {star's position} {star}, he {star's game}",
};
// Used when the pitcher allowed no hit. In the fourth quote the literal is cut after the hex
// escape because the "e" that follows is itself a hex digit and would be read as part of the
// escape.
constexpr const char* QUOTES_LONG[] = {
    "'Today I just felt great. I had a good feeling while warming up, and I knew something special was about "
    "to happen.'",
    "'Well, the ball went where I wanted it. I was able to hit the corners with all of my pitches. I'm so "
    "happy that it was enough to pitch such a great game.'",
    "'My catcher called a very good game. I have to give credit to him. He was the main reason I "
    "accomplished this feat.'",
    "'I was able to keep\xB4"
    "em off balance. That certainly helped. What a day!'",
    "'Wow, what a nice day. I guess I had a good breakfast today. That's a dream coming true for me!'",
    "'I felt early that I was on top of my game. Fortunately I was able to keep that feeling the entire "
    "game.'",
    "'I hit the corners with all of my pitches. That helped a lot!'",
    "'Giving my team a chance to win is the most important thing for me. I was able to do it today, and it's "
    "especially nice to do it in such fashion.'",
    "'I really like to play baseball, and I love the way I was able to play it today. I still cannot believe "
    "I did it.'",
    "'They took some ugly cuts at my breaking stuff, so I kept throwing it. Fortunately they were not able "
    "to adjust in time.'",
};
// The recap takes these when the pitcher gave up at least one hit. The length of twenty is matched
// by the draw in StoryPitcherQuote.
constexpr const char* QUOTES[] = {
    "'Today I just felt fine. I had a good feeling while warming up.'",
    "'Well, the ball went where I wanted it. I was able to hit the corners with all of my pitches.'",
    "'My catcher called a very good game. I have to give credit to him.'",
    "'I was able to keep\xB4"
    "em off balance. That certainly helped.'",
    "'Wow, what a nice day. I guess I had a good breakfast today.'",
    "'I felt early that I was on top of my game. Fortunately I was able to keep that feeling the entire "
    "game.'",
    "'I hit the corners with all of my pitches. That helped a lot!'",
    "'Giving my team a chance to win is the most important thing for me. I was able to do it today.'",
    "'I really like to play baseball, and I love the way I was able to play it today.'",
    "'They took some ugly cuts at my breaking stuff, so I kept throwing it. Fortunately they were not able "
    "to adjust in time.'",
    "'I had my stuff going. Everything I tried worked. What a day!'",
    "'I didn't feel that I had good stuff while warming up. But it got better the more I threw the ball. I "
    "guess I was lucky.'",
    "'Things like that happen. You take the mound and everything works. My velocity was pretty good today "
    "and I guess it showed.'",
    "'Pitching a great game is always a good thing. And it doesn't get much better than today.'",
    "'I was hitting my spots. Now I'll start concentrating on my next start, and hopefully it will work "
    "again.'",
    "'I had a good grip on the ball today and I was able to put it where I wanted. That kept them out of "
    "balance.'",
    "'I'll have to give a lot of credit to my catcher. He put all the right fingers down today.'",
    "'Hey, that's my job! Everytime I take the mound I give the best I can. And my best stuff was too much "
    "for them today.'",
    "'That was one of the best games of my career. I had my stuff working very well today.'",
    "'Winning is the most important thing. And I gave my team all the support it needed!'",
};
// These texts count on at least one hit allowed, which the branch choice in WriteGameStory
// ensures, as a hitless game goes to the other tables. {hits allowed} is the bare number for forms
// like "3-hitter", {hits allowed words} the phrase, such as "3 hits".
constexpr const char* SHUTOUT_HEADLINES[] = {
    "{winning pitcher} shuts out {losing team} on {hits allowed words}",
    "{winning pitcher} dominates {losing team}, gives up just {hits allowed words}",
    "{winning pitcher} fires {hits allowed}-hitter against {losing team}",
    "{losing team} has no chance in a {hits allowed}-hitter by {winning pitcher}",
    "{winning pitcher} pitches {hits allowed}-hit shutout against {losing team}",
    "{winning pitcher} quiets {losing team} bats with shutout",
    "{winning pitcher} turns in great performance against {losing team}",
    "{winning pitcher} pitches his {season shutout ordinal} shutout of the season",
    "{winning pitcher} blanks {losing team} with a {hits allowed}-hitter",
};

// Lead paragraphs of the no-hitter and perfect-game branches, in this order.
enum : int {
    // The values are row numbers in both NO_HIT_LEADS and PERFECT_LEADS.
    NO_HIT_FIRST_START,
    NO_HIT_VETERAN,
    NO_HIT_SURPRISE,
    NO_HIT_YOUNGSTER,
    NO_HIT_ACE_1,
    // The three ace rows 4, 5 and 6 share one name, so the first routine row is 4 + 3 = 7. A draw
    // of 1 to 4, less one, then reaches rows 7 to 10.
    NO_HIT_ROUTINE_1 = NO_HIT_ACE_1 + 3,
};

// Lead paragraphs of the shutout branch, in this order.
enum : int {
    // The values are row numbers in SHUTOUT_LEADS. A and B mark the two sets between which
    // WriteShutoutOpening chooses once per story. Names without a letter serve both sets, except
    // the veteran, who belongs to set A, and the youngster, who belongs to set B.
    SHUTOUT_FIRST_START,
    SHUTOUT_VETERAN,
    SHUTOUT_YOUNGSTER,
    SHUTOUT_SURPRISE_A,
    SHUTOUT_SURPRISE_B,
    SHUTOUT_FIRST_SHUTOUT_A,
    SHUTOUT_FIRST_SHUTOUT_B,
    SHUTOUT_ACE_A1,
    SHUTOUT_ACE_B1,
    SHUTOUT_ACE_2,
    SHUTOUT_ACE_A3,
    SHUTOUT_ACE_B3,
    SHUTOUT_ROUTINE_A1,
    SHUTOUT_ROUTINE_B1,
    SHUTOUT_ROUTINE_A2,
    SHUTOUT_ROUTINE_B2,
    SHUTOUT_ROUTINE_A3,
    SHUTOUT_ROUTINE_B3,
    SHUTOUT_ROUTINE_4_GOOD,
    SHUTOUT_ROUTINE_4_UNEASY,
    SHUTOUT_ROUTINE_4_STRUGGLING,
    SHUTOUT_ROUTINE_A5,
    SHUTOUT_ROUTINE_B5,
};
// Has to stay in step with the constants above: an entry put in without its constant would shift
// each later text by one.
constexpr const char* SHUTOUT_LEADS[] = {
    "{winning pitcher} made some history on {weekday} by pitching a shutout in his first big-league start. "
    "{winning team's} {his hand} baffled {losing team} all day, allowing only {hits allowed words}. What a "
    "way to begin a career!", // First start
    "Age doesn't matter. At least {winning team's} {his hand} {winning pitcher} shares this opinion. The "
    "{age} year old pitched a {hits allowed}-hit shutout against {losing team}, recording his {season "
    "shutout ordinal} shutout of the season.", // Veteran
    "{winning team's} {his hand} {winning pitcher} didn't look unexperienced at all. The {age} year old "
    "pitched a {hits allowed}-hit shutout against {losing team}, recording his {season shutout ordinal} "
    "shutout of the season.", // Youngster
    "{winning pitcher} had an unexpectedly great performance against {losing team} on {weekday}, pitching a "
    "{hits allowed}-hitter for his {season shutout ordinal} shutout of the season.", // Surprise A
    "{winning pitcher}, usually uneffective, had a great performance against {losing team} on {weekday}, "
    "pitching a {hits allowed}-hitter for his {season shutout ordinal} shutout of the season.", // Surprise B
    "It was a great day for {winning team's} {his hand} {winning pitcher}. The {age}-year old recorded his "
    "first career shutout, a {hits allowed}-hitter, against {losing team} on {weekday}.", // First shutout A
    "{winning team's} {his hand} {winning pitcher} will never forget this day. The {age}-year old recorded "
    "his first career shutout, a {hits allowed}-hitter, against {losing team} on {weekday}.", // First shutout
                                                                                              // B
    "{winning pitcher} had some fun again. {losing team} hitters did not. {winning team's} {his hand} gave "
    "up just {hits allowed words} in his {season shutout ordinal} shutout of the season. He now has {career "
    "shutouts} career shutouts in {career starts} games started.", // Ace A1
    "{winning pitcher} took the mound and never left. And {losing team} hitters couldn't touch him at all. "
    "{winning team's} {his hand} gave up just {hits allowed words} in his {season shutout ordinal} shutout "
    "of the season. He now has {career shutouts} career shutouts in {career starts} games started.", // Ace B1
    "{winning team's} {his hand} {winning pitcher} is a great pitcher. And he once again showed his stuff, "
    "blanking {losing team} on just {hits allowed words}. It's his {season shutout ordinal} shutout this "
    "season, and the {career shutout ordinal} time he has done it in his career.", // Ace 2
    "Great days are rare. But not for {winning team's} {his hand} {winning pitcher}. {losing team} found out "
    "the hard way that he is among the leagues top pitchers, getting just {hits allowed words}. It's his "
    "{season shutout ordinal} shutout this season, and the {career shutout ordinal} time he has done it in "
    "his career.", // Ace A3
    "{winning team's} {his hand} {winning pitcher} is clearly one of the best pitchers in the game. {losing "
    "team} found out the hard way, getting just {hits allowed words}. {pitcher's last name} {season shutout "
    "ordinal} shutout this season was a masterpiece, as he was almost untouchable. He has now hurled {career "
    "shutouts} shutouts in his career.", // Ace B3
    "{losing team's} bats were sleeping. And {winning team's} {winning pitcher} gave them no chance to wake "
    "up. He gave up just {hits allowed words} in recording his {season shutout ordinal} shutout of the "
    "season.", // Routine A1
    "{losing team's} hitter were dominated by {winning team's} {winning pitcher}. He gave up just {hits "
    "allowed words} in recording his {season shutout ordinal} shutout of the season.", // Routine B1
    "{winning pitcher} had his best stuff going, and {losing team} hitters were chanceless. {winning team's} "
    "{his hand} fired a {hits allowed}-hitter, his {season shutout ordinal} shutout of the season.", // Routine
                                                                                                     // A2
    "{winning pitcher} had his best stuff going, and {losing team} hitters had nothing to cheer about. "
    "{winning team's} {his hand} pitched a {hits allowed}-hitter, his {season shutout ordinal} shutout of "
    "the season.", // Routine B2
    "Good things can happen when you throw strikes. And {winning pitcher} did so today, in a {hits "
    "allowed}-hit shutout against {losing team}.", // Routine A3
    "All you need to win is a dominating pitching performance. And {winning team's} {winning pitcher} did so "
    "today, in a {hits allowed}-hit shutout against {losing team}.", // Routine B3
    "{losing team's} offense is good, but {winning team's} {winning pitcher} was even better. The {his hand} "
    "fired his {season shutout ordinal} shutout of the season, a {hits allowed}-hitter.", // Routine 4 good
    "{losing team's} hitters looked uncomfortable, and {winning team's} {winning pitcher} didn't help them. "
    "The {his hand} fired his {season shutout ordinal} shutout of the season, a {hits allowed}-hitter.", // Routine
                                                                                                         // 4
                                                                                                         // uneasy
    "{losing team's} offense is struggling, and {winning team's} {winning pitcher} didn't help them. The "
    "{his hand} fired his {season shutout ordinal} shutout of the season, a {hits allowed}-hitter.", // Routine
                                                                                                     // 4
                                                                                                     // struggling
    "With his best stuff going, {winning team's} {winning pitcher} overmatched the opposing hitters all day "
    "long. {losing team} had no chance, collecting just {hits allowed words} against the {his hand}.", // Routine
                                                                                                       // A5
    "{winning team's} {winning pitcher} overmatched the opposing hitters all day long. {losing team} had no "
    "chance, collecting just {hits allowed words} against the {his hand}.", // Routine B5
};

// Printed only if the first man on base got there by a hit in the fifth inning or later, so that
// the no-hitter was alive until then.
constexpr const char* SHUTOUT_REMARKS[] = {
    "{runner} spoiled the bid for a no-hitter when he {hit verb} with {outs} in the {inning ordinal} inning.",
    ("The bid for a no-hitter was broken up when {runner} {hit verb} with {outs} in the {inning ordinal} "
     "inning."),
    "With {outs} in the {inning ordinal} inning {runner} {hit verb} to break up the no-hitter.",
};
// The counterpart for a no-hitter: the first man on base walked or was hit by a pitch, the two
// ways {reach verb} can express.
constexpr const char* NO_HIT_REMARK = "{runner} spoiled the bid for a perfect game when he {reach verb} with "
                                      "{outs} in the {inning ordinal} inning.";
constexpr const char* PERFECT_REMARK =
    "The crowd of {attendance} gave him a standing ovation when teammates carried "
    "him off the field on their shoulders.";

constexpr const char* SCORE_FINAL = "The final score of the game was {winner runs}-{loser runs}.";
// {run word} turns singular for a 1-0 win, which reads "1 run", and is "runs" from two up.
constexpr const char* SCORE_RUNS = "{winning team} scored {winner runs} {run word} on {winner hits} hits.";
constexpr const char* SCORE_RECORD = "{winning team} improved it's record to {wins after}-{losses}, scoring "
                                     "{winner runs} {run word} on {winner hits} hits.";

// Indexed by the way on base less one: kind 1 prints "singled" and kind 4 "homered".
constexpr const char* HIT_VERBS[] = {"singled", "doubled", "tripled", "homered"};
// Indexed by the outs directly, so they must be 0, 1 or 2 before this is read.
constexpr const char* OUTS_WORDS[] = {"no outs", "one out", "two outs"};

// Nine innings of three outs, 9 x 3 = 27, with nobody reaching base.
constexpr int PERFECT_GAME_BATTERS = 27;
// When the first baserunner came before the fifth inning, the story leaves out the remark on the
// spoiled bid.
constexpr int REMARK_FROM_INNING = 5;
// The last of the four hit kinds, which follow the order of HIT_VERBS. Comparing with it separates
// hits from the other ways on base.
constexpr int WAY_HOME_RUN = 4;
constexpr int WAY_WALK = 5;
constexpr int WAY_HIT_BY_PITCH = 6;

// NoHitter and PerfectGame share WriteNoHitOpening and differ in the tables and the remark they
// take there. Shutout has an opening of its own.
enum class CRecapBranch { Shutout, NoHitter, PerfectGame };

// One recap being written: the game, its sides and the values its brace words print.
class CGameRecap {
public:
    // The winner must be 0 or 1, since the loser is found as 1 - winner, and both team pointers
    // must be set because they are dereferenced here. The object keeps references, so the game,
    // teams and pitcher have to outlive it.
    CGameRecap(CGameState& game, int winner, CPlayer& pitcher)
        : m_game(game), m_winner(winner), m_loser(1 - winner), m_winningTeam(*game.m_teams[winner]),
          m_losingTeam(*game.m_teams[1 - winner]), m_pitcher(pitcher) {}

    void Write(CRecapBranch branch);

private:
    std::optional<std::string> Word(std::string_view word) const;
    // The words are looked up during this call, so whatever a pattern names, such as the star or
    // the runner, has to be set before it is appended.
    void Append(std::string_view pattern) const {
        AppendStoryText(ExpandStoryText(pattern, [this](std::string_view w) { return Word(w); }));
    }
    // Fills the brace words as Append does, but the result goes to the header and not into the
    // story text.
    void WriteHeadline(std::string_view pattern) const {
        m_header.WriteHeadline(ExpandStoryText(pattern, [this](std::string_view w) { return Word(w); }));
    }
    void WriteNoHitOpening(CRecapBranch branch);
    void WriteShutoutOpening();
    void WriteQuote() const;
    void WriteStrikeoutSentence() const;
    void WriteStarSentence();
    void WriteScoreSentence() const;
    // The losing side's first baserunner and how he got on, for the remarks; false when
    // the entry names no player or holds a way or outs outside the tables.
    bool TakeFirstBaserunner();

    CGameState& m_game;
    int m_winner;
    int m_loser;
    CTeam& m_winningTeam;
    CTeam& m_losingTeam;
    CPlayer& m_pitcher;
    CStoryHeader m_header;
    // Null until WriteStarSentence finds a hitter. The {star} words dereference it, so no pattern
    // that uses them may be appended earlier.
    const CPlayer* m_star = nullptr;
    // Set by TakeFirstBaserunner even when that returns false. The return value, not this pointer,
    // tells whether a remark may be written.
    const CPlayer* m_runner = nullptr;
    int m_runnerWay = 0;
};

// The choice of leads reads a low grade as weak and a high one as strong: 4 or less can bring the
// surprise texts, 8 or more the ace texts.
int EraGrade(const CPlayer& pitcher) { return pitcher.m_pitchingDisplayGrades[0]; }

// Suits patterns like "walking {walks}", where a zero then reads "walking none".
std::string CountOrNone(int count) { return count == 0 ? std::string("none") : IntToString(count); }

// Compares the word with each name in turn and gives nullopt for one it doesn't know, so the names
// must match the patterns letter for letter, spaces and possessives included. The pitcher's season
// and career figures are printed as they stand. They must already include this game, as the leads
// take a career count of 1 for a first start.
std::optional<std::string> CGameRecap::Word(std::string_view word) const {
    const CPitchingLine& line = m_pitcher.m_gamePitching;
    const CFirstBaserunner& first = m_game.m_firstBaserunner[m_loser];
    if (word == "winning pitcher")
        return StoryPlayerFullName(m_pitcher);
    if (word == "pitcher's last name")
        return StoryPlayerLastName(m_pitcher);
    if (word == "his hand")
        return StoryThrowingHandWord(m_pitcher);
    if (word == "winning team")
        return StoryTeamName(m_winningTeam);
    if (word == "winning team's")
        return StoryTeamPossessive(m_winningTeam);
    if (word == "losing team")
        return StoryTeamName(m_losingTeam);
    if (word == "losing team's")
        return StoryTeamPossessive(m_losingTeam);
    // Takes team 1 whether it won or lost: the dateline goes by the home side, not by the winner.
    if (word == "home team in capitals")
        return ToUpperLatin1(StoryTeamName(*m_game.m_teams[1]));
    if (word == "weekday")
        return StoryWeekdayName();
    if (word == "age")
        return IntToString(m_pitcher.m_age);
    if (word == "season start ordinal")
        return StoryOrdinal(m_pitcher.m_seasonPitching.m_gamesStarted);
    if (word == "season shutout ordinal")
        return StoryOrdinal(m_pitcher.m_seasonPitching.m_shutouts);
    if (word == "career shutouts")
        return IntToString(GetCareerShutouts(m_pitcher));
    if (word == "career shutout ordinal")
        return StoryOrdinal(GetCareerShutouts(m_pitcher));
    if (word == "career starts")
        return IntToString(GetCareerGamesStarted(m_pitcher));
    if (word == "attendance")
        return IntToString(m_game.m_attendance);
    if (word == "hits allowed")
        return IntToString(line.m_hits);
    if (word == "hits allowed words")
        return StoryHitsAllowedText(m_pitcher);
    if (word == "runner")
        return m_runner != nullptr ? StoryPlayerFullName(*m_runner) : std::string();
    if (word == "hit verb")
        return m_runnerWay >= 1 && m_runnerWay <= WAY_HOME_RUN ? std::string(HIT_VERBS[m_runnerWay - 1])
                                                               : std::string();
    // Every kind except a walk reads as hit by a pitch, so a pattern may use this word only after
    // the kind has been tested.
    if (word == "reach verb")
        return std::string(m_runnerWay == WAY_WALK ? "walked" : "was hit by a pitch");
    // After a walk or a hit batsman, one or two outs print as a number, "2 away". A hit, or any
    // way on base with nobody out, takes the table's words, "two outs" or "no outs". The table
    // index is not checked here; TakeFirstBaserunner does that before a remark is appended.
    if (word == "outs")
        return m_runnerWay >= WAY_WALK && first.m_outs > 0 ? IntToString(first.m_outs) + " away"
                                                           : std::string(OUTS_WORDS[first.m_outs]);
    if (word == "inning ordinal")
        return StoryOrdinal(first.m_inning);
    if (word == "record")
        return StoryPitcherRecord(m_pitcher);
    if (word == "strikeouts")
        return CountOrNone(line.m_strikeouts);
    if (word == "walks")
        return CountOrNone(line.m_walks);
    if (word == "pitches")
        return IntToString(m_pitcher.m_gamePitches);
    if (word == "strikes")
        return IntToString(m_pitcher.m_gameStrikes);
    if (word == "star")
        return StoryPlayerFullName(*m_star);
    if (word == "star's position")
        return StoryPositionWord(StoryStartingPosition(*m_star));
    if (word == "star's game")
        return StoryHitterGameLine(*m_star);
    if (word == "winner runs")
        return IntToString(m_game.m_runs[m_winner]);
    if (word == "loser runs")
        return IntToString(m_game.m_runs[m_loser]);
    if (word == "winner hits")
        return IntToString(m_game.m_hits[m_winner]);
    if (word == "run word")
        return std::string(m_game.m_runs[m_winner] >= 2 ? "runs" : "run");
    // Adds this win to the stored count, so the recap has to be written before the game enters the
    // team's record. A club stored at 50-30 reads 51-30. The losses need no change, as this team
    // won.
    if (word == "wins after")
        return IntToString(m_winningTeam.m_wins + 1);
    if (word == "losses")
        return IntToString(m_winningTeam.m_losses);
    return std::nullopt;
}

// Reads the entry of the losing side, whose batters faced the winning pitcher. The remarks may be
// expanded only after a true result, because the outs and the kind go on to index word tables. A
// walk with one out in the sixth gives true; the same walk in the fourth gives false, and the
// story simply goes on without a remark.
bool CGameRecap::TakeFirstBaserunner() {
    const CFirstBaserunner& first = m_game.m_firstBaserunner[m_loser];
    m_runner = PlayerById(first.m_playerId);
    m_runnerWay = first.m_kind;
    return m_runner != nullptr && first.m_kind >= 1 && first.m_kind <= WAY_HIT_BY_PITCH &&
           first.m_outs >= 0 && first.m_outs <= 2 && first.m_inning >= REMARK_FROM_INNING;
}

void CGameRecap::WriteNoHitOpening(CRecapBranch branch) {
    const bool perfect = branch == CRecapBranch::PerfectGame;
    const auto& headlines = perfect ? PERFECT_HEADLINES : NO_HIT_HEADLINES;
    const auto& leads = perfect ? PERFECT_LEADS : NO_HIT_LEADS;
    // RandomInt counts from 1, so one is taken off to get the index. The same holds for the other
    // table draws below.
    WriteHeadline(headlines[RandomInt(5) - 1]);
    m_header.AppendStoryLine(" ");
    Append("{home team in capitals} - ");

    // The first test that fits decides, so the order matters. Past his first start, a pitcher of
    // 38 with grade 9 is told as a veteran, and one of 21 with grade 3 gets the surprise text and
    // not the youngster's. The ace texts need grade 8 or better and at least two wins this season.
    // Everyone left over gets one of the four routine rows.
    int lead = NO_HIT_ROUTINE_1;
    if (GetCareerGamesStarted(m_pitcher) == 1)
        lead = NO_HIT_FIRST_START;
    else if (m_pitcher.m_age >= 37)
        lead = NO_HIT_VETERAN;
    else if (EraGrade(m_pitcher) <= 4)
        lead = NO_HIT_SURPRISE;
    else if (m_pitcher.m_age <= 22)
        lead = NO_HIT_YOUNGSTER;
    else if (EraGrade(m_pitcher) >= 8 && m_pitcher.m_seasonPitching.m_wins >= 2)
        lead = NO_HIT_ACE_1 + RandomInt(3) - 1;
    else
        lead = NO_HIT_ROUTINE_1 + RandomInt(4) - 1;
    Append(leads[lead]);

    // A perfect game has no baserunner to name, so it closes with the crowd and returns before the
    // lookup.
    if (perfect) {
        Append(PERFECT_REMARK);
        return;
    }
    // The kind is tested after the call because the call is what sets it, and && keeps that order.
    // Other kinds have no fitting {reach verb} and get no remark.
    if (TakeFirstBaserunner() && (m_runnerWay == WAY_WALK || m_runnerWay == WAY_HIT_BY_PITCH))
        Append(NO_HIT_REMARK);
}

void CGameRecap::WriteShutoutOpening() {
    WriteHeadline(SHUTOUT_HEADLINES[RandomInt(9) - 1]);
    m_header.AppendStoryLine(" ");
    Append("{home team in capitals} - ");

    // One draw fixes the set for all the tests below. Set A looks for veterans of 37 and over, set
    // B for youngsters of 22 and under. A pitcher of 39 in set B therefore passes on to the grade
    // test.
    const bool setA = RandomInt(2) == 1;
    const int careerStarts = GetCareerGamesStarted(m_pitcher);
    const int careerShutouts = GetCareerShutouts(m_pitcher);
    const int grade = EraGrade(m_pitcher);
    // The surprise limit depends on the set as well. A pitcher of 30 with grade 3 is a surprise in
    // set A, while set B, which stops at 2, goes on to ask whether this is his first career
    // shutout. That question comes before the ace test, so even a grade 9 pitcher gets the
    // first-shutout text when it applies.
    int lead = 0;
    if (careerStarts == 1)
        lead = SHUTOUT_FIRST_START;
    else if (setA ? m_pitcher.m_age >= 37 : m_pitcher.m_age <= 22)
        lead = setA ? SHUTOUT_VETERAN : SHUTOUT_YOUNGSTER;
    else if (setA ? grade <= 4 : grade <= 2)
        lead = setA ? SHUTOUT_SURPRISE_A : SHUTOUT_SURPRISE_B;
    else if (careerShutouts == 1)
        lead = setA ? SHUTOUT_FIRST_SHUTOUT_A : SHUTOUT_FIRST_SHUTOUT_B;
    else if (grade >= 8 && m_pitcher.m_seasonPitching.m_wins >= 2) {
        // Draws 1 and 3 have a wording for each set, while draw 2 gives both sets the same text.
        static constexpr int ACE_A[] = {SHUTOUT_ACE_A1, SHUTOUT_ACE_2, SHUTOUT_ACE_A3};
        static constexpr int ACE_B[] = {SHUTOUT_ACE_B1, SHUTOUT_ACE_2, SHUTOUT_ACE_B3};
        lead = (setA ? ACE_A : ACE_B)[RandomInt(3) - 1];
    } else {
        // A draw of 4 is handled apart, because its text depends on the losing team's batting
        // average and not on the set: .310 is told as good, .275 as uncomfortable and .240 as
        // struggling.
        const int draw = RandomInt(5);
        if (draw == 4) {
            const double average = m_losingTeam.m_battingTotals.m_avg;
            lead = average > 0.300    ? SHUTOUT_ROUTINE_4_GOOD
                   : average >= 0.250 ? SHUTOUT_ROUTINE_4_UNEASY
                                      : SHUTOUT_ROUTINE_4_STRUGGLING;
        } else {
            // The 0 in fourth place only holds the fifth text at index 4. It is never read, since
            // a draw of 4 takes the other path.
            static constexpr int ROUTINE_A[] = {SHUTOUT_ROUTINE_A1, SHUTOUT_ROUTINE_A2, SHUTOUT_ROUTINE_A3, 0,
                                                SHUTOUT_ROUTINE_A5};
            static constexpr int ROUTINE_B[] = {SHUTOUT_ROUTINE_B1, SHUTOUT_ROUTINE_B2, SHUTOUT_ROUTINE_B3, 0,
                                                SHUTOUT_ROUTINE_B5};
            lead = (setA ? ROUTINE_A : ROUTINE_B)[draw - 1];
        }
    }
    Append(SHUTOUT_LEADS[lead]);

    // The entry tells of the first baserunner, not of the first hit. If a walk came first, it
    // doesn't say when the first hit fell, so the remark is dropped. The kind is already known to
    // lie between 1 and 6, and this test leaves the hits, 1 to 4.
    if (TakeFirstBaserunner() && m_runnerWay <= WAY_HOME_RUN)
        Append(SHUTOUT_REMARKS[RandomInt(3) - 1]);
}

void CGameRecap::WriteQuote() const {
    // Only the chosen side of the conditional runs, so a single quote is drawn.
    AppendStoryText(m_pitcher.m_gamePitching.m_hits > 0 ? StoryPitcherQuote() : StoryPitcherQuoteLong());
}

void CGameRecap::WriteStrikeoutSentence() const {
    // Drawn on every call, even when ten or more strikeouts settle the sentence without it, so the
    // random sequence moves on by the same step either way.
    const int draw = RandomInt(3);
    const int strikeouts = m_pitcher.m_gamePitching.m_strikeouts;
    const int walks = m_pitcher.m_gamePitching.m_walks;
    int sentence = 0;
    // The highest limit comes first, so 14 strikeouts stop at row 1. Below ten, a draw of 1 or 2
    // gives row 3 or 4, and a draw of 3 goes by the walks: none gives row 5, two give row 7 and
    // six give row 6.
    if (strikeouts >= 16)
        sentence = 0;
    else if (strikeouts >= 13)
        sentence = 1;
    else if (strikeouts >= 10)
        sentence = 2;
    else if (draw < 3)
        sentence = 2 + draw;
    else
        sentence = walks == 0 ? 5 : walks >= 6 ? 6 : 7;
    Append(STRIKEOUT_SENTENCES[sentence]);
}

void CGameRecap::WriteStarSentence() {
    // The feats pass after the game walks the winners in this order.
    g_sortDescending = 1;
    // Reorders the team's own list, not a copy, so this call has an effect beyond the sentence and
    // must run even if no star is named. The direction is not an argument; it is the global set
    // just before.
    ShellSortObjects(m_winningTeam.m_players, ComparePlayersGameScore);
    // The first hitter in the sorted list becomes the star. Pitchers and empty places are passed
    // over, so the winning pitcher is never named as his own help at the plate, however high his
    // score.
    for (const CPlayer* player : m_winningTeam.m_players) {
        if (player != nullptr && player->m_isPitcher == 0) {
            m_star = player;
            break;
        }
    }
    // Without a hitter in the list the sentence is left out, since its words would dereference a
    // null star.
    if (m_star != nullptr)
        Append(STAR_SENTENCES[RandomInt(4) - 1]);
}

void CGameRecap::WriteScoreSentence() const {
    switch (RandomInt(3)) {
    case 1:
        Append(SCORE_FINAL);
        break;
    case 2:
        Append(SCORE_RUNS);
        break;
    default:
        // In the postseason a draw of 3 adds no sentence at all, as this text speaks of the
        // win-loss record. Without a league object the game counts as regular season and the
        // record is written.
        if (!(g_league && g_league->m_isPostseason))
            Append(SCORE_RECORD);
        break;
    }
}

// The order is binding: the header is begun before the headline goes into it, all sentences are
// appended before WriteStoryBody is called with the header, and publishing comes last. Appending
// after the body has been written would come too late for this story.
void CGameRecap::Write(CRecapBranch branch) {
    m_header.BeginNextStory();
    m_header.m_teamIndex = m_winningTeam.m_number;
    m_header.m_playerId = m_pitcher.m_id;

    if (branch == CRecapBranch::Shutout)
        WriteShutoutOpening();
    else
        WriteNoHitOpening(branch);

    // The flip is stored because it is asked twice. Exactly one of the two tests writes the quote,
    // either before or after the strikeout sentence.
    const bool quoteFirst = CoinFlip();
    if (quoteFirst)
        WriteQuote();
    WriteStrikeoutSentence();
    if (!quoteFirst)
        WriteQuote();
    WriteStarSentence();
    WriteScoreSentence();

    WriteStoryBody(m_header);
    m_header.PublishStory();
}

} // namespace

// The player matters only for the three-homer story; the recap takes its pitcher from the game. An
// unknown kind, an absent team or winning pitcher, or a score with no leader returns before a
// header is begun, so no half-built story is left behind.
void WriteGameStory(int kind, CGameState& game, CPlayer* player) {
    if (kind == GAME_STORY_KIND_THREE_HOMERS) {
        if (player != nullptr)
            WriteThreeHomerStory(game, *player);
        return;
    }
    if (kind != GAME_STORY_KIND_RECAP || !game.m_teams[0] || !game.m_teams[1] ||
        game.m_winningPitcher == nullptr)
        return;
    int winner = 0;
    if (game.IsLeading(0))
        winner = 0;
    else if (game.IsLeading(1))
        winner = 1;
    else
        return;
    CPlayer& pitcher = *game.m_winningPitcher;
    const CPitchingLine& line = pitcher.m_gamePitching;
    // Hits come first: a single one makes it a shutout story, whatever else happened. Without a
    // hit, one walk, one hit batsman, one error by the winners or a 28th batter makes it a
    // no-hitter, so 27 batters faced with an error is not perfect. Exactly 27 with none of these
    // is the perfect game.
    CRecapBranch branch = CRecapBranch::Shutout;
    if (line.m_hits > 0)
        branch = CRecapBranch::Shutout;
    else if (line.m_walks > 0 || line.m_hitBatsmen > 0 || line.m_battersFaced > PERFECT_GAME_BATTERS ||
             game.m_errors[winner] > 0)
        branch = CRecapBranch::NoHitter;
    else if (line.m_battersFaced == PERFECT_GAME_BATTERS)
        branch = CRecapBranch::PerfectGame;
    else
        return; // only a no-hitter its pitcher lost leads here: nothing to tell of the winner
    // The recap lives for this one statement, so no star or runner is carried from one story to
    // the next.
    CGameRecap(game, winner, pitcher).Write(branch);
}

// The ranges here and in StoryPitcherQuote, 10 and 20, are the lengths of their tables. A wider
// draw would read past the end.
std::string StoryPitcherQuoteLong() { return QUOTES_LONG[RandomInt(10) - 1]; }
std::string StoryPitcherQuote() { return QUOTES[RandomInt(20) - 1]; }

// Joins an opening with the phrases that apply, in the order homers, doubles, runs, RBI. Three
// hits in four at-bats with one homer, two runs and three RBI can give "went 3 for 4, hitting a
// homerun, scoring twice and driving in 3 runs." The text has no subject, so the caller's sentence
// must name the player first.
std::string StoryHitterGameLine(const CPlayer& player, bool withHomeRuns) {
    const CBattingLine& line = player.m_gameBatting;
    const int hits = line.m_hits;
    const int atBats = line.m_atBats;
    std::string text = ExpandStoryText(STORY_GAME_OPENINGS[RandomInt(6) - 1],
                                       [&](std::string_view word) -> std::optional<std::string> {
                                           if (word == "H")
                                               return IntToString(hits);
                                           if (word == "AB")
                                               return IntToString(atBats);
                                           if (word == "hit word")
                                               return std::string(hits <= 1 ? "hit" : "hits");
                                           return std::nullopt;
                                       });
    // The bounds keep the index inside the table; a count beyond it is left unsaid. Passing false
    // for withHomeRuns suits a caller that tells of the homers itself.
    if (withHomeRuns && line.m_homeRuns >= 1 && line.m_homeRuns <= 4)
        text += STORY_HOME_RUN_PHRASES[line.m_homeRuns - 1][RandomInt(3) - 1];
    if (line.m_doubles >= 1 && line.m_doubles <= 5)
        text += STORY_DOUBLES_PHRASES[line.m_doubles - 1][RandomInt(3) - 1];
    if (line.m_runs >= 2 && line.m_runs <= 5)
        text += STORY_RUNS_PHRASES[line.m_runs - 2][RandomInt(3) - 1];
    // One RBI is not mentioned, and there is no upper limit, since the number is printed and not
    // looked up.
    if (line.m_rbi >= 2) {
        const int rbi = line.m_rbi;
        text += ExpandStoryText(STORY_RBI_PHRASES[RandomInt(3) - 1],
                                [rbi](std::string_view word) -> std::optional<std::string> {
                                    if (word == "RBI")
                                        return IntToString(rbi);
                                    return std::nullopt;
                                });
    }
    // The text ends in a comma when neither the runs nor the RBI phrase was added: "went 1 for 4,"
    // becomes "went 1 for 4." Otherwise the full stop is appended. The test for empty text comes
    // first because back() must not be called on an empty string.
    if (!text.empty() && text.back() == ',')
        text.back() = '.';
    else
        text += '.';
    return text;
}

// Gives wins, then losses, such as "(12-4)", straight from the season line, without adding the
// game at hand.
std::string StoryPitcherRecord(const CPlayer& player) {
    return "(" + IntToString(player.m_seasonPitching.m_wins) + "-" +
           IntToString(player.m_seasonPitching.m_losses) + ")";
}

// Any count below two reads "one hit", zero included, so it should be asked only for a pitcher who
// gave up a hit. The recap keeps to that, as only the shutout tables use the word.
std::string StoryHitsAllowedText(const CPlayer& player) {
    const int hits = player.m_gamePitching.m_hits;
    return hits < 2 ? std::string("one hit") : IntToString(hits) + " hits";
}
