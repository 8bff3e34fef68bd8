// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Preloaded into a program (by startup_time hook) in place of
// libfirst_paint.so, to show where its start-up goes. It splits the time from
// launch to the first paint into phases, and within each phase measures the
// calls the program and Qt make into a few libraries by standing in for them
// (the dynamic loader finds these definitions first). Time inside a nested
// call counts for the inner one only. Only the main thread is measured, in
// wall time and in its processor time, which waiting for a processor on a
// busy machine leaves out.
//
// Prints, in milliseconds:
//   phase PHASE WALL CPU        each phase, in order
//   spent PHASE KIND WALL CPU   in calls of one kind during a phase
//   font_file PATH WALL         each font file FreeType opened
//   plugin PATH WALL            each library loaded with dlopen
//   first_paint_ms WALL         launch to first paint
// then ends the process, as libfirst_paint.so does.

#include "FirstPaint.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QStyleFactory>
#include <QWidget>

#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using SystemClock = std::chrono::system_clock;

// load: the dynamic loader maps and initialises the libraries
// application: main() up to a constructed QApplication
// build: from there to the first show() of a window
// show: that show()
// expose: until the window's first paint event
// paint: that paint, its flush and a round trip to the display server
enum Phase { load, application, build, show, expose, paint, phaseCount };
constexpr std::array<const char*, phaseCount> phaseNames{"load", "application", "build", "show", "expose", "paint"};

enum Kind { fontconfig, fontFiles, glyphs, shaping, pictures, icon, style, plugins, xServer, kindCount };
constexpr std::array<const char*, kindCount> kindNames{
    "fontconfig", "font_files", "glyphs", "shaping", "pictures", "icon", "style", "plugins", "x_server"};

// A moment on the wall clock and on the calling thread's processor clock.
struct Stamp {
    SystemClock::time_point wall;
    std::chrono::nanoseconds cpu;

    static Stamp now()
    {
        timespec cpu{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
        return {SystemClock::now(), std::chrono::seconds(cpu.tv_sec) + std::chrono::nanoseconds(cpu.tv_nsec)};
    }
};

struct Span {
    SystemClock::duration wall{};
    std::chrono::nanoseconds cpu{};

    Span& operator+=(const Span& other)
    {
        wall += other.wall;
        cpu += other.cpu;
        return *this;
    }
};

Span operator-(const Stamp& end, const Stamp& start)
{
    return {end.wall - start.wall, end.cpu - start.cpu};
}

Span operator-(const Span& a, const Span& b)
{
    return {a.wall - b.wall, a.cpu - b.cpu};
}

struct Record {
    Phase phase = load;
    std::array<Stamp, phaseCount> ends{};
    std::array<std::array<Span, kindCount>, phaseCount> spent{};
    std::vector<std::pair<std::string, double>> fontFiles;
    std::vector<std::pair<std::string, double>> plugins;
};

// Reached through a function so that calls made while the libraries are still
// being initialised find it constructed.
Record& record()
{
    static Record instance;
    return instance;
}

// Ends the phase and any before it that were skipped.
void endPhase(Phase phase)
{
    Record& r = record();
    if (r.phase > phase)
        return;
    const Stamp now = Stamp::now();
    for (int skipped = r.phase; skipped <= phase; ++skipped)
        r.ends[skipped] = now;
    r.phase = static_cast<Phase>(std::min(phase + 1, phaseCount - 1));
}

template <typename Duration>
double milliseconds(Duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Times one call, less the time of the timed calls it makes.
class Timed {
public:
    explicit Timed(Kind kind) : kind_(kind), active_(getpid() == gettid())
    {
        if (!active_)
            return;
        outer_ = innermost_;
        innermost_ = this;
        start_ = Stamp::now();
    }

    ~Timed()
    {
        if (!active_)
            return;
        const Span elapsed = Stamp::now() - start_;
        Record& r = record();
        r.spent[r.phase][kind_] += elapsed - inner_;
        if (outer_)
            outer_->inner_ += elapsed;
        innermost_ = outer_;
    }

    Timed(const Timed&) = delete;
    Timed& operator=(const Timed&) = delete;

    bool active() const { return active_; }
    double wallMilliseconds() const { return milliseconds(SystemClock::now() - start_.wall); }

private:
    static inline Timed* innermost_ = nullptr;
    Kind kind_;
    bool active_;
    Timed* outer_ = nullptr;
    Stamp start_{};
    Span inner_{};
};

template <typename Function>
Function* next(const char* symbol)
{
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, symbol));
}

void report(SystemClock::time_point launch)
{
    const Record& r = record();
    Stamp start{launch, {}};
    for (int phase = 0; phase < phaseCount; ++phase) {
        const Span span = r.ends[phase] - start;
        std::printf("phase %s %.3f %.3f\n", phaseNames[phase], milliseconds(span.wall), milliseconds(span.cpu));
        start = r.ends[phase];
        for (int kind = 0; kind < kindCount; ++kind) {
            const Span& spent = r.spent[phase][kind];
            if (spent.wall > SystemClock::duration::zero())
                std::printf("spent %s %s %.3f %.3f\n",
                            phaseNames[phase],
                            kindNames[kind],
                            milliseconds(spent.wall),
                            milliseconds(spent.cpu));
        }
    }
    for (const auto& [path, ms] : r.fontFiles)
        std::printf("font_file %s %.3f\n", path.c_str(), ms);
    for (const auto& [path, ms] : r.plugins)
        std::printf("plugin %s %.3f\n", path.c_str(), ms);
    std::printf("first_paint_ms %.3f\n", milliseconds(r.ends[paint].wall - launch));
}

[[gnu::constructor]] void librariesLoaded()
{
    endPhase(load);
}

