#pragma once
#include "12_model/model.h"

namespace tarvo {

// The elastoplastic option line of section i_CurrentSection: sets or clears
// b_ElastoPlasticMPhi; any other line is input error 95 with its report line.
void Read_Elastoplastic_Option(Model& m);

}  // namespace tarvo
