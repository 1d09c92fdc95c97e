#pragma once
// The text of the general error report as the error box shows it.

#include <string>

namespace vandrel {

// A period is added when the last character sorts after ".".
std::string ErrorReportText(std::string text);

}  // namespace vandrel
