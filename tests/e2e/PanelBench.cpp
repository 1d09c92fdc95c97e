// Figures, not a test: the manager panel's edit page with 100, 10,000 and 100,000 shortcuts, in the
// real windows under the real GDI, over an in-memory commands.xml. Times in milliseconds, the median of
// five runs; run under Wine by bench-panel.sh.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fakes/FakeServices.h"
#include "panel/window/TForm1.h"
#include "platform/win32/FontDescription.h"
#include "platform/win32/GdiTextWidth.h"
#include "platform/win32/Win32Collation.h"

namespace {

using namespace vandrel;

constexpr char kCommands[] = "C:\\data\\commands.xml";

std::string Document(int count) {
  std::string xml = "<?xml version=\"1.0\" ?>\r\n<vandel>";
  for (int i = 0; i < count; ++i) {
    const std::string n = std::to_string(i);
    xml += "<shortcut><path>C:\\Program Files\\Tool " + n + "\\tool" + n + ".exe</path><param>";
    if (i % 4 == 0) xml += "--profile " + n;
    xml += "</param><commands><command>t" + n + "a</command><command>t" + n +
           "b</command></commands></shortcut>";
  }
  return xml + "</vandel>\r\n";
}

double Milliseconds(const std::function<void()>& step) {
  LARGE_INTEGER frequency, start, end;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  step();
  QueryPerformanceCounter(&end);
  return 1000.0 * static_cast<double>(end.QuadPart - start.QuadPart) /
         static_cast<double>(frequency.QuadPart);
}

double Median(std::vector<double> runs) {
  std::sort(runs.begin(), runs.end());
  return runs[runs.size() / 2];
}

void Pump() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

// Until the windows are painted and shown on the display: every message but the timers' ticks, which
// carry the work left for idle moments (filling the rest of a long list). The last look that finds
// nothing hands what was painted to the display.
void PumpUntilPainted() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, WM_TIMER - 1, PM_REMOVE) ||
         PeekMessageW(&message, nullptr, WM_TIMER + 1, 0, PM_REMOVE))
    DispatchMessageW(&message);
}

// An opening as the user sees it: until the page is painted on the display.
void UntilPainted(HWND window) {
  UpdateWindow(window);
  PumpUntilPainted();
}

}  // namespace

int main(int argc, char** argv) {
  // An argument: that size alone.
  std::vector<int> sizes = {100, 10000, 100000};
  if (argc > 1) sizes = {std::atoi(argv[1])};
  // "fill": the whole list at once; "part": the longest of the parts it is filled in while idle.
  // "rescale": the open page moved to a display at 150 %, until the panel has answered. "first": the
  // panel made and its edit page opened, as the first "\e" does. "notes page": the panel shown with a
  // page without the list, the showing's own share of opening a page. The openings last until the page
  // is painted on the display.
  std::printf("%-9s %9s %9s %9s %9s %9s %10s %9s %9s %9s %9s\n", "shortcuts", "open", "Load", "first", "fill",
              "part", "notes page", "edit page", "select", "keystroke", "rescale");
  for (int count : sizes) {
    // The list's texts measured and its words sorted as on the machine, over the document in memory.
    win32::GdiTextWidth width(win32::FontDescription{"Arial", 11, FW_NORMAL});
    win32::Win32Collation collation;
    fakes::FakeServices fakes(&width, &collation);
    fakes.files.files[kCommands] = Document(count);
    fakes.paths = {"C:\\vandrel\\", "C:\\data\\", kCommands};
    store::ShortcutStore& shortcuts = fakes.shortcuts;
    const PanelServices services = PanelServicesOf(fakes.services());
    std::unique_ptr<TForm1> panel;
    std::vector<double> open, load, first, fill, part, notes, page, select, key, rescale;
    for (int run = 0; run < 5; ++run) {
      open.push_back(Milliseconds([&] { shortcuts.open(kCommands); }));
      store::LoadResult lists;
      load.push_back(Milliseconds([&] { lists = shortcuts.Load(); }));
      panel.reset();
      Pump();
      // As the program makes the panel when a page is first wanted: the lists in, the notes read.
      first.push_back(Milliseconds([&] {
        panel = TForm1::Create(nullptr, services);
        if (!panel) return;
        panel->ShowLists(lists);
        panel->LoadNotes();
        panel->OpenEditPage();
        UntilPainted(panel->hwnd());
      }));
      if (!panel) return 1;
      // The notes page made too: its figure below, as the edit page's, is that of a later opening.
      panel->OpenNotesPage();
      panel->Label4Click();
      Pump();
      fill.push_back(Milliseconds([&] {
        panel->ShowLists(lists);
        panel->editPage().FillAll();
      }));
      panel->ShowLists(lists);
      double longest = 0;
      for (bool more = true; more;)
        longest = std::max(longest, Milliseconds([&] { more = panel->editPage().FillSome(); }));
      part.push_back(longest);
      notes.push_back(Milliseconds([&] {
        panel->OpenNotesPage();
        UntilPainted(panel->hwnd());
      }));
      panel->Label4Click();
      Pump();
      page.push_back(Milliseconds([&] {
        panel->OpenEditPage();
        UntilPainted(panel->hwnd());
      }));
      EditPage& edit = panel->editPage();
      select.push_back(Milliseconds([&] {
        edit.JvListBox1().select(count / 2);
        edit.JvListBox1Click();
        Pump();
      }));
      // A keystroke that completes to a word near the end of the sorted list.
      edit.LabeledEdit3().setText(L"t9");
      key.push_back(Milliseconds([&] {
        SendMessageW(edit.LabeledEdit3().hwnd(), WM_CHAR, L'9', 1);
        Pump();
      }));
      // Until the panel has answered; the list then fills in parts as the "part" figure measures them.
      auto changeDpi = [&](int dpi) {
        RECT suggested;
        GetWindowRect(panel->hwnd(), &suggested);
        SendMessageW(panel->hwnd(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                     reinterpret_cast<LPARAM>(&suggested));
      };
      rescale.push_back(Milliseconds([&] { changeDpi(144); }));
      Pump();
      changeDpi(96);
      Pump();
      panel->Label4Click();
    }
    std::printf("%-9d %9.1f %9.1f %9.1f %9.1f %9.1f %10.1f %9.1f %9.1f %9.1f %9.1f\n", count, Median(open),
                Median(load), Median(first), Median(fill), Median(part), Median(notes), Median(page),
                Median(select), Median(key), Median(rescale));
  }
  return 0;
}
