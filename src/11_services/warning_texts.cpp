/*
 * Maps warning codes to the lines of text that explain them. Each message is a list of records,
 * one string view per printed line, held in a table that is built on first use and not changed
 * afterwards. Small builder functions supply the framing shared by related messages, and the table
 * entries add the words that differ. Warning_Code_Records looks a code up, while
 * LRFD_Failure_Records picks a text from which capacities were exceeded. Both return references to
 * lists that last until the program ends, and neither prints anything.
 */
#include "11_services/warning_texts.h"

#include <map>

namespace tarvo {

namespace {

using Records = std::vector<std::string_view>;

// Shear strength warnings of the stiff clay criteria share their framing.
Records Stiff_Clay_Free_Water(std::string_view fourth, Records sixth) {
  // The parameter names give the position in the finished list, counted from 1. The fourth record
  // is passed in because its text is not identical for all codes: the one for -3054 ends in a
  // blank that the others lack. Moving it into this function would change the printed record for
  // some of them.
  Records r{"", "**** Warning ****", "", fourth,
            "defined using the stiff clay with free water criteria. The input value is "};
  // The ending is a list because its length varies: -3052 breaks its last sentence over two
  // records and so gives 8 in all, while the other three codes give 7. Text passed here must
  // continue the sentence that the fifth record leaves open with "The input value is".
  r.insert(r.end(), sixth.begin(), sixth.end());
  r.push_back("");
  // The records are views, not copies of the characters. They stay valid because the callers pass
  // string literals; a view of a temporary string would be left dangling in the table.
  return r;
}

// Differs from the builder above in its fifth record, which names the criteria without free water,
// and in taking a single sixth record. Each text for this group must therefore fit on one line.
// The fourth record again varies by a trailing blank, present for -3061 and absent for -3062 to
// -3064.
Records Stiff_Clay_No_Free_Water(std::string_view fourth, std::string_view sixth) {
  return {"", "**** Warning ****", "", fourth,
          "defined using the stiff clay without free water criteria. The input value is ", sixth,
          ""};
}

// Here the fifth record ends its sentence, so the sixth must be a complete one, such as "The input
// value is less than 500 psf.", and not a fragment as in the two builders above. The request to
// check the input is a record of its own and must not be repeated in the argument.
Records Stiff_Clay_With_K(std::string_view sixth) {
  return {"",
          "**** Warning ****",
          "",
          "An unreasonable input value for shear strength has been specified for a layer.",
          "defined using the stiff clay without free water criteria using k.",
          sixth,
          "Please check your input data for correctness.",
          ""};
}

// The fourth record stops in mid-sentence at "one or more of", and the argument has to carry on
// from there, beginning with "LRFD load cases". The argument is also the last record of the
// message.
Records LRFD_Failure(std::string_view last) {
  return {"", "**** Warning - Failure for One or More LRFD Load Cases ****", "",
          "This warning message is provided to alert the user that one or more of ", last};
}

// The argument sits in the middle of a sentence that runs across records: it names the criteria
// and ends with "default value,", and the next record goes on with "for k". In the table it is
// written as two adjacent literals, which the language joins into one, so it is still a single
// record.
Records Sand_Default_K(std::string_view fifth) {
  return {"**** Warning ****",
          "",
          "The input value for friction angle is either smaller than 29 degrees or",
          "higher than 41 degrees and no value of k has been specified for a soil layer ",
          fifth,
          "for k, but the friction angle is outside the range of data available. ",
          "Please check your input data for correctness.",
          ""};
}

// The fourth record ends at "for a soil" and the argument completes it with the criteria and the
// limit exceeded. Only an upper limit has a message for soft clay: -3041 states it as 1250 psf and
// -3042 as 59.85 kPa.
Records Soft_Clay(std::string_view fifth) {
  return {"",
          "**** Warning ****",
          "",
          "An unreasonable input value for shear strength has been specified for a soil",
          fifth,
          "Please check your input data for correctness.",
          ""};
}

// Serves -3072 to -3074. The message for -3071 is spelled out in the table because its wording and
// line breaks differ, so a change to the framing here has to be made there as well. The sixth
// record must start with the verb "is", which the fifth leaves out.
Records Weak_Rock_Unconfined(std::string_view fourth, std::string_view sixth) {
  return {"", "**** Warning ****", "", fourth,
          "specified for a soil defined using the weak rock criteria. The input value", sixth, ""};
}

// The table lives inside a function so that it is built at the first call, whatever order the
// program's other static objects are set up in. The language runs that set-up once, even when
// threads make the first call together.
const std::map<int, Records>& Table() {
  // In the four-digit groups -3051, -3061, -3071 and -3261, the last digit selects the case: 1 is
  // below the lower limit and 2 above the upper one in US units, 3 and 4 the same in kPa. For
  // stiff clay these are 500 and 8000 psf, or 23.94 and 383.04 kPa. Keys must be unique, since a
  // map keeps one entry per key and drops a repeat without an error. Continuation lines under
  // "WARNING:" begin with ten blanks to line up with its text, so those blanks are part of the
  // message.
  static const std::map<int, Records> table = {
      {-302,
       {"", "**** Warning ****", "",
        "An unreasonable value was input for friction angle has been specified",
        "for a soil layer defined using the sand criteria. The input value is",
        "either smaller than 20 degrees or higher than 48 degrees. The input",
        "data should be checked for correctness.", ""}},
      {-303,
       {"**** Warning ****", "",
        "An unreasonable value was input for friction angle has been specified for a",
        "soil layer defined using the API sand criteria. The input value is either",
        "smaller than 20 degrees or higher than 48 degrees. The input data should",
        "be checked for correctness.", ""}},
      {-305,
       {"***** Warning *****", "", "Too many values were calculated for moment-curvature.",
        "This may indicate that the pile is too weak or is under-reinforced, ",
        "where all reinforcing steel has yielded. Please examine your input ",
        "data and increase the amount of steel reinforcement if necessary."}},
      {-308,
       {"", "**** Warning ****", "",
        "This warning is for an input value for uniaxial compressive strength that ",
        "has been specified for a soil defined using the vuggy limestone criteria.",
        "The input value is outside of the range of 1,000 to 2,500 psi ",
        "(6,895 to 17,237 kPa) which were used in actual field tests",
        "on which this theory is based. Higher or lower values may be applicable",
        "but the user is warned about the theoretical and testing limitations.", ""}},
      {-316,
       {"***** Warning *****", "",
        "The input value for k_rm used by the weak rock criteria is smaller than ",
        "0.00005. This value is outside the recommended range of 0.00005 to 0.0005.",
        "Please check your input data for accuracy.", ""}},
      {-317,
       {"**** Warning - Possible Input Data Error ****", "",
        "The input value for k_rm used by the weak rock criteria is greater than ",
        "0.0005. This value is outside the recommended range of 0.00005 to 0.0005.",
        "Please check your input data for accuracy.", ""}},
      {-330,
       {"WARNING:  The ratio of rock mass modulus to uniaxial compressive strength ",
        "          for massive rock appears to be outside the usual range of values. ", ""}},
      {-331,
       {"WARNING:  The ratio of intact rock modulus to uniaxial compressive strength ",
        "          for massive rock appears to be outside the usual range of values. ", ""}},
      {-354,
       {"**** Warning - Possible Modelling Error ****", "",
        "The depth of this liquefied sand layer is deeper than the recommended depth ",
        "limit of 6 meters for using the p-y criteria for liquefied sand.",
        "Please consult the Tarvo Technical Manual for additional background ",
        "information regarding limitations on the use of the liquefied sand criteria.", ""}},
      {-355,
       {"", "**** Warning - Possible Design Error ****", "",
        "Maximum moment capacity was reached at maximum compressive strains that are",
        "smaller than 0.003. This usually indicates that the pile section is under-",
        "reinforced. The user should carefully examine the moment-curve results to",
        "determine if additional reinforcement or higher prestressing force is needed",
        "to achieve the necessary moment capacity.", ""}},
      {-356,
       {"WARNING:  The maximum compression loading specified for the pile buckling ",
        "          analysis exceeds the structural capacity of the pile. The maximum ",
        "          compression loading has been reduced to the axial compression ",
        "          capacity of the pile.", ""}},
      {-400, LRFD_Failure("LRFD load cases has overloaded the moment capacity of the pile.")},
      {-410,
       {"", "**** Warning - Incomplete Pile-head Stiffness Matrix ****", "",
        "A load step of the pile-head stiffness matrix could not be solved. The ",
        "stiffness tables list only the load steps solved before it; the report of ",
        "the stiffness matrix names the step and the reason.", ""}},
      {-411,
       {"", "**** Warning - No Pile Buckling Capacity ****", "",
        "The pile buckling analysis could not estimate a buckling capacity. The report ",
        "of the buckling analysis gives the reason and the largest axial thrust at ",
        "which the pile was stable, where there is one.", ""}},
      {-412,
       {"", "**** Warning - Incomplete Pile-head Deflection vs. Pile Length ****", "",
        "A soil layer held no nodal point at a trial length of the pile-head deflection ",
        "vs. pile length analysis. The results list only the lengths analysed before ",
        "it; the report of the analysis names the layer and the trial length.", ""}},
      {-413,
       {"", "**** Warning - Stand-in Load in Pile-head Stiffness Matrix ****", "",
        "A half of the pile-head stiffness matrix was stepped from a stand-in shear ",
        "force or moment while soil movement or a distributed load acted on the pile. ",
        "Its stiffnesses divide by pile-head displacements that those loads caused; ",
        "the report of the stiffness matrix names the half and the stand-in.", ""}},
      {-414,
       {"", "**** Warning - Incomplete Pile-head Deflection vs. Pile Length ****", "",
        "A trial length of the pile-head deflection vs. pile length analysis failed ",
        "with an error. The results list only the lengths analysed before it; the ",
        "report of the analysis names the load case, the trial length and the error.", ""}},
      {-415,
       {"", "**** Warning - Incomplete Pile-head Deflection vs. Pile Length ****", "",
        "A trial length of the pile-head deflection vs. pile length analysis did not ",
        "converge within the iterations limit or passed the maximum deflection limit. ",
        "The results leave such lengths out; the report of the analysis names the load ",
        "case, each such trial length and the cause.", ""}},
      {-416,
       {"", "**** Warning - Incomplete Pile Buckling Analysis ****", "",
        "A trial of the pile buckling analysis did not converge within the iterations ",
        "limit or passed the maximum deflection limit. The results leave such thrusts ",
        "out, and no trial after the first of them is taken as stable; the report of ",
        "the analysis names each such trial, its axial thrust and the cause.", ""}},
      {-417,
       {"", "**** Warning - Pile Past Its Buckling Load ****", "",
        "The axial thrust of a load case, or of a trial of the pile buckling analysis, ",
        "the pile-head deflection vs. pile length analysis, the pile-head stiffness ",
        "matrix or the pushover analysis, is past a buckling load of the pile. The ",
        "solution there is no state the pile can stand in; the report names each such ",
        "load case, trial, row or point and its axial thrust or length.", ""}},
      {-3020, Sand_Default_K("defined using the sand criteria. Program will assume an internal "
                             "default value, ")},
      {-3030, Sand_Default_K("defined using the API sand criteria. Program will assume an "
                             "internal default value, ")},
      {-3041, Soft_Clay("defined using the soft clay criteria. The input value is greater than "
                        "1250 psf. ")},
      {-3042, Soft_Clay("defined using the soft clay criteria. The input value is greater than "
                        "59.85 kPa. ")},
      {-3051, Stiff_Clay_Free_Water(
                  "An unreasonable input value for shear strength has been specified for a layer.",
                  {"less than 500 psf. Please check your input data for correctness."})},
      {-3052, Stiff_Clay_Free_Water(
                  "An unreasonable input value for shear strength has been specified for a layer.",
                  {"greater than 8000 psf. Please check your input data for", "correctness."})},
      {-3053, Stiff_Clay_Free_Water(
                  "An unreasonable input value for shear strength has been specified for a layer.",
                  {"less than 23.94kPa. Please check your input data for correctness."})},
      {-3054, Stiff_Clay_Free_Water(
                  "An unreasonable input value for shear strength has been specified for a layer. ",
                  {"greater than 383.04 kPa. Please check your input data for correctness."})},
      {-3061, Stiff_Clay_No_Free_Water(
                  "An unreasonable input value for shear strength has been specified for a layer. ",
                  "less than 500 psf. Please check your input data for correctness.")},
      {-3062, Stiff_Clay_No_Free_Water(
                  "An unreasonable input value for shear strength has been specified for a layer.",
                  "greater than 8000 psf. Please check your input data for correctness.")},
      {-3063, Stiff_Clay_No_Free_Water(
                  "An unreasonable input value for shear strength has been specified for a layer.",
                  "less than 23.94 kPa. Please check your input data for correctness.")},
      {-3064, Stiff_Clay_No_Free_Water(
                  "An unreasonable input value for shear strength has been specified for a layer.",
                  "greater than 383.04 kPa. Please check your input data for correctness.")},
      {-3071,
       {"", "**** Warning ****", "",
        "An unreasonable input value for compressive strength has been specified",
        "for a soil defined using the weak rock criteria. The input value is less ",
        "than 100 psi. Please check your input data for correctness.", ""}},
      {-3072, Weak_Rock_Unconfined(
                  "An unreasonable input value for unconfined compressive strength has been ",
                  "is greater than 500 psi. Please check your input data for correctness.")},
      {-3073, Weak_Rock_Unconfined(
                  "An unreasonable input value for unconfined compressive strength has been ",
                  "is less than 689.5 kPa. Please check your input data for correctness.")},
      {-3074, Weak_Rock_Unconfined(
                  "An unreasonable input value for unconfined compressive strength has been",
                  "is greater than 3447.5 kPa. Please check your input data for correctness.")},
      {-3261, Stiff_Clay_With_K("The input value is less than 500 psf.")},
      {-3262, Stiff_Clay_With_K("The input value is greater than 8,000 psf.")},
      {-3263, Stiff_Clay_With_K("The input value is less than 23.94 kPa.")},
      {-3264, Stiff_Clay_With_K("The input value is greater than 383.04 kPa.")},
  };
  return table;
}

}  // namespace

// Shear alone and shear with moment have their own texts; every other combination gets the moment
// text of code -400. That includes neither flag being set, so the result does not tell whether
// anything failed, and the caller has to know that beforehand.
const std::vector<std::string_view>& LRFD_Failure_Records(bool moment, bool shear) {
  // Static because the function returns a reference: a list built anew on each call would be gone
  // by the time the caller read it.
  static const Records shear_only =
      LRFD_Failure("LRFD load cases has overloaded the shear capacity of the pile.");
  static const Records both =
      LRFD_Failure("LRFD load cases has overloaded the moment and shear capacities of the pile.");
  if (shear && !moment) return shear_only;
  if (shear && moment) return both;
  // Taken from the table so that the moment text exists once, and a lookup of -400 and this
  // function cannot drift apart.
  return Warning_Code_Records(-400);
}

const std::vector<std::string_view>& Warning_Code_Records(int code) {
  // Gives unknown codes something lasting to refer to. Each entry in the table has at least one
  // record, so an empty result means that the code has no text.
  static const Records none;
  // The reference matters: with a plain auto the whole map would be copied, and the entry returned
  // below would belong to a local copy destroyed on return.
  const auto& table = Table();
  auto it = table.find(code);
  // Both choices are const lists of the same type, so the expression yields a reference to one of
  // them. If their types differed, it could make a temporary copy and return a reference to that.
  return it == table.end() ? none : it->second;
}

}  // namespace tarvo
