/*
 * Exercises the library of source drivers from both sides: how the file is laid out and built, and
 * how its members are found and read back. A typical test packs a map of names and texts into a
 * temporary directory, opens the result, seeks a member and reads lines, while the scripted UI
 * collects the messages raised. Some tests patch stored bytes or assemble a library by hand. The
 * build tests run over a source folder and check that a refused build gives a reason and leaves
 * the target alone. The name comparison mode is global, so the fixture resets it.
 */
#include "generator/library/driver_library.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "foundation/file_write_seam.h"
#include "tests/support/write_failure_plans.h"
#include "generator/language/name_compare.h"
#include "tests/generator/support/fixture_files.h"
#include "tests/generator/support/scripted_ui.h"

namespace {

class DriverLibraryTest : public ::testing::Test {
public:
    // The mode outlives the test, so a test that leaves 0 behind would change how later tests find
    // names. Mode 1 tells upper from lower case; mode 0 does not.
    void TearDown() override { setNameCompareMode(1); }

    // The brackets make empty and split lines visible: "a\n\nb" comes back as "[a][][b]". A
    // maxLength of 0 sets no limit. Reading starts wherever the last seek or read left the
    // library.
    std::string readAll(DriverLibrary& library, size_t maxLength = 0) {
        std::string joined, line;
        while (library.readLine(line, maxLength)) {
            joined += "[" + line + "]";
        }
        return joined;
    }

