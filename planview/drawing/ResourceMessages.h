#pragma once

#include <cstddef>
#include <string>

// Messages about missing drawing resources (brush bitmaps, shadings). They are asked for while the
// plan paints, and a modal box must not open inside a paint: each message is queued and shown, over
// the main window, as soon as the event loop is free again, one box per message: an information box,
// or an error box when error is set.
void ShowResourceMessageLater(const std::string& text, bool error = false);
// The messages queued and not yet shown.
std::size_t PendingResourceMessages();
// Forgets the queued messages without showing them (at shutdown, and between tests).
void DiscardResourceMessages();
