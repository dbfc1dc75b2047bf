// The story kit every newspaper story is written with: the body of the one story being
// built (word-wrapped lines), the phrase helpers that turn players, teams, numbers and
// positions into words, the expander of the writers' text tables and the write-out of a
// finished body into its story file.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CPlayer;
class CTeam;
class CStoryHeader;

// One line of the body being built: words, each followed by one blank.
class CStoryLine {
public:
    virtual ~CStoryLine() = default;
    std::string m_text;
};

// The closed lines of the story being built, in reading order; empty between stories.
extern std::vector<std::unique_ptr<CStoryLine>> g_storyLines;
// The open line that takes the next words; none between stories.
extern std::unique_ptr<CStoryLine> g_storyCurrentLine;

// A line is closed once it holds more than this many characters (its last blank counted).
constexpr int STORY_LINE_WIDTH = 50;

// Appends the words of the text to the body. The width test comes before each word, so a
// line of exactly 50 characters still takes the next word, however long; the first word
// is appended even when empty; two blanks in a row end the text.
void AppendStoryText(const std::string& text);
// Word n (from 0) of the text: the characters before the first blank after n blanks have
// been skipped; empty when no blank follows.
std::string StoryNthWord(const std::string& text, int n);

// Step 7 of every writer: the closed lines and then the open line are appended to the
// header's story file (one open of the file) and the body is emptied. A file that cannot
// be opened loses the lines silently.
void WriteStoryBody(const CStoryHeader& header);
// Empties the body without writing it.
void DiscardStoryBody();

// Phrase helpers. Names are read within their fields and cleaned of control bytes and
// the link marker, so a damaged record cannot add a line or forge a link.
std::string StoryPlayerFullName(const CPlayer& player);
std::string StoryPlayerFirstName(const CPlayer& player);
std::string StoryPlayerLastName(const CPlayer& player);
std::string StoryTeamName(const CTeam& team);
// "Hawks'" after a small s, else "'s" ("HAWKS's"; an empty name gives "'s").
std::string StoryTeamPossessive(const CTeam& team);
std::string StoryTeamPossessiveById(int team);
// "right-hander" for R (no draw); otherwise a coin: "left-hander", else a second coin:
// "southpaw" or "lefty".
std::string StoryThrowingHandWord(const CPlayer& player);
// The name of the league (conference) the team of this number plays in.
std::string StoryTeamLeagueName(int team);
std::string StoryOrdinal(int n);
std::string StoryWeekdayName();
// Lineup position 1..11 as a small word ("pitcher" .. "pinch hitter"); else empty.
std::string StoryPositionWord(int position);
// The position a player started today's game at; one who came in later is named by his
// primary position.
int StoryStartingPosition(const CPlayer& player);

// The value of a brace word of a text table, asked for where the word stands so that the
// draws it makes come in the order of the text.
using CStoryWords = std::function<std::optional<std::string>(std::string_view word)>;
// Expands a text table entry: literal text is copied, "{word}" is replaced by words(word).
// A word that words() does not know (nullopt) is kept as written, so a fault in a table
// shows in the story and in its tests.
std::string ExpandStoryText(std::string_view pattern, const CStoryWords& words);

// The field words of a ball's zone 1..9, and the kind words of a home run by the runs that
// scored on it (1 solo .. 4 grand slam); index 0 is zone 1 and one run.
extern const char* const STORY_ZONE_WORDS[9];
extern const char* const STORY_HOME_RUN_KINDS[4];
