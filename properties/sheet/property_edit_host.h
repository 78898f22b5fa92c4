// The Object Manager as the value rules and the editors see it: the shown object, the project,
// the owner of messages and dialogs, the change notice, the designer's side of a text change,
// the file system and the seams that the dialogs of other subsystems fill. The Object Manager
// window implements it; tests implement it with a recording double.
#pragma once

#include <string>

#include "properties/event_responses.h"
#include "ui/messages/message_box.h"

class ObjectInstance;
class PropertySheet;
class PropertyCellEditor;
class PropertyValueAccessor;

// The files the rules touch, all in the working directory.
class PropertyFileSystem {
public:
    virtual ~PropertyFileSystem() = default;
    virtual bool exists(const std::string& path) = 0;
    // Copies with the toolkit's copy rules and messages; answers true when the target holds the
    // copy.
    virtual bool copy(const std::string& target, const std::string& source, MessageOwner owner) = 0;
};

// The disk, through the toolkit's file copy.
PropertyFileSystem& diskFileSystem();

// What a "..." button opens for one kind: answers 1 when it stored a change. The dialogs of
// other subsystems fill these in; a kind without one shows no button.
using EllipsisLauncher = int (*)(PropertyCellEditor& editor);

class PropertyEditHost {
public:
    virtual ~PropertyEditHost() = default;

    virtual ObjectInstance* shownObject() = 0;
    virtual ObjectInstance* projectRoot() = 0;
    virtual MessageOwner ownerWindow() = 0;
    // The sheet that shows the rows (null when none is open).
    virtual PropertySheet* sheet() = 0;
    // After every store: 0 a value, 1 a name, 2 the bounds, 3 rebuild the design object.
    virtual void propertyChanged(ObjectInstance* object, int change) = 0;
    // The designer's side of a control text change (widening a box, rebuilding a menu bar); the
    // value is already stored. Nothing happens where no designer shows the object.
    virtual void designTextChanged(ObjectInstance* /*object*/, const std::string& /*oldText*/) {}
    // Value 0 of the option "SourceExtension".
    virtual std::string sourceExtension() = 0;
    virtual PropertyFileSystem& files() { return diskFileSystem(); }
    virtual EllipsisLauncher ellipsisLauncher(int /*kind*/) { return nullptr; }

    // Event responses: the code of a response keyword (the response kinds' table), whether the
    // set-up of a response of that code exists (its row shows the "..." button only then), and
    // the set-up of the target of an event row's response.
    virtual int eventActionCode(const std::string& keyword) { return ::eventActionCode(keyword); }
    virtual bool hasEventSetUp(int /*code*/) { return true; }
    virtual void editEventResponse(PropertyValueAccessor& /*row*/) {}
};
