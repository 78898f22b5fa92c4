/*
 * Keeps one viewer for the program and opens its frame at the page of a context id or a link name.
 * The archive lives as long as the viewer, so a request after the frame has closed just builds a
 * new frame. Handlers on the frame's close and destruction clear frame_, and the other methods
 * take null to mean that there is no frame. The help path must be set before the first request,
 * since the viewer copies it then.
 */
#include "help/viewer/help_viewer.h"

#include <windows.h>

#include "help/viewer/display_fonts.h"
#include "help/viewer/help_frame.h"
#include "qarvo/core/qarvo_app.h"
#include "qarvo/core/qarvo_event.h"

namespace {

HelpViewer* theViewer = nullptr;

std::string& storedHelpFilePath() {
    static std::string path;
    return path;
}

}  // namespace

HelpViewer::HelpViewer(const std::string& filePath, const std::string& caption, int contextId)
    : filePath_(filePath), caption_(caption), archive_(filePath) {
    installDisplayFontMaker();
    if (archive_.isOpen())
        createFrame(pageOfContext(contextId));
}

HelpViewer::~HelpViewer() {
    if (frame_) {
        HelpFrame* frame = frame_;
        // The handlers come off before the delete, so that the dying frame does not call back into
        // a viewer that is itself being destroyed. With auto-deletion off, the explicit delete
        // below is the one that frees the frame.
        forgetFrame();
        frame->setAutoDelete(false);
        delete frame;
    }
}

uint32_t HelpViewer::pageOfContext(int contextId) const {
    return contextId == -1 ? kHelpContentsPage : archive_.pageIdForContext(uint32_t(contextId));
}

void HelpViewer::createFrame(uint32_t firstPageId) {
    QarvoWindow* owner = qarvoApp ? qarvoApp->mainWindow() : nullptr;
    frame_ = new HelpFrame(owner, &archive_, caption_.c_str(), filePath_, firstPageId);
    frame_->addEventHandler(this, &HelpViewer::onFrameClose, WM_CLOSE);
    // The frame can also go without a close (with its owner): forget it then too.
    frame_->addDestroyHandler(this, &HelpViewer::onFrameDestroyed);
}

// Takes both handlers off together, so a destruction that follows a close no longer reaches the
// viewer; the null test covers a repeated call.
void HelpViewer::forgetFrame() {
    if (!frame_)
        return;
    frame_->removeEventHandler(this, &HelpViewer::onFrameClose, WM_CLOSE);
    frame_->removeDestroyHandler(this, &HelpViewer::onFrameDestroyed);
    frame_ = nullptr;
}

int HelpViewer::onFrameClose(QarvoEvent&) {
    forgetFrame();
    return 0;
}

int HelpViewer::onFrameDestroyed(QarvoEvent&) {
    forgetFrame();
    return 0;
}

void HelpViewer::show(int showCommand) {
    if (!archive_.isOpen())
        return;
    if (!frame_)
        createFrame(kHelpContentsPage);
    frame_->show(showCommand);
    focus();
}

int HelpViewer::showTopic(int contextId) {
    if (!archive_.isOpen())
        return 0;
    uint32_t page = pageOfContext(contextId);
    int answer;
    if (!frame_) {
        createFrame(page);
        frame_->show(SW_SHOW);
        // A new frame has already tried the page in its constructor, so its flag gives the answer
        // instead of a goToPage call.
        answer = frame_->openedFirstPage() ? 1 : 0;
    } else {
        frame_->show(SW_SHOW);
        answer = frame_->goToPage(page);
    }
    focus();
    return answer;
}

int HelpViewer::showTopicByName(const std::string& linkName) {
    if (!archive_.isOpen())
        return 0;
    uint32_t page = archive_.pageIdForName(linkName);
    int answer = 1;
    if (!frame_) {
        createFrame(kHelpContentsPage);
        frame_->show(SW_SHOW);
        // The new frame was opened at the contents, so going there again is skipped and the answer
        // stays 1.
        if (page != kHelpContentsPage)
            answer = frame_->goToPage(page);
    } else {
        frame_->show(SW_SHOW);
        answer = frame_->goToPage(page);
    }
    focus();
    return answer;
}

void HelpViewer::focus() {
    if (frame_ && frame_->hwnd() && IsWindow(frame_->hwnd()))
        SetFocus(frame_->hwnd());
}

void setHelpFilePath(const std::string& homeDirectory) {
    storedHelpFilePath() = homeDirectory + "\\" + "velsant.qvh";
}

const std::string& helpFilePath() {
    return storedHelpFilePath();
}

void showHelpTopic(int contextId) {
    // The constructor already opens the frame at the context id, so show is enough here; showTopic
    // would go to the same page a second time.
    if (!theViewer) {
        theViewer = new HelpViewer(helpFilePath(), "Velsant Help", contextId);
        theViewer->show(SW_SHOW);
    } else {
        theViewer->showTopic(contextId);
    }
}

HelpViewer* helpViewer() {
    return theViewer;
}

void closeHelpViewer() {
    delete theViewer;
    theViewer = nullptr;
}
