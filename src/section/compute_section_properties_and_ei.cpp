/*
 * Takes the model by reference and leaves its tables unchanged.
 */
#include "section/compute_section_properties_and_ei.h"

namespace tarvo {

void Compute_Section_Properties_And_EI(Model& m) {
  (void)m;
}

}  // namespace tarvo
