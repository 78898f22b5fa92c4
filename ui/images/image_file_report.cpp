/*
 * Shows an opening failure as a message box over the application's main window, asked for at that
 * moment; the file name is not used.
 */
#include "ui/images/image_file_report.h"

#include "ui/messages/message_box.h"

namespace {

// MB_ICONINFORMATION.
constexpr unsigned kInformationIcon = 0x40;

class MessageBoxReport : public ImageFileReport {
public:
    void cannotOpenForReading(const char*) override {
        messageBoxById(applicationMainWindow(), msgCannotOpenImageForReading, "Error",
                       kInformationIcon);
    }
    void cannotOpenForWriting(const char*) override {
        messageBoxById(applicationMainWindow(), msgCannotOpenImageForWriting, "Error",
                       kInformationIcon);
    }
};

}  // namespace

// Made on the first call and kept until the program ends; callers must not delete it.
ImageFileReport& standardImageFileReport() {
    static MessageBoxReport report;
    return report;
}
