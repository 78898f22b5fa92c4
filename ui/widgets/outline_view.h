// An owner-drawn tree control: a scrolling pane that shows an OutlineTree, one row per shown
// node, with +/- boxes, images from an OutlineImageList and the node texts. Everything that
// happens reaches the owner through notify, which the owner's class overrides (see the event
// codes in outline_tree.h); the owner's answer can take over a press or refuse an opening.
#pragma once

#include <memory>

#include "qarvo/windows/qarvo_pane.h"
#include "ui/widgets/outline_tree.h"

class OutlineImageList;
class QarvoFont;
class QarvoPen;
class QarvoScroller;

class OutlineView : public QarvoPane, public OutlineHost {
public:
    // style gains WS_VSCROLL; text and id are not used. flags: kOutlineAlignedColumns,
    // kOutlineSecondImageWhenExpanded.
    OutlineView(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* text, int id,
                unsigned flags);
    ~OutlineView() override;

    LRESULT handleMessage(QarvoEvent& event) override;
    int onButtonDown(QarvoEvent& event) override;
    int onFocus(QarvoEvent& event) override;
    int canvasSize(QarvoSize& size) override;
    int onPaint(QarvoEvent& event) override;
    void setupMetrics() override;
    // Owners call the view's own first, then add their menus.
    virtual int mousePress(QarvoEvent& event);
    // The font becomes the view's; the metrics follow it. redraw updates the window at once.
    virtual void setFont(QarvoFont* font, int redraw);
    // The owner's hook; the view's own answers 0.
    int notify(OutlineEvent& event) override;

    OutlineTree& tree() { return tree_; }
    OutlineNode* insertNode(OutlineNode* reference, OutlineNode* node, int mode) {
        return tree_.insertNode(reference, node, mode);
    }
    OutlineNode* insertAt(OutlineNode* parent, OutlineNode* node, int position) {
        return tree_.insertAt(parent, node, position);
    }
    void removeNode(OutlineNode* node) { tree_.removeNode(node); }
    void removeChildren(OutlineNode* node) { tree_.removeChildren(node); }
    void clear() { tree_.clear(); }
    void selectNode(OutlineNode* node) { tree_.selectNode(node); }
    OutlineNode* currentNode() const { return tree_.currentNode(); }
    void expandNode(OutlineNode* node) { tree_.expandNode(node); }
    void collapseNode(OutlineNode* node) { tree_.collapseNode(node); }
    void toggleNode(OutlineNode* node) { tree_.toggleNode(node); }
    int ensureVisible(OutlineNode* node) { return tree_.ensureVisible(node); }
    int rowOf(const OutlineNode* node) const { return tree_.rowOf(node); }
    OutlineNode* nodeAtRow(int row) const { return tree_.nodeAtRow(row); }
    int nodeCount() const { return tree_.nodeCount(); }
    int visibleCount() const { return tree_.visibleCount(); }

    // Installs an image list (or none) and answers the previous one, which the caller owns.
    OutlineImageList* setImageList(OutlineImageList* list);
    OutlineImageList* imageList() const { return imageList_; }
    void setShowBoxes(int flag);
    int showBoxes() const { return tree_.showBoxes() ? 1 : 0; }
    void setIndent(int pixels);
    int indent() const { return tree_.indent(); }
    int rowHeight() const { return tree_.rowHeight(); }
    QarvoScroller* viewScroller() const { return scroller_; }

private:
    int onKeyDown(QarvoEvent& event);

    // ---- OutlineHost ----
    void repaintAll() override;
    void repaintBand(int top, int height) override;
    void updateNow() override;
    void updateScrollRange() override;
    int originY() override;
    int windowTop() override;
    int windowBottom() override;
    void scrollToRow(int row) override;
    bool focused() override { return focused_; }
    void takeFocus() override;

    OutlineTree tree_;
    OutlineImageList* imageList_ = nullptr;
    QarvoScroller* scroller_ = nullptr;
    std::unique_ptr<QarvoPen> boxPen_;
    std::unique_ptr<QarvoPen> signPen_;
    bool focused_ = false;
};
