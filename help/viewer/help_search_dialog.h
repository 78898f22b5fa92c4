// The help viewer's keyword search: a modeless dialog listing the keywords that contain every
// typed word; "Go" or a double click opens the chosen keyword's page in the frame.
#pragma once

#include <string>
#include <vector>

#include "help/archive/help_archive.h"
#include "qarvo/dialogs/qarvo_dialog.h"

class HelpFrame;
class QarvoEdit;
class QarvoListBox;

class HelpSearchDialog : public QarvoModelessDialog {
public:
    HelpSearchDialog(HelpFrame* frame, const std::vector<NameEntry>& keywords,
                     const std::string& initialText, int initialSelection);
    ~HelpSearchDialog() override;

    std::string text() const;
    int selectedIndex() const { return selection_; }
    uint32_t selectedPageId() const;
    const std::vector<NameEntry>& matches() const { return matches_; }

    int search(QarvoEvent& event);
    int onListDoubleClick(QarvoEvent& event);
    int onClose(QarvoEvent& event) override;
    int onCommand(QarvoEvent& event) override;

private:
    void refill();
    void storeSelection();

    HelpFrame* frame_;
    const std::vector<NameEntry>& keywords_;
    std::vector<NameEntry> matches_;
    int selection_;
    QarvoListBox* list_;
    QarvoEdit* edit_;
};
