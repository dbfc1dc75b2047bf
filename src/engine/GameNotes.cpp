// Word wrap of the game's note and list lines.
#include "engine/GameNotes.h"

#include "engine/GameState.h"

namespace {
// The word that starts at the position and ends at the next blank, and the position after
// that blank (where the following word starts); no blank left: an empty word and npos.
struct CWordAt {
    std::string_view word;
    std::size_t next = std::string_view::npos;
};

CWordAt WordAt(std::string_view text, std::size_t start) {
    const std::size_t blank = start < text.size() ? text.find(' ', start) : std::string_view::npos;
    if (blank == std::string_view::npos)
        return {};
    return {text.substr(start, blank - start), blank + 1};
}

std::unique_ptr<CGameNoteLine> NewNoteLine() {
    auto line = std::make_unique<CGameNoteLine>();
    line->m_text = NOTE_LINE_PREFIX;
    return line;
}
} // namespace

std::string ExtractWord(std::string_view text, int n) {
    std::size_t start = 0;
    for (int skipped = 0; skipped < n; ++skipped) {
        const std::size_t blank = text.find(' ', start);
        if (blank == std::string_view::npos)
            break;
        start = blank + 1;
    }
    return std::string(WordAt(text, start).word);
}

// Word k of the text is ExtractWord(text, k); the scan walks the same words in one pass.
void AppendWrappedWords(CGameNoteLines& closedLines, std::unique_ptr<CGameNoteLine>& openLine,
                        std::string_view text) {
    if (!openLine)
        openLine = NewNoteLine();
    WrapWords(openLine->m_text, text, [&closedLines](std::string& line) {
        auto closed = std::make_unique<CGameNoteLine>();
        closed->m_text = std::move(line);
        closed->m_text += '\n';
        closedLines.push_back(std::move(closed));
        line = NOTE_LINE_PREFIX;
    });
}
