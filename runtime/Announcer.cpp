#include "Announcer.h"

Announcer::Announcer(QWidget* window) : QWidget(window)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    hide();
}

// Shown and hidden again before anything is painted: the reader presents a
// notification as it appears, so every text is said, the same one too.
void Announcer::announce(const QString& text)
{
    setAccessibleName(text);
    show();
    hide();
}
