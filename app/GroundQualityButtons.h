#pragma once

class RadioButton;
class Window;

// The three ground-quality buttons of the ground palette and the 3D panel: the one that matches the
// ground grid's resolution is checked.
void ShowGroundQualityButtons(RadioButton& low, RadioButton& medium, RadioButton& high);

// Below this much memory the finer qualities ask first.
inline constexpr unsigned GroundQualityCautionMemoryMB = 12;

// Gives the ground grid the resolution of the checked button. A finer one on a machine short of
// memory asks first; declined, the ground goes to the coarsest, and the buttons, on their window,
// show it at once. With no button checked the grid stays as it is. The caller refreshes the buttons
// afterwards: a grid that does not fit in memory keeps its resolution.
void ApplyGroundQualityButtons(RadioButton& low, RadioButton& medium, RadioButton& high, Window& buttons);
