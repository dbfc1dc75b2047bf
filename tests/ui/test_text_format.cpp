// The shared line format as the screen, the printer, the exports and the report pages read it,
// with golden export files and the bad lines a report file can hold.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "PanelTestSupport.h"
#include "common/TextFormat.h"
#include "support/TempFolder.h"
#include "support/WriteFailure.h"
#include "ui/TextBox.h"

namespace {
const std::string LINK_DOLLAR_IN_TEXT = "\xA7q.htm$Price $5\xA7\n";
} // namespace

TEST(TextFormatTest, ShownLines) {
    struct CCase {
        std::string line;
        int font;
        bool rule;
        std::string text;
    };
    const std::vector<CCase> cases = {
        {"6Word\n", 6, false, "Word "},
        {"~\n", 3, true, ""},
        {"8\xA7p.htm$Link\xA7\n", 8, false, "Link "},
        {"0abc\n", 3, false, "0abc "}, // 0 is no style code
        {"\xB0"
         "5x\n",
         5, false, "x "}, // 0xB0 goes first on screen
        {"plain\n", 3, false, "plain "},
        {"\n", 3, false, "  "},
        {"a\n", 3, false, "a "},
        {LINK_DOLLAR_IN_TEXT, 3, false, "Price $5 "},
        {"\xA7no target\n", 3, false, "no target "}, // no "$": the rest is shown
        {"\xA7t.htm$open\n", 3, false, "open "},     // no closing mark
        {"\xA7\n", 3, false, " "},
        {std::string(200, ' '), 3, false, std::string(200, ' ')},
    };
    for (const CCase& c : cases) {
        const CShownLine shown = ShownLine(c.line);
        EXPECT_EQ(shown.font, c.font) << c.line;
        EXPECT_EQ(shown.rule, c.rule) << c.line;
        EXPECT_EQ(shown.text, c.text) << c.line;
    }
}

TEST(TextFormatTest, PrintedLines) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"~\n", std::string(74, '-') + "\n"},
        {"6~\n", std::string(74, '-') + "\n"},
        {"8\xA7p.htm$Link\xA7\n", "Link \n"},
        {"6Heading\n", "Heading \n"},
        {"0abc\n", "0abc \n"},
        {"\xB0x\n", "\xB0x \n"}, // dropped on screen only
        {"\xA7no target\n", "no target \n"},
    };
    for (const auto& [line, printed] : cases)
        EXPECT_EQ(PrintedLine(line), printed) << line;
}

TEST(TextFormatTest, ExportedLinesOfBadLinks) {
    struct CCase {
        std::string line;
        std::string text;
        std::string html;
    };
    const std::vector<CCase> cases = {
        {"\xA7no target\n", "no target\n", "no target\n"},
        {"\xA7t.htm$open\n", "open\n", "<a href=\"t.htm\">open</a>\n"},
        // The target's padding to its column stays out of the link.
        {"\xA7team11.htm  $open\xA7\n", "open\n", "<a href=\"team11.htm\">open</a>\n"},
        {"\xA7\n", "\n", "\n"},
        {"\xA7"
         "a\"b$x<y\xA7 tail\xA7\n",
         "x<y tail\n", "<a href=\"a&quot;b\">x&lt;y</a> tail\n"},
        {"8\n", "\n", "<p>\n"},
        {"5\n", "\n", "<b></b>\n"},
    };
    for (const CCase& c : cases) {
        EXPECT_EQ(ExportedTextLine(c.line), c.text) << c.line;
        EXPECT_EQ(ExportedHtmlLine(c.line), c.html) << c.line;
    }
}

TEST(TextFormatTest, ReportLinesBecomePageLines) {
    const CHtmlColors colors;
    const std::vector<std::pair<std::string, std::string>> cases = {
        // Blanks leading a link's visible text stand before the anchor.
        {"\xA7"
         "box1.htm$   Box\xA7",
         "   <a href=\"box1.htm\"><font color=\"#00FFFF\">Box</font></a>\n"},
        // A second 8 drops itself and the mark after it.
        {"88Xp.htm$Link\xA7", "<a href=\"p.htm\"><font color=\"#00FFFF\">Link</font></a>\n"},
        {"88", "\n"},
        {"8", "\n"},
        {"\xA7t.htm$open", "<a href=\"t.htm\"><font color=\"#00FFFF\">open</font></a>\n"},
        {"\xA7team11.htm  $Ashford\xA7",
         "<a href=\"team11.htm\"><font color=\"#00FFFF\">Ashford</font></a>\n"},
        {"\xA7no target", "no target\n"},
        {"\xA7t<&\".htm$a$b", "<a href=\"t&lt;&amp;&quot;.htm\"><font color=\"#00FFFF\">a$b</font></a>\n"},
        {"", " \n"},
        {"0Name <b>", "Name &lt;b&gt;\n"},
    };
    for (const auto& [line, html] : cases)
        EXPECT_EQ(ConvertedReportLine(line, colors), html) << line;
}

