// libFuzzer target: the help archive reader, the page model and the layout over any bytes.
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "help/archive/help_archive.h"
#include "help/layout/page_layout.h"
#include "tests/help/fake_fonts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The process id keeps fuzzing processes running side by side from overwriting each other's
    // file; within one process, each input reuses the path.
    static const std::string path = "/tmp/velsant-help-fuzz-" + std::to_string(getpid()) + ".qvh";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return 0;
    // An empty input may come with a null pointer, so nothing is written and the archive is opened
    // on an empty file.
    if (size)
        std::fwrite(data, 1, size, file);
    // Closing flushes the buffered bytes, so it must come before the archive opens the path.
    std::fclose(file);

    FakeFontMaker maker;
    FixedWidthMeasurer measurer;
    HelpArchive archive(path);
    if (!archive.isOpen())
        return 0;
    HelpPage page;
    PageLayout layout(&page);
    // Tries the contents page even when pageCount() is 0, then at most three following pages: a
    // count of 2 gives rounds 0, 1 and 2.
    for (unsigned i = 0; i < 4 && i <= archive.pageCount(); ++i) {
        uint32_t id = i == 0 ? kHelpContentsPage : archive.nextPageId();
        auto archivePage = archive.pageById(id);
        if (!archivePage)
            continue;
        page.build(*archivePage);
        layout.setPage(&page);
        layout.layout(measurer, 200);
        layout.lastTopLine(100);
        layout.linkAt(10, 10);
        linesToDraw(layout, {0, 0, 200, 100});
        for (int32_t l = 0; l < layout.lineCount(); ++l)
            if (layout.line(l)->pictureId) {
                std::vector<unsigned char> bytes;
                archive.bitmapBytes(layout.line(l)->pictureId, bytes);
            }
    }
    archive.previousPageId();
    archive.pageIdForName("install#step");
    archive.pageIdForContext(1);
    return 0;
}
