#pragma once
#include "12_model/model.h"

namespace tarvo {

// Highest size index of a strand type's table (types 0 to 6), or -1 for a type
// that has no table.
int fn_Max_Strand_Size(int strand_type);

// Input error 92 for a strand type without a table (returns true), or for a
// size outside the table of a valid type given for strand `strand`.
bool Refuse_Strand_Type(Model& m, int strand_type);
bool Refuse_Strand_Size(Model& m, int strand_type, int size, int strand);

// Sets BarDiameter and BarArea of strand i and the section's FpuStrand and
// ERebar from the strand table for the type and size of section
// i_CurrentSection. Types 0 to 5: fpu in psi in both unit systems, modulus in
// ksi (US) or kPa (SI), diameter and area in inches, converted to meters in SI;
// type 6 (fibre cable) from its own table per unit system. A type outside 0..6
// or a size outside its type's table is input error 92 and sets nothing.
void Set_Strand_Properties(Model& m, int& i, int& strand_type, int& size);

}  // namespace tarvo
