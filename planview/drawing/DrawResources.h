#pragma once

// Frees every cached drawing resource of the plan (shadings, brush bitmaps, symbol pictures) and forgets the messages
// about missing ones not yet shown. Run once at shutdown, after the event loop.
void FreeDrawResources();
