// The body of the story being built, for tests of the story writers.
#pragma once

#include <string>

#include "news/StoryKit.h"

// The closed lines and the open line joined, as the story file would hold them in a row.
inline std::string PendingStoryBody() {
    std::string text;
    for (const auto& line : g_storyLines)
        text += line->m_text;
    if (g_storyCurrentLine)
        text += g_storyCurrentLine->m_text;
    return text;
}
