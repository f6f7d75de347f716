#include "PrintProgressWindow.h"

#include "Application.h"

#include <string>

PrintProgressWindow::PrintProgressWindow(Window* parent) : PrintProgressWindowBase(parent) {}

void PrintProgressWindow::Start()
{
    Show();
    if (Application* app = Application::Get())
        app->SettleWindows();
    Update();
}

void PrintProgressWindow::SetPage(int page, int pageCount)
{
    pageText.SetText("Printing page " + std::to_string(page) + " of " + std::to_string(pageCount));
    // A round of events draws the line, and what the window system asked to be drawn meanwhile.
    if (IsVisible())
        if (Application* app = Application::Get())
            app->Reschedule();
}
