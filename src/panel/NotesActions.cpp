#include "panel/NotesActions.h"

#include "panel/NotesFile.h"
#include "platform/Error.h"

namespace vandrel::panel {

std::string NotesActions::ReadText(const std::string& path) {
  std::optional<std::string> bytes = files_.readFile(path);
  if (!bytes) throw Error("Cannot open file \"" + path + "\". The system cannot find the file specified");
  return JoinLines(NotesFromFile(*bytes, codePage_));
}

void NotesActions::Write(const std::string& path, const std::string& memoText) {
  files_.replaceFile(path, NotesFileBytes(SplitLines(memoText), codePage_), false);
}

void NotesActions::Load(NotesView& view) {
  view.setMemoText("");
  if (files_.fileExists(notesPath_))
    view.setMemoText(ReadText(notesPath_));
  else
    Write(notesPath_, "");
}

void NotesActions::Save(NotesView& view) { Write(notesPath_, view.memoText()); }

void NotesActions::Clear(NotesView& view) {
  if (!view.confirm(kClearQuestion)) return;
  Write(notesPath_, "");
  view.setMemoText("");
}

void NotesActions::Export(NotesView& view) {
  if (std::optional<std::string> target = view.chooseFileToExport()) Write(*target, view.memoText());
}

void NotesActions::Import(NotesView& view) {
  if (!view.memoText().empty() && !view.confirm(kImportQuestion)) return;
  std::optional<std::string> source = view.chooseFileToImport();
  if (!source) return;
  const std::string text = ReadText(*source);
  Write(notesPath_, text);
  view.setMemoText(text);
}

void NotesActions::Append(NotesView& view) {
  std::optional<std::string> source = view.chooseFileToImport();
  if (!source) return;
  std::vector<std::string> lines = SplitLines(view.memoText());
  if (!view.memoText().empty()) lines.insert(lines.end(), {"", ""});
  for (std::string& line : SplitLines(ReadText(*source))) lines.push_back(std::move(line));
  const std::string text = JoinLines(lines);
  Write(notesPath_, text);
  view.setMemoText(text);
}

}  // namespace vandrel::panel
