#include "ProgramFixture.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>

namespace {

// Longer than a box keeps undo for.
const QString longText(20000, u'7');

void chooseFromMenu(QLineEdit* box, const QString& label)
{
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(box, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions()) {
        if (action->text().section(u'\t', 0, 0) == label)
            action->trigger();
    }
    menu->close();
}

// Dropped at the end of the box's text.
void drop(QLineEdit* box, const QString& text)
{
    QMimeData data;
    data.setText(text);
    const QPoint end(box->width() - 3, box->height() / 2);
    QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(box, &enter);
    QDropEvent event(end, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(box, &event);
}

struct Way {
    const char* name;
    void (*edit)(QLineEdit* box, const QString& text);
};

const Way waysIn[] = {
    {"Ctrl+V",
     [](QLineEdit* box, const QString& text) {
         QApplication::clipboard()->setText(text);
         QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
     }},
    {"Shift+Insert",
     [](QLineEdit* box, const QString& text) {
         QApplication::clipboard()->setText(text);
         QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
     }},
    {"the menu's Paste",
     [](QLineEdit* box, const QString& text) {
         QApplication::clipboard()->setText(text);
         chooseFromMenu(box, QLineEdit::tr("&Paste"));
     }},
    {"a drop", drop},
};

using EditMemory = Program;

// A paste or drop too long for undo goes in whole, as one change without
// undo; a short one can be undone as before.
TEST_F(EditMemory, PastesAndDropsGoInWholeAndOnlyShortOnesCanBeUndone)
{
    TextBox* box = form1().C;
    for (const Way& way : waysIn) {
        for (const QString& text : {longText, QStringLiteral("34")}) {
            SCOPED_TRACE(std::string(way.name) + " of " + std::to_string(text.size()) + " characters");
            box->setText("10");
            way.edit(box, text);
            EXPECT_EQ(box->text(), "10" + text);
            EXPECT_EQ(box->isUndoAvailable(), text.size() == 2);
            box->undo();
            EXPECT_EQ(box->text(), text.size() == 2 ? "10" : "10" + text);
        }
    }
}

// A long selection goes as one change, and undo does not bring it back.
TEST_F(EditMemory, ALongSelectionGoesWithoutUndo)
{
    struct Removal {
        const char* name;
        void (*edit)(QLineEdit* box);
        const char* left;
        bool copies;
    } removals[] = {
        {"Backspace", [](QLineEdit* box) { QTest::keyClick(box, Qt::Key_Backspace); }, "", false},
        {"Delete", [](QLineEdit* box) { QTest::keyClick(box, Qt::Key_Delete); }, "", false},
        {"Ctrl+X", [](QLineEdit* box) { QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier); }, "", true},
        {"the menu's Cut", [](QLineEdit* box) { chooseFromMenu(box, QLineEdit::tr("Cu&t")); }, "", true},
        {"the menu's Delete", [](QLineEdit* box) { chooseFromMenu(box, QLineEdit::tr("Delete")); }, "", false},
        {"typing over it", [](QLineEdit* box) { QTest::keyClicks(box, "3"); }, "3", false},
        {"Ctrl+Backspace after one long word",
         [](QLineEdit* box) {
             box->end(false);
             QTest::keyClick(box, Qt::Key_Backspace, Qt::ControlModifier);
         },
         "",
         false},
    };
    TextBox* box = form1().C;
    for (const Removal& removal : removals) {
        SCOPED_TRACE(removal.name);
        QApplication::clipboard()->clear();
        box->setText(longText);
        box->selectAll();
        removal.edit(box);
        EXPECT_EQ(box->text(), removal.left);
        EXPECT_EQ(QApplication::clipboard()->text(), removal.copies ? longText : QString());
        box->undo();
        EXPECT_EQ(box->text(), "");
    }
}

// Many short edits: once they add up to more than undo keeps, undo starts
// afresh, with the text, the cursor and the selection as they were.
TEST_F(EditMemory, UndoStartsAfreshAfterManyEdits)
{
    TextBox* box = form1().B;
    box->setFocus();
    QApplication::clipboard()->setText(QString(900, u'5'));
    for (int paste = 0; paste < 12; ++paste)
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(box->isUndoAvailable());
    box->setSelection(1000, -10);
    QCoreApplication::processEvents();
    EXPECT_FALSE(box->isUndoAvailable());
    EXPECT_EQ(box->text(), QString(12 * 900, u'5'));
    EXPECT_EQ(box->cursorPosition(), 990);
    EXPECT_EQ(box->selectionStart(), 990);
    EXPECT_EQ(box->selectionLength(), 10);
}

// The instructions keep a long paste for undo, but forget a long text
// removed, keeping the cursor and the selection where they were.
TEST_F(EditMemory, TheInstructionsForgetALongRemovedText)
{
    QPlainTextEdit* box = form1().Text1;
    const QString instructions = box->toPlainText();
    box->moveCursor(QTextCursor::End);
    QApplication::clipboard()->setText(longText);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(box->toPlainText(), instructions + longText);
    EXPECT_TRUE(box->document()->isUndoAvailable());

    QTextCursor cursor = box->textCursor();
    cursor.setPosition(instructions.size(), QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);
    QTest::keyClick(box, Qt::Key_Delete);
    cursor.setPosition(20);
    cursor.setPosition(10, QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);
    QCoreApplication::processEvents();
    EXPECT_EQ(box->toPlainText(), instructions);
    EXPECT_FALSE(box->document()->isUndoAvailable());
    EXPECT_EQ(box->textCursor().anchor(), 20);
    EXPECT_EQ(box->textCursor().position(), 10);
}

} // namespace
