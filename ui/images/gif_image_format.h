// The GIF format (GIF87a and GIF89a, read only): decodes the first image of a file into an 8-bit
// DibImage with the file's local or global colour table. Extensions are skipped sub-block by
// sub-block; interlaced images come out with their rows in picture order.
//
// Everything in the file is bounded: a wrong signature, a missing image block, no colour
// table, a width or height of 0, a picture too large to hold, or a minimum code size outside 2
// to 9 gives no image. Image data that ends early or turns corrupt ends the picture: the rows
// decoded so far stay, the rest are colour index 0.
#pragma once

#include "ui/images/debug_lines.h"
#include "ui/images/image_format.h"

class DibImage;

class GifImageFormat : public ImageFormat {
public:
    explicit GifImageFormat(int id);

    Image* read(ByteStream& stream) override;
    int write(ByteStream& stream, Image& image, int extra) override;
    int canRead(ByteStream& stream, const char* fileName) override;
    int canWrite() const override { return 0; }
    const char* name() const override { return "GIF format"; }
    const char* pattern() const override { return "*.gif"; }

    // Where the bytes of comment extensions are printed (the platform's diagnostic output
    // unless replaced; an empty sink prints nothing).
    void setDebugSink(DebugLineSink sink) { debug_ = std::move(sink); }

    static bool isSignature(const unsigned char* bytes);

private:
    DibImage* readImage(ByteStream& stream);
    bool skipExtension(ByteStream& stream);

    DebugLineSink debug_;
};

// The platform's diagnostic output, one line per call (nothing in the native build).
void platformDebugLine(const std::string& line);
