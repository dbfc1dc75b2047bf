/*
 * Turns a batter's home runs in a won game into a newspaper story by drawing sentence patterns
 * from tables and filling in their brace words. CHitterStory is the frame: it settles the two
 * sides once, answers the shared words and owns the header. The sentences do not pass through its
 * members but collect in the story kit's global body, so one story must be published or discarded
 * before the next begins. WriteThreeHomerStory runs the order: Begin, lead, home run details,
 * optional remarks, Publish. Which draws are made depends on earlier results, so moving a
 * condition or a draw changes the random sequence that follows.
 */
#include "news/ThreeHomerStory.h"

#include <algorithm>

#include "common/helpers.h"
#include "engine/GameState.h"
#include "league/CareerTotals.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Ratings.h"
#include "league/SeasonFeats.h"
#include "league/Team.h"
#include "league/texttables.h"
#include "news/GameRecapStory.h"
#include "news/HitDetails.h"

namespace {

// Drawn with a literal 15 in WriteThreeHomerStory, so a row added or removed here needs that
// number changed too. "count" and "HR" are the story's own words; the rest come from
// CHitterStory::Word.
constexpr const char* HEADLINES[] = {
    "{name} homers {count} times against {opponent}",
    "{team's} {name} goes deep {count} times",
    "{team's} {name} has great day, hits {count} longballs",
    "{name} punishes {opponent} with {count} dingers",
    "{name} found the stroke, smashes {count} homers",
    "{team's} {name} clears fence {count} times",
    "{team's} {name} slams {count} taters",
    "{team's} {name} unloads {count} times",
    "{name} knocks lights out with {count} homeruns",
    "{name} slams {HR} HR",
    "{name} blisters {count} bombs",
    "{name} pounds {count} dingers",
    "{name} clubs {count} rockets",
    "{name} parks {count} against {opponent}",
    "{name} on fire, crushes {count}",
};

// Stands in the young table at rows 0 and 4, which doubles its chance there, and once more in the
// veteran table at row 4.
constexpr const char* YOUNG_LEAD_1 =
    "{name} was in a groove, and the results spoke for themselves. He powered {team} to a {W}-{L} win "
    "over {opponent} by homering {count} times.";
// The order of the rows matters: rows 0 to 5 are open to a batter of any strength, rows 6 to 9
// praise him as a slugger and are reached only through the grade test in WriteThreeHomerStory.
constexpr const char* YOUNG_LEADS[] = {
    YOUNG_LEAD_1,
    "{name} powered {team} to a {W}-{L} win over {opponent}. He did it in style by homering {count} times.",
    "{team} beat {opponent} {W}-{L}, but that was not the real story of the game. {name} was, as he went "
    "deep {count} times.",
    "Hitting a homerun is fine, but hitting {count} of them in one game is something special. {team's} "
    "{position} {name} accomplished that feat in a {W}-{L} win over {opponent}.",
    YOUNG_LEAD_1,
    "Hitting homeruns is one of the most difficult things in sports. To hit {count} of them in one game is "
    "almost sensational. {team's} {position} {name} accomplished that feat in a {W}-{L} win over "
    "{opponent}.",
    "{team's} {position} {name} showed the world why he is one of the most amazing sluggers in a {W}-{L} "
    "win over {opponent}. He almost knockes the cover off the ball, resulting in {count} homeruns.",
    "{name} can hit'em a long way, and {opponent} pitchers couldn't smile about that today. {team's} "
    "{position} unloaded {count} bombs, adding to his reputation of being one of the best power hitters in "
    "the game.",
    "{name} beat {opponent}, but he did it without mercy, playing like a one man wrecking crew. {team's} "
    "{position} slugged {count} homeruns, once again proving that he is among the elite sluggers.",
    "{team's} {position} {name} flexed his muscles and displayed his tremendous power, homering {count} "
    "times in a {W}-{L} win over {opponent}.",
};

// Ten rows under one draw, with no part set aside for sluggers. The row number still counts
// afterwards, as a row above 5 brings the final score sentence.
constexpr const char* VETERAN_LEADS[] = {
    "{name} doesn't try and think about the fact that retirement is looming. He powered {team} to a "
    "{W}-{L} win over {opponent} by homering {count} times.",
    "{name} powered {team} to a {W}-{L} win over {opponent}. He did it in style by homering {count} "
    "times, and showed the crowd of {crowd} that old men can still play the ballgame.",
    "{team} beat {opponent} {W}-{L}, but that was not the real story of the game. {name} was, as he went "
    "deep {count} times.",
    "Hitting a homerun is fine, but hitting {count} of them in one game is something special. {team's} "
    "{position} {name} accomplished that feat at age {age}, in a {W}-{L} win over {opponent}.",
    YOUNG_LEAD_1,
    "{count} dingers in one game is certainly something special, especially for {name} who did it against "
    "{opponent}, at age {age}!",
    "Old men can't play baseball? Tell that to {name} who tonight defied logic, and slammed {count} jacks.",
    "{name} doesn't try and think about the fact that retirement is looming, today he defied time with his "
    "{count} homeruns in a {W}-{L} win over {opponent}.",
    "{team's} {name} has played the game for ages, now he's finally rewarded with such a prominent feat. He "
    "hit {count} homeruns in a {W}-{L} win over {opponent}.",
    "When you're in a zone, age does not matter. {name} showed {opponent} that he still has the thunder in "
    "his bat, driving {count} balls over the outfield wall!",
};

// The size comes from the constant that goes with the form pool, not from the rows. More rows than
// the constant do not compile, but fewer leave null pointers at the end that a draw could reach,
// so change both together.
constexpr const char* HOME_RUN_SENTENCES[STORY_HOME_RUN_FORMS] = {
    "His {nth} blast, a {kind} off {pitcher} in the {inning} inning, landed an estimated {feet} feet from "
    "home plate.",
    "Number {number} in the {inning} inning, a shot estimated {feet} at feet, cleared the wall in {zone}.",
    "A pitch from {pitcher} in the {inning} inning left his bat for a {kind}, landing {feet} feet from home "
    "plate in {zone}.",
    "His {nth} shot, off {pitcher} in the {inning} inning, was a {kind} and cleared the fence in {zone}.",
    "A {feet} feet drive to {zone} marked his {nth} bomb, a {kind} off {pitcher} in the {inning} inning.",
    "In the {inning} inning he unloaded a {kind} off {pitcher}.",
    "His {nth} shot, a {kind} off {pitcher} in the {inning} inning, cleared the fence in {zone}.",
};

// Appended without expansion, so a brace word put in here would be printed as written.
constexpr const char* WINNING_REMARKS[] = {
    "That one even won the game for his team!",
    "His final homerun proved to be the game winner as well!",
    "His final blast of the game capped his performance as it won the game, setting the crowd on fire!",
};

constexpr const char* SEASON_SENTENCES[] = {
    "So far this season he is batting {avg} with {season HR} homers and {season RBI} RBI.",
    "His homerun total this year is {season HR}, along with {season RBI} RBI.",
    "In {career AB} career at bats, he has hit {career HR} homeruns and collected {career RBI} RBI.",
};

// The number 3 is fixed in the text, which is why the remark is tried only for a game of exactly
// three home runs.
constexpr const char* PREVIOUS_REMARKS[] = {
    "{previous} was the last player to hit 3 homeruns in a game, doing it {month}/{day}/{year}.",
    "On {month}/{day}/{year}, {previous} was the last player to hit 3 dingers in a single game.",
};

// The scores are the winner's, whichever side the hitter is on. The third row prints the team's
// wins and losses as they stand when the story is written.
constexpr const char* FINAL_SCORES[] = {
    "The final score of the game was {W}-{L}.",
    "{winner} scored {W} {run word} on {winner hits} hits.",
    "{winner} improved it's record to {wins}-{losses}, scoring {W} {run word} on {winner hits} hits.",
};

// Inclusive: a batter of 35 still gets a young lead, one of 36 a veteran lead.
constexpr int YOUNG_UP_TO_AGE = 35;
constexpr int SLUGGER_GRADE = 9;
// These three marks must be passed, not just reached: 2500 hits do not bring the remark, 2501 do.
// One of the three is enough.
constexpr int HALL_OF_FAME_HITS = 2500;
constexpr int HALL_OF_FAME_HOME_RUNS = 500;
constexpr int HALL_OF_FAME_RBI = 1000;

// Without a league the answer is false, so the season sentences are then written.
bool IsPostseason() { return g_league && g_league->m_isPostseason != 0; }

} // namespace

