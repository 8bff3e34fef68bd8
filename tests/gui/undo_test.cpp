// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramFixture.h"

#include <QClipboard>
#include <QMimeData>
#include <QScrollBar>
#include <QTextDocument>

namespace {

// The one-line boxes and the box of several lines, driven alike.
QString textOf(QWidget* box)
{
    if (auto* line = qobject_cast<QLineEdit*>(box))
        return line->text();
    return qobject_cast<QPlainTextEdit*>(box)->toPlainText();
}

// As the program sets a text: undo starts afresh, the cursor at the end.
void setText(QWidget* box, const QString& text)
{
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        line->setText(text);
        return;
    }
    auto* lines = qobject_cast<QPlainTextEdit*>(box);
    lines->setPlainText(text);
    lines->moveCursor(QTextCursor::End);
}

void key(QWidget* box, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(box, key, modifiers);
}

void paste(QWidget* box, const QString& text)
{
    QApplication::clipboard()->setText(text);
    key(box, Qt::Key_V, Qt::ControlModifier);
}

// Far longer than what a pupil types.
const QString longText(10001, u'3');

struct Edit {
    const char* name;
    const char* before;
    void (*edit)(QWidget* box);
    QString after;
};

const Edit edits[] = {
    {"Ctrl+Backspace after a short word",
     "10 34",
     [](QWidget* box) { key(box, Qt::Key_Backspace, Qt::ControlModifier); },
     "10 "},
    {"a typed digit", "10", [](QWidget* box) { QTest::keyClicks(box, "5"); }, "105"},
    {"a long paste after the text", "7", [](QWidget* box) { paste(box, longText); }, "7" + longText},
    {"a long paste over the selected text",
     "7",
     [](QWidget* box) {
         key(box, Qt::Key_A, Qt::ControlModifier);
         paste(box, longText);
     },
     longText},
};

using Undo = Program;

// Each edit does what Qt's boxes do, and Ctrl+Z brings back the text as it
// was before it.
TEST_F(Undo, CtrlZTakesBackTheLastEdit)
{
    Form1& form = form1();
    makeActive(&form);
    for (QWidget* box : std::initializer_list<QWidget*>{form.A, form.B, form.C, form.Text1}) {
        box->setFocus();
        for (const Edit& edit : edits) {
            SCOPED_TRACE(box->objectName().toStdString() + ": " + edit.name);
            setText(box, edit.before);
            edit.edit(box);
            EXPECT_EQ(textOf(box), edit.after);
            key(box, Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(textOf(box), edit.before);
            QCoreApplication::processEvents();
        }
    }
}

// Lines pasted into the instructions by mistake.
QString pastedLines(int characters)
{
    QString text;
    for (int line = 0; text.size() < characters; ++line)
        text += QStringLiteral("\nline %1 of a text pasted by mistake").arg(line);
    return text.left(characters);
}

void selectLast(QPlainTextEdit* box, int characters)
{
    QTextCursor cursor = box->textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, characters);
    box->setTextCursor(cursor);
}

struct Removal {
    const char* name;
    // Leaves the box with `kept`, after removing `pasted` from its end.
    void (*edit)(QPlainTextEdit* box, const QString& kept, const QString& pasted);
};

const Removal removals[] = {
    {"one long removal",
     [](QPlainTextEdit* box, const QString& kept, const QString& pasted) {
         box->setPlainText(kept + pasted);
         selectLast(box, pasted.size());
         key(box, Qt::Key_Delete);
     }},
    {"short removals that add up",
     [](QPlainTextEdit* box, const QString& kept, const QString& pasted) {
         box->setPlainText(kept + pasted);
         for (int part = 0; part < 3; ++part) {
             selectLast(box, pasted.size() / 3);
             key(box, Qt::Key_Backspace);
         }
     }},
    {"Ctrl+Z after a long paste",
     [](QPlainTextEdit* box, const QString& kept, const QString& pasted) {
         box->setPlainText(kept);
         box->moveCursor(QTextCursor::End);
         paste(box, pasted);
         key(box, Qt::Key_Z, Qt::ControlModifier);
     }},
};

// Scrolled to the 21st line, with a backward selection.
void placeCursorAndScroll(QPlainTextEdit* box)
{
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(600);
    cursor.setPosition(580, QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);
    box->verticalScrollBar()->setValue(20);
}

// Once the edits have removed more text than undo keeps, undo starts afresh
// in a new document, and nothing the pupil sees changes: the text, the
// cursor, the selection, the scrolling, the pixels. Undo goes on with the
// next edit.
TEST_F(Undo, TheInstructionsStartUndoAfreshOnceMuchTextIsRemoved)
{
    QPlainTextEdit* box = form1().Text1;
    QString kept;
    for (int line = 0; line < 60; ++line)
        kept += QStringLiteral("line %1 of the instructions\n").arg(line);
    box->setPlainText(kept);
    placeCursorAndScroll(box);
    const QImage shown = box->grab().toImage();
    const qsizetype documents = box->findChildren<QTextDocument*>().size();

    const QString pasted = pastedLines(12000);
    for (const Removal& removal : removals) {
        SCOPED_TRACE(removal.name);
        removal.edit(box, kept, pasted);
        ASSERT_EQ(box->toPlainText(), kept);
        placeCursorAndScroll(box);
        const QTextDocument* document = box->document();
        ASSERT_TRUE(document->isUndoAvailable() || document->isRedoAvailable());

        QCoreApplication::processEvents();
        EXPECT_FALSE(box->document()->isUndoAvailable() || box->document()->isRedoAvailable());
        EXPECT_EQ(box->toPlainText(), kept);
        EXPECT_EQ(box->textCursor().anchor(), 600);
        EXPECT_EQ(box->textCursor().position(), 580);
        EXPECT_EQ(box->verticalScrollBar()->value(), 20);
        EXPECT_EQ(box->grab().toImage(), shown);
        EXPECT_EQ(box->findChildren<QTextDocument*>().size(), documents);

        box->moveCursor(QTextCursor::End);
        QTest::keyClicks(box, "5");
        key(box, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(box->toPlainText(), kept);
    }
}

// A copy of the instructions' selection is its plain text, one line break
// for each.
TEST_F(Undo, TheInstructionsCopyTheirSelectionAsPlainText)
{
    QPlainTextEdit* box = form1().Text1;
    box->setPlainText(QStringLiteral("first line\nsecond line\nthird"));
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(6);
    cursor.setPosition(17, QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);
    key(box, Qt::Key_C, Qt::ControlModifier);
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    EXPECT_EQ(copied->text(), QStringLiteral("line\nsecond"));
    EXPECT_EQ(copied->formats(), QStringList{QStringLiteral("text/plain")});
}

} // namespace
