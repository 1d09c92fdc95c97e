#pragma once
// Addresses on their way to the shell. The shell hands an address to its handler inside the handler's
// "%1", so a double quote, a blank or a control character in it could end that argument and start
// another; percent-encoded, they cannot, and a browser reads the address the same.

#include <string>
#include <string_view>

namespace vandrel {

// Whether `text` begins with a scheme and "://" ("http://", "ftp://", "https://", ...): a letter, then
// letters, digits, "+", "-" or ".", at least two characters in all, so that "c:\" is no scheme.
bool HasAddressScheme(std::string_view text);

// `address` with every double quote, blank and control character (codes 0 to 32 and 127) written as
// "%" and two upper-case hexadecimal digits; every other byte as it was.
std::string ShellSafeAddress(std::string_view address);

// `value`, to stand inside an address, with every byte but A-Z, a-z, 0-9, "-", ".", "_" and "~" written
// as "%" and two upper-case hexadecimal digits.
std::string PercentEncodedValue(std::string_view value);

}  // namespace vandrel
