/*
 * Turns one career milestone into a published news story. WriteMilestoneStory picks a writer by
 * kind; each writer builds a CMilestoneStory, stops if that is not ready, and prepares the words
 * that only its own sentences use. Text then comes from the pattern tables: a row is drawn at
 * random, its {words} are replaced, and the result is appended to a pending body that the story
 * helpers hold outside the class. Begin has to come first because it drops whatever body is
 * pending, and Publish last because it writes the header and then the body.
 */
#include "news/MilestoneStories.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/helpers.h"
#include "engine/GameState.h"
#include "league/CareerTotals.h"
#include "league/Player.h"
#include "league/Team.h"
#include "news/CareerParagraphs.h"
#include "news/HitDetails.h"
#include "news/SeasonParagraph.h"
#include "news/StoryIndex.h"
#include "news/StoryKit.h"

namespace {
constexpr int HALL_OF_FAME_HITS = 3000; // a 2000th hit gets no remark
constexpr int LOGGED_AT_BATS = 14;      // the at-bat log keeps the first 14 of a game

// The number of rows is repeated as the literal in the matching RandomInt call, here RandomInt(6)
// in WriteHitStory, so a row added or removed needs both changed. The same holds for the other
// tables drawn with RandomInt.
constexpr const char* HIT_HEADLINES[6] = {
    "{player} collects {Nth} hit against {opponent}", "{player} ropes {Nth} career hit",
    "{team's} {player} gets milestone hit",           "{player} has {Nth} career hits",
    "{player} stars with {Nth} career hit",           "{team's} {player} laces {Nth} career hit",
};
// These use shared words only, so they read the same whatever the play was; {home} and {crowd}
// describe the ballpark, even when the player belongs to the visitors.
constexpr const char* HIT_LEADS[6] = {
    "{team's} {position} {player} joined some elite company today, collecting his {Nth} career hit!",
    "{team's} players had every reason to congratulate {player}, who reached a milestone today, collecting "
    "his {Nth} career hit!",
    "{team's} {position} {player} had already some highlights in his career, and today he added another "
    "one, getting his {Nth} career hit.",
    "{team's} {position} {player} was in good mood after the game against {opponent}, and he had every "
    "reason as he made some history while collecting his {Nth} career hit.",
    "{player} got a standing ovation from {crowd} fans in {home}, who witnessed his {Nth} career hit.",
    "{team's} {player} showed a smile on his face after he got his {Nth} career hit against {opponent} on "
    "{weekday}.",
};
// {hit}, {inning} and {outs} are answered by WriteHitStory alone; the other words come from
// CMilestoneStory::Word.
constexpr const char* HIT_SENTENCES[3] = {
    "He hit a {hit} in the {inning} off {pitcher} for number {total}.",
    "His hit in the {inning} inning was a {hit} off {pitcher}.",
    "With {outs} in the {inning} inning, {first} drilled a {hit}, causing a standing ovation from the crowd.",
};
// The hit story's own names of the hit: by kind 1..3, a home run by its runs 1..4.
constexpr const char* HIT_KINDS[3] = {"single", "double", "triple"};
// Chosen by the runs that scored on the play, so 1 gives the solo homerun and 4 the grand slam.
constexpr const char* HIT_HOME_RUNS[4] = {"solo homerun", "two run homerun", "three run homerun",
                                          "grand slam"};
constexpr const char* OUTS_WORDS[3] = {"no outs", "one out", "two outs"};

constexpr const char* HOMER_HEADLINES[6] = {
    "{player} slams {Nth} homerun",
    "{player} ropes {Nth} career homerun",
    "{team's} {player} crushes homerun #{total}",
    "{player} unloads, hits number {total}",
    "{player} stars with {Nth} career homerun",
    "{team's} {player} belts {Nth} career homerun",
};
constexpr const char* HOMER_LEADS[6] = {
    "{team's} {position} {player} made baseball history today, collecting his {Nth} career homerun!",
    "{team's} players had every reason to congratulate {player}, who reached a milestone today, slamming "
    "his {Nth} career longball!",
    "{team's} {position} {player} had already some highlights in his career, and today he added a historic "
    "one, unloading for his {Nth} career homerun.",
    "{team's} {position} {player} was in good mood after the game against {opponent}, and he had every "
    "reason as he made baseball history while collecting his {Nth} career homerun.",
    "{player} got a standing ovation from {crowd} fans in {home}, who witnessed his historic {Nth} career "
    "homerun.",
    "{team's} {player} showed a smile on his face after he belted his {Nth} career homerun against "
    "{opponent} on {weekday}.",
};
// The details of the drive, {homer}, {feet}, {zone} and {inning}, appear only in this table, so
// the headlines and leads do not depend on the at-bat log.
constexpr const char* HOMER_SENTENCES[7] = {
    "The historic drive, a {homer} off {pitcher} in the {inning} inning, landed an estimated {feet} feet "
    "from home plate.",
    "He hit number {total} in the {inning} inning, a shot estimated {feet} at feet which cleared the wall in "
    "{zone}.",
    "A pitch from {pitcher} in the {inning} inning left his bat for a {homer}, landing {feet} feet from home "
    "plate in {zone}.",
    "His historic shot, off {pitcher} in the {inning} inning, was a {homer} and cleared the fence in {zone}.",
    "A {feet} feet drive to {zone} marked his {Nth} career bomb, a {homer} off {pitcher} in the {inning} "
    "inning.",
    "In the {inning} inning he unloaded his {Nth} blast off {pitcher}.",
    "His monumental drive, a {homer} off {pitcher} in the {inning} inning, cleared the fence in {zone}.",
};
constexpr const char* HITTER_HALL_OF_FAME[2] = {
    "The Hall of Fame has already reserved a place for this great player.",
    "It's no secret that he will once be in the Hall of Fame!",
};

constexpr const char* WIN_HEADLINES[4] = {
    "{player} celebrates {Nth} win",
    "{player} earns {Nth} career win",
    "{team's} {player} wins #{total}",
    "{player} has done it, earns {Nth} win",
};
// {hand} takes the place that {position} has in the batters' leads.
constexpr const char* WIN_LEADS[3] = {
    "{team's} {hand} {player} gained immortality by recording his {Nth} win in the big leagues.",
    "{team's} players had every reason to congratulate {player}, who reached a milestone today, winning his "
    "{Nth} game!",
    "{team's} {hand} {player} had already some highlights in his career, and today he added a historic one "
    "as he picked up his {Nth} career win.",
};
// {ER} and {H} bring their own noun ("one earned run"), while {K}, {BB}, {pitches} and {strikes}
// are bare numbers, so a new sentence must not add "runs" or "hits" after the first two.
constexpr const char* PITCHING_SENTENCES[5] = {
    "{last} went {IP} innings. He allowed {ER} while striking out {K} and walking {BB}.",
    "{last} allowed {ER} while striking out {K} and walking {BB} in {IP} innings of work.",
    "He struck out {K} and walked {BB}. Over {IP} innings he allowed {ER} and {H}.",
    "{last} went {IP} innings. He allowed {ER} , giving up {H} while striking out {K} and walking {BB}.",
    ("{player} threw {pitches} pitches in {IP} innings, {strikes} for strikes. He allowed {ER} while "
     "striking "
     "out {K} and walking {BB}."),
};
// {ERA} is the career figure, not this game's, and the names with a blank in them, such as {career
// K}, are matched whole by the words of WriteWinStory.
constexpr const char* CAREER_SENTENCES[2] = {
    "His career features a {ERA} ERA, along with {career K} K's in {career IP} innings.",
    "He has enmassed {career K} K's in {career IP} career innings so far, and posts a {ERA} lifetime ERA.",
};
constexpr const char* PITCHER_HALL_OF_FAME[2] = {
    "The Hall of Fame is already waiting for this great player.",
    "It's no secret that he will once be in the Hall of Fame! The number he has put up are well worth it.",
};

// A table's word for a value 1..N; empty outside, which ends the sentence where it stands.
template <std::size_t N> std::string WordOf(const char* const (&table)[N], int value) {
    return value >= 1 && value <= static_cast<int>(N) ? table[value - 1] : "";
}

// One milestone story being written: the player's side, the header and the words every
// kind prints.
class CMilestoneStory {
public:
    // Finds the player's side by looking for his id in both line-ups; m_side stays -1 when neither
    // holds him. The game and player are kept by reference, so both must outlive the story.
    CMilestoneStory(CGameState& game, const CPlayer& player, const CPlayer* pitcher, int total)
        : m_game(game), m_player(player), m_pitcher(pitcher), m_total(total) {
        for (int side : {0, 1}) {
            // Skipping an absent team also means that a side, once found, has a team behind it.
            if (!game.m_teams[side])
                continue;
            // The id is compared rather than the address, and empty roster slots are passed over.
            for (const CPlayer* p : game.m_teams[side]->m_players)
                if (p != nullptr && p->m_id == player.m_id)
                    m_side = side; // the home team wins when both lists hold him
        }
    }

