// Object files: a header of a tag and a version, then one object tree, in the portable text
// form of the value streams. Projects, library objects, the system options and the driver list
// are all stored this way.
#pragma once

#include <string>

#include "ui/messages/message_box.h"

class ObjectInstance;
class SafeFileWriter;
class YxReader;
class YxWriter;

constexpr const char* kObjectFileTag = "QOBJ";

// The textForm argument of the object file readers.
enum ObjectFileForm : int { kBinaryObjectFile = 0, kTextObjectFile = 1 };
// The show argument of checkObjectFileHeader.
enum HeaderMessages : int { kQuietHeaderCheck = 0, kShowHeaderMessages = 1 };
constexpr const char* kObjectFileVersion = "2.0P";

// Writes every character of the tag, then of the version, each as a single character value.
void writeObjectFileHeader(YxWriter& writer, const char* tag, const char* version);
// 1 when the reader's next characters are the tag and then the version (or "1.0P"). Otherwise 0,
// with message 114 (a wrong tag) or 115 (a wrong version) over the owner when show is set.
int checkObjectFileHeader(MessageOwner owner, YxReader& reader, const char* tag,
                          const char* version, int show);

// A new root object read from the object file at the path, owned by the caller; null after a
// failure that has been reported: message 138 for a missing file, 114 or 115 and then 102 for a
// wrong header, 102 for a damaged body (nothing of the tree is kept). The wait cursor is shown
// while the tree is read. textForm 0 reads the raw binary form, whose version is "1.00".
ObjectInstance* loadObjectFile(const char* path, int textForm);
// The same on bytes already in memory, for readers of object files that were not read from a
// path (the test-run copy, fuzzing). Shows the same messages except 138.
ObjectInstance* loadObjectFileBytes(std::string bytes, int textForm);

// The header and the tree in the text form, as every writer of an object file produces them.
void writeObjectFile(YxWriter& writer, const ObjectInstance& root);
// The same bytes in memory. Throws std::bad_alloc when the memory for them runs out, rather than
// answer a part of the file.
std::string objectFileBytes(const ObjectInstance& root);
// Writes the object file at the path through the safe writer; answers 1 when every byte was
// written and the file closed, else 0, and the previous file is then as it was. The callers
// report a failure.
int saveObjectFile(const char* path, const ObjectInstance& root);
// Writes the object file into the new file of an open safe writer, as saveObjectFile does before
// its commit; false when a write failed or no memory was left for the writer's block (the caller
// then abandons the file). No copy of the whole file is made in memory.
bool writeObjectFileTo(SafeFileWriter& file, const ObjectInstance& root);
