// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Controls.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QPlainTextDocumentLayout>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <limits>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

constexpr int ringBand = 2;

// Some pages of text: what the removed text that a box of several lines
// keeps for undo may add up to.
constexpr qsizetype removedUndoKeeps = 10000;

void fillBand(QPainter& painter, const QRect& outer, const QColor& color)
{
    const QRect inner = outer.adjusted(ringBand, ringBand, -ringBand, -ringBand);
    for (const QRect& part : QRegion(outer).subtracted(inner))
        painter.fillRect(part, color);
}

// The focus ring over the outermost pixels of a control, black outside and
// white inside: one of the two stands out on every colour of the windows.
// The style would show its own only after a Tab, and faintly.
void drawFocusRing(QPainter& painter, const QRect& rect)
{
    fillBand(painter, rect, Qt::black);
    fillBand(painter, rect.adjusted(ringBand, ringBand, -ringBand, -ringBand), Qt::white);
}

} // namespace

Label::Label(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAutoFillBackground(true);
    setAlignment(Qt::AlignTop | Qt::AlignLeft);
}

TextBox::TextBox(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignTop | Qt::AlignLeft);
    // Qt would cut a text at 32767 characters; a text box here keeps whatever is typed or pasted.
    setMaxLength(std::numeric_limits<int>::max());
}

void TextBox::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void TextBox::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (hasFocus()) {
        QPainter painter(this);
        drawFocusRing(painter, rect());
    }
}

// Leaving the box for another control shows its start; a window that only
// loses the activation, or a menu that opens over it, keeps the cursor and
// the selection for the pupil's return.
void TextBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        setCursorPosition(0);
}

MultiLineTextBox::MultiLineTextBox(QWidget* parent) : QPlainTextEdit(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WordWrap);
    setTabChangesFocus(true);
    watch(*document());
}

void MultiLineTextBox::watch(QTextDocument& document)
{
    connect(&document, &QTextDocument::contentsChange, this, [this, &document](int, int removed, int) {
        // Setting the text fills the document without undo.
        if (document.isUndoRedoEnabled())
            countRemoved(removed);
    });
}

void MultiLineTextBox::countRemoved(int removed)
{
    removed_ += removed;
    if (removed_ <= removedUndoKeeps || restartQueued_)
        return;
    // Not while the document is still taking the edit.
    restartQueued_ = true;
    QMetaObject::invokeMethod(this, &MultiLineTextBox::startUndoAfresh, Qt::QueuedConnection);
}

// The text, the cursor, the selection and the scrolling stay as they were.
void MultiLineTextBox::startUndoAfresh()
{
    QTextDocument* const previous = document();
    // Qt deletes the first document, its own; the later ones are the box's.
    const bool previousIsOurs = previous->parent() == this;
    const int anchor = textCursor().anchor();
    const int position = textCursor().position();
    const int scrolled = verticalScrollBar()->value();

    auto* fresh = new QTextDocument(this);
    fresh->setDocumentLayout(new QPlainTextDocumentLayout(fresh));
    fresh->setDefaultFont(previous->defaultFont());
    fresh->setPlainText(previous->toPlainText());
    setDocument(fresh);
    if (previousIsOurs)
        delete previous;
    watch(*fresh);
    removed_ = 0;
    restartQueued_ = false;

    QTextCursor cursor(fresh);
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    verticalScrollBar()->setValue(scrolled);
#ifdef __GLIBC__
    // The lines of a long text were laid out in many small blocks, below
    // blocks that stay, such as the glyphs its drawing cached: glibc gives
    // back the memory of freed blocks only above the last one in use.
    malloc_trim(0);
#endif
}

// The selection as plain text. Qt would copy it as a document of its own, at
// several times the size of the text, and X11 keeps that copy as the primary
// selection until something else is selected.
QMimeData* MultiLineTextBox::createMimeDataFromSelection() const
{
    QString text = textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    auto* data = new QMimeData;
    data->setText(text);
    return data;
}

// The text is drawn on the viewport, inside a thin frame: the ring goes
// round the viewport's edge, clear of the text's margin.
void MultiLineTextBox::paintEvent(QPaintEvent* event)
{
    QPlainTextEdit::paintEvent(event);
    if (hasFocus()) {
        QPainter painter(viewport());
        drawFocusRing(painter, viewport()->rect());
    }
}

// Scrolling moves the viewport's pixels, the ring with them.
void MultiLineTextBox::scrollContentsBy(int dx, int dy)
{
    QPlainTextEdit::scrollContentsBy(dx, dy);
    if (hasFocus())
        viewport()->update();
}

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent) {}

void CommandButton::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (!event->isAutoRepeat())
            click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

// The style draws the frame, the focus and the caption; the face between
// them is filled with the button's own colour, a little darker while pressed.
void CommandButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    QColor face = palette().color(QPalette::Button);
    if (option.state & QStyle::State_Sunken)
        face = face.darker(115);
    painter.fillRect(rect().adjusted(2, 2, -2, -2), face);
    painter.drawControl(QStyle::CE_PushButtonLabel, option);
    if (hasFocus())
        drawFocusRing(painter, rect());
}

Image::Image(QWidget* parent) : QWidget(parent) {}

void Image::setPicture(const Picture& picture)
{
    picture_ = picture;
    describe();
    update();
}

void Image::setDescription(const QString& description)
{
    description_ = description;
    describe();
}

// Qt tells screen readers of every description set, changed or not.
void Image::describe()
{
    const QString text = picture_.isNull() ? QString() : description_;
    if (text != accessibleDescription())
        setAccessibleDescription(text);
}

// Scaling a picture smoothly costs far more than drawing it, and a display
// shows the same two pictures again and again: the scaled copies are kept in
// Qt's pixmap cache.
void Image::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    if (!stretch_) {
        QPainter(this).drawPixmap(0, 0, picture_.pixels());
        return;
    }
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    const QString key =
        QStringLiteral("Image:%1:%2x%3").arg(picture_.cacheKey()).arg(pixels.width()).arg(pixels.height());
    QPixmap scaled;
    if (!QPixmapCache::find(key, &scaled)) {
        scaled = picture_.pixels().scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QPixmapCache::insert(key, scaled);
    }
    scaled.setDevicePixelRatio(ratio);
    QPainter(this).drawPixmap(0, 0, scaled);
}

Line::Line(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Line::setSegment(QPoint from, QPoint to, int width)
{
    const int before = width / 2;
    const QPoint topLeft(std::min(from.x(), to.x()) - before, std::min(from.y(), to.y()) - before);
    const QPoint bottomRight(std::max(from.x(), to.x()) - before + width - 1,
                             std::max(from.y(), to.y()) - before + width - 1);
    setGeometry(QRect(topLeft, bottomRight));
}

void Line::setColor(QColor color)
{
    color_ = color;
    update();
}

void Line::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), color_);
}

Timer::Timer(QObject* parent, Clock& clock, std::chrono::milliseconds interval)
    : QObject(parent), clock_(clock), interval_(interval)
{
}

void Timer::setEnabled(bool enabled)
{
    if (!enabled) {
        schedule_.reset();
    } else if (!schedule_ && interval_.count() > 0) {
        schedule_ = clock_.every(interval_, [this] { emit timeout(); });
    }
}