    TemporaryDirectory dir;
    ScriptedUi ui;
};

TEST_F(DriverLibraryTest, PackedMembersReadBackByteIdentical) {
    // The texts mix CR LF, a control character, a high byte, an empty member and a missing last
    // line end, because memberText must return the raw bytes, while readLine drops the line ends.
    const std::map<std::string, std::string> members = {
        {"a.sdv", "$OUTPUT \"x.java\"$\r\nclass X {}\r\n$RETURN$\r\n"},
        {"b.sdv", "tabs\tand \x01 control bytes\n\xC0 high\n"},
        {"empty.sdv", ""},
        {"z.sdv", "last line without end"},
    };
    DriverLibrary library;
    library.open(packLibrary(dir, members));
    ASSERT_TRUE(library.isOpen());
    ASSERT_EQ(library.index().size(), members.size());
    size_t i = 0;
    // The index is matched to the map by position, which works because the entries stand in the
    // map's name order.
    for (const auto& member : members) {
        EXPECT_EQ(library.index()[i].name, member.first);
        EXPECT_EQ(library.memberText(i), member.second) << member.first;
        ++i;
    }
    EXPECT_TRUE(ui.messages().empty());
}

// Reads the raw file as well as the library, so a layout change made alike in writer and reader
// still fails here.
TEST_F(DriverLibraryTest, LayoutHasTagIndexDigitsScrambledNamesAndTexts) {
    const std::string first(100, 'a');
    const std::string second(50, 'b');
    const std::string bytes = readFile(packLibrary(dir, {{"one.sdv", first}, {"two.sdv", second}}));
    ASSERT_EQ(bytes.substr(0, 7), "DLB1.0P");
    EXPECT_EQ(bytes[7], 2);
    // Entry: length, scrambled name, six digits.
    EXPECT_EQ(bytes[8], 7);
    for (size_t k = 0; k < 7; ++k) {
        // Names are XORed with one fixed value, unlike the texts, whose key byte changes with the
        // position.
        EXPECT_EQ(static_cast<unsigned char>(bytes[9 + k]) ^ kDriverNameKey,
                  static_cast<unsigned char>(std::string("one.sdv")[k]));
    }
    // The digits hold the offset of a text from the start of the data, not from the start of the
    // file: 0 for the first member and 100, the length of the first text, for the second.
    EXPECT_EQ(bytes.substr(16, 6), "000000");
    EXPECT_EQ(bytes.substr(16 + 6 + 1 + 7, 6), "000100");
    // Tag and count take 8 bytes and each entry 1 + 7 + 6 = 14, so the data begins at 36.
    const size_t dataStart = 8 + 2 * (1 + 7 + 6);
    ASSERT_EQ(bytes.size(), dataStart + 150);
    // The key index comes from the position in the whole file, not in the member. The first text
    // begins at 36 and uses key index 37 % 26 = 11; the second begins at 136 and uses 137 % 26 =
    // 7. The same text can therefore be stored differently once a longer index moves it.
    for (size_t p = dataStart; p < bytes.size(); ++p) {
        const char plain = p < dataStart + 100 ? 'a' : 'b';
        ASSERT_EQ(static_cast<unsigned char>(bytes[p]),
                  static_cast<unsigned char>(plain ^ kDriverScramblingKey[(p + 1) % 26]))
            << p;
    }
    DriverLibrary library;
    library.open(dir.file("velsant.dlb"));
    EXPECT_EQ(library.dataStart(), dataStart);
    // The answer is a position in the file, 36 + 100 = 136, which seek also takes.
    EXPECT_EQ(library.seekToMember("two.sdv"), dataStart + 100);
}

TEST_F(DriverLibraryTest, LinesEndAtLineFeedsStoredBreaksAndTheMemberEnd) {
    const std::string longLine(300, 'x');
    DriverLibrary library;
    library.open(packLibrary(dir, {{"a.sdv", "one\r\ntwo\rstill two\n\n" + longLine + "\nlast"},
                                   {"b.sdv", "next member\n"}}));
    ASSERT_NE(library.seekToMember("a.sdv"), 0u);
    // A CR directly before the LF is dropped with it, while a CR inside a line stays. The last
    // line needs no line end, and reading stops at the end of a.sdv instead of running on into
    // b.sdv.
    EXPECT_EQ(readAll(library), "[one][two\rstill two][][" + longLine + "][last]");
    EXPECT_TRUE(library.atEnd());

    library.seekToMember("a.sdv");
    // Skips "one", the line with the inner CR and the empty line, so that the reader stands at the
    // 300 characters.
    for (int i = 0; i < 3; ++i) {
        std::string skipped;
        library.readLine(skipped);
    }
    std::string piece;
    // A line longer than the limit is handed out in pieces, and the next read goes on inside the
    // same line: 254 characters, then the remaining 46.
    ASSERT_TRUE(library.readLine(piece, 254));
    EXPECT_EQ(piece.size(), 254u);
    ASSERT_TRUE(library.readLine(piece, 254));
    EXPECT_EQ(piece.size(), 46u);
}

TEST_F(DriverLibraryTest, StoredByte255EndsTheLineLikeALineFeed) {
    const std::string path = packLibrary(dir, {{"a.sdv", "abcdef"}});
    std::string bytes = readFile(path);
    // The 255 is put into the stored bytes as it is, without the XOR. The reader takes it for a
    // line end and not for a scrambled character, which is why build refuses a text with a byte
    // that would be stored as 255.
    bytes[bytes.size() - 3] = static_cast<char>(0xFF);  // in place of "d"
    writeFile(path, bytes);
    DriverLibrary library;
    library.open(path);
    library.seekToMember("a.sdv");
    EXPECT_EQ(readAll(library), "[abc][ef]");
}

TEST_F(DriverLibraryTest, NamesAreFoundUnderTheComparisonMode) {
    DriverLibrary library;
    library.open(packLibrary(dir, {{"Main.sdv", "x\n"}}));
    // Zero can mean "not found" because a member's position lies behind the tag and the count, so
    // it is at least 8.
    EXPECT_EQ(library.seekToMember("MAIN.SDV"), 0u);
    EXPECT_EQ(ui.ids(), std::vector<unsigned>{263});
    EXPECT_EQ(ui.messages()[0].text, "No source driver found in lib with name: MAIN.SDV");
    EXPECT_EQ(ui.messages()[0].style, MessageStyleOk | MessageStyleExclamation);
    setNameCompareMode(0);
    // The mode is applied at the time of the seek: the same open library now finds the name it has
    // just missed.
    EXPECT_NE(library.seekToMember("MAIN.SDV"), 0u);
}

TEST_F(DriverLibraryTest, MemberAnswersFollowTheModeAndTheOpenFile) {
    DriverLibrary library;
    library.open(packLibrary(dir, {{"Main.sdv", "x\n"}, {"other.sdv", "y\n"}}));
    const uint32_t main = library.seekToMember("Main.sdv");
    ASSERT_NE(main, 0u);
    setNameCompareMode(0);
    // A name found by its exact spelling first and by another spelling later must give the same
    // position, and the return to mode 1 must make that other spelling unknown again.
    EXPECT_EQ(library.seekToMember("MAIN.SDV"), main);
    setNameCompareMode(1);
    // A missing name is reported every time it is asked for, and the reader stays where it was.
    std::string line;
    // Reads the only line of Main.sdv, so the reader stands at the member's end. The failed seeks
    // below must leave it there, which atEnd then shows.
    ASSERT_TRUE(library.readLine(line));
    for (int time = 0; time < 2; ++time) {
        EXPECT_EQ(library.seekToMember("MAIN.SDV"), 0u);
    }
    EXPECT_EQ(ui.ids(), (std::vector<unsigned>{263, 263}));
    EXPECT_TRUE(library.atEnd());
    EXPECT_EQ(library.seekToMember("Main.sdv"), main);
    // Another file opened in the same library answers for its own members only.
    const TemporaryDirectory otherDir;
    // other.sdv was the second member of the first file and is the first of this one, with another
    // text. A position or a line carried over from the earlier file would show in the checks
    // below.
    library.open(packLibrary(otherDir, {{"other.sdv", "longer y\n"}}));
    ui.messages().clear();
    EXPECT_EQ(library.seekToMember("Main.sdv"), 0u);
    EXPECT_EQ(ui.ids(), std::vector<unsigned>{263});
    ASSERT_EQ(library.seekToMember("other.sdv"), library.dataStart());
    const DriverLine* kept = library.nextLine();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->text, "longer y\n");
}

