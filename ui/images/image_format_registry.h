// The program-wide list of image formats. It opens picture files as byte streams, picks the
// format that recognises the contents and hands back the image. Only the two opening failures
// are reported (through the ImageFileReport); every other failure is a null image.
#pragma once

#include <memory>
#include <vector>

#include "ui/images/image_format.h"

class ImageFileReport;

class ImageFormatRegistry {
public:
    // Made on first use with the GIF format (id 0); later formats get ids from 501.
    static ImageFormatRegistry& instance();

    ImageFormatRegistry();
    ImageFormatRegistry(const ImageFormatRegistry&) = delete;
    ImageFormatRegistry& operator=(const ImageFormatRegistry&) = delete;

    // The registry owns the format from now on.
    void registerFormat(ImageFormat* format);
    int nextId() { return ++nextId_; }
    int count() const { return static_cast<int>(formats_.size()); }
    ImageFormat* formatAt(int index) const;
    ImageFormat* formatById(int id) const;

    // formatId -1: by the file's name, else by its contents. The image is the caller's.
    Image* readImage(const char* fileName, int formatId);
    Image* read(ByteStream& stream, int formatId, const char* fileName = nullptr);
    int writeImage(Image& image, const char* fileName, int formatId, int extra);

    // Answers the report it replaces; null puts the standard report back.
    ImageFileReport* setReport(ImageFileReport* report);

private:
    std::vector<std::unique_ptr<ImageFormat>> formats_;
    int nextId_ = -1;
    ImageFileReport* report_;
};
