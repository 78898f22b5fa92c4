#include "objects/object_file.h"

#include <cstring>
#include <memory>
#include <new>
#include <sstream>

#include "foundation/file_io.h"
#include "foundation/yxstream.h"
#include "objects/bounded_reader.h"
#include "objects/object_bytes_seam.h"
#include "objects/object_instance.h"
#include "objects/object_message_ids.h"
#include "objects/object_record_writer.h"
#include "ui/messages/wait_cursor.h"

namespace {

constexpr const char* kOlderTextVersion = "1.0P";
constexpr const char* kBinaryVersion = "1.00";
constexpr size_t kLongestVersion = 11;

void report(MessageOwner owner, unsigned message, int show) {
    if (show) {
        messageBoxById(owner, message, kMessageCaption, MessageStyleExclamation);
    }
}

}  // namespace

void writeObjectFileHeader(YxWriter& writer, const char* tag, const char* version) {
    for (const char* at = tag; *at; ++at) {
        writer << *at;
    }
    for (const char* at = version; *at; ++at) {
        writer << *at;
    }
}

int checkObjectFileHeader(MessageOwner owner, YxReader& reader, const char* tag,
                          const char* version, int show) {
    for (const char* at = tag; *at; ++at) {
        char read = 0;
        reader >> read;
        if (reader.fail() || read != *at) {
            report(owner, msgInvalidFileType, show);
            return 0;
        }
    }
    char buffer[kLongestVersion + 1] = {};
    const size_t length = std::min(std::strlen(version), kLongestVersion);
    for (size_t i = 0; i < length; ++i) {
        reader >> buffer[i];
        if (reader.fail()) {
            report(owner, msgPreviousVersionFile, show);
            return 0;
        }
    }
    if (std::strcmp(buffer, version) == 0 || std::strcmp(buffer, kOlderTextVersion) == 0) {
        return 1;
    }
    report(owner, msgPreviousVersionFile, show);
    return 0;
}

ObjectInstance* loadObjectFileBytes(std::string bytes, int textForm) {
    MessageOwner mainWindow = applicationMainWindow();
    MemoryInputBuffer buffer(std::move(bytes));
    std::unique_ptr<YxReader> reader;
    if (textForm) {
        reader.reset(new BoundedTextReader(buffer));
    } else {
        reader.reset(new BoundedBinaryReader(buffer));
    }
    const char* version = textForm ? kObjectFileVersion : kBinaryVersion;
    if (!checkObjectFileHeader(mainWindow, *reader, kObjectFileTag, version, kShowHeaderMessages)) {
        report(mainWindow, msgIncompatibleObjectFile, 1);
        return nullptr;
    }
    std::unique_ptr<ObjectInstance> root;
    bool whole = false;
    try {
        root.reset(new ObjectInstance());
        WaitCursor busy;
        whole = root->restoreFrom(*reader, nullptr) != 0;
    } catch (const std::bad_alloc&) {
        // A tree too large for the memory left is answered as a damaged file; what was read of
        // it is freed with the root.
        root.reset();
    }
    if (!whole) {
        // A damaged body: nothing of it is kept.
        report(mainWindow, msgIncompatibleObjectFile, 1);
        return nullptr;
    }
    return root.release();
}

ObjectInstance* loadObjectFile(const char* path, int textForm) {
    std::string bytes;
    const FileRead read = readWholeFile(path, bytes);
    if (read == FileRead::Missing) {
        messageBoxById(applicationMainWindow(), msgCannotOpenObjectFile, kMessageCaption,
                       MessageStyleExclamation, path);
        return nullptr;
    }
    if (read == FileRead::TooLarge) {
        // More than the memory left can hold: answered as a damaged file, nothing kept.
        report(applicationMainWindow(), msgIncompatibleObjectFile, 1);
        return nullptr;
    }
    // A file that exists but cannot be read goes on with no bytes: its header is refused.
    return loadObjectFileBytes(std::move(bytes), textForm);
}

void writeObjectFile(YxWriter& writer, const ObjectInstance& root) {
    writeObjectFileHeader(writer, kObjectFileTag, kObjectFileVersion);
    YxTextWriter* text = dynamic_cast<YxTextWriter*>(&writer);
    if (text && text->quotedStrings)
        object_records::putObject(*text, root);
    else
        root.saveOn(writer);
}

namespace {

size_t bytesRoom = 0;

// A stream buffer that appends to a string, which the caller then takes without the copy that a
// string stream makes. Memory that runs out refuses the bytes (the writer fails) instead of
// throwing through the stream, which would swallow the exception and end the file early.
class StringSink : public std::streambuf {
public:
    std::string bytes;

protected:
    std::streamsize xsputn(const char* data, std::streamsize count) override {
        try {
            if (bytesRoom != 0 && bytes.size() + size_t(count) > bytesRoom)
                throw std::bad_alloc();
            bytes.append(data, size_t(count));
        } catch (const std::bad_alloc&) {
            return 0;
        }
        return count;
    }
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        const char single = traits_type::to_char_type(c);
        return xsputn(&single, 1) == 1 ? c : traits_type::eof();
    }
};

}  // namespace

void setObjectFileBytesRoom(size_t room) {
    bytesRoom = room;
}

std::string objectFileBytes(const ObjectInstance& root) {
    StringSink sink;
    YxTextWriter writer(&sink);
    writeObjectFile(writer, root);
    if (writer.fail()) {
        throw std::bad_alloc();
    }
    return std::move(sink.bytes);
}

bool writeObjectFileTo(SafeFileWriter& file, const ObjectInstance& root) {
    try {
        YxTextWriter writer(file.buffer());
        writeObjectFile(writer, root);
    } catch (const std::bad_alloc&) {
        // No memory for the writer's block.
        return false;
    }
    return !file.failed();
}

int saveObjectFile(const char* path, const ObjectInstance& root) {
    SafeFileWriter file(path);
    if (!file.open() || !writeObjectFileTo(file, root)) {
        // The new file is abandoned, the target stays.
        return 0;
    }
    return file.commit() ? 1 : 0;
}
