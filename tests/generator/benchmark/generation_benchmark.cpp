// Generation speed: a driver that loops over every control of a project of 1,000 windows with 20
// controls each (about 21,000 objects) and writes one file per window. Reports generated lines
// per second.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "generator/run/generation_run.h"
#include "shell/state/program_state.h"
#include "objects/object_instance.h"
#include "tests/generator/run/project_builder.h"
#include "tests/generator/support/fixture_files.h"

namespace {

constexpr int kWindows = 1000;
constexpr int kControlsPerWindow = 20;
// Lines each window's file gets: the header, two per control, the closing brace.
constexpr int kLinesPerWindow = 3 + 2 * kControlsPerWindow + 1;

const char kDriver[] =
    "$OBJECT app, win, ctl$\n"
    "$app = CurrentProject()$\n"
    "$LOOP win USING app.Windows$\n"
    "$OUTPUT win.Name+\".java\"$\n"
    "// Generated for $app.Name$\n"
    "public class $win.Name$ extends Frame {\n"
    "$LOOP ctl USING win.Controls$\n"
    "    $ctl.isA$ $ctl.Name$;\n"
    "    // $ctl.Text$\n"
    "$END LOOP$\n"
    "    $PROTECTBLOCK \"Members\"$\n"
    "}\n"
    "$END LOOP$\n"
    "$RETURN$\n";

void generateProject(benchmark::State& state) {
    TemporaryDirectory dir;
    std::filesystem::create_directories(dir.path() / "work");
    std::filesystem::create_directories(dir.path() / "backup");
    const std::string library = packLibrary(dir, {{"main.sdv", kDriver}});
    std::unique_ptr<ObjectInstance> project = largeProject(kWindows, kControlsPerWindow);
    std::unique_ptr<ObjectInstance> options =
        systemOptionsWithBackupDir((dir.path() / "backup").string());
    const std::string previous = std::filesystem::current_path().string();
    workingDirectory = (dir.path() / "work").string();
    currentProject = project.get();
    systemOptions = options.get();
    for (auto _ : state) {
        if (runSourceDriver(nullptr, "main.sdv", library) != 1) {
            state.SkipWithError("the run failed");
            break;
        }
    }
    const double lines = static_cast<double>(kWindows) * kLinesPerWindow;
    state.counters["lines/s"] = benchmark::Counter(lines * static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate);
    currentProject = nullptr;
    systemOptions = nullptr;
    std::filesystem::current_path(previous);
}

BENCHMARK(generateProject)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
