#pragma once

#include <QWidget>

// Says a short text through the screen reader and shows nothing: an empty
// corner of its window in the notification role, named by the text. A hide
// and show makes the reader present it, also when the text repeats. Until
// the first text it stays hidden, so that a review of the window does not
// meet it empty.
class Announcer final : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* window);

    void announce(const QString& text);
};
