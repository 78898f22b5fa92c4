#include "generator/language/expression_compiled.h"

#include "foundation/yxcompare.h"
#include "generator/language/expression_numbers.h"
#include "generator/language/string_helpers.h"
#include "generator/run/generator_messages.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {

bool isOperator(char c) {
    return c == '-' || c == '+' || c == '/' || c == '*';
}

// Joins the term to the result by the operator.
void combine(std::string& result, char op, std::string_view term) {
    if (isWholeNumber(result) && isWholeNumber(term)) {
        int32_t value = 0;
        if (!applyArithmetic(op, wholeNumberValue(result), wholeNumberValue(term), value))
            showGeneratorError(msgDivisionByZero);
        result = numberText(value);
        return;
    }
    if (op != '+')
        showGeneratorError(msgOperatorOnStrings);
    result += term;
}

// The compiled texts by hash, in open addressing over twice as many slots as texts, so that a
// look-up takes no division and seldom more than one slot.
class CompiledTable {
public:
    CompiledTable() : slots_(slotCount), recent_(recentCount) {}

    // Most texts are the tokens of driver lines whose records stay in memory: a text at the same
    // place as before, with the same bytes, is found without hashing it.
    const CompiledExpression* findRecent(const std::string& text) const {
        const Recent& recent = recent_[recentSlot(text)];
        return recent.data == text.data() && recent.entry != nullptr && recent.entry->text == text
                   ? recent.entry->compiled.get()
                   : nullptr;
    }
    const CompiledExpression* find(const std::string& text, uint64_t hash) {
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            const Slot& slot = slots_[i];
            if (slot.entry == nullptr)
                return nullptr;
            if (slot.hash == hash && slot.entry->text == text)
                return remember(text, slot.entry);
        }
    }
    // The text must not be in the table, and the table must not be full.
    const CompiledExpression& insert(const std::string& text, uint64_t hash,
                                     std::unique_ptr<CompiledExpression> compiled) {
        entries_.push_back(std::make_unique<Entry>(Entry{text, std::move(compiled)}));
        size_t i = hash & mask;
        while (slots_[i].entry != nullptr)
            i = (i + 1) & mask;
        slots_[i] = Slot{hash, entries_.back().get()};
        return *remember(text, entries_.back().get());
    }
    void clear() {
        std::fill(slots_.begin(), slots_.end(), Slot());
        std::fill(recent_.begin(), recent_.end(), Recent());
        entries_.clear();
    }
    size_t size() const { return entries_.size(); }

private:
    static constexpr size_t slotCount = 2 * maxCompiledExpressions;
    static constexpr size_t mask = slotCount - 1;
    static_assert((slotCount & mask) == 0, "the slot count is a power of two");

    struct Entry {
        std::string text;
        std::unique_ptr<CompiledExpression> compiled;
    };
    struct Slot {
        uint64_t hash = 0;
        const Entry* entry = nullptr;
    };
    struct Recent {
        const char* data = nullptr;
        const Entry* entry = nullptr;
    };
    static constexpr size_t recentCount = 1024;

    static size_t recentSlot(const std::string& text) {
        return (reinterpret_cast<uintptr_t>(text.data()) >> 4 ^ text.size()) & (recentCount - 1);
    }
    const CompiledExpression* remember(const std::string& text, const Entry* entry) {
        recent_[recentSlot(text)] = Recent{text.data(), entry};
        return entry->compiled.get();
    }

    std::vector<Slot> slots_;
    std::vector<Recent> recent_;
    std::vector<std::unique_ptr<Entry>> entries_;
};

CompiledTable& compiledTable() {
    static CompiledTable table;
    return table;
}

}  // namespace

std::unique_ptr<CompiledExpression> compileExpression(const char* text) {
    auto compiled = std::make_unique<CompiledExpression>();
    const char* p = text;
    skipBlanks(&p);
    while (*p != '\0') {
        char op = '\0';
        if (isOperator(*p)) {
            op = *p++;
            skipBlanks(&p);
        }
        size_t length = 0;
        CompiledTerm term = compileTerm(p, length);
        const bool ends = term.kind == CompiledTerm::end;
        compiled->steps.push_back({op, std::move(term)});
        if (ends)
            break;
        p += length;
        skipBlanks(&p);
    }
    return compiled;
}

void evaluateCompiled(const CompiledExpression& expression, std::string& result) {
    std::string scratch;
    for (const CompiledExpression::Step& step : expression.steps) {
        bool ended = false;
        const std::string_view value = evaluateCompiledTerm(step.term, scratch, ended);
        // A term that ends the expression still meets its operator, with the empty text.
        if (step.op != '\0')
            combine(result, step.op, value);
        else
            result += value;
        if (ended)
            return;
    }
}

const CompiledExpression& compiledExpression(const std::string& text, bool outermost,
                                             std::unique_ptr<CompiledExpression>& unkept) {
    CompiledTable& table = compiledTable();
    if (const CompiledExpression* recent = table.findRecent(text))
        return *recent;
    // Texts equal but for case share the hash; the table compares them exactly.
    const uint64_t hash = yxFoldedQuickHash(text);
    if (const CompiledExpression* found = table.find(text, hash))
        return *found;
    if (table.size() >= maxCompiledExpressions) {
        if (!outermost) {
            unkept = compileExpression(text.c_str());
            return *unkept;
        }
        table.clear();
    }
    return table.insert(text, hash, compileExpression(text.c_str()));
}

size_t compiledExpressionCount() {
    return compiledTable().size();
}
