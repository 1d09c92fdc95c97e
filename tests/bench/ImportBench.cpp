// Importing a command file of 10,000 groups into a document of 10,000 shortcuts: half the groups add words
// to an existing shortcut, half make new ones. One save of the resulting document is the yardstick; the
// "x_one_save" counter gives the import's time in saves.

#include <benchmark/benchmark.h>

#include <chrono>

#include "BenchStore.h"
#include "fakes/FixedFileOrigin.h"
#include "session/CommandFileImport.h"

namespace vandrel::bench {
namespace {

constexpr int kShortcuts = 10000;
constexpr int kGroups = 10000;

std::string commandFile() {
  std::string file;
  for (int i = 0; i < kGroups; ++i) {
    const std::string n = std::to_string(i);
    if (i % 2 == 0)
      file +=
          "C:\\Program Files\\Tool " + n + "\\tool" + n + ".exe\r\n" + (i % 4 == 0 ? "--profile " + n : "");
    else
      file += "C:\\New\\app" + n + ".exe\r\n";
    file += "\r\nn" + n + "a, n" + n + "b\r\n";
  }
  return file;
}

class NoWindow : public ImportWindow {
 public:
  void showNewShortcuts() override {}
};

void BM_ImportCommandFile(benchmark::State& state) {
  OpenStore open(kShortcuts);
  const std::string rcf = open.files.pathOf("groups.rcf");
  open.files.replaceFile(rcf, commandFile(), false);
  NoWindow window;
  // A file of this computer: the question before a file from elsewhere is not what is measured.
  fakes::FixedFileOrigin origin;
  // The path check is not what is measured: every path passes.
  const CommandFileImportPorts ports{open.files, origin, open.store, [](const std::string&) { return true; },
                                     [](std::string_view ansi) { return std::string(ansi); }};
  double importSeconds = 0, saveSeconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    open.reopen();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    ImportCommandFile(rcf, ports, window);
    const auto imported = std::chrono::steady_clock::now();
    state.PauseTiming();
    open.store.save();
    saveSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - imported).count();
    importSeconds += std::chrono::duration<double>(imported - start).count();
    state.ResumeTiming();
  }
  state.counters["x_one_save"] = importSeconds / saveSeconds;
  state.counters["save_ms"] = 1000 * saveSeconds / static_cast<double>(state.iterations());
}

BENCHMARK(BM_ImportCommandFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vandrel::bench
