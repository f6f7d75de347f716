// The command line and the "Open" request: whatever bytes the arguments hold (blanks, line feeds,
// quotes, bytes that are no UTF-8, leading dashes), the design opened is one argument whole, the
// first that is no option, where an option is empty, or begins with "-", stands before "--" and
// names nothing that exists; and an "Open" request opens its data whole.
#include "PlanViewPart.h"
#include "ShellGlobals.h"
#include "Verdapp.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// The plan view as far as an open request reaches it: the paths it is asked to open.
class OpenedPaths : public PlanViewPart
{
public:
    Window& GetWindow() override { std::abort(); }
    bool Command(std::uint16_t) override { return false; }
    void CancelTool(bool) override {}
    bool CloseQuery() override { return true; }
    bool OpenDesign(const std::string& path, bool) override
    {
        opened.push_back(path);
        return true;
    }
    bool OpenLastDesign() override { return false; }
    void ZoomToFit() override {}
    bool IsModified() const override { return false; }
    std::string TitleName() const override { return "Untitled"; }
    void ShowView() override {}
    void HideView() override {}
    ScrollBar& VerticalScrollBar() override { std::abort(); }
    ScrollBar& HorizontalScrollBar() override { std::abort(); }
    const Font& GetViewFont() const override { std::abort(); }
    Window* PlanWindow() override { return nullptr; }
    void SetModified(bool) override {}
    void InvalidateRect(const Rectangle&) override {}
    void RedrawAll() override {}
    ZELVector2 GetOffset() const override { return {0, 0}; }
    ZELVector2 GetScale() const override { return {1, -1}; }

    std::vector<std::string> opened;
};

bool IsOption(const std::string& argument, bool beforeTheEnd)
{
    struct stat st;
    return argument.empty() ||
           (beforeTheEnd && argument[0] == '-' && ::stat(argument.c_str(), &st) != 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool offscreen = ::setenv("QT_QPA_PLATFORM", "offscreen", 0) == 0;
    (void)offscreen;
    static OpenedPaths view;
    TheTopView = &view;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // The arguments as the system hands them over: the texts between NUL bytes, which none can hold.
    std::vector<std::string> arguments;
    for (std::size_t start = 0; start <= bytes.size() && arguments.size() < Application::MaxArguments;) {
        const std::size_t end = std::min(bytes.find('\0', start), bytes.size());
        arguments.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }

    view.opened.clear();
    const bool posted = (TheApp.HandleCommandLine(arguments) & 1) != 0;
    TheApp.Reschedule();
    if (view.opened.size() != (posted ? 1u : 0u))
        std::abort();
    // Every argument before the one opened is an option; the one opened is none.
    bool beforeTheEnd = true;
    bool found = false;
    for (const std::string& argument : arguments) {
        if (posted && argument == view.opened[0] && !IsOption(argument, beforeTheEnd) &&
            !(beforeTheEnd && argument == "--")) {
            found = true;
            break;
        }
        if (beforeTheEnd && argument == "--") {
            beforeTheEnd = false;
            continue;
        }
        if (!IsOption(argument, beforeTheEnd))
            std::abort();
    }
    if (posted != found)
        std::abort();

    // The request's data is the path, whole; a request of another name opens nothing.
    view.opened.clear();
    TheApp.SystemEvent(ApplicationEvent("Open", bytes));
    TheApp.SystemEvent(ApplicationEvent("open", bytes));
    if (view.opened != std::vector<std::string>{bytes})
        std::abort();
    TheTopView = nullptr;
    return 0;
}
