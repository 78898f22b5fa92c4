// Resource and string ids read from preprocessed scripts, and the ids defined twice.
#include <gtest/gtest.h>

#include "tools/rcids/rc_ids.h"

namespace {

using rcids::Definition;

// Turns each definition into "what @place", so a single comparison checks kinds, ids, places and
// their order, and a failure prints readable text.
std::vector<std::string> whats(const rcids::ScanResult& scan) {
    std::vector<std::string> all;
    for (const Definition& d : scan.definitions)
        all.push_back(d.what + " @" + d.place);
    return all;
}

TEST(ResourceIds, ReadsEveryStatementOfAPreprocessedScript) {
    const rcids::ScanResult scan = rcids::scanScript(
        "# 1 \"velsant.rc\"\n"
        "# 1 \"ids.h\" 1\n"
        "typedef int NOT_A_RESOURCE;\n"
        "# 3 \"velsant.rc\" 2\n"
        "LANGUAGE 9, 1\n"
        "STRINGTABLE DISCARDABLE\n"
        "BEGIN\n"
        "    116, \"Say \"\"hi\"\", \\\"twice\\\"\"\n"
        "    (200 + 1) \"no comma\"\n"
        "    0x20 L\"first part\" \"second part\"\n"
        "END\n"
        "561 BITMAP DISCARDABLE \"bitmap561.bmp\"\n"
        "617 CURSOR cursor617.cur\n"
        "505 DIALOGEX 0, 0, 100, 50\n"
        "STYLE 0x80000000L | 0x00C00000L\n"
        "CAPTION \"About\"\n"
        "FONT 8, \"MS Sans Serif\"\n"
        "BEGIN\n"
        "    LTEXT \"Velsant for Win32\", 298, 5, 5, 90, 8\n"
        "END\n"
        "587 MENU\n"
        "{\n"
        "    POPUP \"&File\" { MENUITEM \"&New\", 589 }\n"
        "}\n"
        "ABOUTBOX ICON \"icon558.ico\"\n"
        "501 ACCELERATORS BEGIN \"N\", 589, VIRTKEY, CONTROL END\n");
    EXPECT_EQ(scan.errors, std::vector<std::string>{});
    // Ids are evaluated: (200 + 1) gives 201 and 0x20 gives 32, and the comma after an id may be
    // absent. DIALOGEX is reported as DIALOG. Numbers inside a block, such as the control 298 and
    // the command 589, are not definitions. A resource may also have a name in place of a number,
    // as ABOUTBOX does.
    EXPECT_EQ(whats(scan),
              (std::vector<std::string>{"string 116 @velsant.rc:6", "string 201 @velsant.rc:7",
                                        "string 32 @velsant.rc:8", "BITMAP 561 @velsant.rc:10",
                                        "CURSOR 617 @velsant.rc:11", "DIALOG 505 @velsant.rc:12",
                                        "MENU 587 @velsant.rc:19", "ICON ABOUTBOX @velsant.rc:23",
                                        "ACCELERATORS 501 @velsant.rc:24"}));
}

TEST(ResourceIds, AnIdDefinedTwiceNamesBothPlaces) {
    const rcids::ScanResult scan = rcids::scanScript(
        "# 1 \"strings/objects.rc\"\n"
        "STRINGTABLE\nBEGIN\n    100, \"one\"\nEND\n"
        "# 1 \"strings/shell.rc\"\n"
        "STRINGTABLE\nBEGIN\n    100, \"again\"\n    101, \"fine\"\nEND\n"
        "# 1 \"images.rc\"\n"
        "655 BITMAP \"bitmap655.bmp\"\n"
        "655 CURSOR \"cursor655.cur\"\n"
        "587 MENU BEGIN END\n"
        "587 MENUEX BEGIN END\n");
    EXPECT_EQ(rcids::findDuplicates(scan.definitions),
              (std::vector<std::string>{
                  "strings/shell.rc:3: string 100 is defined twice; first at strings/objects.rc:3",
                  "images.rc:4: MENU 587 is defined twice; first at images.rc:3"}));
}

TEST(ResourceIds, AStringIdThatIsNoNumberIsReported) {
    const rcids::ScanResult scan = rcids::scanScript(
        "# 1 \"a.rc\"\nSTRINGTABLE\nBEGIN\n    IDS_MISSING, \"text\"\n    7, \"ok\"\nEND\n");
    // The faulty id is reported and left out, and scanning goes on: string 7 behind it is still
    // found.
    EXPECT_EQ(scan.errors,
              std::vector<std::string>{"a.rc:3: string id 'IDS_MISSING' is not a number"});
    ASSERT_EQ(scan.definitions.size(), 1u);
    EXPECT_EQ(scan.definitions[0].what, "string 7");
}

}  // namespace
