/*
 * Pads text with blanks to a byte width, ruling out negative widths before the cast to size_t
 * would make them huge.
 */
#include "common/TextColumns.h"

std::string PadLeftToWidth(const std::string& text, int width) {
    if (width <= 0 || text.size() >= static_cast<std::size_t>(width))
        return text;
    return std::string(static_cast<std::size_t>(width) - text.size(), ' ') + text;
}

void PadWithBlanks(std::string& text, int width) {
    if (width > 0 && text.size() < static_cast<std::size_t>(width))
        text.append(static_cast<std::size_t>(width) - text.size(), ' ');
}
