// Small doubles that the table's data tests share: a formatter that wraps its input, a cell that
// counts its destruction and an observer that records its calls.
#pragma once

#include <string>
#include <vector>

#include "controlpack/table/cell_attributes.h"
#include "controlpack/table/cell_store.h"
#include "controlpack/table/table_cell.h"
#include "qarvo/core/qarvo_string.h"

namespace table_test {

// Shows "<prefix><input>" and remembers the span it was given.
class WrapFormatter : public CellFormatter {
public:
    explicit WrapFormatter(std::string prefix, int* deleted = nullptr)
        : prefix_(std::move(prefix)), deleted_(deleted) {}
    ~WrapFormatter() override {
        if (deleted_)
            ++*deleted_;
    }
    void format(QarvoString& result, const char* input, int length,
                const CharacterSpan& span) override {
        result = (prefix_ + std::string(input, static_cast<std::size_t>(length))).c_str();
        lastSpan = span;
    }
    CharacterSpan lastSpan{-1, -1};

private:
    std::string prefix_;
    int* deleted_;
};

class CountedCell : public TextCell {
public:
    CountedCell(CellStore* store, const char* text, const CellPosition& position, int* deleted)
        : TextCell(store, text, position), deleted_(deleted) {}
    ~CountedCell() override { ++*deleted_; }

private:
    int* deleted_;
};

struct ObserverCall {
    bool whole;
    CellRange range;
};

class RecordingObserver : public QarvoObject {
public:
    int changed(CellStore*, const CellRange* range) {
        calls.push_back(range ? ObserverCall{false, *range} : ObserverCall{true, CellRange()});
        return 1;
    }
    std::vector<ObserverCall> calls;
};

}  // namespace table_test
