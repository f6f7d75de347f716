#pragma once

// Gives the application shell what it makes of the landscape items (the Debug menu's square) and the
// design model its inspectors; called once before the program starts.
void RegisterItemParts();
