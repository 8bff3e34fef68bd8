// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Placement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// The frame a window manager puts around a window is known only once the
// window is on the screen; at the first move that shows it, the frame too
// goes onto the area where it fits.
class FrameOnArea final : public QObject {
public:
    FrameOnArea(QWidget& window, const QRect& area) : QObject(&window), area_(area) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto& window = static_cast<QWidget&>(*watched);
        if (event->type() != QEvent::Move || window.frameGeometry() == window.geometry())
            return false;
        window.removeEventFilter(this);
        deleteLater();
        const QRect frame = window.frameGeometry();
        if (!area_.contains(frame))
            window.move(placeOnArea(frame, area_));
        return false;
    }

private:
    QRect area_;
};

} // namespace

QPoint placeOnArea(const QRect& designed, const QRect& area)
{
    const int x = std::min(designed.left(), area.right() + 1 - designed.width());
    const int y = std::min(designed.top(), area.bottom() + 1 - designed.height());
    return {std::max(x, area.left()), std::max(y, area.top())};
}

// setGeometry placed the client area; move places the frame, so that the
// title bar of a moved window is on the screen too.
void placeOnScreen(QWidget& window)
{
    const QRect designed = window.geometry();
    const QRect area = window.screen()->availableGeometry();
    if (!area.contains(designed))
        window.move(placeOnArea(designed, area));
    new FrameOnArea(window, area);
}
