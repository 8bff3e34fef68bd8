// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramFixture.h"

#include "Announcer.h"

#include <QAccessible>

// Qt tells assistive technology of changes only while a screen reader
// listens; the offscreen platform has none, so the tests switch listening on.
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <algorithm>
#include <set>
#include <vector>

namespace {

QString name(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

QString description(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Description);
}

// An event as a screen reader receives it: what happened, to what, and what
// that was called at that moment; for a text the reader is to say, the text.
struct Heard {
    QAccessible::Event type;
    QObject* object;
    QAccessible::Role role;
    QString name;
    QString description;
    bool announces;
    QString text;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessible::AnnouncementPoliteness politeness;
#endif
};

std::vector<Heard> heard;

void hear(QAccessibleEvent* event)
{
    QAccessibleInterface* about = event->accessibleInterface();
    Heard h{};
    h.type = event->type();
    h.object = event->object();
    h.role = about ? about->role() : QAccessible::NoRole;
    h.name = about ? about->text(QAccessible::Name) : QString();
    h.description = about ? about->text(QAccessible::Description) : QString();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Qt's own announcement.
    if (h.type == QAccessible::Announcement) {
        const auto* announcement = static_cast<QAccessibleAnnouncementEvent*>(event);
        h.announces = true;
        h.text = announcement->message();
        h.politeness = announcement->politeness();
    }
#else
    // A notification that appears, said by its name.
    if (h.type == QAccessible::ObjectShow && h.role == QAccessible::Notification) {
        h.announces = true;
        h.text = h.name;
    }
#endif
    heard.push_back(h);
}

void setListening(bool listening)
{
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(listening);
}

// Made before the program's runtime, so that the runtime passes on to it
// what it lets through.
class Listener {
protected:
    Listener() : previous_(QAccessible::installUpdateHandler(hear))
    {
        setListening(true);
        heard.clear();
    }
    ~Listener()
    {
        setListening(false);
        QAccessible::installUpdateHandler(previous_);
        heard.clear();
    }

private:
    QAccessible::UpdateHandler previous_;
};

class Accessibility : protected Listener, public Program {
protected:
    static void forget() { heard.clear(); }

    // What the screen reader was given to say since the last forget().
    static std::vector<QString> said()
    {
        std::vector<QString> texts;
        for (const Heard& h : heard) {
            if (h.announces)
                texts.push_back(h.text);
        }
        return texts;
    }

    // Said last, so that nothing after it, such as a move of the focus,
    // cuts it short: at most the announcer's own hiding follows.
    static bool saidLast(const QString& text)
    {
        auto last = heard.rbegin();
        if (last != heard.rend() && last->type == QAccessible::ObjectHide && last->role == QAccessible::Notification)
            ++last;
        return last != heard.rend() && last->announces && last->text == text;
    }

    static int count(QAccessible::Event type, QObject* object)
    {
        return static_cast<int>(std::count_if(
            heard.begin(), heard.end(), [&](const Heard& h) { return h.type == type && h.object == object; }));
    }

