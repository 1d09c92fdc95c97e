// The memory a parsed commands.xml holds, in a process of its own: the file is read and parsed as the
// program keeps it (the parsed bytes let go), and the resident memory after that is compared with the
// memory before the file was read. Prints the file's size, the document's share and the process's peak.
//
//   DocumentMemory FILE

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "store/xml/XmlDocument.h"

namespace {

double ResidentMegabytes() {
  long pages = 0;
  long resident = 0;
  if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
    return 2;
  }
  const double before = ResidentMegabytes();
  std::string bytes;
  {
    std::ifstream in(argv[1], std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in || bytes.empty()) {
      std::fprintf(stderr, "cannot read %s\n", argv[1]);
      return 2;
    }
  }
  const double fileMegabytes = static_cast<double>(bytes.size()) / (1024 * 1024);
  const vandrel::xml::Document document =
      vandrel::xml::Document::parse(std::move(bytes), {.releaseSourceBytes = true});
  if (!document.root()) return 1;
  const double held = ResidentMegabytes() - before;
  std::printf("file %.1f MiB, document %.1f MiB (%.2fx the file), peak %.1f MiB\n", fileMegabytes, held,
              held / fileMegabytes, PeakMegabytes());
  return 0;
}
