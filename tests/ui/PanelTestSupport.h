// Text look-ups in the draw log (beside DrawnRecords) and the golden report files that the
// panel, text box and viewer tests share.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/drawlog.h"
#include "platform/headless.h"
#include "support/TestScreen.h"

// The last text record with exactly this text; null when it was not drawn.
inline const CDrawRecord* FindDrawnText(const std::string& text) {
    const std::vector<CDrawRecord>& log = headless::DrawLog();
    for (auto it = log.rbegin(); it != log.rend(); ++it)
        if (it->kind == EDrawKind::Text && it->text == text)
            return &*it;
    return nullptr;
}

// A file of tests/ui/data.
inline std::string GoldenPath(const std::string& name) {
    return (std::filesystem::path(KORVANE_TEST_SOURCE_DIR).parent_path() / "ui" / "data" / name).string();
}

// The bytes of a file of tests/ui/data; a text naming the path when it is missing.
inline std::string Golden(const std::string& name) {
    const std::string path = GoldenPath(name);
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return "missing golden file " + path;
    std::string bytes;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.append(buffer, n);
    std::fclose(file);
    return bytes;
}
