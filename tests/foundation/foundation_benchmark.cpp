// Throughput of the foundation library: string copy and compare, hash-table insert and find, and
// text-form write and read. Bytes per second are reported as MB/s by the benchmark library.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "foundation/yxcollections.h"
#include "foundation/yxcompare.h"
#include "foundation/yxstream.h"
#include "foundation/yxstring.h"

namespace {

// Each function times one library operation inside the loop over state. Inputs are normally built
// ahead of that loop so their cost stays out of the figure, and results go through DoNotOptimize
// so the compiler cannot drop the work. Where throughput is reported, the bytes or items of one
// pass are multiplied by the iteration count after the loop. Benchmarks that switch the shared
// comparison mode keep the value returned by the setter and put it back at the end, so later
// benchmarks start from the mode they expect.
void StringCopy(benchmark::State& state) {
    YxCString source(std::string(size_t(state.range(0)), 'c').c_str());
    for (auto _ : state) {
        YxCString copy = source.deepCopy();
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(StringCopy)->Arg(16)->Arg(256)->Arg(4096);

void StringShare(benchmark::State& state) {
    YxCString source("a shared text of a few words");
    for (auto _ : state) {
        // Plain copy construction, to be set against the deepCopy call timed in StringCopy.
        YxCString copy(source);
        benchmark::DoNotOptimize(copy.data());
    }
}
BENCHMARK(StringShare);

void StringCompare(benchmark::State& state) {
    std::string text(size_t(state.range(0)), 'k');
    // Equal texts in two separately built strings, so a comparison cannot stop early at a first
    // difference.
    YxCString a(text.c_str()), b(text.c_str());
    // The second argument is the mode, 1 for exact and 0 for ignoring case; the setter returns the
    // mode it replaces.
    int saved = setStringCompareMode(int(state.range(1)));
    for (auto _ : state)
        benchmark::DoNotOptimize(a == b);
    setStringCompareMode(saved);
    state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(StringCompare)->Args({256, 1})->Args({256, 0})->Args({4096, 1})->Args({4096, 0});

void StringAppend(benchmark::State& state) {
    for (auto _ : state) {
        // Starts empty in each iteration, so the growth of the string is part of the measured
        // time.
        YxCString s;
        for (int i = 0; i < 1000; ++i)
            s.append("word ", 5);
        benchmark::DoNotOptimize(s.data());
    }
    // 1000 appends of 5 characters make 5000 bytes per iteration.
    state.SetBytesProcessed(int64_t(state.iterations()) * 5000);
}
BENCHMARK(StringAppend);

// Searches for a short needle that is not there, as drivers search a line for a keyword or a
// long list of words for one word: text length, needle (0 "$CASE", 1 " Button12 ", 2 "CASE$",
// which begins with a letter), comparison mode (1 exact, 0 ignoring case).
void TextSearch(benchmark::State& state) {
    // The filler holds near misses such as "$END", "SWITCH$" and " Button ", so the search meets
    // partial matches without ever succeeding. One round is 43 characters: a length of 40 takes
    // one round cut back to 40, and 1400 takes 33 rounds (1419) cut back.
    std::string text;
    while (text.size() < size_t(state.range(0)))
        text += " abstract Button boolean $END SWITCH$ catch";
    text.resize(size_t(state.range(0)));
    const char* const needles[] = {"$CASE", " Button12 ", "CASE$"};
    const std::string needle = needles[state.range(1)];
    // The mode is handed to each call, so this benchmark leaves the shared comparison mode alone.
    const YxCString::CaseMode mode = state.range(2) ? YxCString::exactCase : YxCString::foldCase;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            yxFindText(text.data(), text.size(), needle.data(), needle.size(), 0, mode));
    state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(TextSearch)
    ->Args({40, 0, 0})
    ->Args({40, 2, 0})
    ->Args({40, 0, 1})
    ->Args({1400, 1, 0})
    ->Args({1400, 2, 0})
    ->Args({1400, 1, 1});

// Key function for the hash tables below: an item serves as its own key.
const YxCString& itself(const YxCString* s) {
    return *s;
}

// Builds "Property0", "Property1" and so on. The tables are given pointers to the elements, so the
// vector must not be resized or destroyed while a table still uses them.
std::vector<YxCString> makeNames(int count) {
    std::vector<YxCString> names{size_t(count)};
    for (int i = 0; i < count; ++i)
        formatString(names[size_t(i)], "Property%d", i);
    return names;
}

void HashTableInsert(benchmark::State& state) {
    std::vector<YxCString> names = makeNames(int(state.range(0)));
    for (auto _ : state) {
        // A new table for each iteration, so its construction and destruction are timed along with
        // the inserts.
        YxTPtrHashTable<YxCString> table(itself, yxFoldedHash);
        // The loop variable must be a reference: the address of a copy would dangle after each
        // step.
        for (YxCString& name : names)
            table.insert(&name);
        benchmark::DoNotOptimize(table.entries());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(HashTableInsert)->Arg(64)->Arg(1024);

void HashTableFind(benchmark::State& state) {
    std::vector<YxCString> names = makeNames(int(state.range(0)));
    YxTPtrHashTable<YxCString> table(itself, yxFoldedHash);
    for (YxCString& name : names)
        table.insert(&name);
    // Lookup runs with case ignored, in line with the folded hash the table was built with.
    int saved = setStringCompareMode(0);
    size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(table.find(names[next]));
        // Walks through the names in turn and wraps at the end, so lookups ask for names that were
        // inserted and do not repeat one key.
        next = (next + 1) % names.size();
    }
    setStringCompareMode(saved);
    state.SetItemsProcessed(int64_t(state.iterations()));
}
BENCHMARK(HashTableFind)->Arg(64)->Arg(1024);

// A record-like mix: names, texts with escapes, numbers.
void writeRecords(YxWriter& writer, int count) {
    YxCString name("ButtonOK"), caption("Press \"OK\" to go on {now}"),
        plain(std::string(120, 'p').c_str());
    for (int i = 0; i < count; ++i) {
        // TextRead reads in this same order: three strings, an int, a double. Change both
        // together.
        name.saveOn(writer);
        caption.saveOn(writer);
        plain.saveOn(writer);
        writer << i << 3.25;
    }
}

void TextWrite(benchmark::State& state) {
    int64_t bytes = 0;
    for (auto _ : state) {
        std::ostringstream out;
        {
            YxTextWriter writer(out);
            writeRecords(writer, 1000);
        }
        // Sizes are added up as produced, so the total is reported as it stands and not multiplied
        // by the iterations. The writer's scope has ended before the text is measured.
        bytes += int64_t(out.str().size());
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(TextWrite);

void TextRead(benchmark::State& state) {
    std::ostringstream out;
    {
        YxTextWriter writer(out);
        writeRecords(writer, 1000);
    }
    const std::string data = out.str();
    for (auto _ : state) {
        std::istringstream in(data);
        YxTextReader reader(in);
        YxCString s;
        int i = 0;
        double d = 0;
        for (int k = 0; k < 1000; ++k) {
            // Name, caption and plain text go into the same string one after another, so its reuse
            // is part of the figure. The 1000 rounds must match the count given to writeRecords.
            s.restoreFrom(reader);
            s.restoreFrom(reader);
            s.restoreFrom(reader);
            reader >> i >> d;
        }
        benchmark::DoNotOptimize(s.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(data.size()));
}
BENCHMARK(TextRead);

}  // namespace

// Defines main, so it has to stand outside the unnamed namespace.
BENCHMARK_MAIN();
