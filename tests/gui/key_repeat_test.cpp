// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramFixture.h"

#include <QKeyEvent>
#include <QSignalSpy>

namespace {

struct Key {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

void PrintTo(const Key& key, std::ostream* out)
{
    *out << key.name;
}

// Key events as X11 sends them, each to whatever has the focus at that
// moment and through the application, so that its event filters see them.
class KeyEvents : public Program {
protected:
    KeyEvents() { makeActive(&form1()); }

    void send(QEvent::Type type, const Key& key, quint64 time)
    {
        // A window just shown takes the focus.
        QCoreApplication::processEvents();
        QKeyEvent event(type, key.key, key.modifiers, key.text);
        event.setTimestamp(time);
        QApplication::sendEvent(QApplication::focusWidget(), &event);
    }

    // The key's press, then for every repeat a release and a new press with
    // the same time stamp, then its release.
    void hold(const Key& key, int repeats)
    {
        send(QEvent::KeyPress, key, time += 40);
        for (int i = 0; i < repeats; ++i) {
            send(QEvent::KeyRelease, key, time += 40);
            send(QEvent::KeyPress, key, time);
        }
        send(QEvent::KeyRelease, key, time += 40);
    }

    quint64 time = 5000;
};

class HeldKey : public KeyEvents, public ::testing::WithParamInterface<Key> {};

TEST_P(HeldKey, ChecksTheAnswerOnceAndEveryNewPressChecksAgain)
{
    answer("2");
    form1().Command1->setFocus();
    hold(GetParam(), 30);
    EXPECT_EQ(form1().drill().CorrectCount(), 1);
    EXPECT_EQ(form1().Text2->text(), "1");
    for (int press = 0; press < 5; ++press)
        hold(GetParam(), 0);
    EXPECT_EQ(form1().drill().CorrectCount(), 6);
}

// Each trip's first press opens the other window, where a button takes the
// focus: the repeats press nothing there, whichever button it is.
TEST_P(HeldKey, MakesOneTripBetweenTheWindows)
{
    QSignalSpy toTitle(form1().Command3, &QPushButton::clicked);
    form1().Command3->setFocus();
    hold(GetParam(), 30);
    ASSERT_TRUE(form2().isVisible());
    EXPECT_FALSE(form1().isVisible());
    EXPECT_EQ(QApplication::focusWidget(), form2().Command1);

    QSignalSpy toExercise(form2().Command1, &QPushButton::clicked);
    hold(GetParam(), 30);
    EXPECT_TRUE(form1().isVisible());
    EXPECT_FALSE(form2().isVisible());

    form1().Command3->setFocus();
    hold(GetParam(), 30);
    EXPECT_TRUE(form2().isVisible());
    EXPECT_FALSE(runtime.hasEnded());
    EXPECT_EQ(toTitle.count(), 2);
    EXPECT_EQ(toExercise.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Keys,
                         HeldKey,
                         ::testing::Values(Key{"Enter", Qt::Key_Return, Qt::NoModifier, "\r"},
                                           Key{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, "\r"},
                                           Key{"Space", Qt::Key_Space, Qt::NoModifier, " "}),
                         [](const ::testing::TestParamInfo<Key>& key) { return key.param.name; });

// Only the keys that press a button are held back: a digit held in a box
// keeps typing.
using HeldDigit = KeyEvents;

TEST_F(HeldDigit, KeepsTypingIntoABox)
{
    answer("");
    hold({"7", Qt::Key_7, Qt::NoModifier, "7"}, 4);
    EXPECT_EQ(form1().B->text(), "77777");
}

} // namespace
