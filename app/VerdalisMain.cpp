// The program's entry point: the libraries above the shell give the design reader their kinds and
// the shell their parts, then the application object runs.
#include "Application.h"
#include "GuiScript.h"
#include "ProgramRegistration.h"

int main(int argc, char** argv)
{
    RegisterProgramParts();
    // The program waits for its user on every platform, the display-less one too; only tests answer
    // dialogs from a script.
    GuiScript::SetTestMode(false);
    return Application::Start(argc, argv);
}
