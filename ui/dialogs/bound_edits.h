// Dialog controls bound to one property of one object: text fields, picture edit lines and
// multi-line edits. Each attaches to an item of a dialog whose window exists (inside setUp),
// loads from the property when the dialog loads its controls, and stores to it only after every
// control of the dialog accepted OK. Made without an object or a property name it is the plain
// layer control, with the layer's own load and store. A property the object lacks is added at
// once with one empty value, even when the dialog is then cancelled.
#pragma once

#include "qarvo/controls/qarvo_edits.h"
#include "ui/dialogs/bound_control.h"

class QarvoTextFormat;

// Value 0 as the edit's text.
class BoundTextField : public BoundText<qEditLine> {
public:
    BoundTextField(QarvoDialog* dialog, int itemId, ObjectInstance* object,
                   const char* propertyName);
};

// Value 0 as the text of an edit line; with a picture format (owned: the caller hands it over)
// the line refuses a text that does not fit it.
class BoundEditLine : public BoundText<QarvoFieldEdit> {
public:
    BoundEditLine(QarvoDialog* dialog, int itemId, ObjectInstance* object,
                  const char* propertyName);
    BoundEditLine(QarvoDialog* dialog, int itemId, QarvoTextFormat* picture, ObjectInstance* object,
                  const char* propertyName);
    ~BoundEditLine() override;

private:
    QarvoTextFormat* picture_;
};

// Every value as one line of a multi-line edit.
class BoundMultiLineEdit : public BoundControl<qEditBox> {
public:
    BoundMultiLineEdit(QarvoDialog* dialog, int itemId, ObjectInstance* object,
                       const char* propertyName);

protected:
    void loadProperty(PropertyValue& property) override;
    void storeProperty(PropertyValue& property) override;
};

// Numeric fields that dialogs store themselves: "%d" / atoi and "%ld" / atol.
void setControlInt(QarvoEdit* edit, int value);
int getControlInt(QarvoEdit* edit);
void setControlLong(QarvoEdit* edit, long value);
long getControlLong(QarvoEdit* edit);
