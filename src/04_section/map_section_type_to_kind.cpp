/*
 * Translates the input section type into two codes kept in the model, a type group and a section
 * kind, and gives the printable name of a kind. Several types share one kind and several share one
 * group, so neither code alone identifies the input type. Chamfers, confinement, the AISC family
 * and the core shape of the record decide between kinds within a type.
 */
#include "04_section/map_section_type_to_kind.h"

namespace tarvo {

namespace {

// The pipe flag wins over the core code: a record with b_PipeShape set and Core_Kind 2 still gets
// the pipe core kind.
int Core_Section_Kind(const Section_Record& r) {
  if (r.b_PipeShape || r.Core_Kind == 0) return kKindShaftWithCasingAndCore;
  if (r.Core_Kind == 1 || r.Core_Kind == 3) return kKindShaftWithCasingHStrong;
  if (r.Core_Kind == 2 || r.Core_Kind == 4) return kKindShaftWithCasingHWeak;
  return kKindShaftWithCasingAndCore;  // a misspelt core line reads as a pipe core
}

}  // namespace

void Map_Section_Type_To_Kind(Model& m, const Section_Record& r) {
  const bool chamfered = r.ChamferSize != 0.0;
  const bool aisc_pipe = r.i_AISCFamily == kAISCFamilyPipe;
  int group = 0;
  // Starts from the present kind so that types 11-14, which set only a group, write the same value
  // back.
  int kind = m.Section_Kind;
  switch (r.Section_Type_Code) {
    case 0: group = 1; kind = r.b_Confined ? kKindRectangularConfined : kKindSquarePile; break;
    case 1: group = 2; kind = r.b_Confined ? kKindDrilledShaftConfined : kKindDrilledShaft; break;
    case 2: group = 3; kind = kKindShaftWithCasing; break;
    case 3: group = 4; kind = Core_Section_Kind(r); break;
    case 4: group = 5; kind = kKindSteelPipe; break;
    // Shares its kind with the unconfined drilled shaft of type 1; only the group, 6 against 2,
    // tells the two apart.
    case 5: group = 6; kind = kKindDrilledShaft; break;
    case 6: group = 7; kind = kKindShaftWithPipeInsert; break;
    // A chamfer gives type 7 the kind of type 9, and both have group 8. Code that must separate
    // them has to look at the section type itself.
    case 7: group = 8; kind = chamfered ? kKindNoncircularPile : kKindSquarePile; break;
    case 8: group = 9; kind = chamfered ? kKindCompositePile : kKindSquarePileWithCore; break;
    case 9: group = 8; kind = kKindNoncircularPile; break;
    case 10: group = 9; kind = kKindCompositePile; break;
    case 11: case 12: case 13: case 14: group = r.Section_Type_Code; break;
    case 15: group = 15; kind = kKindSteelHStrong; break;
    case 16: group = 16; kind = kKindSteelHWeak; break;
    // An AISC pipe gets the same group and kind as type 4, so later steps treat the two alike.
    case 17: group = aisc_pipe ? 5 : 15; kind = aisc_pipe ? kKindSteelPipe : kKindSteelHStrong; break;
    case 18: group = aisc_pipe ? 5 : 16; kind = aisc_pipe ? kKindSteelPipe : kKindSteelHWeak; break;
    default: return;
  }
  m.Section_Type_Group = group;
  m.Section_Kind = kind;
}

const char* Section_Kind_Name(int kind) {
  // Indexed directly by the kind code, with an empty entry for 0. A new kind needs its name at the
  // matching position and a wider range check below.
  static const char* const kNames[] = {"",
                                       "Square Pile",
                                       "Square Pile with Core",
                                       "Drilled Shaft or Round Pile",
                                       "Drilled Shaft with H-pile Insert",
                                       "Drilled Shaft with Pipe Insert",
                                       "Drilled Shaft with Permanent Casing",
                                       "Drilled Shaft with Casing and Core",
                                       "Drilled Shaft with Casing and H-Pile",
                                       "Steel Pipe Pile",
                                       "Noncircular_Pile Shaft",
                                       "Composite Pile",
                                       "Rectangular Pile Confined",
                                       "Drilled Shaft Confined",
                                       "Drilled Shaft with Casing and H Strong Core",
                                       "Drilled Shaft with Casing and H Weak Core",
                                       "Steel H Strong Pile",
                                       "Steel H Weak Pile"};
  return kind >= 1 && kind <= 17 ? kNames[kind] : "";
}

}  // namespace tarvo
