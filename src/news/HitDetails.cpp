/*
 * Writes one paragraph about a batter's game by filling sentence patterns with words of the
 * current hit or of the batter. StoryHitDetails makes a CHitDetails for the one call; it walks the
 * at-bat log in order, then adds the closing sentences on singles, runs and season. The hit
 * number, pitcher, zone and kind carry over from entry to entry, so the log must be told from
 * first to last. Text goes out piece by piece through AppendStoryText, so a paragraph that stops
 * early keeps what was already appended.
 */
#include "news/HitDetails.h"

#include <algorithm>

#include "common/helpers.h"
#include "league/CareerTotals.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "news/StoryKit.h"

const char* const STORY_TIE_REMARKS[3] = {
    "That one tied it at {tie} runs apiece.",
    "It tied the ballgame at {tie}.",
    "The game was tied, {tie}-{tie}, after the blast.",
};

namespace {

enum : int { HIT_SINGLE = 1, HIT_DOUBLE = 2, HIT_TRIPLE = 3, HIT_HOME_RUN = 4 };

// The highest log index read. Entries count from 1, so m_gameAtBatLog must be valid up to index
// 14.
constexpr int MOST_LOGGED_AT_BATS = 14;

// CStoryFormPool deals numbers 1 to STORY_HOME_RUN_FORMS and TellHit uses them less one as the
// row. Change the constant and the rows together: with fewer rows than the constant the array
// still compiles, but its last patterns are null.
constexpr const char* HOME_RUN_SENTENCES[STORY_HOME_RUN_FORMS] = {
    "His {nth} hit, a {kind} off {pitcher} in the {inning} inning, landed an estimated {feet} feet from home "
    "plate.",
    "Number {number} in the {inning} inning, a shot estimated {feet} at feet, cleared the wall in {zone}.",
    "A pitch from {pitcher} in the {inning} inning left his bat for a {kind}, landing {feet} feet from home "
    "plate in {zone}.",
    "His {nth} hit, off {pitcher} in the {inning} inning, was a {kind} and cleared the fence in {zone}.",
    "A {feet} feet drive to {zone} marked his {nth} hit, a {kind} off {pitcher} in the {inning} inning.",
    "In the {inning} inning he unloaded a {kind} off {pitcher}.",
    "His {nth} hit, a {kind} off {pitcher} in the {inning} inning, cleared the fence in {zone}.",
};

constexpr int TRIPLE_AFTER_FIRST_HIT = 2; // told only from his second hit on
constexpr const char* TRIPLE_SENTENCES[] = {
    "His {nth} hit was a {kind} off {pitcher} in the {inning} inning.",
    "Hit number {number} followed in the {inning} inning, a {kind}.",
    "A pitch from {pitcher} in the {inning} inning left his bat for a {kind}.",
    "In the {inning} inning he unloaded a {kind} off {pitcher}.",
    "A {kind} off {pitcher} in the {inning} inning, accounted for his {nth} hit.",
};

// One-based row of DOUBLE_SENTENCES, just beyond the 1 to 5 that RandomInt(5) gives, so only the
// three-run case in TellHit reaches it. A row added before it must move this number.
constexpr int DOUBLE_CLEARING_BASES = 6;
constexpr const char* DOUBLE_SENTENCES[] = {
    "His {nth} hit was a {kind} off {pitcher} in the {inning} inning.",
    "Number {number} in the {inning} inning accounted for a {kind}.",
    "A pitch from {pitcher} in the {inning} inning left his bat for a {kind}.",
    "In the {inning} inning he belted a {kind} off {pitcher}.",
    "A {kind} off {pitcher} in the {inning} inning accounted for his {nth} hit.",
    "His {nth} cleared the based, a {kind} off {pitcher} in the {inning} inning.",
};

// Indexed by the runs on the play, 0 to 3. TakeBaseHitKind takes an array of exactly four words,
// so both tables must keep that size.
constexpr const char* TRIPLE_KINDS[] = {"triple", "RBI triple", "two-run triple", "three-run triple"};
constexpr const char* DOUBLE_KINDS[] = {"double", "RBI double", "two-run double", "three-run double"};

constexpr const char* WINNING_REMARKS[] = {
    "That one even won the game for his team!",
    "His final hit proved to be the game winner as well!",
    "His final hit of the game capped his performance as it won the game, setting the crowd on fire!",
};

// Rows 1 to 3 suit any season. Rows 4 and 5 praise it, and TellSeason picks them only for a good
// and improved average.
constexpr const char* SEASON_SENTENCES[] = {
    "He is hitting {avg} this season, with {season HR} HR and {season RBI} RBI.",
    "His {H} hit performance increases his batting average to {avg}.",
    "He now has a total of {season H} hits this season, accounting for a {avg} batting average.",
    "He's having a very good season so far, batting {avg}.",
    ("This season has been a good one for him so far, as he has {season H} hits in {season AB} at bats, "
     "resulting in a {avg} batting average."),
};

constexpr double GOOD_SEASON_AVERAGE = 0.3;

// The kind word of a double or triple by the runs on the play: the table's words up to
// three runs, "4-run double" beyond; a negative count keeps the word before.
void TakeBaseHitKind(std::string& kind, const char* const (&words)[4], const char* noun, int runs) {
    if (runs >= 0 && runs <= 3)
        kind = words[runs];
    else if (runs > 3)
        kind = IntToString(runs) + "-run " + noun;
}

int SinglesOf(const CBattingLine& line) {
    return line.m_hits - line.m_doubles - line.m_triples - line.m_homeRuns;
}

// Looks at the totals of the whole game, not at the log so far. The answer is therefore the same
// at every entry, and TellHit can give even an early single its own sentence when the cycle is
// completed later.
bool ShowsCycle(const CBattingLine& line) {
    return SinglesOf(line) > 0 && line.m_doubles > 0 && line.m_triples > 0 && line.m_homeRuns > 0;
}

// The paragraph of one call: the hit being told and the marks of the kinds seen.
class CHitDetails {
public:
    explicit CHitDetails(const CPlayer& batter) : m_batter(batter) {}

