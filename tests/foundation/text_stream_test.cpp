// The portable text form: its byte layout (it decides every object file), line wrapping, escapes,
// exact round trips of every value type, and damaged input that must fail cleanly.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include "foundation/yxstream.h"
#include "foundation/yxconvert.h"
#include "foundation/yxstring.h"
#include "tests/foundation/stream_support.h"
#include "tests/foundation/trap_errors.h"

namespace {

std::string text(const YxCString& s) {
    return toStdString(s);
}

TEST(TextWriter, LayoutOfAStringAndANumber) {
    YxCString s("Say \"hi\"{x}");
    ASSERT_EQ(s.length(), 11u);
    std::string bytes = written<YxTextWriter>([&](YxWriter& w) {
        s.saveOn(w);
        w << 42;
    });
    EXPECT_EQ(bytes, "11\n\"Say\\x20\\\"hi\\\"\\[x\\]\"42\n");
    EXPECT_EQ(bytes.size(), 26u);
}

TEST(TextWriter, NumbersEachOnALine) {
    std::string bytes = written<YxTextWriter>([](YxWriter& w) {
        w << short(-5) << (unsigned short)65535 << -7 << 4000000000u << -8L << 9UL;
        w.put(char(-23)).put((unsigned char)233);
    });
    EXPECT_EQ(bytes, "-5\n65535\n-7\n4000000000\n-8\n9\n-23\n233\n");
}

TEST(TextWriter, EscapeTable) {
    struct Case {
        std::string in;
        const char* out;
    } cases[] = {
        {"\n", "\\n"},
        {"\t", "\\t"},
        {"\b", "\\b"},
        {"\r", "\\r"},
        {"\f", "\\f"},
        {"\\", "\\\\"},
        {"\"", "\\\""},
        {"{", "\\["},
        {"}", "\\]"},
        {" ", "\\x20"},
        {std::string(1, '\0'), "\\x00"},
        {"\x7f", "\\x7f"},
        {"\xe9", "\\xe9"},
        {"\x01", "\\x01"},
        {"!~aZ09[]", "!~aZ09[]"},
        {"", ""},
    };
    for (const Case& c : cases) {
        std::string bytes = written<YxTextWriter>(
            [&](YxWriter& w) { w.putString(c.in.data(), uint32_t(c.in.size())); });
        EXPECT_EQ(bytes, "\"" + std::string(c.out) + "\"") << c.out;
    }
    EXPECT_EQ(written<YxTextWriter>([](YxWriter& w) { w << "a b"; }), "\"a\\x20b\"");
    // Characters alone: escaped, without quotes or a newline.
    EXPECT_EQ(written<YxTextWriter>([](YxWriter& w) { w << 'q' << '\n'
                                                        << (unsigned char)0xe9; }),
              "q\\n\\xe9");
}

TEST(TextWriter, LongStringsWrapAt80Columns) {
    std::string bytes = written<YxTextWriter>([](YxWriter& w) {
        YxCString(std::string(100, 'a').c_str()).saveOn(w);
        std::string b(60, 'b');
        w.putString(b.data(), 60);
    });
    std::string expected = "100\n\"" + std::string(79, 'a') + "\n" + std::string(21, 'a') + "\"" +
                           "\"" + std::string(57, 'b') + "\n" + std::string(3, 'b') + "\"";
    EXPECT_EQ(bytes, expected);
}

TEST(TextWriter, EscapesAreNeverSplit) {
    std::string bytes = written<YxTextWriter>([](YxWriter& w) {
        std::string s = std::string(77, 'a') + " ";  // the escape would take columns 79 to 82
        w.putString(s.data(), uint32_t(s.size()));
    });
    EXPECT_EQ(bytes, "\"" + std::string(77, 'a') + "\n\\x20\"");
    YxTextWriter* column = nullptr;
    std::ostringstream out;
    YxTextWriter writer(out);
    column = &writer;
    writer << "ab";
    writer << 123;  // numbers leave the column alone
    EXPECT_EQ(column->column(), 4);
}

// The layout that writing a string byte by byte gives: each byte or escape goes on the current
// line unless it would pass column 80. Strings of plain runs and escapes in every mix, after
// strings that leave the column anywhere, are written exactly so.
// With lengths, each string follows the line of its length, as a string's persistence writes it.
std::string wrappedOneByOne(const std::vector<std::string>& strings, bool withLengths = false) {
    std::string out;
    int column = 0;
    auto piece = [&](const std::string& p) {
        column += int(p.size());
        if (column > 80) {
            column = int(p.size());
            out += '\n';
        }
        out += p;
    };
    for (const std::string& each : strings) {
        if (withLengths)
            out += std::to_string(each.size()) + "\n";
        piece("\"");
        for (unsigned char byte : each) {
            static const char kHex[] = "0123456789abcdef";
            const std::string escapes = "\n\t\b\r\f\\\"{}";
            const std::string letters = "ntbrf\\\"[]";
            const size_t escape = escapes.find(char(byte));
            if (byte != 0 && escape != std::string::npos)
                piece(std::string("\\") + letters[escape]);
            else if (byte >= 33 && byte <= 126)
                piece(std::string(1, char(byte)));
            else
                piece(std::string("\\x") + kHex[byte >> 4] + kHex[byte & 15]);
        }
        piece("\"");
    }
    return out;
}

TEST(TextWriter, PlainRunsWrapAsSingleBytesWould) {
    const std::vector<std::vector<std::string>> cases = {
        {std::string(79, 'a'), std::string(200, 'b')},
        {std::string(78, 'a'), "bc"},
        {std::string(80, 'a')},
        {std::string(81, 'a')},
        {std::string(5000, 'q'), std::string(3, 'r')},
        {"a b c d e", std::string(77, 'x') + "{y}" + std::string(90, 'z')},
        {std::string(76, 'a') + "\n" + std::string(80, 'b') + std::string("\0\xff", 2)},
        {"", "", std::string(1, '\\'), std::string(160, '"')},
        {"Caption of item 12", "WS_CHILD|WS_VISIBLE|WS_TABSTOP", "Dialog"},
        // Strings longer than the writer's pieces, of escapes only and of plain bytes with
        // escapes at a piece's end.
        {std::string(9000, '\x01') + "abc", std::string(4095, 'a') + std::string(10, '"')},
    };
    for (const auto& strings : cases) {
        const std::string bytes = written<YxTextWriter>([&](YxWriter& w) {
            for (const std::string& each : strings)
                w.putString(each.data(), uint32_t(each.size()));
        });
        EXPECT_EQ(bytes, wrappedOneByOne(strings)) << strings.front().substr(0, 20);
    }
}

TEST(TextWriter, IntegersAsPrintfWritesThem) {
    const int signedValues[] = {0, 1, -1, 9, 10, -10, 2147483647, -2147483647 - 1};
    for (int value : signedValues)
        EXPECT_EQ(written<YxTextWriter>([&](YxWriter& w) { w << value; }),
                  std::to_string(value) + "\n");
    const unsigned unsignedValues[] = {0u, 7u, 100u, 4294967295u};
    for (unsigned value : unsignedValues)
        EXPECT_EQ(written<YxTextWriter>([&](YxWriter& w) { w << value; }),
                  std::to_string(value) + "\n");
}

TEST(TextWriter, FloatingPointKeepsSixDigitsWhenThatIsExact) {
    EXPECT_EQ(written<YxTextWriter>([](YxWriter& w) { w << 0.1; }), "0.1\n");
    EXPECT_EQ(written<YxTextWriter>([](YxWriter& w) { w << 2.5f; }), "2.5\n");
    EXPECT_EQ(written<YxTextWriter>([](YxWriter& w) { w << 100.0; }), "100\n");
    // Six digits would lose this value; it is written with the digits it needs.
    EXPECT_EQ(written<YxTextWriter>([](YxWriter& w) { w << 1234567.0; }), "1234567\n");
}

TEST(TextRoundTrip, EveryValueType) {
    const double doubles[] = {0.1,  1234567.0, 3.141592653589793, -1e300, 5e-324, DBL_MAX, 1.0 / 3,
                              -0.0, 0.0};
    const float floats[] = {0.1f, 1234567.0f, float(3.141592653589793), -3.4e38f, 1e-45f, 1.0f / 3};
    std::ostringstream out;
    {
        YxTextWriter w(out);
        w << short(-32768) << (unsigned short)65535 << int(-2147483647 - 1) << 4294967295u;
        w << long(-2147483647L - 1) << 4294967295UL << 'x' << (unsigned char)0xff;
        for (double d : doubles)
            w << d;
        for (float f : floats)
            w << f;
        const short shorts[] = {1, -2};
        const unsigned short ushorts[] = {3, 65535};
        const int ints[] = {-4, 5};
        const unsigned uints[] = {6, 7};
        const long longs[] = {-8, 9};
        const unsigned long ulongs[] = {10, 11};
        const char chars[] = {'\0', '"', char(200)};
        const unsigned char uchars[] = {0, 128, 255};
        w.put(shorts, 2).put(ushorts, 2).put(ints, 2).put(uints, 2).put(longs, 2).put(ulongs, 2);
        w.put(chars, 3).put(uchars, 3).put(doubles, 2).put(floats, 2);
        w << "text \"with\" {all}\n" << 'z';
    }
    std::istringstream in(out.str());
    YxTextReader r(in);
    short s = 0;
    unsigned short us = 0;
    int i = 0;
    unsigned u = 0;
    long l = 0;
    unsigned long ul = 0;
    char c = 0;
    unsigned char uc = 0;
    r >> s >> us >> i >> u >> l >> ul >> c >> uc;
    EXPECT_EQ(s, -32768);
    EXPECT_EQ(us, 65535);
    EXPECT_EQ(i, -2147483647 - 1);
    EXPECT_EQ(u, 4294967295u);
    EXPECT_EQ(l, -2147483647L - 1);
    EXPECT_EQ(ul, 4294967295UL);
    EXPECT_EQ(c, 'x');
    EXPECT_EQ(uc, 0xff);  // written escaped, read back escaped
    for (double d : doubles) {
        double back = 1;
        r >> back;
        EXPECT_EQ(memcmp(&back, &d, sizeof d), 0) << d;
    }
    for (float f : floats) {
        float back = 1;
        r >> back;
        EXPECT_EQ(memcmp(&back, &f, sizeof f), 0) << f;
    }
    short shorts[2];
    unsigned short ushorts[2];
    int ints[2];
    unsigned uints[2];
    long longs[2];
    unsigned long ulongs[2];
    char chars[3];
    unsigned char uchars[3];
    double ds[2];
    float fs[2];
    r.get(shorts, 2).get(ushorts, 2).get(ints, 2).get(uints, 2).get(longs, 2).get(ulongs, 2);
    r.get(chars, 3).get(uchars, 3).get(ds, 2).get(fs, 2);
    EXPECT_EQ(shorts[1], -2);
    EXPECT_EQ(ushorts[1], 65535);
    EXPECT_EQ(ints[0], -4);
    EXPECT_EQ(uints[1], 7u);
    EXPECT_EQ(longs[0], -8);
    EXPECT_EQ(ulongs[1], 11u);
    EXPECT_EQ(chars[2], char(200));
    EXPECT_EQ(uchars[1], 128);
    EXPECT_EQ(ds[1], 1234567.0);
    EXPECT_EQ(fs[0], 0.1f);
    char buffer[64];
    r.getString(buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "text \"with\" {all}\n");
    r >> c;
    EXPECT_EQ(c, 'z');
    EXPECT_TRUE(r.good());
    EXPECT_EQ(r.get(), -1);
    EXPECT_TRUE(r.eof());
}

TEST(TextRoundTrip, NonFiniteValues) {
    const double values[] = {HUGE_VAL, -HUGE_VAL, std::numeric_limits<double>::quiet_NaN()};
    std::ostringstream out;
    {
        YxTextWriter w(out);
        for (double v : values)
            w << v << float(v);
        w << 1;
    }
    std::istringstream in(out.str());
    YxTextReader r(in);
    for (double v : values) {
        double d = 0;
        float f = 0;
        r >> d >> f;
        if (std::isnan(v)) {
            EXPECT_TRUE(std::isnan(d));
            EXPECT_TRUE(std::isnan(f));
        } else {
            EXPECT_EQ(d, v);
            EXPECT_EQ(f, float(v));
        }
    }
    int after = 0;
    r >> after;
    EXPECT_FALSE(r.fail()) << out.str();
    EXPECT_EQ(after, 1);
}

struct RefusingBuffer : std::streambuf {};

TEST(TextWriter, RefusedWritesAreReported) {
    RefusingBuffer full;
    YxTextWriter numbers(&full);
    numbers << 12;
    EXPECT_TRUE(numbers.fail());
    YxTextWriter strings(&full);
    strings.putString("abc", 3);
    EXPECT_TRUE(strings.fail());
}

// A stream that takes only its first bytes: the writer's state shows the refusal as soon as a
// refused byte was written, and the stream holds the output up to there.
struct ShortBuffer : std::streambuf {
    explicit ShortBuffer(size_t room) : room(room) {}
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        if (taken.size() >= room)
            return traits_type::eof();
        taken += traits_type::to_char_type(c);
        return c;
    }
    size_t room;
    std::string taken;
};

