// Keystroke completion over the word list of a document with 100,000 shortcuts (the 35 built-in words,
// then the command words): the time of one typed character, in an edit box as the bar's, for a word
// near the end of the list and for a text that matches nothing (the whole list is searched), beside the
// same typing with an empty list, which is the edit box's own share. Run under Wine by
// tests/bench/ratios.sh; prints figures, not a verdict.

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/EditBox.h"
#include "platform/win32/Win32TextCase.h"
#include "store/CompletionWords.h"
#include "text/InlineCompletion.h"

namespace {

using namespace vandrel;

// Median and worst microseconds of typing `text` character by character into an emptied box, 50 times:
// the whole keystroke, and the completion's own share of it (finding the word and making the edit, not
// the edit box's reading and writing).
void measure(const char* what, const InlineCompletion& completion, ui::EditBox& box,
             const std::wstring& text) {
  std::vector<double> times, own;
  const auto since = [](std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
  };
  for (int round = 0; round < 50; ++round) {
    box.setText(L"");
    for (wchar_t c : text) {
      const auto start = std::chrono::steady_clock::now();
      const BoxText typed = box.boxText();
      const auto ownStart = std::chrono::steady_clock::now();
      const CompletionStep step = completion.complete(typed, static_cast<char16_t>(c));
      own.push_back(since(ownStart));
      if (step.edit) box.apply(*step.edit);
      if (!step.consumed) {
        box.select(-1, -1);
        SendMessageW(box.hwnd(), WM_CHAR, c, 0);
      }
      times.push_back(since(start));
    }
  }
  std::sort(times.begin(), times.end());
  std::sort(own.begin(), own.end());
  std::printf(
      "keystroke completion, %s: median %.0f us, worst %.0f us (the completion's own: median %.0f us, "
      "worst %.0f us)\n",
      what, times[times.size() / 2], times.back(), own[own.size() / 2], own.back());
}

}  // namespace

int main() {
  auto words = std::make_shared<CompletionWordList>();
  for (std::string_view word : store::kBuiltInWords) words->addUtf8(word);
  for (int i = 0; i < 100000; ++i) {
    char word[16];
    std::snprintf(word, sizeof word, "word%05d", i);
    words->addUtf8(word);
  }
  words->index();
  win32::Win32TextCase textCase;
  InlineCompletion completion(textCase);
  completion.setWords(words);
  HWND window =
      CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 400, 40, nullptr, nullptr, nullptr, nullptr);
  if (!window) return 1;
  const std::unique_ptr<ui::EditBox> box = ui::EditBox::Create(
      {.parent = window, .bounds = {0, 0, 400, 20}, .style = ES_LOWERCASE | ES_AUTOHSCROLL});
  if (!box) return 1;
  std::printf("(target at 100k: median at most 1000 us, worst at most 2000 us)\n");
  measure("100k, a word near the end", completion, *box, L"word99998");
  measure("100k, no word matches", completion, *box, L"wzz");
  const InlineCompletion noWords(textCase);
  measure("no words (the edit box alone)", noWords, *box, L"word99998");
  DestroyWindow(window);
  return 0;
}
