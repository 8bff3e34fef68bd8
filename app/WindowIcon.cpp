// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowIcon.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QTimer>
#include <QWidget>

#include <future>
#include <vector>

namespace {

// Small sizes only: a desktop takes larger ones from the installed icon
// theme, and each size the program holds stays in its memory.
std::vector<QImage> readIcon()
{
    std::vector<QImage> sizes;
    for (const char* file : {":/icons/32x32/org.example.talvoren.png", ":/icons/64x64/org.example.talvoren.png"}) {
        // Naming the format spares loading every image plugin to guess it.
        sizes.push_back(QImageReader(QString::fromLatin1(file), "png").read());
    }
    return sizes;
}

// Waits for the first window to paint, then reads the icon on a worker and
// sets it when the worker is done.
class FirstPaint final : public QObject {
public:
    FirstPaint() : QObject(qApp) {}
    ~FirstPaint() override
    {
        // The worker's call back must find this object whole.
        if (sizes_.valid())
            sizes_.wait();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            qApp->removeEventFilter(this);
            // After the paint, which the worker would otherwise compete with.
            QTimer::singleShot(0, this, [this] {
                sizes_ = std::async(std::launch::async, [this] {
                    std::vector<QImage> sizes = readIcon();
                    QMetaObject::invokeMethod(this, &FirstPaint::setIcon, Qt::QueuedConnection);
                    return sizes;
                });
            });
        }
        return false;
    }

private:
    void setIcon()
    {
        QIcon icon;
        for (const QImage& size : sizes_.get())
            icon.addPixmap(QPixmap::fromImage(size));
        QApplication::setWindowIcon(icon);
        deleteLater();
    }

    std::future<std::vector<QImage>> sizes_;
};

} // namespace

void setWindowIconAfterFirstPaint()
{
    qApp->installEventFilter(new FirstPaint);
}
