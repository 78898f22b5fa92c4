// The help archive builder: what it writes, read back by the reader, and what it refuses.
#include <gtest/gtest.h>

#include <set>

#include "help/archive/help_archive.h"
#include "tests/help/help_fixture.h"

namespace {

// Headers alone make a complete source, here the smallest contents page. All refusal cases but one
// put it first, so that what follows it is the reason for the refusal.
const char kContents[] = "id: 1\ntopic: index\ntitle: Contents\ncontents: yes\n";

}  // namespace

TEST(HelpBuilder, RefusesBrokenSourcesWithAMessageAndNoBytes) {
    const std::string longText(70000, 'x');
    // The needle is a fragment, so the wording around it is free to change. INDEX.htm must clash
    // with index, and a link to nowhere is reported as nowhere.htm: topic names are matched
    // without case and with the extension filled in. Ids 0 and 4294967295 are both outside the
    // range for pages.
    struct Case {
        std::vector<std::string> sources;
        const char* needle;
    } cases[] = {
        {{kContents, "id: 1\ntopic: other\n"}, "page id 1"},
        {{kContents, "id: 2\ntopic: INDEX.htm\n"}, "topic"},
        {{kContents, "id: 2\ntopic: a\ncontexts: 5\n", "id: 3\ntopic: b\ncontexts: 5\n"},
         "context 5"},
        {{kContents, "id: 2\ntopic: a\n\nSee [nowhere|there].\n"}, "unknown topic \"nowhere.htm\""},
        {{kContents, "id: 2\ntopic: a\n\n" + longText + "\n"}, "too long"},
        {{kContents, "id: 2\ntopic: a\n\n{blink text}\n"}, "unknown markup"},
        {{kContents, "id: 2\ntopic: a\n\n{b open\n"}, "left open"},
        {{kContents, "id: 2\ntopic: a\n\nstray }\n"}, "unexpected"},
        {{kContents, "id: 2\ntopic: a\n\n@ sparkle\ntext\n"}, "unknown paragraph attribute"},
        {{kContents, "id: 2\ntopic: a\ncolour: red\n"}, "unknown header key"},
        {{kContents, "id: 0\ntopic: a\n"}, "page id must"},
        {{kContents, "id: 4294967295\ntopic: a\n"}, "page id must"},
        {{kContents, "topic: a\n"}, "no \"id:\""},
        {{"id: 2\ntopic: a\n"}, "contents"},
        {{kContents, "id: 2\ntopic: a\ncontents: yes\n"}, "second contents page"},
        {{kContents, "id: 2\ntopic: a\n\n@ picture=gone.bmp\n"}, "gone.bmp"},
        {{kContents, "id: 2\ntopic: a\n\n@ picture=text.bmp\n"}, "no .bmp"},
    };
    // text.bmp loads but does not begin with BM, while gone.bmp is absent and makes the loader
    // return false: two separate failures, each with its own message.
    std::map<std::string, std::vector<unsigned char>> pictures = {
        {"text.bmp", {'h', 'e', 'l', 'l', 'o'}}};
    for (const Case& c : cases) {
        // An unexpected success gives an empty string, in which no needle is found, so that fails
        // below too.
        std::string error = buildError(c.sources, pictures);
        EXPECT_NE(error.find(c.needle), std::string::npos)
            << "wanted \"" << c.needle << "\", got \"" << error << "\"";
    }
}

TEST(HelpBuilder, DirectoryIdsAreUniqueWithTheContentsPageFirstAndPicturesAsType2) {
    // The contents page is the second source, yet must lead the directory. Page 20 has three
    // paragraphs, the last with a picture and no text.
    std::vector<std::string> sources = {
        "id: 20\ntopic: later\n\n@ picture=logo.bmp\nA picture.\n\n@ picture=logo.bmp\nAgain.\n\n"
        "@ picture=other.bmp\n",
        "id: 10\ntopic: index\ncontents: yes\n\nWelcome, see [later].\n",
    };
    TempHelpFile file("velsant.qvh");
    // The pictures differ in fill and size, so a swapped entry or a wrong length shows when the
    // bytes are compared.
    file.write(buildArchive(sources, {{"logo.bmp", fakeBmp(1)}, {"other.bmp", fakeBmp(2, 80)}}));
    HelpArchive archive(file.path());
    ASSERT_TRUE(archive.isOpen());
    const auto& directory = archive.directory();
    ASSERT_FALSE(directory.empty());
    EXPECT_EQ(directory[0].id, 10u);
    EXPECT_EQ(directory[0].type, uint32_t(kHelpPageEntry));
    std::set<uint32_t> ids;
    unsigned pictures = 0;
    for (const DirectoryEntry& entry : directory) {
        // One set takes the ids of pages and pictures alike; insert reports false for a repeat.
        EXPECT_TRUE(ids.insert(entry.id).second) << entry.id;
        EXPECT_NE(entry.id, 0u);
        EXPECT_NE(entry.id, 0xFFFFFFFFu);
        if (entry.type == kHelpBitmapEntry)
            ++pictures;
    }
    // Three paragraphs name a picture, but logo.bmp is stored once and both of its users get the
    // same id.
    EXPECT_EQ(pictures, 2u);

    auto page = archive.pageById(20);
    ASSERT_NE(page, nullptr);
    uint32_t logo = page->paragraphAt(0)->attributes.pictureAfter;
    EXPECT_EQ(page->paragraphAt(1)->attributes.pictureAfter, logo);
    std::vector<unsigned char> bytes;
    ASSERT_TRUE(archive.bitmapBytes(logo, bytes));
    EXPECT_EQ(bytes, fakeBmp(1));
    ASSERT_TRUE(archive.bitmapBytes(page->paragraphAt(2)->attributes.pictureAfter, bytes));
    EXPECT_EQ(bytes, fakeBmp(2, 80));
}

TEST(HelpBuilder, NestedMarkupGivesRunsInAscendingOrderOverTheText) {
    TempHelpFile file("velsant.qvh");
    file.write(buildArchive({std::string(kContents) +
                             "\n{h1 Title}\n\nPlain {b bold {i both} \\{x\\}} [index|home] end\n"
                             "{27 slanted}\n"}));
    HelpArchive archive(file.path());
    auto page = archive.pageById(kHelpContentsPage);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->paragraphCount(), 2u);
    EXPECT_EQ(std::string(page->paragraphAt(0)->textData()), "Title");
    EXPECT_EQ(page->paragraphAt(0)->runs.at(0).code, 8u);
    ArchiveParagraph* p = page->paragraphAt(1);
    EXPECT_EQ(std::string(p->textData()), "Plain bold both {x} home end\nslanted");
    // Ends are exclusive, and offsets count the text without its markup. Bold starts at 6, after
    // "Plain ", and ends at 19, after the unescaped "{x}"; italic lies inside it. Bold closes
    // later but is listed first, because runs go by their start. The link carries page id 1 as its
    // argument.
    struct Run {
        uint32_t start, end, code, argument;
    } expected[] = {{6, 19, 3, 0}, {11, 15, 14, 0}, {20, 24, 1, 1}, {29, 36, 27, 0}};
    ASSERT_EQ(p->runs.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(p->runs[i].start, expected[i].start) << i;
        EXPECT_EQ(p->runs[i].end, expected[i].end) << i;
        EXPECT_EQ(p->runs[i].code, expected[i].code) << i;
        EXPECT_EQ(p->runs[i].argument, expected[i].argument) << i;
    }
}
