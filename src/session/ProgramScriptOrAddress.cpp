#include "session/ProgramScriptOrAddress.h"

#include <algorithm>

#include "text/AsciiCase.h"

namespace vandrel {
namespace {

// Lower case, in order, for a binary search.
constexpr std::string_view kRunnableExtensions[] = {
    "ade",
    "adp",
    "app",
    "application",
    "appref-ms",
    "appx",
    "appxbundle",
    "asp",
    "aspx",
    "asx",
    "bas",
    "bat",
    "bgi",
    "cab",
    "cer",
    "chm",
    "cmd",
    "cnt",
    "com",
    "cpl",
    "crt",
    "csh",
    "der",
    "diagcab",
    "exe",
    "fxp",
    "gadget",
    "grp",
    "hlp",
    "hpj",
    "hta",
    "htc",
    "img",
    "inf",
    "ins",
    "iso",
    "isp",
    "its",
    "jar",
    "jnlp",
    "js",
    "jse",
    "ksh",
    "library-ms",
    "lnk",
    "mad",
    "maf",
    "mag",
    "mam",
    "maq",
    "mar",
    "mas",
    "mat",
    "mau",
    "mav",
    "maw",
    "mcf",
    "mda",
    "mdb",
    "mde",
    "mdt",
    "mdw",
    "mdz",
    "msc",
    "msh",
    "msh1",
    "msh1xml",
    "msh2",
    "msh2xml",
    "mshxml",
    "msi",
    "msix",
    "msixbundle",
    "msp",
    "mst",
    "msu",
    "ops",
    "osd",
    "pcd",
    "pif",
    "pl",
    "plg",
    "prf",
    "prg",
    "printerexport",
    "ps1",
    "ps1xml",
    "ps2",
    "ps2xml",
    "psc1",
    "psc2",
    "psd1",
    "psdm1",
    "psm1",
    "pst",
    "py",
    "pyc",
    "pyo",
    "pyw",
    "pyz",
    "pyzw",
    "reg",
    "scf",
    "scr",
    "sct",
    "search-ms",
    "searchconnector-ms",
    "settingcontent-ms",
    "shb",
    "shs",
    "theme",
    "themepack",
    "tmp",
    "url",
    "vb",
    "vbe",
    "vbp",
    "vbs",
    "vhd",
    "vhdx",
    "vsmacros",
    "vsw",
    "webpnp",
    "website",
    "ws",
    "wsc",
    "wsf",
    "wsh",
    "xbap",
    "xll",
    "xnk",
};
static_assert(std::ranges::is_sorted(kRunnableExtensions));

bool isSeparator(char c) { return c == '\\' || c == '/'; }

// "scheme:" as addresses begin: a letter, then letters, digits, "+", "-" or "."; two characters at least,
// so that a drive letter is none.
bool startsWithScheme(std::string_view target) {
  const std::size_t colon = target.find(':');
  if (colon == std::string_view::npos || colon < 2 || !isAsciiLetter(target[0])) return false;
  return std::ranges::all_of(target.substr(0, colon), [](char c) {
    return isAsciiLetter(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
  });
}

bool isAddress(std::string_view target) {
  return startsWithScheme(target) || startsWithIgnoreAsciiCase(target, "www.") ||
         (target.size() >= 2 && isSeparator(target[0]) && isSeparator(target[1]));
}

std::string_view trimmed(std::string_view text, std::string_view characters) {
  const std::size_t start = text.find_first_not_of(characters);
  if (start == std::string_view::npos) return {};
  return text.substr(start, text.find_last_not_of(characters) - start + 1);
}

}  // namespace

bool OpensProgramScriptOrAddress(std::string_view target) {
  // As the system opens it: quotes and blanks around it, and dots and blanks after its name, dropped.
  target = trimmed(target, " \t\"");
  if (target.find('%') != std::string_view::npos || isAddress(target)) return true;
  std::size_t nameStart = target.size();
  while (nameStart > 0 && !isSeparator(target[nameStart - 1])) --nameStart;
  std::string_view name = target.substr(nameStart);
  name = name.substr(0, name.find_last_not_of(". ") + 1);
  if (name.empty()) return !target.empty() && !isSeparator(target.back());
  if (name.find(':') != std::string_view::npos) return true;
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return true;
  return std::ranges::binary_search(kRunnableExtensions, foldAsciiCase(name.substr(dot + 1)));
}

}  // namespace vandrel
