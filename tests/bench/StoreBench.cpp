// The shortcut store at 1k, 10k and 100k shortcuts of three words each: opening, Load, the list texts,
// lookups, and a change with its save; with plain std::ofstream writes of the same size as the yardstick
// for saving. And the index filing one record over and over.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "BenchStore.h"
#include "panel/ShortcutListText.h"
#include "store/ShortcutIndex.h"
#include "store/ShortcutStore.h"

namespace vandrel::bench {
namespace {

constexpr int kListWidth = 300;

// Opening: reading the file, parsing it and indexing its records. Each iteration opens a new store, as
// start-up does; dropping the previous one is not counted.
void BM_Open(benchmark::State& state) {
  OpenStore open(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    auto store = std::make_unique<store::ShortcutStore>(open.files, open.collation);
    store->open(open.path);
    state.PauseTiming();
    store.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * open.bytes.size()));
}

// The completion word lists, as start-up builds them.
void BM_Load(benchmark::State& state) {
  OpenStore open(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(open.store.Load());
}

// The shortcut list's items, as the edit page builds them from the records.
void BM_ListTexts(benchmark::State& state) {
  OpenStore open(static_cast<int>(state.range(0)));
  for (auto _ : state)
    benchmark::DoNotOptimize(panel::ShortcutListTexts(open.store.Shortcuts(), open.width, kListWidth));
}

// Looks up `words` in turn, some in another case than stored.
void lookUpInTurn(benchmark::State& state, OpenStore& open, std::vector<std::string> words) {
  std::mt19937 random(11);
  for (std::string& word : words)
    if (random() % 2) word[0] = 'T';
  std::size_t next = 0;
  for (auto _ : state) benchmark::DoNotOptimize(open.store.FindPathByCommand(words[next++ % words.size()]));
}

// The same number of distinct words at every size, spread over the whole document, so that the figures
// compare the work of a lookup rather than how much of the index the caches hold.
void BM_FindPathByCommand(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  OpenStore open(count);
  std::mt19937 random(7);
  std::vector<std::string> words(256);
  for (std::string& word : words)
    word = wordOf(std::uniform_int_distribution<int>(0, count - 1)(random),
                  std::uniform_int_distribution<int>(0, 2)(random));
  lookUpInTurn(state, open, std::move(words));
}

// Every word of the document in random order: at 100k the index no longer fits the caches, and each
// lookup waits for memory.
void BM_FindPathByCommandAllWords(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  OpenStore open(count);
  std::vector<std::string> words;
  for (int i = 0; i < count; ++i)
    for (int k = 0; k < 3; ++k) words.push_back(wordOf(i, k));
  std::shuffle(words.begin(), words.end(), std::mt19937(7));
  lookUpInTurn(state, open, std::move(words));
}

void BM_AddShortcutWithSave(benchmark::State& state) {
  OpenStore open(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    open.reopen();  // every iteration adds to a document of the same size
    state.ResumeTiming();
    open.store.AddShortcut("C:\\Tools\\new.exe", "", {"new1", "new2", "new3"});
  }
}

void BM_Save(benchmark::State& state) {
  OpenStore open(static_cast<int>(state.range(0)));
  for (auto _ : state) open.store.save();
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * open.files.readFile(open.path)->size()));
}

// The yardstick for BM_Save: the same bytes written to a file with a plain std::ofstream.
void BM_OfstreamReference(benchmark::State& state) {
  OpenStore open(static_cast<int>(state.range(0)));
  open.store.save();
  const std::string bytes = *open.files.readFile(open.path);
  const std::string path = open.files.pathOf("reference.xml");
  for (auto _ : state) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

// A hand-edited file of one record over and over: every record has the same path, parameters and word,
// so all share one hash whatever the key. Its time grows with the records, not with their square.
void BM_IndexOneRecordRepeated(benchmark::State& state) {
  const auto records = static_cast<std::size_t>(state.range(0));
  xml::Document document;
  document.createRoot("vandel");
  for (std::size_t i = 0; i < records; ++i)
    store::ShortcutRecord::append(document, "C:\\same.exe", "").appendWord("same");
  for (auto _ : state) {
    store::ShortcutIndex index;
    index.reserve(records, records);
    store::ForEachRecord(document, [&](const store::ShortcutRecord& record) { index.addRecord(record); });
    benchmark::DoNotOptimize(index.firstWithWord(document, "same"));
  }
}

void sizes(benchmark::internal::Benchmark* b) { b->Arg(1000)->Arg(10000)->Arg(100000); }

BENCHMARK(BM_Open)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndexOneRecordRepeated)->Arg(10000)->Arg(40000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListTexts)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindPathByCommand)->Apply(sizes);
BENCHMARK(BM_FindPathByCommandAllWords)->Apply(sizes);
BENCHMARK(BM_AddShortcutWithSave)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OfstreamReference)->Apply(sizes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vandrel::bench
