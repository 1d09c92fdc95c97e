#include <gtest/gtest.h>

#include "platform/Error.h"
#include "settings/DataFolderSetting.h"

namespace vandrel {
namespace {

TEST(DataFolderSetting, NamesAFolderByItsFullPathOrIsRefused) {
  const struct {
    std::string value;
    std::optional<std::string> folder;
  } taken[] = {
      {"E:\\Sync\\Vandrel", "E:\\Sync\\Vandrel\\"},
      {"e:\\", "e:\\"},
      {"\\\\server\\share", "\\\\server\\share\\"},
      {"\\\\server\\share\\ann\\", "\\\\server\\share\\ann\\"},
      {"D:\\Daten \xC3\xBC\\.\\", "D:\\Daten \xC3\xBC\\.\\"},
      {"", std::nullopt},
  };
  for (const auto& c : taken) EXPECT_EQ(DataFolderOfSetting(c.value), c.folder) << c.value;

  const std::string refused[] = {
      "Sync\\Vandrel",
      "\\Sync",
      "E:Sync",
      "E:/Sync",
      "\\\\server",  // no share
      "\\\\server\\",
      "\\\\\\share",
      "\\\\?\\C:\\Sync",  // the system's ways to a device
      "\\\\.\\pipe\\Sync",
      "C:\\caf\xE9",  // not UTF-8
      "C:\\a\x01b",
      std::string("C:\\a\0b", 6),
      "C:\\Sync:stream",
      "C:\\a<b",
      "C:\\a>b",
      "C:\\a\"b",
      "C:\\a|b",
      "C:\\a?b",
      "C:\\a*b",
      "\\\\server\\sh|are",
  };
  for (const std::string& value : refused) EXPECT_THROW(DataFolderOfSetting(value), Error) << value;
}

}  // namespace
}  // namespace vandrel
