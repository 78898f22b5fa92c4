// The Java drivers over a project of 1,000 windows (each a copy of the starter project's main
// window: one control of every kind, a menu bar, a tool bar and a status line), beside the time
// that javac takes for what they write.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "foundation/yxcompare.h"
#include "generator/run/generation_run.h"
#include "generator/run/generator_ui.h"
#include "shell/state/program_state.h"
#include "objects/object_definition.h"
#include "objects/object_instance.h"
#include "tests/data/scripted_generator_ui.h"
#include "ui/messages/message_box_recorder.h"
#include "tools/starter_project.h"

namespace fs = std::filesystem;

namespace {

constexpr int kWindows = 1000;

// VELSANT_BENCHMARK_KEEP keeps what the runs wrote, to compare it between builds.
bool keepingOutputs() {
    return std::getenv("VELSANT_BENCHMARK_KEEP") != nullptr;
}

// The starter project with its main window copied until it has kWindows windows.
std::unique_ptr<ObjectInstance> largeJavaProject() {
    std::unique_ptr<ObjectInstance> project(makeStarterProject());
    ObjectInstance* main = project->findByPath("Windows[\"MainWin\"]", 0);
    for (int i = 1; i < kWindows; ++i) {
        ObjectInstance* copy = new ObjectInstance(*main);
        copy->setProperty("Name", YxCString(("Win" + std::to_string(i)).c_str()));
        project->container("Windows")->add(copy);
    }
    return project;
}

// The starter project whose main window holds the starter's controls and then copies of its
// button, absolutely placed, up to controls in all.
std::unique_ptr<ObjectInstance> javaWindowProject(int controls) {
    std::unique_ptr<ObjectInstance> project(makeStarterProject());
    ObjectInstance* main = project->findByPath("Windows[\"MainWin\"]", 0);
    ObjectContainer* list = main->container("Controls");
    const ObjectInstance* button = list->at(2);
    for (int i = int(list->count()); i < controls; ++i) {
        ObjectInstance* copy = new ObjectInstance(*button);
        copy->setProperty("Name", YxCString(("Button" + std::to_string(i)).c_str()));
        copy->setIntProperty("X", 16 + (i % 40) * 20, 0);
        copy->setIntProperty("Y", 16 + (i / 40) % 30 * 16, 0);
        list->add(copy);
    }
    return project;
}

// A working directory with the project generated once, for both benchmarks.
struct Workspace {
    fs::path work;
    std::unique_ptr<ObjectInstance> options;
    std::unique_ptr<ObjectInstance> project;
    ScriptedGeneratorUi ui;       // Complete generation
    MessageBoxRecorder messages;  // OK to every message
    GeneratorUi* previousUi = nullptr;
    bool ready = false;

    Workspace() {
        setStringCompareMode(0);
        if (loadObjectDefinitions(VELSANT_HOME_DIR "/objdefs.obd") != 1) {
            return;
        }
        work = fs::temp_directory_path() / ("velsant-java-benchmark-" + std::to_string(::getpid()));
        fs::create_directories(work / "backups");
        homeDirectory = VELSANT_HOME_DIR;
        driverLibraryPath = VELSANT_HOME_DIR "/velsant.dlb";
        workingDirectory = work.string();
        options.reset(new ObjectInstance("System"));
        options->setProperty("BackupDir", YxCString((work / "backups").string().c_str()));
        systemOptions = options.get();
        project = largeJavaProject();
        currentProject = project.get();
        previousUi = setGeneratorUi(&ui);
        ready = true;
    }
    ~Workspace() {
        setGeneratorUi(previousUi);
        currentProject = nullptr;
        systemOptions = nullptr;
        project.reset();
        options.reset();
        clearObjectDefinitions();
        if (!keepingOutputs()) {
            std::error_code ignored;
            fs::remove_all(work, ignored);
        }
    }
};

Workspace& workspace() {
    static Workspace instance;
    return instance;
}

void generateThousandWindows(benchmark::State& state) {
    Workspace& space = workspace();
    if (!space.ready) {
        state.SkipWithError("no object definitions in the home directory");
        return;
    }
    for (auto _ : state) {
        if (generateForObject(nullptr, space.project.get()) != 1) {
            state.SkipWithError("the generation failed");
            break;
        }
    }
    state.counters["windows/s"] =
        benchmark::Counter(static_cast<double>(kWindows) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}

// One window of 20 to 20,000 controls through the Java drivers, each run into a fresh directory;
// beside uicWindow of the generator benchmark.
void generateJavaWindow(benchmark::State& state) {
    Workspace& space = workspace();
    if (!space.ready) {
        state.SkipWithError("no object definitions in the home directory");
        return;
    }
    const int controls = int(state.range(0));
    std::unique_ptr<ObjectInstance> project = javaWindowProject(controls);
    currentProject = project.get();
    const fs::path previous = fs::current_path();
    int number = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path work = space.work / ("window" + std::to_string(number++));
        fs::create_directories(work);
        workingDirectory = work.string();
        state.ResumeTiming();
        const bool done = generateForObject(nullptr, project.get()) == 1;
        state.PauseTiming();
        fs::current_path(previous);
        if (!keepingOutputs()) {
            std::error_code ignored;
            fs::remove_all(work, ignored);
        }
        state.ResumeTiming();
        if (!done) {
            state.SkipWithError("the generation failed");
            break;
        }
    }
    workingDirectory = space.work.string();
    currentProject = space.project.get();
    state.counters["controls/s"] =
        benchmark::Counter(controls, benchmark::Counter::kIsIterationInvariantRate);
}

void javacOfThousandWindows(benchmark::State& state) {
    Workspace& space = workspace();
    if (!space.ready || std::system("command -v javac >/dev/null 2>&1") != 0) {
        state.SkipWithError("no JDK or no generated project");
        return;
    }
    if (generateForObject(nullptr, space.project.get()) != 1) {
        state.SkipWithError("the generation failed");
        return;
    }
    const std::string command = "cd '" + space.work.string() +
                                "' && mkdir -p classes && "
                                "javac -nowarn -d classes *.java > javac.log 2>&1";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("javac failed");
            break;
        }
    }
}

BENCHMARK(generateJavaWindow)
    ->Arg(20)
    ->Arg(200)
    ->Arg(2000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(generateThousandWindows)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(javacOfThousandWindows)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