    // Must be true before any other method is called, since those dereference both teams without
    // checking. The side is tested first because with -1 the second test would look at slot 2.
    bool IsReady() const { return m_side >= 0 && m_game.m_teams[1 - m_side] != nullptr; }

    // The header of the next story for him and his team, whatever body was left pending
    // dropped, the headline and the dateline.
    void Begin(const char* headline, const CStoryWords& own) {
        m_header.BeginNextStory();
        DiscardStoryBody();
        // The team and player ids go into the header here, ahead of PublishStory, so that they are
        // set by the time the story is published.
        m_header.m_teamIndex = Team().m_number;
        m_header.m_playerId = m_player.m_id;
        m_header.WriteHeadline(Expand(headline, own));
        // The dateline names the home team, slot 1, as the place of the game, whichever side the
        // player is on. It is the first text of the new body, so it has to follow the discard.
        AppendStoryText(ToUpperLatin1(StoryTeamName(*m_game.m_teams[1])) + " - ");
    }
    void Append(const char* pattern, const CStoryWords& own) const { AppendStoryText(Expand(pattern, own)); }
    // The record and the count, then the body.
    void Publish() {
        m_header.PublishStory();
        WriteStoryBody(m_header);
    }

private:
    // Valid only once IsReady has returned true; before that m_side may be -1.
    const CTeam& Team() const { return *m_game.m_teams[m_side]; }

