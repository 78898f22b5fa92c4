// Paints a laid-out help page on a locked display whose origin is the scroll position, so that
// its clip box is in page coordinates. Only the lines and segments within the clip are drawn.
#pragma once

#include "help/layout/page_layout.h"

class HelpArchive;
class QarvoDisplay;

void drawPageLayout(const PageLayout& layout, QarvoDisplay& display, HelpArchive* archive);
