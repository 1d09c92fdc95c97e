// A command file of 65,536 words made to collide under a fixed hash (FNV-1a over the folded bytes, the
// low 22 bits equal, so that every word lands in one probe chain of any table up to 4M slots), imported
// beside one of random words of the same length. With a keyed hash the two take about as long; the
// "crafted_x_random" counter is the ratio.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "BenchStore.h"
#include "fakes/FixedFileOrigin.h"
#include "session/CommandFileImport.h"

namespace vandrel::bench {
namespace {

constexpr int kWords = 65536;
constexpr int kWordsPerGroup = 16;
constexpr int kHalfLength = 6;  // letters of a prefix, and of a suffix
constexpr std::uint32_t kStateBits = 22;
constexpr std::uint32_t kStateMask = (1u << kStateBits) - 1;
constexpr std::uint32_t kFnvOffset = 2166136261u;
constexpr std::uint32_t kFnvPrime = 16777619u;
constexpr std::uint32_t kNoPrefix = UINT32_MAX;
constexpr std::uint32_t kTargetState = 0x2a5f3c;

// The old table hash: FNV-1a (the words hold no capitals to fold).
std::uint32_t Fnv1a(std::string_view text) {
  std::uint32_t hash = kFnvOffset;
  for (char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * kFnvPrime;
  return hash;
}

constexpr std::uint32_t kLetterNumbers = 26u * 26 * 26 * 26 * 26 * 26;

// Six lower-case letters from a number below 26^6.
std::string LettersOf(std::uint32_t number) {
  std::string letters(kHalfLength, 'a');
  for (char& letter : letters) {
    letter = static_cast<char>('a' + number % 26);
    number /= 26;
  }
  return letters;
}

// The low bits of FNV-1a depend only on the low bits before each step, and a step can be run backwards
// (the prime is odd), so words meet in the middle: prefixes run forwards from the offset basis into a
// table of states, suffixes backwards from the target state; a suffix whose starting state some prefix
// reaches makes a colliding word.
std::vector<std::string> CollidingWords(std::mt19937_64& random) {
  std::uint32_t inversePrime = kFnvPrime;  // Newton's iteration, five steps reach 32 bits
  for (int i = 0; i < 5; ++i) inversePrime *= 2 - kFnvPrime * inversePrime;

  std::uniform_int_distribution<std::uint32_t> letterNumber(0, kLetterNumbers - 1);
  std::vector<std::uint32_t> prefixReaching(std::size_t{1} << kStateBits, kNoPrefix);
  for (std::size_t i = 0; i < prefixReaching.size() / 2; ++i) {
    const std::uint32_t prefix = letterNumber(random);
    prefixReaching[Fnv1a(LettersOf(prefix)) & kStateMask] = prefix;
  }

  std::vector<std::string> words;
  std::unordered_set<std::string> seen;
  while (words.size() < kWords) {
    const std::string suffix = LettersOf(letterNumber(random));
    std::uint32_t state = kTargetState;
    for (auto c = suffix.rbegin(); c != suffix.rend(); ++c)
      state = ((state * inversePrime) & kStateMask) ^ static_cast<unsigned char>(*c);
    const std::uint32_t prefix = prefixReaching[state];
    if (prefix == kNoPrefix) continue;
    std::string word = LettersOf(prefix) + suffix;
    if (seen.insert(word).second) words.push_back(std::move(word));
  }
  return words;
}

std::vector<std::string> RandomWords(std::mt19937_64& random) {
  std::uniform_int_distribution<std::uint32_t> letterNumber(0, kLetterNumbers - 1);
  std::vector<std::string> words;
  std::unordered_set<std::string> seen;
  while (words.size() < kWords) {
    std::string word = LettersOf(letterNumber(random)) + LettersOf(letterNumber(random));
    if (seen.insert(word).second) words.push_back(std::move(word));
  }
  return words;
}

std::string CommandFileOf(const std::vector<std::string>& words) {
  std::string file;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i % kWordsPerGroup == 0)
      file += "C:\\Tools\\tool" + std::to_string(i / kWordsPerGroup) + ".exe\r\n\r\n";
    file += words[i];
    file += (i + 1) % kWordsPerGroup == 0 ? "\r\n" : ",";
  }
  return file;
}

class NoWindow : public ImportWindow {
 public:
  void showNewShortcuts() override {}
};

void BM_ImportCraftedWords(benchmark::State& state) {
  std::mt19937_64 random(20260101);
  const std::vector<std::string> crafted = CollidingWords(random);
  if (!std::all_of(crafted.begin(), crafted.end(),
                   [](const std::string& word) { return (Fnv1a(word) & kStateMask) == kTargetState; }))
    state.SkipWithError("the words do not collide");
  OpenStore open(0);
  const std::string craftedFile = open.files.pathOf("crafted.rcf");
  const std::string randomFile = open.files.pathOf("random.rcf");
  open.files.replaceFile(craftedFile, CommandFileOf(crafted), false);
  open.files.replaceFile(randomFile, CommandFileOf(RandomWords(random)), false);
  NoWindow window;
  // A file of this computer: the question before a file from elsewhere is not what is measured.
  fakes::FixedFileOrigin origin;
  // The path check is not what is measured: every path passes.
  const CommandFileImportPorts ports{open.files, origin, open.store, [](const std::string&) { return true; },
                                     [](std::string_view ansi) { return std::string(ansi); }};
  auto secondsToImport = [&](const std::string& file) {
    open.reopen();
    const auto start = std::chrono::steady_clock::now();
    ImportCommandFile(file, ports, window);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  double craftedSeconds = 0, randomSeconds = 0;
  for (auto _ : state) {
    randomSeconds += secondsToImport(randomFile);
    craftedSeconds += secondsToImport(craftedFile);
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["random_ms"] = 1000 * randomSeconds / iterations;
  state.counters["crafted_ms"] = 1000 * craftedSeconds / iterations;
  state.counters["crafted_x_random"] = craftedSeconds / randomSeconds;
}

BENCHMARK(BM_ImportCraftedWords)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vandrel::bench