TEST(TextWriter, AStreamThatFillsUpIsReportedAtOnce) {
    ShortBuffer buffer(10);
    YxTextWriter w(&buffer);
    w << 1234;
    EXPECT_TRUE(w.good());
    w.putString("abc", 3);
    EXPECT_EQ(w.rdstate(), 0);
    w << 5;
    EXPECT_TRUE(w.fail());
    EXPECT_TRUE(w.bad());
    EXPECT_EQ(buffer.taken, "1234\n\"abc\"");
}

// Strings of every length and mix, from every column, with escapes that fit the rest of the
// line or just pass it.
std::vector<std::string> stringsOfEveryMix() {
    std::vector<std::string> strings;
    size_t total = 0;
    for (unsigned i = 0; total < 200000; ++i) {
        std::string each;
        for (unsigned k = 0; k < (i * 37) % 300; ++k)
            each += char((k % 11 == 3) ? (i + k) % 256 : 'a' + (i + k) % 26);
        total += each.size();
        strings.push_back(each);
    }
    for (unsigned n = 0; n < 90; ++n) {
        strings.push_back(std::string(n, 'x'));
        strings.push_back(std::string(n % 7, ' ') + std::string(n, 'y') + "{");
        strings.push_back(std::string(n / 4, '\x01'));
    }
    return strings;
}

