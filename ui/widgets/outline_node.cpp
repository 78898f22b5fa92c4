/*
 * Builds, deletes and paints one node of an outline. A node owns its children and tells its tree,
 * once it has one, of a new text and of its own end.
 */
#include "ui/widgets/outline_tree.h"

OutlineNode::OutlineNode() = default;

OutlineNode::OutlineNode(const char* text, std::intptr_t userData, int image, int secondImage)
    : text_(text ? text : ""), secondImage_(secondImage), image_(image), userData_(userData) {}

OutlineNode::~OutlineNode() {
    // Children go first, so the tree hears of the deepest nodes before their parents.
    if (children_) {
        for (OutlineNode* child : *children_)
            delete child;
        children_.reset();
    }
    if (tree_)
        tree_->nodeDeleted(this);
}

void OutlineNode::setText(const char* text) {
    text_ = text ? text : "";
    if (tree_)
        tree_->repaintNode(this);
}

void OutlineNode::draw(OutlinePainter& painter, int originX, int originY, OutlineTree& tree) {
    const bool aligned = (tree.flags() & kOutlineAlignedColumns) != 0;
    const int rowHeight = tree.rowHeight();
    int x = originX;
    const int y = originY + 1;
    // With images 16 wide, a node without one skips 21 here and 16 for the box; a node with one
    // skips 16 and then 21. Both texts start at 37.
    if (image_ == -1 && tree.hasImages() && aligned)
        x += tree.imageWidth() + 5;
    if (tree.showBoxes() && tree.hasChildren(this)) {
        painter.box(x, y + (rowHeight - 11) / 2, expanded_);
        x += 16;
    } else if (aligned) {
        x += 16;
    }
    if (image_ != -1 && tree.hasImages()) {
        const bool secondForExpanded = (tree.flags() & kOutlineSecondImageWhenExpanded) != 0;
        int index = image_;
        // The flag decides whether the second image marks an expanded or a selected node.
        if (secondImage_ != -1 && (secondForExpanded ? expanded_ : selected_))
            index = secondImage_;
        painter.image(index, x, y + (rowHeight - tree.imageHeight()) / 2);
        x += tree.imageWidth() + 5;
    }
    if (!text_.empty())
        painter.text(x, y, text_, selected_);
}
