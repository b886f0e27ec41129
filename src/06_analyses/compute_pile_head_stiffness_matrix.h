#pragma once
#include <string>

#include "06_analyses/print_pile_head_stiffness_matrix.h"  // its report follows at once
#include "11_services/errors.h"
#include "12_model/model.h"

namespace tarvo {

// The pile-head stiffness cases: N deflection cases (rows 1..N) and N rotation
// cases (rows N + 1..2N) stepped up to the loads of load case 1 (method 0: only
// the shear and the moment that its loading type gives, a stand-in for one it
// does not give or that is zero), its computed head deflection and rotation (1)
// or the input maxima (2), each solved as a trial; the head deflection, slope,
// moment and shear of each go to Head_Response_By_Case. Runtime error 28 (228,
// no message code) for a solution that is not a number, runtime error 45
// ("RUN00045") when a case uses up the iterations limit; a case stopped earlier
// by the deflection limit ends the computation without an error. The cases
// solved before the stop and its reason go to Num_Kmatrix_Cases_Solved and
// i_Kmatrix_Stop_Reason; any stop adds warning -410. Method 1 solves no case of a
// half whose displacement load case 1 does not have (Kmatrix_Half_Status); the
// count of cases passes over it all the same. Method 0 adds warning -413, and
// writes it to the message file, for a half stepped from a stand-in while soil
// movement or a distributed load moves the head in its trials.
void Compute_Pile_Head_Stiffness_Matrix(Model& m);

// Method 0: the shear and the moment the cases are stepped up to, from the copies
// of load case 1 (Kmatrix_LoadType1, Kmatrix_Load1, Kmatrix_Load2). Load 1 is a
// shear only with loading types 1 to 3 and Load 2 a moment only with types 1
// and 4; a load not given, or below 1e-7, takes the stand-in (10 lbs or
// 0.0444822 kN; 1 in-lb or 0.0001129848 kN-m).
struct Kmatrix_Method0_Loads {
  double shear = 0.0;
  double moment = 0.0;
  bool shear_given = true;
  bool moment_given = true;
  bool shear_stand_in = false;   // the shear is the stand-in
  bool moment_stand_in = false;  // the moment is the stand-in
};
Kmatrix_Method0_Loads Method0_Loads(const Model& m);

// What method 0 calls the load case it takes its loads from: "Load Case 1", or in
// an LRFD run (whose load case 1 is its first load combination) the first load
// case of the loading data.
std::string Kmatrix_Load_Case_1_Name(const Model& m);

// Whether half 1 (deflection) or 2 (rotation) is stepped, and if not, why: with
// method 1 its displacement of load case 1 is not there (load case 1 has no
// solution, its loading type fixes it at 0, or it is 0). Always Stepped with
// methods 0 and 2.
enum class Kmatrix_Half_Source { Stepped, No_Solution, Fixed_By_Type, Zero };
Kmatrix_Half_Source Kmatrix_Half_Status(const Model& m, int half);
// The sentence that says why a half is not stepped; empty for one that is.
std::string Kmatrix_Unstepped_Cause(const Model& m, int half);

// Method 0: what besides the stand-in of half 1 (shear) or 2 (moment) moves the
// pile head in the trials, as the bits below; 0 where the half steps no stand-in
// or nothing else acts. Reads the node arrays that the last trial left.
inline constexpr int kKmatrix_Soil_Movement_Acts = 1;
inline constexpr int kKmatrix_Distributed_Load_Acts = 2;
int Kmatrix_Stand_In_Outweighed(const Model& m, int half);
// Warning -413's lines for that half on `channel`: the stand-in, what else moves
// the head, and what to do instead.
void Write_Kmatrix_Stand_In_Warning(Model& m, Channel channel, int half);

}  // namespace tarvo
