#pragma once

struct ZELPlantRecord;

// How plants grow from their planting size toward the mature size of their record, for the
// inspector's size at an age and for showing the design some years later.

// The years over which a plant of the record reaches its mature size; a record that says 0 grows
// over 5 years, and one whose figure is below 0 or not a number counts as mature at once (0).
float YearsToMaturity(const ZELPlantRecord& record);
// The part of the growth to maturity that some years make, from 0 to 1.
float GrowthFraction(const ZELPlantRecord& record, float years);
// The size of a plant of the record at an age, never beyond its mature size.
void SizeAtAge(int record, float age, float* width, float* height);
// Grows a width and height in place by some years, up to the mature size; a size never shrinks.
void GrowSize(int record, float years, float* width, float* height);
void GrowSize(const ZELPlantRecord& record, float years, float* width, float* height);
