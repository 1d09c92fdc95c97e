#pragma once
// Paths and parameters that follow the user from machine to machine: "%NAME%" stands for the environment
// variable's value, as the system's own expansion has it. A name that is not set stays as it is, both
// its "%" with it, and so does a lone "%".

#include <string>
#include <string_view>

#include "platform/ports/Environment.h"

namespace vandrel {

std::string ExpandEnvironmentVariables(std::string_view text, Environment& environment);

}  // namespace vandrel
