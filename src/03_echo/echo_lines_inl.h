/*
 * Calls the caller's builder once for the message channel and once for the report, passing that
 * channel's own comma setting, so the same block can be formatted differently in each.
 */
#pragma once
// Template bodies of echo_lines.h.
#include <string>
#include <vector>

#include "11_services/errors.h"

namespace tarvo {

template <class Build>
void Write_Block_To_Both(Model& m, Build build) {
  for (unsigned channel : {kMessages, kReport}) {
    const bool comma = channel == kMessages ? m.Messages.comma : m.Report.comma;
    const std::vector<std::string> lines = build(comma);
    if (channel == kReport && m.Report.line_open) Write_Records(m, kReport, {});
    for (const std::string& line : lines) Write_Records(m, channel, {line});
  }
}

}  // namespace tarvo
