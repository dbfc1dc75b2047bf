/*
 * Fills one program folder's graphics directory with the bitmaps of another, replacing files of
 * the same name.
 */
#include "support/ProgramPictures.h"

#include <filesystem>

#include "platform/paths.h"

namespace fs = std::filesystem;

void CopyProgramPictures(const std::string& fromProgram, const std::string& toProgram) {
    const fs::path graphics = fs::path(toProgram) / "graphics";
    fs::create_directories(graphics);
    // Looks at the top level only, and throws when the source folder has no graphics directory.
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(fromProgram) / "graphics"))
        if (entry.path().extension() == ".bmp")
            fs::copy_file(entry.path(), graphics / entry.path().filename(),
                          fs::copy_options::overwrite_existing);
    InvalidatePathCache();
}