// Keeps references to the game and the hitter, so both must outlive the story. A missing team or a
// level score leaves m_winner at -1, and a hitter found on neither side leaves m_side at -1;
// callers must ask IsReady() before using the other members.
CHitterStory::CHitterStory(CGameState& game, const CPlayer& hitter) : m_game(game), m_hitter(hitter) {
    if (!game.m_teams[0] || !game.m_teams[1])
        return;
    if (game.IsLeading(0))
        m_winner = 0;
    else if (game.IsLeading(1))
        m_winner = 1;
    for (int side : {0, 1}) {
        const auto& players = game.m_teams[side]->m_players;
        // Players are matched by id, not by address, so a copy of the player's record is found as
        // well. Empty places in the list are skipped.
        if (std::any_of(players.begin(), players.end(),
                        [&](const CPlayer* p) { return p != nullptr && p->m_id == hitter.m_id; })) {
            m_side = side;
            break;
        }
    }
}

// Needs IsReady(): the teams are looked up with m_side and m_winner before the first shared word
// is compared, and -1 would index outside the array. A word not known here is passed on to
// StoryBatterWord.
std::optional<std::string> CHitterStory::Word(std::string_view word, const CStoryWords& own) const {
    // The default argument is an empty function, and calling one throws, hence the test. A value
    // from own wins over a shared word of the same name.
    if (own) {
        if (auto value = own(word))
            return value;
    }
    const CTeam& team = *m_game.m_teams[m_side];
    const CTeam& opponent = *m_game.m_teams[1 - m_side];
    const CTeam& winner = *m_game.m_teams[m_winner];
    if (word == "name")
        return StoryPlayerFullName(m_hitter);
    if (word == "team")
        return StoryTeamName(team);
    if (word == "team's")
        return StoryTeamPossessive(team);
    if (word == "opponent")
        return StoryTeamName(opponent);
    if (word == "opponent's")
        return StoryTeamPossessive(opponent);
    // Side 1 is the home team, whether or not the hitter plays for it.
    if (word == "HOME")
        return ToUpperLatin1(StoryTeamName(*m_game.m_teams[1]));
    if (word == "W")
        return IntToString(m_game.m_runs[m_winner]);
    if (word == "L")
        return IntToString(m_game.m_runs[1 - m_winner]);
    if (word == "winner")
        return StoryTeamName(winner);
    if (word == "winner hits")
        return IntToString(m_game.m_hits[m_winner]);
    if (word == "run word")
        return std::string(m_game.m_runs[m_winner] < 2 ? "run" : "runs");
    if (word == "wins")
        return IntToString(winner.m_wins);
    if (word == "losses")
        return IntToString(winner.m_losses);
    if (word == "crowd")
        return IntToString(m_game.m_attendance);
    if (word == "position")
        return StoryPositionWord(StoryStartingPosition(m_hitter));
    if (word == "age")
        return IntToString(m_hitter.m_age);
    if (word == "weekday")
        return StoryWeekdayName();
    return StoryBatterWord(m_hitter, word);
}

