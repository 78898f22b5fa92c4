// The 3-D look read back from pixels, and the bitmap buttons' images, fitting and bitmaps.
#include "controlpack/controls/bitmap_button.h"
#include "controlpack/controls/check_radio.h"
#include "controlpack/controls/group_panel.h"
#include "pack_fixture.h"
#include "qarvo/draw/qarvo_bitmap.h"

namespace {

// Takes a width and a height, not a right and a bottom edge. The tests pass the new sizer straight
// to a control's constructor and do not free it themselves.
QarvoSizer* place(int x, int y, int w, int h) {
    return new QarvoSizer(x, y, w, h);
}

// A strip of `count` images of size w x h, image i filled with colourOf(i).
COLORREF colourOf(int i) {
    // Each index gives another colour, so a single pixel tells which image was drawn: image 0 is
    // (20, 200, 60) and image 4 is (140, 100, 100). For the six images used here each part stays
    // within 0 to 255, and none of them is black, white or gray.
    return RGB(20 + 30 * i, 200 - 25 * i, 60 + 10 * i);
}

// The caller gets a raw GDI handle and must see to its release; the tests wrap it in a
// QarvoBitmap.
HBITMAP makeStrip(int count, int w, int h) {
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    // Made from the screen DC on purpose: a new memory DC holds a monochrome bitmap, and a bitmap
    // compatible with it would lose the colours.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, count * w, h);
    HGDIOBJ old = SelectObject(dc, bitmap);
    for (int i = 0; i < count; ++i) {
        HBRUSH brush = CreateSolidBrush(colourOf(i));
        // The right edge is exclusive in FillRect, so neighbours neither overlap nor leave a gap:
        // with w = 16, image 2 fills columns 32 to 47.
        RECT r = {i * w, 0, (i + 1) * w, h};
        FillRect(dc, &r, brush);
        DeleteObject(brush);
    }
    // GDI allows a bitmap in only one DC at a time, so it must be taken out here before others can
    // select it.
    SelectObject(dc, old);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return bitmap;
}

class LooksTest : public PackTest {
protected:
    // The colour at the centre of a button's face image.
    static COLORREF imageCentre(HWND w, BitmapFaceItem* face) {
        // Painting comes first, so that the copy shows the button's present state. The images are
        // solid, so the centre stands for the whole: a 16 x 16 image at (12, 12) is read at (20,
        // 20).
        paint(w);
        PixelCopy copy(w);
        QarvoSize s = face->imageSize();
        QarvoPoint p = face->imagePosition();
        return copy.at(p.x + s.cx / 2, p.y + s.cy / 2);
    }
};

TEST_F(LooksTest, PanelBevelsPutHighlightsAndShadowsOnTheirEdges) {
    // The term 1 << 3 in each style gives a bevel one pixel wide, so only the outermost rows and
    // columns carry it. In a panel of 100 x 60 the last row is 59 and the last column 99.
    struct Case {
        DWORD style;
        COLORREF topLeft, bottomRight;
    } cases[] = {
        {QPNL3D_OUTRAISED | (1 << 3), kWhite, kGray},
        {QPNL3D_OUTINSET | (1 << 3), kGray, kWhite},
        {QPNL3D_OUTRAISED | QPNL3D_BLACK | (1 << 3), kWhite, kBlack},
    };
    for (const Case& k : cases) {
        auto* p = new qPanel3d(host_, place(20, 20, 100, 60), WS_VISIBLE | k.style, "", 10);
        paint(p->hwnd());
        PixelCopy copy(p->hwnd());
        EXPECT_EQ(k.topLeft, copy.at(50, 0)) << std::hex << k.style;       // top edge
        EXPECT_EQ(k.topLeft, copy.at(0, 30)) << std::hex << k.style;       // left edge
        EXPECT_EQ(k.bottomRight, copy.at(50, 59)) << std::hex << k.style;  // bottom edge
        EXPECT_EQ(k.bottomRight, copy.at(99, 30)) << std::hex << k.style;  // right edge
        // The next case puts its panel at the same place with the same id, so this one has to go
        // first.
        delete p;
    }
}

TEST_F(LooksTest, PanelWithWiderBevelsDrawsTwoLinesThenTheBorderThenTheInnerBevel) {
    // The bevel width of 2 starts at bit 3 and the border width of 1 at bit 11. Counted from the
    // top this gives rows 0 and 1 for the outer bevel, row 2 for the border and rows 3 and 4 for
    // the inner bevel.
    DWORD style = QPNL3D_OUTRAISED | QPNL3D_ININSET | (2 << 3) | (1 << 11);
    auto* p = new qPanel3d(host_, place(20, 20, 100, 60), WS_VISIBLE | style, "", 10);
    paint(p->hwnd());
    PixelCopy copy(p->hwnd());
    EXPECT_EQ(kWhite, copy.at(50, 0));
    EXPECT_EQ(kWhite, copy.at(50, 1));
    EXPECT_NE(kGray, copy.at(50, 2));  // the border: no line
    EXPECT_EQ(kGray, copy.at(50, 3));  // inner bevel, inset: dark top
    EXPECT_EQ(kGray, copy.at(50, 4));
}

TEST_F(LooksTest, GroupFramesAreEtchedOrEmbossed) {
    // With no caption the frame is unbroken, so any column away from the corners will do. The top
    // line lies at row 7, while the left one lies at column 0.
    auto* etched = new qGroupBox3d(host_, place(20, 20, 120, 60), WS_VISIBLE | QGRP3D_GRAY, "", 10);
    paint(etched->hwnd());
    {
        PixelCopy copy(etched->hwnd());
        EXPECT_EQ(kGray, copy.at(60, 7));   // dark line on the top
        EXPECT_EQ(kWhite, copy.at(60, 8));  // white line under it
        EXPECT_EQ(kGray, copy.at(0, 30));
        EXPECT_EQ(kWhite, copy.at(1, 30));
    }
    auto* raised =
        new qGroupBox3d(host_, place(20, 100, 120, 60), WS_VISIBLE | QGRP3D_RAISED, "", 11);
    paint(raised->hwnd());
    PixelCopy copy(raised->hwnd());
    // Same rows as in the etched frame, but the light line comes first and the dark one, here
    // black, lies under it.
    EXPECT_EQ(kWhite, copy.at(60, 7));
    EXPECT_EQ(kBlack, copy.at(60, 8));
}

TEST_F(LooksTest, AGroupCaptionCutsTheFrameOnlyWithAnAlignment) {
    auto* plain =
        new qGroupBox3d(host_, place(20, 20, 160, 60), WS_VISIBLE | QGRP3D_GRAY, "Caption", 10);
    auto* left = new qGroupBox3d(host_, place(20, 100, 160, 60),
                                 WS_VISIBLE | QGRP3D_GRAY | QTXT3D_LEFT, "Caption", 11);
    paint(plain->hwnd());
    paint(left->hwnd());
    PixelCopy a(plain->hwnd());
    PixelCopy b(left->hwnd());
    // The gap runs from 5 to 5 + w + 2 past the frame's left; the caption's box ends at 6 + w.
    int w = left->captionItem()->textWidth();
    // With w = 40 the gap runs from 5 to 47: column 46 is inside it and column 48 is back on the
    // line. The plain group has the same caption but no alignment, so its line goes through at
    // column 46.
    EXPECT_EQ(kGray, a.at(w + 6, 7));
    EXPECT_EQ(buttonFaceColour(), b.at(w + 6, 7));
    EXPECT_EQ(kGray, b.at(w + 8, 7));
}

TEST_F(LooksTest, APressedBitmapFaceIsDrawnInset) {
    auto* b = new qBitmapButton(host_, place(20, 20, 60, 30), WS_VISIBLE, "", 10, nullptr);
    paint(b->hwnd());
    {
        PixelCopy up(b->hwnd());
        EXPECT_EQ(kBlack, up.at(30, 0));  // border
        EXPECT_EQ(kWhite, up.at(30, 1));  // highlight at the top
        EXPECT_EQ(kWhite, up.at(1, 15));  // and at the left
        EXPECT_EQ(kGray, up.at(30, 28));  // shadow at the bottom
        EXPECT_EQ(kGray, up.at(58, 15));  // and at the right
    }
    // The copy below is taken without a call of paint(), so the test relies on the press itself to
    // redraw the face.
    PackTest::press(b->hwnd(), 30, 15);
    PixelCopy pressed(b->hwnd());
    EXPECT_EQ(kGray, pressed.at(30, 1));  // shadow at the top: inset
    EXPECT_EQ(kGray, pressed.at(1, 15));
    EXPECT_EQ(buttonFaceColour(), pressed.at(30, 28));  // no shadow at the bottom
    // Ends the press that the test began, so the button is not left held down.
    PackTest::release(b->hwnd(), 30, 15);
}

TEST_F(LooksTest, CheckSquareIsSunkenAndShowsItsMark) {
    auto* c = new qCheckBox3d(host_, place(20, 20, 120, 24), WS_VISIBLE | BS_AUTOCHECKBOX, "", 10);
    paint(c->hwnd());
    // The cast is unchecked; it relies on a check box having a CheckItem as its face.
    auto* face = static_cast<CheckItem*>(c->face());
    FaceBox b = face->box();
    {
        PixelCopy copy(c->hwnd());
        EXPECT_EQ(kGray, copy.at(b.left + 5, b.top));       // dark top
        EXPECT_EQ(kWhite, copy.at(b.left + 5, b.bottom));   // light bottom
        EXPECT_EQ(kWhite, copy.at(b.left + 6, b.top + 6));  // white inside, no mark
    }
    // Again no paint() follows, so the mark has to appear through setCheck alone.
    c->setCheck(1);
    PixelCopy copy(c->hwnd());
    EXPECT_EQ(kBlack, copy.at(b.left + 3, b.top + 3));  // the cross's corner block
}

TEST_F(LooksTest, RadioButtonsAreSunkenCirclesOrRaisedDiamondsWithADot) {
    auto* inset =
        new qRadioButton3d(host_, place(20, 20, 120, 24), WS_VISIBLE | BS_AUTORADIOBUTTON, "", 10);
    auto* raised = new qRadioButton3d(host_, place(20, 60, 120, 24),
                                      WS_VISIBLE | BS_AUTORADIOBUTTON | QRDO3D_RAISED, "", 11);
    paint(inset->hwnd());
    paint(raised->hwnd());
    auto box = [](qRadioButton3d* r) { return static_cast<RadioItem*>(r->face())->box(); };
    FaceBox a = box(inset), b = box(raised);
    // The centre lies 6 pixels from the left and the top of the box, so the rims of the circle are
    // found 6 rows above and below it.
    int acx = a.left + 6, acy = a.top + 6, bcx = b.left + 6, bcy = b.top + 6;
    {
        PixelCopy i(inset->hwnd());
        PixelCopy r(raised->hwnd());
        EXPECT_EQ(kWhite, i.at(acx, acy));      // white button, no dot
        EXPECT_EQ(kGray, i.at(acx, acy - 6));   // dark upper rim
        EXPECT_EQ(kWhite, i.at(acx, acy + 6));  // light lower rim
        EXPECT_EQ(kGray, r.at(b.right, bcy));   // raised diamond: shadow on the right
        EXPECT_EQ(kWhite, r.at(b.left, bcy));   // highlight on the left
    }
    inset->setCheck(1);
    raised->setCheck(1);
    PixelCopy i(inset->hwnd());
    PixelCopy r(raised->hwnd());
    EXPECT_EQ(kBlack, i.at(acx, acy));
    // Read two rows above the centre, unlike the circle's dot, which is read at the centre itself.
    EXPECT_EQ(kBlack, r.at(bcx, bcy - 2));
    EXPECT_EQ(kWhite, r.at(b.right, bcy));  // checked: the raised look turns its light side
}

TEST_F(LooksTest, TheMnemonicUnderlineGoesWithTheCaptionThatHasIt) {
    auto* c =
        new qCheckBox3d(host_, place(20, 20, 160, 24), WS_VISIBLE | BS_AUTOCHECKBOX, "&Edit", 10);
    paint(c->hwnd());
    TextItem3d* caption = c->captionItem();
    QarvoPoint at = caption->textPosition();
    // The last row of the caption's text, where the mnemonic line runs. Two pixels in from the
    // left is under the "E", the letter marked by the "&".
    int row = at.y + caption->textHeight() - 1;
    {
        PixelCopy copy(c->hwnd());
        EXPECT_EQ(kBlack, copy.at(at.x + 2, row));
    }
    SetWindowTextA(c->hwnd(), "Edit");
    paint(c->hwnd());
    {
        PixelCopy copy(c->hwnd());
        // Position and row are still those measured with the "&", so the same pixel is compared
        // and only the line can make the difference.
        EXPECT_NE(kBlack, copy.at(at.x + 2, row));
    }
    // A disabled caption is drawn grayed, without the line.
    SetWindowTextA(c->hwnd(), "&Edit");
    EnableWindow(c->hwnd(), FALSE);
    paint(c->hwnd());
    PixelCopy copy(c->hwnd());
    EXPECT_NE(kBlack, copy.at(at.x + 2, row));
}

TEST_F(LooksTest, TwoStateButtonsShowTheirImagesByState) {
    QarvoBitmap* strip = new QarvoBitmap(makeStrip(6, 16, 16));
    auto* b = new qBitmapButton(host_, place(20, 20, 40, 40), WS_VISIBLE | QBB_TWOSTATE | QBB_OFFON,
                                "", 10, strip);
    auto* face = b->bitmapFaceItem();
    EXPECT_EQ(colourOf(0), imageCentre(b->hwnd(), face));
    PackTest::clickAt(b->hwnd(), 20, 20);
    EXPECT_EQ(1, b->isChecked());
    // In this style the checked button uses image 4 and the unchecked one image 0. Disabling moves
    // each to the next image, 1 and 5, as the steps below show.
    EXPECT_EQ(colourOf(4), imageCentre(b->hwnd(), face));
    PackTest::clickAt(b->hwnd(), 20, 20);
    EXPECT_EQ(0, b->isChecked());
    EXPECT_EQ(colourOf(0), imageCentre(b->hwnd(), face));
    EnableWindow(b->hwnd(), FALSE);
    EXPECT_EQ(colourOf(1), imageCentre(b->hwnd(), face));
    // A disabled button still takes a new state from code, although the image changes only within
    // the disabled pair.
    b->setCheck(1);
    EXPECT_EQ(colourOf(5), imageCentre(b->hwnd(), face));
}

TEST_F(LooksTest, OneStateDepressedButtonShowsItsPressImageWhileHeld) {
    QarvoBitmap* strip = new QarvoBitmap(makeStrip(6, 16, 16));
    auto* b =
        new qBitmapButton(host_, place(20, 20, 40, 40), WS_VISIBLE | QBB_OFFDEP, "", 10, strip);
    auto* face = b->bitmapFaceItem();
    EXPECT_EQ(colourOf(0), imageCentre(b->hwnd(), face));
    PackTest::press(b->hwnd(), 20, 20);
    PixelCopy held(b->hwnd());
    QarvoPoint p = face->imagePosition();
    // Any point of the solid image would do. At 9 of 16 it lies inside the image even if the held
    // face is drawn shifted by a pixel.
    EXPECT_EQ(colourOf(2), held.at(p.x + 9, p.y + 9));
    PackTest::release(b->hwnd(), 20, 20);
    // A one-state button keeps no state after the release; the click shows in the single command
    // that the host got.
    EXPECT_EQ(0, b->isChecked());
    ASSERT_EQ(1u, host_->commands.size());
    EXPECT_EQ(colourOf(0), imageCentre(b->hwnd(), face));
}

TEST_F(LooksTest, TheCaptionStandsBesideTheImageAsThePlacementSays) {
    struct Case {
        DWORD place;
        bool below, right;
    } cases[] = {{QBB_TOP, true, false}, {QBB_LEFT, false, true}};
    for (const Case& k : cases) {
        auto* b = new qBitmapButton(host_, place(20, 20, 120, 80), WS_VISIBLE | k.place, "Caption",
                                    10, new QarvoBitmap(makeStrip(6, 16, 16)));
        paint(b->hwnd());
        QarvoPoint image = b->bitmapFaceItem()->imagePosition();
        QarvoPoint text = b->captionItem()->textPosition();
        // A 16-pixel image starting at y ends at row y + 15, so the caption must start below that
        // row. The check to the right works in the same way with columns.
        if (k.below)
            EXPECT_GT(text.y, image.y + 16 - 1);
        if (k.right)
            EXPECT_GT(text.x, image.x + 16 - 1);
        delete b;
    }
    // The full-face bitmap shows no caption.
    auto* full = new qBitmapButton(host_, place(20, 20, 120, 80), WS_VISIBLE | QBB_FULL, "Caption",
                                   11, new QarvoBitmap(makeStrip(6, 16, 16)));
    paint(full->hwnd());
    PixelCopy copy(full->hwnd());
    // The strip has no black in it, so a black pixel anywhere would come from a caption or a
    // border. ASSERT stops at the first hit instead of reporting up to 9600 of them.
    for (int x = 0; x < 120; ++x)
        for (int y = 0; y < 80; ++y)
            ASSERT_NE(kBlack, copy.at(x, y)) << x << "," << y;
}

TEST_F(LooksTest, FittingSizesTheWindowToTheImage) {
    // With its border a button comes out 7 pixels larger than one image each way: 16 gives 23 and
    // 18 gives 25. Without the border the window has exactly the image's size. The push button's
    // strip holds six images, and only the width of one counts.
    struct Case {
        bool tool;
        DWORD style;
        int stripCount, w, h;
        int expectW, expectH;
    } cases[] = {
        {false, 0, 6, 16, 16, 23, 23},
        {false, QBB_BORDEROFF, 6, 16, 16, 16, 16},
        {true, 0, 1, 18, 18, 25, 25},
    };
    for (const Case& k : cases) {
        auto* bitmap = new QarvoBitmap(makeStrip(k.stripCount, k.w, k.h));
        QarvoBitmap* previous = nullptr;
        HWND hwnd = nullptr;
        if (k.tool) {
            auto* t =
                new ToolBarButton(host_, place(10, 10, 50, 50), WS_VISIBLE | k.style, 10, nullptr);
            // The 1 asks for the fitting: the window starts at 50 x 50 and must end at the
            // expected size. The call returns the bitmap it replaced, here null because the button
            // was made without one.
            previous = t->setBitmap(bitmap, 1, 0, 0);
            hwnd = t->hwnd();
        } else {
            auto* b = new qBitmapButton(host_, place(10, 10, 50, 50), WS_VISIBLE | k.style, "", 10,
                                        nullptr);
            previous = b->setBitmap(bitmap, 1, 0, 0);
            hwnd = b->hwnd();
        }
        EXPECT_EQ(nullptr, previous);
        RECT r;
        // These are screen coordinates, so only the differences are compared.
        GetWindowRect(hwnd, &r);
        EXPECT_EQ(k.expectW, r.right - r.left);
        EXPECT_EQ(k.expectH, r.bottom - r.top);
        DestroyWindow(hwnd);
    }
}

TEST_F(LooksTest, ABitmapFromAnEventReplacesAndFreesThePreviousOne) {
    // The raw handle is kept beside the QarvoBitmap that wraps it, so that GDI can still be asked
    // about it after the object is gone.
    HBITMAP first = makeStrip(6, 16, 16);
    auto* b =
        new qBitmapButton(host_, place(10, 10, 50, 50), WS_VISIBLE, "", 10, new QarvoBitmap(first));
    QarvoEvent none = {0, 0, 0, nullptr};
    // With a zero wParam there is no bitmap to take, so the call answers 0.
    EXPECT_EQ(0, b->setBitmapFromEvent(none));
    HBITMAP second = makeStrip(6, 16, 16);
    QarvoEvent e = {0, reinterpret_cast<WPARAM>(second), 0, nullptr};
    EXPECT_EQ(1, b->setBitmapFromEvent(e));
    EXPECT_EQ(second, b->bitmapFaceItem()->bitmap()->handle());
    EXPECT_EQ(0u, GetObjectType(first));  // the previous bitmap was deleted
}

TEST_F(LooksTest, ADisabledToolButtonShowsItsImageUnderACheckerboard) {
    auto* t = new ToolBarButton(host_, place(10, 10, 30, 30), WS_VISIBLE, 10,
                                new QarvoBitmap(makeStrip(1, 18, 18)));
    auto* face = t->bitmapFaceItem();
    EXPECT_EQ(colourOf(0), imageCentre(t->hwnd(), face));
    EnableWindow(t->hwnd(), FALSE);
    paint(t->hwnd());
    PixelCopy copy(t->hwnd());
    QarvoPoint p = face->imagePosition();
    // The pattern alternates from pixel to pixel: at offset (4, 4) it covers the image with light
    // gray, and one column further the image's own colour shows through.
    EXPECT_EQ(0xC0C0C0u, copy.at(p.x + 4, p.y + 4));
    EXPECT_EQ(colourOf(0), copy.at(p.x + 5, p.y + 4));
}

TEST_F(LooksTest, SharedToolImagesComeFromTheirPieceOfTheBitmap) {
    // A local object this time, passed by address and not handed over, so it has to outlive the
    // button that draws from it.
    QarvoBitmap shared(makeStrip(3, 18, 18));
    auto* t = new ToolBarButton(host_, place(10, 10, 30, 30), WS_VISIBLE, 10, &shared,
                                QarvoRect(36, 0, 54, 18));
    // The piece starts at column 36, which is 2 x 18, so it is the third image and has the colour
    // of index 2.
    EXPECT_EQ(colourOf(2), imageCentre(t->hwnd(), t->bitmapFaceItem()));
    delete t;  // leaves the shared bitmap alone
    EXPECT_NE(0u, GetObjectType(shared.handle()));
}

}  // namespace
