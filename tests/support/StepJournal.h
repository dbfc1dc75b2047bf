// Whether a command's writes into the open league's folder were all made inside a step of
// the game: the file layer's test journal (filetest::StartJournal) marks each write.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/paths.h"

// Every write of the journal into the league's folder was made inside a step.
inline void ExpectEveryWriteInAStep(const std::vector<CFileWriteEvent>& writes) {
    const std::string folder = ResolvePath(LeaguePath(""));
    for (const CFileWriteEvent& write : writes) {
        if (write.path.rfind(folder, 0) == 0) {
            EXPECT_TRUE(write.inStep) << write.path << " was written outside a step";
        }
    }
}
