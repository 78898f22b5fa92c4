// The untyped containers: pointer array, intrusive list and cursor, link pool, pointer chain.
#include <gtest/gtest.h>

#include <vector>

#include "foundation/yxlinklist.h"
#include "tests/foundation/trap_errors.h"

namespace {

// Builds small collections from local objects and compares order, counts and returned pointers
// after each step. The intrusive list tests share Node, which carries its own link, with appendAll
// to fill a list and values to read it back through a cursor. Calls with a bad index run inside
// raisedBy, whose result is compared with the message indexError formats from the expected index
// and count. Steps within a test build on one another, so changing one shifts the expectations
// after it.
const char* kIndexError = "[INDEXERR] Illegal Index (%u) for collection with %u elements";

// The fixed text plus two unsigned numbers of up to ten digits each fits well within the 128
// bytes.
std::string indexError(unsigned index, unsigned count) {
    char text[128];
    snprintf(text, sizeof text, kIndexError, index, count);
    return text;
}

TEST(PtrArray, FillReshapeResizeAndBounds) {
    int a = 1, b = 2;
    YxPtrArray array(3, &a);
    EXPECT_EQ(array.length(), 3u);
    for (uint32_t i = 0; i < 3; ++i)
        EXPECT_EQ(array[i], &a);
    array[1] = &b;
    // Reshaping from 3 to 2 keeps the leading elements.
    array.reshape(2);
    EXPECT_EQ(array.length(), 2u);
    EXPECT_EQ(array[0], &a);
    EXPECT_EQ(array[1], &b);
    // Growing keeps the first two elements and sets the new slots, 2 to 4, to null.
    array.resize(5);
    EXPECT_EQ(array[1], &b);
    EXPECT_EQ(array[2], nullptr);
    EXPECT_EQ(array[4], nullptr);
    YxPtrArray copy(array);
    // Filling the copy must not show in the source, so the two need separate storage.
    copy.fill(&b);
    EXPECT_EQ(array[0], &a);
    array = copy;
    // Self-assignment must keep the contents.
    array = array;
    EXPECT_EQ(array[0], &b);
    // With 5 elements, index 5 is the first illegal one and 4 the last legal one; an empty string
    // from raisedBy means nothing was raised.
    EXPECT_EQ(raisedBy([&] { array.boundsCheck(5); }), indexError(5, 5));
    EXPECT_EQ(raisedBy([&] { array.boundsCheck(4); }), "");
}

// The link is the base class, so the list chains the node objects themselves. The tests declare
// nodes before the list, which makes the list go first at the end of the scope.
struct Node : YxLink {
    int value;
    explicit Node(int v) : YxLink{nullptr}, value(v) {}
};

void appendAll(YxLinkList& list, std::initializer_list<Node*> nodes) {
    for (Node* node : nodes)
        list.append(node);
}

// A new cursor stands before the first link, so next() can drive the loop from the start, and null
// ends it. The downcast holds because the tests put nothing but Node objects into these lists.
std::vector<int> values(YxLinkList& list) {
    std::vector<int> result;
    YxLinkListCursor cursor(list);
    while (YxLink* link = cursor.next())
        result.push_back(static_cast<Node*>(link)->value);
    return result;
}

TEST(LinkList, EmptyListShape) {
    YxLinkList list;
    EXPECT_EQ(list.entries(), 0u);
    // Head and tail are marker links that are there even without elements: in an empty list head
    // leads straight to tail, and last() gives the head.
    EXPECT_EQ(list.head()->next, list.tail());
    EXPECT_EQ(list.last(), list.head());
    YxLinkListCursor cursor(list);
    // On an empty list toFirst returns the tail marker, not null, so isActive is what tells
    // whether the cursor is on an element. toLast does return null here.
    EXPECT_EQ(cursor.toFirst(), list.tail());
    EXPECT_FALSE(cursor.isActive());
    cursor.reset(list);
    EXPECT_EQ(cursor.next(), nullptr);
    EXPECT_EQ(cursor.toLast(), nullptr);
}

TEST(LinkList, InsertRemoveAndLastLink) {
    Node n1(1), n2(2), n3(3), n4(4);
    YxLinkList list;
    appendAll(list, {&n1, &n2});
    list.prepend(&n3);
    EXPECT_EQ(values(list), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(list.remove(&n2), &n2);
    // Removal clears the link's own next pointer, which leaves the node ready for another list.
    EXPECT_EQ(n2.next, nullptr);
    EXPECT_EQ(list.last(), &n1);  // the link before the removed last one
    list.append(&n4);
    EXPECT_EQ(values(list), (std::vector<int>{3, 1, 4}));
    // The tail links to itself, so a step beyond the end stays on the tail.
    EXPECT_EQ(list.tail()->next, list.tail());
    EXPECT_EQ(list.at(2), &n4);
    EXPECT_EQ(list.removeAt(0), &n3);
    EXPECT_EQ(list.removeRight(nullptr), nullptr);
    // The first element's predecessor is the head marker; null is kept for a link that is not in
    // the list, such as n3, removed just above.
    EXPECT_EQ(list.findPrevious(&n1), list.head());
    EXPECT_EQ(list.findPrevious(&n3), nullptr);
    EXPECT_EQ(list.contains(&n4), 1);
    EXPECT_EQ(list.contains(&n3), 0);
    EXPECT_EQ(list.entries(), 2u);
}

TEST(LinkList, RemoveOfForeignLinkChangesNothing) {
    Node a(1), b(2), c(3);
    YxLinkList first, second;
    appendAll(first, {&a, &b});
    second.append(&c);
    // The link sits in another list, so the search through this one fails, null comes back, and
    // neither list or its count may change.
    EXPECT_EQ(first.remove(&c), nullptr);
    EXPECT_EQ(first.remove(nullptr), nullptr);
    EXPECT_EQ(values(first), (std::vector<int>{1, 2}));
    EXPECT_EQ(values(second), (std::vector<int>{3}));
    EXPECT_EQ(first.tail()->next, first.tail());
}

TEST(LinkList, PositionalInsertAndIndexErrors) {
    Node a(1), b(2), c(3), d(4);
    YxLinkList list;
    list.insertAt(0, &a);
    list.insertAt(1, &b);  // i = entries appends
    // Inserting at 1 moves b to position 2, which gives 1, 3, 2 and leaves b as the last link.
    list.insertAt(1, &c);
    EXPECT_EQ(values(list), (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(list.last(), &b);
    // insertAt accepts an index equal to the count, so with 3 entries 4 is the first illegal one,
    // while at and removeAt already refuse 3.
    EXPECT_EQ(raisedBy([&] { list.insertAt(4, &d); }), indexError(4, 3));
    EXPECT_EQ(raisedBy([&] { list.at(3); }), indexError(3, 3));
    EXPECT_EQ(raisedBy([&] { list.removeAt(3); }), indexError(3, 3));
    EXPECT_EQ(list.entries(), 3u);
}

TEST(LinkList, CursorMovesInsertsAndRemoves) {
    Node a(1), b(2), c(3), d(4);
    YxLinkList list;
    appendAll(list, {&a, &b, &c});
    YxLinkListCursor cursor(list);
    EXPECT_EQ(cursor.current(), nullptr);
    EXPECT_EQ(cursor.next(), &a);
    EXPECT_TRUE(cursor.atFirst());
    EXPECT_EQ(cursor.advance(1), &b);
    cursor.insertAfter(&d);
    EXPECT_EQ(values(list), (std::vector<int>{1, 2, 4, 3}));
    // Removing the current link steps the cursor back to the one before it, so a following next()
    // goes on with the link after the removed one.
    EXPECT_EQ(cursor.remove(), &b);
    EXPECT_EQ(cursor.current(), &a);
    EXPECT_EQ(cursor.toLast(), &c);
    EXPECT_TRUE(cursor.atLast());
    // Taking out the last link must also move last(): the list is now 1, 4 and the cursor stands
    // on d.
    EXPECT_EQ(cursor.remove(), &c);
    EXPECT_EQ(list.last(), &d);
    EXPECT_EQ(cursor.next(), nullptr);
    EXPECT_FALSE(cursor.isActive());
    EXPECT_EQ(cursor.remove(), nullptr);
    EXPECT_EQ(values(list), (std::vector<int>{1, 4}));
}

TEST(LinkPool, FiveBlocksPerClassLastInFirstOut) {
    const uint32_t size = 8;
    const int sizeClass = 3;
    std::vector<void*> drained;
    // Earlier code may have left blocks in this cache, so it is emptied first to make the counts
    // below exact. The drained blocks are released at the end of the test.
    while (YxLinkPool::cachedCount(sizeClass) > 0)
        drained.push_back(YxLinkPool::allocate(size));
    std::vector<void*> blocks;
    // One block more than the cache holds for a size class.
    for (int i = 0; i < 6; ++i)
        blocks.push_back(YxLinkPool::allocate(size));
    for (void* block : blocks)
        YxLinkPool::release(block, size);
    EXPECT_EQ(YxLinkPool::cachedCount(sizeClass), 5u);  // the sixth went back to the heap
    // Blocks 0 to 4 were cached in that order, so they come back as 4, 3, 2, 1, 0.
    for (int i = 4; i >= 0; --i)
        EXPECT_EQ(YxLinkPool::allocate(size), blocks[size_t(i)]);
    EXPECT_EQ(YxLinkPool::cachedCount(sizeClass), 0u);
    // Stops at five because the sixth block was already given up above; releasing it again would
    // be a double release.
    for (int i = 0; i < 5; ++i)
        YxLinkPool::release(blocks[size_t(i)], size);
    for (void* block : drained)
        YxLinkPool::release(block, size);
    // Larger blocks are never cached.
    void* large = YxLinkPool::allocate(12);
    YxLinkPool::release(large, 12);
}

// The second parameter is there to fit the predicate signature; the callers pass null for it.
int isEven(const void* item, const void*) {
    return *static_cast<const int*>(item) % 2 == 0;
}
void addTo(void* item, void* data) {
    *static_cast<int*>(data) += *static_cast<int*>(item);
}
// Receives the address of the stored pointer, so it changes what the chain refers to and not the
// item.
void replaceWith(void** slot, void* data) {
    *slot = data;
}

TEST(PtrChain, ListOperations) {
    int v[5] = {1, 2, 3, 4, 6};
    YxPtrChain chain;
    chain.append(&v[1]);
    chain.append(&v[2]);
    chain.prepend(&v[0]);
    // With three entries, index 3 appends. The insertAfter that follows puts the 6 behind index 0,
    // for the order 1, 6, 2, 3, 4.
    chain.insertAt(3, &v[3]);
    chain.insertAfter(0, &v[4]);
    EXPECT_EQ(chain.entries(), 5u);
    std::vector<int> order;
    YxPtrChainIterator iterator(chain);
    while (void* item = iterator.next())
        order.push_back(*static_cast<int*>(item));
    EXPECT_EQ(order, (std::vector<int>{1, 6, 2, 3, 4}));
    EXPECT_EQ(iterator.next(), nullptr);
    EXPECT_EQ(chain.first(), &v[0]);
    EXPECT_EQ(chain.last(), &v[3]);
    EXPECT_EQ(chain.at(2), &v[1]);
    // The first match goes by position in the chain, so 6 is found before 2.
    EXPECT_EQ(chain.find(isEven, nullptr), &v[4]);
    EXPECT_EQ(chain.index(isEven, nullptr), 1u);
    EXPECT_EQ(chain.index(&v[3]), 4u);
    EXPECT_EQ(chain.occurrencesOf(isEven, nullptr), 3u);
    int sum = 0;
    chain.apply(addTo, &sum);
    // 1 + 6 + 2 + 3 + 4.
    EXPECT_EQ(sum, 16);
    // Takes out the first match alone; 2 and 4 are still in the chain, and the next step removes
    // 4.
    EXPECT_EQ(chain.remove(isEven, nullptr), &v[4]);
    EXPECT_EQ(chain.remove(&v[3]), &v[3]);
    EXPECT_EQ(chain.last(), &v[2]);
    EXPECT_EQ(chain.remove(&v[3]), nullptr);
    EXPECT_EQ(chain.find(&v[3]), nullptr);
    // A search without a match yields the index with all bits set.
    EXPECT_EQ(chain.index(&v[3]), 0xFFFFFFFFu);

    YxPtrChain copy(chain);
    // The copy has its own slots for the same items, so overwriting the slots of chain leaves
    // copy.at(0) as it was.
    chain.applyToSlots(replaceWith, &v[4]);
    EXPECT_EQ(chain.occurrencesOf(&v[4]), 3u);
    EXPECT_EQ(copy.at(0), &v[0]);
    copy = copy;
    EXPECT_EQ(copy.entries(), 3u);
    copy = chain;
    EXPECT_EQ(copy.occurrencesOf(&v[4]), 3u);
    chain.clear();
    EXPECT_TRUE(chain.isEmpty());
    EXPECT_EQ(chain.first(), nullptr);
    // An empty chain accepts index 0 alone, so 1 is refused with a count of 0.
    EXPECT_EQ(raisedBy([&] { chain.insertAt(1, &v[0]); }), indexError(1, 0));
}

}  // namespace
