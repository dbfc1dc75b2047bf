// Word wrap of the game's note and list lines.
#include "engine/GameNotes.h"

namespace {
constexpr std::size_t WRAP_WIDTH = 80;
} // namespace

void AppendWrappedWords(CGameNoteLines& closedLines, std::unique_ptr<CGameNoteLine>& openLine,
                        std::string_view text) {
    // The text with one blank appended: every word is then followed by a blank.
    std::string work(text);
    work += ' ';
    if (!openLine) {
        openLine = std::make_unique<CGameNoteLine>();
        openLine->m_text = NOTE_LINE_PREFIX;
    }
    std::size_t start = 0;
    bool firstWord = true;
    while (true) {
        const std::size_t blank = work.find(' ', start);
        const std::string_view word = blank == std::string::npos
                                          ? std::string_view{}
                                          : std::string_view(work).substr(start, blank - start);
        if (!firstWord && word.empty())
            break;
        if (openLine->m_text.size() > WRAP_WIDTH) {
            openLine->m_text += '\n';
            closedLines.push_back(std::move(openLine));
            openLine = std::make_unique<CGameNoteLine>();
            openLine->m_text = NOTE_LINE_PREFIX;
        }
        openLine->m_text += word;
        openLine->m_text += ' ';
        firstWord = false;
        if (blank == std::string::npos)
            break;
        start = blank + 1;
    }
}
