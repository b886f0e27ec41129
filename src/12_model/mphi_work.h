#pragma once
// Working tables of one section's moment-curvature run: Section_Strain_State
// (the strip state of the latest evaluation), MPhi_Work_Tables (the curves of
// the section per thrust and point, with the values the report prints), the
// run flags of the material models, and the section values the
// moment-curvature routines derive (concrete constants, confinement,
// capacities, prestress strains, the loading frame). Units are the section's
// working units: kips, inches, ksi (US customary) or kN, meters, kPa (SI).
// Everything here is overwritten by the next section.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "12_model/arrays.h"

namespace tarvo {

inline constexpr int kMaxStrips = 100;         // strips of a section
inline constexpr int kMaxCurveThrusts = 100;   // curves of a section
inline constexpr int kMaxCurvePoints = 150;    // points of a curve
inline constexpr int kMaxColumnSlots = 14;     // columns of the point table
inline constexpr int kElastoPlasticPoints = 4;

// Section_Strain_State: strains, stresses and forces of every strip at one
// curvature and neutral-axis depth; positive in compression.
struct Section_Strain_State {
  Arr1<double, kMaxStrips> Strain{};
  Arr1<double, kMaxStrips> ConcreteStress{}, CoverStress{}, ConfinedStress{}, CoreConcreteStress{};
  Arr1<double, kMaxStrips> RebarStress{}, CasingStress{}, InsertSteelStress{};
  Arr1<double, kMaxStrips> ConcreteForce{}, CoverForce{}, ConfinedForce{}, CoreConcreteForce{};
  Arr1<double, kMaxStrips> RebarForce{}, CasingForce{}, InsertSteelForce{};
  double ConcreteForceTotal = 0.0, CoverForceTotal = 0.0, ConfinedForceTotal = 0.0,
         CoreConcreteForceTotal = 0.0, RebarForceTotal = 0.0, CasingForceTotal = 0.0,
         CoreForceTotal = 0.0, HPileForceTotal = 0.0;
  double AxialForce = 0.0;
  double ConcreteMoment = 0.0, CoreConcreteMoment = 0.0, RebarMoment = 0.0, CoreMoment = 0.0,
         CasingMoment = 0.0, HPileMoment = 0.0;
};

// The run message of a curve point, up to three characters. Zero bytes are no
// text, so a table of them needs no construction.
struct Point_Message {
  std::array<char, 4> text;
  Point_Message& operator=(std::string_view s) {
    text = {};
    s.copy(text.data(), 3);
    return *this;
  }
  operator std::string_view() const {
    std::size_t n = 0;
    while (n < 3 && text[n] != '\0') ++n;
    return {text.data(), n};
  }
  char operator[](std::size_t i) const { return text[i]; }
};

// One value per thrust t and point p: [t][p].
template <class T>
using CurvePointTable = Arr1x2<T, kMaxCurveThrusts, kMaxCurvePoints>;

struct MPhiWorkData {
  Section_Strain_State StrainState;

  // Run flags shared with the material models.
  bool b_Cracked = false;
  bool b_CrackedByAxialTension = false;
  bool b_Yielded = false;
  bool b_StopCurve = false;
  double AxialTensionSteelStrain = 0.0;  // uniform steel strain of a section cracked by axial tension

  // MPhi_Work_Tables.
  int CurPoint = 1;   // current curvature point p
  int CurThrust = 1;  // current thrust t
  double TrialNeutralAxis = 0.0;  // depth of the latest evaluation's cracking test
  // Height above mid-depth of the axis the current thrust's moments are taken
  // about: where the thrust alone, as a uniform strain, has its resultant (0
  // for a section symmetric about mid-depth).
  double ThrustAxisArm = 0.0;
  // The uniform strain that carries the current thrust alone: the state a
  // curve starts from.
  double ThrustUniformStrain = 0.0;
  // The balance the neutral-axis search stored last: its thrust, point and
  // depth, and the slope of the axial force against the strain at mid-depth
  // there, from which the next point follows it.
  struct Stored_Balance {
    int thrust = 0, point = 0;
    double depth = 0.0, slope = 0.0;
  };
  Stored_Balance LastBalance;
  CurvePointTable<double> CurvaturePt, MomentPt, EIPt, NeutralAxisPt, TopStrainPt,
      BottomStrainPt;
  CurvePointTable<double> MaxConcreteStressPt, MaxSteelStressPt, MaxCasingStressPt,
      MaxCoreStressPt, MaxConfinedStressPt, MaxCoverStressPt, MinBarStrainPt;
  CurvePointTable<Point_Message> RunMessagePt;  // three characters: C, Y or Z, T (or blanks)
  Arr1<int, kMaxCurveThrusts> NumCurvePoints{};
  Arr1<double, kMaxCurveThrusts> NominalMomentCapacity{};
  Arr1<double, kMaxCurveThrusts> StrainAtNominalMoment{};
  Arr1<int, kMaxCurveThrusts> FirstYieldPoint{}, FirstCrackPoint{};
  Arr1<double, kMaxCurveThrusts> CrackingMoment{}, CrackedInertia{};
  // The equivalent elastoplastic curve [t][k]: curvature, EI, moment.
  Arr1x2<double, kMaxCurveThrusts, kElastoPlasticPoints> EPCurvature{}, EPEI{}, EPMoment{};

  // Layout of the point table of the current section.
  Arr1<int, kMaxColumnSlots> ColumnSlot{};
  int ColumnWidth = 13;
  int ColumnGap = 1;

  // Concrete constants (set at every set-up of the section).
  double ConcreteSecantModulus = 0.0;    // Ec
  double ConcreteTensileStrength = 0.0;  // ft, negative
  double ConcretePeakStrain = 0.0;       // e0
  double ConcreteCrackingStrain = 0.0;   // negative
  double PrestressingStrainInConcrete = 0.0;
  double PrestressingStrainInSteel = 0.0;  // negative (tension)

  // Confined concrete and bar strain hardening (kinds 12 and 13).
  double ConfinedStrength = 0.0;
  double ConfinedPeakStrain = 0.0;
  double ConfinedCurveExponent = 0.0;
  double ConfinedUltimateStrain = 0.0;
  bool b_BarStrainHardening = false;
  double BarHardeningStrain = 0.0;
  double BarUltimateStrain = 0.0;
  double BarUltimateStressRatio = 0.0;

  // Capacities and prestress.
  double TotalBarArea = 0.0;
  double AxialCompressionCapacity = 0.0;
  double AxialTensionCapacity = 0.0;  // negative
  double ConcreteCrackingThrust = 0.0;  // negative; 0 when the kind has none
  double InitialPrestressForce = 0.0;  // lbs (US customary) or kN
  double PrestressLossFraction = 0.0;
  double StrandSteelArea = 0.0;
  double PrestressNominalMoment = 0.0;
  std::string PrestressMomentText;

  // Loading frame of the strips (set by Initialize_EI_Vars).
  double rd_Depth = 0.0;
  double rd_Width = 0.0;
  double LoadingAngleRotation[2][2] = {{1.0, 0.0}, {0.0, 1.0}};
  double SectionYMin = 0.0;
  double SectionYMax = 0.0;
  double SliceHeight = 0.0;
  Arr1<double, 300> BarXRot{}, BarYRot{};
  Arr1<double, 20> CoreCentreX{}, CoreCentreY{};
};

}  // namespace tarvo
