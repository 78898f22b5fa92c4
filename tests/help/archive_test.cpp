// The help archive reader on archives made by the builder, on hand-made ones and on damaged ones.
#include <gtest/gtest.h>

#include "help/archive/help_archive.h"
#include "tests/help/help_fixture.h"

namespace {

// Hand-made archives: each entry's data blob follows the header, then the directory.
struct RawEntry {
    // The id need not be unique across types: a picture and a page may share one.
    uint32_t id;
    uint32_t type;
    std::vector<unsigned char> data;
};

// Lowest byte first, whatever the machine: 0x01020304 is written as 04 03 02 01.
void putU32(std::vector<unsigned char>& out, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

// The length comes first and no zero byte follows the text.
void putText(std::vector<unsigned char>& out, const std::string& text) {
    putU32(out, uint32_t(text.size()));
    out.insert(out.end(), text.begin(), text.end());
}

// A zero word, the row count at byte 4, then for each row its text and number. The damage test
// overwrites the count at that fixed place.
std::vector<unsigned char> nameTable(const std::vector<std::pair<std::string, uint32_t>>& rows) {
    std::vector<unsigned char> out;
    putU32(out, 0);
    putU32(out, uint32_t(rows.size()));
    for (const auto& row : rows) {
        putText(out, row.first);
        putU32(out, row.second);
    }
    return out;
}

// A page record of one paragraph without runs.
std::vector<unsigned char> pageRecord(const std::string& title, const std::string& text) {
    std::vector<unsigned char> out;
    putU32(out, 0);
    putU32(out, 1);
    putText(out, title);
    putU32(out, 7);
    putText(out, "page.htm");
    putU32(out, 8);
    putU32(out, uint32_t(text.size()));
    // Eight zero words, 32 bytes, stand between the text length and the text itself.
    for (int i = 0; i < 8; ++i)
        putU32(out, 0);
    out.insert(out.end(), text.begin(), text.end());
    // This closing run of four words ends the run list. It is the last 16 bytes of the record,
    // which the test of a missing terminator cuts off.
    for (uint32_t v : {65535u, 65535u, 0u, 0u})
        putU32(out, v);
    return out;
}

// The header takes 16 bytes: ten of signature, two of version and four for the directory's offset.
// Offsets count from the start of the file, so a single entry with 5 bytes of data lies at 16 and
// the directory at 21. The directory is a count followed by id, offset and type for each entry.
std::vector<unsigned char> rawArchive(const std::vector<RawEntry>& entries) {
    std::vector<unsigned char> out;
    const char signature[] = "1234567890";
    // Ten characters only: the array's closing zero byte is not part of the signature.
    out.insert(out.end(), signature, signature + 10);
    out.push_back(1);
    out.push_back(0);
    // A placeholder at byte 12; the directory's place is known only after all the data is written,
    // and the loop at the end fills it in.
    putU32(out, 0);
    std::vector<uint32_t> offsets;
    for (const RawEntry& entry : entries) {
        // Taken before the data is appended, while the size of the output is still the entry's
        // start.
        offsets.push_back(uint32_t(out.size()));
        out.insert(out.end(), entry.data.begin(), entry.data.end());
    }
    uint32_t directory = uint32_t(out.size());
    putU32(out, uint32_t(entries.size()));
    for (size_t i = 0; i < entries.size(); ++i) {
        putU32(out, entries[i].id);
        putU32(out, offsets[i]);
        putU32(out, entries[i].type);
    }
    for (int i = 0; i < 4; ++i)
        out[12 + i] = static_cast<unsigned char>(directory >> (8 * i));
    return out;
}

// Page 5 is the contents page and has no paragraphs, page 7 has two with a bold run and two links,
// and page 9 has a blank title, an anchor in its topic name and two context numbers. The tests
// below rely on these ids, on their order and on the exact text offsets.
const std::vector<std::string> kThreePages = {
    "id: 5\ntopic: contents\ntitle: Contents\ncontents: yes\n",
    "id: 7\ntopic: install\ntitle: Installing\nkeywords: install; setup\ncontexts: 505\n\n"
    "First {b bold} paragraph\nwith a line feed.\n\n@ bullet item indent=2 blank\n"
    "See [install#step2|step two] and [contents].\n",
    "id: 9\ntopic: install#step2\ntitle:   \nkeywords: step\ncontexts: 506, 100\n\n"
    "@ rule\n\n",
};

}  // namespace

TEST(HelpArchiveName, TheExtensionIsAddedUnlessTheNameHoldsItInEitherCase) {
    const std::pair<const char*, const char*> cases[] = {
        {"help", "help.qvh"},           {"help.", "help.qvh"},        {"HELP.QVH", "HELP.QVH"},
        {"old.qvh.bak", "old.qvh.bak"}, {"help.Qvh", "help.Qvh.qvh"}, {"", ".qvh"},
    };
    // The extension counts wherever it stands in the name, so "old.qvh.bak" is kept. Only all
    // lower or all upper case is recognised: "help.Qvh" gets a second extension. A trailing dot is
    // not doubled.
    for (const auto& c : cases)
        EXPECT_EQ(helpArchiveFileName(c.first), c.second) << c.first;
}

TEST(HelpArchiveName, TopicNamesCompareBlindToCaseWithSignedBytes) {
    EXPECT_EQ(compareNamesNoCase("SETUP.HTM", "setup.htm"), 0);
    EXPECT_LT(compareNamesNoCase("Zeta", "zz"), 0);
    // This order shows that letters are folded to upper case: 'Z' (0x5A) sorts before '_' (0x5F),
    // while 'z' (0x7A) would sort after it.
    EXPECT_LT(compareNamesNoCase("zz", "_zeta"), 0);
    EXPECT_LT(compareNamesNoCase("ab", "abc"), 0);
    EXPECT_GT(compareNamesNoCase("abc", "ab"), 0);
    // As a signed byte 0xE9 is -23, which is below 'A' at 65; unsigned it would be 233 and sort
    // last.
    EXPECT_LT(compareNamesNoCase("\xe9", "A"), 0);
}

// The first header has its last two signature digits swapped. Byte 10 is the major version and
// byte 11 the minor one. A file that ends early gives the error of the first part that is not
// whole: three bytes fail on the signature, eleven on the minor version.
TEST(HelpArchiveOpen, HeaderFaultsGiveTheirErrorCodes) {
    struct Case {
        std::vector<unsigned char> header;
        int error;
    } cases[] = {
        {{'1', '2', '3', '4', '5', '6', '7', '8', '0', '9', 1, 0}, kHelpBadSignature},
        {{'1', '2', '3', '4', '5', '6', '7', '8', '9', '0', 2, 0}, kHelpBadMajorVersion},
        {{'1', '2', '3', '4', '5', '6', '7', '8', '9', '0', 1, 1}, kHelpBadMinorVersion},
        {{'1', '2', '3'}, kHelpBadSignature},
        {{'1', '2', '3', '4', '5', '6', '7', '8', '9', '0', 1}, kHelpBadMinorVersion},
    };
    for (const Case& c : cases) {
        TempHelpFile file("bad.qvh");
        file.write(c.header);
        HelpArchive archive(file.path());
        EXPECT_EQ(archive.error(), c.error);
        EXPECT_FALSE(archive.isOpen());
        // After a failed open, asking for a page must still be possible and give null.
        EXPECT_EQ(archive.pageById(kHelpContentsPage), nullptr);
    }
    HelpArchive missing("/nonexistent/velsant-help");
    EXPECT_EQ(missing.error(), kHelpCannotOpen);
}

TEST(HelpArchivePages, BuiltPagesReadBackWithTitlesTextsRunsAndAttributes) {
    TempHelpFile file("velsant.qvh");
    file.write(buildArchive(kThreePages));
    HelpArchive archive(file.path());
    ASSERT_TRUE(archive.isOpen());
    EXPECT_EQ(archive.pageCount(), 3u);

    // The constant is not a stored id: it finds the page marked "contents: yes", here page 5.
    auto contents = archive.pageById(kHelpContentsPage);
    ASSERT_NE(contents, nullptr);
    EXPECT_EQ(contents->pageId(), 5u);
    // Reading a page also makes it the current one, so the title belongs to the last page fetched.
    EXPECT_EQ(archive.currentTitle(), "Contents");
    EXPECT_EQ(contents->paragraphCount(), 0u);

    auto page = archive.pageById(7);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(archive.currentTitle(), "Installing");
    ASSERT_EQ(page->paragraphCount(), 2u);
    ArchiveParagraph* first = page->paragraphAt(0);
    EXPECT_EQ(std::string(first->textData(), first->textLength),
              "First bold paragraph\nwith a line feed.");
    ASSERT_EQ(first->runs.size(), 1u);
    // "First " fills offsets 0 to 5 and "bold" 6 to 9, so the end, 10, is the offset after the
    // last letter.
    EXPECT_EQ(first->runs[0].start, 6u);
    EXPECT_EQ(first->runs[0].end, 10u);
    EXPECT_EQ(first->runs[0].code, 3u);

    ArchiveParagraph* second = page->paragraphAt(1);
    EXPECT_EQ(second->attributes.bulleted, 1u);
    EXPECT_EQ(second->attributes.itemStart, 1u);
    EXPECT_EQ(second->attributes.indentLeft, 2u);
    EXPECT_EQ(second->attributes.blankLineAfter, 1u);
    // Read without a length here, so the text data must also end in a zero byte.
    EXPECT_EQ(std::string(second->textData()), "See step two and contents.");
    ASSERT_EQ(second->runs.size(), 2u);
    // Code 1 is a link and its argument is the id of the target page: 9 for "install#step2" and 5
    // for "contents".
    EXPECT_EQ(second->runs[0].code, 1u);
    EXPECT_EQ(second->runs[0].argument, 9u);
    EXPECT_EQ(second->runs[1].argument, 5u);
    EXPECT_EQ(page->paragraphAt(2), nullptr);

    auto step = archive.pageById(9);
    ASSERT_NE(step, nullptr);
    // The title consists of spaces only and reads back empty.
    EXPECT_EQ(archive.currentTitle(), "");
    EXPECT_EQ(archive.currentAnchor(), "step2");
    // A rule alone still makes a paragraph, one with no text and the rule flag set.
    EXPECT_EQ(step->paragraphAt(0)->attributes.ruleAfter, 1u);
    EXPECT_EQ(step->paragraphAt(0)->textLength, 0u);
    EXPECT_EQ(archive.pageById(6), nullptr);
}

TEST(HelpArchivePages, NextAndPreviousWrapAroundThePageEntries) {
    TempHelpFile file("velsant.qvh");
    file.write(buildArchive(kThreePages));
    HelpArchive archive(file.path());
    // Fetching page 5 sets the position that the steps start from. Each step moves it: back from 5
    // wraps to 9, so the following step forward gives 5 again.
    ASSERT_NE(archive.pageById(5), nullptr);
    EXPECT_EQ(archive.previousPageId(), 9u);
    EXPECT_EQ(archive.nextPageId(), 5u);
    EXPECT_EQ(archive.nextPageId(), 7u);
    EXPECT_EQ(archive.nextPageId(), 9u);
    EXPECT_EQ(archive.nextPageId(), 5u);

    TempHelpFile single("one.qvh");
    single.write(buildArchive({"id: 3\ntopic: only\ncontents: yes\n"}));
    HelpArchive one(single.path());
    // With one page both directions lead back to it, even though no page has been fetched yet.
    EXPECT_EQ(one.nextPageId(), 3u);
    EXPECT_EQ(one.previousPageId(), 3u);

    TempHelpFile empty("empty.qvh");
    empty.write(rawArchive({}));
    HelpArchive none(empty.path());
    EXPECT_TRUE(none.isOpen());
    // An archive without entries opens without error, and 0 stands for no page.
    EXPECT_EQ(none.nextPageId(), 0u);
    EXPECT_EQ(none.previousPageId(), 0u);
    EXPECT_EQ(none.pageCount(), 0u);
}

TEST(HelpArchiveNames, LinkNamesAndContextsFindTheirPages) {
    TempHelpFile file("velsant.qvh");
    file.write(buildArchive(kThreePages));
    HelpArchive archive(file.path());
    // The ".htm" ending is optional and case does not matter, in the anchor as well. Other
    // endings, unknown names and an anchor without a topic give 0.
    const std::pair<const char*, uint32_t> links[] = {
        {"install", 7},           {"install#step2", 9}, {"INSTALL.HTM", 7},
        {"Install.htm#STEP2", 9}, {"install.html", 0},  {"a.b#c", 0},
        {"readme.txt", 0},        {"#top", 0},          {"contents.htm", 5},
    };
    for (const auto& link : links)
        EXPECT_EQ(archive.pageIdForName(link.first), link.second) << link.first;
    EXPECT_EQ(archive.pageIdForContext(505), 7u);
    EXPECT_EQ(archive.pageIdForContext(506), 9u);
    EXPECT_EQ(archive.pageIdForContext(100), 9u);
    EXPECT_EQ(archive.pageIdForContext(507), 0u);
    // Two keywords from page 7, "install" and "setup", and one from page 9, "step".
    ASSERT_EQ(archive.keywordTable().size(), 3u);
}

TEST(HelpArchiveNames, TablesJoinLastEntryFirstAndSort) {
    TempHelpFile file("tables.qvh");
    // The topic names are given in the reverse of their sorted order, so the checks fail if the
    // table is not sorted.
    file.write(rawArchive({
        {1, kHelpPageEntry, pageRecord("One", "x")},
        {2, kHelpKeywordTable, nameTable({{"k1a", 1}, {"k1b", 1}})},
        {3, kHelpKeywordTable, nameTable({{"k2", 1}})},
        {4, kHelpTopicNameTable, nameTable({{"_zeta.htm", 1}, {"zz.htm", 1}, {"Zeta.htm", 1}})},
        {5, kHelpContextTable, nameTable({{"missing.htm", 40}, {"zz.htm", 30}})},
    }));
    HelpArchive archive(file.path());
    ASSERT_TRUE(archive.isOpen());
    const auto& keywords = archive.keywordTable();
    ASSERT_EQ(keywords.size(), 3u);
    // The later table comes first but the rows inside a table keep their order: k2, then k1a and
    // k1b.
    EXPECT_EQ(keywords[0].text, "k2");
    EXPECT_EQ(keywords[1].text, "k1a");
    const auto& topics = archive.topicNameTable();
    ASSERT_EQ(topics.size(), 3u);
    EXPECT_EQ(topics[0].text, "Zeta.htm");
    EXPECT_EQ(topics[1].text, "zz.htm");
    EXPECT_EQ(topics[2].text, "_zeta.htm");
    // Found in two steps: context 30 gives the name "zz.htm", which the topic table maps to page
    // 1.
    EXPECT_EQ(archive.pageIdForContext(30), 1u);
    // A context whose topic name is not in the topic table finds nothing.
    EXPECT_EQ(archive.pageIdForContext(40), 0u);
}

TEST(HelpArchivePages, APageSharingItsIdWithAnEarlierPictureIsReadAtItsOwnEntry) {
    // A picture entry is a length followed by that many bytes, here 4 and "BM" with two zeros.
    std::vector<unsigned char> picture;
    putU32(picture, 4);
    picture.insert(picture.end(), {'B', 'M', 0, 0});
    TempHelpFile file("shared.qvh");
    // The picture comes first, so a search by id alone would take its bytes for the page. Both
    // lookups have to match the type too.
    file.write(rawArchive({
        {8, kHelpBitmapEntry, picture},
        {8, kHelpPageEntry, pageRecord("Real page \r\n", std::string("a\0b", 3))},
    }));
    HelpArchive archive(file.path());
    auto page = archive.pageById(8);
    ASSERT_NE(page, nullptr);
    // The stored title ends in a space and a line break, which are trimmed on reading.
    EXPECT_EQ(archive.currentTitle(), "Real page");
    ASSERT_EQ(page->paragraphCount(), 1u);
    // A zero byte inside the text keeps the stored length.
    EXPECT_EQ(page->paragraphAt(0)->textLength, 3u);
    std::vector<unsigned char> bytes;
    ASSERT_TRUE(archive.bitmapBytes(8, bytes));
    // Four bytes: the length in front of the picture is not handed out.
    EXPECT_EQ(bytes.size(), 4u);
    EXPECT_FALSE(archive.bitmapBytes(99, bytes));
}

TEST(HelpArchiveDamage, EveryTruncationReadsCleanly) {
    std::vector<unsigned char> whole = buildArchive(kThreePages, {});
    // Cuts at each length from an empty file to one byte short of the whole. The results are not
    // compared; the calls only have to return.
    for (size_t length = 0; length < whole.size(); ++length) {
        TempHelpFile file("cut.qvh");
        file.write(std::vector<unsigned char>(whole.begin(), whole.begin() + length));
        HelpArchive archive(file.path());
        for (uint32_t id : {kHelpContentsPage, 5u, 7u, 9u})
            archive.pageById(id);
        archive.nextPageId();
        archive.previousPageId();
        archive.pageIdForContext(505);
        std::vector<unsigned char> bytes;
        archive.bitmapBytes(5, bytes);
    }
}

TEST(HelpArchiveDamage, HugeCountsAndLengthsAreRefusedWithoutAllocating) {
    std::vector<unsigned char> page = pageRecord("T", "text");
    // The offsets hold for the title "T" only. The title's length is at 8 and its letter at 12, a
    // number follows at 13, the name's length is at 17, "page.htm" fills 21 to 28, another number
    // is at 29 and the text's length is at 33.
    struct Patch {
        const char* what;
        size_t offset;  // within the page record
    } patches[] = {
        {"paragraph count", 4}, {"title length", 8}, {"name length", 17}, {"text length", 33}};
    for (const Patch& patch : patches) {
        std::vector<unsigned char> damaged = page;
        for (int i = 0; i < 4; ++i)
            damaged[patch.offset + i] = 0xFF;
        TempHelpFile file("huge.qvh");
        file.write(rawArchive(
            {{1, kHelpPageEntry, damaged}, {2, kHelpKeywordTable, nameTable({{"k", 1}})}}));
        HelpArchive archive(file.path());
        EXPECT_TRUE(archive.isOpen()) << patch.what;
        EXPECT_EQ(archive.pageById(1), nullptr) << patch.what;
        // The damage stays within its entry: the archive opens and the keyword table beside the
        // bad page is still read.
        EXPECT_EQ(archive.keywordTable().size(), 1u) << patch.what;
    }

    // Bytes 4 to 7 hold the row count, so the table now claims 0xFFFFFFFF rows but holds one. The
    // whole table is refused, including that one good row.
    std::vector<unsigned char> table = nameTable({{"k", 1}});
    for (int i = 0; i < 4; ++i)
        table[4 + i] = 0xFF;
    std::vector<unsigned char> archiveBytes = rawArchive({{1, kHelpKeywordTable, table}});
    TempHelpFile file("count.qvh");
    file.write(archiveBytes);
    EXPECT_TRUE(HelpArchive(file.path()).keywordTable().empty());

    // A directory count of 0xFFFFFFFF.
    size_t directory = archiveBytes[12] | archiveBytes[13] << 8;
    for (int i = 0; i < 4; ++i)
        archiveBytes[directory + i] = 0xFF;
    file.write(archiveBytes);
    HelpArchive noDirectory(file.path());
    EXPECT_TRUE(noDirectory.isOpen());
    EXPECT_EQ(noDirectory.pageCount(), 0u);
}

TEST(HelpArchiveDamage, ARunListWithoutTerminatorEndsAtTheEndOfTheData) {
    std::vector<unsigned char> page = pageRecord("T", "text");
    // Removes the closing run. The three runs added instead are ordinary ones, each from 0 to 2
    // with code 3, so nothing marks the end of the list.
    page.resize(page.size() - 16);
    for (int run = 0; run < 3; ++run)
        for (uint32_t v : {0u, 2u, 3u, 0u})
            putU32(page, v);
    TempHelpFile file("runs.qvh");
    std::vector<unsigned char> bytes = rawArchive({{1, kHelpPageEntry, page}});
    // Move the directory out of the way: the runs then run into it and the file's end.
    file.write(bytes);
    // The directory right after the page is 4 + 12 = 16 bytes, exactly the size of one more run,
    // and the file ends behind it. The page is then refused as a whole, not returned with the runs
    // read so far.
    HelpArchive archive(file.path());
    EXPECT_EQ(archive.pageById(1), nullptr);
}
