// Reading and writing the shortcut document in a warm loop: our parser against libxml2 and pugixml on the
// same bytes, a commands.xml as the program writes it, with 1k, 10k and 100k shortcuts. (A warm heap
// flatters parsers that allocate a lot; fresh/ParseOnce.cpp times one parse in a fresh process.)

#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <map>
#include <pugixml.hpp>
#include <string>

#include "CommandsXml.h"
#include "store/xml/XmlDocument.h"

namespace {

using vandrel::xml::Document;

const std::string& commandsXml(int shortcuts) {
  static std::map<int, std::string> files;
  auto found = files.find(shortcuts);
  if (found == files.end()) found = files.emplace(shortcuts, vandrel::bench::commandsXml(shortcuts)).first;
  return found->second;
}

void ParseOurs(benchmark::State& state) {
  const std::string& bytes = commandsXml(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    Document document = Document::parse(bytes);
    benchmark::DoNotOptimize(document.root());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void ParseLibxml2(benchmark::State& state) {
  const std::string& bytes = commandsXml(static_cast<int>(state.range(0)));
  xmlInitParser();
  for (auto _ : state) {
    xmlDocPtr document = xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr,
                                       XML_PARSE_NONET | XML_PARSE_NOBLANKS);
    benchmark::DoNotOptimize(document);
    xmlFreeDoc(document);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void ParsePugixml(benchmark::State& state) {
  const std::string& bytes = commandsXml(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    pugi::xml_document document;
    benchmark::DoNotOptimize(document.load_buffer(bytes.data(), bytes.size()));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void SerializeOurs(benchmark::State& state) {
  const Document document = Document::parse(commandsXml(static_cast<int>(state.range(0))));
  std::size_t size = 0;
  for (auto _ : state) {
    const std::string written = document.serialize();
    size = written.size();
    benchmark::DoNotOptimize(written.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

void SerializeLibxml2(benchmark::State& state) {
  const std::string& bytes = commandsXml(static_cast<int>(state.range(0)));
  xmlDocPtr document = xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr,
                                     XML_PARSE_NONET | XML_PARSE_NOBLANKS);
  int size = 0;
  for (auto _ : state) {
    xmlChar* written = nullptr;
    xmlDocDumpMemory(document, &written, &size);
    benchmark::DoNotOptimize(written);
    xmlFree(written);
  }
  xmlFreeDoc(document);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

}  // namespace

BENCHMARK(ParseOurs)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseLibxml2)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(ParsePugixml)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(SerializeOurs)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(SerializeLibxml2)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
