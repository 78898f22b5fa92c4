// Entering texts and reading cells back over a 1000 x 1000 table in each kind of store.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "controlpack/table/cache_cell_store.h"
#include "controlpack/table/dense_cell_store.h"
#include "controlpack/table/paged_cell_store.h"
#include "controlpack/table/table_cell.h"

namespace {

constexpr std::uint32_t side = 1000;

// A cache whose lines come from nowhere and may always go.
class ForgetfulRows : public RowCacheStore {
public:
    using RowCacheStore::RowCacheStore;
    int releaseLine(std::uint32_t) override { return 1; }
    int loadLine(std::uint32_t) override { return 0; }
};

std::unique_ptr<CellStore> makeStore(int kind) {
    if (kind == 0)
        return std::make_unique<DenseCellStore>(side, side);
    if (kind == 1)
        return std::make_unique<PagedCellStore>(side, side);
    auto cache = std::make_unique<ForgetfulRows>(side, side);
    // A row that had been let go would come back empty, as loadLine supplies no cells. Holding all
    // 1000 rows keeps every text for the reading benchmark and leaves eviction out of the timing.
    cache->setLimit(side);
    return cache;
}

void fill(CellStore& store) {
    char text[16];
    for (std::uint32_t row = 1; row <= side; ++row)
        for (std::uint32_t column = 1; column <= side; ++column) {
            std::snprintf(text, sizeof text, "%u", column);
            // The call hands back the replaced cell for the caller to delete. In a fresh store
            // that is null, which delete accepts.
            delete store.setCellText({column, row}, text);
        }
}

void setCellText(benchmark::State& state) {
    // The store is built and destroyed inside the loop, so the time includes allocating it and
    // freeing a million cells as well as entering the texts.
    for (auto _ : state) {
        auto store = makeStore(static_cast<int>(state.range(0)));
        fill(*store);
    }
    state.SetItemsProcessed(state.iterations() * side * side);
}

void cellAt(benchmark::State& state) {
    auto store = makeStore(static_cast<int>(state.range(0)));
    // Filling happens before the loop, so only the lookups are timed.
    fill(*store);
    // The results are passed to DoNotOptimize because nothing else uses them, and the compiler
    // could otherwise drop the lookups. The columns vary fastest, the same order in which fill
    // wrote the cells.
    for (auto _ : state)
        for (std::uint32_t row = 1; row <= side; ++row)
            for (std::uint32_t column = 1; column <= side; ++column)
                benchmark::DoNotOptimize(store->cellAt({column, row}));
    state.SetItemsProcessed(state.iterations() * side * side);
}

// 0 dense, 1 paged, 2 row cache.
BENCHMARK(setCellText)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(cellAt)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
