// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramFixture.h"

#include <QAbstractScrollArea>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>

namespace {

// Relative luminance and contrast ratio as WCAG 2 defines them.
double luminance(const QColor& colour)
{
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// How one band of a focus ring, two pixels deep, stands out: from the same
// pixels without the focus, and from the colours on either side of it.
struct Band {
    double againstUnfocused = std::numeric_limits<double>::infinity();
    double againstNeighbours = std::numeric_limits<double>::infinity();

    bool clear() const { return againstUnfocused >= 3 && againstNeighbours >= 3; }
};

// The colour most pixels have: a box's own colour, not the caret or the
// text that may touch the ring.
QColor mostCommon(const std::map<QRgb, int>& counts)
{
    return QColor::fromRgb(std::max_element(counts.begin(), counts.end(), [](const auto& x, const auto& y) {
                               return x.second < y.second;
                           })->first);
}

// The band that begins `depth` pixels inside the ring's rectangle, measured
// along the four sides away from the corners.
Band measure(const QImage& focused, const QImage& unfocused, const QRect& ring, int depth)
{
    Band band;
    std::set<QRgb> colours;
    std::map<QRgb, int> outside;
    std::map<QRgb, int> inside;
    const auto side = [&](QPoint from, QPoint along, int length, QPoint inwards) {
        for (int i = 4; i < length - 4; ++i) {
            const QPoint outer = from + along * i + inwards * depth;
            const QPoint inner = outer + inwards;
            for (const QPoint p : {outer, inner}) {
                colours.insert(focused.pixel(p));
                band.againstUnfocused =
                    std::min(band.againstUnfocused, contrast(focused.pixelColor(p), unfocused.pixelColor(p)));
            }
            ++outside[focused.pixel(outer - inwards)];
            ++inside[focused.pixel(inner + inwards)];
        }
    };
    side(ring.topLeft(), {1, 0}, ring.width(), {0, 1});
    side(ring.bottomLeft(), {1, 0}, ring.width(), {0, -1});
    side(ring.topLeft(), {0, 1}, ring.height(), {1, 0});
    side(ring.topRight(), {0, 1}, ring.height(), {-1, 0});
    for (const QRgb colour : colours) {
        for (const QColor& beside : {mostCommon(outside), mostCommon(inside)})
            band.againstNeighbours = std::min(band.againstNeighbours, contrast(QColor::fromRgb(colour), beside));
    }
    return band;
}

// The ring goes round a box of several lines inside its thin frame, where
// the text is drawn.
QRect ringOf(const QWidget* control)
{
    const QWidget* surface = control;
    if (auto* area = qobject_cast<const QAbstractScrollArea*>(control))
        surface = area->viewport();
    return {surface->mapTo(control->window(), QPoint(0, 0)), surface->size()};
}

using FocusRing = Program;

// Whichever control holds the focus shows it at once, also right after a
// window switch, before any Tab: one band of the ring has a contrast of at
// least 3:1 against what it covers and against the colours on either side
// (WCAG 2.2, 1.4.11 and 2.4.13). A button keeps its face and caption.
TEST_F(FocusRing, TheFocusedControlShowsAClearRing)
{
    const auto expectRing = [](const char* step, QWidget* expected) {
        SCOPED_TRACE(step);
        QWidget* control = QApplication::focusWidget();
        ASSERT_EQ(control, expected) << (control ? control->objectName().toStdString() : "nothing");
        QWidget* window = control->window();
        const QImage focused = window->grab().toImage();
        makeActive(nullptr);
        ASSERT_FALSE(control->hasFocus());
        const QImage unfocused = window->grab().toImage();
        makeActive(window);
        ASSERT_TRUE(control->hasFocus());

        const QRect ring = ringOf(control);
        const Band outer = measure(focused, unfocused, ring, 0);
        const Band inner = measure(focused, unfocused, ring, 2);
        EXPECT_TRUE(outer.clear() || inner.clear())
            << "outer band " << outer.againstUnfocused << ":1 against the unfocused pixels, " << outer.againstNeighbours
            << ":1 against its neighbours; inner band " << inner.againstUnfocused << ":1, " << inner.againstNeighbours
            << ":1";
        if (qobject_cast<QPushButton*>(control)) {
            const QRect face = ring.adjusted(4, 4, -4, -4);
            EXPECT_EQ(focused.copy(face), unfocused.copy(face));
        }
    };
    // The window system activates a window that shows.
    const auto switched = [] { QCoreApplication::processEvents(); };
    const auto tab = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); };

    Form1& f = form1();
    switched();
    expectRing("the exercise window at start", f.A);
    click(f.Command3);
    switched();
    Form2& title = form2();
    expectRing("the title window after ΕΠΙΣΤΡΟΦΗ", title.Command1);
    click(title.Command1);
    switched();
    expectRing("the exercise window after ΑΡΧΗ", f.Command3);

    for (QWidget* next : std::initializer_list<QWidget*>{f.Text2, f.Text3, f.A, f.B, f.Command1, f.C, f.Command2}) {
        tab();
        expectRing("Tab in the exercise window", next);
    }
    click(f.Text1->viewport());
    expectRing("a click into the instructions", f.Text1);

    click(f.Command3);
    switched();
    expectRing("the title window again", title.Command1);
    for (QWidget* next : std::initializer_list<QWidget*>{title.Command2, title.Text4}) {
        tab();
        expectRing("Tab in the title window", next);
    }
}

} // namespace
