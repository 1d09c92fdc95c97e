#include "panel/NotesActions.h"

#include <utility>

#include "panel/NotesFile.h"
#include "platform/Error.h"

namespace vandrel::panel {

namespace {

std::string LimitText() { return std::to_string(kNotesFileSizeLimit >> 20) + " MB"; }

bool AboveLimit(FileSystem& files, const std::string& path) {
  return files.fileSize(path).value_or(0) > kNotesFileSizeLimit;
}

}  // namespace

std::string NotesActions::ReadText(const std::string& path) {
  if (AboveLimit(files_, path))
    throw Error("The file \"" + path + "\" is larger than " + LimitText() +
                ", more than the notes can hold, and was not read.");
  // The limit again: the file may have grown since.
  std::optional<std::string> bytes = files_.readFile(path, kNotesFileSizeLimit);
  if (!bytes) throw Error("Cannot open file \"" + path + "\". The system cannot find the file specified");
  return JoinLines(NotesFromFile(std::move(*bytes), codePage_));
}

void NotesActions::RefuseLargeNotesFile() {
  if (AboveLimit(files_, notesPath_))
    throw Error("The notes file \"" + notesPath_ + "\" is larger than " + LimitText() +
                " and was not read: the notes are not saved over it.");
}

void NotesActions::WriteNotes(const std::string& memoText) {
  RefuseLargeNotesFile();
  const std::string bytes = NotesFileBytes(SplitLines(memoText), codePage_);
  if (bytes.size() > kNotesFileSizeLimit)
    throw Error("The notes would be larger than " + LimitText() + " and were not saved.");
  files_.replaceFile(notesPath_, bytes, false);
}

bool NotesActions::PrepareFile() {
  RefuseLargeNotesFile();
  if (files_.fileExists(notesPath_)) return true;
  files_.putNewFile(notesPath_, "");  // never over a file that came meanwhile
  return false;
}

void NotesActions::Load(NotesView& view) {
  view.setMemoText("");
  if (PrepareFile()) view.setMemoText(ReadText(notesPath_));
}

void NotesActions::Save(NotesView& view) { WriteNotes(view.memoText()); }

void NotesActions::Clear(NotesView& view) {
  if (!view.confirm(kClearQuestion)) return;
  WriteNotes("");
  view.setMemoText("");
}

void NotesActions::Export(NotesView& view) {
  if (std::optional<std::string> target = view.chooseFileToExport())
    files_.replaceFile(*target, NotesFileBytes(SplitLines(view.memoText()), codePage_), false);
}

void NotesActions::Import(NotesView& view) {
  if (!view.memoText().empty() && !view.confirm(kImportQuestion)) return;
  std::optional<std::string> source = view.chooseFileToImport();
  if (!source) return;
  const std::string text = ReadText(*source);
  WriteNotes(text);
  view.setMemoText(text);
}

void NotesActions::Append(NotesView& view) {
  std::optional<std::string> source = view.chooseFileToImport();
  if (!source) return;
  std::vector<std::string> lines = SplitLines(view.memoText());
  if (!view.memoText().empty()) lines.insert(lines.end(), {"", ""});
  for (std::string& line : SplitLines(ReadText(*source))) lines.push_back(std::move(line));
  const std::string text = JoinLines(lines);
  WriteNotes(text);
  view.setMemoText(text);
}

}  // namespace vandrel::panel
