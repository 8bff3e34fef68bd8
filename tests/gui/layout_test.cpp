// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramFixture.h"

#include "Descriptions.h"
#include "WindowBuilder.h"

#include <QFontInfo>
#include <QGlyphRun>
#include <QImage>
#include <QTextLayout>

namespace {

// A pixel of the window as drawn, in its own coordinates.
QColor pixelAt(QWidget& window, int x, int y)
{
    return window.grab().toImage().pixelColor(x, y);
}

bool near(QColor actual, QRgb expected, int tolerance = 0)
{
    const QColor e = QColor::fromRgb(expected);
    return std::abs(actual.red() - e.red()) <= tolerance && std::abs(actual.green() - e.green()) <= tolerance &&
           std::abs(actual.blue() - e.blue()) <= tolerance;
}

struct Probe {
    const char* what;
    int x, y;
    QRgb colour;
    int tolerance = 0;
};

void expectProbes(QWidget& window, std::initializer_list<Probe> probes)
{
    const QImage image = window.grab().toImage();
    for (const Probe& p : probes) {
        const QColor actual = image.pixelColor(p.x, p.y);
        EXPECT_TRUE(near(actual, p.colour, p.tolerance))
            << p.what << " at (" << p.x << "," << p.y << ") is " << actual.name().toStdString();
    }
}

constexpr QRgb lightGreen = 0x80FF80;
constexpr QRgb lightYellow = 0xFFFF80;
constexpr QRgb paleYellow = 0xFFFFC0;
constexpr QRgb blue = 0x0000FF;
constexpr QRgb frameBlue = 0xC0C0FF;
constexpr QRgb frameOrange = 0xC04000;

using Layout = Program;

TEST_F(Layout, WindowsHaveTheirDesignedClientSizeTitleAndFixedFrame)
{
    EXPECT_EQ(form1().size(), QSize(685, 535));
    EXPECT_EQ(form1().windowTitle().trimmed(), "");
    EXPECT_EQ(form1().minimumSize(), form1().maximumSize());
    Form2& title = toTitle();
    EXPECT_EQ(title.size(), QSize(700, 561));
    EXPECT_EQ(title.windowTitle(), "Form2");
    EXPECT_EQ(title.minimumSize(), title.maximumSize());
}

TEST_F(Layout, ExerciseWindowFirstView)
{
    expectProbes(form1(),
                 {
                     {"window background", 3, 3, lightGreen},
                     {"inside A", 110, 236, blue},
                     {"inside B", 290, 236, blue},
                     {"credits label edge", 66, 60, lightYellow},
                     {"empty banner", 140, 180, lightYellow},
                     {"banner frame over the banner's top edge", 200, 144, frameBlue},
                     {"banner frame above the banner", 200, 143, frameBlue},
                     {"banner frame's right side beyond the banner", 327, 170, frameBlue},
                     {"window between banner and its right frame", 325, 170, lightGreen},
                     {"empty puppy area shows the window", 500, 150, lightGreen},
                     {"puppy frame", 500, 96, frameBlue},
                     {"empty strip shows the window", 200, 100, lightGreen},
                     {"new-attempt button face", 76, 300, lightYellow},
                     {"check button face", 380, 332, lightYellow},
                     {"return button face", 564, 300, lightYellow},
                     {"instructions box", 640, 500, paleYellow},
                     {"plus sign's label", 213, 250, lightGreen},
                 });
}

TEST_F(Layout, HiddenControlsAreNeverDrawn)
{
    correctAnswer();
    advance(1000);
    expectProbes(form1(),
                 {
                     {"where Image1 and Image2 lie", 20, 270, lightGreen},
                     {"where the strip frames lie", 20, 130, lightGreen},
                     {"where Label6 and Label7 lie over the instructions", 575, 470, paleYellow},
                 });
    Form2& title = toTitle();
    expectProbes(title,
                 {
                     {"where a lies", 40, 300, lightGreen},
                     {"where b lies", 600, 300, lightGreen},
                     {"where Text2 lies", 30, 520, lightGreen},
                     {"where Text3 lies", 600, 540, lightGreen},
                 });
}

TEST_F(Layout, BannerLooks)
{
    correctAnswer();
    EXPECT_TRUE(near(pixelAt(form1(), 135, 150), 0x00FF00));
    wrongAnswer();
    EXPECT_TRUE(near(pixelAt(form1(), 135, 150), 0xFF0000));
    // The frame stays over the coloured banner.
    EXPECT_TRUE(near(pixelAt(form1(), 200, 144), frameBlue));
}

TEST_F(Layout, FramesAreDrawnOverTheEdgesOfThePictures)
{
    wrongAnswer(); // the still puppies in Image3
    ASSERT_FALSE(form1().Image3->picture().isNull());
    expectProbes(form1(),
                 {
                     {"Image3 top edge", 500, 96, frameBlue},
                     {"Image3 right edge", 576, 150, frameBlue},
                     {"Image3 bottom edge", 500, 208, frameBlue},
                     {"Image3 left edge", 432, 150, frameBlue},
                 });
    Form2& title = toTitle();
    ASSERT_FALSE(title.c->picture().isNull());
    expectProbes(title,
                 {
                     {"c top edge", 300, 168, frameOrange},
                     {"c right edge, inside the picture", 512, 300, frameOrange},
                     {"c bottom edge", 300, 440, frameOrange},
                     {"c left edge", 176, 300, frameOrange},
                     {"frame corner", 512, 440, frameOrange},
                 });
}

TEST_F(Layout, AnImageWithAPictureShowsItStretchedOverItsRectangle)
{
    wrongAnswer();
    const QImage window = form1().grab().toImage();
    // Image3 is 145 by 113 pixels at (432, 96): nothing of the window's
    // green shows inside it, whatever the picture's own size.
    int green = 0;
    for (int y = 100; y < 205; y += 4) {
        for (int x = 436; x < 573; x += 4)
            green += near(window.pixelColor(x, y), lightGreen, 8);
    }
    EXPECT_LT(green, 5);
}

TEST_F(Layout, TabOrderOfTheExerciseWindow)
{
    Form1& f = form1();
    makeActive(&f);
    EXPECT_EQ(f.focusWidget(), f.A);
    const QWidget* order[] = {f.B, f.Command1, f.C, f.Command2, f.Command3, f.Text2, f.Text3, f.A, f.B};
    for (const QWidget* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
    const QWidget* backwards[] = {f.A, f.Text3, f.Text2};
    for (const QWidget* next : backwards) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
}

TEST_F(Layout, InstructionsTakeTheFocusOnlyByAClickAndTabLeavesThem)
{
    Form1& f = form1();
    makeActive(&f);
    click(f.Text1->viewport());
    EXPECT_EQ(QApplication::focusWidget(), f.Text1);
    const QString before = f.Text1->toPlainText();
    QTest::keyClick(f.Text1, Qt::Key_Tab);
    EXPECT_EQ(f.Text1->toPlainText(), before);
    EXPECT_NE(QApplication::focusWidget(), f.Text1);
}

TEST_F(Layout, TabOrderOfTheTitleWindow)
{
    Form2& title = toTitle();
    makeActive(&title);
    EXPECT_EQ(title.focusWidget(), title.Command1);
    const QWidget* order[] = {title.Command2, title.Text4, title.Command1};
    for (const QWidget* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
}

TEST_F(Layout, KeyboardAlonePressesTheFocusedButton)
{
    Form1& f = form1();
    makeActive(&f);
    f.Command2->setFocus();
    QTest::keyClick(f.Command2, Qt::Key_Space);
    EXPECT_EQ(f.A->text(), "8");
    f.Command2->setFocus();
    QTest::keyClick(f.Command2, Qt::Key_Return);
    EXPECT_EQ(f.A->text(), "5");
    type(f.B, "5");
    f.Command1->setFocus();
    QTest::keyClick(f.Command1, Qt::Key_Enter);
    EXPECT_EQ(f.Text2->text(), "1");
}

// Every text of both windows renders with the look-alike fonts and no
// missing glyph.
TEST_F(Layout, EveryTextRendersWhole)
{
    toTitle();
    for (QWidget* window : {static_cast<QWidget*>(&form1()), static_cast<QWidget*>(&form2())}) {
        for (QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            QString text;
            if (auto* label = qobject_cast<QLabel*>(control))
                text = label->text();
            else if (auto* box = qobject_cast<QLineEdit*>(control))
                text = box->text();
            else if (auto* lines = qobject_cast<QPlainTextEdit*>(control))
                text = lines->toPlainText();
            else if (auto* button = qobject_cast<QPushButton*>(control))
                text = button->text();
            if (text.isEmpty())
                continue;
            QTextLayout layout(text, control->font());
            layout.beginLayout();
            while (layout.createLine().isValid()) {}
            layout.endLayout();
            for (const QGlyphRun& run : layout.glyphRuns()) {
                for (quint32 glyph : run.glyphIndexes())
                    EXPECT_NE(glyph, 0u) << control->objectName().toStdString() << ": " << text.toStdString();
            }
        }
    }
}

TEST_F(Layout, DesignFontsMapToGreekLookAlikesAtTheirPixelSizes)
{
    struct Case {
        FontDescription font;
        const char* family;
        int pixels;
    } cases[] = {
        {{u"MS Sans Serif", 8.25, 700}, "Liberation Sans", 11},
        {{u"MS Sans Serif", 13.5, 700}, "Liberation Sans", 18},
        {{u"Palatino Linotype", 14.25, 700}, "P052", 19},
        {{u"Palatino Linotype", 15.75, 700, true}, "P052", 21},
        {{u"Monotype Corsiva", 18, 700, true}, "Z003", 24},
        {{u"Palatino Linotype", 24, 400}, "P052", 32},
    };
    for (const Case& k : cases) {
        const QFontInfo info(toQFont(k.font));
        // Both the OpenType and the Type 1 files of a URW family may serve.
        EXPECT_TRUE(info.family().startsWith(k.family)) << info.family().toStdString();
        EXPECT_EQ(info.pixelSize(), k.pixels) << k.family;
    }
}

// Z003 has no bold face: the credits line is bold only if Qt draws it from
// the OpenType file, which it can embolden.
TEST_F(Layout, TheCreditsLineIsDrawnBold)
{
    Label& credits = *form1().Label5;
    const QColor background = credits.palette().color(QPalette::Window);
    const auto ink = [&credits, background] {
        const QImage image = credits.grab().toImage();
        qint64 sum = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                sum += std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) +
                       std::abs(c.blue() - background.blue());
            }
        }
        return sum;
    };
    ASSERT_TRUE(credits.font().bold());
    const qint64 bold = ink();
    QFont regular = credits.font();
    regular.setWeight(QFont::Normal);
    credits.setFont(regular);
    EXPECT_GT(bold, ink() * 11 / 10);
}

