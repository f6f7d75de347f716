#pragma once

#include <cstddef>

class SampleGarden;

// The sample designs of the samples folder: each file's name and how its garden is laid out.
struct SampleDesign
{
    const char* fileName;
    void (*build)(SampleGarden& garden);
};

const SampleDesign* SampleDesignsBegin();
const SampleDesign* SampleDesignsEnd();