// The strings with their lengths, written through one run of the text writer's direct calls.
std::string runOfStrings(const std::vector<std::string>& strings) {
    return written<YxTextWriter>([&](YxTextWriter& writer) {
        YxTextWriter::Run run(writer);
        for (const std::string& each : strings)
            run.writeString(each.data(), uint32_t(each.size()));
    });
}

// The walk of a saved project writes lengths and strings through a run of direct calls; they
// give the bytes of the interface's calls, across the block edges, with numbers of every size.
TEST(TextWriter, DirectCallsWriteWhatTheInterfaceWrites) {
    const std::vector<std::string> strings = stringsOfEveryMix();
    EXPECT_EQ(runOfStrings(strings), wrappedOneByOne(strings, true));

    // Runs that end and begin between the values, and runs of one value each between them, give
    // the interface's bytes too.
    std::ostringstream mixed;
    std::ostringstream reference;
    {
        YxTextWriter writer(mixed);
        YxTextWriter expected(reference);
        for (size_t i = 0; i < strings.size(); ++i) {
            const unsigned number = unsigned(i * 7919 % 100000);
            const YxCString value(strings[i].data(), uint32_t(strings[i].size()));
            if (i % 3 == 0) {
                YxTextWriter::Run(writer).writeUnsigned(number);
                YxTextWriter::Run(writer).writeString(strings[i].data(),
                                                      uint32_t(strings[i].size()));
            } else {
                YxTextWriter::Run run(writer);
                run.writeUnsigned(number);
                run.writeString(strings[i].data(), uint32_t(strings[i].size()));
            }
            expected << number;
            value.saveOn(expected);
        }
    }
    EXPECT_EQ(mixed.str(), reference.str());
}

