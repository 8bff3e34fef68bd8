#include "ProgramFixture.h"

#include <QAccessible>

#include <set>

namespace {

using Accessibility = Program;

QString name(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

QString description(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

// Every visible control but the frame lines says what it is, and no two
// controls of a window say the same.
TEST_F(Accessibility, EveryVisibleControlHasItsOwnName)
{
    correctAnswer(); // so that the banner has a caption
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

// Qt announces a new caption of a label without a fixed accessible name as
// a change of its name; the offscreen platform has no screen reader to hear
// it, so the test reads the name that one is given.
TEST_F(Accessibility, TheBannerIsNamedByItsCurrentVerdict)
{
    Label* banner = form1().l1;
    EXPECT_TRUE(banner->accessibleName().isEmpty());
    EXPECT_FALSE(description(banner).isEmpty());
    correctAnswer();
    EXPECT_EQ(name(banner), "Σ Ω Σ Τ Ο ");
    wrongAnswer();
    EXPECT_EQ(name(banner), "Λ Α Θ Ο Σ ");
    click(form1().Command2);
    EXPECT_EQ(name(banner), "");
}

TEST_F(Accessibility, PicturesSayWhatTheyShow)
{
    Form1& f = form1();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(f.Image3)->role(), QAccessible::Graphic);
    EXPECT_TRUE(description(f.Image3).isEmpty()); // nothing shown yet
    wrongAnswer();
    const QString apart = description(f.Image3);
    EXPECT_FALSE(apart.isEmpty());
    correctAnswer();
    advance(1600); // apart, then hugging
    EXPECT_FALSE(description(f.Image3).isEmpty());
    EXPECT_NE(description(f.Image3), apart);
    EXPECT_FALSE(description(f.Image4).isEmpty());
    toTitle();
    EXPECT_FALSE(description(form2().c).isEmpty());
}

} // namespace
