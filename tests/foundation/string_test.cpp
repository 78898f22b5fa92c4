// Strings: capacities and the in-place rules of replace, copy-on-write, searching, the two hashes
// (they decide bucket order and so the order of written tables) and the three-way comparisons.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "foundation/yxconvert.h"
#include "foundation/yxstring.h"
#include "tests/foundation/trap_errors.h"

namespace {

// Converts by length, so characters after an embedded NUL take part in the comparisons.
std::string text(const YxCString& s) {
    return toStdString(s);
}

TEST(StringCapacity, CapacityForSteps) {
    struct Case {
        // Capacities are one less than a multiple of 16, the smallest that holds n: 15 still fits
        // in 15, 16 moves to 31, and 100 gives 7 * 16 - 1 = 111.
        uint32_t n, capacity;
    } cases[] = {{0, 15}, {1, 15}, {15, 15}, {16, 31}, {31, 31}, {32, 47}, {100, 111}};
    for (const Case& c : cases)
        EXPECT_EQ(YxCString::capacityFor(c.n), c.capacity) << c.n;
}

TEST(StringCapacity, ConstructorsGiveTheirCapacities) {
    // Texts and explicit counts get exactly the capacity they need, while a single character and a
    // joined text get a stepped one.
    EXPECT_EQ(YxCString().capacity(), 0u);
    EXPECT_EQ(YxCString("abc").capacity(), 3u);
    EXPECT_EQ(YxCString("a\0b", 3).capacity(), 3u);
    EXPECT_EQ(YxCString('x').capacity(), 15u);
    EXPECT_EQ(YxCString('x', 20).capacity(), 20u);
    EXPECT_EQ(text(YxCString('x', 3)), "xxx");
    EXPECT_EQ(YxCString(YxCString::Capacity{7}).capacity(), 7u);
    YxCString joined("ab", 2, "cde", 3);
    EXPECT_EQ(text(joined), "abcde");
    EXPECT_EQ(joined.capacity(), 15u);
    // A null second text adds nothing, even though its count says 5.
    YxCString nullSecond("ab", 2, nullptr, 5);
    EXPECT_EQ(text(nullSecond), "ab");
}

TEST(StringCapacity, GrowthMovesToSteppedCapacities) {
    YxCString s("abc");
    // The exact capacity of 3 is full, so four characters step to 15. The next append makes 24,
    // which steps to 31.
    s.append("d");
    EXPECT_EQ(s.capacity(), 15u);
    s.append(std::string(20, 'e').c_str());
    EXPECT_EQ(s.length(), 24u);
    EXPECT_EQ(s.capacity(), 31u);
}

TEST(StringCapacity, DefaultStringIsNeverWrittenInto) {
    YxCString a;
    YxCString b("");
    EXPECT_TRUE(a == b);
    EXPECT_EQ(a.length(), 0u);
    EXPECT_EQ(b.length(), 0u);
    // The append has to move to a block of its own. Were it to write into storage that default
    // strings share, the fresh strings below would show the "x".
    a.append("x");
    EXPECT_EQ(a.capacity(), 15u);
    EXPECT_EQ(YxCString().length(), 0u);
    EXPECT_EQ(YxCString().data()[0], '\0');
}

TEST(StringCapacity, ShrinkRebuildsOnlyBeyondMaximumWaste) {
    YxCString s(YxCString::Capacity{47});
    s.append(std::string(40, 'a').c_str());
    ASSERT_EQ(s.capacity(), 47u);
    YxCString cutFar = s.deepCopy();
    // Sets the same starting capacity for both copies, whatever deepCopy chose, so that the spare
    // room after the cut is known.
    cutFar.setCapacity(47);
    // With one argument, remove cuts from that position to the end. The 20 characters left are
    // rebuilt at their stepped capacity of 31.
    cutFar.remove(20);
    EXPECT_EQ(cutFar.length(), 20u);
    EXPECT_EQ(cutFar.capacity(), 31u);  // 27 spare is more than 15
    YxCString cutNear = s.deepCopy();
    cutNear.setCapacity(47);
    const char* before = cutNear.data();
    cutNear.remove(35);
    EXPECT_EQ(cutNear.capacity(), 47u);  // 12 spare stays in place
    EXPECT_EQ(cutNear.data(), before);
}

TEST(StringEdit, AppendingOwnCharactersDoublesTheText) {
    YxCString s("abcdef");
    // Room for 40 lets the doubled text fit without growing, so source and target lie in one
    // block. The string t below has to grow instead, and its old characters must stay readable
    // until they are copied.
    s.setCapacity(40);
    s.append(s.data(), s.length());
    EXPECT_EQ(text(s), "abcdefabcdef");
    YxCString t("xy");
    t.append(t);
    EXPECT_EQ(text(t), "xyxy");
    YxCString u("hello world");
    // The source lies inside the text that the insertion shifts, so it must still give "world"
    // after room is made at the front.
    u.insert(0, u.data() + 6, 5);
    EXPECT_EQ(text(u), "worldhello world");
}

TEST(StringEdit, CopiesShareUntilModified) {
    YxCString a("shared text");
    YxCString b(a);
    EXPECT_EQ(a.data(), b.data());
    // The modifying index operator gives b its own block before the write. Without that, a would
    // change too.
    b[0] = 'S';
    EXPECT_NE(a.data(), b.data());
    EXPECT_EQ(text(a), "shared text");
    EXPECT_EQ(text(b), "Shared text");
    YxCString c;
    c = a;
    c = c;  // self-assignment keeps the text
    EXPECT_EQ(text(c), "shared text");
    // At this point c shares its block with a, so the change of case must separate them first.
    c.toUpper();
    EXPECT_EQ(text(c), "SHARED TEXT");
    EXPECT_EQ(text(a), "shared text");
}

TEST(StringEdit, ReplaceFamily) {
    YxCString s("0123456789");
    s.replace(2, 3, "ab", 2);
    EXPECT_EQ(text(s), "01ab56789");
    // Position 7 of a nine-character text leaves two characters, so the count of 100 becomes 2.
    s.replace(7, 100, "XYZ", 3);  // the old count is cut to the end
    EXPECT_EQ(text(s), "01ab567XYZ");
    s.replace(0, 2, nullptr, 9);  // a null text inserts nothing
    EXPECT_EQ(text(s), "ab567XYZ");
    s.prepend("<");
    s.append(">");
    s.insert(3, "-");
    EXPECT_EQ(text(s), "<ab-567XYZ>");
    s.remove(4, 3);
    EXPECT_EQ(text(s), "<ab-XYZ>");
    s = "plain";
    EXPECT_EQ(text(s), "plain");
}

TEST(StringEdit, CharacterFillsResizeAndCase) {
    YxCString s("ab");
    s.append('-', 3);
    EXPECT_EQ(text(s), "ab---");
    s.prepend('*', 2);
    EXPECT_EQ(text(s), "**ab---");
    s.resize(3);
    EXPECT_EQ(text(s), "**a");
    // Growing pads with spaces; the characters cut off by the shorter resize do not come back.
    s.resize(5);
    EXPECT_EQ(text(s), "**a  ");
    YxCString mixed("Ab\0Cd", 5);
    mixed.toLower();
    EXPECT_EQ(text(mixed), std::string("ab\0cd", 5));
    // The free function returns a changed copy and leaves its argument alone, unlike the member
    // toLower above. Both go on past the embedded NUL.
    EXPECT_EQ(text(toUpper(mixed)), std::string("AB\0CD", 5));
    EXPECT_EQ(text(mixed), std::string("ab\0cd", 5));
    EXPECT_EQ(text(YxCString("ab") + "cd"), "abcd");
    EXPECT_EQ(text("ab" + YxCString("cd")), "abcd");
    EXPECT_EQ(text(YxCString("ab") + YxCString("cd")), "abcd");
    EXPECT_EQ((YxCString("ab") + "cd").capacity(), 15u);
}

TEST(StringEdit, PrepareEmptyKeepsOrReplacesTheBlock) {
    YxCString s("abcdefghijklmnopqrstuvwxyz");
    const char* before = s.data();
    // The block is unshared and its 26 characters of room cover 20, so it is emptied in place.
    s.prepareEmpty(20);
    EXPECT_EQ(s.length(), 0u);
    EXPECT_EQ(s.data(), before);
    YxCString shared(s);
    // Room would suffice here, but the block is shared, so s takes a new one of exactly the
    // requested capacity, without stepping.
    s.prepareEmpty(10);
    EXPECT_NE(s.data(), shared.data());
    EXPECT_EQ(s.capacity(), 10u);
    EXPECT_EQ(std::string(shared.data()), "");
    YxCString small("abc");
    small.prepareEmpty(20);
    EXPECT_EQ(small.capacity(), 20u);
}

TEST(StringSearch, IndexFirstLastFirstOf) {
    YxCString s("Hello, hello");
    EXPECT_EQ(s.index("hello"), 7u);
    EXPECT_EQ(s.index("HELLO", 0, YxCString::foldCase), 0u);
    // The second argument is where the search starts; from 1 the match at 0 is passed over.
    EXPECT_EQ(s.index("HELLO", 1, YxCString::foldCase), 7u);
    EXPECT_EQ(s.index("xyz"), YxCString::npos);
    EXPECT_TRUE(s.contains("lo, h"));
    EXPECT_FALSE(s.contains("LO", YxCString::exactCase));
    EXPECT_EQ(s.first('l'), 2u);
    EXPECT_EQ(s.last('l'), 10u);
    EXPECT_EQ(s.first('z'), YxCString::npos);
    EXPECT_EQ(s.firstOf(",!"), 5u);
    EXPECT_EQ(s.firstOf("!?"), YxCString::npos);
    // Without an embedded NUL, the search finds the terminator, whose position equals the length,
    // rather than answering npos.
    EXPECT_EQ(s.first('\0'), s.length());
    YxCString embedded("ab\0cd", 5);
    EXPECT_EQ(embedded.first('\0'), 2u);
    EXPECT_EQ(embedded.index("cd"), 3u);  // the counted search passes embedded NULs
}

TEST(StringSearch, EmptyPatternAtAndBeyondTheEnd) {
    // A start beyond the end finds nothing, but an empty pattern matches at the end itself: start
    // 3 is past "ab" and just at the end of "abc".
    EXPECT_EQ(YxCString("ab").index("", 3), YxCString::npos);
    EXPECT_EQ(YxCString("abc").index("", 3), 3u);
    EXPECT_EQ(YxCString("abc").index("", 1), 1u);
}

TEST(StringHash, ExactHashLayout) {
    // The hash starts from the length, and each step rotates left by 5 and XORs in a word. For
    // "abcd", 4 becomes 0x80, and 0x80 ^ 0x64636261 is 0x646362E1. Whole words are read
    // little-endian.
    EXPECT_EQ(YxCString("abcd").hash(YxCString::exactCase), 0x646362E1u);
    // Tail bytes are packed with the first one highest: 0x616263 ^ 0x60 is 0x616203.
    EXPECT_EQ(YxCString("abc").hash(YxCString::exactCase), 0x616203u);
    EXPECT_EQ(YxCString("a").hash(YxCString::exactCase), 0x41u);
    // The tail byte is sign-extended: 0xFFFFFFE9 ^ 0x20 is 0xFFFFFFC9. Reading it as unsigned
    // would change the hash.
    EXPECT_EQ(YxCString("\xE9").hash(YxCString::exactCase), 0xFFFFFFC9u);
    EXPECT_EQ(YxCString().hash(YxCString::exactCase), 0u);
    // Two whole words and a one-byte tail: h = mix(mix(mix(9, w0), w1), 'i').
    auto mix = [](uint32_t h, uint32_t w) { return ((h << 5) | (h >> 27)) ^ w; };
    uint32_t expected = mix(mix(mix(9, 0x64636261u), 0x68676665u), 'i');
    EXPECT_EQ(YxCString("abcdefghi").hash(YxCString::exactCase), expected);
}

TEST(StringHash, FoldedHashIgnoresCase) {
    EXPECT_EQ(YxCString("name").hash(YxCString::foldCase), 0x660DE5u);
    EXPECT_EQ(YxCString("Name").hash(YxCString::foldCase), 0x660DE5u);
    EXPECT_EQ(YxCString("NAME").hash(YxCString::foldCase), 0x660DE5u);
    EXPECT_NE(YxCString("name").hash(YxCString::exactCase),
              YxCString("Name").hash(YxCString::exactCase));
}

TEST(StringCompare, ThreeWayResults) {
    struct Case {
        const char* a;
        const char* b;
        YxCString::CaseMode mode;
        int sign;
    } cases[] = {
        {"abc", "abc", YxCString::exactCase, 0}, {"abc", "abd", YxCString::exactCase, -1},
        {"abd", "abc", YxCString::exactCase, 1}, {"ab", "abc", YxCString::exactCase, -1},
        {"abc", "ab", YxCString::exactCase, 1},  {"ABC", "abc", YxCString::foldCase, 0},
        {"ABC", "abd", YxCString::foldCase, -1}, {"Abc", "abc", YxCString::exactCase, -1},
    };
    // Reduces a result to its sign, so the table does not depend on the size of the difference.
    auto sign = [](int v) { return v < 0 ? -1 : v > 0 ? 1 : 0; };
    for (const Case& c : cases) {
        EXPECT_EQ(sign(YxCString(c.a).compare(c.b, c.mode)), c.sign) << c.a << " " << c.b;
        EXPECT_EQ(sign(YxCString(c.a).compare(YxCString(c.b), c.mode)), c.sign)
            << c.a << " " << c.b;
    }
}

TEST(StringCompare, HighBytesSignedAgainstTextUnsignedAgainstString) {
    YxCString b("b");
    // The two overloads order high bytes in opposite ways. Against a plain text \xE9 counts as
    // -23, below 'b' (98); against a string it counts as 233, above it. Merging them would change
    // one of the orders.
    EXPECT_EQ(b.compare("\xE9", YxCString::exactCase), 1);
    EXPECT_LT(b.compare(YxCString("\xE9"), YxCString::exactCase), 0);
}

TEST(StringCompare, AsciiAndMultibyte) {
    EXPECT_EQ(YxCString("plain").allAscii(), 1);
    EXPECT_EQ(YxCString("caf\xE9").allAscii(), 0);
    EXPECT_EQ(YxCString("abc").multibyteLength(), 3u);
    YxCString key = YxCString::collationKey(YxCString("abc"));
    // The key's bytes can depend on the locale, so the test asks just for a key that is not empty.
    EXPECT_GE(key.length(), 1u);
    EXPECT_EQ(YxCString("abc").compareCollated("abc"), 0);
}

TEST(StringIndexCheck, ModifyingIndexOperatorChecksTheLength) {
    YxCString s("abc");
    EXPECT_EQ(raisedBy([&] { s[3] = 'x'; }), "[INDEX] Index (3) out of range [0->2]");
    YxCString empty;
    // The upper bound in the message is the length minus one, unsigned, so for an empty string it
    // wraps to 4294967295.
    EXPECT_EQ(raisedBy([&] { empty[0]; }), "[INDEX] Index (0) out of range [0->4294967295]");
    EXPECT_EQ(raisedBy([&] { s[YxCString::npos]; }),
              "[INDEX] Index (4294967295) out of range [0->2]");
    EXPECT_EQ(raisedBy([&] { s[2] = 'Z'; }), "");
    EXPECT_EQ(text(s), "abZ");
    // The element count in the message is the first argument, not the string's length of 3, and
    // the position is printed as signed.
    EXPECT_EQ(raisedBy([&] { s.subStringError(5, uint32_t(-2), 3); }),
              "[SUBSTRING] Illegal substring (-2, 3) from 5 element YxCString");
}

}  // namespace
