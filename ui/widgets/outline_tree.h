// The tree behind the outline view, apart from windows: nodes in ordered child lists, their
// rows, the events reported to the owner (with the owner's vetoes), hit parts, keys, presses,
// sorting and scrolling a node into view. The view's window is reached through OutlineHost;
// drawing goes through OutlinePainter.
//
// A node inserted into the tree belongs to it and is deleted only by the tree's removals (or
// the tree's end), each of which deletes whole subtrees with event 10 for every node, children
// before their parent. When the current node goes (itself or inside a removed subtree), the
// tree has no current node afterwards.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class OutlineTree;
class OutlinePainter;

class OutlineNode {
public:
    OutlineNode();
    OutlineNode(const char* text, std::intptr_t userData, int image, int secondImage);
    OutlineNode(const OutlineNode&) = delete;
    OutlineNode& operator=(const OutlineNode&) = delete;

    // Draws the row with its top-left corner at the origin.
    virtual void draw(OutlinePainter& painter, int originX, int originY, OutlineTree& tree);
    // Deletes the children first, then tells the tree (event 10) when the node belongs to one.
    virtual ~OutlineNode();

    const std::string& text() const { return text_; }
    // Repaints the node's row when it belongs to a tree.
    void setText(const char* text);
    void setImages(int image, int secondImage) {
        image_ = image;
        secondImage_ = secondImage;
    }
    int image() const { return image_; }
    int secondImage() const { return secondImage_; }
    bool isExpanded() const { return expanded_; }
    bool isSelected() const { return selected_; }
    int level() const { return level_; }
    OutlineNode* parent() const { return parent_; }
    OutlineTree* tree() const { return tree_; }
    std::intptr_t userData() const { return userData_; }
    void setUserData(std::intptr_t data) { userData_ = data; }
    // The child list, or null while the node has none (an emptied list still counts).
    const std::vector<OutlineNode*>* children() const { return children_.get(); }

private:
    friend class OutlineTree;

    std::unique_ptr<std::vector<OutlineNode*>> children_;
    std::string text_;
    int level_ = 0;
    bool expanded_ = false;
    bool selected_ = false;
    int secondImage_ = -1;
    int image_ = -1;
    std::intptr_t userData_ = 0;
    OutlineNode* parent_ = nullptr;
    OutlineTree* tree_ = nullptr;
};

struct OutlineEvent {
    OutlineNode* node;
    int code;
};

// Event codes.
enum OutlineEventCode {
    kOutlineSelected = 0,
    kOutlineDeselected = 1,
    kOutlineBoxPressed = 2,
    kOutlineImagePressed = 3,
    kOutlineTextPressed = 4,
    kOutlineDoublePress = 5,
    kOutlineExpand = 6,
    kOutlineCollapsed = 7,
    kOutlineToggle = 8,
    kOutlineHasChildren = 9,
    kOutlineDeleted = 10,
};

// Insertion modes of insertNode.
enum OutlineInsertMode {
    kInsertBefore = 0,
    kInsertAfter = 1,
    kInsertFirstChild = 2,
    kInsertLastChild = 3,
};

// View flags.
enum : unsigned {
    kOutlineAlignedColumns = 1,
    kOutlineSecondImageWhenExpanded = 2,
};

class OutlineHost {
public:
    virtual ~OutlineHost() = default;
    // The owner's answer; nonzero takes the event over.
    virtual int notify(OutlineEvent& event) = 0;
    // Repaint requests in window coordinates; height -1 reaches the window's bottom.
    virtual void repaintAll() = 0;
    virtual void repaintBand(int top, int height) = 0;
    virtual void updateNow() = 0;
    virtual void updateScrollRange() = 0;
    virtual int originY() = 0;
    // The window's client top and bottom.
    virtual int windowTop() = 0;
    virtual int windowBottom() = 0;
    // Makes the row the first row shown.
    virtual void scrollToRow(int row) = 0;
    virtual bool focused() = 0;
    virtual void takeFocus() = 0;
};

class OutlinePainter {
public:
    virtual ~OutlinePainter() = default;
    // The 11 by 11 box at (x, y), with a minus, and a plus when the node is closed.
    virtual void box(int x, int y, bool expanded) = 0;
    virtual void image(int index, int x, int y) = 0;
    virtual void text(int x, int y, const std::string& text, bool selected) = 0;
};

class OutlineTree {
public:
    OutlineTree(OutlineHost& host, unsigned flags);
    OutlineTree(const OutlineTree&) = delete;
    OutlineTree& operator=(const OutlineTree&) = delete;
    // Deletes every node; their events 10 no longer reach the owner.
    ~OutlineTree();

