// Driver variables: object and string variables and their arrays, the run's table of them, and
// the stack of driver positions that INPUT uses.
#pragma once

#include "generator/language/statement.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class ObjectInstance;

enum DriverVariableKind {
    searchKeyKind = 0,
    objectVariableKind = 1,
    stringVariableKind = 2,
    objectArrayKind = 3,
    stringArrayKind = 4,
};

class DriverVariable {
public:
    DriverVariable(const std::string& name, int kind) : name(name), kind(kind) {}
    virtual ~DriverVariable() = default;
    DriverVariable(const DriverVariable&) = delete;
    DriverVariable& operator=(const DriverVariable&) = delete;

    std::string name;
    int kind;
};

// Refers to an object of the project or another owner, or owns one that LoadObject read.
class ObjectVariable : public DriverVariable {
public:
    explicit ObjectVariable(const std::string& name);
    ~ObjectVariable() override;

    ObjectInstance* object() const { return object_; }
    bool owned() const { return owned_ != nullptr; }

    // Gives up the current object, then refers to the other one without owning it.
    void refer(ObjectInstance* other);
    // Gives up the current object, then owns the new one.
    void own(std::unique_ptr<ObjectInstance> loaded);
    // Gives up the current object and refers to emptyObject.
    void clear() { refer(nullptr); }

private:
    void giveUp();

    ObjectInstance* object_;
    std::unique_ptr<ObjectInstance> owned_;
};

class StringVariable : public DriverVariable {
public:
    explicit StringVariable(const std::string& name) : DriverVariable(name, stringVariableKind) {}
    std::string value;
};

// The objects are never owned.
class ObjectArrayVariable : public DriverVariable {
public:
    explicit ObjectArrayVariable(const std::string& name) : DriverVariable(name, objectArrayKind) {}
    std::vector<ObjectInstance*> objects;
};

// The strings keep their order; "holds" answers from a count of each string's comparison key,
// built on the first question and kept up to date by appends, so that a driver that tests every
// element of a long list against the array does not walk the array each time.
class StringArrayVariable : public DriverVariable {
public:
    explicit StringArrayVariable(const std::string& name) : DriverVariable(name, stringArrayKind) {}

    const std::vector<std::string>& strings() const { return strings_; }
    void append(std::string value);
    // Appends the value unless a string equal to it under the comparison mode is in the array
    // already; the comparison key is made and looked up once for both.
    void appendUnlessHeld(std::string value);
    void assign(std::vector<std::string> strings);
    // Empties the array; its storage stays for the strings that come next.
    void clear();
    // Removes the first string equal to the value under the comparison mode.
    void removeFirstEqual(const std::string& value);
    // Whether a string equal to the value under the comparison mode is in the array.
    bool holds(std::string_view value) const;

private:
    // Makes the key counts for the current comparison mode unless they are up to date.
    void buildIndex() const;
    // The comparison key of the value under the mode the index was built for.
    const std::string& lookupKey(std::string_view value) const;

    std::vector<std::string> strings_;
    // Number of strings per key of the comparison mode it was built under; empty until asked.
    mutable std::unordered_map<std::string, unsigned> keyCounts_;
    mutable bool indexed_ = false;
    mutable bool indexedExact_ = false;
    mutable std::string lookupKey_;
};

// The one static, empty object to which object variables refer when they hold no object.
ObjectInstance& emptyObject();

// All variables of a run: 64 buckets by a case-folded hash of the name, names matched by the
// program-wide comparison mode, records kept in declaration order within a bucket.
class VariableTable {
public:
    static constexpr unsigned bucketCount = 64;

    VariableTable();
    ~VariableTable();
    VariableTable(const VariableTable&) = delete;
    VariableTable& operator=(const VariableTable&) = delete;

    DriverVariable* find(const std::string& name) const;
    void insert(std::unique_ptr<DriverVariable> record);
    // Takes the first record of the name out of the table without destroying it.
    std::unique_ptr<DriverVariable> take(const std::string& name);
    // Takes a record of another kind out of the table; it is destroyed at the end of the run, so
    // a statement that still holds a pointer to it never touches freed memory.
    void retire(DriverVariable* record);
    unsigned count() const { return count_; }
    // Changes whenever a record enters or leaves the table; no two tables share one.
    uint64_t stamp() const { return stamp_; }
    // The bucket of a name, whatever the comparison mode, and a stamp that changes whenever a
    // record enters or leaves that bucket: what a look-up of a name finds depends only on it.
    static unsigned bucketOf(const std::string& name);
    uint64_t bucketStamp(unsigned bucket) const { return bucketStamps_[bucket]; }