std::string CHitterStory::Expand(std::string_view pattern, const CStoryWords& own) const {
    return ExpandStoryText(pattern, [&](std::string_view word) { return Word(word, own); });
}

void CHitterStory::Append(std::string_view pattern, const CStoryWords& own) const {
    AppendStoryText(Expand(pattern, own));
}

// Comes before the first Append of a story and needs IsReady(). The header takes the team's league
// number, not the side: a hitter on side 1 is filed under that team's m_number.
void CHitterStory::Begin(std::string_view headline, const CStoryWords& own) {
    m_header.BeginNextStory();
    m_header.m_teamIndex = m_game.m_teams[m_side]->m_number;
    m_header.m_playerId = m_hitter.m_id;
    m_header.WriteHeadline(Expand(headline, own));
}

void CHitterStory::AppendFinalScore() const { Append(StoryTableRow(FINAL_SCORES, RandomInt(3))); }

// The returned function outlives this call, so it holds the date by value and the player by
// pointer; the player's record must stay in place while it is used. For an unknown id it is empty,
// which the caller tests before appending the remark.
CStoryWords CHitterStory::PreviousFeatWords(int playerId, int month, int day, int year) const {
    const CPlayer* previous = PlayerById(playerId);
    if (previous == nullptr)
        return {};
    return [previous, month, day, year](std::string_view word) -> std::optional<std::string> {
        if (word == "previous")
            return StoryPlayerFullName(*previous);
        if (word == "month")
            return IntToString(month);
        if (word == "day")
            return IntToString(day);
        if (word == "year")
            return IntToString(year);
        return std::nullopt;
    };
}