    // ---- the tree ----
    // Answers the node; null (and the node stays the caller's) for a mode other than 0 to 3
    // with a reference. Without a reference, modes 0 and 2 put the node first among the roots,
    // any other mode last.
    OutlineNode* insertNode(OutlineNode* reference, OutlineNode* node, int mode);
    // Among the children of parent (null: the roots) before the position-th (from 1), or last.
    OutlineNode* insertAt(OutlineNode* parent, OutlineNode* node, int position);
    void removeNode(OutlineNode* node);
    void removeChildren(OutlineNode* node);
    void clear();
    const std::vector<OutlineNode*>& roots() const { return roots_; }

    int nodeCount() const;
    int visibleCount() const;
    // deep 0: the index-th child (from 1) of parent or of the roots; deep: the index-th node
    // (from 0) depth first below parent or in the whole tree.
    OutlineNode* nodeAt(int index, int deep, OutlineNode* parent) const;
    OutlineNode* findByText(const char* text, int deep, OutlineNode* parent) const;
    void sortChildren(OutlineNode* parent, int recursive);
    int rowOf(const OutlineNode* node) const;
    OutlineNode* nodeAtRow(int row) const;
    int hasChildren(OutlineNode* node);
    bool contains(const OutlineNode* node) const;

    // ---- selection, opening and events ----
    void selectNode(OutlineNode* node);
    OutlineNode* currentNode() const { return current_; }
    void expandNode(OutlineNode* node);
    void collapseNode(OutlineNode* node);
    void toggleNode(OutlineNode* node);
    int processEvent(OutlineNode* node, int code);

    // ---- input ----
    // 0 text, 1 box, 2 image, for a content x on the node's row.
    int hitPart(OutlineNode* node, int x);
    // A press at a window point; button 1 is the left button. Answers 1.
    int mousePress(int x, int y, int button, unsigned now, unsigned doubleClickTime);
    void keyDown(int virtualKey);

    // ---- painting and scrolling ----
    // Draws the rows that meet the content band [clipTop, clipBottom]; marks the tree painted.
    void paint(OutlinePainter& painter, int clipTop, int clipBottom);
    void repaintNode(OutlineNode* node);
    // 0 not shown, 1 already in view, 2 scrolled.
    int ensureVisible(OutlineNode* node);
    int contentHeight() const { return visibleCount() * rowHeight_; }

    // ---- settings ----
    unsigned flags() const { return flags_; }
    int rowHeight() const { return rowHeight_; }
    void setRowHeight(int height) { rowHeight_ = height; }
    int indent() const { return indent_; }
    void setIndent(int indent) { indent_ = indent; }
    bool showBoxes() const { return showBoxes_; }
    void setShowBoxes(bool show) { showBoxes_ = show; }
    bool painted() const { return painted_; }
    // The size of the image list's images; no list: hasImages() is false.
    void setImageSize(int width, int height) {
        imageWidth_ = width;
        imageHeight_ = height;
        hasImages_ = true;
    }
    void clearImages() { hasImages_ = false; }
    bool hasImages() const { return hasImages_; }
    int imageWidth() const { return imageWidth_; }
    int imageHeight() const { return imageHeight_; }

    // Called by a node's destructor.
    void nodeDeleted(OutlineNode* node);

private:
    std::vector<OutlineNode*>& listOf(OutlineNode* parent);
    std::vector<OutlineNode*>* findList(const OutlineNode* node, std::vector<OutlineNode*>& in);
    void adopt(OutlineNode* node, OutlineNode* parent, int level);
    void forgetCurrentWithin(const OutlineNode* subtree, bool includeSelf);
    void deleteNode(OutlineNode* node);
    void toggle(OutlineNode* node, int code);
    void repaintFrom(OutlineNode* node);
    void repaintRow(OutlineNode* node);
    void paintList(const std::vector<OutlineNode*>& list, OutlinePainter& painter, int& x, int& y,
                   int clipTop, int clipBottom, bool& done);

    OutlineHost& host_;
    unsigned flags_;
    std::vector<OutlineNode*> roots_;
    OutlineNode* current_ = nullptr;
    unsigned lastPress_ = 0;
    int rowHeight_ = 20;
    int indent_ = -1;
    bool showBoxes_ = true;
    bool painted_ = false;
    bool hasImages_ = false;
    int imageWidth_ = 0;
    int imageHeight_ = 0;
    bool ending_ = false;
};
