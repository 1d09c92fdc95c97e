// One parse of a file in a process of its own, as start-up parses commands.xml: a cold heap and fresh
// pages, which a benchmark loop hides. Prints the microseconds the parse took.
//
//   ParseOnce ours|libxml2|pugixml FILE

#include <libxml/parser.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "store/xml/XmlDocument.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s ours|libxml2|pugixml FILE\n", argv[0]);
    return 2;
  }
  const std::string_view parser = argv[1];
  std::ifstream in(argv[2], std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (!in || bytes.empty()) {
    std::fprintf(stderr, "cannot read %s\n", argv[2]);
    return 2;
  }
  bool parsed = false;
  // The document is left to the end of the process, as the program leaves its own.
  const auto start = std::chrono::steady_clock::now();
  if (parser == "ours") {
    static vandrel::xml::Document document = vandrel::xml::Document::parse(std::move(bytes));
    parsed = document.root() != nullptr;
  } else if (parser == "libxml2") {
    parsed = xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr,
                           XML_PARSE_NONET | XML_PARSE_NOBLANKS) != nullptr;
  } else if (parser == "pugixml") {
    static pugi::xml_document document;
    parsed = static_cast<bool>(document.load_buffer(bytes.data(), bytes.size()));
  }
  const auto elapsed = std::chrono::steady_clock::now() - start;
  if (!parsed) {
    std::fprintf(stderr, "%s: no document\n", argv[1]);
    return 1;
  }
  std::printf("%lld\n",
              static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count()));
  return 0;
}
