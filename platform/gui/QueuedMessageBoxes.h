#pragma once

#include <string>
#include <vector>

// Message boxes asked for where a modal box must not open (inside a paint): each is queued and opens
// over the application window as soon as the event loop is free again, one box per message, in the
// order they were asked for.
class QueuedMessageBoxes
{
public:
    enum class Kind
    {
        Info,
        Error,
    };

    static void Queue(Kind kind, const std::string& text);
    // The texts queued and not yet shown.
    static std::vector<std::string> Pending();
    // Forgets the queued boxes without showing them (at shutdown, and where a test has read them).
    static void Discard();
};