    // The story's own words are asked first and the shared ones second, so a writer could override
    // a shared word. An empty string counts as an answer and ends the search; only nullopt passes
    // the word on.
    std::string Expand(const char* pattern, const CStoryWords& own) const {
        return ExpandStoryText(pattern, [&](std::string_view word) -> std::optional<std::string> {
            if (auto value = own(word))
                return value;
            return Word(word);
        });
    }

    // Answers the words that do not depend on the kind of milestone; nullopt means that the word
    // is not known here either.
    std::optional<std::string> Word(std::string_view word) const {
        if (word == "player")
            return StoryPlayerFullName(m_player);
        if (word == "first")
            return StoryPlayerFirstName(m_player);
        if (word == "last")
            return StoryPlayerLastName(m_player);
        if (word == "team's")
            return StoryTeamPossessive(Team());
        if (word == "opponent")
            return StoryTeamName(*m_game.m_teams[1 - m_side]);
        if (word == "home")
            return StoryTeamName(*m_game.m_teams[1]);
        if (word == "position")
            return StoryPositionWord(m_player.m_position);
        if (word == "hand")
            return StoryThrowingHandWord(m_player);
        if (word == "crowd")
            return IntToString(m_game.m_attendance);
        if (word == "weekday")
            return StoryWeekdayName();
        // The fixed ending suits round totals: 3000 becomes "3000th".
        if (word == "Nth")
            return IntToString(m_total) + "th";
        if (word == "total")
            return IntToString(m_total);
        // Without a pitcher the word is still known, but empty, which keeps the null pointer from
        // being dereferenced.
        if (word == "pitcher")
            return m_pitcher != nullptr ? StoryPlayerFullName(*m_pitcher) : std::string();
        return std::nullopt;
    }

