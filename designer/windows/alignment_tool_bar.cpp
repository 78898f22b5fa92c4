/*
 * Builds the bar from two parallel tables, alignmentTips for command and tip text and kPlaces for
 * position and image. The constructor makes one button and registers it for a tip per entry, and
 * the destructor takes down tips, buttons and strip in that order.
 */
#include "designer/windows/alignment_tool_bar.h"

#include "controlpack/bars/menu_help_table.h"
#include "controlpack/controls/bitmap_button.h"
#include "qarvo/draw/qarvo_bitmap.h"
#include "qarvo/layout/qarvo_sizer.h"
#include "ui/widgets/tool_tip_manager.h"

const AlignmentTip alignmentTips[] = {
    {551, "Left Align"},   {553, "Top Align"},   {554, "Bottom Align"}, {552, "Right Align"},
    {560, "Row Space"},    {559, "Col Space"},   {568, "User Space"},   {562, "Horz Center"},
    {561, "Vert Center"},  {556, "Horz Shrink"}, {557, "Vert Grow"},    {558, "Vert Shrink "},
    {555, "Horz Grow"},    {574, "Tab Order"},   {565, "Test"},         {0, nullptr},
};

namespace {

// The place of each button on the bar and its image in the strip, in the order of the tips.
struct ButtonPlace {
    int x;
    int image;
};
// Neighbours in a group stand 25 pixels apart and groups 32, so buttons 26 wide share a pixel
// within a group and leave 6 free between groups. Both tables must grow together, since the
// constructor's loop is bounded by the tips alone.
const ButtonPlace kPlaces[] = {
    {2, 0},    {27, 2},   {52, 3},   {77, 1},   {109, 8},  {134, 9},  {159, 11}, {191, 12},
    {216, 13}, {248, 4},  {273, 6},  {298, 7},  {323, 5},  {355, 10}, {380, 14},
};

constexpr int kImageSide = 18;

}  // namespace

AlignmentToolBar::AlignmentToolBar(QarvoWindow* frame, QarvoSizer* sizer, QarvoBitmap* strip)
    : ToolBar(NestedForm{}, frame, sizer, barEdgeFromDock, 0), strip_(strip) {
    tips_ = new ToolTipManager(frame);
    // The table is static, so its entries outlive the constructor; the {0, nullptr} end entry is
    // copied too.
    static MenuHelpEntry table[sizeof alignmentTips / sizeof alignmentTips[0]];
    for (size_t i = 0; i < sizeof alignmentTips / sizeof alignmentTips[0]; ++i) {
        table[i] = MenuHelpEntry{alignmentTips[i].commandId, alignmentTips[i].text};
    }
    tips_->setTips(table);
    for (size_t i = 0; alignmentTips[i].commandId; ++i) {
        // Image 2, for Top Align, starts at x = 36 in the strip.
        const QarvoRect source(QarvoPoint(kImageSide * kPlaces[i].image, 0),
                               QarvoSize(kImageSide, kImageSide));
        ToolBarButton* button =
            new ToolBarButton(this, new QarvoSizer(kPlaces[i].x, 2, 26, 25), 0,
                              alignmentTips[i].commandId, strip_, source);
        button->show(SW_SHOWNORMAL);
        tips_->addWindow(button);
    }
}

AlignmentToolBar::~AlignmentToolBar() {
    delete tips_;
    tips_ = nullptr;
    // The buttons draw from the strip: they go before it.
    while (!children().empty()) {
        // The loop relies on a destroyed child leaving children().
        delete children().front();
    }
    delete strip_;
}
