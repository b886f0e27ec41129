#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "cli/host.h"
#include "cli/interruption.h"

int main(int argc, char** argv) {
  // Before anything is allocated: the input a failure that cannot even throw
  // names, the first argument that is not an option.
  bool options = true;
  for (int i = 1; i < argc; ++i) {
    if (options && std::strcmp(argv[i], "--") == 0) {
      options = false;
    } else if (!options || argv[i][0] != '-') {
      tarvo::cli::Set_Failure_Name(argv[i]);
      break;
    }
  }
  std::set_terminate(tarvo::cli::End_After_Internal_Failure);
  return tarvo::cli::Run_Host(std::vector<std::string>(argv + 1, argv + argc));
}