    void Write();

private:
    // False when the paragraph stops at this entry.
    bool TellHit(const CAtBatLogEntry& entry);
    // False, as with TellHit, means the paragraph ends here, so Write leaves out the runs and
    // season sentences too.
    bool TellSingles();
    void TellRunsAndRbi() const;
    void TellSeason() const;
    // The hit answers a word first and the batter gets what it leaves unanswered. A new word with
    // the same name in both would take the hit's value.
    void Append(const char* pattern) const {
        AppendStoryText(ExpandStoryText(pattern, [this](std::string_view word) {
            if (auto value = m_hit.Word(word))
                return value;
            return StoryBatterWord(m_batter, word);
        }));
    }
    // Takes the entry as the hit being told; false when its pitcher names nobody.
    bool TakePitcher(const CAtBatLogEntry& entry) {
        m_hit.m_pitcher = PlayerById(entry.m_pitcherId);
        return m_hit.m_pitcher != nullptr;
    }

    const CPlayer& m_batter;
    CStoryFormPool m_pool;
    CStoryHit m_hit;
    // Indexed by the hit kind, 1 to 4; slot 0 stays unused.
    bool m_seen[5] = {};
    bool m_cycleTold = false;
};

void CHitDetails::Write() {
    // Entry 0 is never read: 5 at-bats give entries 1 to 5.
    const int atBats = StoryLoggedAtBats(m_batter);
    for (int i = 1; i <= atBats; ++i)
        if (!TellHit(m_batter.m_gameAtBatLog[i]))
            return;
    // Once the cycle has been told the summary is skipped, since TellHit gives singles their own
    // sentences in a cycle game and they would be told twice.
    if (!m_cycleTold && !TellSingles())
        return;
    TellRunsAndRbi();
    // With no league loaded the game counts as regular season and the season sentence is written.
    if (!(g_league && g_league->m_isPostseason != 0))
        TellSeason();
}

bool CHitDetails::TellHit(const CAtBatLogEntry& entry) {
    const int kind = entry.m_hitKind;
    // Set before any sentence, because {inning}, {feet} and {tie} are read through this pointer.
    m_hit.m_entry = &entry;
    if (kind >= HIT_SINGLE && kind <= HIT_HOME_RUN) {
        // Only hits count, singles included even when they get no sentence here. After a single
        // and an out, a double is hit number 2.
        ++m_hit.m_number;
        m_seen[kind] = true;
    }
    switch (kind) {
    case HIT_HOME_RUN:
        // Checked so that a sector outside 1 to 9 never indexes the table; the zone is still empty
        // if no earlier home run set it.
        if (entry.m_sector >= 1 && entry.m_sector <= 9)
            m_hit.m_zone = STORY_ZONE_WORDS[entry.m_sector - 1];
        if (!TakePitcher(entry))
            return false;
        if (entry.m_runsOnPlay >= 1 && entry.m_runsOnPlay <= 4)
            m_hit.m_kind = STORY_HOME_RUN_KINDS[entry.m_runsOnPlay - 1];
        Append(HOME_RUN_SENTENCES[m_pool.Draw() - 1]);
        break;
    case HIT_TRIPLE: {
        if (!TakePitcher(entry))
            return false;
        TakeBaseHitKind(m_hit.m_kind, TRIPLE_KINDS, "triple", entry.m_runsOnPlay);
        // Form 2 speaks of a hit that followed, so it needs an earlier one. A triple that is his
        // first hit and draws 2 gets no sentence of its own, though the remarks below can still
        // come.
        const int form = RandomInt(5);
        if (form != TRIPLE_AFTER_FIRST_HIT || m_hit.m_number > 1)
            Append(StoryTableRow(TRIPLE_SENTENCES, form));
        break;
    }
    case HIT_DOUBLE: {
        if (!TakePitcher(entry))
            return false;
        // A double that brought in three runs swaps its drawn form for the bases-clearing one half
        // of the time; otherwise the draw stands.
        int form = RandomInt(5);
        TakeBaseHitKind(m_hit.m_kind, DOUBLE_KINDS, "double", entry.m_runsOnPlay);
        if (entry.m_runsOnPlay == 3 && CoinFlip())
            form = DOUBLE_CLEARING_BASES;
        Append(StoryTableRow(DOUBLE_SENTENCES, form));
        break;
    }
    case HIT_SINGLE:
        // Outside a cycle game singles are left to TellSingles, and their pitcher is not looked up
        // here.
        if (ShowsCycle(m_batter.m_gameBatting)) {
            if (!TakePitcher(entry))
                return false;
            Append("A single in the {inning} off {pitcher} accounted for his {nth} hit.");
        }
        break;
    default:
        break;
    }
    // Singles get neither remark. The tie is tested first, so an entry with both marks is told as
    // the tying hit only.
    if (kind != HIT_SINGLE) {
        if (entry.m_isTyingHit != 0)
            Append(StoryTableRow(STORY_TIE_REMARKS, RandomInt(3)));
        else if (entry.m_isWalkOffHit != 0)
            Append(StoryTableRow(WINNING_REMARKS, RandomInt(3)));
    }
    // Comes after the switch so that the remark follows the sentence of the completing hit. With
    // single, double, home run and triple in that order, it comes after the triple, and
    // m_cycleTold keeps later hits from repeating it.
    if (!m_cycleTold && m_seen[HIT_SINGLE] && m_seen[HIT_DOUBLE] && m_seen[HIT_TRIPLE] &&
        m_seen[HIT_HOME_RUN]) {
        m_cycleTold = true;
        AppendStoryText("That drive completed the cycle, causing a smile on his face!");
    }
    return true;
}

bool CHitDetails::TellSingles() {
    // The count comes from the batting line but the innings come from the log. The loops below
    // rely on both agreeing, as the count decides where the list ends.
    const int singles = StoryGameSingles(m_batter);
    if (singles < 1)
        return true;
    const int atBats = StoryLoggedAtBats(m_batter);
    if (singles == 1) {
        AppendStoryText(CoinFlip() ? "He had a single " : "He collected a single ");
        std::string ending;
        for (int i = 1; i <= atBats; ++i) {
            const CAtBatLogEntry& entry = m_batter.m_gameAtBatLog[i];
            if (entry.m_hitKind != HIT_SINGLE)
                continue;
            const int runs = entry.m_runsOnPlay;
            if (runs == 0)
                ending = ".";
            else if (runs == 1)
                ending = ", driving in one run.";
            else if (runs == 2)
                ending = ", plating two runners.";
            else if (runs > 2)
                ending = ", plating " + IntToString(runs) + " runners.";
            AppendStoryText("in the " + StoryOrdinal(entry.m_inning) + ending);
        }
        return true;
    }
    AppendStoryText(CoinFlip() ? "He had singles " : "He collected singles ");
    int j = 0;
    std::string rbi;
    for (int i = 1; i <= atBats; ++i) {
        const CAtBatLogEntry& entry = m_batter.m_gameAtBatLog[i];
        if (entry.m_hitKind != HIT_SINGLE)
            continue;
        // Position in the list, compared with singles to find the last item.
        ++j;
        if (PlayerById(entry.m_pitcherId) == nullptr)
            return false;
        const int runs = entry.m_runsOnPlay;
        if (runs == 0)
            rbi.clear();
        else if (runs == 1)
            rbi = "(one RBI)";
        else if (runs == 2)
            rbi = "(two RBIs)";
        else if (runs > 2)
            rbi = "(" + IntToString(runs) + " RBIs)";
        // Three singles take "", ", " and "and " in turn; two take "" and "and ". The last item is
        // tested first, so it gets "and " and the closing period.
        const char* separator = j == singles ? "and " : j == 1 ? "" : ", ";
        const char* inning = CoinFlip() ? " inning " : " ";
        // The inner parentheses make a std::string first. Without them two character pointers
        // would be added, which does not compile.
        AppendStoryText(separator + ("in the " + StoryOrdinal(entry.m_inning)) + inning + rbi +
                        (j == singles ? "." : ""));
    }
    return true;
}

void CHitDetails::TellRunsAndRbi() const {
    const int runs = m_batter.m_gameBatting.m_runs;
    const int rbi = m_batter.m_gameBatting.m_rbi;
    const std::string first = StoryPlayerFirstName(m_batter);
    // One is spelled out, other counts are digits. runsPiece brings its own leading space, so the
    // sentences join it directly to the word before.
    const std::string rbiPiece = rbi == 1 ? std::string("one") : IntToString(rbi);
    const std::string runsPiece = runs == 1 ? std::string(" one run") : " " + IntToString(runs) + " runs";
    // Order matters: the next branch tests only runs and counts on the case without RBI being
    // taken here. With no runs and no RBI nothing is written.
    if (runs > 0 && rbi == 0) {
        if (CoinFlip())
            AppendStoryText(first + " didn't drive in anybody, but he scored" + runsPiece + ".");
        else
            AppendStoryText(first + " scored" + runsPiece + ". He didn't collect any RBIs, though.");
    } else if (runs > 0) {
        if (CoinFlip())
            AppendStoryText(first + " did drive in " + rbiPiece + " while scoring" + runsPiece +
                            " on his own.");
        else
            AppendStoryText(first + " scored" + runsPiece + ", and he collected " + rbiPiece +
                            " RBI as well!");
    } else if (rbi > 0) {
        if (CoinFlip())
            AppendStoryText(first + " did drive in " + rbiPiece + ", he didn't score himself.");
        else
            AppendStoryText(first + " didn't scor, but he drove in " + rbiPiece + ".");
    }
}

void CHitDetails::TellSeason() const {
    // Forms 1 to 3 by default. The average must beat both last season's and .300 to draw 4 or 5:
    // .310 after .280 does, .310 after .330 or exactly .300 does not.
    int form = RandomInt(3);
    const double average = m_batter.m_seasonBatting.m_avg;
    if (average > m_batter.m_previousSeasonBatting.m_avg && average > GOOD_SEASON_AVERAGE)
        form = RandomInt(2) + 3;
    Append(StoryTableRow(SEASON_SENTENCES, form));
}

} // namespace

