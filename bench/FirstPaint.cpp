// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FirstPaint.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

class FirstPaint final : public QObject {
public:
    FirstPaint(std::function<void()> begins, std::function<void()> painted)
        : begins_(std::move(begins)), painted_(std::move(painted))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            seen_ = true;
            begins_();
            // The paint pass flushes the window when it ends; this runs after it
            // and waits until the display server has taken the pixels.
            QTimer::singleShot(0, [painted = painted_] {
                QGuiApplication::sync();
                painted();
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    std::function<void()> begins_;
    std::function<void()> painted_;
    bool seen_ = false;
};

} // namespace

std::chrono::system_clock::time_point launchTime()
{
    bool ok = false;
    const long long launch = qEnvironmentVariable("BENCH_LAUNCH_US").toLongLong(&ok);
    if (!ok) {
        std::fputs("BENCH_LAUNCH_US is not set to the launch time in microseconds\n", stderr);
        std::_Exit(2);
    }
    return std::chrono::system_clock::time_point(std::chrono::microseconds(launch));
}

double millisecondsSince(std::chrono::system_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::system_clock::now() - start).count();
}

void watchFirstPaint(std::function<void()> begins, std::function<void()> painted)
{
    QCoreApplication::instance()->installEventFilter(new FirstPaint(std::move(begins), std::move(painted)));
    // A program that never paints would otherwise hang the bench.
    QTimer::singleShot(std::chrono::seconds(30), [] {
        std::fputs("no window painted within 30 s\n", stderr);
        std::_Exit(1);
    });
}
