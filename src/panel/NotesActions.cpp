#include "panel/NotesActions.h"

#include <utility>

#include "panel/NotesFile.h"
#include "panel/NotesMerge.h"
#include "platform/Error.h"
#include "platform/FileOnDisk.h"

namespace vandrel::panel {

namespace {

std::string LimitText() { return std::to_string(kNotesFileSizeLimit >> 20) + " MB"; }

bool AboveLimit(FileSystem& files, const std::string& path) {
  return files.fileSize(path).value_or(0) > kNotesFileSizeLimit;
}

void RefuseLargeNotesFile(FileSystem& files, const std::string& notesPath) {
  if (AboveLimit(files, notesPath))
    throw Error("The notes file \"" + notesPath + "\" is larger than " + LimitText() +
                " and was not read: the notes are not saved over it.");
}

}  // namespace

void PrepareNotesFile(FileSystem& files, const std::string& notesPath) {
  RefuseLargeNotesFile(files, notesPath);
  if (!files.fileExists(notesPath)) files.putNewFile(notesPath, "");  // never over a file that came meanwhile
}

std::string NotesActions::MemoText(std::string bytes) {
  return JoinLines(NotesFromFile(std::move(bytes), codePage_));
}

std::string NotesActions::ReadText(const std::string& path) {
  if (AboveLimit(files_, path))
    throw Error("The file \"" + path + "\" is larger than " + LimitText() +
                ", more than the notes can hold, and was not read.");
  // The limit again: the file may have grown since.
  std::optional<std::string> bytes = files_.readFile(path, kNotesFileSizeLimit);
  if (!bytes) throw Error("Cannot open file \"" + path + "\". The system cannot find the file specified");
  return MemoText(std::move(*bytes));
}

NotesActions::FileNow NotesActions::ReadNotesNow() {
  const std::optional<FileIdentity> identity = files_.fileIdentity(notesPath_);
  if (seen_ && identity == seen_->identity)
    return {identity, identity ? std::optional(seen_->text) : std::nullopt};
  std::optional<FileOnDisk> file = ReadFileOnDisk(files_, notesPath_, kNotesFileSizeLimit);
  if (!file) return {};
  return {file->identity, MemoText(std::move(file->bytes))};
}

void NotesActions::Show(NotesView& view, const std::optional<FileIdentity>& identity, std::string text) {
  view.setMemoText(text);
  seen_ = SeenFile{identity, std::move(text)};
}

void NotesActions::WriteNotes(NotesView& view, std::string notes) {
  RefuseLargeNotesFile(files_, notesPath_);
  const std::string base = seen_ ? seen_->text : std::string();
  // Each round writes, or finds the file changed again since it was read and merges anew; a file that
  // keeps changing under every attempt is given up on, the memo kept as it is.
  constexpr int kAttempts = 4;
  for (int attempt = 1;; ++attempt) {
    FileNow now = ReadNotesNow();
    NotesMerge merge = MergeNotes(base, notes, std::move(now.text), KeptNotesLine(clock_.now()));
    std::optional<FileIdentity> saved = now.identity;
    if (merge.write) {
      const std::string bytes = NotesFileBytes(SplitLines(merge.text), codePage_);
      if (bytes.size() > kNotesFileSizeLimit)
        throw Error("The notes would be larger than " + LimitText() + " and were not saved.");
      saved = files_.replaceFileIfUnchanged(notesPath_, bytes, /*keepBackup=*/true, now.identity);
      if (!saved) {
        if (attempt == kAttempts)
          throw Error("Nothing was saved: \"" + notesPath_ + "\" is being changed by another program.");
        continue;
      }
    }
    if (merge.text == view.memoText())
      seen_ = SeenFile{saved, std::move(merge.text)};
    else
      Show(view, saved, std::move(merge.text));
    return;
  }
}

void NotesActions::Load(NotesView& view) {
  seen_.reset();
  view.setMemoText("");
  PrepareNotesFile(files_, notesPath_);
  std::optional<FileOnDisk> file = ReadFileOnDisk(files_, notesPath_, kNotesFileSizeLimit);
  if (file)
    Show(view, file->identity, MemoText(std::move(file->bytes)));
  else
    seen_ = SeenFile{};  // gone again at once: the memo stays empty, and the next save writes the file
}

std::optional<std::string> NotesActions::FollowFile(NotesView& view) {
  if (!seen_) return std::nullopt;
  try {
    const std::optional<FileIdentity> now = files_.fileIdentity(notesPath_);
    // A removed file is left to the next save, which writes it again; one above the limit is refused by it.
    if (!now || now == seen_->identity || now->size > kNotesFileSizeLimit) return std::nullopt;
    if (view.memoText() != seen_->text) return std::nullopt;
    if (std::optional<FileOnDisk> file = ReadFileOnDisk(files_, notesPath_, kNotesFileSizeLimit))
      Show(view, file->identity, MemoText(std::move(file->bytes)));
  } catch (const Error& error) {
    return error.what();
  }
  return std::nullopt;
}

void NotesActions::Save(NotesView& view) { WriteNotes(view, view.memoText()); }

void NotesActions::Clear(NotesView& view) {
  if (!view.confirm(kClearQuestion)) return;
  WriteNotes(view, "");
}

void NotesActions::Export(NotesView& view) {
  if (std::optional<std::string> target = view.chooseFileToExport())
    files_.replaceFile(*target, NotesFileBytes(SplitLines(view.memoText()), codePage_), false);
}

void NotesActions::Import(NotesView& view) {
  if (!view.memoText().empty() && !view.confirm(kImportQuestion)) return;
  std::optional<std::string> source = view.chooseFileToImport();
  if (!source) return;
  WriteNotes(view, ReadText(*source));
}

void NotesActions::Append(NotesView& view) {
  std::optional<std::string> source = view.chooseFileToImport();
  if (!source) return;
  std::vector<std::string> lines = SplitLines(view.memoText());
  if (!view.memoText().empty()) lines.insert(lines.end(), {"", ""});
  for (std::string& line : SplitLines(ReadText(*source))) lines.push_back(std::move(line));
  WriteNotes(view, JoinLines(lines));
}

}  // namespace vandrel::panel
