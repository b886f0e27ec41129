#pragma once
// Pile_Sections and Section_Depth_Table. Filled by the SECTIONS reader.
namespace tarvo {

struct SectionData {
  int Num_Pile_Sections = 0;
  int Num_Section_Points = 0;
  int i_CurrentSection = 0;
  double PileLength = 0.0;
  // The pile length as the input gives it, kept by the run driver: special analyses
  // shorten PileLength and every load case starts from this value again.
  double PileLengthInput = 0.0;
};

}  // namespace tarvo
