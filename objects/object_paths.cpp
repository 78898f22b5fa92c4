// Object paths, link ids and unique names.
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "foundation/yxcompare.h"
#include "foundation/yxconvert.h"
#include "objects/object_instance.h"
#include "objects/object_message_ids.h"
#include "ui/messages/message_box.h"

namespace {

// Value 0 of this property is the number for the next link; each later value is an id, a colon and
// a path, such as 2:Windows["Main"].
constexpr const char* kLinksProperty = "ObjLinks";

std::string quotedName(ObjectInstance& object) {
    return "\"" + toStdString(object.getProperty("Name")) + "\"";
}

ObjectInstance* notFound(const std::string& path, int show) {
    if (show) {
        messageBoxById(applicationMainWindow(), msgObjectPathNotFound, kMessageCaption,
                       MessageStyleExclamation, path.c_str());
    }
    return nullptr;
}

}  // namespace

// Builds the path from the object upwards, putting each segment in front of the text so far. For
// "OK" in Controls of "Main" in Windows, the text is first Controls["OK"], then
// Windows["Main"].Controls["OK"]. The loop ends at the object without an owner, so the root's own
// name does not appear.
YxCString ObjectInstance::path() {
    if (!owner_) {
        return toYxCString(quotedName(*this));
    }
    std::string result;
    ObjectInstance* current = this;
    bool ownSegment = true;
    while (current && current->owner_) {
        ObjectContainer* holder = current->owner_;
        std::string segment = toStdString(holder->name()) + "[" + quotedName(*current) + "]";
        if (!ownSegment) {
            segment += ".";
        }
        result.insert(0, segment);
        ownSegment = false;
        current = holder->owner();
    }
    return toYxCString(result);
}

ObjectInstance* ObjectInstance::findByPath(const char* reference, int show) {
    // A leading digit marks a link id, looked up in this object's own links. An unknown id gives
    // an empty text, which has no bracket and cannot equal a quoted name, so it ends in notFound
    // below.
    const std::string resolved = (reference[0] >= '0' && reference[0] <= '9')
                                     ? toStdString(linkPath(reference))
                                     : std::string(reference);
    if (resolved.find('[') == std::string::npos) {
        // Mirrors path(), which gives a root's quoted name without brackets. The comparison is
        // made on a YxCString so that it follows the comparison mode.
        if (toYxCString(quotedName(*this)) == resolved.c_str()) {
            return this;
        }
        return notFound(resolved, show);
    }
    ObjectInstance* current = this;
    size_t at = 0;
    while (at < resolved.size()) {
        // A segment is a run of characters other than ".".
        const size_t stop = std::min(resolved.find('.', at), resolved.size());
        const std::string segment = resolved.substr(at, stop - at);
        // For the last segment this steps past the end of the text, which ends the loop.
        at = stop + 1;
        if (segment.empty()) {
            continue;
        }
        const size_t open = segment.find('[');
        const size_t close = segment.find(']');
        // A segment without a container name and brackets is passed over and the search stays
        // where it is, so foo.Windows["Main"] finds the same object as Windows["Main"].
        if (open == std::string::npos || open == 0 || close == std::string::npos || close < 2) {
            continue;
        }
        // The name stands between the quotes after "[" and before "]"; a "]" that leaves no
        // room for them makes the path unusable.
        if (close < open + 3) {
            return notFound(resolved, show);
        }
        const std::string containerName = segment.substr(0, open);
        // In Windows["Main"] the brackets are at 7 and 14, so the name starts at 9 and has 14 - 7
        // - 3 = 4 characters. The two characters taken for quotes are dropped untested.
        const std::string objectName = segment.substr(open + 2, close - open - 3);
        // A search never creates a container: the tree it reads stays as it was.
        ObjectContainer* holder = current->findContainer(containerName.c_str(), kExistingContainer);
        ObjectInstance* next = holder ? holder->findByName(objectName.c_str()) : nullptr;
        if (!next) {
            return notFound(resolved, show);
        }
        current = next;
    }
    // The search is still at its start when every segment was passed over, as in foo.[bar]. Such a
    // path names no object below this one, so the answer is null.
    return current == this ? nullptr : current;
}

