// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders both windows offscreen at chosen moments of a pupil's round, as
// PNG files in the folder given on the command line.

#include "Program.h"

#include <QApplication>
#include <QDir>
#include <QTest>

#include <chrono>
#include <cstdio>

namespace {

bool save(QWidget& window, const QDir& folder, const char* name)
{
    const QString path = folder.filePath(QString::fromLatin1(name) + ".png");
    if (window.grab().save(path))
        return true;
    std::fprintf(stderr, "snapshot: cannot write %s\n", qPrintable(path));
    return false;
}

void type(QWidget* box, const QString& text)
{
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: snapshot FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));

    VirtualClock clock;
    FormRuntime runtime(clock);
    runtime.start(programWindows());
    Form1& exercise = *runtime.instance<Form1>();
    bool saved = true;
    saved &= save(exercise, folder, "exercise-first-view");

    QTest::mouseClick(exercise.Command2, Qt::LeftButton);
    type(exercise.B, "2");
    QTest::mouseClick(exercise.Command1, Qt::LeftButton);
    clock.advance(std::chrono::milliseconds(1700));
    saved &= save(exercise, folder, "exercise-correct");

    QTest::mouseClick(exercise.Command2, Qt::LeftButton);
    type(exercise.B, "4");
    QTest::mouseClick(exercise.Command1, Qt::LeftButton);
    saved &= save(exercise, folder, "exercise-wrong");

    QTest::mouseClick(exercise.Command3, Qt::LeftButton);
    saved &= save(*runtime.instance<Form2>(), folder, "title");
    clock.advance(std::chrono::milliseconds(4000));
    saved &= save(*runtime.instance<Form2>(), folder, "title-later");
    return saved ? 0 : 1;
}
