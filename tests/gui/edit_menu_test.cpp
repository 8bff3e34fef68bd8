// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramFixture.h"

#include <QKeySequence>
#include <QMenu>
#include <QRegularExpression>

#include <memory>
#include <set>

namespace {

using EditMenu = Program;

std::unique_ptr<QMenu> editMenu(QWidget* box)
{
    if (auto* line = qobject_cast<QLineEdit*>(box))
        return std::unique_ptr<QMenu>(line->createStandardContextMenu());
    return std::unique_ptr<QMenu>(qobject_cast<QPlainTextEdit*>(box)->createStandardContextMenu());
}

// The edit menu that a right click opens in a text box is Greek whatever
// the desktop's language. Each entry that Qt gives a letter to pick it by
// has a Greek letter of its own, and the standard shortcuts still show.
TEST_F(EditMenu, SpeaksGreek)
{
    const QString shortcuts[] = {QKeySequence(QKeySequence::Undo).toString(QKeySequence::NativeText),
                                 QKeySequence(QKeySequence::Redo).toString(QKeySequence::NativeText),
                                 QKeySequence(QKeySequence::Cut).toString(QKeySequence::NativeText),
                                 QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText),
                                 QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText),
                                 QKeySequence(QKeySequence::SelectAll).toString(QKeySequence::NativeText)};
    const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    for (QWidget* box : {static_cast<QWidget*>(form1().A), static_cast<QWidget*>(form1().Text1)}) {
        SCOPED_TRACE(box->objectName().toStdString());
        const auto menu = editMenu(box);
        std::set<QString> shown;
        std::set<int> letters;
        int entries = 0;
        for (const QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            ++entries;
            const QString label = action->text().section(u'\t', 0, 0);
            EXPECT_FALSE(label.isEmpty());
            EXPECT_FALSE(label.contains(latin)) << label.toStdString();
            if (action->text().contains(u'\t'))
                shown.insert(action->text().section(u'\t', 1));
            const QKeySequence mnemonic = QKeySequence::mnemonic(label);
            if (mnemonic.isEmpty())
                continue;
            const int letter = mnemonic[0].key();
            EXPECT_EQ(QChar(letter).script(), QChar::Script_Greek) << label.toStdString();
            EXPECT_TRUE(letters.insert(letter).second) << label.toStdString() << " repeats its letter";
        }
        EXPECT_EQ(entries, 7);
        EXPECT_EQ(letters.size(), 5u); // undo, redo, cut, copy, paste
        for (const QString& shortcut : shortcuts)
            EXPECT_EQ(shown.count(shortcut), 1u) << shortcut.toStdString();
    }
}

} // namespace
