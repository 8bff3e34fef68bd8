#pragma once

#include "FormRuntime.h"
#include "WindowDescription.h"

// A window built from its description; the window classes reach their
// controls by the names the description gives them.
class Form : public Window {
    Q_OBJECT
public:
    Form(FormRuntime& runtime, const WindowDescription& description);

    QWidget* firstFocus() const override { return firstFocus_; }

protected:
    template <class Control>
    Control* control(const char* name) const
    {
        auto* found = findChild<Control*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
        Q_ASSERT_X(found, "Form::control", name);
        return found;
    }

private:
    QWidget* firstFocus_;
};
