// Checks that a file is well-formed XML as Vandrel reads it: prints "ok", or the parser's error with its
// line and column. Exit status 0 when well-formed, 1 otherwise.

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "store/xml/XmlDocument.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: xmlcheck FILE\n";
    return 1;
  }
  std::ifstream file(argv[1], std::ios::binary);
  if (!file) {
    std::cout << "cannot read " << argv[1] << "\n";
    return 1;
  }
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  try {
    vandrel::xml::Document::parse(bytes);
  } catch (const vandrel::xml::ParseError& error) {
    std::cout << error.what() << "\n";
    return 1;
  }
  std::cout << "ok\n";
  return 0;
}
