#include "QueuedMessageBoxes.h"

#include "Application.h"
#include "ErrorBox.h"
#include "InfoBox.h"
#include "Timer.h"

#include <deque>
#include <memory>

namespace {

struct QueuedBox
{
    QueuedMessageBoxes::Kind kind;
    std::string text;
};

struct BoxQueue
{
    std::deque<QueuedBox> boxes;
    std::unique_ptr<Timer> timer;
};

BoxQueue& Boxes()
{
    static BoxQueue queue;
    return queue;
}

void ShowQueued(Timer&)
{
    // A box's own event loop can paint again and queue more; those are shown by the same loop.
    BoxQueue& queue = Boxes();
    while (!queue.boxes.empty()) {
        const QueuedBox box = queue.boxes.front();
        queue.boxes.pop_front();
        Application* app = Application::Get();
        Window* parent = app ? app->GetAppWindow() : nullptr;
        if (box.kind == QueuedMessageBoxes::Kind::Error)
            ErrorBox(parent, WB_OK, box.text).Execute();
        else
            InfoBox(parent, box.text).Execute();
    }
}

} // namespace

void QueuedMessageBoxes::Queue(Kind kind, const std::string& text)
{
    BoxQueue& queue = Boxes();
    queue.boxes.push_back({kind, text});
    if (!queue.timer) {
        queue.timer = std::make_unique<Timer>();
        queue.timer->SetTimeout(0);
        queue.timer->SetTimeoutHdl(ShowQueued);
    }
    if (!queue.timer->IsActive())
        queue.timer->Start();
}

std::vector<std::string> QueuedMessageBoxes::Pending()
{
    std::vector<std::string> texts;
    for (const QueuedBox& box : Boxes().boxes)
        texts.push_back(box.text);
    return texts;
}

void QueuedMessageBoxes::Discard()
{
    BoxQueue& queue = Boxes();
    queue.boxes.clear();
    // The timer goes with the boxes, so that none outlives the toolkit at shutdown.
    queue.timer.reset();
}
