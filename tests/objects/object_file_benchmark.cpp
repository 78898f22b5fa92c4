// Saving and loading a generated project of 1,000 windows with 20 controls each (about 21,000
// objects of about 10 properties), beside a plain read of the same file's bytes: the ratio shows
// how far the object reader is from the raw input limit.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "foundation/file_io.h"
#include "objects/object_file.h"
#include "objects/object_instance.h"

namespace {

constexpr int kWindows = 1000;
constexpr int kControlsPerWindow = 20;

void fillObject(ObjectInstance& object, const char* type, int number) {
    const std::string suffix = std::to_string(number);
    object.setProperty("isA", YxCString(type), 0, 0);
    object.setProperty("Name", YxCString((std::string(type) + suffix).c_str()), 0, 0);
    object.setProperty("Text", YxCString(("Caption of item " + suffix).c_str()), 0, 0);
    object.setIntProperty("Left", number % 640, 0);
    object.setIntProperty("Top", number % 480, 0);
    object.setIntProperty("Width", 80, 0);
    object.setIntProperty("Height", 24, 0);
    object.setProperty("Style", YxCString("WS_CHILD|WS_VISIBLE|WS_TABSTOP"), 0, 0);
    object.setProperty("Font", YxCString("Dialog"), 0, 0);
    object.setProperty("Font", YxCString("12"), 1, 0);
    object.setProperty("OnClick", YxCString(""), 0, 0);
}

std::unique_ptr<ObjectInstance> generatedProject() {
    std::unique_ptr<ObjectInstance> project(new ObjectInstance());
    fillObject(*project, "Application", 0);
    ObjectContainer* windows = project->container("Windows");
    for (int w = 0; w < kWindows; ++w) {
        ObjectInstance* window = new ObjectInstance();
        fillObject(*window, "Window", w);
        windows->add(window);
        ObjectContainer* controls = window->container("Controls");
        for (int c = 0; c < kControlsPerWindow; ++c) {
            ObjectInstance* control = new ObjectInstance();
            fillObject(*control, "Button", w * kControlsPerWindow + c);
            controls->add(control);
        }
    }
    return project;
}

constexpr double kObjects = 1 + kWindows + kWindows * kControlsPerWindow;

const std::string& projectPath() {
    static const std::string path = [] {
        std::string file = "velsant_benchmark_project.apd";
        saveObjectFile(file.c_str(), *generatedProject());
        return file;
    }();
    return path;
}

void setCounters(benchmark::State& state, size_t bytes) {
    state.counters["objects/s"] =
        benchmark::Counter(kObjects, benchmark::Counter::kIsIterationInvariantRate);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

int silent(const MessageRequest&) {
    return MessageButtonOk;
}

void SaveProject(benchmark::State& state) {
    std::unique_ptr<ObjectInstance> project = generatedProject();
    const size_t bytes = objectFileBytes(*project).size();
    for (auto _ : state) {
        if (!saveObjectFile("velsant_benchmark_save.apd", *project)) {
            state.SkipWithError("save failed");
            break;
        }
        (void)_;
    }
    setCounters(state, bytes);
    std::remove("velsant_benchmark_save.apd");
}

void LoadProject(benchmark::State& state) {
    setMessageBoxHandler(silent);
    const std::string& path = projectPath();
    std::string bytes;
    readWholeFile(path, bytes);
    for (auto _ : state) {
        std::unique_ptr<ObjectInstance> project(loadObjectFile(path.c_str(), 1));
        if (!project) {
            state.SkipWithError("load failed");
            break;
        }
        (void)_;
    }
    setCounters(state, bytes.size());
}

void ReadFileBytesOnly(benchmark::State& state) {
    const std::string& path = projectPath();
    size_t size = 0;
    for (auto _ : state) {
        std::string bytes;
        readWholeFile(path, bytes);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
        (void)_;
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}

BENCHMARK(SaveProject)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadProject)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadFileBytesOnly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
