/*
 * Finds a format for a stream and lets it make the image. readImage() may settle on an id from the
 * file name, opens the file and passes both to read(), which tries that format first and then goes
 * through the list in registration order. Opening failures go to report_, which starts as the
 * standard report and is not owned.
 */
#include "ui/images/image_format_registry.h"

#include <cstring>

#include "ui/images/byte_stream.h"
#include "ui/images/gif_image_format.h"
#include "ui/images/image.h"
#include "ui/images/image_file_report.h"

Image* ImageFormat::read(ByteStream&) {
    return nullptr;
}
int ImageFormat::write(ByteStream&, Image&, int) {
    return 0;
}

ImageFormatRegistry& ImageFormatRegistry::instance() {
    static ImageFormatRegistry registry;
    return registry;
}

ImageFormatRegistry::ImageFormatRegistry() : report_(&standardImageFileReport()) {
    registerFormat(new GifImageFormat(0));
    // nextId() adds one before answering, so the first id it gives is 501; GIF keeps 0.
    nextId_ = 500;
}

void ImageFormatRegistry::registerFormat(ImageFormat* format) {
    if (format)
        formats_.emplace_back(format);
}

ImageFormat* ImageFormatRegistry::formatAt(int index) const {
    if (index < 0 || index >= count())
        return nullptr;
    return formats_[static_cast<std::size_t>(index)].get();
}

ImageFormat* ImageFormatRegistry::formatById(int id) const {
    for (const auto& format : formats_)
        if (format->id() == id)
            return format.get();
    return nullptr;
}

// The report must outlive its use here; passing the answer back later restores the earlier one.
ImageFileReport* ImageFormatRegistry::setReport(ImageFileReport* report) {
    ImageFileReport* previous = report_;
    report_ = report ? report : &standardImageFileReport();
    return previous;
}

Image* ImageFormatRegistry::readImage(const char* fileName, int formatId) {
    if (formatId == -1 && fileName) {
        // A format whose pattern occurs in the name as it stands ("*.gif" never does in an
        // ordinary name, so the contents decide).
        for (const auto& format : formats_)
            if (std::strstr(fileName, format->pattern())) {
                formatId = format->id();
                break;
            }
    }
    FileByteStream stream(fileName, "rb");
    return read(stream, formatId, fileName);
}

Image* ImageFormatRegistry::read(ByteStream& stream, int formatId, const char* fileName) {
    if (!stream.isOpen()) {
        report_->cannotOpenForReading(fileName ? fileName : "");
        return nullptr;
    }
    ImageFormat* chosen = formatId == -1 ? nullptr : formatById(formatId);
    if (chosen) {
        stream.seek(0, 0);
        if (Image* image = chosen->read(stream))
            return image;
    }
    // An unknown id, or a chosen format that gives no image, ends up here too, so a wrong id still
    // lets the contents decide.
    for (const auto& format : formats_) {
        if (!format->canRead(stream, nullptr))
            continue;
        // canRead() may have moved the stream, so the format starts again from the beginning.
        stream.seek(0, 0);
        if (Image* image = format->read(stream))
            return image;
    }
    return nullptr;
}

int ImageFormatRegistry::writeImage(Image& image, const char* fileName, int formatId, int extra) {
    FileByteStream stream(fileName, "wb");
    if (!stream.isOpen()) {
        report_->cannotOpenForWriting(fileName ? fileName : "");
        return 0;
    }
    ImageFormat* format = formatById(formatId);
    const int written = format ? format->write(stream, image, extra) : 0;
    // A failed close counts as a failed write, whatever the format answered.
    return stream.close() ? written : 0;
}
