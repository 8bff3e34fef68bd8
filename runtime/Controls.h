// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Clock.h"

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

#include <chrono>
#include <memory>

// The kinds of control a window is built from. Each is a plain Qt widget
// with the few looks and events the drill needs; the window owns them as
// Qt children. Buttons and text boxes show a focus ring whenever they have
// the focus.

// An opaque rectangle with a caption from its top edge, wrapped between words
// and clipped.
class Label final : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent);
};

// A single-line text box. Reports a click of the left mouse button. Once the
// focus leaves it, it shows the start of its text.
class TextBox final : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// A text box of several lines: breaks at every line break, wraps at its width,
// has no scroll bars, and Tab leaves it instead of typing a tab.
//
// Its document keeps every text an edit removed, for undo, for as long as it
// lives: once the edits have removed more than a few pages, undo starts
// afresh in a new document with the same text. An insertion costs undo no
// more than the text itself, so a long paste can be undone.
class MultiLineTextBox final : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MultiLineTextBox(QWidget* parent);

protected:
    QMimeData* createMimeDataFromSelection() const override;
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void countRemoved(int removed);
    void startUndoAfresh();
    void watch(QTextDocument& document);

    qsizetype removed_ = 0;
    bool restartQueued_ = false;
};

// A push button with a coloured face; Enter presses it as Space does.
class CommandButton final : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// A decoded picture. Copies share the pixels.
class Picture {
public:
    Picture() = default;
    explicit Picture(QPixmap pixels) : pixels_(std::move(pixels)) {}

    const QPixmap& pixels() const { return pixels_; }
    bool isNull() const { return pixels_.isNull(); }
    qint64 cacheKey() const { return pixels_.cacheKey(); }

private:
    QPixmap pixels_;
};

// A rectangle that shows its picture, stretched to fill it or at the
// picture's own size from the top-left corner, or nothing.
class Image final : public QWidget {
    Q_OBJECT
public:
    explicit Image(QWidget* parent);

    const Picture& picture() const { return picture_; }
    void setPicture(const Picture& picture);
    void setStretch(bool stretch) { stretch_ = stretch; }
    // What the image shows in words, for screen readers, whichever picture
    // it shows: a display's meaning does not change with its pictures.
    void setDescription(const QString& description);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void describe();

    Picture picture_;
    QString description_;
    bool stretch_ = false;
};

// A solid horizontal or vertical segment of a given thickness.
class Line final : public QWidget {
    Q_OBJECT
public:
    explicit Line(QWidget* parent);

    // Ends in pixels; the thickness is centred on the segment and the ends
    // reach out by half of it, so that the corners of a frame close.
    void setSegment(QPoint from, QPoint to, int width);
    void setColor(QColor color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_;
};

// An invisible periodic tick source.
class Timer final : public QObject {
    Q_OBJECT
public:
    Timer(QObject* parent, Clock& clock, std::chrono::milliseconds interval);

    // Switching on a running timer keeps its phase.
    void setEnabled(bool enabled);
    bool isEnabled() const { return schedule_ != nullptr; }
    std::chrono::milliseconds interval() const { return interval_; }

signals:
    void timeout();

private:
    Clock& clock_;
    std::chrono::milliseconds interval_;
    std::unique_ptr<Clock::Schedule> schedule_;
};
