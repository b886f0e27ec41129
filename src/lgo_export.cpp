// The one symbol the shared library exports.
#include "tarvo/lgo.h"

#include "01_run/lgo.h"

extern "C" __attribute__((visibility("default"))) int LGO(int interface_number, int decimal_mode,
                                                          int unused) {
  return tarvo::Run_LGO(interface_number, decimal_mode, unused);
}
