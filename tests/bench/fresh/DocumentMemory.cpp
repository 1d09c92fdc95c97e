// The memory a parsed commands.xml holds, in a process of its own: the file is read and parsed as the
// program reads and keeps it (its limits, the parsed bytes let go), and the resident memory after that is
// compared with the memory before the file was read. Prints the file's size, the document's share and the
// process's peak; then reads every record's texts 100 times, as that many lookups of each record would, and
// prints what those reads added.
//
//   DocumentMemory FILE

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "store/CommandsFileFormat.h"
#include "store/ShortcutRecord.h"
#include "store/ShortcutStore.h"
#include "store/xml/XmlDocument.h"

namespace {

constexpr int kReads = 100;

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

// Reads each record's path, parameters and words, as a lookup that finds the record does; gives their
// bytes, so that the reads are not optimised away.
std::size_t ReadEveryRecord(vandrel::xml::Document& document) {
  std::size_t bytes = 0;
  vandrel::store::ForEachRecord(document, [&](const vandrel::store::ShortcutRecord& record) {
    bytes += record.path().size() + record.param().size();
    record.forEachWord([&](std::string_view word) { bytes += word.size(); });
  });
  return bytes;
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
  vandrel::xml::Document document;
  try {
    // With the options the program reads commands.xml with.
    document =
        vandrel::xml::Document::parse(std::move(bytes), {.dropWhitespaceText = true,
                                                         .keepComments = true,
                                                         .maxTextBytes = vandrel::store::kTextSizeLimit,
                                                         .releaseSourceBytes = true});
  } catch (const vandrel::xml::ParseError& error) {
    std::printf("file %.1f MiB, refused (%s), peak %.1f MiB\n", fileMegabytes, error.what(), PeakMegabytes());
    return 1;
  }
  if (!document.root()) return 1;
  const double held = ResidentMegabytes() - before;
  std::printf("file %.1f MiB, document %.1f MiB (%.2fx the file), peak %.1f MiB\n", fileMegabytes, held,
              held / fileMegabytes, PeakMegabytes());

  std::size_t read = ReadEveryRecord(document);
  const double afterFirstRead = ResidentMegabytes();
  for (int i = 1; i < kReads; ++i) read += ReadEveryRecord(document);
  std::printf(
      "reading every record's texts: the first time %.1f MiB more, %d times %.1f MiB more (%zu bytes read)\n",
      afterFirstRead - before - held, kReads, ResidentMegabytes() - before - held, read);
  return 0;
}
