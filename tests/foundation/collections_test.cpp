// Typed containers: typed chains, ordered vectors, hash tables and their iteration order,
// dictionaries and vectors of strings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/yxcollections.h"
#include "tests/foundation/trap_errors.h"

namespace {

// The name serves as the key and the id tells apart items whose names are equal.
struct Item {
    YxCString name;
    int id;
};

const YxCString& nameOf(const Item* item) {
    return item->name;
}
// The first character's digit picks the bucket, so tests can place items.
uint32_t digitHash(const YxCString& key) {
    // For "5p" this gives 5. Only the first character counts, so "63s" gives 6 and not 63.
    return uint32_t(key.data()[0] - '0');
}

// Restores the comparison switch.
struct ModeGuard {
    // Setting the mode returns the previous one, which is kept for the destructor. The mode is
    // shared by the whole program, so it has to be put back even when an assertion leaves the test
    // early.
    explicit ModeGuard(int mode) : saved(setStringCompareMode(mode)) {}
    ~ModeGuard() { setStringCompareMode(saved); }
    int saved;
};

TEST(TypedChain, ClearAndDestroyFreesItems) {
    YxTPtrChain<YxCString> chain;
    chain.append(new YxCString("one"));
    chain.append(new YxCString("two"));
    chain.prepend(new YxCString("zero"));
    EXPECT_EQ(std::string(chain.first()->data()), "zero");
    EXPECT_EQ(std::string(chain.at(2)->data()), "two");
    std::vector<std::string> seen;
    YxTPtrChainIterator<YxCString> iterator(chain);
    // A null pointer marks the end of the chain, so the loop needs no count.
    while (YxCString* s = iterator.next())
        seen.push_back(s->data());
    EXPECT_EQ(seen, (std::vector<std::string>{"zero", "one", "two"}));
    chain.clearAndDestroy();  // leaks would show under the sanitizers
    EXPECT_TRUE(chain.isEmpty());
}

TEST(OrderedVector, GrowsBy64) {
    YxTPtrOrderedVector<int> vector;
    EXPECT_EQ(vector.capacity(), 0u);
    // The vector under test stores pointers into this array, which is created at full size so that
    // the addresses never change.
    std::vector<int> values(130);
    vector.insert(&values[0]);
    EXPECT_EQ(vector.capacity(), 64u);
    // The loop brings the total to 65, one more than the first block of 64 holds, so the capacity
    // has to grow by another 64 to 128.
    for (int i = 1; i < 65; ++i)
        vector.insert(&values[size_t(i)]);
    EXPECT_EQ(vector.entries(), 65u);
    EXPECT_EQ(vector.capacity(), 128u);
    EXPECT_EQ(vector[64], &values[64]);
}

TEST(OrderedVector, IndexCheckCountsEntriesNotCapacity) {
    YxTPtrOrderedVector<int> vector;
    int a = 1;
    for (int i = 0; i < 5; ++i)
        vector.insert(&a);
    ASSERT_EQ(vector.capacity(), 64u);
    // Slot 5 exists in the allocated 64, but only entries 0 to 4 are filled, so the access must
    // raise the error.
    EXPECT_EQ(raisedBy([&] { vector.at(5); }),
              "[INDEXERR] Illegal Index (5) for collection with 5 elements");
    // An empty text means that nothing was raised: 4 is the last valid index.
    EXPECT_EQ(raisedBy([&] { vector[4]; }), "");
}

TEST(OrderedVector, IdentityVariant) {
    // a and b hold equal values on purpose. The plain vector compares addresses, so they must
    // still count as different entries.
    int a = 1, b = 1, c = 2;
    YxTPtrOrderedVector<int> vector;
    vector.insert(&a);
    vector.insert(&b);
    vector.insert(&a);
    vector.insert(&c);
    EXPECT_EQ(vector.index(&b), 1u);
    EXPECT_EQ(vector.occurrencesOf(&a), 2u);
    // Only the first match goes and the rest close up: a, b, a, c becomes b, a, c. Removing every
    // a then leaves b, c.
    EXPECT_EQ(vector.remove(&a), &a);
    EXPECT_EQ(vector[0], &b);
    EXPECT_EQ(vector.entries(), 3u);
    EXPECT_EQ(vector.removeAll(&a), 1u);
    EXPECT_EQ(vector.entries(), 2u);
    EXPECT_EQ(vector[1], &c);
    EXPECT_EQ(vector.remove(&a), nullptr);
    // Not found is the largest unsigned value, so callers cannot test for it with a check below
    // zero.
    EXPECT_EQ(vector.index(&a), 0xFFFFFFFFu);
}

TEST(OrderedVector, StringVariantFollowsTheMode) {
    YxCString x("Driver"), y("driver"), z("other");
    YxTPtrOrderedVector<YxCString, YxStringEquality> names;
    names.insert(&x);
    names.insert(&z);
    names.insert(&y);
    EXPECT_EQ(names.occurrencesOf(&y), 1u);
    // From here on case is ignored, and the comparison looks at the text instead of the address:
    // "Driver" and "driver" both match, leaving only "other" after the removal.
    ModeGuard ignoreCase(0);
    EXPECT_EQ(names.occurrencesOf(&y), 2u);
    YxCString probe("DRIVER");
    EXPECT_EQ(names.index(&probe), 0u);
    EXPECT_EQ(names.removeAll(&probe), 2u);
    EXPECT_EQ(names.entries(), 1u);
    EXPECT_EQ(names[0], &z);
}

TEST(HashTable, BucketCountAndDuplicates) {
    // A request for zero buckets still yields 2, and leaving the argument out yields 64.
    YxTPtrHashTable<Item> zero(nameOf, yxFoldedHash, 0);
    EXPECT_EQ(zero.bucketCount(), 2u);
    YxTPtrHashTable<Item> table(nameOf, yxFoldedHash);
    EXPECT_EQ(table.bucketCount(), 64u);
    Item item{"twice", 1};
    table.insert(&item);
    // The same pointer may be stored twice and then counts as two entries; remove takes out one of
    // them, removeAll both.
    table.insert(&item);
    EXPECT_EQ(table.entries(), 2u);
    EXPECT_EQ(table.remove(&item), &item);
    EXPECT_EQ(table.entries(), 1u);
    table.insert(&item);
    EXPECT_EQ(table.removeAll(&item), 2u);
    EXPECT_EQ(table.entries(), 0u);
    EXPECT_EQ(table.remove(&item), nullptr);
    EXPECT_EQ(table.removeAll(&item), 0u);
}

TEST(HashTable, FindFollowsTheModeWithTheFoldedHash) {
    // The folded hash gives the same value for either case, so an item stays findable when the
    // mode changes after it was inserted.
    YxTPtrHashTable<Item> table(nameOf, yxFoldedHash);
    Item width{"Width", 1}, height{"Height", 2};
    table.insert(&width);
    table.insert(&height);
    EXPECT_EQ(table.find(YxCString("Width")), &width);
    EXPECT_EQ(table.find(YxCString("WIDTH")), nullptr);
    ModeGuard ignoreCase(0);
    EXPECT_EQ(table.find(YxCString("WIDTH")), &width);
    EXPECT_EQ(table.find(YxCString("height")), &height);
    EXPECT_EQ(table.find(YxCString("depth")), nullptr);
    Item probe{"hEIGHT", 0};
    // The probe only supplies the key. What comes back is the stored item, not the probe.
    EXPECT_EQ(table.remove(&probe), &height);
    EXPECT_EQ(table.entries(), 1u);
}

TEST(HashTable, IterationByBucketThenInsertion) {
    YxTPtrHashTable<Item> table(nameOf, digitHash);
    Item p{"5p", 1}, q{"5q", 2}, r{"2r", 3}, s{"63s", 4};  // '6'+... bucket 6
    table.insert(&p);
    table.insert(&q);
    table.insert(&r);
    table.insert(&s);
    std::vector<int> order;
    YxTPtrHashTableIterator<Item> iterator(table);
    while (Item* item = iterator.next())
        order.push_back(item->id);
    // Bucket 2 comes first with r, then bucket 5 with p and q in the order they were inserted,
    // then bucket 6 with s: ids 3, 1, 2, 4.
    EXPECT_EQ(order, (std::vector<int>{3, 1, 2, 4}));
    EXPECT_EQ(iterator.next(), nullptr);
    YxTPtrHashTable<Item> empty(nameOf, digitHash);
    YxTPtrHashTableIterator<Item> none(empty);
    EXPECT_EQ(none.next(), nullptr);
}

TEST(HashTable, RemoveAllWithAnItemOfTheTable) {
    YxTPtrHashTable<Item> table(nameOf, yxFoldedHash);
    Item a{"key", 1}, b{"KEY", 2}, c{"key", 3};
    table.insert(&a);
    table.insert(&b);
    table.insert(&c);
    // The argument is itself one of the items being removed, so its key has to stay usable until
    // the last match is gone.
    EXPECT_EQ(table.removeAll(&a), 2u);  // exact mode: b stays
    EXPECT_EQ(table.entries(), 1u);
    EXPECT_EQ(table.find(YxCString("KEY")), &b);
    table.clear();
    EXPECT_EQ(table.entries(), 0u);
    // The first three items live on the stack and are dropped with clear. This one comes from new,
    // because clearAndDestroy deletes what it holds.
    table.insert(new Item{"owned", 9});
    table.clearAndDestroy();
}

TEST(HashDictionary, SlotsAndExactHashKeys) {
    YxTPtrHashDictionary<Item, int> dictionary(nameOf, yxExactHash);
    Item k1{"Alpha", 0}, k2{"Alpha", 0}, upper{"ALPHA", 0};
    int one = 1, two = 2;
    dictionary[&k1] = &one;
    EXPECT_EQ(dictionary.entries(), 1u);
    EXPECT_EQ(dictionary[&k2], &one);  // an equal key finds the same slot
    EXPECT_EQ(dictionary.entries(), 1u);
    ModeGuard ignoreCase(0);
    // The exact hash usually puts keys that differ in case into different buckets.
    ASSERT_NE(yxExactHash(k1.name) % 64, yxExactHash(upper.name) % 64);
    // Case is ignored now, but the search stays within the bucket of the exact hash, so "Alpha" is
    // not found. The lookup creates a new slot holding null, which the next line fills.
    EXPECT_EQ(dictionary[&upper], nullptr);
    dictionary[&upper] = &two;
    EXPECT_EQ(dictionary.entries(), 2u);
    EXPECT_EQ(dictionary.find(YxCString("ALPHA")), &two);
    EXPECT_EQ(dictionary.find(YxCString("beta")), nullptr);
    dictionary.clear();
    EXPECT_EQ(dictionary.entries(), 0u);
}

TEST(ValVector, InsertFindRemove) {
    YxTValVector vector;
    for (int i = 0; i < 70; ++i) {
        YxCString name;
        formatString(name, "name%d", i);
        vector.insert(name);
    }
    EXPECT_EQ(vector.entries(), 70u);
    // 70 names do not fit in 64 slots, so a second block of 64 has been added.
    EXPECT_EQ(vector.capacity(), 128u);
    EXPECT_EQ(std::string(vector[69].data()), "name69");
    EXPECT_EQ(vector.index(YxCString("name5")), 5u);
    EXPECT_EQ(vector.index(YxCString("NAME5")), 0xFFFFFFFFu);
    EXPECT_EQ(vector.remove(YxCString("absent")), 0);
    EXPECT_EQ(vector.entries(), 70u);
    EXPECT_EQ(vector.remove(YxCString("name0")), 1);
    EXPECT_EQ(std::string(vector[0].data()), "name1");
    // name0 is gone and 69 names remain. This adds a second name1 at the end, for 70, and removing
    // both leaves 68 that start with name2.
    vector.append(YxCString("name1"));
    EXPECT_EQ(vector.occurrencesOf(YxCString("name1")), 2u);
    EXPECT_EQ(vector.removeAll(YxCString("name1")), 2u);
    EXPECT_EQ(vector.entries(), 68u);
    EXPECT_EQ(std::string(vector[0].data()), "name2");
    ModeGuard ignoreCase(0);
    // Two names were removed in front of name5, so it moved from index 5 to 3.
    EXPECT_EQ(vector.index(YxCString("NAME5")), 3u);
    EXPECT_EQ(raisedBy([&] { vector.at(68); }),
              "[INDEXERR] Illegal Index (68) for collection with 68 elements");
    // The copy must have storage of its own, since the original is emptied before the copy is
    // read. Index 67 holds name69 because the list now starts at name2.
    YxTValVector copy(vector);
    vector.clear();
    EXPECT_EQ(copy.entries(), 68u);
    EXPECT_EQ(std::string(copy[67].data()), "name69");
}

TEST(ValVector, ArgumentsTakenFromTheVectorItself) {
    YxTValVector vector;
    // This fills the 64 slots exactly, with "even" at the even indexes and "odd" at the others, so
    // the next insert has to grow the array.
    for (int i = 0; i < 64; ++i)
        vector.insert(YxCString(i % 2 ? "odd" : "even"));
    ASSERT_EQ(vector.capacity(), 64u);
    vector.insert(vector[0]);  // the array is replaced while the argument lives in it
    EXPECT_EQ(vector.entries(), 65u);
    EXPECT_EQ(std::string(vector[64].data()), "even");
    // The first "odd" sits at index 1 and is removed through a reference to itself. The "even"
    // from index 2 then moves into its place.
    EXPECT_EQ(vector.remove(vector[1]), 1);
    EXPECT_EQ(std::string(vector[1].data()), "even");
    // There were 32 "even" strings plus the one inserted later, so 33 go and 31 "odd" remain. The
    // argument refers to slot 0, which is refilled as the strings close up, so the value searched
    // for must not change on the way.
    EXPECT_EQ(vector.removeAll(vector[0]), 33u);
    EXPECT_EQ(vector.entries(), 31u);
    EXPECT_EQ(vector.occurrencesOf(YxCString("odd")), 31u);
}

}  // namespace
