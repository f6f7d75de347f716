#pragma once

#include <vector>

class ModelMesh;

// One ready-made model of the items: its tag (the file name), what it shows, the size it is drawn at
// (the default size of the kind that loads it: width across, length front to back, height) and how it is
// drawn, in full or in the least detail.
struct ItemModel
{
    const char* tag;
    const char* what;
    float width;
    float length;
    float height;
    void (*draw)(ModelMesh& mesh, bool full);
};

// Every model the furniture, the accents, the house's doors and windows and the sprinkler head load by
// tag. The furniture's and the accents' sizes are those of their kind tables.
std::vector<ItemModel> ItemModels();