// Only the program's own pages are linked: a target with a scheme or one that leaves the
// folder is shown as its escaped text, in both converters.
TEST(TextFormatTest, LinksLeadOnlyToRelativePages) {
    const CHtmlColors colors;
    const std::vector<std::string> refused = {
        "javascript:alert(1)", " JavaScript:alert(1)",     "java\tscript:alert(1)",
        "data:text/html,x",    "http://example.com/p.htm", "file:p.htm",
        "/etc/passwd",         "//example.com/p.htm",      "\\\\server\\p.htm"};
    for (const std::string& target : refused) {
        SCOPED_TRACE(target);
        const std::string line = "\xA7" + target + "$<b>click\xA7 tail";
        EXPECT_EQ(ConvertedReportLine(line, colors), "&lt;b&gt;click tail\n");
        EXPECT_EQ(ExportedHtmlLine(line + "\n"), "&lt;b&gt;click tail\n");
    }
    for (const std::string target : {"p.htm", "box/b12.htm", "teams/t.htm?a:b", "page.htm#top"}) {
        SCOPED_TRACE(target);
        const std::string line = "\xA7" + target + "$x\xA7";
        EXPECT_EQ(ConvertedReportLine(line, colors),
                  "<a href=\"" + target + "\"><font color=\"#00FFFF\">x</font></a>\n");
    }
    CTempFolder folder;
    folder.WriteFile("r.txt", "\xA7javascript:alert(1)$Box\xA7\n");
    ASSERT_TRUE(ConvertTextReportToHtml(folder / "r.txt", folder / "r.htm"));
    EXPECT_EQ(folder.ReadFile("r.htm").find("<a "), std::string::npos);
}

TEST(TextFormatTest, TextBoxExportsMatchTheGoldenFiles) {
    // LF, CRLF and no final line end read alike.
    std::string crlf;
    for (const char c : Golden("report.txt"))
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    CTempFolder folder;
    folder.WriteFile("lf.txt", Golden("report.txt"));
    folder.WriteFile("crlf.txt", crlf);
    for (const std::string name : {"lf.txt", "crlf.txt"}) {
        CTextBox box(30, 155, 150, 700);
        box.LoadFile(folder / name);
        EXPECT_EQ(box.ExportedText(), Golden("report_export.txt")) << name;
        EXPECT_EQ(box.ExportedHtml(), Golden("report_export.htm")) << name;
    }
}

TEST(TextFormatTest, ReportConversionMatchesTheGoldenPage) {
    CTempFolder folder;
    ASSERT_TRUE(ConvertTextReportToHtml(GoldenPath("report.txt"), folder / "page.htm"));
    EXPECT_EQ(folder.ReadFile("page.htm"), Golden("report_page.htm"));
}

TEST(TextFormatTest, ReportConversionEdges) {
    CTempFolder folder;
    // League colours are escaped like any text the page did not write itself.
    CHtmlColors colors;
    colors.background = "\"><script>";
    colors.text = "#000000";
    colors.link = "red\"";
    folder.WriteFile("r.txt", "\xA7p.htm$x\xA7\n");
    ASSERT_TRUE(ConvertTextReportToHtml(folder / "r.txt", folder / "colors.htm", colors));
    const std::string page = folder.ReadFile("colors.htm");
    EXPECT_NE(page.find("<body bgcolor=\"&quot;&gt;&lt;script&gt;\">"), std::string::npos);
    EXPECT_NE(
        page.find("<font color=\"#000000\">\n<a href=\"p.htm\"><font color=\"red&quot;\">x</font></a>\n"),
        std::string::npos);

    // A missing report gives the frame with an empty preformatted block.
    ASSERT_TRUE(ConvertTextReportToHtml(folder / "missing.txt", folder / "empty.htm"));
    const std::string empty = folder.ReadFile("empty.htm");
    EXPECT_NE(empty.find("<pre>\n</pre>\n"), std::string::npos);
    EXPECT_EQ(empty.find("<font"), std::string::npos);

    EXPECT_FALSE(ConvertTextReportToHtml(folder / "r.txt", ""));

    // A failed write leaves the old page whole.
    folder.WriteFile("old.htm", "old page");
    {
        CWriteFailure full(4);
        EXPECT_FALSE(ConvertTextReportToHtml(folder / "r.txt", folder / "old.htm"));
    }
    EXPECT_EQ(folder.ReadFile("old.htm"), "old page");
}

TEST(TextFormatTest, FileLinesOfAnyLength) {
    CTempFolder folder;
    const std::string longLine(450, 'x');
    folder.WriteFile("l.txt", "a\r\n\r\n" + longLine + "\nlast");
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadTextFileLines(folder / "l.txt", lines));
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "", longLine, "last"}));
    EXPECT_FALSE(ReadTextFileLines(folder / "none.txt", lines));
    EXPECT_TRUE(lines.empty());
}
