// The story kit: word wrap, phrase helpers, the text expander and the write-out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/randomscript.h"
#include "league/Player.h"
#include "league/Team.h"
#include "news/StoryIndex.h"
#include "news/StoryKit.h"
#include "support/TempFolder.h"

namespace {

// The body as its lines, closed lines first; the body is emptied.
std::vector<std::string> TakeBody() {
    // The texts are copied out before the body is discarded, so the result stays valid and the
    // next case starts from an empty body.
    std::vector<std::string> lines;
    for (const auto& line : g_storyLines)
        lines.push_back(line->m_text);
    // The line still being filled is kept apart from the closed ones and is null when there is
    // none.
    if (g_storyCurrentLine)
        lines.push_back(g_storyCurrentLine->m_text);
    DiscardStoryBody();
    return lines;
}

using Lines = std::vector<std::string>;

} // namespace

TEST(StoryKit, AppendStoryTextWrapsAfterTheLineHasPassedFiftyCharacters) {
    const std::string fortyNine(49, 'a'); // with its blank: an open line of exactly 50
    const std::string sixty(60, 'w');
    struct CCase {
        const char* name;
        std::vector<std::string> texts;
        Lines lines;
    };
    // A word goes onto the open line with a blank after it, and the line closes once it is longer
    // than 50. In the first case 49 letters and a blank make exactly 50, so "next" still fits; one
    // letter more makes 51 and "next" opens a new line. The limit is checked after a word is
    // added, so the 60-letter word joins "start " and closes a line of 67.
    const CCase cases[] = {
        {"a line of 50 takes the next word", {fortyNine, "next"}, {fortyNine + " next "}},
        {"a line of 51 does not", {fortyNine + "b", "next"}, {fortyNine + "b ", "next "}},
        {"a long word stays on its line and ends it",
         {"start " + sixty + " after"},
         {"start " + sixty + " ", "after "}},
        {"empty text appends one blank", {""}, {" "}},
        {"two blanks end a text", {"a b  c"}, {"a b "}},
        {"a leading blank adds a blank", {"Hawks", " and "}, {"Hawks  and "}},
        {"trailing blanks add nothing", {"one two   "}, {"one two "}},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The texts of one case share a body, so the open line carries over from call to call.
        for (const std::string& text : c.texts)
            AppendStoryText(text);
        EXPECT_EQ(TakeBody(), c.lines);
    }
    // Every closed line is longer than 50.
    for (int i = 0; i < 40; ++i)
        AppendStoryText("word" + std::to_string(i));
    // The first line closes after word8: nine words of five letters with their blanks make 54,
    // while eight make only 48. The open line may be shorter and is not checked here.
    for (const auto& line : g_storyLines)
        EXPECT_GE(line->m_text.size(), 51u);
    DiscardStoryBody();
    EXPECT_TRUE(g_storyLines.empty());
    EXPECT_EQ(g_storyCurrentLine, nullptr);
}

// A word counts only when a blank ends it, as the words of a body line do. So "nothing" has no
// word 0, and the two blanks in "a  b " enclose an empty word 1.
TEST(StoryKit, StoryNthWordCountsBlanks) {
    EXPECT_EQ(StoryNthWord("a bc d ", 0), "a");
    EXPECT_EQ(StoryNthWord("a bc d ", 1), "bc");
    EXPECT_EQ(StoryNthWord("a bc d ", 2), "d");
    EXPECT_EQ(StoryNthWord("a bc d ", 3), "");
    EXPECT_EQ(StoryNthWord("a  b ", 1), "");
    EXPECT_EQ(StoryNthWord("nothing", 0), "");
}

TEST(StoryKit, PhraseHelpers) {
    CTeam team;
    // Only a lower-case s at the very end takes the bare apostrophe: "HAWKS" and the empty name
    // both get 's.
    for (const auto& [name, possessive] : std::vector<std::pair<std::string, std::string>>{
             {"Hawks", "Hawks'"}, {"HAWKS", "HAWKS's"}, {"Miners X", "Miners X's"}, {"", "'s"}}) {
        team.SetName(name);
        EXPECT_EQ(StoryTeamPossessive(team), possessive);
    }
    for (const auto& [n, text] : std::vector<std::pair<int, std::string>>{{0, "0th"},
                                                                          {1, "1st"},
                                                                          {2, "2nd"},
                                                                          {3, "3rd"},
                                                                          {4, "4th"},
                                                                          {11, "11th"},
                                                                          {12, "12th"},
                                                                          {13, "13th"},
                                                                          {21, "21st"},
                                                                          {22, "22nd"},
                                                                          {111, "111st"},
                                                                          {112, "112nd"}})
        EXPECT_EQ(StoryOrdinal(n), text);
    EXPECT_EQ(StoryPositionWord(1), "pitcher");
    EXPECT_EQ(StoryPositionWord(10), "designated hitter");
    EXPECT_EQ(StoryPositionWord(11), "pinch hitter");
    // 12 and 0 lie just outside the positions that have a word, and give an empty text.
    EXPECT_EQ(StoryPositionWord(12), "");
    EXPECT_EQ(StoryPositionWord(0), "");

    // A damaged name can neither break a line nor carry a link marker.
    CPlayer player;
    player.SetFirstName("Wa\nlt");
    // The literal is split because b is a hex digit: in one piece the escape would be read as
    // \xA7b.
    player.SetLastName("Ab\xA7"
                       "bott");
    EXPECT_EQ(StoryPlayerFullName(player), "Walt Abbott");
}

