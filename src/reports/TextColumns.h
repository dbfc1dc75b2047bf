// Column helpers of the text reports and history logs.
//
// The right-padding twin is PadWithBlanks (stats/BoxScore.h): it appends blanks up to the
// width and leaves a longer text unchanged.
#pragma once

#include <string>

// The text with blanks put in front up to width characters; a longer text (or a width of
// 0 or less) is returned unchanged.
std::string PadLeftToWidth(const std::string& text, int width);