// Runs inside the application's constructor, before the program's own code.
void watch()
{
    watchFirstPaint([] { endPhase(expose); },
                    [launch = launchTime()] {
                        endPhase(paint);
                        report(launch);
                    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watch)

// Qt's functions the program calls, by their linker names.

void constructApplication(QApplication* self, int& argc, char** argv, int flags) asm("_ZN12QApplicationC1ERiPPci");
void constructApplication(QApplication* self, int& argc, char** argv, int flags)
{
    static auto* real = next<void(QApplication*, int&, char**, int)>("_ZN12QApplicationC1ERiPPci");
    real(self, argc, argv, flags);
    endPhase(application);
}

void showWidget(QWidget* self) asm("_ZN7QWidget4showEv");
void showWidget(QWidget* self)
{
    static auto* real = next<void(QWidget*)>("_ZN7QWidget4showEv");
    const bool first = self->isWindow() && record().phase == build;
    if (first)
        endPhase(build);
    real(self);
    if (first)
        endPhase(show);
}

QImage readImage(QImageReader* self) asm("_ZN12QImageReader4readEv");
QImage readImage(QImageReader* self)
{
    static auto* real = next<QImage(QImageReader*)>("_ZN12QImageReader4readEv");
    const Timed timed(pictures);
    return real(self);
}

void addIconFile(QIcon* self, const QString& file, const QSize& size, QIcon::Mode mode, QIcon::State state) asm(
    "_ZN5QIcon7addFileERK7QStringRK5QSizeNS_4ModeENS_5StateE");
void addIconFile(QIcon* self, const QString& file, const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    static auto* real = next<void(QIcon*, const QString&, const QSize&, QIcon::Mode, QIcon::State)>(
        "_ZN5QIcon7addFileERK7QStringRK5QSizeNS_4ModeENS_5StateE");
    const Timed timed(icon);
    real(self, file, size, mode, state);
}

void setWindowIcon(const QIcon& windowIcon) asm("_ZN15QGuiApplication13setWindowIconERK5QIcon");
void setWindowIcon(const QIcon& windowIcon)
{
    static auto* real = next<void(const QIcon&)>("_ZN15QGuiApplication13setWindowIconERK5QIcon");
    const Timed timed(icon);
    real(windowIcon);
}

QStyle* createStyle(const QString& key) asm("_ZN13QStyleFactory6createERK7QString");
QStyle* createStyle(const QString& key)
{
    static auto* real = next<QStyle*(const QString&)>("_ZN13QStyleFactory6createERK7QString");
    const Timed timed(style);
    return real(key);
}

// The C libraries Qt calls, with their arguments as plain pointers and integers.

extern "C" {

void* dlopen(const char* file, int mode) noexcept
{
    static auto* real = next<void*(const char*, int)>("dlopen");
    const Timed timed(plugins);
    void* handle = real(file, mode);
    if (file && timed.active())
        record().plugins.emplace_back(file, timed.wallMilliseconds());
    return handle;
}

int FcInit()
{
    static auto* real = next<int()>("FcInit");
    const Timed timed(fontconfig);
    return real();
}

void* FcFontList(void* config, void* pattern, void* objects)
{
    static auto* real = next<void*(void*, void*, void*)>("FcFontList");
    const Timed timed(fontconfig);
    return real(config, pattern, objects);
}

void* FcFontSort(void* config, void* pattern, int trim, void** charset, int* result)
{
    static auto* real = next<void*(void*, void*, int, void**, int*)>("FcFontSort");
    const Timed timed(fontconfig);
    return real(config, pattern, trim, charset, result);
}

void* FcFontMatch(void* config, void* pattern, int* result)
{
    static auto* real = next<void*(void*, void*, int*)>("FcFontMatch");
    const Timed timed(fontconfig);
    return real(config, pattern, result);
}

int FcConfigSubstitute(void* config, void* pattern, int kind)
{
    static auto* real = next<int(void*, void*, int)>("FcConfigSubstitute");
    const Timed timed(fontconfig);
    return real(config, pattern, kind);
}

int FT_New_Face(void* library, const char* path, long index, void** face)
{
    static auto* real = next<int(void*, const char*, long, void**)>("FT_New_Face");
    const Timed timed(fontFiles);
    const int error = real(library, path, index, face);
    if (timed.active())
        record().fontFiles.emplace_back(path, timed.wallMilliseconds());
    return error;
}

int FT_New_Memory_Face(void* library, const unsigned char* data, long size, long index, void** face)
{
    static auto* real = next<int(void*, const unsigned char*, long, long, void**)>("FT_New_Memory_Face");
    const Timed timed(fontFiles);
    return real(library, data, size, index, face);
}

int FT_Load_Glyph(void* face, unsigned glyph, int flags)
{
    static auto* real = next<int(void*, unsigned, int)>("FT_Load_Glyph");
    const Timed timed(glyphs);
    return real(face, glyph, flags);
}

int FT_Render_Glyph(void* slot, int mode)
{
    static auto* real = next<int(void*, int)>("FT_Render_Glyph");
    const Timed timed(glyphs);
    return real(slot, mode);
}

int hb_shape_full(void* font, void* buffer, const void* features, unsigned count, const char* const* shapers)
{
    static auto* real = next<int(void*, void*, const void*, unsigned, const char* const*)>("hb_shape_full");
    const Timed timed(shaping);
    return real(font, buffer, features, count, shapers);
}

void* xcb_wait_for_reply(void* connection, unsigned request, void** error)
{
    static auto* real = next<void*(void*, unsigned, void**)>("xcb_wait_for_reply");
    const Timed timed(xServer);
    return real(connection, request, error);
}

} // extern "C"
