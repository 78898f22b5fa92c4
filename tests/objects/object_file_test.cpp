// Object files: the exact bytes written, round trips, header checks, the loading function and
// its refusal of damaged files.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>

#include "foundation/file_io.h"
#include "foundation/file_read_seam.h"
#include "foundation/file_write_seam.h"
#include "foundation/yxstream.h"
#include "objects/bounded_reader.h"
#include "objects/object_bytes_seam.h"
#include "objects/object_file.h"
#include "objects/object_instance.h"
#include "objects/record_allocation_seam.h"
#include "objects/record_input.h"
#include "objects_test_support.h"
#include "text_form.h"
#include "tests/support/write_failure_plans.h"

namespace {

namespace fs = std::filesystem;

// The first eight bytes are the tag QOBJ and the version 2.0P. Then come the property count, each
// property as name length, quoted name, value count and values, then the container count. A string
// has its length on the line before it, so the digit after a closing quote belongs to the next
// field: in "Window"4 the 4 is the length of Name, and in "Main"0 the 0 says that the window has
// no containers.
const char kWorkedExample[] =
    "QOBJ2.0P1\n"
    "3\n"
    "\"isA\"1\n"
    "11\n"
    "\"Application\"1\n"
    "7\n"
    "\"Windows\"1\n"
    "2\n"
    "3\n"
    "\"isA\"1\n"
    "6\n"
    "\"Window\"4\n"
    "\"Name\"1\n"
    "4\n"
    "\"Main\"0\n";

// Adds loading from memory to ObjectsTest, whose messages member records the message ids, texts
// and cursor calls that the tests compare.
class ObjectFileTest : public ObjectsTest {
protected:
    // The 1 selects the text form; the binary test passes 0 instead. The result is owned by the
    // caller and is null when the bytes are refused, so tests check it before use.
    std::unique_ptr<ObjectInstance> load(const std::string& bytes) {
        return std::unique_ptr<ObjectInstance>(loadObjectFileBytes(bytes, 1));
    }
    std::string temporaryPath(const char* name) { return ::testing::TempDir() + name; }
};

// Name is set before isA on the window, yet isA comes first in kWorkedExample. The tree therefore
// also shows that the written order does not follow insertion.
std::unique_ptr<ObjectInstance> workedExampleTree() {
    std::unique_ptr<ObjectInstance> application(new ObjectInstance());
    application->setProperty("isA", YxCString("Application"), 0, 0);
    ObjectInstance* window = new ObjectInstance();
    window->setProperty("Name", YxCString("Main"), 0, 0);
    window->setProperty("isA", YxCString("Window"), 0, 0);
    application->container("Windows")->add(window);
    return application;
}

// A project with escapes, empty values, properties without values and nested containers.
std::unique_ptr<ObjectInstance> richTree() {
    std::unique_ptr<ObjectInstance> root(new ObjectInstance());
    root->setProperty("isA", YxCString("Application"), 0, 0);
    root->setProperty("Name", YxCString("Say \"hi\" {x} \\ end"), 0, 0);
    root->setProperty("Code", YxCString("line1\nline2\ttab\r\n"), 0, 0);
    // The length is passed because the value starts with a zero byte, which would end it at once
    // if it were taken as a C string.
    root->setProperty("Bytes", YxCString("\0\x01\xc8\xff\x7f", 5), 0, 0);
    // The third argument is the index of the value. Setting index 3 on a new property makes four
    // values, which the round trip test counts.
    root->setProperty("Blanks", YxCString(""), 3, 0);
    // A property inserted without a value has a value count of 0, unlike one that holds an empty
    // string.
    root->insertProperty(new PropertyValue(YxCString("OnClick")));
    root->setProperty(std::string(120, 'L').c_str(), YxCString(std::string(300, 'v').c_str()), 0,
                      0);
    // Asking for a container by name creates it, so this one exists with no objects and must still
    // appear in the file.
    root->container("Empty");
    ObjectContainer* windows = root->container("Windows");
    for (int w = 0; w < 3; ++w) {
        ObjectInstance* window = new ObjectInstance();
        window->setProperty("isA", YxCString("Window"), 0, 0);
        window->setIntProperty("Name", w, 0);
        // The window is added before it has any controls; the pointer is still used afterwards to
        // fill it. Nothing here deletes it, since the container is its owner from now on.
        windows->add(window);
        ObjectInstance* control = new ObjectInstance();
        control->setProperty("Text", YxCString("a|b"), 1, 0);
        window->container("Controls")->add(control);
        control->container("Items")->add(new ObjectInstance());
    }
    return root;
}

TEST_F(ObjectFileTest, TheWorkedExampleIsWrittenByteForByte) {
    EXPECT_EQ(objectFileBytes(*workedExampleTree()), kWorkedExample);
}

TEST_F(ObjectFileTest, PropertiesAreWrittenByFoldedHashBucketThenInsertionOrder) {
    ObjectInstance object;
    std::vector<std::string> inserted;
    std::mt19937 random(7);
    for (int i = 0; i < 300; ++i) {
        // Odd entries end in an upper case X and even ones in a lower case y, and every third also
        // gets a byte above 127, so the hash has to fold mixed case and non-ASCII names alike.
        std::string name =
            "p" + std::to_string(random() % 100000) + (i % 2 ? "X" : "y") + (i % 3 ? "" : "\xe9");
        inserted.push_back(name);
        object.insertProperty(new PropertyValue(YxCString(name.c_str()), "v"));
    }
    // The order is seen through a load: the names are listed as the table of the object read back
    // gives them.
    std::unique_ptr<ObjectInstance> read = load(objectFileBytes(object));
    ASSERT_NE(read, nullptr);
    std::vector<std::string> order;
    for (const PropertyValue* property : read->properties()) {
        order.push_back(text(property->name()));
    }
    // The expected order from the string's own folded hash, a stable sort by bucket.
    std::vector<std::string> expected = inserted;
    // 300 names in 64 buckets must collide, so the sort has to be stable: names of one bucket keep
    // the order in which they were inserted.
    std::stable_sort(expected.begin(), expected.end(),
                     [](const std::string& a, const std::string& b) {
                         return YxCString(a.c_str()).hash(YxCString::foldCase) % 64 <
                                YxCString(b.c_str()).hash(YxCString::foldCase) % 64;
                     });
    EXPECT_EQ(order, expected);
    // Bucket 33 comes before bucket 37, which is why isA precedes Name in kWorkedExample. A change
    // to the hash or to the number of buckets would change the bytes of saved files.
    EXPECT_EQ(PropertyTable::bucketOf(YxCString("isA")), 33u);
    EXPECT_EQ(PropertyTable::bucketOf(YxCString("Name")), 37u);
}

TEST_F(ObjectFileTest, ARichTreeRoundTripsByteIdentically) {
    std::unique_ptr<ObjectInstance> tree = richTree();
    const std::string written = objectFileBytes(*tree);
    std::unique_ptr<ObjectInstance> read = load(written);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(messages.messages().empty());
    // Comparing the bytes written again covers the whole tree at once; the checks below cover what
    // the bytes cannot show, such as owners and parents.
    EXPECT_EQ(objectFileBytes(*read), written);

    EXPECT_EQ(read->owner(), nullptr);
    EXPECT_EQ(text(read->getProperty("Name", 0, 0)), "Say \"hi\" {x} \\ end");
    EXPECT_EQ(text(read->getProperty("Bytes", 0, 0)), std::string("\0\x01\xc8\xff\x7f", 5));
    EXPECT_EQ(read->findProperty("Blanks")->valueCount(), 4u);
    EXPECT_EQ(read->findProperty("OnClick")->valueCount(), 0u);
    ASSERT_EQ(read->containerCount(), 2u);
    // Containers keep the order in which they were created, so index 0 is the empty one and index
    // 1 is Windows.
    EXPECT_EQ(read->containerAt(0)->count(), 0u);
    ObjectContainer* windows = read->containerAt(1);
    ASSERT_EQ(windows->count(), 3u);
    for (ObjectInstance* window : *windows) {
        EXPECT_EQ(window->owner(), windows);
        ObjectInstance* control = window->findContainer("Controls", 0)->at(0);
        EXPECT_EQ(control->parentObject(), window);
        EXPECT_EQ(text(control->getProperty("Text", 1, 0)), "a|b");
        EXPECT_EQ(control->findContainer("Items", 0)->at(0)->parentObject(), control);
    }
}

// An object with more properties than a reader without bounds makes room for, in buckets all
// over the table.
std::unique_ptr<ObjectInstance> manyPropertiesTree() {
    std::unique_ptr<ObjectInstance> root(new ObjectInstance());
    for (int i = 0; i < 40; ++i) {
        const std::string name = "P" + std::to_string(i);
        root->setProperty(name.c_str(), YxCString(("value " + std::to_string(i)).c_str()), 0, 0);
    }
    ObjectInstance* child = new ObjectInstance();
    child->setProperty("isA", YxCString("Window"), 0, 0);
    root->container("Windows")->add(child);
    return root;
}

// The same changes on a tree built in memory and on one read from a file.
void addAndChange(ObjectInstance& object) {
    for (int i = 0; i < 10; ++i) {
        const std::string name = "Q" + std::to_string(i);
        object.setProperty(name.c_str(), YxCString("added"), 0, 0);
    }
    // P5 had one value at index 0; setting index 2 extends it to three, so a property made by the
    // reader has to grow.
    object.setProperty("P5", YxCString("changed"), 2, 0);
    object.setProperty("P39", YxCString(""), 0, 0);
}

// Properties read together live beside those added later, under either reader: finding,
// changing, copying and deleting them all (the sanitizers check the deletions).
TEST_F(ObjectFileTest, ReadPropertiesLiveBesideThoseAddedLater) {
    std::unique_ptr<ObjectInstance> built = manyPropertiesTree();
    const std::string bytes = objectFileBytes(*built);
    // The bytes were taken before this change, so both readers start from the unchanged tree and
    // must reach the same result through the same changes.
    addAndChange(*built);
    const std::string expected = objectFileBytes(*built);

    std::unique_ptr<ObjectInstance> inPlace = load(bytes);
    // restoreFrom reads only the body, so the eight header bytes are cut off first.
    std::istringstream plainBytes(bytes.substr(8));
    YxTextReader plainReader(plainBytes.rdbuf());
    std::unique_ptr<ObjectInstance> plain(new ObjectInstance());
    ASSERT_EQ(plain->restoreFrom(plainReader, nullptr), 1);
    for (ObjectInstance* read : {inPlace.get(), plain.get()}) {
        ASSERT_NE(read, nullptr);
        addAndChange(*read);
        EXPECT_EQ(objectFileBytes(*read), expected);
        // The property was saved as P17; finding it as p17 shows that lookup folds case on
        // properties that were read as well.
        EXPECT_EQ(text(read->getProperty("p17", 0, 0)), "value 17");
        std::unique_ptr<ObjectInstance> copy(new ObjectInstance(*read));
        // Changing the copy must not reach the object it was made from. The value is then put
        // back, so that the copy can be compared with the expected bytes too.
        copy->setProperty("P0", YxCString("copy only"), 0, 0);
        EXPECT_EQ(text(read->getProperty("P0", 0, 0)), "value 0");
        copy->setProperty("P0", YxCString("value 0"), 0, 0);
        EXPECT_EQ(objectFileBytes(*copy), expected);
    }
    inPlace.reset();
    plain.reset();
}

// When the memory for the bytes runs out at any size, the bytes of a tree are refused with
// std::bad_alloc, never answered in part; with the memory back they come out whole.
TEST_F(ObjectFileTest, BytesThatMemoryCannotHoldAreNeverAnsweredInPart) {
    std::unique_ptr<ObjectInstance> tree = richTree();
    // 200 values of 400 characters make at least 80000 bytes, well beyond the largest fixed room
    // tried below.
    for (int w = 0; w < 200; ++w) {
        ObjectInstance* window = new ObjectInstance();
        window->setProperty("Code", YxCString(std::string(400, 'c').c_str()), 0, 0);
        tree->container("Windows")->add(window);
    }
    const std::string whole = objectFileBytes(*tree);
    ASSERT_GT(whole.size(), 40000u);
    // The sizes run from a single byte, through both sides of 32768, to one byte less than the
    // whole, where only the very end does not fit.
    for (size_t room : {size_t(1), size_t(100), size_t(32767), size_t(32768), whole.size() - 1}) {
        setObjectFileBytesRoom(room);
        bool refused = false;
        try {
            objectFileBytes(*tree);
        } catch (const std::bad_alloc&) {
            refused = true;
        }
        // Zero lifts the limit. It is set back before the check, so that no later call runs with
        // little room.
        setObjectFileBytesRoom(0);
        EXPECT_TRUE(refused) << room;
    }
    // Room for exactly the whole size must be enough: the limit itself is still allowed.
    setObjectFileBytesRoom(whole.size());
    const std::string exact = objectFileBytes(*tree);
    setObjectFileBytesRoom(0);
    EXPECT_EQ(exact, whole);
}

TEST_F(ObjectFileTest, SavingAndLoadingAFileOnDisk) {
    const std::string path = temporaryPath("velsant_objects_round_trip.apd");
    ASSERT_EQ(saveObjectFile(path.c_str(), *workedExampleTree()), 1);
    // Binary mode keeps the line feeds as they are on platforms that translate line ends in text
    // files.
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    EXPECT_EQ(bytes.str(), kWorkedExample);

    std::unique_ptr<ObjectInstance> read(loadObjectFile(path.c_str(), 1));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(objectFileBytes(*read), kWorkedExample);
    // The save and the load together gave one pair of calls: the wait cursor was set once and then
    // put back.
    EXPECT_EQ(messages.cursorCalls(), (std::vector<bool>{true, false}));
    std::remove(path.c_str());

    // A path whose directory does not exist makes the save answer 0 rather than throw.
    EXPECT_EQ(saveObjectFile((temporaryPath("no_such_dir") + "/x/y.apd").c_str(), *read), 0);
}

// A save refused at any write, or at the close, leaves the previous project as it was and no
// other file beside it; a project that did not exist yet stays absent.
TEST_F(ObjectFileTest, AFailedSaveLeavesThePreviousFileByteIdentical) {
    const fs::path directory = fs::path(temporaryPath("velsant_failed_saves"));
    // Files left by an earlier run would make the check of the directory listing fail, so the test
    // starts from an empty directory.
    fs::remove_all(directory);
    fs::create_directories(directory);
    const std::string path = (directory / "project.apd").string();
    std::unique_ptr<ObjectInstance> large = richTree();
    // The added 16000 characters make the save take several writes, so that it can fail in the
    // middle as well as at its ends.
    for (int w = 0; w < 40; ++w) {
        ObjectInstance* window = new ObjectInstance();
        window->setProperty("Code", YxCString(std::string(400, 'c').c_str()), 0, 0);
        large->container("Windows")->add(window);
    }
    const std::string previous = objectFileBytes(*workedExampleTree());
    ASSERT_EQ(saveObjectFile(path.c_str(), *workedExampleTree()), 1);

    // An empty plan lets each write succeed while they are counted. The counted save goes to
    // another name, so that project.apd keeps its previous bytes.
    setWriteFailurePlan({});
    ASSERT_EQ(saveObjectFile((directory / "counted.apd").string().c_str(), *large), 1);
    const uint32_t writes = writesSinceFailurePlan();
    ASSERT_GT(writes, 3u);
    // The counting file has to go, since the check below accepts project.apd as the sole entry.
    fs::remove(directory / "counted.apd");

    // Compares the full listing with one name, so a temporary file left behind fails it just as a
    // partly written new.apd would.
    auto onlyTheProject = [&] {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(directory))
            names.push_back(entry.path().filename().string());
        return names == std::vector<std::string>{"project.apd"};
    };
    for (const WriteFailurePlan& plan : everyWriteFailure(writes)) {
        setWriteFailurePlan(plan);
        EXPECT_EQ(saveObjectFile(path.c_str(), *large), 0) << plan.failingWrite;
        std::string bytes;
        EXPECT_EQ(readWholeFile(path, bytes), FileRead::Read);
        EXPECT_EQ(bytes, previous) << plan.failingWrite;
        EXPECT_TRUE(onlyTheProject()) << plan.failingWrite;
        // The plan is set again because the save before has already used up its writes; the second
        // save then fails at the same point, this time with no earlier file to keep.
        setWriteFailurePlan(plan);
        EXPECT_EQ(saveObjectFile((directory / "new.apd").string().c_str(), *large), 0);
        EXPECT_TRUE(onlyTheProject()) << plan.failingWrite;
    }
    clearWriteFailurePlan();
    // The same tree and path now succeed, which shows that the refusals came from the planned
    // failures and that they left nothing in the way of a later save.
    ASSERT_EQ(saveObjectFile(path.c_str(), *large), 1);
    std::string bytes;
    EXPECT_EQ(readWholeFile(path, bytes), FileRead::Read);
    EXPECT_EQ(bytes, objectFileBytes(*large));
    fs::remove_all(directory);
}

