// The text box and the report pages on a large report: loading, the three texts it writes,
// and the HTML page the web site makes of it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/TextFormat.h"
#include "platform/files.h"
#include "ui/TextBox.h"

namespace {
// A report of every line kind, about 1 MB (a league-wide roster report is of this order), in
// a temporary folder removed at the end.
struct CReportFile {
    CReportFile() {
        folder = (std::filesystem::temp_directory_path() / "korvane-bench-XXXXXX").string();
        if (mkdtemp(folder.data()) == nullptr)
            std::abort();
        std::string text;
        for (int i = 0; i < 4000; ++i) {
            text += "2Team " + std::to_string(i) + " report\n6Batting\n~\n";
            text += "8\xA7player" + std::to_string(i) + ".htm$   Jos\xE9 <Smith> & Sons\xA7\n";
            text += " .300  12 HR  75 RBI  blank-led line of figures of a useful length\n";
        }
        path = folder + "/report.txt";
        WriteWholeFileAtomic(path, text);
    }
    ~CReportFile() { std::filesystem::remove_all(folder); }
    std::string folder;
    std::string path;
};

const std::string& ReportPath() {
    static const CReportFile report;
    return report.path;
}

void BM_LoadReport(benchmark::State& state) {
    CTextBox box(30, 155, 150, 700);
    for (auto _ : state) {
        box.LoadFile(ReportPath());
        benchmark::DoNotOptimize(box.LineCount());
    }
}
BENCHMARK(BM_LoadReport);

void BM_ReportTexts(benchmark::State& state) {
    CTextBox box(30, 155, 150, 700);
    box.LoadFile(ReportPath());
    for (auto _ : state) {
        benchmark::DoNotOptimize(box.PrintedText());
        benchmark::DoNotOptimize(box.ExportedText());
        benchmark::DoNotOptimize(box.ExportedHtml());
    }
}
BENCHMARK(BM_ReportTexts);

void BM_ConvertReportToHtml(benchmark::State& state) {
    const std::string page = ReportPath() + ".htm";
    for (auto _ : state)
        benchmark::DoNotOptimize(ConvertTextReportToHtml(ReportPath(), page));
}
BENCHMARK(BM_ConvertReportToHtml);
} // namespace

BENCHMARK_MAIN();
