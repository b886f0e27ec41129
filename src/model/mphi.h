#pragma once
// MPhi_Curve_Store and Plastic_Hinge_State: moment-curvature curves per section and thrust.
namespace tarvo {

struct MPhiData {};

}  // namespace tarvo
