#pragma once

namespace tarvo {

// The Reese sand factors A and B at depth x below the ground surface for a
// pile of width b, as smooth fits of the static or cyclic tables in z = x / b
// (constant beyond z = 4.5). A zero width counts as deep.
void Compute_Reese_Sand_A_B(const double& x, const double& b, const bool& cyclic, double& A,
                            double& B);

}  // namespace tarvo
