// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "../ActiveWindow.h"
#include "Program.h"
#include "Resident.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>

namespace {

QString textOf(QWidget* box)
{
    if (auto* line = qobject_cast<QLineEdit*>(box))
        return line->text();
    return qobject_cast<QPlainTextEdit*>(box)->toPlainText();
}

void typeOver(QWidget* box, const char* text)
{
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
}

QString megabyte()
{
    return QString(1 << 20, u'7');
}

// Ten megabytes of short lines: a box of several lines lays each out on its own.
QString tenMegabytesOfLines()
{
    QString text;
    for (int line = 0; text.size() < (10 << 20); ++line)
        text += QStringLiteral("Lorem ipsum dolor sit amet, consectetur adipiscing elit %1\n").arg(line);
    return text;
}

// The resident memory, in KiB, before the pastes, after them, and once the
// box is short again.
struct Resident {
    long before = 0;
    long pasted = 0;
    long after = 0;

    long kept() const { return after - before; }
    std::string figures() const
    {
        return std::to_string(before) + " " + std::to_string(pasted) + " " + std::to_string(after);
    }
};

// Pastes the text into the box again and again, then has it shortened. The
// text lives only on the clipboard, which is cleared before the last figure.
Resident pasteThenShorten(QWidget* box, QString (*text)(), int pastes, const std::function<void()>& shorten)
{
    box->setFocus();
    QCoreApplication::processEvents();
    const qsizetype initial = textOf(box).size();
    Resident resident;
    resident.before = residentKiB();
    QApplication::clipboard()->setText(text());
    const qsizetype pasted = QApplication::clipboard()->text().size();
    for (int paste = 0; paste < pastes; ++paste) {
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(textOf(box).size(), initial + pastes * pasted);
    resident.pasted = residentKiB();
    shorten();
    QApplication::clipboard()->clear();
    QCoreApplication::processEvents();
    EXPECT_LE(textOf(box).size(), 2);
    resident.after = residentKiB();
    return resident;
}

struct Case {
    const char* name;
    QString (*text)();
    int pastes;
    // Makes the text of the instructions short again.
    void (*shorten)(QWidget* box);
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

class InstructionsPasteMemory : public ::testing::TestWithParam<Case> {};

// Long pastes into the instructions, then a text of a character or two
// typed over them: the resident memory is back near where it was.
TEST_P(InstructionsPasteMemory, LongPastesLeaveNoMemoryOnceTheTextIsShortAgain)
{
    VirtualClock clock;
    FormRuntime runtime{clock};
    runtime.start(programWindows());
    Form1& exercise = *runtime.instance<Form1>();
    makeActive(&exercise);
    QWidget* box = exercise.Text1;
    const Resident resident =
        pasteThenShorten(box, GetParam().text, GetParam().pastes, [box] { GetParam().shorten(box); });

    RecordProperty("resident_kib", resident.figures());
    if (!addressSanitizer) {
        EXPECT_LT(resident.kept(), 20 * 1024)
            << "resident memory in KiB before the pastes, after them and with the text short again: "
            << resident.figures();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pastes,
    InstructionsPasteMemory,
    ::testing::Values(
        Case{"TenOfAMegabyte", megabyte, 10, [](QWidget* box) { typeOver(box, "10"); }},
        Case{"OneOfTenMegabytesOfLines", tenMegabytesOfLines, 1, [](QWidget* box) { typeOver(box, "x"); }}),
    [](const ::testing::TestParamInfo<Case>& c) { return c.param.name; });

struct LineBox {
    const char* name;
    QLineEdit* (*box)(Form1&);
    // Makes the text of the box short again, and that of a bare line edit
    // the same way.
    void (*shorten)(Form1&);
    void (*shortenBare)(QLineEdit*);
};

void PrintTo(const LineBox& box, std::ostream* out)
{
    *out << box.name;
}

class LineBoxPasteMemory : public ::testing::TestWithParam<LineBox> {};

// Qt's own line edit keeps some twenty bytes of undo for each character an
// edit inserts or removes, in room it keeps for as long as it lives; setText
// empties it. Ten pastes of a megabyte into a one-line box, then the box
// short again: the program is no bigger than it was with a bare line edit
// given the same edits, and short again, in its place.
TEST_P(LineBoxPasteMemory, TenLongPastesLeaveNoMoreThanQtsOwnLineEdit)
{
    VirtualClock clock;
    FormRuntime runtime{clock};
    runtime.start(programWindows());
    Form1& exercise = *runtime.instance<Form1>();

    Resident bare;
    if (!addressSanitizer) {
        auto qtsOwn = std::make_unique<QLineEdit>();
        qtsOwn->setMaxLength(std::numeric_limits<int>::max());
        qtsOwn->show();
        makeActive(qtsOwn.get());
        bare = pasteThenShorten(qtsOwn.get(), megabyte, 10, [&qtsOwn] { GetParam().shortenBare(qtsOwn.get()); });
    }

    makeActive(&exercise);
    const Resident box =
        pasteThenShorten(GetParam().box(exercise), megabyte, 10, [&exercise] { GetParam().shorten(exercise); });

    RecordProperty("resident_kib", box.figures());
    RecordProperty("bare_resident_kib", bare.figures());
    if (!addressSanitizer) {
        EXPECT_LT(box.after, bare.after + 20 * 1024)
            << "resident memory in KiB before the pastes, after them and with the text short again: " << box.figures()
            << "; around a bare line edit: " << bare.figures();
    }
}

INSTANTIATE_TEST_SUITE_P(Boxes,
                         LineBoxPasteMemory,
                         ::testing::Values(LineBox{"TypedOverInC",
                                                   [](Form1& f) -> QLineEdit* { return f.C; },
                                                   [](Form1& f) { typeOver(f.C, "10"); },
                                                   [](QLineEdit* bare) { typeOver(bare, "10"); }},
                                           LineBox{"EmptiedByANewAttemptInB",
                                                   [](Form1& f) -> QLineEdit* { return f.B; },
                                                   [](Form1& f) { QTest::mouseClick(f.Command2, Qt::LeftButton); },
                                                   [](QLineEdit* bare) { bare->setText(QString()); }}),
                         [](const ::testing::TestParamInfo<LineBox>& box) { return box.param.name; });

} // namespace
