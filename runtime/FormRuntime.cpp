#include "FormRuntime.h"

#include <QApplication>
#include <QFont>
#include <QStyle>
#include <QStyleFactory>

#include <algorithm>
#include <cstdlib>

namespace {

// The designed typefaces are not on a Linux desktop; these look-alikes are,
// with Greek glyphs (fonts-liberation2, fonts-urw-base35).
void substituteDesignFonts()
{
    QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "DejaVu Sans"});
    QFont::insertSubstitutions("Palatino Linotype", {"P052", "DejaVu Serif"});
    QFont::insertSubstitutions("Monotype Corsiva", {"Z003", "DejaVu Serif"});
}

void prepareToolkit()
{
    substituteDesignFonts();
    installAccessibleRoles();
}

} // namespace

FormRuntime::FormRuntime() : ownClock_(std::make_unique<QtClock>()), clock_(*ownClock_)
{
    prepareToolkit();
}

FormRuntime::FormRuntime(Clock& clock) : clock_(clock)
{
    prepareToolkit();
}

FormRuntime::~FormRuntime() = default;

void FormRuntime::Run(WindowList windows)
{
    // Hiding one window to show the other must not end the program.
    QApplication::setQuitOnLastWindowClosed(false);
    Start(std::move(windows));
    const int status = QApplication::exec();
    windows_.clear();
    std::exit(status);
}

void FormRuntime::Start(WindowList windows)
{
    // One look on every desktop, light whatever the desktop's theme, so the
    // windows match their design.
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setPalette(QApplication::style()->standardPalette());
    classes_ = std::move(windows);
    showWindow(classes_.front().type);
}

Window& FormRuntime::showWindow(std::type_index type)
{
    if (Window* window = find(type)) {
        window->show();
        return *window;
    }
    const auto cls = std::find_if(classes_.begin(), classes_.end(),
                                  [type](const WindowClass& c) { return c.type == type; });
    Q_ASSERT(cls != classes_.end());
    Window& window = *windows_.emplace_back(cls->create(*this));
    window.Form_Load();
    if (QWidget* first = window.firstFocus())
        first->setFocus();
    window.show();
    return window;
}

Window* FormRuntime::find(std::type_index type) const
{
    for (const auto& window : windows_) {
        const Window& instance = *window;
        if (std::type_index(typeid(instance)) == type)
            return window.get();
    }
    return nullptr;
}

void FormRuntime::HideWindow(Window& window)
{
    window.hide();
}

void FormRuntime::EndProgram()
{
    if (ended_)
        return;
    ended_ = true;
    for (const auto& window : windows_) {
        for (Timer* timer : window->findChildren<Timer*>())
            timer->setEnabled(false);
        window->hide();
    }
    QCoreApplication::exit(0);
}

QString FormRuntime::GetText(const TextBox& box) const
{
    return box.text();
}

void FormRuntime::SetText(TextBox& box, const QString& text)
{
    box.setText(text);
}

void FormRuntime::GiveFocus(TextBox& box)
{
    box.setFocus(Qt::OtherFocusReason);
}

void FormRuntime::SelectText(TextBox& box)
{
    box.selectAll();
}

void FormRuntime::Alert()
{
    QApplication::beep();
}

QString FormRuntime::GetCaption(const Label& label) const
{
    return label.text();
}

void FormRuntime::SetCaption(Label& label, const QString& caption)
{
    label.setText(caption);
}

void FormRuntime::SetBackColor(Label& label, ColorRef color)
{
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, toQColor(color));
    label.setPalette(palette);
}

Picture FormRuntime::GetPicture(const Image& image) const
{
    return image.picture();
}

void FormRuntime::SetPicture(Image& image, const Picture& picture)
{
    image.setPicture(picture);
}

void FormRuntime::ClearPicture(Image& image)
{
    image.setPicture({});
}

void FormRuntime::SetEnabled(Timer& timer, bool enabled)
{
    timer.setEnabled(enabled);
}

FormRuntime::Handler FormRuntime::guarded(Handler handler) const
{
    return [this, handler = std::move(handler)] {
        if (!ended_)
            handler();
    };
}

void FormRuntime::OnClick(CommandButton& button, Handler handler)
{
    QObject::connect(&button, &QPushButton::clicked, guarded(std::move(handler)));
}

void FormRuntime::OnClick(TextBox& box, Handler handler)
{
    QObject::connect(&box, &TextBox::clicked, guarded(std::move(handler)));
}

void FormRuntime::OnTick(Timer& timer, Handler handler)
{
    timer.onTick(guarded(std::move(handler)));
}
