// The Object Manager's rows: the row source protocol of the sheet, the rows of one object (one
// per property definition of its type) and the per-property rules the sheet asks about.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "properties/sheet/sheet_value.h"

class ObjectInstance;
class ObjectDefinition;
class PropertyDefinition;
class PropertyEditHost;
class SheetEditor;

class PropertyRowList {
public:
    PropertyRowList() = default;
    virtual ~PropertyRowList() = default;
    PropertyRowList(const PropertyRowList&) = delete;
    PropertyRowList& operator=(const PropertyRowList&) = delete;

    // The sheet's notice after a row stored a new value.
    virtual void rowChanged(SheetValue& /*row*/) {}
    const std::vector<std::unique_ptr<SheetValue>>& rows() const { return rows_; }
    SheetValue* firstRow() const { return rows_.empty() ? nullptr : rows_.front().get(); }

protected:
    std::vector<std::unique_ptr<SheetValue>> rows_;
};

// One row per property definition of the object's type, in definition order, kind 12 left
// out. A property the object lacks is added to it first, with the definition's default values
// (an event with one empty value), so that showing an object completes it.
class ObjectPropertyList : public PropertyRowList {
public:
    ObjectPropertyList(ObjectInstance* object, PropertyEditHost& host);
    virtual void sourceChanged() {}

    ObjectInstance* object() const { return object_; }
    const ObjectDefinition* definition() const { return definition_; }

private:
    ObjectInstance* object_;
    const ObjectDefinition* definition_;
};

// Page codes of a row: only 0 (Properties) and 1 (Events) are shown.
enum PageCode : int {
    PagePropertiesCode = 0,
    PageEventsCode = 1,
    PageHiddenCode = 2,
    PageNeverCode = 3,
    PageUndefinedCode = 99,
};

class PropertySheetAdapter {
public:
    explicit PropertySheetAdapter(PropertyEditHost& host) : host_(host) {}
    virtual ~PropertySheetAdapter() = default;

    // The definition of the name in the source's type; null without one.
    static const PropertyDefinition* findDefinition(const std::string& name,
                                                    const PropertyRowList* source);

    virtual const char* description(const std::string& name, const PropertyRowList* source);
    virtual int pageOf(const std::string& name, const PropertyRowList* source);
    virtual std::unique_ptr<SheetEditor> createEditor(const std::string& name,
                                                      const PropertyRowList* source);
    virtual ChoiceList choices(const std::string& name, const PropertyRowList* source);
    virtual const char* pageTitle(int index);

private:
    PropertyEditHost& host_;
};

// Appends "Name (w)" for each window and "Name (d)" for each dialog of the project root, in
// container order; both containers are made on the root when missing.
void appendWindowsAndDialogs(ObjectInstance* root, std::vector<std::string>& list);
