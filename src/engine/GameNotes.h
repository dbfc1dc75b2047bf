// Text lines a game collects: the word-wrapped lines of the box score's game notes and
// lists, and the lines of the on-screen play-by-play box.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One line of box-score notes or lists; a closed line ends with "\n".
struct CGameNoteLine {
    std::string m_text;
};

// One line of the on-screen play-by-play box.
struct CPlayByPlayLine {
    std::string m_text;
};

using CGameNoteLines = std::vector<std::unique_ptr<CGameNoteLine>>;

// Every wrapped line starts with the body style digit and seven blanks.
inline constexpr std::string_view NOTE_LINE_PREFIX = "1       ";

// The word that follows the first n blank-separated words of the text: n times everything up
// to and including the first blank is dropped (nothing when no blank is left), then the text
// is cut at its next blank. Empty when no blank follows, or when what is left starts with a
// blank (two blanks in a row).
std::string ExtractWord(std::string_view text, int n);

// Appends the words of the text to an accumulator of wrapped lines (the game notes fill
// theirs this way, the box score's hit lists their text): the line being filled
// (opened with the prefix when there is none) takes each word and one blank; before a
// word, a line longer than 80 characters is closed with "\n" and moved to the closed
// lines. Words end at blanks; the first word is taken even when empty, after it the first
// empty word (two blanks in a row, or the end) ends the text. Words are never split.
void AppendWrappedWords(CGameNoteLines& closedLines, std::unique_ptr<CGameNoteLine>& openLine,
                        std::string_view text);

inline constexpr std::size_t NOTE_WRAP_WIDTH = 80;

// That wrap on one open line (begun with the prefix): closeLine(line) takes a line that is
// full and leaves the next one, begun with the prefix, in its place.
template <typename CloseLine> void WrapWords(std::string& line, std::string_view text, CloseLine closeLine) {
    std::size_t start = 0;
    for (bool first = true;; first = false) {
        // The text is read as if one blank followed it: its last word ends there.
        const std::size_t blank = std::min(text.find(' ', start), text.size());
        const std::string_view word = text.substr(start, blank - start);
        if (word.empty() && !first)
            return;
        if (line.size() > NOTE_WRAP_WIDTH)
            closeLine(line);
        line += word;
        line += ' ';
        if (blank == text.size())
            return;
        start = blank + 1;
    }
}
