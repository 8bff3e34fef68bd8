// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Text that the look-alikes lack, pasted into the windows' boxes, is drawn by
// whichever installed font has it, as in any Qt program.

#include "ProgramFixture.h"

#include <QClipboard>
#include <QGlyphRun>
#include <QTextLayout>

namespace {

using PastedText = Program;

QImage afterPasting(QWidget* box, const QString& text)
{
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->clear();
    else
        qobject_cast<QPlainTextEdit*>(box)->clear();
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    return box->grab().toImage();
}

// Whether every character of the text has a glyph in the font Qt lays it
// out with, its own or a fall-back.
bool hasEveryGlyph(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return !runs.isEmpty() && std::all_of(runs.begin(), runs.end(), [](const QGlyphRun& run) {
        const QList<quint32> glyphs = run.glyphIndexes();
        return std::find(glyphs.begin(), glyphs.end(), 0u) == glyphs.end();
    });
}

// A character that no installed font has, which Qt draws as the box of a
// missing glyph: a digit of a script that few fonts cover. (Qt draws nothing
// for an unassigned or private character.)
QString uncoveredCharacter(const QFont& font)
{
    for (char32_t digit : {U'\U0001D2E0', U'\U00010D30', U'\U0001E950'}) {
        const QString text = QString::fromUcs4(&digit, 1);
        if (!hasEveryGlyph(text, font))
            return text;
    }
    return {};
}

TEST_F(PastedText, CharactersTheLookAlikesLackAreDrawnAsGlyphs)
{
    const struct {
        const char* what;
        QString text;
    } texts[] = {
        {"Chinese", QStringLiteral("中文")},
        {"Arabic-Indic digits", QStringLiteral("٠١٢٣")},
    };
    for (QWidget* box : {static_cast<QWidget*>(form1().B), static_cast<QWidget*>(form1().Text1)}) {
        const QString uncovered = uncoveredCharacter(box->font());
        ASSERT_FALSE(uncovered.isEmpty()) << "an installed font has every reference character";
        const QImage empty = afterPasting(box, {});
        for (const auto& t : texts) {
            SCOPED_TRACE(box->objectName().toStdString() + ", " + t.what);
            EXPECT_TRUE(hasEveryGlyph(t.text, box->font()));
            const QImage drawn = afterPasting(box, t.text);
            EXPECT_TRUE(drawn != empty) << "nothing drawn";
            EXPECT_TRUE(drawn != afterPasting(box, uncovered.repeated(t.text.toUcs4().size())))
                << "drawn as missing glyphs";
        }
    }
}

// An accent pasted apart from its letter sits on the letter, as the letter
// with its accent in one character does.
TEST_F(PastedText, CombiningMarksSitOnTheirLetters)
{
    for (QWidget* box : {static_cast<QWidget*>(form1().B), static_cast<QWidget*>(form1().Text1)}) {
        SCOPED_TRACE(box->objectName().toStdString());
        EXPECT_TRUE(afterPasting(box, QStringLiteral("\u03B1\u0301")) == afterPasting(box, QStringLiteral("\u03AC")));
    }
}

} // namespace
