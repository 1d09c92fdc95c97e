#pragma once
// A commands.xml as the program writes it, for the benchmarks: no indentation, three command words per
// shortcut, every fourth shortcut with parameters.

#include <string>

namespace vandrel::bench {

// The `k`th word (0 to 2) of shortcut `record`.
inline std::string wordOf(int record, int k) {
  return "t" + std::to_string(record) + static_cast<char>('a' + k);
}

inline std::string commandsXml(int count) {
  std::string xml =
      "<?xml version=\"1.0\"?><vandel xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
      "xsi:noNamespaceSchemaLocation=\"Structure.xsd\">";
  for (int i = 0; i < count; ++i) {
    const std::string n = std::to_string(i);
    xml += "<shortcut><path>C:\\Program Files\\Tool " + n + "\\tool" + n + ".exe</path><param>";
    if (i % 4 == 0) xml += "--profile " + n;
    xml += "</param><commands>";
    for (int k = 0; k < 3; ++k) xml += "<command>" + wordOf(i, k) + "</command>";
    xml += "</commands></shortcut>";
  }
  return xml + "</vandel>";
}

}  // namespace vandrel::bench
