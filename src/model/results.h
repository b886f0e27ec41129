#pragma once
// Per-case results: Load_Case_Results, Head_Response_By_Case, Section_Envelope_By_Case,
// Node_Results_By_Case.
namespace tarvo {

struct ResultsData {};

}  // namespace tarvo