    static bool heardFrom(const QWidget& window)
    {
        return std::any_of(heard.begin(), heard.end(), [&window](const Heard& h) {
            auto* widget = qobject_cast<QWidget*>(h.object);
            return widget && widget->window() == &window;
        });
    }
};

// Every visible control but the frame lines says what it is, and no two
// controls of a window say the same.
TEST_F(Accessibility, EveryVisibleControlHasItsOwnName)
{
    correctAnswer(); // so that the banner has a name and the announcer has spoken
    toTitle();
    for (QWidget* window : {static_cast<QWidget*>(&form1()), static_cast<QWidget*>(&form2())}) {
        EXPECT_FALSE(name(window).trimmed().isEmpty());
        std::set<QString> names;
        for (QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (control->isHidden() || qobject_cast<Line*>(control))
                continue;
            const QString n = name(control);
            EXPECT_FALSE(n.trimmed().isEmpty()) << control->objectName().toStdString();
            EXPECT_TRUE(names.insert(n).second)
                << control->objectName().toStdString() << " repeats " << n.toStdString();
        }
    }
}

TEST_F(Accessibility, ButtonsAreNamedByTheirCaptions)
{
    EXPECT_EQ(name(form1().Command1), "ΕΛΕΓΧΟΣ");
    EXPECT_EQ(name(form1().Command2), "ΝΕΑ ΠΡΟΣΠΑΘΕΙΑ");
    EXPECT_EQ(name(form1().Command3), "ΕΠΙΣΤΡΟΦΗ");
    toTitle();
    EXPECT_EQ(name(form2().Command1), "ΑΡΧΗ");
    EXPECT_EQ(name(form2().Command2), "ΤΕΛΟΣ");
}

// Both windows are frames holding all their controls but the lines, which a
// screen reader meets neither among the children, nor under the pointer,
// nor in an event.
TEST_F(Accessibility, WindowsAreFramesWithoutTheirLines)
{
    toTitle();
    toExercise();
    for (QWidget* window : {static_cast<QWidget*>(&form1()), static_cast<QWidget*>(&form2())}) {
        SCOPED_TRACE(window->objectName().toStdString());
        QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(window);
        EXPECT_EQ(frame->role(), QAccessible::Window);
        std::set<QObject*> children;
        for (int i = 0; i < frame->childCount(); ++i) {
            QAccessibleInterface* child = frame->child(i);
            ASSERT_NE(child, nullptr);
            EXPECT_EQ(frame->indexOfChild(child), i);
            children.insert(child->object());
        }
        for (QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const bool line = qobject_cast<Line*>(control);
            EXPECT_EQ(children.count(control), line ? 0u : 1u) << control->objectName().toStdString();
            if (!line)
                continue;
            const QPoint centre = control->mapToGlobal(control->rect().center());
            QAccessibleInterface* hit = frame->childAt(centre.x(), centre.y());
            EXPECT_FALSE(hit && qobject_cast<Line*>(hit->object())) << control->objectName().toStdString();
        }
    }
    for (const Heard& h : heard)
        EXPECT_FALSE(qobject_cast<Line*>(h.object)) << h.object->objectName().toStdString();
}

// The new first addend and the sum asked for, read from the boxes, on every
// attempt; the focus moving to B alone would not say them.
TEST_F(Accessibility, EveryNewAttemptSaysTheQuestion)
{
    Form1& f = form1();
    click(f.Command2);
    EXPECT_EQ(said(), std::vector<QString>{"8 και πόσο κάνουν 10;"});
    EXPECT_TRUE(saidLast("8 και πόσο κάνουν 10;"));

    forget();
    type(f.B, "3");
    click(f.Command2);
    EXPECT_EQ(said(), std::vector<QString>{"5 και πόσο κάνουν 10;"});

    forget();
    f.C->setText("7");
    click(f.Command2);
    EXPECT_EQ(said(), std::vector<QString>{"3 και πόσο κάνουν 7;"});
}

// A judged check says the verdict as a word and the tally as it shows.
TEST_F(Accessibility, EveryJudgedCheckSaysTheVerdictAndTheTally)
{
    Form1& f = form1();
    answer("2");
    forget();
    check();
    EXPECT_EQ(said(), std::vector<QString>{"Σωστό! Σωστές: 1."});
    EXPECT_TRUE(saidLast("Σωστό! Σωστές: 1."));
    forget();
    check(); // the same answer counts again
    EXPECT_EQ(said(), std::vector<QString>{"Σωστό! Σωστές: 2."});

    forget();
    wrongAnswer();
    EXPECT_EQ(said(), (std::vector<QString>{"5 και πόσο κάνουν 10;", "Λάθος. Λάθη: 1."}));
    EXPECT_TRUE(saidLast("Λάθος. Λάθη: 1."));

    // A full tally is said as it shows.
    for (int i = 0; i < 32767; ++i)
        f.Command1_Click();
    forget();
    check();
    EXPECT_EQ(said(), std::vector<QString>{"Λάθος. Λάθη: 32767."});
}

// A refused check tells a young pupil what to do, each time, also when the
// words are the same as the last time; a check without a first addend leads
// to a new attempt.
TEST_F(Accessibility, EveryRefusedCheckSaysWhatToDo)
{
    Form1& f = form1();
    for (const RefusedCheck& k : refusedChecks) {
        SCOPED_TRACE(k.name);
        f.A->setText(k.a);
        f.B->setText(k.b);
        f.C->setText(k.c);
        forget();
        check();
        check();
        const QString words = QString::fromUtf8(k.words);
        EXPECT_EQ(said(), (std::vector<QString>{words, words}));
        EXPECT_TRUE(saidLast(words));
    }
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// Every text is a polite notice of the window the pupil sees: the reader says
// it after what it says of the focus. The window gains nothing a review or
// Tab could meet.
TEST_F(Accessibility, TextsArePoliteNoticesOfTheWindow)
{
    Form1& f = form1();
    const QList<QWidget*> controls = f.findChildren<QWidget*>();
    click(f.Command2);
    check();
    answer("2");
    check();
    wrongAnswer();
    int texts = 0;
    for (const Heard& h : heard) {
        if (!h.announces)
            continue;
        ++texts;
        SCOPED_TRACE(h.text.toStdString());
        EXPECT_EQ(h.object, &f);
        EXPECT_EQ(h.role, QAccessible::Window);
        EXPECT_EQ(h.politeness, QAccessible::AnnouncementPoliteness::Polite);
    }
    EXPECT_EQ(texts, 6);
    EXPECT_EQ(f.findChildren<QWidget*>(), controls);
}
#else
// The reader says nothing else: the announcer is hidden again at once, so a
// review never meets it; even shown it draws nothing and takes no click; Tab
// never reaches it.
TEST_F(Accessibility, TheAnnouncerIsOnlyHeard)
{
    Form1& f = form1();
    makeActive(&f);
    click(f.Command2);
    auto* announcer = f.findChild<Announcer*>();
    ASSERT_NE(announcer, nullptr);
    EXPECT_FALSE(announcer->isVisible());

    const QImage unseen = f.grab().toImage();
    announcer->show();
    EXPECT_EQ(f.grab().toImage(), unseen);
    EXPECT_NE(f.childAt(announcer->geometry().topLeft()), announcer);

    for (int i = 0; i < 10; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), announcer);
    }
}
#endif

