// Preloaded into a program to time its start-up: when its first top-level
// window has painted and the pixels have reached the display server, prints
// the milliseconds since launch and ends the process. The caller puts the
// launch time in BENCH_LAUNCH_US, microseconds of the real-time clock, just
// before it starts the program.

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

class FirstPaint final : public QObject {
public:
    explicit FirstPaint(long long launchMicroseconds) : launch_(launchMicroseconds) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            seen_ = true;
            // The paint pass flushes the window when it ends; this runs after it
            // and waits until the display server has taken the pixels.
            QTimer::singleShot(0, [launch = launch_] {
                QGuiApplication::sync();
                const auto now = std::chrono::duration_cast<std::chrono::microseconds>(
                    std::chrono::system_clock::now().time_since_epoch());
                std::printf("%.2f\n", static_cast<double>(now.count() - launch) / 1000.0);
                std::fflush(stdout);
                // Tearing down is not part of starting up.
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    long long launch_;
    bool seen_ = false;
};

// Runs inside the application's constructor, before the program's own code.
void watchFirstPaint()
{
    bool ok = false;
    const long long launch = qEnvironmentVariable("BENCH_LAUNCH_US").toLongLong(&ok);
    if (!ok) {
        std::fputs("BENCH_LAUNCH_US is not set to the launch time in microseconds\n", stderr);
        std::_Exit(2);
    }
    QCoreApplication::instance()->installEventFilter(new FirstPaint(launch));
    // A program that never paints would otherwise hang the bench.
    QTimer::singleShot(std::chrono::seconds(30), [] {
        std::fputs("no window painted within 30 s\n", stderr);
        std::_Exit(1);
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchFirstPaint)