    CGameState& m_game;
    const CPlayer& m_player;
    const CPlayer* m_pitcher;
    int m_total;
    int m_side = -1;
    CStoryHeader m_header;
};

// The hitter's career paragraph and quote come before the sentence of the play on a true
// flip, after it otherwise.
void AppendAroundCareer(const CPlayer& player, void (*career)(const CPlayer&),
                        const std::function<void()>& sentence) {
    // Flipped once and kept, because both tests below must agree; a second flip could print the
    // career part twice or not at all.
    const bool early = CoinFlip();
    if (early) {
        career(player);
        StoryMilestoneHitQuote();
    }
    // The sentence is handed in as a callable so that its text is appended at this point, between
    // or after the career parts, and not when the caller builds it.
    sentence();
    if (!early) {
        career(player);
        StoryMilestoneHitQuote();
    }
}

void AppendHitterHallOfFame() { AppendStoryText(HITTER_HALL_OF_FAME[CoinFlip() ? 0 : 1]); }

// Tells the hit from the milestone fields kept on the player, not from the at-bat log that the
// home-run story reads.
void WriteHitStory(CGameState& game, const CPlayer& player, const CPlayer* pitcher) {
    const int hits = GetCareerHits(player);
    CMilestoneStory story(game, player, pitcher, hits);
    // Leaving before Begin means that no header is started and a pending body is left alone.
    if (!story.IsReady())
        return;
    // Kind 4 is a home run and is named by its runs: kind 4 with 2 runs gives "two run homerun",
    // while kind 2 gives "double". A value outside its table gives an empty word.
    const std::string hit = player.m_milestoneHitKind == 4
                                ? WordOf(HIT_HOME_RUNS, player.m_milestoneRunsOnPlay)
                                : WordOf(HIT_KINDS, player.m_milestoneHitKind);
    const std::string inning = StoryOrdinal(player.m_milestoneInning);
    // WordOf counts from 1 and outs from 0, hence the shift: 2 outs become 3 and pick "two outs".
    const std::string outs = WordOf(OUTS_WORDS, player.m_milestoneOuts + 1);
    // Captures the strings above by reference, which works because the story is expanded and
    // published before this function returns.
    const CStoryWords words = [&](std::string_view word) -> std::optional<std::string> {
        if (word == "hit")
            return hit;
        if (word == "inning")
            return inning;
        if (word == "outs")
            return outs;
        return std::nullopt;
    };

    story.Begin(StoryTableRow(HIT_HEADLINES, RandomInt(6)), words);
    story.Append(StoryTableRow(HIT_LEADS, RandomInt(6)), words);
    // The row is drawn here, ahead of the flip in AppendAroundCareer; the home-run story draws its
    // row inside the callable instead.
    const char* sentence = StoryTableRow(HIT_SENTENCES, RandomInt(3));
    AppendAroundCareer(player, StoryCareerBattingSummary, [&] { story.Append(sentence, words); });
    // A total of 2000 fails this test and 3000 passes it.
    if (hits >= HALL_OF_FAME_HITS)
        AppendHitterHallOfFame();
    story.Publish();
}

void WriteHomeRunStory(CGameState& game, const CPlayer& player, const CPlayer* pitcher) {
    CMilestoneStory story(game, player, pitcher, GetCareerHomeRuns(player));
    if (!story.IsReady())
        return;
    // This at-bat's entry; an at-bat past the log's leaves every word of the drive empty.
    const int atBat = player.m_gameBatting.m_atBats;
    // The log is read from slot 1, so at-bat 14 uses slot 14; at-bat 0 or 15 gives no entry, and
    // the index never leaves the logged range.
    const CAtBatLogEntry* entry =
        atBat >= 1 && atBat <= LOGGED_AT_BATS ? &player.m_gameAtBatLog[atBat] : nullptr;
    // The sector and the runs are both 1-based choices for WordOf; each of these four words checks
    // the entry first because it may be null.
    const std::string zone = entry ? WordOf(STORY_ZONE_WORDS, entry->m_sector) : "";
    const std::string inning = entry ? StoryOrdinal(entry->m_inning) : "";
    const std::string feet = entry ? IntToString(entry->m_distance) : "";
    const std::string homer = entry ? WordOf(STORY_HOME_RUN_KINDS, entry->m_runsOnPlay) : "";
    // For an at-bat without an entry these still return empty strings rather than nullopt, so the
    // search ends here and does not go on to the shared words.
    const CStoryWords words = [&](std::string_view word) -> std::optional<std::string> {
        if (word == "zone")
            return zone;
        if (word == "inning")
            return inning;
        if (word == "feet")
            return feet;
        if (word == "homer")
            return homer;
        return std::nullopt;
    };

    story.Begin(StoryTableRow(HOMER_HEADLINES, RandomInt(6)), words);
    story.Append(StoryTableRow(HOMER_LEADS, RandomInt(6)), words);
    AppendAroundCareer(player, StoryCareerPowerSummary,
                       [&] { story.Append(StoryTableRow(HOMER_SENTENCES, RandomInt(7)), words); });
    // Unlike the hit story, this has no threshold: any home-run milestone gets the remark.
    AppendHitterHallOfFame();
    story.Publish();
}

// Describes the win with this game's pitching line and the career totals; no opposing pitcher is
// involved, so the story is given null for him.
void WriteWinStory(CGameState& game, const CPlayer& player) {
    CMilestoneStory story(game, player, nullptr, GetCareerWins(player));
    if (!story.IsReady())
        return;
    const CPitchingLine& line = player.m_gamePitching;
    const std::string innings = StoryInningsText(line.m_innings, line.m_thirds);
    const std::string hits = IntToString(line.m_hits) + (line.m_hits > 1 ? " hits" : " hit");
    // One run is spelled out to get the singular; 0 gives "0 earned runs" and 3 gives "3 earned
    // runs".
    const std::string earned =
        line.m_earnedRuns == 1 ? "one earned run" : IntToString(line.m_earnedRuns) + " earned runs";
    // {K} is this game's strikeouts and {career K} the lifetime count. The career figures are
    // worked out only when a chosen sentence asks for them.
    const CStoryWords words = [&](std::string_view word) -> std::optional<std::string> {
        if (word == "IP")
            return innings;
        if (word == "H")
            return hits;
        if (word == "ER")
            return earned;
        if (word == "BB")
            return IntToString(line.m_walks);
        if (word == "K")
            return IntToString(line.m_strikeouts);
        if (word == "pitches")
            return IntToString(player.m_gamePitches);
        if (word == "strikes")
            return IntToString(player.m_gameStrikes);
        if (word == "ERA")
            return FormatCareerEra(player);
        if (word == "career K")
            return IntToString(GetCareerPitchingStrikeouts(player));
        if (word == "career IP")
            return IntToString(GetCareerInningsPitched(player));
        return std::nullopt;
    };

    story.Begin(StoryTableRow(WIN_HEADLINES, RandomInt(4)), words);
    story.Append(StoryTableRow(WIN_LEADS, RandomInt(3)), words);
    story.Append(StoryTableRow(PITCHING_SENTENCES, RandomInt(5)), words);
    story.Append(StoryTableRow(CAREER_SENTENCES, RandomInt(2)), words);
    // Both branches append the same two parts, and the flip settles only their order, so a part
    // added to one belongs in the other too.
    if (CoinFlip()) {
        StoryMilestoneWinQuote();
        StoryCareerPitchingSummary(player);
    } else {
        StoryCareerPitchingSummary(player);
        StoryMilestoneWinQuote();
    }
    AppendStoryText(PITCHER_HALL_OF_FAME[CoinFlip() ? 0 : 1]);
    story.Publish();
}
} // namespace

void WriteMilestoneStory(int kind, CGameState& game, CPlayer* player, CPlayer* pitcher) {
    // The writers take the player by reference, so null has to be turned away here. The pitcher
    // may be null and is passed on as a pointer.
    if (player == nullptr)
        return;
    switch (kind) {
    case MILESTONE_STORY_HITS:
        WriteHitStory(game, *player, pitcher);
        break;
    case MILESTONE_STORY_HOME_RUNS:
        WriteHomeRunStory(game, *player, pitcher);
        break;
    case MILESTONE_STORY_WINS:
        // The pitcher argument is ignored for a win, whatever the caller passed.
        WriteWinStory(game, *player);
        break;
    default:
        break;
    }
}
