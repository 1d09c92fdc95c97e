#pragma once
// What the notes page does with the notes file: loading it when the page opens, and the save, clear,
// export, import and append buttons. A file is written before the memo changes, so a failed write
// (vandrel::Error, for the general error report) leaves both the old file and the memo as they were.
// Notes are held to kNotesFileSizeLimit: a larger file is refused before it is read, and a notes file
// that large (which the memo then does not hold) is never saved over.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/ports/AnsiCodePage.h"
#include "platform/ports/FileSystem.h"

namespace vandrel::panel {

// What the actions ask of the page: the memo's text (UTF-8, CR LF between lines), questions, and the
// file dialogs.
class NotesView {
 public:
  virtual ~NotesView() = default;
  virtual std::string memoText() = 0;
  virtual void setMemoText(const std::string& text) = 0;
  // A standard confirmation with Yes and No; true for Yes.
  virtual bool confirm(const std::string& question) = 0;
  // "Import to notes"; nothing when cancelled.
  virtual std::optional<std::string> chooseFileToImport() = 0;
  // "Export notes as TXT file"; nothing when cancelled.
  virtual std::optional<std::string> chooseFileToExport() = 0;
};

inline constexpr std::uint64_t kNotesFileSizeLimit = 16ull << 20;

inline constexpr char kClearQuestion[] = "Are you sure you want to clear all notes?";
inline constexpr char kImportQuestion[] =
    "Importing file into notes will overwrite existing ones!\r To add file to the end of notes use "
    "\"append\" "
    "button.\r\rDo you want to continue?";

class NotesActions {
 public:
  NotesActions(FileSystem& files, AnsiCodePage& codePage, std::string notesPath)
      : files_(files), codePage_(codePage), notesPath_(std::move(notesPath)) {}

  // The notes file into the memo; a missing file is created empty. A notes file above the limit leaves
  // the memo empty and raises vandrel::Error.
  void Load(NotesView& view);
  // What Load does to the file, without reading it: one above the limit raises vandrel::Error, a missing
  // one is created empty. True when the file was there.
  bool PrepareFile();
  void Save(NotesView& view);
  void Clear(NotesView& view);
  void Export(NotesView& view);
  void Import(NotesView& view);
  void Append(NotesView& view);

 private:
  std::string ReadText(const std::string& path);
  void RefuseLargeNotesFile();
  // The notes file, unless it or the new text is above the limit.
  void WriteNotes(const std::string& memoText);

  FileSystem& files_;
  AnsiCodePage& codePage_;
  std::string notesPath_;
};

}  // namespace vandrel::panel
