// Generation speed, wall time, through a driver that writes a class per window with a member and a
// handler per control, each handler a protect block:
// - one window of 20, 2,000 and 20,000 controls, and a project of 1,000 windows of 20 controls,
//   each run into a fresh directory (controls and output lines a second);
// - regeneration over earlier output whose every handler holds user code, at 1,000, 2,000 and
//   5,000 controls (the time per control stays flat when the carry-over is linear);
// - the form compiler uic on the equivalent .ui form, when it is installed.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "generator/run/generation_run.h"
#include "objects/object_instance.h"
#include "shell/state/program_state.h"
#include "tests/generator/run/project_builder.h"
#include "tests/generator/support/fixture_files.h"

namespace fs = std::filesystem;

namespace {

// Lines each window's file gets: the header, five per control, the closing brace.
constexpr int kLinesPerControl = 5;
constexpr int kLinesPerWindow = 2;

const char kDriver[] =
    "$OBJECT app, win, ctl$\n"
    "$app = CurrentProject()$\n"
    "$LOOP win USING app.Windows$\n"
    "$OUTPUT win.Name+\".java\"$\n"
    "public class $win.Name$ extends Frame {\n"
    "$LOOP ctl USING win.Controls$\n"
    "    $ctl.isA$ $ctl.Name$; // $ctl.Text$\n"
    "    void $ctl.Name$Clicked() {\n"
    "        // $PROTECTBLOCK ctl.Name+\"Clicked\"$\n"
    "    }\n"
    "$END LOOP$\n"
    "}\n"
    "$END LOOP$\n"
    "$RETURN$\n";

// A driver library, a project and the program-wide state of a run over them.
struct Bench {
    TemporaryDirectory dir;
    std::string library;
    std::unique_ptr<ObjectInstance> project;
    std::unique_ptr<ObjectInstance> options;

    Bench(int windows, int controls) {
        fs::create_directories(dir.path() / "backup");
        library = packLibrary(dir, {{"main.sdv", kDriver}});
        project = largeProject(windows, controls);
        options = systemOptionsWithBackupDir((dir.path() / "backup").string());
        currentProject = project.get();
        systemOptions = options.get();
    }
    ~Bench() {
        currentProject = nullptr;
        systemOptions = nullptr;
    }
    // The run changes into its working directory; the benchmark's own stays where it was.
    bool run(const fs::path& work) {
        const fs::path previous = fs::current_path();
        workingDirectory = work.string();
        const bool done = runSourceDriver(nullptr, "main.sdv", library) == 1;
        fs::current_path(previous);
        return done;
    }
};

void setCounters(benchmark::State& state, int windows, int controls) {
    const double perIteration = double(windows) * controls;
    state.counters["controls/s"] =
        benchmark::Counter(perIteration, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["lines/s"] = benchmark::Counter(
        double(windows) * (kLinesPerWindow + kLinesPerControl * double(controls)),
        benchmark::Counter::kIsIterationInvariantRate);
}

// Every iteration writes into a directory of its own, so that no run truncates the files of
// the last one.
void generateFresh(benchmark::State& state, int windows, int controls) {
    Bench bench(windows, controls);
    int number = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path work = bench.dir.path() / ("work" + std::to_string(number++));
        fs::create_directories(work);
        state.ResumeTiming();
        if (!bench.run(work)) {
            state.SkipWithError("the run failed");
            break;
        }
        state.PauseTiming();
        fs::remove_all(work);
        state.ResumeTiming();
    }
    setCounters(state, windows, controls);
}

void generateWindow(benchmark::State& state) {
    generateFresh(state, 1, int(state.range(0)));
}

void generateThousandWindowProject(benchmark::State& state) {
    generateFresh(state, 1000, 20);
}

// Puts a line of user code into every protect block of the file.
bool addUserCode(const std::string& path) {
    const std::string text = readFile(path);
    std::string withCode;
    size_t start = 0;
    int blocks = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end + 1;
        const std::string line = text.substr(start, end - start);
        withCode += line;
        if (line.find("qpb_begin") != std::string::npos) {
            withCode += "        handled(" + std::to_string(blocks++) + ");\r\n";
        }
        start = end;
    }
    writeFile(path, withCode);
    return blocks > 0;
}

void regenerateWithUserCode(benchmark::State& state) {
    const int controls = int(state.range(0));
    Bench bench(1, controls);
    const fs::path work = bench.dir.path() / "work";
    fs::create_directories(work);
    if (!bench.run(work) || !addUserCode((work / "Window0.java").string())) {
        state.SkipWithError("the first run failed");
        return;
    }
    for (auto _ : state) {
        if (!bench.run(work)) {
            state.SkipWithError("the run failed");
            break;
        }
    }
    setCounters(state, 1, controls);
}

// The same window as a .ui form: a widget with the controls absolutely placed.
std::string uiForm(int controls) {
    std::string form =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ui version=\"4.0\">\n"
        " <class>Window0</class>\n <widget class=\"QWidget\" name=\"Window0\">\n"
        "  <property name=\"geometry\"><rect><x>0</x><y>0</y><width>800</width>"
        "<height>600</height></rect></property>\n";
    for (int c = 0; c < controls; ++c) {
        const std::string n = std::to_string(c);
        form += "  <widget class=\"QPushButton\" name=\"Control" + n +
                "\">\n   <property name=\"geometry\"><rect><x>" + std::to_string(c % 640) +
                "</x><y>" + std::to_string(c % 480) +
                "</y><width>80</width><height>24</height></rect></property>\n"
                "   <property name=\"text\"><string>Caption " +
                n + "</string></property>\n  </widget>\n";
    }
    form += " </widget>\n <resources/>\n <connections/>\n</ui>\n";
    return form;
}

void uicWindow(benchmark::State& state) {
    const char* uic = nullptr;
    for (const char* candidate : {"/usr/lib/qt5/bin/uic", "/usr/lib/x86_64-linux-gnu/qt5/bin/uic"}) {
        if (fs::exists(candidate)) {
            uic = candidate;
        }
    }
    if (!uic) {
        state.SkipWithError("uic is not installed (qtbase5-dev-tools)");
        return;
    }
    const int controls = int(state.range(0));
    TemporaryDirectory dir;
    const std::string form = dir.file("window.ui");
    writeFile(form, uiForm(controls));
    const std::string command =
        std::string(uic) + " '" + form + "' -o '" + dir.file("window.h") + "'";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("uic failed");
            break;
        }
    }
    state.counters["controls/s"] =
        benchmark::Counter(controls, benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(generateWindow)->Arg(20)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(uicWindow)->Arg(20)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(generateThousandWindowProject)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(regenerateWithUserCode)->Arg(1000)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
