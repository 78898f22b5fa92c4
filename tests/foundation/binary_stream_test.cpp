// The raw binary form: little-endian bytes of every value type, counted strings, and short data.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>

#include "foundation/yxstream.h"
#include "tests/foundation/stream_support.h"

namespace {

TEST(BinaryWriter, ByteLayouts) {
    EXPECT_EQ(written<YxBinaryWriter>([](YxWriter& w) { w << 1; }), bytesOf({1, 0, 0, 0}));
    EXPECT_EQ(written<YxBinaryWriter>([](YxWriter& w) { w << short(-2); }), bytesOf({0xFE, 0xFF}));
    EXPECT_EQ(written<YxBinaryWriter>([](YxWriter& w) { w << 1.0; }),
              bytesOf({0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
    EXPECT_EQ(written<YxBinaryWriter>([](YxWriter& w) { w << 1.0f; }), bytesOf({0, 0, 0x80, 0x3F}));
    EXPECT_EQ(written<YxBinaryWriter>([](YxWriter& w) { w.putString("abc", 3); }),
              bytesOf({3, 0, 0, 0, 0x61, 0x62, 0x63}));
    EXPECT_EQ(written<YxBinaryWriter>([](YxWriter& w) { w << "ab"; }),
              bytesOf({2, 0, 0, 0, 0x61, 0x62}));
    // long and unsigned long are 4 bytes in the form whatever the machine's long is.
    EXPECT_EQ(written<YxBinaryWriter>([](YxWriter& w) { w << -1L << 2UL; }),
              bytesOf({0xFF, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0}));
    // Characters take one byte whether they go through the operator or put. The expected text is
    // split in two because a hex escape would otherwise swallow the b that follows it.
    EXPECT_EQ(written<YxBinaryWriter>([](YxWriter& w) {
                  w << 'a' << (unsigned char)0xE9;
                  w.put('b');
              }),
              "a\xE9"
              "b");
    const short shorts[] = {0x0102, 0x0304};
    // An array is written without a count, so a reader has to know its length: 0x0102 and 0x0304
    // give just the four bytes 02 01 04 03.
    EXPECT_EQ(written<YxBinaryWriter>([&](YxWriter& w) { w.put(shorts, 2); }),
              bytesOf({2, 1, 4, 3}));
}

// The form holds no type marks, so the reads below must repeat the types and order of the writes
// exactly; one read of the wrong width would shift all that follow.
TEST(BinaryRoundTrip, EveryValueType) {
    std::ostringstream out;
    const double ds[] = {0.1, -2.5};
    const float fs[] = {0.1f, 7.0f};
    const long ls[] = {-3, 4};
    const unsigned long uls[] = {5, 4294967295UL};
    const unsigned uis[] = {6, 7};
    const int is[] = {-8, 9};
    const unsigned short uss[] = {10, 65535};
    const short ss[] = {-11, 12};
    const unsigned char ucs[] = {0, 255};
    const char cs[] = {'x', char(200)};
    {
        YxBinaryWriter w(out);
        // Several values sit at the ends of their ranges, such as 65535 and -32768, to show that
        // sign and width survive.
        w << (unsigned short)65535 << short(-32768) << 4294967295UL << -2147483647L << 123u << -456;
        w << 0.1f << 0.1 << (unsigned char)250 << char(-3) << "text";
        w.put(ds, 2).put(fs, 2).put(uls, 2).put(ls, 2).put(uis, 2).put(is, 2).put(uss, 2).put(ss,
                                                                                              2);
        w.put(ucs, 2).put((unsigned char)1).put(cs, 2).put('y');
        EXPECT_TRUE(w.good());
    }
    std::istringstream in(out.str());
    YxBinaryReader r(in);
    unsigned short us;
    short s;
    unsigned long ul;
    long l;
    unsigned u;
    int i;
    float f;
    double d;
    unsigned char uc;
    char c;
    r >> us >> s >> ul >> l >> u >> i >> f >> d >> uc >> c;
    EXPECT_EQ(us, 65535);
    EXPECT_EQ(s, -32768);
    EXPECT_EQ(ul, 4294967295UL);
    EXPECT_EQ(l, -2147483647L);
    EXPECT_EQ(u, 123u);
    EXPECT_EQ(i, -456);
    EXPECT_EQ(f, 0.1f);
    EXPECT_EQ(d, 0.1);
    EXPECT_EQ(uc, 250);
    EXPECT_EQ(c, char(-3));
    char buffer[8];
    // Eight bytes are enough for the four characters and the terminator, so the string is not cut
    // and the stream stays good.
    r.getString(buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "text");
    double ds2[2];
    float fs2[2];
    unsigned long uls2[2];
    long ls2[2];
    unsigned uis2[2];
    int is2[2];
    unsigned short uss2[2];
    short ss2[2];
    unsigned char ucs2[2];
    char cs2[2];
    // The reader's arrays come in the writer's order here, through the matching overloads.
    r.get(ds2, 2).get(fs2, 2).get(uls2, 2).get(ls2, 2).get(uis2, 2).get(is2, 2).get(uss2, 2);
    r.get(ss2, 2).get(ucs2, 2);
    // The bytes are compared, so the floating-point values have to come back bit for bit and not
    // merely close.
    EXPECT_EQ(memcmp(ds2, ds, sizeof ds), 0);
    EXPECT_EQ(memcmp(fs2, fs, sizeof fs), 0);
    EXPECT_EQ(uls2[1], 4294967295UL);
    EXPECT_EQ(ls2[0], -3);
    EXPECT_EQ(uis2[1], 7u);
    EXPECT_EQ(is2[0], -8);
    EXPECT_EQ(uss2[1], 65535);
    EXPECT_EQ(ss2[0], -11);
    EXPECT_EQ(ucs2[1], 255);
    // The single unsigned char was written between the two character arrays, so it has to be read
    // between them as well.
    r.get(uc);
    EXPECT_EQ(uc, 1);
    r.get(cs2, 2);
    EXPECT_EQ(cs2[1], char(200));
    EXPECT_EQ(r.get(), 'y');
    EXPECT_TRUE(r.good());
    // The stream was still good after the last character, and the next read finds the end: the
    // reader consumed exactly what the writer produced.
    EXPECT_EQ(r.get(), -1);
}

TEST(BinaryReader, CutStringSkipsTheRest) {
    std::istringstream in(bytesOf({3, 0, 0, 0, 'a', 'b', 'c', 7, 0, 0, 0}));
    YxBinaryReader r(in);
    char buffer[3] = {'#', '#', '#'};
    // A size of 3 leaves room for two characters and the terminator. The c is read and dropped,
    // and the failure flag tells the caller that the text was cut.
    r.getString(buffer, 3);
    EXPECT_STREQ(buffer, "ab");
    EXPECT_TRUE(r.fail());
    // The failure flag would block further reads, so it is cleared before going on.
    r.clear(0);
    int next = 0;
    r >> next;
    // The 7 proves that the whole counted string was passed over. Had the c been left in the
    // stream, the number would start with byte 0x63 and come out as 1891.
    EXPECT_EQ(next, 7);
}

TEST(BinaryReader, ShortDataSetsEndAndFailure) {
    // Only two of the four bytes of an int are there, so the read must report both the end and the
    // failure.
    std::istringstream two(bytesOf({1, 2}));
    YxBinaryReader r(two);
    int value = 0;
    r >> value;
    EXPECT_TRUE(r.eof());
    EXPECT_TRUE(r.fail());

    std::istringstream empty("");
    YxBinaryReader atEnd(empty);
    EXPECT_EQ(atEnd.get(), -1);
    // One character at the end of the data is a failed read, not the value 255.
    std::istringstream none("");
    YxBinaryReader r2(none);
    char c = 'q';
    r2 >> c;
    EXPECT_TRUE(r2.fail());
    EXPECT_TRUE(r2.eof());
    std::istringstream none2("");
    YxBinaryReader r3(none2);
    unsigned char uc = 'q';
    r3.get(uc);
    EXPECT_TRUE(r3.fail());

    // The buffer holds at most the characters really there, never bytes it held before.
    struct Case {
        const char* name;
        std::string bytes;
        std::string there;
    } cases[] = {
        {"cut count", bytesOf({3, 0}), ""},
        {"fewer characters than counted", bytesOf({5, 0, 0, 0, 'a', 'b'}), "ab"},
        {"count of -1", bytesOf({0xFF, 0xFF, 0xFF, 0xFF, 'a'}), "a"},
        {"huge count, no data", bytesOf({0xFF, 0xFF, 0xFF, 0x7F}), ""},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.bytes);
        YxBinaryReader reader(in);
        char buffer[8];
        // The filler makes leftovers visible: a # in the result would be a byte that never came
        // from the stream.
        memset(buffer, '#', sizeof buffer);
        reader.getString(buffer, sizeof buffer);
        EXPECT_TRUE(reader.fail()) << c.name;
        ASSERT_LT(strlen(buffer), sizeof buffer) << c.name;
        // The reader may keep fewer characters than arrived, but they must be the leading ones.
        // For "ab" the results "", "a" and "ab" pass, while "ab#" does not.
        EXPECT_EQ(std::string(buffer), c.there.substr(0, strlen(buffer))) << c.name;
    }
}

// A stream buffer that takes nothing, like a full disk.
struct RefusingBuffer : std::streambuf {};

TEST(BinaryWriter, RefusedWritesAreReported) {
    struct Case {
        const char* name;
        // Each write is a lambda without captures, which converts to a plain function pointer, so
        // one table can hold the different kinds of write.
        void (*write)(YxWriter&);
    } cases[] = {
        {"int", [](YxWriter& w) { w << 1; }},
        {"double array",
         [](YxWriter& w) {
             const double d[] = {1, 2};
             w.put(d, 2);
         }},
        {"string", [](YxWriter& w) { w.putString("abc", 3); }},
        {"one char", [](YxWriter& w) { w.put('c'); }},
        {"one unsigned char", [](YxWriter& w) { w << (unsigned char)1; }},
    };
    for (const Case& c : cases) {
        // A plain std::streambuf has no room and its default overflow reports failure, so not even
        // one byte is accepted.
        RefusingBuffer full;
        YxBinaryWriter writer(&full);
        c.write(writer);
        // The failure must show directly after the write, without a flush or a close.
        EXPECT_TRUE(writer.fail()) << c.name;
    }
}

}  // namespace