// The library bytes of an index and the plain text of the data, scrambled as a file holds them.
std::vector<unsigned char> libraryBytes(const std::vector<DriverIndexEntry>& index,
                                        const std::string& data) {
    std::vector<unsigned char> bytes(kDriverLibraryTag,
                                     kDriverLibraryTag + kDriverLibraryTagLength);
    bytes.push_back(static_cast<unsigned char>(index.size()));
    for (const DriverIndexEntry& entry : index) {
        entry.writeTo(bytes);
    }
    // Scrambling depends on the position in the file, so the position of the first data byte must
    // be known, and the index complete, before any text is added.
    const uint32_t start = static_cast<uint32_t>(bytes.size());
    for (size_t i = 0; i < data.size(); ++i) {
        bytes.push_back(scrambleDriverByte(static_cast<unsigned char>(data[i]),
                                           start + static_cast<uint32_t>(i)));
    }
    return bytes;
}

// Every line of the member through nextLine, and again after seeking the member once more.
std::vector<std::string> keptLines(DriverLibrary& library, const std::string& member) {
    std::vector<std::string> texts;
    std::vector<const DriverLine*> first;
    library.seekToMember(member);
    while (const DriverLine* line = library.nextLine()) {
        // The text is copied for the comparison, while the pointer is kept to check identity in
        // the second pass.
        texts.emplace_back(line->text);
        first.push_back(line);
    }
    library.seekToMember(member);
    // Compares pointers, not texts: the second pass must hand out the very same line objects, in
    // the same order, and then null at the end of the member.
    for (const DriverLine* line : first) {
        EXPECT_EQ(library.nextLine(), line) << member << ": a line is kept where it was";
    }
    EXPECT_EQ(library.nextLine(), nullptr) << member;
    return texts;
}