// Must be the last step: writing the body also empties it, so text appended later would land in
// the next story.
void CHitterStory::Publish() {
    WriteStoryBody(m_header);
    m_header.PublishStory();
}

// 3 gives WORDS[0], "three", and 9 gives WORDS[6], "NINE"; 2 or 10 falls outside the table and
// comes back as digits.
std::string StoryHomeRunCountWord(int homeRuns) {
    static constexpr const char* WORDS[] = {"three", "four", "FIVE", "SIX", "SEVEN", "EIGHT", "NINE"};
    if (homeRuns >= 3 && homeRuns <= 9)
        return WORDS[homeRuns - 3];
    return IntToString(homeRuns);
}

void WriteThreeHomerStory(CGameState& game, const CPlayer& player) {
    CHitterStory story(game, player);
    // The lead tells of his team's win: the feats pass asks only then.
    if (!story.IsReady() || !story.HisTeamWon())
        return;
    const int homeRuns = player.m_gameBatting.m_homeRuns;
    // Passed to the headline and the leads, so one pattern can print the number as a word and
    // another as digits: for 4 home runs "{count}" is "four" and "{HR}" is "4".
    const CStoryWords counts = [homeRuns](std::string_view word) -> std::optional<std::string> {
        if (word == "count")
            return StoryHomeRunCountWord(homeRuns);
        if (word == "HR")
            return IntToString(homeRuns);
        return std::nullopt;
    };

    story.Begin(StoryTableRow(HEADLINES, RandomInt(15)), counts);
    story.Header().AppendStoryLine(" ");
    story.Append("{HOME} - ");

    int lead = 0;
    if (player.m_age <= YOUNG_UP_TO_AGE) {
        lead = RandomInt(6);
        // The second draw is made only for a batter with the grade, and a 1 out of 0..2 replaces
        // the first lead. RandomInt(4) + 6 then gives row 6 to 9, the slugger rows.
        if (player.m_battingDisplayGrades[BATTING_DISPLAY_OVERALL + GRADE_HOME_RUNS] >= SLUGGER_GRADE &&
            RandomInt(3) == 1)
            lead = RandomInt(4) + 6;
        story.Append(StoryTableRow(YOUNG_LEADS, lead), counts);
    } else {
        lead = RandomInt(10);
        story.Append(StoryTableRow(VETERAN_LEADS, lead), counts);
    }

    // Also brings the sentences on his whole game and season, so the remark on the previous feat
    // comes after those.
    StoryHomeRunDetails(player);

    // The coin is flipped only for exactly three home runs. The remark prints whatever feat the
    // record holds and does not compare its player with the hitter, so the record must still hold
    // the earlier feat at this point.
    if (homeRuns == 3 && CoinFlip() && g_specialFeats) {
        const CSpecialFeats& feats = *g_specialFeats;
        const CStoryWords previous =
            story.PreviousFeatWords(feats.m_lastThreeHomerPlayer, feats.m_lastThreeHomerMonth,
                                    feats.m_lastThreeHomerDay, feats.m_lastThreeHomerYear);
        if (previous)
            story.Append(PREVIOUS_REMARKS[CoinFlip() ? 0 : 1], previous);
    }

    // For a young batter this means a slugger lead, since rows 0 to 5 of that table already give
    // the score.
    if (!IsPostseason() && lead > 5)
        story.AppendFinalScore();
    story.Publish();
}

