#include <string>
#include <vector>

#include "cli/host.h"

int main(int argc, char** argv) {
  return tarvo::cli::Run_Host(std::vector<std::string>(argv + 1, argv + argc));
}