TEST_F(ObjectFileTest, AMissingFileGivesItsMessage) {
    const std::string path = temporaryPath("velsant_no_such_file.apd");
    EXPECT_EQ(loadObjectFile(path.c_str(), 1), nullptr);
    ASSERT_EQ(messages.ids(), std::vector<unsigned>{138});
    EXPECT_EQ(messages.messages()[0].text, "Unable to open file " + path);
    EXPECT_EQ(messages.messages()[0].caption, "Velsant");
    EXPECT_EQ(messages.messages()[0].style, 48u);
    // A file that cannot be opened is refused before the wait cursor is set, so there is no call
    // to put it back either.
    EXPECT_TRUE(messages.cursorCalls().empty());
}

TEST_F(ObjectFileTest, AFileThatCannotBeReadFailsAtItsHeader) {
    // A directory exists but gives no bytes.
    std::string directory = ::testing::TempDir();
    // The trailing separator is removed so that the path names the directory itself; a path of one
    // character is kept, as it may be the root.
    if (directory.size() > 1 && (directory.back() == '/' || directory.back() == '\\')) {
        directory.pop_back();
    }
    // Message 138 is not among these: the failure shows at the tag, which gives 114, and then the
    // load as a whole gives 102.
    EXPECT_EQ(loadObjectFile(directory.c_str(), 1), nullptr);
    EXPECT_EQ(messages.ids(), (std::vector<unsigned>{114, 102}));
}