int CStoryFormPool::Draw() {
    if (m_forms.empty())
        Refill();
    // Draws a position among the forms left, not a form number. From 1 to 7, position 3 gives form
    // 3; drawn again, position 3 gives form 4. The clamp keeps the index inside the list.
    const int p =
        std::clamp(RandomInt(static_cast<int>(m_forms.size())), 1, static_cast<int>(m_forms.size()));
    const int form = m_forms[p - 1];
    m_forms.erase(m_forms.begin() + (p - 1));
    return form;
}

void CStoryFormPool::Refill() {
    m_forms.clear();
    for (int form = 1; form <= STORY_HOME_RUN_FORMS; ++form)
        m_forms.push_back(form);
}

// No value means the word is unknown here and lets the caller ask elsewhere, while an empty string
// is an answer and ends the search. Words that need the log entry come after the null check.
std::optional<std::string> CStoryHit::Word(std::string_view word) const {
    if (word == "nth")
        return StoryOrdinal(m_number);
    if (word == "number")
        return IntToString(m_number);
    if (word == "zone")
        return m_zone;
    if (word == "kind")
        return m_kind;
    if (word == "pitcher")
        return m_pitcher != nullptr ? StoryPlayerFullName(*m_pitcher) : std::string();
    if (m_entry == nullptr)
        return std::nullopt;
    if (word == "inning")
        return StoryOrdinal(m_entry->m_inning);
    if (word == "feet")
        return IntToString(m_entry->m_distance);
    if (word == "tie")
        return IntToString(m_entry->m_scoreWhenTied);
    return std::nullopt;
}

