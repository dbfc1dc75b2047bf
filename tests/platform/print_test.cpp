// Printing through lp: the argument vector, the text as UTF-8 on its input, and the three
// outcomes, with stand-in print commands first on the search path.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/print.h"
#include "support/StandInPath.h"

namespace {
// A stand-in lp that keeps its arguments and its input beside itself.
void AddRecordingLp(const CStandInPath& path) {
    const std::string out = path.Folder().Path();
    path.AddProgram("lp",
                    "#!/bin/sh\nprintf '[%s]\\n' \"$@\" > '" + out + "args'\ncat > '" + out + "input'\n");
}
} // namespace

TEST(PrintText, SendsTheTitleAsOneArgumentAndTheTextAsUtf8) {
    CStandInPath path;
    AddRecordingLp(path);
    // Shell syntax in the title stays one argument and runs nothing.
    const std::string title = "Caf\xE9 $(touch pwned); `x` \"q\" 'a b'";
    EXPECT_EQ(PrintText(title, "Jos\xE9 <&> \xA7\n2nd line\n"), EPrintResult::Printed);
    EXPECT_EQ(path.Folder().ReadFile("args"), "[-t]\n[Caf\xC3\xA9 $(touch pwned); `x` \"q\" 'a b']\n");
    EXPECT_EQ(path.Folder().ReadFile("input"), "Jos\xC3\xA9 <&> \xC2\xA7\n2nd line\n");
    EXPECT_FALSE(std::filesystem::exists(path.Folder() / "pwned"));
}

TEST(PrintText, MissingOrFailingCommand) {
    {
        CStandInPath alone(true);
        EXPECT_EQ(PrintText("Report", "x\n"), EPrintResult::NoCommand);
        // Neither a folder nor a file that cannot run counts as the command.
        alone.Folder().WriteFile("lp/inner", "");
        EXPECT_EQ(PrintText("Report", "x\n"), EPrintResult::NoCommand);
    }
    {
        CStandInPath alone(true);
        alone.Folder().WriteFile("lp", "#!/bin/sh\nexit 0\n"); // not executable
        EXPECT_EQ(FindProgramOnPath("lp"), "");
    }
    {
        CStandInPath path;
        path.AddProgram("lp", "#!/bin/sh\ncat > /dev/null\nexit 1\n");
        EXPECT_EQ(PrintText("Report", "x\n"), EPrintResult::Failed);
    }
    {
        // A command that leaves without reading a long text must not take the program with it.
        CStandInPath path;
        path.AddProgram("lp", "#!/bin/sh\nexit 0\n");
        EXPECT_EQ(PrintText("Report", std::string(4 << 20, 'x')), EPrintResult::Failed);
    }
}

TEST(PrintText, TheCurrentFolderIsNeverSearched) {
    CStandInPath path(true);
    const std::string saved = std::getenv("PATH");
    path.AddProgram("lp", "#!/bin/sh\nexit 0\n");
    const std::string folder = path.Folder().Path();
    for (const std::string& entries : {std::string(":"), std::string("."), std::string("relative/bin")}) {
        setenv("PATH", entries.c_str(), 1);
        EXPECT_EQ(FindProgramOnPath("lp"), "") << entries;
    }
    setenv("PATH", ("::" + folder).c_str(), 1);
    EXPECT_EQ(FindProgramOnPath("lp"), folder + "/lp");
    setenv("PATH", saved.c_str(), 1);
}
