#include <gtest/gtest.h>

#include <functional>

#include "commandbar/CommandInterpreter.h"
#include "commandbar/ShutdownDelay.h"
#include "fakes/MemoryCommandLookups.h"
#include "fakes/MemoryRegistry.h"
#include "panel/CommandGrid.h"
#include "platform/Error.h"
#include "platform/LoggedText.h"
#include "session/HandOver.h"
#include "settings/DataFolderSetting.h"
#include "settings/RegistryLayout.h"

namespace vandrel {
namespace {

const std::vector<std::string> kOwnFolders = {"C:\\Users\\me\\AppData\\Local\\Vandrel1.0\\",
                                              "C:\\Users\\me\\AppData\\Roaming\\Vandrel1.0\\"};

TEST(LoggedText, KeepsTheWordsAndWithholdsEveryValueButTheProgramsOwnPaths) {
  struct Case {
    const char* text;
    const char* logged;
  };
  const Case kCases[] = {
      // The program's own files, in the forms its calls give them.
      {"Cannot open file \"C:\\Users\\me\\AppData\\Roaming\\Vandrel1.0\\commands.xml\". Access is denied",
       "Cannot open file \"C:\\Users\\me\\AppData\\Roaming\\Vandrel1.0\\commands.xml\". Access is denied"},
      {"Cannot reach \"\\\\?\\c:\\users\\ME\\appdata\\local\\vandrel1.0\\Vandrel.log\". The device is not "
       "ready",
       "Cannot reach \"\\\\?\\c:\\users\\ME\\appdata\\local\\vandrel1.0\\Vandrel.log\". The device is not "
       "ready"},
      {"Cannot list the folder \"C:\\Users\\me\\AppData\\Roaming\\Vandrel1.0\". The network is busy",
       "Cannot list the folder \"C:\\Users\\me\\AppData\\Roaming\\Vandrel1.0\". The network is busy"},
      // The program's own names in a folder it does not own: the name alone.
      {"Cannot open the lock file \"D:\\Sync\\commands.xml.lock\" to save \"D:\\Sync\\commands.xml\". The "
       "file "
       "is read-only",
       "Cannot open the lock file \"(withheld)\\commands.xml.lock\" to save \"(withheld)\\commands.xml\". "
       "The "
       "file is read-only"},
      {"The notes file \"E:/Shared/notes.txt\" is larger than 16 MB",
       "The notes file \"(withheld)\\notes.txt\" is larger than 16 MB"},
      {"Cannot create file \"D:\\Sync\\Notes.TXT.0123456789abcdef.tmp\".",
       "Cannot create file \"(withheld)\\Notes.TXT.0123456789abcdef.tmp\"."},
      // Anyone else's paths, and ways out of the program's folders.
      {"Cannot open file \"D:\\Private\\letter.txt\". The system cannot find the file specified",
       "Cannot open file \"(withheld)\". The system cannot find the file specified"},
      {"Cannot open file \"C:\\Users\\me\\AppData\\Roaming\\Vandrel1.0\\..\\..\\letter.txt\".",
       "Cannot open file \"(withheld)\"."},
      {"Cannot open file \"C:\\Users\\me\\AppData\\Roaming\\Vandrel1.0-old\\letter.txt\".",
       "Cannot open file \"(withheld)\"."},
      {"The file \"D:\\letters\\commands.xml.txt\" is larger", "The file \"(withheld)\" is larger"},
      // A value holding quotes of its own is withheld whole.
      {"A key with the name of \"a\"b\" already exists",
       "A key with the name of \"(withheld)\" already exists"},
      {"A key with the name of \"say \"hi\" now\" already exists",
       "A key with the name of \"(withheld)\" already exists"},
      {"Could not hand over:\r\n\"C:\\a b.rcf\" \"C:\\c.rcf\"",
       "Could not hand over:\r\n\"(withheld)\" \"(withheld)\""},
      {"expected '>' at the end of the start tag of 'shortcut' (line 3)",
       "expected '(withheld)' at the end of the start tag of '(withheld)' (line 3)"},
      {"The value \"never closed", "The value \"(withheld)"},
      // What holds no value stays as it is, apostrophes and empty quotes among it.
      {"Not run: the shortcut's parameters leave a blank of the typed text outside quotes, where cmd.exe "
       "gives it a meaning.",
       "Not run: the shortcut's parameters leave a blank of the typed text outside quotes, where cmd.exe "
       "gives it a meaning."},
      {"Path don't exists or drive empty.", "Path don't exists or drive empty."},
      {"An empty value \"\" stays", "An empty value \"\" stays"},
  };
  for (const Case& c : kCases) EXPECT_EQ(LoggedText(c.text, kOwnFolders), c.logged) << c.text;
}

// What the program's own messages hold of what was typed, copied or chosen never reaches the log.
TEST(LoggedText, NoMessageOfTheProgramKeepsWhatTheUserTypedOrCopied) {
  fakes::MemoryCommandLookups lookups;
  lookups.shortcuts["run"] = {"C:\\Tools\\run.cmd", "{*}"};
  lookups.shortcuts["runcopy"] = {"C:\\Tools\\run.cmd", "{clipboard}"};
  lookups.validPaths = {"C:\\Tools\\run.cmd"};
  auto refusalOf = [&](const std::string& line) {
    return InterpretCommand(line, lookups, SearchHosts{}).message;
  };
  auto errorOf = [](const std::function<void()>& action) -> std::string {
    try {
      action();
    } catch (const Error& error) {
      return error.what();
    }
    return "<no error>";
  };
  struct Case {
    std::string message;
    std::string secret;
    std::string keptWord;
  };
  std::vector<Case> cases;
  cases.push_back({refusalOf("run secret%path%"), "%", "variable"});
  lookups.clipboard.contents = "secret!";
  cases.push_back({refusalOf("runcopy"), "!", "copied"});
  cases.push_back({errorOf([] { ReadShutdownDelay("98765432109876"); }), "98765432109876", "integer"});
  cases.push_back(
      {HandOverFailureMessage({"C:\\Users\\me\\Desktop\\secret.rcf"}, HandOverFailure::NotAnswered), "secret",
       "answer"});
  panel::CommandGrid grid;
  grid.Fill({"first", "secret"});
  cases.push_back({errorOf([&] { grid.SetWord("secret"); }), "secret", "already"});
  fakes::MemoryRegistry registry;
  registry.set(registry_layout::kSettingsKey, registry_layout::kDataFolderValue, "secret\\folder");
  cases.push_back({errorOf([&] { ReadDataFolderSetting(registry); }), "secret", "full path"});
  for (const Case& c : cases) {
    ASSERT_NE(c.message.find(c.secret), std::string::npos) << "the message no longer names it: " << c.message;
    const std::string logged = LoggedText(c.message, kOwnFolders);
    EXPECT_EQ(logged.find(c.secret), std::string::npos) << logged;
    EXPECT_NE(logged.find(c.keptWord), std::string::npos) << logged;
  }
}

}  // namespace
}  // namespace vandrel