TEST(StoryKit, TheThrowingHandDrawsOnlyForALeftHander) {
    CPlayer player;
    struct CCase {
        char throws;
        // The scripted results, one for each random draw the call is expected to make.
        std::vector<int> flips;
        const char* word;
    };
    // A right-hander needs no draw. Otherwise a first draw of 1 gives "left-hander", and a 2 leads
    // to a second draw between "southpaw" and "lefty". An unknown letter is handled like 'L'.
    const CCase cases[] = {{'R', {}, "right-hander"},
                           {'L', {1}, "left-hander"},
                           {'L', {2, 1}, "southpaw"},
                           {'L', {2, 2}, "lefty"},
                           {'?', {1}, "left-hander"}};
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.word);
        player.m_throws = c.throws;
        randomtest::ScriptResults(c.flips);
        randomtest::SetStrict(true);
        EXPECT_EQ(StoryThrowingHandWord(player), c.word);
        // The number of draws matters as much as the word, since story draws also change what
        // follows in a game.
        EXPECT_EQ(randomtest::TakeRequestedRanges().size(), c.flips.size());
        // Clears the script so that nothing is left over for the next case.
        randomtest::Reset();
    }
}

TEST(StoryKit, AStarterIsNamedByTheSetUpsPositionALaterPlayerByHisOwn) {
    CPlayer player;
    player.m_position = 6;
    // Entry 1 decides as long as it holds a usable position. With 10 there the answer is 10; with
    // 0 or 12 it falls back to m_position, 6.
    player.m_gamePositions[1] = 10;
    EXPECT_EQ(StoryStartingPosition(player), 10);
    player.m_gamePositions[1] = 0;
    EXPECT_EQ(StoryStartingPosition(player), 6);
    player.m_gamePositions[1] = 12;
    EXPECT_EQ(StoryStartingPosition(player), 6);
}

TEST(StoryKit, TheExpanderAsksForEachWordWhereItStands) {
    std::vector<std::string> asked;
    const std::string text = ExpandStoryText("{a} and {b}, {unknown}{a}!", [&](std::string_view word) {
        // The view is copied into a string of its own, so the list does not depend on how long the
        // expander's text lives.
        asked.emplace_back(word);
        // An empty optional means the word is not known, and the expander then leaves it in the
        // text with its braces.
        if (word == "unknown")
            return std::optional<std::string>();
        return std::optional<std::string>("<" + std::string(word) + ">");
    });
    EXPECT_EQ(text, "<a> and <b>, {unknown}<a>!");
    // "a" is asked for twice: an answer is not reused, so a word that draws at random can differ
    // from place to place.
    EXPECT_EQ(asked, (std::vector<std::string>{"a", "b", "unknown", "a"}));
    // The callback would answer "x" to anything, so the unchanged text shows that a brace without
    // its partner is plain text.
    EXPECT_EQ(
        ExpandStoryText("plain {open", [](std::string_view) { return std::optional<std::string>("x"); }),
        "plain {open");
}

TEST(StoryKit, WriteStoryBodyAppendsEveryLineAndEmptiesTheBody) {
    CTempProgramFolder folder;
    CStoryHeader header;
    // The number picks the file, here news/story3.txt.
    header.m_storyNumber = 3;
    header.WriteHeadline("Headline");
    header.AppendStoryLine(" ");
    // 55 letters and a blank make 56, which closes the first line; "tail " is still open when the
    // body is written and must reach the file too.
    AppendStoryText(std::string(55, 'x') + " tail");
    WriteStoryBody(header);
    EXPECT_TRUE(g_storyLines.empty());
    EXPECT_EQ(g_storyCurrentLine, nullptr);
    EXPECT_EQ(folder.ReadFile("test.lg/news/story3.txt"),
              "Headline\n \n" + std::string(55, 'x') + " \ntail \n");

    // A discarded body writes nothing.
    AppendStoryText("lost");
    DiscardStoryBody();
    // With an empty body the file stays exactly as it was.
    WriteStoryBody(header);
    EXPECT_EQ(folder.ReadFile("test.lg/news/story3.txt"),
              "Headline\n \n" + std::string(55, 'x') + " \ntail \n");
}