TEST_F(DriverLibraryTest, KeptLinesAreTheLinesReadLineReadsWithALineFeed) {
    const std::map<std::string, std::string> members = {
        {"a.sdv", "one\r\ntwo\rstill two\n\n\r\n" + std::string(300, 'x') + "\nlast\r"},
        {"b.sdv", "$OUTPUT \"x\"$\nclass X {}\n"},
        {"c.sdv", ""},
        {"d.sdv", "no line end"},
        {"e.sdv", "\n"},
    };
    const std::string path = packLibrary(dir, members);
    // A stored byte 255 in place of the "s" of "still" ends a line after a CR, which stays.
    DriverLibrary probe;
    probe.open(path);
    std::string bytes = readFile(path);
    // a.sdv is the first member, so its text begins at dataStart. "still" is found at 9, after the
    // 5 bytes of "one\r\n" and the 4 of "two\r".
    bytes[probe.dataStart() + members.at("a.sdv").find("still")] = static_cast<char>(0xFF);
    writeFile(path, bytes);
    DriverLibrary plain;
    plain.open(path);
    DriverLibrary kept;
    kept.open(path);
    for (const auto& member : members) {
        std::vector<std::string> expected;
        plain.seekToMember(member.first);
        // readLine gives lines without their end, while nextLine ends each with a LF, even a last
        // line stored without one. Adding the LF here makes the two comparable; the empty c.sdv
        // gives no line either way.
        for (std::string line; plain.readLine(line);) {
            expected.push_back(line + "\n");
        }
        EXPECT_EQ(keptLines(kept, member.first), expected) << member.first;
    }
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(DriverLibraryTest, KeptLinesEndWhereTheirMemberEnds) {
    // b begins inside a's text and ends at c, before a's end: the same start in a and in b is
    // two lines. d follows the others.
    const std::string data = "aaaa\nbbbbbb\ncc\nddd\n";
    // A member ends where the next entry of the index begins, not at the nearest higher offset. So
    // a runs from 0 to 15, past the starts of b and c, and b runs from 5 to 8, which cuts "bbbbbb"
    // to "bbb". The entry after d has a lower offset, and d still gives its line.
    const std::vector<DriverIndexEntry> index = {
        {"a.sdv", 0}, {"d.sdv", 15}, {"b.sdv", 5}, {"c.sdv", 8}};
    DriverLibrary library;
    library.openBytes(libraryBytes(index, data), "odd.dlb");
    ASSERT_TRUE(library.isOpen());
    // The second pass reads when the overlapping lines of both members are already kept, so
    // neither may be served the other's.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(keptLines(library, "a.sdv"),
                  (std::vector<std::string>{"aaaa\n", "bbbbbb\n", "cc\n"}));
        EXPECT_EQ(keptLines(library, "b.sdv"), std::vector<std::string>{"bbb\n"});
        EXPECT_EQ(keptLines(library, "d.sdv"), std::vector<std::string>{"ddd\n"});
    }
    // b's first line right after a's first line, which a's second line follows.
    library.seekToMember("a.sdv");
    EXPECT_EQ(library.nextLine()->text, "aaaa\n");
    library.seekToMember("b.sdv");
    EXPECT_EQ(library.nextLine()->text, "bbb\n");
}

