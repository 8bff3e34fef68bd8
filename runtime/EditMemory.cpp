#include "EditMemory.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <functional>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

constexpr qsizetype undoLimit = 10000;

// glibc hands a large block's memory back to the system when the block is
// freed only above a size that it raises to that of each such block freed,
// up to 32 MB: once a long text has gone, the memory of the blocks after it
// stays with the program. At a fixed size it keeps handing memory back.
void keepLargeBlocksApart()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

// What a change removed and inserted: the characters between the start and
// the end that the texts before and after it share.
qsizetype changedCharacters(QStringView before, QStringView after)
{
    const qsizetype head =
        std::mismatch(before.begin(), before.end(), after.begin(), after.end()).first - before.begin();
    const qsizetype tail =
        std::mismatch(before.rbegin(), before.rend() - head, after.rbegin(), after.rend() - head).first -
        before.rbegin();
    return before.size() + after.size() - 2 * (head + tail);
}

bool typesText(const QKeyEvent& key)
{
    const QString text = key.text();
    return !text.isEmpty() && text.front().isPrint() && !(key.modifiers() & Qt::ControlModifier);
}

// Counts the characters the edits of a box change; once they pass the
// limit, undo starts afresh after the edit.
class EditMemory : public QObject {
public:
    explicit EditMemory(QObject* box) : QObject(box) { keepLargeBlocksApart(); }

protected:
    void changed(qsizetype characters)
    {
        changed_ += characters;
        if (changed_ <= undoLimit || restartQueued_)
            return;
        restartQueued_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                restartUndo();
                changed_ = 0;
                restartQueued_ = false;
            },
            Qt::QueuedConnection);
    }

    virtual void restartUndo() = 0;

private:
    qsizetype changed_ = 0;
    bool restartQueued_ = false;
};

// Qt's line edit takes a paste, a drop or a removal one character at a
// time; here a long one goes in as a new text.
class LineEditMemory final : public EditMemory {
public:
    explicit LineEditMemory(QLineEdit& box) : EditMemory(&box), box_(box), text_(box.text())
    {
        box.installEventFilter(this);
        connect(&box, &QLineEdit::textChanged, this, [this](const QString& text) {
            changed(changedCharacters(text_, text));
            text_ = text;
        });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            return keyPress(*static_cast<QKeyEvent*>(event));
        case QEvent::MouseButtonRelease:
            return middleClick(*static_cast<QMouseEvent*>(event));
        case QEvent::Drop:
            return drop(*static_cast<QDropEvent*>(event));
        case QEvent::ContextMenu:
            contextMenu(*static_cast<QContextMenuEvent*>(event));
            return true;
        default:
            return false;
        }
    }

    // setText forgets the undo steps; the cursor and the selection stay.
    void restartUndo() override
    {
        const int cursor = box_.cursorPosition();
        const int start = box_.selectionStart();
        const int length = box_.selectionLength();
        box_.setText(box_.text());
        if (length == 0)
            box_.setCursorPosition(cursor);
        else if (cursor == start)
            box_.setSelection(start + length, -length);
        else
            box_.setSelection(start, length);
    }