// As the design tool gives every window: MS Sans Serif 8, here in its look-alike.
TEST_F(Layout, ControlsOfAWindowWithoutAFontUseTheDesignedDefault)
{
    const QFontInfo info(toTitle().Text2->font());
    EXPECT_EQ(info.family(), "Liberation Sans");
    EXPECT_EQ(info.pixelSize(), 11);
    EXPECT_FALSE(info.bold());
}

TEST_F(Layout, ControlsWithoutAFontOfTheirOwnUseTheWindowFont)
{
    const QFont windowFont = form1().font();
    EXPECT_EQ(windowFont.pixelSize(), 18);
    EXPECT_TRUE(windowFont.bold());
    for (QWidget* control : {static_cast<QWidget*>(form1().Label3),
                             static_cast<QWidget*>(form1().Label4),
                             static_cast<QWidget*>(form1().Text2),
                             static_cast<QWidget*>(form1().Text3)})
        EXPECT_EQ(control->font(), windowFont) << control->objectName().toStdString();
}

// The instructions keep every space of their ten lines.
TEST_F(Layout, InstructionsKeepTheirLines)
{
    const QStringList lines = form1().Text1->toPlainText().split('\n');
    ASSERT_EQ(lines.size(), 11); // the last line break opens an empty line
    const std::pair<int, int> spaces[] = {
        {0, 4}, {1, 0}, {0, 1}, {0, 61}, {0, 4}, {23, 0}, {141, 0}, {51, 0}, {119, 0}, {32, 0}};
    for (int i = 0; i < 10; ++i) {
        const QString& line = lines[i];
        const qsizetype lead = line.size() - QString(line).remove(QRegularExpression("^ +")).size();
        const qsizetype trail = line.size() - QString(line).remove(QRegularExpression(" +$")).size();
        if (line.trimmed().isEmpty()) {
            EXPECT_EQ(line.size(), spaces[i].first) << "line " << i + 1;
        } else {
            EXPECT_EQ(lead, spaces[i].first) << "line " << i + 1;
            EXPECT_EQ(trail, spaces[i].second) << "line " << i + 1;
        }
    }
    EXPECT_TRUE(lines[2].contains(QString::fromUtf8("κάνουμε  κλικ")));
    EXPECT_TRUE(lines[9].endsWith("@example.org"));
}

} // namespace