// Walks today's at-bat log in order, one sentence per home run plus remarks for a tying or
// game-ending one. The log is counted from 1, so the loop starts there and includes atBats itself.
void StoryHomeRunDetails(const CPlayer& player) {
    // The pool and the hit stand outside the loop because they carry over from one home run to the
    // next: home runs at entries 2 and 5 of the log are numbered 1 and 2.
    CStoryFormPool pool;
    CStoryHit hit;
    const int atBats = StoryLoggedAtBats(player);
    for (int i = 1; i <= atBats; ++i) {
        const CAtBatLogEntry& entry = player.m_gameAtBatLog[i];
        if (entry.m_hitKind != 4)
            continue;
        hit.m_entry = &entry;
        ++hit.m_number;
        if (entry.m_sector >= 1 && entry.m_sector <= 9)
            hit.m_zone = STORY_ZONE_WORDS[entry.m_sector - 1];
        hit.m_pitcher = PlayerById(entry.m_pitcherId);
        // A pitcher id that names no player ends the details here: sentences already appended
        // stay, while the later home runs and the game and season sentences are left out.
        if (hit.m_pitcher == nullptr)
            return;
        if (entry.m_runsOnPlay >= 1 && entry.m_runsOnPlay <= 4)
            hit.m_kind = STORY_HOME_RUN_KINDS[entry.m_runsOnPlay - 1];
        const CStoryWords words = [&hit](std::string_view word) { return hit.Word(word); };
        // Draw() counts forms from 1, the table from 0. The words refer to the hit itself, so its
        // fields must be filled before this expansion.
        AppendStoryText(ExpandStoryText(HOME_RUN_SENTENCES[pool.Draw() - 1], words));
        if (entry.m_isTyingHit != 0)
            AppendStoryText(ExpandStoryText(StoryTableRow(STORY_TIE_REMARKS, RandomInt(3)), words));
        if (entry.m_isWalkOffHit != 0)
            AppendStoryText(StoryTableRow(WINNING_REMARKS, RandomInt(3)));
    }
    StoryHitterGameAndSeason(player);
}

// The postseason test stands before the first coin, so a postseason story makes no draws here.
void StoryHitterGameAndSeason(const CPlayer& player) {
    if (IsPostseason())
        return;
    const std::string game = StoryHitterGameLine(player, false);
    AppendStoryText(CoinFlip() ? "Overall he " + game : StoryPlayerFirstName(player) + " " + game);
    // Half the stories stop after the game sentence; the Hall of Fame remark below can therefore
    // appear only after a season or career sentence.
    if (!CoinFlip())
        return;
    const CStoryWords words = [&](std::string_view word) { return StoryBatterWord(player, word); };
    AppendStoryText(ExpandStoryText(StoryTableRow(SEASON_SENTENCES, RandomInt(3)), words));
    if (GetCareerHits(player) > HALL_OF_FAME_HITS || GetCareerHomeRuns(player) > HALL_OF_FAME_HOME_RUNS ||
        GetCareerRbi(player) > HALL_OF_FAME_RBI)
        AppendStoryText(CoinFlip()
                            ? "It's pretty obvious that he will enter the Hall of Fame some day!"
                            : "The induction into the Hall of Fame is almost a sure thing for him now!");
}
