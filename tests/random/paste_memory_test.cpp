#include "../ActiveWindow.h"
#include "Program.h"
#include "Resident.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

QString textOf(QWidget* box)
{
    if (auto* line = qobject_cast<QLineEdit*>(box))
        return line->text();
    return qobject_cast<QPlainTextEdit*>(box)->toPlainText();
}

void typeOver(QWidget* box)
{
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, "10");
}

struct Box {
    const char* name;
    QWidget* (*box)(Form1&);
    // Makes the text of the box short again.
    void (*shorten)(Form1&);
};

void PrintTo(const Box& box, std::ostream* out)
{
    *out << box.name;
}

class PasteMemory : public ::testing::TestWithParam<Box> {};

// Ten pastes of a megabyte each into a box, then the box short again, as
// the pupil types over the text or the program writes it: the resident
// memory is back near where it was.
TEST_P(PasteMemory, TenLongPastesLeaveNoMemoryOnceTheTextIsShortAgain)
{
    VirtualClock clock;
    FormRuntime runtime{clock};
    runtime.start(programWindows());
    Form1& exercise = *runtime.instance<Form1>();
    QWidget* box = GetParam().box(exercise);
    makeActive(&exercise);
    box->setFocus();
    QCoreApplication::processEvents();
    const qsizetype initial = textOf(box).size();
    const long before = residentKiB();

    QApplication::clipboard()->setText(QString(1 << 20, u'7'));
    for (int paste = 0; paste < 10; ++paste) {
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(textOf(box).size(), initial + (10 << 20));
    const long pasted = residentKiB();
    GetParam().shorten(exercise);
    QApplication::clipboard()->clear();
    QCoreApplication::processEvents();
    ASSERT_LE(textOf(box).size(), 2);
    const long after = residentKiB();

    RecordProperty("resident_kib", std::to_string(before) + " " + std::to_string(pasted) + " " + std::to_string(after));
    if (!addressSanitizer) {
        EXPECT_LT(after - before, 20 * 1024) << "resident memory " << before << " KiB before, " << pasted
                                             << " KiB after the pastes, " << after << " KiB with the text short again";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Boxes,
    PasteMemory,
    ::testing::Values(Box{"TypedOverInC", [](Form1& f) -> QWidget* { return f.C; }, [](Form1& f) { typeOver(f.C); }},
                      Box{"EmptiedByANewAttemptInB",
                          [](Form1& f) -> QWidget* { return f.B; },
                          [](Form1& f) { QTest::mouseClick(f.Command2, Qt::LeftButton); }},
                      Box{"TypedOverInTheInstructions",
                          [](Form1& f) -> QWidget* { return f.Text1; },
                          [](Form1& f) { typeOver(f.Text1); }}),
    [](const ::testing::TestParamInfo<Box>& box) { return box.param.name; });

} // namespace
