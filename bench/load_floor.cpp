// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Load.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <array>
#include <chrono>
#include <functional>

namespace {

using namespace std::chrono_literals;

// Starts a precise timer, as the program's are, that calls tick every interval.
void every(QWidget& owner, std::chrono::milliseconds interval, std::function<void()> tick)
{
    auto* timer = new QTimer(&owner);
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer, &QTimer::timeout, std::move(tick));
    timer->start(interval);
}

// Shows two pictures of the label's own size in turn, one per tick.
void alternatePictures(QWidget& owner, QLabel& label, std::chrono::milliseconds interval)
{
    std::array<QPixmap, 2> pictures{QPixmap(label.size()), QPixmap(label.size())};
    pictures[0].fill(Qt::darkBlue);
    pictures[1].fill(Qt::yellow);
    every(owner, interval, [&label, pictures, next = 0]() mutable {
        label.setPixmap(pictures[next]);
        next = 1 - next;
    });
}

} // namespace

// The toolkit's floor for the animations: a window the size of the exercise
// window whose areas of the strip, the puppies and the credits change at the
// same rates, with nothing else.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);

    QWidget window;
    window.resize(685, 535);
    // The areas of the strip, the puppies and the credits in the exercise window.
    QLabel strip(&window);
    strip.setGeometry(144, 80, 169, 49);
    QLabel puppies(&window);
    puppies.setGeometry(432, 96, 145, 113);
    QLabel credits(&window);
    credits.setGeometry(64, 32, 169, 33);

    alternatePictures(window, strip, 180ms);
    alternatePictures(window, puppies, 800ms);
    every(window, 3000ms, [&credits, next = 0]() mutable {
        credits.setText(next == 0 ? QStringLiteral("Kordanex") : QStringLiteral("Quelna 2008"));
        next = 1 - next;
    });
    window.show();

    measureLoad([] { QCoreApplication::exit(0); });
    return QApplication::exec();
}
