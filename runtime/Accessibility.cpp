// SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Accessibility.h"

#include "Announcer.h"
#include "Controls.h"
#include "Window.h"

#include <QAccessibleWidget>

namespace {

// A window as a frame whose children are its controls without the lines.
class WindowAccessible final : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    int childCount() const override { return static_cast<int>(controls().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> shown = controls();
        return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown.at(index)) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child ? static_cast<int>(controls().indexOf(child->object())) : -1;
    }

private:
    QList<QWidget*> controls() const
    {
        QList<QWidget*> found;
        for (QObject* child : widget()->children()) {
            auto* control = qobject_cast<QWidget*>(child);
            if (control && !control->isWindow() && !qobject_cast<Line*>(control))
                found.append(control);
        }
        return found;
    }
};

template <class W>
bool is(const QString& className)
{
    return className == QLatin1String(W::staticMetaObject.className());
}

QAccessibleInterface* accessibleControl(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (is<Window>(className))
        return new WindowAccessible(widget);
    if (is<Image>(className))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    if (is<Announcer>(className))
        return new QAccessibleWidget(widget, QAccessible::Notification);
#endif
    return nullptr;
}

QAccessible::UpdateHandler passOn = nullptr;

// What happens to a frame line or inside a hidden window; the window itself
// still tells that it hides.
bool isNoise(QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return false;
    return qobject_cast<Line*>(widget) || (!widget->isWindow() && !widget->window()->isVisible());
}

void filterUpdate(QAccessibleEvent* event)
{
    if (isNoise(event->object()))
        return;
    if (passOn) {
        passOn(event);
        return;
    }
    // Qt gives an event either to the installed handler or to the platform:
    // with none installed for the moment it reaches the platform.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(filterUpdate);
}

} // namespace

void installAccessibleRoles()
{
    QAccessible::installFactory(accessibleControl);
}

// A filter made while another lives leaves the chain as it is.
AccessibilityFilter::AccessibilityFilter() : previous_(QAccessible::installUpdateHandler(filterUpdate))
{
    if (previous_ != filterUpdate)
        passOn = previous_;
}

AccessibilityFilter::~AccessibilityFilter()
{
    QAccessible::installUpdateHandler(previous_);
    if (previous_ != filterUpdate)
        passOn = nullptr;
}