// Words match exactly, case included: "H" is today's hits, "season H" the season's. The career
// figures are worked out by the GetCareer functions on each request.
std::optional<std::string> StoryBatterWord(const CPlayer& batter, std::string_view word) {
    const CBattingLine& game = batter.m_gameBatting;
    const CSeasonBattingLine& season = batter.m_seasonBatting;
    if (word == "first name")
        return StoryPlayerFirstName(batter);
    if (word == "H")
        return IntToString(game.m_hits);
    if (word == "AB")
        return IntToString(game.m_atBats);
    if (word == "R")
        return IntToString(game.m_runs);
    if (word == "RBI")
        return IntToString(game.m_rbi);
    if (word == "avg")
        return FormatDecimal(season.m_avg, 3);
    if (word == "career avg")
        return FormatDecimal(GetCareerBattingAverage(batter), 3);
    if (word == "season H")
        return IntToString(season.m_hits);
    if (word == "season AB")
        return IntToString(season.m_atBats);
    if (word == "season HR")
        return IntToString(season.m_homeRuns);
    if (word == "season RBI")
        return IntToString(season.m_rbi);
    if (word == "career AB")
        return IntToString(GetCareerAtBats(batter));
    if (word == "career HR")
        return IntToString(GetCareerHomeRuns(batter));
    if (word == "career RBI")
        return IntToString(GetCareerRbi(batter));
    return std::nullopt;
}

int StoryLoggedAtBats(const CPlayer& batter) {
    return std::min<int>(batter.m_gameBatting.m_atBats, MOST_LOGGED_AT_BATS);
}

int StoryGameSingles(const CPlayer& batter) { return SinglesOf(batter.m_gameBatting); }

// The temporary object gives each call a full form pool, a hit count of zero and no kinds seen, so
// nothing carries over between batters.
void StoryHitDetails(const CPlayer& batter) { CHitDetails(batter).Write(); }
