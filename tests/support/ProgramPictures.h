// The pictures of a built program folder, for tests that measure what a screen shows on them.
#pragma once

#include <string>

// Copies the interface bitmaps of a program folder's graphics/ into another program folder.
void CopyProgramPictures(const std::string& fromProgram, const std::string& toProgram);
