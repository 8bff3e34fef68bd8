// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Program.h"
#include "ProgramModel.h"

#include <QApplication>
#include <QColor>
#include <QKeySequence>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <string>
#include <vector>

// Thousands of random clicks, key presses, pastes and clock steps on both
// windows; after each one the windows must agree with the model. A failure
// names the seed and the step, and lists the events that led to it.
//
// TALVOREN_RANDOM_EVENTS sets the number of events per seed (5000);
// TALVOREN_RANDOM_SEED sets the seed of RandomEventsOwnSeed, skipped without it.

namespace {

using model::Ms;
using model::Shown;
using model::Source;

int eventCount()
{
    bool ok = false;
    const int events = qEnvironmentVariableIntValue("TALVOREN_RANDOM_EVENTS", &ok);
    return ok && events > 0 ? events : 5000;
}

const QString correctCaption = QStringLiteral("Σ Ω Σ Τ Ο ");
const QString wrongCaption = QStringLiteral("Λ Α Θ Ο Σ ");
const QString slogan = QStringLiteral("\" Morvanta! \"");

// What a pupil's text is made of besides digits, one code point each so that
// an emoji is a single key press.
const std::vector<QString>& otherPieces()
{
    static const std::vector<QString> pieces = {
        QStringLiteral("+"),
        QStringLiteral("-"),
        QStringLiteral(" "),
        QStringLiteral("\t"),
        QStringLiteral("α"),
        QStringLiteral("Ω"),
        QStringLiteral("ς"),
        QStringLiteral("x"),
        QStringLiteral("Q"),
        QStringLiteral("é"),
        QStringLiteral("٣"),
        QStringLiteral("３"),
        QStringLiteral("\u00A0"),
        QStringLiteral("\u2212"),
        QStringLiteral("\n"),
        QStringLiteral("😀"),
        QStringLiteral("🧮"),
        QString(QChar(0xD800)),
    };
    return pieces;
}

// A text for the failure report: long ones are cut short.
std::string quoted(const QString& text)
{
    if (text.size() <= 24)
        return '"' + text.toStdString() + '"';
    return '"' + text.left(12).toStdString() + "…\" (" + std::to_string(text.size()) + " characters)";
}

class RandomRun {
public:
    explicit RandomRun(unsigned seed) : seed_(seed), random_(seed)
    {
        runtime_.start(programWindows());
        exercise_ = runtime_.instance<Form1>();
        const Form1& f = *exercise_;
        for (const Image* source :
             {f.Image1, f.Image2, f.Image5, f.Image6, f.Image7, f.Image8, f.Image9, f.Image10, f.Image11})
            keepSource(source);
    }

    void play(int events)
    {
        for (step_ = 1; step_ <= events; ++step_) {
            randomEvent();
            verify();
            if (::testing::Test::HasFailure()) {
                report("step " + std::to_string(step_), step_);
                return;
            }
        }
        endProgram();
        if (::testing::Test::HasFailure())
            report("the end of the run", events);
    }

private:
    enum Event { ClickButton, ClickBox, Type, Paste, PasteLong, Key, Answer, Advance, Paint };

    void randomEvent()
    {
        static const std::vector<double> weights = {25, 8, 20, 5, 1, 8, 10, 30, 8};
        switch (std::discrete_distribution<int>(weights.begin(), weights.end())(random_)) {
        case ClickButton:
            clickButton(pick(visible<QPushButton>()));
            break;
        case ClickBox:
            clickBox(pick(boxes()));
            break;
        case Type:
            typeOver(targetBox(), randomText());
            break;
        case Paste:
            paste(targetBox(), randomText());
            break;
        case PasteLong:
            replace(targetBox(), longText());
            break;
        case Key:
            pressKey();
            break;
        case Answer:
            answer();
            break;
        case Advance:
            advance(randomSpan());
            break;
        case Paint:
            // The event loop runs now and then: the windows paint and take
            // the focus as they would on screen.
            log("paint");
            QCoreApplication::processEvents();
            break;
        }
    }

    // Events

