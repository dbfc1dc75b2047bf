// Column helpers of the text reports and history logs.
#pragma once

#include <string>

// The text with blanks put in front up to width characters; a longer text (or a width of
// 0 or less) is returned unchanged.
std::string PadLeftToWidth(const std::string& text, int width);
// Appends blanks until the text has width characters; a longer text stays as it is.
void PadWithBlanks(std::string& text, int width);
// FormatDecimal's text appended, for lines built in place (its rounding lives beside it).
void AppendDecimal(std::string& text, double value, int decimals);
