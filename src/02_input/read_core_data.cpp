/*
 * Reads the core of a cased shaft by first matching its text to a kind and then following the line
 * layout of that kind. Whether the core is a pipe is settled on the way, since an AISC core shows
 * it only by its family, and that answer decides if a fill line is read at the end. The casing's
 * diameter and wall thickness must already be in the record.
 */
#include "02_input/read_core_data.h"

#include <array>
#include <string>
#include <string_view>

#include "02_input/read_section_values.h"

namespace tarvo {

namespace {

// The position in this table is the value stored in Core_Kind and tested by the switch below, so
// the order must not change. "Steel H Weak Axis Section Core" is at position 2 and leads to case
// 2.
constexpr std::array<std::string_view, 5> kCoreTexts = {
    "Steel Pipe Section Core", "Steel H Strong Axis Section Core", "Steel H Weak Axis Section Core",
    "Steel AISC Strong Axis Section Core", "Steel AISC Weak Axis Section Core"};

bool Read_Flanged_Core(Model& m, Section_Record& r) {
  return Read_Section_Size(m, r.SectionWidth, Value_Id::kSectionWidth, "of the core of") &&
         Read_Section_Size(m, r.SectionDepth, Value_Id::kSectionDepth, "of the core of") &&
         Read_Section_Dimension(m, r.FlangeThickness) && Read_Section_Dimension(m, r.WebThickness);
}

// The size handed over with the core diameter is the inside diameter of the casing: a section
// diameter of 36 with a wall of 0.5 gives 36 - 2 x 0.5 = 35.
bool Read_Pipe_Core(Model& m, Section_Record& r) {
  return Read_Section_Dimension(m, r.CoreDiameter) && Read_Section_Dimension(m, r.CoreWallThickness) &&
         !Refuse_Pipe_Wall(m, r.CoreDiameter, r.CoreWallThickness, "pipe core",
                           {Value_Id::kCoreDiameter, "of the core of", r.SectionDiameter - 2.0 * r.WallThickness});
}

}  // namespace

void Read_Core_Data(Model& m) {
  Write_Section_Progress(m, "Reading core property data for Section ");
  Section_Record& r = m.Pile_Sections[m.i_CurrentSection];
  std::string line;
  if (!Read_Section_Text(m, line)) return;
  // Kind 0 is set before the search so that a text without a match ends in the default case.
  r.Core_Kind = 0;
  bool pipe = false;
  for (int kind = 0; kind < static_cast<int>(kCoreTexts.size()); ++kind) {
    if (line == kCoreTexts[kind]) {
      r.Core_Kind = kind;
      pipe = kind == 0;
      break;
    }
  }

  switch (r.Core_Kind) {
    case 1:
    case 2:
      if (!Read_Flanged_Core(m, r)) return;
      break;
    case 3:
    case 4:
      if (!Read_Section_Int(m, r.i_AISCFamily) || !Read_Section_Int(m, r.i_AISCIndex) ||
          !Read_Section_Text(m, r.AISCSectionType) || !Read_Section_Text(m, r.AISCSectionName))
        return;
      // The AISC family, not the core text, tells a pipe from a flanged shape here. Setting pipe
      // also makes the fill line be read further down.
      if (r.i_AISCFamily == kAISCFamilyPipe) {
        pipe = true;
        if (!Read_Pipe_Core(m, r)) return;
      } else if (!Read_Flanged_Core(m, r)) {
        return;
      }
      // Both AISC layouts end with these three lines; cores of the other kinds do not have them.
      if (!Read_Section_Scaled(m, r.CoreArea, kSIArea) ||
          !Read_Section_Scaled(m, r.CoreInertia, kSIInertia) ||
          !Read_Section_Scaled(m, r.CoreSectionModulus, kSIModulus))
        return;
      break;
    default:
      // A misspelt core text still means a pipe core.
      pipe = true;
      if (!Read_Pipe_Core(m, r)) return;
      break;
  }

  if (!Read_Section_Real(m, r.FyCore) || !Read_Section_Real(m, r.ECore)) return;
  // Cleared first so that a flanged core, which has no fill line, does not keep an earlier true.
  r.b_FillCoreWithConcrete = false;
  if (pipe) {
    if (!Read_Section_Text(m, line)) return;
    r.b_FillCoreWithConcrete = line == "Core filled with concrete";
  }
  r.b_PipeShape = pipe;
}

}  // namespace tarvo