TEST_F(DriverLibraryTest, KeptLinesBeginWhereverTheReaderStands) {
    DriverLibrary library;
    library.open(packLibrary(dir, {{"a.sdv", "first line\nsecond\n"}}));
    const uint32_t start = library.seekToMember("a.sdv");
    std::string piece;
    // Leaves the reader in the middle of a line, after 6 characters, so the kept line that follows
    // begins at "line" and not at a line start.
    ASSERT_TRUE(library.readLine(piece, 6));
    EXPECT_EQ(piece, "first ");
    const DriverLine* rest = library.nextLine();
    ASSERT_NE(rest, nullptr);
    EXPECT_EQ(rest->text, "line\n");
    // Going back to the start gives a second, longer line that overlaps the kept one. The earlier
    // pointer must stay valid and its text unchanged.
    library.seek(start);
    const DriverLine* whole = library.nextLine();
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->text, "first line\n");
    EXPECT_EQ(library.nextLine()->text, "second\n");
    EXPECT_EQ(rest->text, "line\n") << "an earlier line stays as it was";
}

// A remembered scan is a pair of a position and an answer, stored under a kind and a start. It is
// given back only while the reader stands at that start, so the test moves the reader about and
// asks again.
TEST_F(DriverLibraryTest, ScansAreRememberedByKindStartAndMember) {
    DriverLibrary library;
    library.open(packLibrary(dir, {{"a.sdv", "one\ntwo\nthree\n"}, {"b.sdv", "b\n"}}));
    const uint32_t start = library.seekToMember("a.sdv");
    ASSERT_NE(library.nextLine(), nullptr);
    const uint32_t afterOne = library.position();
    EXPECT_EQ(library.rememberedScan(1), nullptr);
    // More kinds than a line keeps itself, and a kind remembered again.
    for (uint32_t kind = 1; kind <= 4; ++kind) {
        library.rememberScan(kind, afterOne, {100 + kind, int(kind)});
    }
    // Remembering kind 1 at the same start again replaces {101, 1} by {200, 9}.
    library.rememberScan(1, afterOne, {200, 9});
    auto answers = [&] {
        // Kind 5 was not remembered, and a null answer is shown as {0, -1}, so a missing scan can
        // be compared like the others.
        std::vector<std::pair<uint32_t, int>> found;
        for (uint32_t kind = 1; kind <= 5; ++kind) {
            const DriverLibrary::ScanEnd* end = library.rememberedScan(kind);
            found.emplace_back(end ? end->at : 0, end ? end->answer : -1);
        }
        return found;
    };
    const std::vector<std::pair<uint32_t, int>> remembered = {
        {200, 9}, {102, 2}, {103, 3}, {104, 4}, {0, -1}};
    EXPECT_EQ(answers(), remembered);
    // Elsewhere nothing is remembered; at the same start after the same line, all is, and by
    // readLine as well.
    ASSERT_NE(library.nextLine(), nullptr);
    EXPECT_EQ(answers()[0].first, 0u);
    library.seekToMember("a.sdv");
    library.nextLine();
    EXPECT_EQ(answers(), remembered);
    library.seek(start);
    std::string line;
    library.readLine(line);
    EXPECT_EQ(answers()[3], remembered[3]);
    // A scan remembered after lines read with readLine only.
    library.readLine(line);
    // Stores a scan at the start of the third line, which the reader reached with readLine only.
    // It must be found again after two calls of nextLine.
    library.rememberScan(1, library.position(), {300, 1});
    library.seek(start);
    library.nextLine();
    library.nextLine();
    ASSERT_NE(library.rememberedScan(1), nullptr);
    EXPECT_EQ(library.rememberedScan(1)->at, 300u);
    library.seekToMember("b.sdv");
    EXPECT_EQ(library.rememberedScan(1), nullptr);
}