// A file whose bytes the memory left cannot hold is refused like one that cannot be read (114,
// then 102), nothing kept and no exception; the same file loads once the memory is there.
TEST_F(ObjectFileTest, AFileBeyondTheMemoryLeftIsRefused) {
    const std::string path = temporaryPath("velsant_beyond_memory.apd");
    ASSERT_EQ(saveObjectFile(path.c_str(), *workedExampleTree()), 1);
    refuseReadAllocations(true);
    ObjectInstance* refused = loadObjectFile(path.c_str(), 1);
    // Allocations are allowed again before anything is checked, so that the checks and the second
    // load have memory.
    refuseReadAllocations(false);
    EXPECT_EQ(refused, nullptr);
    // Only 102 is expected here: no message about the tag comes before it, unlike for the
    // directory above.
    EXPECT_EQ(messages.ids(), (std::vector<unsigned>{102}));
    std::unique_ptr<ObjectInstance> loaded(loadObjectFile(path.c_str(), 1));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(objectFileBytes(*loaded), kWorkedExample);
    std::remove(path.c_str());
}

TEST_F(ObjectFileTest, HeadersAreCheckedBeforeTheBody) {
    std::string older = kWorkedExample;
    // Bytes 4 to 7 hold the version. A file marked 1.0P is still read, and writing it again gives
    // the current 2.0P.
    older.replace(4, 4, "1.0P");
    std::unique_ptr<ObjectInstance> read = load(older);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(objectFileBytes(*read), kWorkedExample);

    // A wrong or short tag gives 114 and a wrong or short version gives 115, each followed by 102.
    // So QOB fails on the tag while QOBJ alone fails on the version. The tag is case sensitive,
    // and 1.00, which the binary test writes, is refused when text is asked for.
    struct Case {
        std::string bytes;
        std::vector<unsigned> messages;
    } cases[] = {
        {"", {114, 102}},
        {"QOBX2.0P0\n0\n", {114, 102}},
        {"QOB", {114, 102}},
        {"qobj2.0P0\n0\n", {114, 102}},
        {"QOBJ2.1P0\n0\n", {115, 102}},
        {"QOBJ2.", {115, 102}},
        {"QOBJ", {115, 102}},
        {"QOBJ1.00\n0\n0\n", {115, 102}},
    };
    for (const Case& each : cases) {
        messages.clear();
        EXPECT_EQ(load(each.bytes), nullptr) << each.bytes;
        EXPECT_EQ(messages.ids(), each.messages) << each.bytes;
        EXPECT_EQ(messages.messages().at(0).text,
                  each.messages[0] == 114 ? "Attempt to read invalid file type"
                                          : "Attempt to read file from a previous version. Use "
                                            "qconvert.exe to convert to new version.");
        EXPECT_EQ(messages.messages().at(1).text, "Attempt to read incompatible object file");
    }
}