// A short string, plain or with an escape, of every length from every column: on the line, across
// its end, with a quote at its last column or past it.
TEST(TextWriter, ShortStringsFromEveryColumnWrapAsSingleBytesWould) {
    for (unsigned before = 0; before <= 160; ++before) {
        for (unsigned n = 0; n < 100; ++n) {
            for (const std::string& each : {std::string(n, 'x'), std::string(n, 'y') + "\t"}) {
                const std::vector<std::string> strings = {std::string(before, 'a'), each};
                ASSERT_EQ(runOfStrings(strings), wrappedOneByOne(strings, true))
                    << before << " " << n;
            }
        }
    }
}

#if defined(__SSE2__) && defined(__linux__)
// The test for short plain strings looks at every byte of the string and at no byte around it,
// and copies the plain ones: from every alignment, every byte value at its first, middle and last
// place with non-plain bytes on both sides; and strings that start or end at the edge of a page
// whose neighbour cannot be read.
TEST(TextForms, ShortPlainTestSeesEveryByteOfTheStringAndNoOther) {
    char copy[32];
    // Answers the test, and checks the copy of a plain string.
    auto plainAndCopied = [&copy](const char* string, uint32_t n) {
        memset(copy, 0, sizeof copy);
        const bool plain = yx_text_form::copiedIfPlain(copy, string, n);
        if (plain) {
            EXPECT_EQ(std::string(copy, n), std::string(string, n));
        }
        return plain;
    };
    alignas(16) char area[96];
    for (unsigned offset = 0; offset < 16; ++offset) {
        for (unsigned n = 0; n <= 32; ++n) {
            memset(area, '"', sizeof area);
            char* string = area + 16 + offset;
            memset(string, 'x', n);
            ASSERT_TRUE(plainAndCopied(string, n)) << offset << " " << n;
            if (n == 0)
                continue;
            for (unsigned at : {0u, n / 2, n - 1}) {
                for (int byte = 0; byte < 256; ++byte) {
                    string[at] = char(byte);
                    ASSERT_EQ(plainAndCopied(string, n),
                              yx_text_form::kForms.plain(static_cast<unsigned char>(byte)))
                        << offset << " " << n << " " << at << " " << byte;
                }
                string[at] = 'x';
            }
        }
    }

    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    char* pages = static_cast<char*>(
        mmap(nullptr, 3 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(pages, MAP_FAILED);
    ASSERT_EQ(mprotect(pages, page, PROT_NONE), 0);
    ASSERT_EQ(mprotect(pages + 2 * page, page, PROT_NONE), 0);
    char* first = pages + page;
    char* last = pages + 2 * page;
    memset(first, 'x', page);
    for (unsigned n = 1; n <= 32; ++n) {
        EXPECT_TRUE(plainAndCopied(first, n)) << n;
        EXPECT_TRUE(plainAndCopied(last - n, n)) << n;
        first[n - 1] = '{';
        *(last - n) = '\n';
        EXPECT_FALSE(plainAndCopied(first, n)) << n;
        EXPECT_FALSE(plainAndCopied(last - n, n)) << n;
        first[n - 1] = 'x';
        *(last - n) = 'x';
    }
    munmap(pages, 3 * page);
}
#endif

// Output of many blocks comes out whole and in order: strings of every mix across the block
// edges as written one byte at a time, and numbers between them.
TEST(TextWriter, OutputOfManyBlocksIsWrittenWhole) {
    const std::vector<std::string> strings = stringsOfEveryMix();
    EXPECT_EQ(written<YxTextWriter>([&](YxWriter& w) {
                  for (const std::string& each : strings)
                      w.putString(each.data(), uint32_t(each.size()));
              }),
              wrappedOneByOne(strings));
    std::string numbers;
    for (int i = -30000; i < 30000; i += 3)
        numbers += std::to_string(i) + "\n";
    EXPECT_EQ(written<YxTextWriter>([](YxWriter& w) {
                  for (int i = -30000; i < 30000; i += 3)
                      w << i;
              }),
              numbers);
}

TEST(TextReader, SingleValuesAndGet) {
    std::istringstream in(" 17\n-23\n233\n300\n");
    YxTextReader r(in);
    EXPECT_EQ(r.get(), 17);
    char c = 0;
    unsigned char uc = 0;
    r.get(c).get(uc);
    EXPECT_EQ(c, char(-23));
    EXPECT_EQ(uc, 233);
    r.get(uc);
    EXPECT_EQ(uc, 300 & 0xff);  // the low 8 bits
    EXPECT_EQ(r.get(), -1);
}

TEST(TextReader, CarriageReturnInsideAStringIsACharacter) {
    std::istringstream in("\r\n 3\r\n\"a\rb\n\"7");
    YxTextReader r(in);
    YxCString s;
    s.restoreFrom(r);
    int after = 0;
    r >> after;
    EXPECT_FALSE(r.fail());
    EXPECT_EQ(text(s), std::string("a\rb"));
    EXPECT_EQ(after, 7);
}

TEST(TextReader, OverLongStringIsCutAndSkippedPastItsQuote) {
    struct Case {
        const char* input;
        const char* stored;
    } cases[] = {
        {"\"abcdef\"9", "abc"},
        {"\"ab\\\"cd\\\"ef\"9", "ab\""},  // the skip steps over escaped quotes
        {"\"a\nb\\x22c\\\\\"9", "ab\""},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.input);
        YxTextReader r(in);
        char buffer[4] = {'#', '#', '#', '#'};
        r.getString(buffer, 4);
        EXPECT_STREQ(buffer, c.stored) << c.input;
        EXPECT_TRUE(r.fail()) << c.input;
        r.clear(0);
        int next = 0;
        r >> next;
        EXPECT_EQ(next, 9) << c.input;
    }
}

TEST(TextReader, ValueWithoutQuoteFailsWithoutEndingTheProgram) {
    std::istringstream in("  5\"abc\"");
    YxTextReader r(in);
    char buffer[8] = "xxxxxxx";
    std::string raised = raisedBy([&] { r.getString(buffer, sizeof buffer); });
    EXPECT_EQ(raised, "");
    EXPECT_TRUE(r.fail());
    EXPECT_FALSE(r.bad());
    r.clear(0);
    int next = 0;
    r >> next;  // the character found stays in the stream
    EXPECT_EQ(next, 5);
}

TEST(TextReader, EndOfDataInsideAString) {
    std::istringstream in("\"abc");
    YxTextReader r(in);
    char buffer[16];
    r.getString(buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "abc");
    EXPECT_TRUE(r.eof());
    EXPECT_TRUE(r.fail());
    std::istringstream nothing("   ");
    YxTextReader atEnd(nothing);
    memset(buffer, '#', sizeof buffer);
    atEnd.getString(buffer, sizeof buffer);
    EXPECT_TRUE(atEnd.fail());
}

TEST(TextReader, MalformedNumbersFail) {
    const char* inputs[] = {"abc", "", "-", "99999999999999999999"};
    for (const char* input : inputs) {
        std::istringstream in(input);
        YxTextReader r(in);
        int value = 0;
        r >> value;
        EXPECT_TRUE(r.fail()) << input;
    }
    // A negative count never reads as a huge unsigned one.
    std::istringstream negative("-1");
    YxTextReader r(negative);
    unsigned count = 0;
    r >> count;
    EXPECT_TRUE(r.fail());
}

TEST(StreamState, BitsAndClear) {
    std::istringstream in("x");
    YxTextReader r(in);
    EXPECT_EQ(r.quotedStrings, 1u);
    EXPECT_TRUE(r.good());
    EXPECT_EQ(r.rdstate(), 0);
    int value = 0;
    r >> value;
    EXPECT_TRUE(r.fail());
    EXPECT_FALSE(r.good());
    r.clear(0);
    EXPECT_TRUE(r.good());
    r.clear(2);
    EXPECT_TRUE(r.fail());
    EXPECT_FALSE(r.bad());
    EXPECT_FALSE(r.eof());
    EXPECT_EQ(r.rdstate(), 2);
    r.clear(1);
    EXPECT_TRUE(r.eof());
    EXPECT_EQ(r.rdstate(), 1);
    r.clear(4);
    EXPECT_TRUE(r.bad());
    EXPECT_TRUE(r.fail());
    EXPECT_EQ(r.rdstate(), 4);
    std::ostringstream out;
    YxTextWriter w(out.rdbuf());
    EXPECT_EQ(w.quotedStrings, 1u);
    EXPECT_TRUE(w.good());
}

}  // namespace
