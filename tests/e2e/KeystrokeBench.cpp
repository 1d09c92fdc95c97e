// Figures, not a test: a keystroke in the bar's input line with 100,000 shortcuts, from the key's
// messages to the line painted, beside the same keystrokes in a bare edit control, in one run and taken
// in turn. The bar is the program's own over an in-memory commands.xml, under the real GDI and edit
// control; the bare edit control has the input line's style and font, once in a plain top-level window
// and once in a window layered as the bar is (alpha 240), which is Wine's share of the bar's drawing.
// Microseconds, the median and the worst of every keystroke; run under Wine by bench-keystroke.sh.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Program.h"
#include "bench/CommandsXml.h"
#include "fakes/FakeServices.h"
#include "platform/ui/ApplicationWindow.h"
#include "platform/win32/FontDescription.h"
#include "platform/win32/GdiTextWidth.h"
#include "platform/win32/Win32Collation.h"

namespace {

using namespace vandrel;

constexpr char kCommands[] = "C:\\data\\commands.xml";

double Now() {
  LARGE_INTEGER frequency, counter;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&counter);
  return 1e6 * static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// Every message, WM_PAINT among them, until none is left: the box is then painted.
void Pump() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  GdiFlush();
}

// One keystroke as the system delivers it: the key going down, its character, the key coming up. The
// time runs from posting them to the box painted.
double Keystroke(HWND box, wchar_t character) {
  const UINT key = static_cast<UINT>(VkKeyScanW(character) & 0xFF);
  const double start = Now();
  PostMessageW(box, WM_KEYDOWN, key, 1);
  PostMessageW(box, WM_CHAR, character, 1);
  PostMessageW(box, WM_KEYUP, key, 0xC0000001);
  Pump();
  return Now() - start;
}

struct Figures {
  const char* what;
  std::vector<double> times = {};
};

// `text` typed into the emptied box, each keystroke timed; the emptying is not.
void TypeInto(HWND box, const std::wstring& text, Figures& figures) {
  SendMessageW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
  Pump();
  for (wchar_t c : text) figures.times.push_back(Keystroke(box, c));
}

void Print(Figures& figures) {
  std::vector<double>& t = figures.times;
  std::sort(t.begin(), t.end());
  std::printf("  %-44s median %5.0f us, worst %6.0f us (%zu keystrokes)\n", figures.what, t[t.size() / 2],
              t.back(), t.size());
}

// A top-level window with an edit control of the input line's style and font, where the bar is.
struct BareEdit {
  BareEdit(bool layered, HFONT font) {
    const int width = GetSystemMetrics(SM_CXSCREEN);
    window = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | (layered ? WS_EX_LAYERED : 0), L"STATIC", L"",
                             WS_POPUP, 0, 0, width, 17, nullptr, nullptr, nullptr, nullptr);
    if (layered) SetLayeredWindowAttributes(window, 0, 240, LWA_ALPHA);
    box = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_LOWERCASE | ES_AUTOHSCROLL, 4, 0,
                          width - 147, 17, window, nullptr, nullptr, nullptr);
    SendMessageW(box, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  }
  void show() {
    ShowWindow(window, SW_SHOWNORMAL);
    SetForegroundWindow(window);
    SetFocus(box);
    Pump();
  }
  void hide() {
    ShowWindow(window, SW_HIDE);
    Pump();
  }
  ~BareEdit() { DestroyWindow(window); }
  HWND window = nullptr;
  HWND box = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
  const int shortcuts = argc > 1 ? std::atoi(argv[1]) : 100000;
  const int rounds = argc > 2 ? std::atoi(argv[2]) : 30;
  win32::GdiTextWidth width(win32::FontDescription{"Arial", 11, FW_NORMAL});
  win32::Win32Collation collation;
  fakes::FakeServices fakes(&width, &collation);
  fakes.files.files[kCommands] = bench::commandsXml(shortcuts);
  fakes.paths = {"C:\\vandrel\\", "C:\\data\\", kCommands};
  std::unique_ptr<ui::ApplicationWindow> application = ui::ApplicationWindow::Create();
  if (!application) return 1;
  std::unique_ptr<Program> program =
      Program::Create(*application, fakes.services(),
                      {.programPath = "C:\\vandrel\\Vandel.exe", .arguments = {}, .documentRead = nullptr});
  if (!program) return 1;
  // The store's notice gives the bar its completion words.
  fakes.shortcuts.open(kCommands);
  TForm2& bar = program->bar();
  ShowWindow(bar.hwnd(), SW_SHOWNORMAL);
  HWND input = bar.Edit3().hwnd();
  const HFONT font = reinterpret_cast<HFONT>(SendMessageW(input, WM_GETFONT, 0, 0));
  BareEdit plain(false, font), layered(true, font);

  // A word near the end of the list, completed at each key; and a text that no word begins with, which
  // the completion searches for in vain.
  const std::wstring typed[] = {L"t99998c", L"xq"};
  Figures barFigures{"the bar's input line"}, plainFigures{"bare edit control"},
      layeredFigures{"bare edit control, layered as the bar"};
  for (int round = 0; round < rounds; ++round) {
    for (const std::wstring& text : typed) {
      bar.FormClick();
      Pump();
      TypeInto(input, text, barFigures);
      SendMessageW(input, WM_CHAR, 27, 1);  // Esc closes the bar
      Pump();
      for (auto [edit, figures] : {std::pair{&plain, &plainFigures}, std::pair{&layered, &layeredFigures}}) {
        edit->show();
        TypeInto(edit->box, text, *figures);
        edit->hide();
      }
    }
  }
  std::printf("keystroke to painted, %d shortcuts (%d command words), typing \"t99998c\" and \"xq\":\n",
              shortcuts, 3 * shortcuts);
  for (Figures* figures : {&barFigures, &plainFigures, &layeredFigures}) Print(*figures);
  return 0;
}
