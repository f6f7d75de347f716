#pragma once

#include "Application.h"

// The busy pointer from construction until End or destruction, whichever comes first.
class WaitPointer
{
public:
    WaitPointer() : mApp(Application::Get())
    {
        if (mApp != nullptr)
            mApp->EnterWait();
    }
    ~WaitPointer() { End(); }
    WaitPointer(const WaitPointer&) = delete;
    WaitPointer& operator=(const WaitPointer&) = delete;
    void End()
    {
        if (mApp != nullptr)
            mApp->LeaveWait();
        mApp = nullptr;
    }

private:
    Application* mApp;
};
