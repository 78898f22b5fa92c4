// Saving and loading a generated project of windows with 20 controls each (objects of about 10
// properties), at about 2 MB (400 windows) and 20 MB (4,000 windows), beside a plain read, a
// tokenization and a plain write of the same file's bytes: the ratios show how far the object
// reader and writer are from the raw input and output limits. The load also reports the heap
// that the loaded project takes, per object. The save is also shown into memory alone, and as a
// bare walk of the tree through the writer interface, which no writer can go below. Both the
// save and the walk run on the project as built in memory and on the project as opened from its
// file (the usual save); the bytes are also written through the safe writer, as every save is.
#include <benchmark/benchmark.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include <malloc.h>

#include "foundation/file_io.h"
#include "foundation/yxstream.h"
#include "objects/object_file.h"
#include "objects/object_instance.h"

namespace {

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

std::unique_ptr<ObjectInstance> generatedProject(int windowCount) {
    std::unique_ptr<ObjectInstance> project(new ObjectInstance());
    fillObject(*project, "Application", 0);
    ObjectContainer* windows = project->container("Windows");
    for (int w = 0; w < windowCount; ++w) {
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

size_t heapInUse() {
    return mallinfo2().uordblks;
}

double objectsOf(int windows) {
    return 1 + windows + double(windows) * kControlsPerWindow;
}

// The project of that many windows saved once, for every benchmark of that size.
const std::string& projectPath(int windows) {
    static std::map<int, std::string> paths;
    auto found = paths.find(windows);
    if (found == paths.end()) {
        const std::string file = "velsant_benchmark_project_" + std::to_string(windows) + ".apd";
        saveObjectFile(file.c_str(), *generatedProject(windows));
        found = paths.emplace(windows, file).first;
    }
    return found->second;
}

void setCounters(benchmark::State& state, size_t bytes) {
    state.counters["objects/s"] = benchmark::Counter(objectsOf(int(state.range(0))),
                                                     benchmark::Counter::kIsIterationInvariantRate);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

int silent(const MessageRequest&) {
    return MessageButtonOk;
}

std::unique_ptr<ObjectInstance> openedProject(int windows) {
    setMessageBoxHandler(silent);
    return std::unique_ptr<ObjectInstance>(loadObjectFile(projectPath(windows).c_str(), 1));
}

void saveProject(benchmark::State& state, std::unique_ptr<ObjectInstance> project) {
    if (!project) {
        state.SkipWithError("no project");
        return;
    }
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

void SaveProject(benchmark::State& state) {
    saveProject(state, generatedProject(int(state.range(0))));
}

void SaveOpenedProject(benchmark::State& state) {
    saveProject(state, openedProject(int(state.range(0))));
}

// The same bytes formatted into memory only: what the save costs apart from the file.
void SaveProjectToMemory(benchmark::State& state) {
    std::unique_ptr<ObjectInstance> project = generatedProject(int(state.range(0)));
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string file = objectFileBytes(*project);
        bytes = file.size();
        benchmark::DoNotOptimize(file.data());
        (void)_;
    }
    setCounters(state, bytes);
}

// A stream buffer that takes every byte and keeps none.
struct DroppingBuffer : std::streambuf {
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
};

// The opened project formatted by the text writer into no output: the save's formatting alone,
// without the memory or the file that the others add.
void FormatOpenedProjectOnly(benchmark::State& state) {
    std::unique_ptr<ObjectInstance> project = openedProject(int(state.range(0)));
    if (!project) {
        state.SkipWithError("no project");
        return;
    }
    for (auto _ : state) {
        DroppingBuffer dropped;
        YxTextWriter writer(&dropped);
        writeObjectFile(writer, *project);
        (void)_;
    }
    setCounters(state, objectFileBytes(*project).size());
}

// A writer that takes every value and formats nothing: walking the tree through the writer
// interface is the least that any save costs, whatever the writer does.
struct DiscardingWriter : YxWriter {
    size_t sum = 0;
    int eof() const override { return 0; }
    int fail() const override { return 0; }
    int bad() const override { return 0; }
    int good() const override { return 1; }
    int rdstate() const override { return 0; }
    void clear(int) override {}
    YxWriter& putString(const char* characters, uint32_t n) override {
        sum += n + (n ? characters[0] : 0);
        return *this;
    }
    YxWriter& operator<<(unsigned short v) override { return take(v); }
    YxWriter& operator<<(short v) override { return take(v); }
    YxWriter& operator<<(unsigned long v) override { return take(v); }
    YxWriter& operator<<(long v) override { return take(v); }
    YxWriter& operator<<(unsigned int v) override { return take(v); }
    YxWriter& operator<<(int v) override { return take(v); }
    YxWriter& operator<<(float) override { return *this; }
    YxWriter& operator<<(double) override { return *this; }
    YxWriter& operator<<(unsigned char v) override { return take(v); }
    YxWriter& operator<<(char v) override { return take(v); }
    YxWriter& operator<<(const char*) override { return *this; }
    YxWriter& put(const double*, uint32_t) override { return *this; }
    YxWriter& put(const float*, uint32_t) override { return *this; }
    YxWriter& put(const unsigned long*, uint32_t) override { return *this; }
    YxWriter& put(const long*, uint32_t) override { return *this; }
    YxWriter& put(const unsigned int*, uint32_t) override { return *this; }
    YxWriter& put(const int*, uint32_t) override { return *this; }
    YxWriter& put(const unsigned short*, uint32_t) override { return *this; }
    YxWriter& put(const short*, uint32_t) override { return *this; }
    YxWriter& put(const unsigned char*, uint32_t) override { return *this; }
    YxWriter& put(unsigned char) override { return *this; }
    YxWriter& put(const char*, uint32_t) override { return *this; }
    YxWriter& put(char) override { return *this; }

private:
    template <class T>
    YxWriter& take(T value) {
        sum += size_t(value);
        return *this;
    }
};

// The walk also reports the heap of the project as built in memory, per object.
void walkProject(benchmark::State& state, std::unique_ptr<ObjectInstance> project) {
    if (!project) {
        state.SkipWithError("no project");
        return;
    }
    for (auto _ : state) {
        DiscardingWriter writer;
        writeObjectFile(writer, *project);
        benchmark::DoNotOptimize(writer.sum);
        (void)_;
    }
    state.counters["objects/s"] = benchmark::Counter(objectsOf(int(state.range(0))),
                                                     benchmark::Counter::kIsIterationInvariantRate);
}

void WalkProjectWithoutOutput(benchmark::State& state) {
    size_t heap = heapInUse();
    std::unique_ptr<ObjectInstance> project = generatedProject(int(state.range(0)));
    heap = heapInUse() - heap;
    walkProject(state, std::move(project));
    state.counters["heap bytes/object"] = double(heap) / objectsOf(int(state.range(0)));
}

void WalkOpenedProjectWithoutOutput(benchmark::State& state) {
    walkProject(state, openedProject(int(state.range(0))));
}

void LoadProject(benchmark::State& state) {
    setMessageBoxHandler(silent);
    const std::string& path = projectPath(int(state.range(0)));
    std::string bytes;
    readWholeFile(path, bytes);
    // The heap that one loaded project takes, measured outside the timed loads.
    size_t heap = 0;
    {
        const size_t before = heapInUse();
        std::unique_ptr<ObjectInstance> project(loadObjectFile(path.c_str(), 1));
        heap = heapInUse() - before;
    }
    for (auto _ : state) {
        std::unique_ptr<ObjectInstance> project(loadObjectFile(path.c_str(), 1));
        if (!project) {
            state.SkipWithError("load failed");
            break;
        }
        (void)_;
    }
    setCounters(state, bytes.size());
    state.counters["heap bytes/object"] = double(heap) / objectsOf(int(state.range(0)));
}

// Freeing a loaded project on its own; the loads are left out of the time. (The allocator may
// put part of the work of freeing off to the next large allocation, inside the next load.)
void FreeProject(benchmark::State& state) {
    setMessageBoxHandler(silent);
    const std::string& path = projectPath(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<ObjectInstance> project(loadObjectFile(path.c_str(), 1));
        state.ResumeTiming();
        if (!project) {
            state.SkipWithError("load failed");
            break;
        }
        project.reset();
        (void)_;
    }
    state.counters["objects/s"] = benchmark::Counter(objectsOf(int(state.range(0))),
                                                     benchmark::Counter::kIsIterationInvariantRate);
}

// Splits the bytes into their blank-separated words, each copied out: the least that a reader
// of the text form has to do.
size_t countWords(const std::string& bytes) {
    size_t words = 0;
    std::string word;
    for (size_t at = 0; at < bytes.size();) {
        while (at < bytes.size() && std::isspace(static_cast<unsigned char>(bytes[at])))
            ++at;
        const size_t start = at;
        while (at < bytes.size() && !std::isspace(static_cast<unsigned char>(bytes[at])))
            ++at;
        word.assign(bytes, start, at - start);
        words += word.empty() ? 0 : 1;
    }
    return words;
}

// A plain read of the file's bytes, and the same with the bytes tokenized.
void readFileBytes(benchmark::State& state, bool tokenize) {
    const std::string& path = projectPath(int(state.range(0)));
    size_t size = 0;
    for (auto _ : state) {
        std::string bytes;
        readWholeFile(path, bytes);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
        if (tokenize)
            benchmark::DoNotOptimize(countWords(bytes));
        (void)_;
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}

void WriteFileBytesOnly(benchmark::State& state) {
    std::string bytes;
    readWholeFile(projectPath(int(state.range(0))), bytes);
    for (auto _ : state) {
        std::FILE* file = std::fopen("velsant_benchmark_plain.apd", "wb");
        if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() ||
            std::fclose(file) != 0) {
            state.SkipWithError("write failed");
            break;
        }
        (void)_;
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
    std::remove("velsant_benchmark_plain.apd");
}

// The same bytes through the safe writer: a new file beside the target, flushed to the disk and
// renamed over it.
void WriteFileBytesSafely(benchmark::State& state) {
    std::string bytes;
    readWholeFile(projectPath(int(state.range(0))), bytes);
    for (auto _ : state) {
        SafeFileWriter file("velsant_benchmark_plain.apd");
        if (!file.open() || !file.write(bytes) || !file.commit()) {
            state.SkipWithError("write failed");
            break;
        }
        (void)_;
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
    std::remove("velsant_benchmark_plain.apd");
}

// About 2 MB and 20 MB.
BENCHMARK(SaveProject)->Arg(400)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveOpenedProject)->Arg(400)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(FormatOpenedProjectOnly)->Arg(400)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveProjectToMemory)->Arg(400)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(WalkProjectWithoutOutput)->Arg(400)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(WalkOpenedProjectWithoutOutput)->Arg(400)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteFileBytesOnly)->Arg(400)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteFileBytesSafely)->Arg(400)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadProject)->Arg(400)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(FreeProject)->Arg(400)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(readFileBytes, TokenizeFileBytes, true)
    ->Arg(400)
    ->Arg(4000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(readFileBytes, ReadFileBytesOnly, false)
    ->Arg(400)
    ->Arg(4000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