// The banner's name is the verdict as a word, while its caption keeps the
// spaced letters; no change of its name ever spells them.
TEST_F(Accessibility, TheBannerIsNamedByTheWordOfItsVerdict)
{
    Label* banner = form1().l1;
    EXPECT_EQ(name(banner), "");
    EXPECT_FALSE(description(banner).isEmpty());
    correctAnswer();
    EXPECT_EQ(name(banner), "Σωστό");
    EXPECT_EQ(banner->text(), "Σ Ω Σ Τ Ο ");
    wrongAnswer();
    EXPECT_EQ(name(banner), "Λάθος");
    EXPECT_EQ(banner->text(), "Λ Α Θ Ο Σ ");
    click(form1().Command2);
    EXPECT_EQ(name(banner), "");

    int changes = 0;
    for (const Heard& h : heard) {
        if (h.type == QAccessible::NameChanged && h.object == banner) {
            ++changes;
            EXPECT_TRUE(h.name == "Σωστό" || h.name == "Λάθος" || h.name == "") << h.name.toStdString();
        }
    }
    EXPECT_GE(changes, 3);
}

// A display says what it shows, once: the running strip and the puppies
// change pictures, not descriptions.
TEST_F(Accessibility, PicturesSayWhatTheyShowOnce)
{
    Form1& f = form1();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(f.Image3)->role(), QAccessible::Graphic);
    EXPECT_TRUE(description(f.Image3).isEmpty()); // nothing shown yet
    EXPECT_TRUE(description(f.Image4).isEmpty());
    correctAnswer();
    forget();
    advance(5000); // 27 frames of the strip, 6 pictures of the puppies
    for (Image* display : {f.Image3, f.Image4}) {
        SCOPED_TRACE(display->objectName().toStdString());
        EXPECT_FALSE(description(display).isEmpty());
        EXPECT_EQ(count(QAccessible::DescriptionChanged, display), 1);
    }

    click(f.Command2);
    EXPECT_TRUE(description(f.Image3).isEmpty());
    EXPECT_TRUE(description(f.Image4).isEmpty());
    wrongAnswer();
    EXPECT_FALSE(description(f.Image3).isEmpty()); // the still puppies

    Form2& title = toTitle();
    EXPECT_FALSE(description(title.c).isEmpty());
    forget();
    advance(10000);
    EXPECT_EQ(count(QAccessible::DescriptionChanged, title.c), 0);
}

// Only the window the pupil sees is heard, though the hidden one goes on
// ticking; the window itself still tells that it hides.
TEST_F(Accessibility, AHiddenWindowIsSilent)
{
    correctAnswer(); // puppies, strip and credits all run
    forget();
    Form2& title = toTitle();
    EXPECT_EQ(count(QAccessible::ObjectHide, &form1()), 1);
    forget();
    advance(10000);
    EXPECT_FALSE(heardFrom(form1()));
    EXPECT_TRUE(heardFrom(title)); // the slogan changes

    toExercise();
    forget();
    advance(10000);
    EXPECT_FALSE(heardFrom(title));
    EXPECT_TRUE(heardFrom(form1()));
}

} // namespace
