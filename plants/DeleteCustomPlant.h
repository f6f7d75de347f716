#pragma once

// Removes one of the user's own plants from the custom database after the user has confirmed it,
// removes every plant of that kind from the design and loads the plant database again. True when the
// plant was deleted; false when the user declined or a file could not be read or written, which then
// leaves the files, the loaded database and the design as they were. The record numbers held
// elsewhere are stale afterwards; plant indices stay valid, and a deleted plant's index is never
// given to another plant.
bool DeleteCustomPlant(int plantIndex);
