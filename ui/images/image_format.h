// One image file format of the registry: it recognises a stream, reads an image from it and may
// write one. Its id comes from the registry when the format is made.
#pragma once

class ByteStream;
class Image;

class ImageFormat {
public:
    explicit ImageFormat(int id) : id_(id) {}
    virtual ~ImageFormat() = default;
    ImageFormat(const ImageFormat&) = delete;
    ImageFormat& operator=(const ImageFormat&) = delete;

    int id() const { return id_; }

    // A new image (the caller's), or null.
    virtual Image* read(ByteStream& stream);
    // Answers nonzero when the image was written.
    virtual int write(ByteStream& stream, Image& image, int extra);
    // fileName may be null: then only the contents decide.
    virtual int canRead(ByteStream& stream, const char* fileName) = 0;
    virtual int canWrite() const = 0;
    virtual const char* name() const = 0;
    virtual const char* pattern() const = 0;

private:
    int id_;
};
