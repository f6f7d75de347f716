#pragma once

#include <string>

// The design's plantings (hedges, vines and ground covers) as the plant database now stands. They
// stay when their plant leaves the database and stand for the replacement plant from then on, as
// they would once the design is opened again.

// Every planting takes its plan symbol afresh from its record (the replacement's where its plant
// has none) and is repainted: after the database was loaded again, record numbers and plants may
// have changed under them.
void RefreshPlantings();

// The plantings of the plant index, counted by kind ("1 hedge and 2 ground covers"); empty for none.
std::string PlantingsOfPlantIndex(int plantIndex);
