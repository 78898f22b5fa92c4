#include "ui/images/image_file_report.h"

#include "ui/message_box.h"

namespace {

// MB_ICONINFORMATION.
constexpr unsigned kInformationIcon = 0x40;

class MessageBoxReport : public ImageFileReport {
public:
    void cannotOpenForReading(const char*) override {
        messageBoxById(applicationMainWindow(), kMessageCannotOpenForReading, "Error",
                       kInformationIcon);
    }
    void cannotOpenForWriting(const char*) override {
        messageBoxById(applicationMainWindow(), kMessageCannotOpenForWriting, "Error",
                       kInformationIcon);
    }
};

}  // namespace

ImageFileReport& standardImageFileReport() {
    static MessageBoxReport report;
    return report;
}
