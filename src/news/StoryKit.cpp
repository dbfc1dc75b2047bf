/*
 * Collects the text of one story and supplies wording for its writers: names, ordinals, positions
 * and pattern filling. AppendStoryText gathers words in g_storyCurrentLine and moves full lines to
 * g_storyLines; WriteStoryBody then appends both to the story's file and empties them. The buffer
 * is global, so a story must be written or discarded before another is begun, or their texts run
 * together.
 */
#include "news/StoryKit.h"

#include <cstdio>

#include "common/helpers.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "league/texttables.h"
#include "news/StoryIndex.h"
#include "platform/files.h"

std::vector<std::unique_ptr<CStoryLine>> g_storyLines;
std::unique_ptr<CStoryLine> g_storyCurrentLine;

namespace {
// Only a final lower-case s counts: "Hawks" gives "Hawks'", "Storm" gives "Storm's".
std::string Possessive(const std::string& name) {
    if (!name.empty() && name.back() == 's')
        return name + "'";
    return name + "'s";
}
} // namespace

// Counts from 0 and returns a word only if a blank follows it: in "ab cd" word 0 is "ab" but word
// 1 is empty; with a blank at the end it is "cd".
std::string StoryNthWord(const std::string& text, int n) {
    std::size_t start = 0;
    for (int i = 0; i < n; ++i) {
        const std::size_t blank = text.find(' ', start);
        if (blank == std::string::npos)
            break;
        start = blank + 1;
    }
    const std::size_t end = text.find(' ', start);
    if (end == std::string::npos)
        return {};
    return text.substr(start, end - start);
}

void AppendStoryText(const std::string& text) {
    // The added blank ends the last word, so the first find below always succeeds.
    const std::string t = text + " ";
    if (!g_storyCurrentLine)
        g_storyCurrentLine = std::make_unique<CStoryLine>();
    // Words are walked in place; this gives StoryNthWord(t, k) for k = 0, 1, ... without
    // rescanning the text from its start for every word.
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = t.find(' ', start);
        const std::string_view word(t.data() + start, end - start);
        // The length is tested before the word is added, so a line closes only once it is past the
        // width, and no word is split.
        if (static_cast<int>(g_storyCurrentLine->m_text.size()) > STORY_LINE_WIDTH) {
            g_storyLines.push_back(std::move(g_storyCurrentLine));
            g_storyCurrentLine = std::make_unique<CStoryLine>();
        }
        g_storyCurrentLine->m_text.append(word);
        g_storyCurrentLine->m_text.push_back(' ');
        start = end + 1;
        // Two blanks in a row end the walk and the rest isn't added, so texts must keep single
        // blanks between words.
        const std::size_t next = t.find(' ', start);
        if (next == std::string::npos || next == start)
            return;
    }
}

void WriteStoryBody(const CStoryHeader& header) {
    std::FILE* file = OpenFile(StoryFilePath(header.m_storyNumber), "ab");
    auto write = [file](const CStoryLine& line) {
        if (file == nullptr)
            return;
        std::fwrite(line.m_text.data(), 1, line.m_text.size(), file);
        std::fputc('\n', file);
    };
    for (const auto& line : g_storyLines)
        write(*line);
    if (g_storyCurrentLine)
        write(*g_storyCurrentLine);
    if (file != nullptr)
        std::fclose(file);
    // Emptied even if the file couldn't be opened, so these lines don't turn up in the next story.
    DiscardStoryBody();
}

void DiscardStoryBody() {
    g_storyLines.clear();
    g_storyCurrentLine.reset();
}

std::string StoryPlayerFullName(const CPlayer& player) {
    return StoryPlayerFirstName(player) + " " + StoryPlayerLastName(player);
}
std::string StoryPlayerFirstName(const CPlayer& player) { return SanitizeName(player.FirstName()); }
std::string StoryPlayerLastName(const CPlayer& player) { return SanitizeName(player.LastName()); }
std::string StoryTeamName(const CTeam& team) { return SanitizeName(team.GetName()); }
std::string StoryTeamPossessive(const CTeam& team) { return Possessive(StoryTeamName(team)); }
std::string StoryTeamPossessiveById(int team) { return Possessive(SanitizeName(GetTeamName(team))); }

std::string StoryThrowingHandWord(const CPlayer& player) {
    // Any value but 'R' is taken as left-handed, and only then are coins flipped, once or twice.
    if (player.m_throws == 'R')
        return "right-hander";
    if (CoinFlip())
        return "left-hander";
    return CoinFlip() ? "southpaw" : "lefty";
}

std::string StoryTeamLeagueName(int team) {
    if (!g_league)
        return {};
    CTeam scratch;
    scratch.Load(team);
    // Anything but 1 becomes 0, which keeps the subscript to 0 or 1.
    const int conference = scratch.m_conference == 1 ? 1 : 0;
    return SanitizeName(g_league->m_leagues[conference].GetName());
}

std::string StoryOrdinal(int n) { return IntToString(n) + OrdinalSuffix(n); }

std::string StoryWeekdayName() { return g_league ? WeekdayName(g_league->m_weekday) : std::string(); }

std::string StoryPositionWord(int position) {
    static const char* const WORDS[] = {
        "pitcher",     "catcher",       "first baseman", "second baseman",    "third baseman", "shortstop",
        "leftfielder", "centerfielder", "rightfielder",  "designated hitter", "pinch hitter"};
    if (position < 1 || position > 11)
        return {};
    return WORDS[position - 1];
}

int StoryStartingPosition(const CPlayer& player) {
    const int started = player.m_gamePositions[1];
    // Values outside 1 to 10, such as 0 or the pinch hitter's 11, fall back to m_position.
    return started >= 1 && started <= 10 ? started : player.m_position;
}

// "In {GS} starts" with 12 for GS appends "In ", then "12", then goes on after the closing brace.
// Inserted values aren't searched for braces again.
std::string ExpandStoryText(std::string_view pattern, const CStoryWords& words) {
    std::string out;
    std::size_t at = 0;
    while (at < pattern.size()) {
        const std::size_t open = pattern.find('{', at);
        // With no opening brace left, or one never closed, close is npos and the rest is copied
        // unchanged.
        const std::size_t close = open == std::string_view::npos ? open : pattern.find('}', open);
        if (close == std::string_view::npos) {
            out.append(pattern.substr(at));
            break;
        }
        out.append(pattern.substr(at, open - at));
        const std::string_view word = pattern.substr(open + 1, close - open - 1);
        if (const auto value = words(word))
            out.append(*value);
        else
            out.append(pattern.substr(open, close - open + 1));
        at = close + 1;
    }
    return out;
}

// Entries 0 to 6 run from left to right; 7 and 8 name the two gaps again, so the order carries
// meaning.
const char* const STORY_ZONE_WORDS[9] = {"left field",   "left field",   "left-center",
                                         "center field", "right-center", "right field",
                                         "right field",  "left-center",  "right-center"};
// Entry r - 1 fits a homer that scores r runs.
const char* const STORY_HOME_RUN_KINDS[4] = {"solo homerun", "two-run homerun", "three-run homerun",
                                             "GRAND SLAM"};