TEST_F(DriverLibraryTest, UnusableFilesGiveMessage262AndNoStream) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    // A library with one member: 8 bytes of tag and count, then an entry of 1 + 5 + 6 = 12 bytes.
    // Cutting it at 12 leaves the name length and three of the five name bytes.
    const std::string good = readFile(packLibrary(dir, {{"a.sdv", "x\n"}}));
    const Case cases[] = {
        {"wrong tag", "DLB1.0Q" + good.substr(7)},
        {"shorter than the tag", "DLB1"},
        {"index cut short", good.substr(0, 12)},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        // Each case starts with an empty message list, so the count of 1 below proves that the
        // seek on the closed library added none.
        ui.messages().clear();
        const std::string path = dir.file("damaged.dlb");
        writeFile(path, c.bytes);
        DriverLibrary library;
        library.open(path);
        EXPECT_FALSE(library.isOpen()) << c.what;
        EXPECT_EQ(ui.ids(), std::vector<unsigned>{262}) << c.what;
        EXPECT_EQ(library.seekToMember("a.sdv"), 0u);
        EXPECT_EQ(ui.messages().size(), 1u) << "a closed library seeks silently";
    }
    ui.messages().clear();
    DriverLibrary missing;
    missing.open(dir.file("none.dlb"));
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].text,
              "Unable to open source driver library: " + dir.file("none.dlb"));
}

TEST_F(DriverLibraryTest, CountZeroOpensAndFindsNothing) {
    const std::string path = dir.file("zero.dlb");
    // The length is given because the literal holds a zero byte, the member count. Without it the
    // string would end after the tag and the file would be one byte short.
    writeFile(path, std::string("DLB1.0P\0", 8));
    DriverLibrary library;
    library.open(path);
    EXPECT_TRUE(library.isOpen());
    EXPECT_EQ(library.seekToMember("a.sdv"), 0u);
    EXPECT_EQ(ui.ids(), std::vector<unsigned>{263});
}

TEST_F(DriverLibraryTest, OffsetsBeyondTheFileAreClamped) {
    const std::string path = packLibrary(dir, {{"a.sdv", "abc\n"}});
    std::string bytes = readFile(path);
    // Overwrites the six offset digits of the only entry, which follow the tag and count (8), the
    // name length (1) and the name (5).
    bytes.replace(8 + 1 + 5, 6, "999999");
    writeFile(path, bytes);
    DriverLibrary library;
    library.open(path);
    ASSERT_TRUE(library.isOpen());
    // The member is still found, since its name is in the index, but it has no line to read.
    ASSERT_NE(library.seekToMember("a.sdv"), 0u);
    std::string line;
    EXPECT_FALSE(library.readLine(line));
}

// Adds a source folder and a build from it. The target out.dlb lies outside that folder, so
// clearing the sources between cases leaves it untouched.
class DriverLibraryBuildTest : public DriverLibraryTest {
public:
    std::string sources() const { return (dir.path() / "src").string(); }
    void add(const std::string& name, const std::string& text) {
        // Creates the folder on each call, since the table of refusals removes it before every
        // case.
        std::filesystem::create_directories(sources());
        writeFile(sources() + "/" + name, text);
    }
    bool build(std::string* problem) {
        return DriverLibrary::build(sources() + "/*.sdv", dir.file("out.dlb"), problem);
    }
};

