#pragma once

// Sets the check marks of the Hide/Show items from ThePaintMask and that of Show Grid from the plan
// view's grid, as after a design has been read. Items the menu bar does not hold are passed by.
void UpdateViewMenuChecks();
