/*
 * Builds and draws a one-line caption. Both constructors end in buildTree, which nests the text
 * item in a container under root_; the text item works out its position from that container's
 * rectangle each time it is drawn.
 */
#include "controlpack/controls/static_text3d.h"

#include "controlpack/items/item_lock.h"
#include "controlpack/items/paint_tools.h"
#include "qarvo/layout/qarvo_sizer.h"

void StaticTextItem3d::draw(const QarvoRect*) {
    QarvoDisplay* d = display();
    if (!d || !parent() || displayText()[0] == 0)
        return;
    QarvoRect pr = parent()->rect();
    int W = pr.width() - 2, w = textWidth();
    int align = static_cast<int>(style_ & 3);
    // With a parent 102 wide, W is 100, and a text 40 wide starts at 1, 30 (50 - 20) or 60 for
    // alignment 0, 1 or 2. Value 3 falls to the left case.
    int x = align == 1 ? W / 2 - w / 2 : align == 2 ? W - w : 1;
    x_ = x + pr.left();
    y_ = rect().top() + 1 + shadingOffset() + pr.top();
    ItemLock lock(d);
    d->setBackColour(look3d::buttonFace());
    drawFocusRect(1);
    paintText();
}

qStaticText3d::qStaticText3d(QarvoWindow* parent, QarvoSizer* sizer, DWORD style,
                             const char* caption, int id)
    : Control3d(parent, sizer, style, caption, id) {
    buildTree(style, captionCopy(caption));
}

qStaticText3d::qStaticText3d(QarvoDialog* dialog, int id) : Control3d(dialog, id) {
    buildTree(style(), captionCopy(attachedText_));
}

void qStaticText3d::buildTree(DWORD style, const char* caption) {
    auto* container = new BodyTextItem(root_, new QarvoRelativeSizer(5, 0, this->sizer()));
    setBodyContainer(root_, container, style);
    auto* text = new StaticTextItem3d(container, new QarvoRelativeSizer(5, 0, container->sizer()),
                                      style, caption);
    // setText gives the container its caption pointer; addChild is what gets the text painted.
    container->setText(text);
    container->addChild(text);
    layoutTree();
}