// Each case fills an empty source folder, and the build must fail with its reason, its messages
// and no file. An empty id list means the refusal is told through the problem text alone.
TEST_F(DriverLibraryBuildTest, RefusesMembersThatCannotBeStoredWithoutWritingAFile) {
    struct Case {
        const char* what;
        std::function<void(DriverLibraryBuildTest&)> setUp;
        const char* reason;
        std::vector<unsigned> ids;
    };
    const Case cases[] = {
        {"plain byte 255",
         [](DriverLibraryBuildTest& t) {
             // The literal is split because a hex escape takes in all hex digits that follow, and
             // "c" and "d" are hex digits.
             t.add("a.sdv",
                   "ab\xFF"
                   "cd");
         },
         "holds byte 255",
         {}},
        {"byte stored as 255",
         [](DriverLibraryBuildTest& t) {
             // At data position 22 (one member, name "a.sdv"), key character 23 is used.
             const size_t position = 8 + 1 + 5 + 6;
             // The position is 8 + 1 + 5 + 6 = 20, so the key index is 21. XOR undoes itself, so
             // 255 XORed with that key byte gives the plain byte that would be stored as 255.
             const unsigned char plain =
                 static_cast<unsigned char>(0xFF ^ kDriverScramblingKey[(position + 1) % 26]);
             t.add("a.sdv", std::string(1, static_cast<char>(plain)));
         },
         "cannot be stored",
         {}},
#ifndef _WIN32
        // A dangling link matches the pattern but cannot be opened (Wine has no links).
        {"unreadable member",
         [](DriverLibraryBuildTest& t) {
             t.add("a.sdv", "ok");
             std::filesystem::create_symlink(t.dir.file("nowhere"), t.sources() + "/b.sdv");
         },
         "cannot read",
         {124}},
#endif
        {"too many members",
         [](DriverLibraryBuildTest& t) {
             // One member more than the 127 that LimitsThemselvesAreAccepted builds.
             for (int i = 0; i < 128; ++i) {
                 t.add("m" + std::to_string(i) + ".sdv", "x");
             }
         },
         "at most 127",
         {}},
        {"name too long",
         [](DriverLibraryBuildTest& t) { t.add(std::string(124, 'n') + ".sdv", "x"); },
         "longer than 127",
         {}},
        {"offset beyond six digits",
         [](DriverLibraryBuildTest& t) {
             // The first text is 1000000 bytes long, so the second would begin at offset 1000000,
             // which needs seven digits. The short b.sdv is needed: its offset is the one that
             // does not fit.
             t.add("a.sdv", std::string(1000000, 'x'));
             t.add("b.sdv", "x");
         },
         "beyond six digits",
         {}},
        {"nothing matches",
         [](DriverLibraryBuildTest& t) { t.add("a.txt", "x"); },
         "no source drivers",
         {261}},
    };
    for (const Case& c : cases) {
        // Sources left from the case before could cause a refusal of their own and hide the one
        // under test.
        std::filesystem::remove_all(sources());
        ui.messages().clear();
        c.setUp(*this);
        std::string problem;
        EXPECT_FALSE(build(&problem)) << c.what;
        EXPECT_NE(problem.find(c.reason), std::string::npos) << c.what << ": " << problem;
        EXPECT_FALSE(std::filesystem::exists(dir.file("out.dlb"))) << c.what;
        EXPECT_EQ(ui.ids(), c.ids) << c.what;
    }
}

TEST_F(DriverLibraryBuildTest, AFailedWriteLeavesWhatWasThereAlone) {
    add("a.sdv", "first");
    std::string problem;
    ASSERT_TRUE(build(&problem)) << problem;
    const std::string before = readFile(dir.file("out.dlb"));
    add("a.sdv", "second");
    ASSERT_TRUE(build(&problem)) << problem;
    EXPECT_NE(readFile(dir.file("out.dlb")), before) << "a good build replaces the library";
    EXPECT_FALSE(std::filesystem::exists(dir.file("out.dlb.partial")));

    // A target that cannot be replaced (here a folder) must survive the failed build.
    std::filesystem::create_directories(dir.file("taken.dlb"));
    // The sources are good here, so the failure comes from the target. Neither the folder nor a
    // partial file may show that a build was tried.
    EXPECT_FALSE(DriverLibrary::build(sources() + "/*.sdv", dir.file("taken.dlb"), &problem));
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("taken.dlb")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("taken.dlb.partial")));
}

