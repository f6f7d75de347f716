#include "ResourceMessages.h"

#include "Application.h"
#include "ErrorBox.h"
#include "InfoBox.h"
#include "Timer.h"

#include <deque>
#include <memory>

namespace {

struct Message
{
    std::string text;
    bool error;
};

struct MessageQueue
{
    std::deque<Message> texts;
    std::unique_ptr<Timer> timer;
};

MessageQueue& Queue()
{
    static MessageQueue queue;
    return queue;
}

void ShowQueued(Timer&)
{
    // A box's own event loop can paint again and queue more; those are shown by the same loop.
    MessageQueue& queue = Queue();
    while (!queue.texts.empty()) {
        const Message message = queue.texts.front();
        queue.texts.pop_front();
        Application* app = Application::Get();
        Window* parent = app ? app->GetAppWindow() : nullptr;
        if (message.error)
            ErrorBox(parent, WB_OK, message.text).Execute();
        else
            InfoBox(parent, message.text).Execute();
    }
}

} // namespace

void ShowResourceMessageLater(const std::string& text, bool error)
{
    MessageQueue& queue = Queue();
    queue.texts.push_back({text, error});
    if (!queue.timer) {
        queue.timer = std::make_unique<Timer>();
        queue.timer->SetTimeout(0);
        queue.timer->SetTimeoutHdl(ShowQueued);
    }
    if (!queue.timer->IsActive())
        queue.timer->Start();
}

std::size_t PendingResourceMessages()
{
    return Queue().texts.size();
}

void DiscardResourceMessages()
{
    MessageQueue& queue = Queue();
    queue.texts.clear();
    // The timer goes with the messages, so that none outlives the toolkit at shutdown.
    queue.timer.reset();
}
