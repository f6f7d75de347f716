#pragma once

// Gives the application shell the plant database and its dialogs, and the design model the plant
// records; called once before the program starts.
void RegisterPlantParts();