YxCString ObjectInstance::linkPath(const char* id) const {
    const PropertyValue* links = findProperty(kLinksProperty);
    if (!links) {
        return YxCString();
    }
    // The colon is part of the key so that id 1 does not match an entry that begins with 12:.
    const std::string key = std::string(id) + ":";
    const PropertyValues& values = links->values();
    // Starts at 1 because value 0 is the counter. Reading through values() rather than valueAt
    // leaves the property's length alone.
    for (size_t i = 1; i < values.size(); ++i) {
        const YxCString& entry = values[i];
        if (entry.length() > key.size() &&
            yxPrefixEqual(entry.data(), key.c_str(), key.size(), currentCaseMode())) {
            return YxCString(entry.data() + key.size(),
                             static_cast<unsigned>(entry.length() - key.size()));
        }
    }
    return YxCString();
}

YxCString ObjectInstance::addLink(const char* path) {
    PropertyValue* links = findProperty(kLinksProperty);
    if (!links) {
        links = new PropertyValue(YxCString(kLinksProperty), "1");
        insertProperty(links);
    }
    // valueAt(0) also ensures that value 0 exists, so the append below cannot land in the
    // counter's place.
    const long counter = std::atol(links->valueAt(0).data());
    for (unsigned i = 1; i < links->valueCount(); ++i) {
        const std::string entry = toStdString(links->values()[i]);
        const size_t colon = entry.find(':');
        // A path already linked, under the comparison mode, gets its existing id back and the
        // counter stays. The split is at the first colon, so a path may contain colons itself.
        if (colon != std::string::npos && toYxCString(entry.substr(colon + 1)) == path) {
            return toYxCString(entry.substr(0, colon));
        }
    }
    const std::string id = std::to_string(counter);
    // With a counter of 3, this appends 3: and the path, sets value 0 to 4 and answers 3. As the
    // counter rises with each new link, a later link gets a different id.
    links->appendValue(toYxCString(id + ":" + path));
    links->setValueAt(toYxCString(std::to_string(counter + 1)), 0);
    return toYxCString(id);
}

void ObjectInstance::renameLinks(const char* oldPrefix, const char* newPrefix) {
    PropertyValue* links = findProperty(kLinksProperty);
    if (!links) {
        return;
    }
    const size_t oldLength = std::strlen(oldPrefix);
    for (unsigned i = 1; i < links->valueCount(); ++i) {
        std::string entry = toStdString(links->values()[i]);
        const size_t colon = entry.find(':');
        if (colon == std::string::npos) {
            continue;
        }
        // Link renaming compares byte for byte, whatever the comparison mode.
        if (entry.size() - colon - 1 >= oldLength &&
            entry.compare(colon + 1, oldLength, oldPrefix) == 0) {
            // Replaces just the prefix and keeps the id and the rest of the path, so ids held
            // elsewhere still lead to the renamed place. Renaming Windows["Main"] to
            // Windows["Start"] also turns 2:Windows["Main"].Controls["OK"] into
            // 2:Windows["Start"].Controls["OK"].
            entry.replace(colon + 1, oldLength, newPrefix);
            links->setValueAt(toYxCString(entry), i);
        }
    }
}

// Takes the highest number in use plus one and does not fill gaps: Button1 and Button7 give
// Button8. An empty container gives Button1.
YxCString uniqueObjectName(const ObjectContainer& objects, const char* prefix) {
    const size_t prefixLength = std::strlen(prefix);
    long long highest = 0;
    for (ObjectInstance* object : objects) {
        const YxCString name = object->getProperty("Name");
        // Unique names compare their prefix exactly, whatever the comparison mode.
        if (name.length() > prefixLength && std::strncmp(name.data(), prefix, prefixLength) == 0) {
            // Text after the prefix that does not start with a number counts as 0, so ButtonBar
            // has no effect, while Button3x counts as 3.
            long long number = std::strtoll(name.data() + prefixLength, nullptr, 10);
            // strtoll answers the largest long long for a longer number; the cap keeps the
            // addition below from overflowing.
            if (number > INT_MAX) {
                number = INT_MAX;
            }
            if (number > highest) {
                highest = number;
            }
        }
    }
    return toYxCString(std::string(prefix) + std::to_string(highest + 1));
}
