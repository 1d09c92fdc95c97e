#pragma once
// Collation for tests: byte order after folding A-Z and the Latin-1 capitals U+00C0 to U+00DE (but not
// U+00D7, the multiplication sign) to their small letters, so that "Ä" and "ä" are equal, as a user's
// locale has them. The order itself is not a locale's; tests rely only on equality and on ASCII order.

#include "platform/ports/Collation.h"

namespace vandrel::fakes {

class LatinCollation : public Collation {
 public:
  std::string sortKey(std::string_view text) override;
};

}  // namespace vandrel::fakes
