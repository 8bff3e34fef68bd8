// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramFixture.h"

#include "WindowBuilder.h"

#include <QImage>

namespace {

QImage drawn(QWidget& widget)
{
    return widget.grab().toImage();
}

// Whether the box shows `first` at its start: where a box of the same look
// holding `first` and then only spaces, too many to fit, draws `first`, the
// box draws the same pixels.
::testing::AssertionResult showsFirst(QLineEdit& box, const QString& first)
{
    TextBox reference(box.parentWidget());
    reference.setPalette(box.palette());
    reference.setFont(box.font());
    reference.setAlignment(box.alignment());
    reference.resize(box.size());
    const QImage empty = drawn(reference);
    reference.setText(first + QString(100, u' '));
    reference.setCursorPosition(0);
    const QImage alone = drawn(reference);
    const QImage shown = drawn(box);
    int glyphEnd = 0;
    for (int x = 0; x < alone.width(); ++x) {
        for (int y = 0; y < alone.height(); ++y) {
            if (alone.pixel(x, y) != empty.pixel(x, y))
                glyphEnd = x + 1;
        }
    }
    if (glyphEnd == 0)
        return ::testing::AssertionFailure() << "the reference draws nothing";
    if (shown.size() != alone.size())
        return ::testing::AssertionFailure() << "the box is drawn at another size";
    for (int x = 0; x < glyphEnd; ++x) {
        for (int y = 0; y < alone.height(); ++y) {
            if (shown.pixel(x, y) != alone.pixel(x, y))
                return ::testing::AssertionFailure()
                       << box.objectName().toStdString() << " showing \"" << box.text().toStdString()
                       << "\" differs at (" << x << "," << y << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

using TextStart = Program;

// A tally wider than its box shows its first digits, and stays exact.
TEST_F(TextStart, TalliesShowTheirFirstDigit)
{
    Form1& f = form1();
    answer("2");
    for (int i = 0; i < 32766; ++i)
        f.Command1_Click();
    check();
    EXPECT_EQ(f.Text2->text(), "32767");
    EXPECT_TRUE(showsFirst(*f.Text2, "3"));

    const char* tallies[] = {"1000", "9996", "32758"};
    for (const char* tally : tallies) {
        runtime.SetText(*f.Text3, tally);
        EXPECT_TRUE(showsFirst(*f.Text3, QString(tally).left(1)));
    }
}

// A number typed into a tally box shows its start once the pupil moves on.
TEST_F(TextStart, ABoxLeftShowsItsStart)
{
    Form1& f = form1();
    makeActive(&f);
    f.Text2->setFocus();
    type(f.Text2, "123456789");
    QTest::keyClick(f.Text2, Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), f.Text2);
    EXPECT_TRUE(showsFirst(*f.Text2, "1"));
}

TEST(TextStartOfABuiltWindow, ALongTextShowsItsStartAtFirstView)
{
    const ControlDescription controls[] = {
        {.name = "Narrow", .kind = ControlKind::TextBox, .width = 615, .height = 495, .text = u"32767 and more"},
    };
    const WindowDescription description{
        .name = "Built", .clientWidth = 1500, .clientHeight = 1000, .controls = controls};
    VirtualClock clock;
    QWidget window;
    buildWindow(window, description, clock);
    EXPECT_TRUE(showsFirst(*window.findChild<TextBox*>("Narrow"), "3"));
}

} // namespace
