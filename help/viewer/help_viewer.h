// The help entry of the whole system: showHelpTopic opens the help viewer at a context id
// (-1: the contents). The viewer keeps the archive for the run and one frame at a time.
#pragma once

#include <cstdint>
#include <string>

#include "help/archive/help_archive.h"
#include "qarvo/core/qarvo_object.h"

class HelpFrame;
struct QarvoEvent;

class HelpViewer : public QarvoObject {
public:
    HelpViewer(const std::string& filePath, const std::string& caption, int contextId);
    ~HelpViewer() override;

    void show(int showCommand);
    int showTopic(int contextId);
    int showTopicByName(const std::string& linkName);
    void focus();
    HelpFrame* frame() const { return frame_; }
    HelpArchive& archive() { return archive_; }

    int onFrameClose(QarvoEvent& event);
    int onFrameDestroyed(QarvoEvent& event);

private:
    uint32_t pageOfContext(int contextId) const;
    void createFrame(uint32_t firstPageId);
    void forgetFrame();

    HelpFrame* frame_ = nullptr;
    std::string filePath_;
    std::string caption_;
    HelpArchive archive_;
};

// The path of the help archive: the home directory, "\" and "velsant.qvh".
void setHelpFilePath(const std::string& homeDirectory);
const std::string& helpFilePath();

void showHelpTopic(int contextId);
// The program's viewer, or null before the first request.
HelpViewer* helpViewer();
// Deletes the viewer with its frame and archive (at shut-down).
void closeHelpViewer();
