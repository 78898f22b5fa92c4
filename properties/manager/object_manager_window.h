// The floating window in which the user edits the properties and events of one object at a
// time: one property sheet with its "Properties" and "Events" pages, the caption naming the
// shown object's type, the stored placement and font, and the commands of the grid's pop-up
// menu. It is the value rules' host: stores report back through it to the program's host.
#pragma once

#include "properties/manager/system_headers.h"

#include <memory>
#include <string>

#include "properties/sheet/property_edit_host.h"
#include "qarvo/windows/qarvo_form_window.h"

class ObjectInstance;
class ObjectPropertyList;
class PropertySheetView;

class ObjectManagerWindow : public QarvoFormWindow, public PropertyEditHost {
public:
    explicit ObjectManagerWindow(QarvoWindow* owner);
    ~ObjectManagerWindow() override;

    int onActivate(QarvoEvent& event) override;
    int onClose(QarvoEvent& event) override;
    int onCommand(QarvoEvent& event) override;

    // Positions the window from "ObjMgrPos", or from "WinLayout" when useLayout is set or
    // nothing is stored.
    void place(bool useLayout);
    // The font of "ObjMgrFont" for the grid; an empty face keeps the grid's own.
    void applyFont();
    // Shows the object's rows; the same object again only repaints; null empties the sheet.
    void showObject(ObjectInstance* object);

    PropertySheetView& propertySheet() const { return *sheet_; }

    // ---- what the value rules and the editors ask ----
    ObjectInstance* shownObject() override { return shown_; }
    ObjectInstance* projectRoot() override;
    MessageOwner ownerWindow() override { return hwnd(); }
    PropertySheet* sheet() override;
    void propertyChanged(ObjectInstance* object, int change) override;
    std::string sourceExtension() override;
    EllipsisLauncher ellipsisLauncher(int kind) override;
    bool hasEventSetUp(int code) override;
    void editEventResponse(PropertyValueAccessor& row) override;

private:
    int runFontCommand();
    int runHelpCommand();

    ObjectInstance* shown_ = nullptr;
    std::unique_ptr<ObjectPropertyList> rows_;
    PropertySheetView* sheet_ = nullptr;
};
