#pragma once
// The computer-information report of the info page: 31 label/value rows; section rows have an empty value.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ports/ComputerInformation.h"

namespace vandrel {

struct InfoRow {
  std::string label;
  std::string value;
  bool operator==(const InfoRow&) const = default;
};

std::vector<InfoRow> InfoReportRows(const ComputerFacts& facts);

// A byte count as whole megabytes (2^20 bytes), halves going to the even neighbour, followed by " MB".
std::string Megabytes(std::uint64_t bytes);

}  // namespace vandrel