TEST_F(ObjectFileTest, TheHeaderCheckCanBeSilent) {
    std::istringstream input("QOBX2.0P");
    YxTextReader reader(input.rdbuf());
    // The last argument of 0 keeps the check quiet: the wrong tag is still refused, but no message
    // is given.
    EXPECT_EQ(checkObjectFileHeader(nullptr, reader, "QOBJ", "2.0P", 0), 0);
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(ObjectFileTest, EveryTruncationOfAFileIsRefused) {
    const std::string whole = objectFileBytes(*richTree());
    // Only the last line feed may go: the final count is then still read whole.
    for (size_t cut = 0; cut + 1 < whole.size(); ++cut) {
        // Cleared for each cut, because the number of messages is compared below.
        messages.clear();
        ASSERT_EQ(load(whole.substr(0, cut)), nullptr) << "cut at " << cut;
        ASSERT_EQ(messages.ids().back(), 102u) << "cut at " << cut;
        // A cut inside the eight header bytes gives the header's own message and then 102; from
        // the eighth byte on the header is whole and 102 stands alone. A cut at 6 leaves QOBJ2.
        // and gives two, a cut at 8 gives one.
        ASSERT_EQ(messages.ids().size(), cut < 8 ? 2u : 1u) << "cut at " << cut;
    }
}

TEST_F(ObjectFileTest, HostileFilesGiveMessage102) {
    const std::string header = "QOBJ2.0P";
    TextForm oneProperty;
    oneProperty.number(1).string("isA");
    std::string garbage;
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(1);
    for (int i = 0; i < 4096; ++i) {
        garbage += static_cast<char>(random());
    }
    // Each entry damages one field: counts that are negative, at the 32-bit limit or one past it,
    // missing quotes, and lengths that disagree with the text, such as 5 for "ab" or 3 for "isAB".
    // Others announce more than follows, like two objects in Windows where one is given. The last
    // but two and the last have no valid header at all.
    const std::string cases[] = {
        header + "-1\n",
        header + "4294967295\n",
        header + "4294967296\n",
        header + "99999999999999999999\n",
        header + "1\n4294967295\n\"isA\"1\n",
        header + "1\n-1\n\"isA\"1\n",
        header + "1\n3\nisA\"1\n",
        header + "1\n3\n isA 1\n",
        header + "1\n3\n\"isA\"4294967295\n",
        header + "1\n3\n\"isA\"-1\n",
        header + "1\n3\n\"isA\"1\n2000000000\n\"x\"0\n",
        header + "1\n3\n\"isA\"1\n5\n\"ab\"0\n0\n",
        header + "1\n3\n\"isAB\"0\n0\n",
        header + "1\n3\n\"i\\x",
        header + "0\n4294967295\n",
        header + "0\n1\n7\n\"Windows\"4294967295\n",
        header + "0\n1\n7\n\"Windows\"2\n0\n0\n",
        header + "0\n1\n7\nWindows\n1\n0\n0\n",
        header + "x\n",
        header + "0\nx\n",
        oneProperty.text(),
        header + garbage,
        garbage,
    };
    for (const std::string& bytes : cases) {
        messages.clear();
        EXPECT_EQ(load(bytes), nullptr) << bytes.substr(0, 60);
        // Only the last message is compared, since entries without a valid header get a header
        // message before 102.
        EXPECT_EQ(messages.ids().back(), 102u) << bytes.substr(0, 60);
        // An even number of calls means that each setting of the wait cursor was matched by
        // putting it back, on the refused loads too.
        EXPECT_EQ(messages.cursorCalls().size() % 2, 0u);
    }
}

// Running out of memory at any record of the tree is answered as a damaged file: message 102,
// nothing kept, the wait cursor put back, and the next load reads the whole tree again.
TEST_F(ObjectFileTest, AnAllocationFailureAnywhereGivesMessage102) {
    const std::string whole = objectFileBytes(*richTree());
    // With 0 no allocation fails, but they are still counted, so this load tells how many points
    // the loop has to try.
    setFailingRecordAllocation(0);
    ASSERT_NE(load(whole), nullptr);
    const uint32_t points = recordAllocationsSinceSeamSet();
    // Without this a count of zero would let the loop below pass without testing anything.
    ASSERT_GT(points, 10u);
    // Allocations are numbered from 1, so the last one is tried as well.
    for (uint32_t failing = 1; failing <= points; ++failing) {
        messages.clear();
        setFailingRecordAllocation(failing);
        EXPECT_EQ(load(whole), nullptr) << "failing allocation " << failing;
        EXPECT_EQ(messages.ids(), std::vector<unsigned>{102}) << "failing allocation " << failing;
        EXPECT_EQ(messages.cursorCalls().size() % 2, 0u);
    }
    setFailingRecordAllocation(0);
    std::unique_ptr<ObjectInstance> again = load(whole);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(objectFileBytes(*again), whole);
}

// Nesting deeper than any project is refused, so that a crafted file cannot exhaust the stack.
std::string nestedFile(unsigned depth) {
    // Each level is an object with no properties and one container C that holds one object; the
    // final two zeros are the innermost object. Depth 1 thus gives a root with one object inside
    // it, two objects in all.
    std::string bytes = "QOBJ2.0P";
    for (unsigned i = 0; i < depth; ++i) {
        bytes += "0\n1\n1\n\"C\"1\n";
    }
    return bytes + "0\n0\n";
}

TEST_F(ObjectFileTest, NestingIsBounded) {
    // One level less than the limit makes exactly kDeepestObjectNesting objects inside one
    // another, counting the root, and is accepted. One more is refused, so both sides of the limit
    // are checked.
    std::unique_ptr<ObjectInstance> deep = load(nestedFile(kDeepestObjectNesting - 1));
    ASSERT_NE(deep, nullptr);
    EXPECT_EQ(load(nestedFile(kDeepestObjectNesting)), nullptr);
    EXPECT_EQ(messages.ids(), std::vector<unsigned>{102});
}

// A saved project takes the text writer's direct calls; saveOn takes the general writer
// interface. Both give the same bytes, for every kind of string and across the writer's blocks.
TEST_F(ObjectFileTest, TheDirectTextPathWritesTheBytesOfTheGeneralInterface) {
    std::unique_ptr<ObjectInstance> tree = richTree();
    std::string mixed;
    // Every seventh character is the byte i % 256 and the rest are letters. As 7 and 256 share no
    // factor, 9000 steps reach every byte value, so quotes, backslashes, line feeds and zero bytes
    // all occur between plain runs; i = 1536 gives the zero byte.
    for (int i = 0; i < 9000; ++i)
        mixed += char(i % 7 == 3 ? i % 256 : 'a' + i % 26);
    // The length is given because the text contains zero bytes.
    tree->setProperty("Mixed", YxCString(mixed.data(), uint32_t(mixed.size())), 2, 0);
    ObjectContainer* many = tree->container("Many");
    for (int i = 0; i < 2000; ++i) {
        ObjectInstance* object = new ObjectInstance();
        object->setProperty("Caption", YxCString(("item " + std::to_string(i)).c_str()), 0, 0);
        object->setIntProperty("Left", i * 37, 0);
        many->add(object);
    }
    std::stringbuf general;
    {
        // The writer has its own block so that it is gone, with anything it held back written out,
        // before the buffer is compared.
        YxTextWriter writer(&general);
        // saveOn writes only the tree, so the header has to be written first for the two results
        // to match.
        writeObjectFileHeader(writer, kObjectFileTag, kObjectFileVersion);
        tree->saveOn(writer);
    }
    EXPECT_EQ(objectFileBytes(*tree), general.str());
}

TEST_F(ObjectFileTest, TheBinaryFormRoundTrips) {
    std::unique_ptr<ObjectInstance> tree = richTree();
    std::stringbuf bytes(std::ios::out | std::ios::binary);
    {
        YxBinaryWriter writer(&bytes);
        writeObjectFileHeader(writer, "QOBJ", "1.00");
        tree->saveOn(writer);
    }
    const std::string binary = bytes.str();
    std::unique_ptr<ObjectInstance> read(loadObjectFileBytes(binary, 0));
    ASSERT_NE(read, nullptr);
    // Both trees are compared through their text form, so a loss in the binary form shows up as
    // different text.
    EXPECT_EQ(objectFileBytes(*read), objectFileBytes(*tree));
    // Cuts start right after the eight header bytes and go in steps of seven, which keeps the run
    // short while falling at varying places within the fields.
    for (size_t cut = 8; cut < binary.size(); cut += 7) {
        EXPECT_EQ(loadObjectFileBytes(binary.substr(0, cut), 0), nullptr) << cut;
    }
    // Text bytes are refused when the binary form is asked for; the two are told apart by the
    // version in the header.
    EXPECT_EQ(loadObjectFileBytes(objectFileBytes(*tree), 0), nullptr);
}

TEST_F(ObjectFileTest, RestoringFromAPlainReaderChecksTheStream) {
    // The 40 bytes end just after the closing quote of "Windows", before the count of its objects.
    // By then the isA property has been read whole.
    std::istringstream input(std::string(kWorkedExample).substr(8, 40));
    YxTextReader reader(input.rdbuf());
    ObjectInstance object;
    EXPECT_EQ(object.restoreFrom(reader, nullptr), 0);
    // A failed restore leaves the object empty: the property that was already read is not kept.
    EXPECT_EQ(object.properties().count(), 0u);
    EXPECT_EQ(object.containerCount(), 0u);

    // A string without its quote is refused, not fatal.
    std::istringstream unquoted("1\n3\nisA\"1\n1\n\"x\"0\n");
    YxTextReader unquotedReader(unquoted.rdbuf());
    EXPECT_EQ(object.restoreFrom(unquotedReader, nullptr), 0);
    EXPECT_EQ(object.properties().count(), 0u);

    std::istringstream whole(std::string(kWorkedExample).substr(8));
    YxTextReader wholeReader(whole.rdbuf());
    // The same object is used after two failures; matching the worked example exactly shows that
    // they left nothing behind.
    EXPECT_EQ(object.restoreFrom(wholeReader, nullptr), 1);
    EXPECT_EQ(objectFileBytes(object), kWorkedExample);
}

// The object file reader takes counts and strings in place from its buffer; on every input it
// gives what the plain text reader gives: the value, the stream state and the bytes left.
struct ReadOutcome {
    std::string value;
    bool fail;
    bool eof;
    uint64_t left;
    bool operator==(const ReadOutcome& other) const {
        return value == other.value && fail == other.fail && eof == other.eof &&
               left == other.left;
    }
};

// Lets a failed comparison print both outcomes in readable form.
std::ostream& operator<<(std::ostream& out, const ReadOutcome& outcome) {
    return out << '[' << outcome.value << "] fail " << outcome.fail << " eof " << outcome.eof
               << " left " << outcome.left;
}

// Reads a count, then a string of count characters, then a count again, with either reader.
template <typename Reader, typename Buffer>
ReadOutcome readThrough(Reader& reader, Buffer& buffer, uint64_t (*left)(Buffer&)) {
    // Reading goes on after a failure on purpose, so that both readers are also compared in what
    // they do once they have failed. The function passed as left is needed because the two buffers
    // report their remaining bytes differently.
    ReadOutcome outcome;
    unsigned count = 0;
    reader >> count;
    outcome.value = std::to_string(count) + "|";
    YxCString text;
    reader.readStringValue(text, count);
    outcome.value += std::string(text.data(), text.length()) + "|";
    // Starting from 7 rather than 0 makes a reader that leaves the variable alone differ from one
    // that sets it to zero on failure.
    unsigned after = 7;
    reader >> after;
    outcome.value += std::to_string(after);
    outcome.fail = reader.fail() != 0;
    outcome.eof = reader.eof() != 0;
    outcome.left = left(buffer);
    return outcome;
}

uint64_t leftInStringBuffer(std::stringbuf& buffer) {
    // in_avail can be negative at the end of the input, which counts as nothing left instead of
    // turning into a huge unsigned number.
    return uint64_t(buffer.in_avail() < 0 ? 0 : buffer.in_avail());
}
uint64_t leftInMemoryBuffer(MemoryInputBuffer& buffer) {
    return buffer.remaining();
}

TEST_F(ObjectFileTest, TheInPlaceReaderGivesWhatThePlainReaderGives) {
    // No expected results are listed, as the plain reader is the reference. The cases cover input
    // that ends inside a string or an escape, lengths too long or too short, raw line feeds within
    // quotes, signs, leading zeros and counts around the 32-bit limit. The last one gives its
    // length, 9, because it contains a zero byte.
    const std::string cases[] = {
        "3\n\"isA\"1\n",
        "3 \"isA\" 12 ",
        "3\n\"isA\"",
        "3\n\"isA\"123",
        "3\n\"isA",
        "3\n\"is",
        "3\n\"isAB\"1\n",
        "3\n\"is\"1\n",
        "3\nisA\"1\n",
        "0\n\"\"0\n",
        "0\n\"x\"0\n",
        "2\n\"a\nb\"1\n",
        "4\n\"\\x20\\n\\\"\\[\"1\n",
        "2\n\"\\x4\"1\n",
        "1\n\"\\x4g\"1\n",
        "1\n\"\\x",
        "1\n\"\\",
        "1\n\"\\q\"1\n",
        "1\n\"\\\n\"1\n",
        "2\n\"\\]\\b\"1\n",
        "1\n\"\\XAB\"1\n",
        "7\n\"ab\\ncd\\x41e\"1\n",
        "6\n\"abc\ndef\"1\n",
        "2\n\"a\\nbc\"1\n",
        "5\n\"a\\nb\"1\n",
        "3\n\"ab\nc\\x4",
        "\v\f\r 3\r\n\"isA\"\t1 ",
        "3\"isA\"1\"",
        "40\n\"0123456789012345678901234567890123456789\"1\n",
        "40\n\"0123456789\n01234567890123456789\\t012345678\"1\n",
        "39\n\"0123456789012345678901234567890123456789\"1\n",
        "1\n\"\\xAb\"4294967295\n",
        "1\n\"a\"4294967296\n",
        "1\n\"a\"000000000012\n",
        "1\n\"a\"-1\n",
        "1\n\"a\"+1\n",
        "-3\n\"isA\"1\n",
        "123456789\n",
        "1234567890\n",
        "\n\t 1\n\"a\"",
        "",
        "x",
        std::string("3\n\"a\0b\"1\n", 9),
    };
    for (const std::string& bytes : cases) {
        // Each reader gets a buffer of its own over the same bytes, so neither moves the other's
        // position.
        std::stringbuf plainBuffer(bytes);
        YxTextReader plain(&plainBuffer);
        MemoryInputBuffer memory(bytes);
        BoundedTextReader inPlace(memory);
        EXPECT_EQ(readThrough(inPlace, memory, leftInMemoryBuffer),
                  readThrough(plain, plainBuffer, leftInStringBuffer))
            << bytes;
    }
}

// Strings read alike share their characters, and changing one leaves the others as they were.
TEST_F(ObjectFileTest, SharedStringsAreCopiedWhenChanged) {
    // The two strings stand side by side without counts, because the test passes the length 4
    // itself.
    MemoryInputBuffer memory("\"Name\"\"Name\"");
    BoundedTextReader reader(memory);
    YxCString first;
    YxCString second;
    reader.readStringValue(first, 4);
    reader.readStringValue(second, 4);
    ASSERT_FALSE(reader.fail());
    // Equal pointers, not just equal text, show that the characters are shared.
    EXPECT_EQ(first.data(), second.data());
    // Writing through the index has to give second its own characters first; otherwise first would
    // read Game as well.
    second[0] = 'G';
    EXPECT_EQ(std::string(first.data(), first.length()), "Name");
    EXPECT_EQ(std::string(second.data(), second.length()), "Game");
}

}  // namespace