private:
    // Puts the text in place of the selection, or at the cursor, as a new
    // text when the change is longer than undo keeps; otherwise leaves the
    // change to Qt and returns false.
    bool replace(const QString& inserted)
    {
        const int removed = box_.selectionLength();
        if (inserted.size() + removed <= undoLimit)
            return false;
        const int start = removed > 0 ? box_.selectionStart() : box_.cursorPosition();
        QString text = box_.text();
        text.replace(start, removed, inserted);
        // Removed, a long text would leave its memory to the shorter one.
        text.squeeze();
        box_.setText(text);
        box_.setCursorPosition(start + inserted.size());
        return true;
    }

    bool cut()
    {
        if (box_.selectionLength() <= undoLimit)
            return false;
        box_.copy();
        return replace({});
    }

    // The keys as Qt's line edit reads them, for the stretch they remove.
    bool keyPress(const QKeyEvent& key)
    {
        if (key.matches(QKeySequence::Paste)) {
            const bool selection =
                key.key() == Qt::Key_Insert && key.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
            return replace(
                QGuiApplication::clipboard()->text(selection ? QClipboard::Selection : QClipboard::Clipboard));
        }
        const int length = box_.text().size();
        const int cursor = box_.cursorPosition();
        if (key.matches(QKeySequence::DeleteCompleteLine) && length > undoLimit) {
            box_.selectAll();
            return cut();
        }
        if (key.matches(QKeySequence::DeleteEndOfLine) && length - cursor > undoLimit) {
            box_.setSelection(cursor, length - cursor);
            return cut();
        }
        if (key.matches(QKeySequence::Cut))
            return cut();
        if (!box_.hasSelectedText()) {
            if (key.matches(QKeySequence::DeleteStartOfWord))
                box_.cursorWordBackward(true);
            else if (key.matches(QKeySequence::DeleteEndOfWord))
                box_.cursorWordForward(true);
        }
        if (key.matches(QKeySequence::Delete) || key.matches(QKeySequence::DeleteStartOfWord) ||
            key.matches(QKeySequence::DeleteEndOfWord) || key.key() == Qt::Key_Backspace)
            return replace({});
        // Typing over a long selection: the selection goes, then Qt types.
        if (typesText(key))
            replace({});
        return false;
    }

    bool middleClick(const QMouseEvent& mouse)
    {
        if (mouse.button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection())
            return false;
        box_.deselect();
        return replace(QGuiApplication::clipboard()->text(QClipboard::Selection));
    }

    // A long text dropped from elsewhere goes in where it is dropped,
    // selected, as Qt's own drop leaves it.
    bool drop(QDropEvent& event)
    {
        const QString dropped = event.mimeData()->text();
        if (event.source() == &box_ || dropped.size() <= undoLimit)
            return false;
        box_.setCursorPosition(box_.cursorPositionAt(event.position().toPoint()));
        const int start = box_.cursorPosition();
        replace(dropped);
        box_.setSelection(start, dropped.size());
        event.acceptProposedAction();
        // Hides the caret the drag showed.
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(&box_, &leave);
        return true;
    }

    // The standard menu, with Cut, Paste and Delete taking long texts as
    // the keys do.
    void contextMenu(const QContextMenuEvent& event)
    {
        QMenu* menu = box_.createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        for (QAction* action : menu->actions()) {
            const QString label = action->text().section(u'\t', 0, 0);
            std::function<void()> take;
            if (label == QLineEdit::tr("Cu&t"))
                take = [this] {
                    if (!cut())
                        box_.cut();
                };
            else if (label == QLineEdit::tr("&Paste"))
                take = [this] {
                    if (!replace(QGuiApplication::clipboard()->text()))
                        box_.paste();
                };
            else if (label == QLineEdit::tr("Delete"))
                take = [this] {
                    if (!replace({}))
                        box_.del();
                };
            else
                continue;
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, take);
        }
        menu->popup(event.globalPos());
    }

    QLineEdit& box_;
    QString text_;
};

// A box of several lines keeps one undo step per edit, but its document
// keeps every text an edit removed until it is cleared: only removed
// characters count.
class PlainTextMemory final : public EditMemory {
public:
    explicit PlainTextMemory(QPlainTextEdit& box) : EditMemory(&box), box_(box)
    {
        connect(
            box.document(), &QTextDocument::contentsChange, this, [this](int, int removed, int) { changed(removed); });
    }

protected:
    // The text again in a cleared document, with the cursor, the selection
    // and the scrolling where they were.
    void restartUndo() override
    {
        const int anchor = box_.textCursor().anchor();
        const int position = box_.textCursor().position();
        const int vertical = box_.verticalScrollBar()->value();
        const int horizontal = box_.horizontalScrollBar()->value();
        box_.setPlainText(box_.toPlainText());
        QTextCursor cursor = box_.textCursor();
        cursor.setPosition(anchor);
        cursor.setPosition(position, QTextCursor::KeepAnchor);
        box_.setTextCursor(cursor);
        box_.verticalScrollBar()->setValue(vertical);
        box_.horizontalScrollBar()->setValue(horizontal);
    }

private:
    QPlainTextEdit& box_;
};

} // namespace

void boundEditMemory(QLineEdit& box)
{
    new LineEditMemory(box);
}

void boundEditMemory(QPlainTextEdit& box)
{
    new PlainTextMemory(box);
}
