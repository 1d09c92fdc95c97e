#pragma once
// What the notes page does with the notes file: loading it when the page opens, following changes made
// to it from outside, and the save, clear, export, import and append buttons. A file is written before
// the memo changes, so a failed write (vandrel::Error, for the general error report) leaves both the old
// file and the memo as they were. notes.txt is saved as commands.xml is: only over the file last read or
// written (checked under the save lock, right before the rename), keeping the one it replaced as
// notes.txt.bak; a file changed from outside meanwhile is read first and merged (NotesMerge).
// Notes are held to kNotesFileSizeLimit: a larger file is refused before it is read, and a notes file
// that large (which the memo then does not hold) is never saved over.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/ports/AnsiCodePage.h"
#include "platform/ports/Clock.h"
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

// What loading does to the notes file, without reading it: one above the limit raises vandrel::Error, a
// missing one is created empty.
void PrepareNotesFile(FileSystem& files, const std::string& notesPath);

class NotesActions {
 public:
  // `clock`: the moment named above a text kept from a file changed outside.
  NotesActions(FileSystem& files, AnsiCodePage& codePage, Clock& clock, std::string notesPath)
      : files_(files), codePage_(codePage), clock_(clock), notesPath_(std::move(notesPath)) {}

  // The notes file into the memo; a missing file is created empty. A notes file above the limit leaves
  // the memo empty and raises vandrel::Error.
  void Load(NotesView& view);
  // Something in the data folder changed: when notes.txt is another file than the one last read or
  // written and the memo still holds, unchanged, the text it took then, the memo shows the file's text.
  // An edited memo is left as it is, for the next save to merge. Gives what kept the file from being
  // read (the memo then stays as it was, and the next save tells it); nothing otherwise.
  std::optional<std::string> FollowFile(NotesView& view);
  void Save(NotesView& view);
  void Clear(NotesView& view);
  void Export(NotesView& view);
  void Import(NotesView& view);
  void Append(NotesView& view);

 private:
  // The notes file as last read or written.
  struct SeenFile {
    std::optional<FileIdentity> identity;  // nothing: there was no file
    std::string text;                      // what the memo took then
  };
  // What the notes file holds now.
  struct FileNow {
    std::optional<FileIdentity> identity;
    std::optional<std::string> text;  // as the memo shows it; nothing when there is no file
  };

  // A file's bytes as the memo shows them.
  std::string MemoText(std::string bytes);
  std::string ReadText(const std::string& path);
  // The file last seen is not read again.
  FileNow ReadNotesNow();
  void Show(NotesView& view, const std::optional<FileIdentity>& identity, std::string text);
  // `notes` saved as the merge with the file as it is now decides (unless the file or the notes are
  // above the limit); the memo then shows what was saved.
  void WriteNotes(NotesView& view, std::string notes);

  FileSystem& files_;
  AnsiCodePage& codePage_;
  Clock& clock_;
  std::string notesPath_;
  // Nothing until the file has been read: a memo that could not take it is empty.
  std::optional<SeenFile> seen_;
};

}  // namespace vandrel::panel