    void clickButton(QPushButton* button)
    {
        log("click " + name(button));
        pressed(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    void clickBox(QWidget* box)
    {
        log("click " + name(box));
        if (box == exercise_->B)
            model_.emptyAnswer();
        // A text box of several lines takes the mouse on its viewport.
        auto* lines = qobject_cast<QPlainTextEdit*>(box);
        QTest::mouseClick(lines ? lines->viewport() : box, Qt::LeftButton);
    }

    void type(QWidget* box, const QString& text)
    {
        log("type " + quoted(text) + " into " + name(box));
        typedInto(box);
        for (const QString& piece : codePoints(text))
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, piece, Qt::NoModifier);
    }

    // Typing that sometimes replaces the whole text, selected first.
    void typeOver(QWidget* box, const QString& text)
    {
        if (chance(0.3)) {
            log("select all of " + name(box));
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        }
        type(box, text);
    }

    void paste(QWidget* box, const QString& text)
    {
        log("paste " + quoted(text) + " into " + name(box));
        typedInto(box);
        if (auto* line = qobject_cast<QLineEdit*>(box))
            line->insert(text);
        else
            qobject_cast<QPlainTextEdit*>(box)->insertPlainText(text);
    }

    void replace(QWidget* box, const QString& text)
    {
        log("set " + name(box) + " to " + quoted(text));
        typedInto(box);
        if (auto* line = qobject_cast<QLineEdit*>(box))
            line->setText(text);
        else
            qobject_cast<QPlainTextEdit*>(box)->setPlainText(text);
    }

    // A key on whatever has the focus: it edits a box, moves the focus, or
    // presses a button.
    void pressKey()
    {
        static const Qt::Key keys[] = {Qt::Key_Backspace,
                                       Qt::Key_Delete,
                                       Qt::Key_Left,
                                       Qt::Key_End,
                                       Qt::Key_Home,
                                       Qt::Key_Tab,
                                       Qt::Key_Backtab,
                                       Qt::Key_Return,
                                       Qt::Key_Enter,
                                       Qt::Key_Space,
                                       Qt::Key_Escape};
        const Qt::Key key = keys[uniform(0, static_cast<int>(std::size(keys)) - 1)];
        QWidget& window = shownWindow();
        QWidget* target = window.focusWidget() ? window.focusWidget() : &window;
        const bool presses = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
        if (auto* button = qobject_cast<QPushButton*>(target); button && presses) {
            if (button == endButton())
                return;
            pressed(button);
        } else if (isBox(target) && (key == Qt::Key_Backspace || key == Qt::Key_Delete || key == Qt::Key_Space)) {
            typedInto(target);
        }
        log("key " + QKeySequence(key).toString().toStdString() + " on " + name(target));
        QTest::keyClick(target, key);
    }

    // A pupil's attempt at the exercise: the answer box clicked empty, a
    // number typed, mostly the right one, and often checked.
    void answer()
    {
        if (model_.shown == Shown::Title)
            clickButton(title_->Command1);
        clickBox(exercise_->B);
        const int first = model::readNumber(exercise_->A->text()).value_or(uniform(-20, 20));
        const int target = model::readNumber(exercise_->C->text()).value_or(10);
        const int offset = chance(0.7) ? 0 : uniform(-3, 3);
        type(exercise_->B, QString::number(target - first + offset));
        if (chance(0.6))
            clickButton(exercise_->Command1);
    }

    void advance(Ms span)
    {
        log("advance " + std::to_string(span.count()) + " ms");
        model_.advance(span);
        clock_.advance(span);
    }

    // Mostly short steps, some exactly on or just before the next tick, now
    // and then a long wait.
    Ms randomSpan()
    {
        const Ms toNextTick = model_.nextTick() - model_.now;
        switch (uniform(0, 5)) {
        case 0:
            return Ms(0);
        case 1:
            return toNextTick;
        case 2:
            return std::max(Ms(0), toNextTick - Ms(1));
        case 3:
            return Ms(uniform(10'000, 120'000));
        default:
            return Ms(uniform(1, 4000));
        }
    }

    void endProgram()
    {
        if (model_.shown == Shown::Exercise) {
            clickButton(exercise_->Command3);
            verify();
        }
        if (!title_)
            return;
        log("click " + name(title_->Command2));
        QTest::mouseClick(title_->Command2, Qt::LeftButton);
        EXPECT_TRUE(runtime_.hasEnded());
        EXPECT_FALSE(exercise_->isVisible());
        EXPECT_FALSE(title_->isVisible());
        EXPECT_EQ(clock_.scheduleCount(), 0u);

        // No handler runs any more, whatever is pressed or however long one waits.
        const Form1& f = *exercise_;
        const auto snapshot = [&] {
            return std::vector<QString>{f.A->text(),
                                        f.B->text(),
                                        f.l1->text(),
                                        f.Text2->text(),
                                        f.Text3->text(),
                                        f.Label5->text(),
                                        title_->Text4->text(),
                                        QString::number(f.strip().FrameIndex())};
        };
        const auto before = snapshot();
        for (QPushButton* button : {f.Command1, f.Command2, f.Command3, title_->Command1, title_->Command2})
            button->click();
        emit exercise_->B->clicked();
        clock_.advance(Ms(60'000));
        EXPECT_EQ(snapshot(), before);
        EXPECT_FALSE(exercise_->isVisible());
        EXPECT_FALSE(title_->isVisible());
    }

    // The model's side of a button press; it reads the boxes as they stand
    // before the press.
    void pressed(const QPushButton* button)
    {
        const Form1& f = *exercise_;
        if (button == f.Command1)
            model_.check(model::judge(f.A->text(), f.B->text(), f.C->text()));
        else if (button == f.Command2)
            model_.newAttempt();
        else if (button == f.Command3)
            model_.toTitle();
        else if (title_ && button == title_->Command1)
            model_.toExercise();
        else
            ADD_FAILURE() << "a button the model does not know: " << name(button);
    }

    // The pupil's typing leaves a box's text to the widget until the program
    // writes the box again.
    void typedInto(const QWidget* box)
    {
        const Form1& f = *exercise_;
        if (box == f.A)
            model_.first.reset();
        else if (box == f.B)
            model_.second.reset();
        else if (box == f.C)
            model_.target.reset();
        else if (box == f.Text2)
            model_.correctTally.reset();
        else if (box == f.Text3)
            model_.wrongTally.reset();
        else if (title_ && box == title_->Text4)
            model_.titleText.reset();
    }

    // Checks

    void verify()
    {
        EXPECT_EQ(clock_.now(), model_.now);
        EXPECT_EQ(runtime_.instance<Form1>(), exercise_);
        if (model_.titleLoaded && !title_) {
            title_ = runtime_.instance<Form2>();
            if (!title_) {
                ADD_FAILURE() << "the title window was not made";
                return;
            }
            keepSource(title_->a);
            keepSource(title_->b);
            address_ = title_->Text3->text();
        }
        EXPECT_EQ(runtime_.instance<Form2>(), title_);
        EXPECT_EQ(exercise_->isVisible(), model_.shown == Shown::Exercise);
        if (title_) {
            EXPECT_EQ(title_->isVisible(), model_.shown == Shown::Title);
        }

        verifyExercise(*exercise_);
        if (title_)
            verifyTitle(*title_);
        for (const auto& [image, key] : sources_)
            EXPECT_EQ(image->picture().cacheKey(), key) << name(image) << " changed";
    }

    void verifyExercise(const Form1& f)
    {
        EXPECT_EQ(f.drill().CorrectCount(), model_.correct);
        EXPECT_EQ(f.drill().WrongCount(), model_.wrong);
        expectText(f.A, model_.first);
        expectText(f.B, model_.second);
        expectText(f.C, model_.target);
        expectText(f.Text2, model_.correctTally);
        expectText(f.Text3, model_.wrongTally);

        EXPECT_EQ(f.Timer1->isEnabled(), model_.puppies.on());
        EXPECT_EQ(f.Timer3->isEnabled(), model_.strip.on());
        EXPECT_TRUE(f.Timer2->isEnabled());

        const int frame = f.strip().FrameIndex();
        EXPECT_TRUE(frame >= 0 && frame <= 6) << "FrameIndex " << frame;
        EXPECT_EQ(frame, model_.stripTicks % 7);
        const Image* frames[] = {f.Image5, f.Image6, f.Image7, f.Image8, f.Image9, f.Image10, f.Image11};
        if (model_.stripFrame < 0) {
            EXPECT_TRUE(f.Image4->picture().isNull()) << "the strip shows a frame";
        } else {
            EXPECT_EQ(f.Image4->picture().cacheKey(), frames[model_.stripFrame]->picture().cacheKey())
                << "the strip shows the wrong frame";
        }
        expectPicture(*f.Image3, model_.puppyPicture, *f.Image1, *f.Image2);

        static const QString captions[] = {QString(), correctCaption, wrongCaption};
        static const QColor colors[] = {QColor(0xFF, 0xFF, 0x80), QColor(0x00, 0xFF, 0x00), QColor(0xFF, 0x00, 0x00)};
        const auto banner = static_cast<std::size_t>(model_.banner);
        EXPECT_EQ(f.l1->text(), captions[banner]);
        EXPECT_EQ(f.l1->palette().color(QPalette::Window), colors[banner]);

        EXPECT_EQ(f.Label6->text(), "Kordanex");
        EXPECT_EQ(f.Label7->text(), "Quelna 2008");
        EXPECT_EQ(f.Label5->text(), model_.creditsCaption == Source::First ? "Kordanex" : "Quelna 2008");
    }

    void verifyTitle(const Form2& t)
    {
        EXPECT_TRUE(t.Timer1->isEnabled());
        EXPECT_TRUE(t.Timer2->isEnabled());
        EXPECT_EQ(t.Text2->text(), slogan);
        EXPECT_EQ(t.Text3->text(), address_);
        if (model_.titleText) {
            EXPECT_EQ(t.Text4->text(), *model_.titleText == Source::First ? slogan : address_);
        }
        expectPicture(*t.c, model_.titlePicture, *t.a, *t.b);
    }

    static void expectText(const QLineEdit* box, const std::optional<QString>& text)
    {
        if (text) {
            EXPECT_EQ(box->text(), *text) << box->objectName().toStdString();
        }
    }

    void expectPicture(const Image& display, Source source, const Image& first, const Image& second)
    {
        if (source == Source::None) {
            EXPECT_TRUE(display.picture().isNull()) << name(&display) << " shows a picture";
            return;
        }
        const Image& expected = source == Source::First ? first : second;
        EXPECT_EQ(display.picture().cacheKey(), expected.picture().cacheKey())
            << name(&display) << " should show " << name(&expected);
    }

    void keepSource(const Image* source)
    {
        EXPECT_FALSE(source->picture().isNull()) << name(source);
        sources_.emplace_back(source, source->picture().cacheKey());
    }

    // The widgets of the window that is shown

    QWidget& shownWindow() const
    {
        return model_.shown == Shown::Exercise ? static_cast<QWidget&>(*exercise_) : *title_;
    }

    // The ending button is kept for the last event of a run.
    const QPushButton* endButton() const { return title_ ? title_->Command2 : nullptr; }

    template <class W>
    std::vector<W*> visible() const
    {
        std::vector<W*> found;
        for (W* widget : shownWindow().findChildren<W*>(Qt::FindDirectChildrenOnly)) {
            if (widget->isVisible() && widget != endButton())
                found.push_back(widget);
        }
        return found;
    }

    std::vector<QWidget*> boxes() const
    {
        std::vector<QWidget*> found;
        for (QWidget* box : visible<QWidget>()) {
            if (isBox(box))
                found.push_back(box);
        }
        return found;
    }

    static bool isBox(const QWidget* widget)
    {
        return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget);
    }

    // The box that has the focus, or a box clicked to type into.
    QWidget* targetBox()
    {
        QWidget* focused = shownWindow().focusWidget();
        if (focused && isBox(focused) && focused->isVisible())
            return focused;
        QWidget* box = pick(boxes());
        clickBox(box);
        return box;
    }

    std::string name(const QWidget* widget) const
    {
        const char* window = widget->window() == exercise_ ? "exercise." : "title.";
        return window + widget->objectName().toStdString();
    }

    // Random texts

    QString randomPiece()
    {
        if (chance(0.6))
            return QString(QChar(u'0' + uniform(0, 9)));
        return pick(otherPieces());
    }

    QString randomText() { return chance(0.5) ? numberLike() : scattered(); }

    QString scattered()
    {
        QString text;
        for (int length = uniform(0, 7); length > 0; --length)
            text += randomPiece();
        return text;
    }

    // A number as a pupil might write it: blanks and a sign of many kinds,
    // values near the 16-bit limits, and now and then a piece out of place.
    QString numberLike()
    {
        static const std::vector<QString> blanks = {QString(),
                                                    QString(),
                                                    QStringLiteral(" "),
                                                    QStringLiteral("\t"),
                                                    QStringLiteral(" \t "),
                                                    QStringLiteral("\u00A0")};
        static const std::vector<QString> signs = {QString(),
                                                   QString(),
                                                   QStringLiteral("+"),
                                                   QStringLiteral("-"),
                                                   QStringLiteral("\u2212"),
                                                   QStringLiteral("--"),
                                                   QStringLiteral("+-")};
        QString digits = QString::number(chance(0.25) ? uniform(32760, 32775) : uniform(0, 20));
        if (chance(0.1))
            digits.prepend(QString(uniform(1, 3), u'0'));
        static const std::vector<QString> otherDigits = {
            QStringLiteral("٣"), QStringLiteral("３"), QStringLiteral("³"), QStringLiteral("𝟑")};
        if (chance(0.1))
            digits.replace(uniform(0, static_cast<int>(digits.size()) - 1), 1, pick(otherDigits));
        QString text = pick(blanks) + pick(signs) + digits + pick(blanks);
        if (chance(0.1))
            text.replace(uniform(0, static_cast<int>(text.size()) - 1), 1, randomPiece());
        return text;
    }

    // A hundred thousand of one piece, sometimes with a number before or after it.
    QString longText()
    {
        QString text = randomPiece().repeated(100'000);
        const QString number = QString::number(uniform(-12, 12));
        switch (uniform(0, 2)) {
        case 0:
            return number + text;
        case 1:
            return text + number;
        default:
            return text;
        }
    }

    static std::vector<QString> codePoints(const QString& text)
    {
        std::vector<QString> points;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            points.push_back(text.mid(i, length));
            i += length - 1;
        }
        return points;
    }

    // Randomness

    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(random_); }

    template <class T>
    T pick(const std::vector<T>& items)
    {
        return items[static_cast<std::size_t>(uniform(0, static_cast<int>(items.size()) - 1))];
    }

    // Failure report

    void log(std::string event)
    {
        recent_.push_back("step " + std::to_string(step_) + ": " + std::move(event));
        if (recent_.size() > 40)
            recent_.pop_front();
    }

    void report(const std::string& where, int events) const
    {
        std::string last;
        for (const std::string& event : recent_)
            last += "  " + event + "\n";
        ADD_FAILURE() << "seed " << seed_ << ", " << where << "; replay with TALVOREN_RANDOM_SEED=" << seed_
                      << " TALVOREN_RANDOM_EVENTS=" << events
                      << " random_events_tests --gtest_filter='RandomEventsOwnSeed.*'\nThe last events:\n"
                      << last;
    }

    unsigned seed_;
    std::mt19937 random_;
    int step_ = 0;
    std::deque<std::string> recent_;

    VirtualClock clock_;
    FormRuntime runtime_{clock_};
    model::ProgramModel model_;
    Form1* exercise_ = nullptr;
    Form2* title_ = nullptr;
    std::vector<std::pair<const Image*, qint64>> sources_;
    QString address_;
};

class RandomEvents : public ::testing::TestWithParam<unsigned> {};

TEST_P(RandomEvents, WindowsFollowTheModel)
{
    RandomRun(GetParam()).play(eventCount());
}

INSTANTIATE_TEST_SUITE_P(FixedSeeds, RandomEvents, ::testing::Values(1u, 7u, 2008u, 4242u), [](const auto& info) {
    return "Seed" + std::to_string(info.param);
});

TEST(RandomEventsOwnSeed, WindowsFollowTheModel)
{
    bool ok = false;
    const auto seed = static_cast<unsigned>(qEnvironmentVariableIntValue("TALVOREN_RANDOM_SEED", &ok));
    if (!ok)
        GTEST_SKIP() << "set TALVOREN_RANDOM_SEED to run a seed of your choice";
    RandomRun(seed).play(eventCount());
}

} // namespace
