#include "WorkWindow.h"

#include "Application.h"
#include "MenuBar.h"
#include "ResourceRegistry.h"
#include "native/QtText.h"
#include "native/MenuImpl.h"
#include "native/WindowImpl.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLayout>
#include <QPixmap>

WorkWindow::WorkWindow(Window* parent, WinBits style) : Window(Kind::Work, parent, style)
{
    if (Application* app = Application::Get())
        if (!app->GetAppWindow())
            app->SetAppWindow(this);
}

WorkWindow::~WorkWindow()
{
    SetMenuBar(nullptr);
}

bool WorkWindow::Close()
{
    Hide();
    if (Application* app = Application::Get())
        if (app->GetAppWindow() == this)
            app->Quit();
    return true;
}

void WorkWindow::SetMenuBar(MenuBar* menu)
{
    QWidget* frame = GetWindowImpl().frame;
    if (mMenuBar)
        if (QWidget* old = mMenuBar->GetMenuImpl().Widget())
            if (old->parentWidget() == frame) {
                old->hide();
                old->setParent(nullptr);
            }
    mMenuBar = menu;
    if (menu && frame)
        if (QWidget* bar = menu->GetMenuImpl().Widget()) {
            frame->layout()->setMenuBar(bar);
            bar->show();
        }
    // The drawing area keeps its size; the frame grows or shrinks by the bar.
    if (frame && GetWindowImpl().widget) {
        const Size out = GetOutputSizePixel();
        SetOutputSizePixel(out);
    }
}

bool WorkWindow::SetIcon(std::uint32_t iconId)
{
    const QIcon icon(native::PathToQt(ResourceRegistry::GetIconPath(iconId)));
    if (icon.isNull() || icon.availableSizes().isEmpty())
        return false;
    mIconId = iconId;
    if (QWidget* frame = GetWindowImpl().frame ? GetWindowImpl().frame.data() : GetWindowImpl().widget.data())
        frame->setWindowIcon(icon);
    if (Application* app = Application::Get())
        if (app->GetAppWindow() == this)
            QApplication::setWindowIcon(icon);
    return true;
}

Bitmap WorkWindow::GetIconPicture(int32_t size) const
{
    const QWidget* frame = GetWindowImpl().frame ? GetWindowImpl().frame.data() : GetWindowImpl().widget.data();
    if (!frame || mIconId == 0)
        return Bitmap();
    const QImage image = frame->windowIcon().pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_RGB888);
    if (image.isNull())
        return Bitmap();
    return Bitmap::FromRGB(image.width(), image.height(), image.constBits(), std::size_t(image.bytesPerLine()));
}