    // End of a run: every record destroyed, also those retired and every object that LoadObject
    // read.
    void clear();
    // Keeps an object that LoadObject read and its variable gave up while a guard exists or
    // another variable still refers into it; destroyed by clear.
    void keep(std::unique_ptr<ObjectInstance> object);
    // Loops and counts that walk lists of objects now (ObjectLifetimeGuard).
    int guardDepth = 0;

    template <class Visit>
    void forEach(Visit visit) const {
        for (const auto& bucket : buckets_)
            for (const auto& record : bucket)
                visit(*record);
    }
    // Also the retired records, which statements may still hold.
    template <class Visit>
    void forEachIncludingRetired(Visit visit) const {
        forEach(visit);
        for (const auto& record : retired_)
            visit(*record);
    }

private:
    void changed(unsigned bucket);

    // Declared before the records, so destroyed after those that may refer into the objects.
    std::vector<std::unique_ptr<ObjectInstance>> kept_;
    std::vector<std::unique_ptr<DriverVariable>> buckets_[bucketCount];
    std::vector<std::unique_ptr<DriverVariable>> retired_;
    unsigned count_ = 0;
    uint64_t stamp_;
    uint64_t bucketStamps_[bucketCount];

    // Records found lately, by the place of the name looked up: statements look up the names of
    // their kept tokens again and again. An entry holds while its record's bucket and the mode
    // stay as they were and the name still names the record: every name that does finds the
    // same first record of that bucket.
    struct Found {
        const char* name = nullptr;
        uint64_t stamp = 0;
        unsigned bucket = 0;
        bool exact = false;
        DriverVariable* record = nullptr;
    };
    static constexpr size_t foundCount = 256;
    mutable Found found_[foundCount];
};


// The look-up of one name (always the same) in the active run's table, remembered until the run,
// the name's bucket of its table or the comparison mode changes: compiled expressions read the
// same names again and again.
class RememberedVariable {
public:
    DriverVariable* find(const std::string& name) const;

private:
    mutable const VariableTable* table_ = nullptr;
    mutable unsigned bucket_ = VariableTable::bucketCount;  // not yet known
    mutable uint64_t stamp_ = 0;
    mutable int exact_ = -1;
    mutable DriverVariable* variable_ = nullptr;
};

// The active run's variables (run/run_context.h).
VariableTable& variableTable();

// The variable of the name when it has that kind, else null.
ObjectVariable* findObjectVariable(const std::string& name);
StringArrayVariable* findStringArray(const std::string& name);

// Empties the active run's table and destroys every object read by LoadObject.
void clearVariableTable();

// While a guard exists (a LOOP or LIST walking a list of objects), objects read by LoadObject that
// their variable gives up are kept until the end of the run rather than destroyed at once.
class ObjectLifetimeGuard {
public:
    ObjectLifetimeGuard();
    ~ObjectLifetimeGuard();
    ObjectLifetimeGuard(const ObjectLifetimeGuard&) = delete;
    ObjectLifetimeGuard& operator=(const ObjectLifetimeGuard&) = delete;
};

// Driver positions pushed by INPUT and popped when the included driver ends; the storage grows by
// 64 slots at a time.
class InputPositionStack {
public:
    InputPositionStack();
    void push(uint32_t position);
    uint32_t pop();
    unsigned count() const { return unsigned(positions_.size()); }
    unsigned capacity() const { return capacity_; }

private:
    std::vector<uint32_t> positions_;
    unsigned capacity_;
};

// The active run's INPUT positions.
InputPositionStack& inputPositions();

// A list that LOOP, LIST, Count or an assignment names: an object array, a string array, or a
// container or property of an object variable's object (written variable.member).
struct ListReference {
    enum Kind { nothing, objectList, stringList };
    Kind kind = nothing;
    std::vector<ObjectInstance*> objects;  // a copy: the body may change the list it walks
    std::vector<std::string> strings;
};

ListReference resolveListReference(const std::string& reference);

// The declaration and array statements; tokens are the statement's tokens, keyword first.
void executeDeclaration(const StatementRecord& record, int kind);
void executeAddItem(const StatementRecord& record);
void executeDelVal(const StatementRecord& record);
void executeReadText(const StatementRecord& record);