TEST_F(DriverLibraryBuildTest, AWriteRefusedAtAnyPointLeavesTheLibraryByteIdentical) {
    add("a.sdv", "first");
    std::string problem;
    ASSERT_TRUE(build(&problem)) << problem;
    const std::string before = readFile(dir.file("out.dlb"));
    add("a.sdv", std::string(20000, 's'));
    // A default plan lets the writes pass and starts the count, so this build tells how many
    // writes there are to fail.
    setWriteFailurePlan(WriteFailurePlan());
    ASSERT_TRUE(build(&problem)) << problem;
    const uint32_t writes = writesSinceFailurePlan();
    ASSERT_GE(writes, 1u);
    // The counting build has replaced the library, so the earlier bytes are put back as the state
    // that each failed build must preserve.
    writeFile(dir.file("out.dlb"), before);
    for (const WriteFailurePlan& plan : everyWriteFailure(writes)) {
        setWriteFailurePlan(plan);
        EXPECT_FALSE(build(&problem)) << plan.failingWrite << " " << plan.failClose;
        // The plan is lifted before the checks, and the next round sets its own.
        clearWriteFailurePlan();
        EXPECT_EQ(readFile(dir.file("out.dlb")), before) << plan.failingWrite;
        EXPECT_FALSE(std::filesystem::exists(dir.file("out.dlb.partial")));
    }
}

TEST_F(DriverLibraryBuildTest, LimitsThemselvesAreAccepted) {
    for (int i = 0; i < 127; ++i) {
        add("m" + std::to_string(i) + ".sdv", "x");
    }
    add(std::string(123, 'n') + ".sdv", "named");
    // Adding the long name makes 128 files; removing m0 brings them back to 127. That name has 123
    // + 4 = 127 characters, so both limits are met in one library.
    std::filesystem::remove(sources() + "/m0.sdv");
    std::string problem;
    EXPECT_TRUE(build(&problem)) << problem;
    DriverLibrary library;
    library.open(dir.file("out.dlb"));
    EXPECT_EQ(library.index().size(), 127u);
}

// The pattern must cover the whole name, so "main.sdvx" fails, and a question mark stands for
// exactly one character, so "a" does not match "a?".
TEST(WildcardTest, MatchesStarsAndQuestionMarksIgnoringCase) {
    EXPECT_TRUE(matchesWildcard("main.sdv", "*.sdv"));
    EXPECT_TRUE(matchesWildcard("MAIN.SDV", "*.sdv"));
    EXPECT_TRUE(matchesWildcard("a.b.sdv", "*.sdv"));
    EXPECT_TRUE(matchesWildcard("ab", "a?"));
    EXPECT_TRUE(matchesWildcard("abc", "*"));
    EXPECT_FALSE(matchesWildcard("main.sdvx", "*.sdv"));
    EXPECT_FALSE(matchesWildcard("a", "a?"));
}

#ifdef VELSANT_DLBPACK
TEST_F(DriverLibraryTest, PackingToolBuildsOrRefusesWithAMessage) {
    std::filesystem::create_directories(dir.path() / "src");
    writeFile(dir.file("src/one.sdv"), "$OUTPUT \"a\"$\nline\n");
    writeFile(dir.file("src/two.sdv"), "two\n");
    writeFile(dir.file("src/notes.txt"), "not a driver");
    const std::string tool = VELSANT_DLBPACK;
    const std::string out = dir.file("velsant.dlb");
    const std::string err = dir.file("err.txt");
    // The error output goes to a file so that the refusal below can be read. Two members, not
    // three, show that notes.txt was left out.
    ASSERT_EQ(std::system((tool + " " + dir.file("src") + " " + out + " 2>" + err).c_str()), 0);
    DriverLibrary library;
    library.open(out);
    ASSERT_EQ(library.index().size(), 2u);
    EXPECT_EQ(library.memberText(0), "$OUTPUT \"a\"$\nline\n");
    EXPECT_EQ(library.memberText(1), "two\n");

    // Removes the good library first, so that a file found after the refused run could only come
    // from that run.
    std::filesystem::remove(out);
    writeFile(dir.file("src/bad.sdv"), "a\xFF");
    EXPECT_NE(std::system((tool + " " + dir.file("src") + " " + out + " 2>" + err).c_str()), 0);
    EXPECT_FALSE(std::filesystem::exists(out));
    EXPECT_NE(readFile(err).find("bad.sdv holds byte 255"), std::string::npos) << readFile(err);
}
#endif

}  // namespace
