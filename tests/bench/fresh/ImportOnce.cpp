// One command-file import in a process of its own, into a document of 1,000 shortcuts, so that the
// process's peak memory is the import's: run it under /usr/bin/time -v, or read the peak it prints.
// Every stage runs on this thread; paths are checked against the real file system.
//
//   ImportOnce FILE

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "../BenchStore.h"
#include "fakes/FixedFileOrigin.h"
#include "session/CommandFileImport.h"
#include "store/PathChecks.h"

namespace {

class NoWindow : public vandrel::ImportWindow {
 public:
  void showNewShortcuts() override {}
};

long PeakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace vandrel;
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
    return 2;
  }
  bench::OpenStore open(1000);
  const long before = PeakKilobytes();
  NoWindow window;
  // A file of this computer: the question before a file from elsewhere is not what is measured.
  fakes::FixedFileOrigin origin;
  const CommandFileImportPorts ports{
      open.files, origin, open.store,
      [&](const std::string& path) { return store::PathValid(open.files, path); },
      [](std::string_view ansi) { return std::string(ansi); }};
  const auto start = std::chrono::steady_clock::now();
  ImportCommandFile(argv[1], ports, window);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double fileMegabytes = static_cast<double>(std::filesystem::file_size(argv[1])) / (1024 * 1024);
  const double peakMegabytes = static_cast<double>(PeakKilobytes()) / 1024;
  std::printf("file %.1f MB, %zu shortcuts after, %.2f s, peak %.1f MB (%.1f MB before the import)\n",
              fileMegabytes, open.store.Shortcuts().size(), seconds, peakMegabytes,
              static_cast<double>(before) / 1024);
  return 0;
}
