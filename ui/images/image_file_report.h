// How the image registry tells the user that a picture file cannot be opened. The standard
// report shows the messages by string id over the application's main window, caption "Error";
// tests install a recording report instead.
#pragma once

#include "ui/images/image_message_ids.h"

class ImageFileReport {
public:
    virtual ~ImageFileReport() = default;
    virtual void cannotOpenForReading(const char* fileName) = 0;
    virtual void cannotOpenForWriting(const char* fileName) = 0;
};

// The report that shows message boxes (through messageBoxById).
ImageFileReport& standardImageFileReport();
