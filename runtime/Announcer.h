#pragma once

#include <QWidget>

// Says a short text through the screen reader and shows nothing: an empty
// spot of its window in the notification role, named by the text, that
// appears and disappears at once. It is hidden between texts, so that a
// review of the window never meets it.
class Announcer final : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* window);

    void announce(const QString& text);
};
