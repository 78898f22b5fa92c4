// DriverLibrary::build: packs driver source files into a library file.
#include "generator/library/driver_library.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "foundation/file_io.h"
#include "generator/run/generator_messages.h"

namespace {

constexpr unsigned kPlainMessage = MessageStyleOk | MessageStyleExclamation;

struct Member {
    std::string name;
    std::vector<unsigned char> text;
};

// Answers false every time, so a failing step can give its reason and leave in one return; a null
// problem drops the reason.
bool refuse(std::string* problem, const std::string& reason) {
    if (problem) {
        *problem = reason;
    }
    return false;
}

// The directory and the name pattern of a specification such as "drivers/*.sdv".
void splitSpecification(const std::string& specification, std::filesystem::path& directory,
                        std::string& pattern) {
    const size_t slash = specification.find_last_of("/\\");
    if (slash == std::string::npos) {
        directory = ".";
        pattern = specification;
    } else {
        directory = specification.substr(0, slash + 1);
        pattern = specification.substr(slash + 1);
    }
}

bool readMember(const std::filesystem::path& path, std::vector<unsigned char>& text) {
    std::string bytes;
    if (readWholeFile(path.string(), bytes, kDriverLibrarySizeLimit) != FileRead::Read) {
        return false;
    }
    text.assign(bytes.begin(), bytes.end());
    return true;
}

// Through the safe writer: a failed build never empties or deletes a library that was already
// there.
bool writeLibrary(const std::string& path, const std::vector<unsigned char>& bytes) {
    return writeFileSafely(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace

// Everything is assembled in memory and written only after the checks have passed. No match and an
// unreadable member also show a message here; the other refusals speak through problem alone.
bool DriverLibrary::build(const std::string& fileSpecification, const std::string& libraryPath,
                          std::string* problem) {
    std::filesystem::path directory;
    std::string pattern;
    splitSpecification(fileSpecification, directory, pattern);

    std::vector<Member> members;
    std::error_code error;
    // The error_code overloads keep a missing or unreadable directory from throwing: the loop then
    // collects nothing, and the search ends as one without matches.
    for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (matchesWildcard(name, pattern) && !it->is_directory(error)) {
            members.push_back({name, {}});
        }
    }
    if (members.empty()) {
        showGeneratorMessage(msgNoDriversFound, kPlainMessage);
        return refuse(problem, "no source drivers match " + fileSpecification);
    }
    // Directory order is unspecified, so sorting makes the layout repeatable. The comparison is by
    // character code, which puts "B.sdv" before "a.sdv".
    std::sort(members.begin(), members.end(),
              [](const Member& a, const Member& b) { return a.name < b.name; });
    if (members.size() > static_cast<size_t>(kDriverMemberLimit)) {
        return refuse(problem, std::to_string(members.size()) +
                                   " members; a library holds at most " +
                                   std::to_string(kDriverMemberLimit));
    }

    std::vector<DriverIndexEntry> index;
    // Counted from the data start, in 64 bits so that the sum cannot wrap before it is checked.
    uint64_t offset = 0;
    for (Member& member : members) {
        const std::filesystem::path path = directory / member.name;
        if (!readMember(path, member.text)) {
            showGeneratorMessage(msgUnableToOpenFile, kPlainMessage, path.string().c_str());
            return refuse(problem, "cannot read " + path.string());
        }
        if (member.name.size() > static_cast<size_t>(kDriverNameLimit)) {
            return refuse(problem, "member name longer than " + std::to_string(kDriverNameLimit) +
                                       " bytes: " + member.name);
        }
        // The limit is on where a member begins, not on where it ends. With texts of 600000,
        // 500000 and 10 bytes the offsets are 0, 600000 and 1100000: the third member is refused,
        // while the first two alone would fit.
        if (offset > kDriverOffsetLimit) {
            return refuse(problem, "member " + member.name + " would begin at offset " +
                                       std::to_string(offset) + ", beyond six digits");
        }
        index.emplace_back(member.name, static_cast<uint32_t>(offset));
        offset += member.text.size();
    }

    std::vector<unsigned char> bytes(kDriverLibraryTag,
                                     kDriverLibraryTag + kDriverLibraryTagLength);
    bytes.push_back(static_cast<unsigned char>(index.size()));
    for (const DriverIndexEntry& entry : index) {
        entry.writeTo(bytes);
    }
    // The index has to be complete by now, because the key follows the position in the whole file.
    // With a single five-byte name the tag, count and entry take 7 + 1 + 12 = 20 bytes, so the
    // first text byte is scrambled for position 20.
    for (const Member& member : members) {
        for (size_t i = 0; i < member.text.size(); ++i) {
            // Taken before the byte is appended: the size so far is the position it will occupy.
            const uint32_t position = static_cast<uint32_t>(bytes.size());
            const unsigned char stored = scrambleDriverByte(member.text[i], position);
            // A stored 255 reads back as a line end: such a byte cannot be kept.
            if (member.text[i] == 255 || stored == 255) {
                return refuse(problem, "member " + member.name + " holds byte " +
                                           std::to_string(member.text[i]) + " at offset " +
                                           std::to_string(i) + ", which cannot be stored");
            }
            bytes.push_back(stored);
        }
    }
    if (!writeLibrary(libraryPath, bytes)) {
        return refuse(problem, "cannot write " + libraryPath);
    }
    return true;
}
