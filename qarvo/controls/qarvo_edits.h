// Edit controls. QarvoEdit is the base: text, limit, selection, and a binding to a QarvoString
// (load puts the string in, store takes the text out); its main notification is the text change
// (EN_CHANGE), so its click handler runs whenever the text changes. qEditLine is the one-line
// edit, qEditBox the multi-line one (ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL).
//
// QarvoFormattedEdit is a field edit made over a text buffer and a format: it shows the buffer
// through the format, refuses to store a text the format does not fit, and stores the text as
// typed (the format decides what a shown text holds: literals, guides).
//
// QarvoFieldEdit is the edit field with its own key handling: onChar receives every WM_CHAR,
// and also the key-down of the extended navigation keys (the arrows, Home, End, Page Up and
// Page Down with the extended-key bit 0x100 in the high word of lParam), with the record as it
// came. Enter and Escape reach onChar once, as characters. When onChar answers nonzero the key
// is taken; otherwise the edit control handles it. With a format, validate refuses a text that
// does not fit it.
#pragma once

#include "qarvo/controls/qarvo_control.h"
#include "qarvo/core/qarvo_string.h"

class QarvoTextFormat;

class QARVO_API QarvoEdit : public QarvoControl {
public:
    QarvoEdit(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* text, int id);
    QarvoEdit(QarvoDialog* dialog, int id, QarvoString* bound = nullptr);

    void setText(const char* text) { QarvoWindow::setText(text); }
    void setText(const QarvoString& text) { QarvoWindow::setText(text.c_str()); }
    void setTextLimit(int characters);
    void setSelection(int first, int last);
    void bind(QarvoString* bound) { bound_ = bound; }
    QarvoString* bound() const { return bound_; }

    int mainNotification() const override;
    int storeData() override;
    int loadData() override;

    template <class T>
    void setClickHandler(T* receiver, int (T::*fn)(QarvoEvent&)) {
        setNotifyHandler(receiver, fn);
    }

private:
    QarvoString* bound_ = nullptr;
};

class QARVO_API qEditLine : public QarvoEdit {
public:
    qEditLine(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* text, int id);
    qEditLine(QarvoDialog* dialog, int id, QarvoString* bound = nullptr, unsigned flags = 0);
};

class QARVO_API qEditBox : public QarvoEdit {
public:
    qEditBox(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* text, int id);
    qEditBox(QarvoDialog* dialog, int id, QarvoString* bound = nullptr, unsigned flags = 0);
};

class QARVO_API QarvoFieldEdit : public QarvoEdit {
public:
    // format: not owned, may be null; flags: kept for the format's caller.
    QarvoFieldEdit(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* text, int id,
                   QarvoTextFormat* format = nullptr, unsigned flags = 0);
    QarvoFieldEdit(QarvoDialog* dialog, int id, QarvoString* bound = nullptr,
                   QarvoTextFormat* format = nullptr);

    LRESULT handleMessage(QarvoEvent& event) override;
    int validate() override;

    QarvoTextFormat* format() const { return format_; }
    void setFormat(QarvoTextFormat* format) { format_ = format; }
    unsigned fieldFlags() const { return flags_; }

    // Whether a key-down record is one of the navigation keys onChar also receives.
    static bool isNavigationKey(const QarvoEvent& event);

private:
    QarvoTextFormat* format_ = nullptr;
    unsigned flags_ = 0;
};

class QARVO_API QarvoFormattedEdit : public QarvoFieldEdit {
public:
    // textBuffer and format: not owned, may be null. flags: the format's flags (0x200000 shows
    // the guides), kept for the format's users.
    QarvoFormattedEdit(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, int id,
                       QarvoString* textBuffer, QarvoTextFormat* format, unsigned flags);

    int loadData() override;
};
