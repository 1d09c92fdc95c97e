// Where a command file came from: its download mark, the form of its path, its drive and its zone.

#include <gtest/gtest.h>

#include "fakes/FixedFileOrigin.h"
#include "fakes/MemoryFileSystem.h"
#include "session/CommandFileProvenance.h"
#include "session/DownloadMark.h"
#include "session/PathPlace.h"

namespace vandrel {
namespace {

using Outcome = StreamReading::Outcome;

// With the byte-order mark, as some programs write the mark.
std::string Utf16Le(std::string_view ascii) {
  std::string bytes = "\xFF\xFE";
  for (char c : ascii) bytes += std::string{c, '\0'};
  return bytes;
}

TEST(DownloadMark, OnlyAMarkNamingThisComputerOrTheIntranetClearsAFile) {
  const std::string longHostUrl =
      "[ZoneTransfer]\r\nZoneId=3\r\nHostUrl=https://x.example/" + std::string(70000, 'a') + "\r\n";
  const struct {
    StreamReading mark;
    DownloadMark says;
  } cases[] = {
      {{Outcome::Absent, {}}, DownloadMark::None},
      {{Outcome::TooLarge, {}}, DownloadMark::Unreadable},
      {{Outcome::Unreadable, {}}, DownloadMark::Unreadable},
      {{Outcome::Read, "[ZoneTransfer]\r\nZoneId=3\r\nReferrerUrl=https://mail.example/\r\n"},
       DownloadMark::Download},
      {{Outcome::Read, longHostUrl}, DownloadMark::Download},
      {{Outcome::Read, "[ZoneTransfer]\r\nZoneId=4\r\n"}, DownloadMark::Download},
      {{Outcome::Read, "[ZoneTransfer]\r\nZoneId=2\r\n"}, DownloadMark::Download},
      {{Outcome::Read, "[ZoneTransfer]\r\nZoneId=33\r\n"}, DownloadMark::Download},
      {{Outcome::Read, "[ZoneTransfer]\r\nZoneId=-1\r\n"}, DownloadMark::Download},
      {{Outcome::Read, "[ZoneTransfer]\r\nZoneId=1x\r\n"}, DownloadMark::Download},
      {{Outcome::Read, "[ZoneTransfer]\r\nZoneId=\r\n"}, DownloadMark::Download},
      {{Outcome::Read, "[ZoneTransfer]\r\nZoneId=0\r\n"}, DownloadMark::None},
      {{Outcome::Read, "[ZoneTransfer]\r\nZoneId=1\r\n"}, DownloadMark::None},
      {{Outcome::Read, "[ZoneTransfer]\nZoneId=001"}, DownloadMark::None},
      {{Outcome::Read, "  [ zonetransfer ]  \r\n  zoneid = 1 \r\n"}, DownloadMark::None},
      {{Outcome::Read, "\xEF\xBB\xBF[ZoneTransfer]\r\nZoneId=0\r\n"}, DownloadMark::None},
      {{Outcome::Read, Utf16Le("[ZoneTransfer]\r\nZoneId=1\r\n")}, DownloadMark::None},
      {{Outcome::Read, Utf16Le("[ZoneTransfer]\r\nZoneId=3\r\n")}, DownloadMark::Download},
      // Another ZoneId beside a clearing one, in the section or in a second one of that name.
      {{Outcome::Read, "[ZoneTransfer]\r\nZoneId=1\r\nZoneId=3\r\n"}, DownloadMark::Download},
      {{Outcome::Read, "[ZoneTransfer]\r\nZoneId=0\r\n[ZoneTransfer]\r\nZoneId=3\r\n"},
       DownloadMark::Download},
      {{Outcome::Read, "[ZoneTransfer]\r\nZoneId=0\r\n[Other]\r\nZoneId=3\r\n"}, DownloadMark::None},
      // A mark that names no zone, or one only outside its section, clears nothing.
      {{Outcome::Read, ""}, DownloadMark::Download},
      {{Outcome::Read, "[ZoneTransfer]\r\nHostUrl=x\r\n"}, DownloadMark::Download},
      {{Outcome::Read, "ZoneId=0\r\n"}, DownloadMark::Download},
      {{Outcome::Read, "[Other]\r\nZoneId=1\r\n"}, DownloadMark::Download},
      {{Outcome::Read, "[ZoneTransfer]\r\nZoneIds=0\r\n"}, DownloadMark::Download},
      {{Outcome::Read, "[ZoneTransfer\r\nZoneId=0\r\n"}, DownloadMark::Download},
      {{Outcome::Read, "\xFE\xFF\0[\0Z"}, DownloadMark::Download},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DownloadMarkOf(c.mark), c.says)
        << static_cast<int>(c.mark.outcome) << " " << c.mark.bytes.substr(0, 80);
}

TEST(PathPlace, AFullDrivePathOfPlainNamesAnotherComputerOrAFormThatCouldHideWhere) {
  using Kind = PathPlace::Kind;
  const struct {
    const char* path;
    PathPlace place;
  } cases[] = {
      {"C:\\Users\\me\\Desktop\\tools.rcf", {Kind::Drive, 'C'}},
      {"d:/tools/x.rcf", {Kind::Drive, 'D'}},
      {"C:\\My Tools\\.hidden.rcf", {Kind::Drive, 'C'}},
      {"\\\\?\\C:\\tools\\x.rcf", {Kind::Drive, 'C'}},
      {"\\\\.\\e:\\x.rcf", {Kind::Drive, 'E'}},
      {"C:\\\xD0\xB4\\x.rcf", {Kind::Drive, 'C'}},
      {"C:\\tools\\console.rcf", {Kind::Drive, 'C'}},
      {"C:\\tools\\COM10.rcf", {Kind::Drive, 'C'}},
      {"\\\\host\\share\\x.rcf", {Kind::Network}},
      {"//host/share/x.rcf", {Kind::Network}},
      {"\\\\host@SSL\\DavWWWRoot\\x.rcf", {Kind::Network}},
      {"\\\\host@SSL@8443\\x.rcf", {Kind::Network}},
      {"\\\\?\\UNC\\host\\share\\x.rcf", {Kind::Network}},
      {"\\\\.\\unc\\host\\share\\x.rcf", {Kind::Network}},
      // Streams, and names the system reads otherwise.
      {"C:\\tools\\x.rcf::$DATA", {Kind::Hidden}},
      {"C:\\tools\\x.rcf:Zone.Identifier", {Kind::Hidden}},
      {"C:\\tools\\x.rcf:", {Kind::Hidden}},
      {"C:\\tools\\x.rcf.", {Kind::Hidden}},
      {"C:\\tools\\x.rcf ", {Kind::Hidden}},
      {"C:\\tools. \\x.rcf", {Kind::Hidden}},
      {"C:\\tools\\..\\x.rcf", {Kind::Hidden}},
      {"C:\\tools\\.\\x.rcf", {Kind::Hidden}},
      {"C:\\tools\\\\x.rcf", {Kind::Hidden}},
      {"C:\\tools\\", {Kind::Hidden}},
      {"C:\\tools\\x?.rcf", {Kind::Hidden}},
      {"C:\\tools\\x\t.rcf", {Kind::Hidden}},
      {"C:\\tools\\NUL.rcf", {Kind::Hidden}},
      {"C:\\tools\\con", {Kind::Hidden}},
      {"C:\\tools\\aux .rcf", {Kind::Hidden}},
      {"C:\\tools\\lpt1.x.rcf", {Kind::Hidden}},
      {"C:\\tools\\COM\xC2\xB9.rcf", {Kind::Hidden}},
      {"C:\\tools\\conout$", {Kind::Hidden}},
      {"\\\\?\\C:\\tools\\x.rcf.", {Kind::Hidden}},
      {"\\\\?\\C:\\tools\\x.rcf::$DATA", {Kind::Hidden}},
      {"\\\\?\\GLOBALROOT\\Device\\HarddiskVolume1\\x.rcf", {Kind::Hidden}},
      {"\\\\?\\Volume{01234567-89ab-cdef-0123-456789abcdef}\\x.rcf", {Kind::Hidden}},
      {"\\\\?\\UNC", {Kind::Hidden}},
      {"\\??\\C:\\x.rcf", {Kind::Hidden}},
      {"\\tools\\x.rcf", {Kind::Hidden}},
      {"C:tools\\x.rcf", {Kind::Hidden}},
      {"tools.rcf", {Kind::Hidden}},
      {"1:\\x.rcf", {Kind::Hidden}},
      {"", {Kind::Hidden}},
  };
  for (const auto& c : cases) EXPECT_EQ(PlaceOfPath(c.path), c.place) << c.path;
}

constexpr const char* kFile = "C:\\Users\\me\\Downloads\\tools.rcf";

TEST(ProvenanceOf, AFileIsThisComputersOnlyWhenEveryQuestionSaysSo) {
  const std::string mark = std::string(kFile) + ":Zone.Identifier";
  const struct {
    const char* name;
    std::string path;
    std::map<std::string, std::string> streams;
    std::set<char> networkDrives;
    std::map<std::string, std::optional<std::uint32_t>> zones;
    bool markUnreachable;
    Provenance provenance;
  } cases[] = {
      {"nothing tells of elsewhere", kFile, {}, {}, {}, false, Provenance::ThisComputer},
      {"a mark of the intranet",
       kFile,
       {{mark, "[ZoneTransfer]\r\nZoneId=1\r\n"}},
       {},
       {},
       false,
       Provenance::ThisComputer},
      {"the intranet's zone", kFile, {}, {}, {{kFile, 1}}, false, Provenance::ThisComputer},
      {"a mark of the Internet",
       kFile,
       {{mark, "[ZoneTransfer]\r\nZoneId=3\r\n"}},
       {},
       {},
       false,
       Provenance::Downloaded},
      {"a mark of 70,000 characters",
       kFile,
       {{mark, std::string(70000, 'x')}},
       {},
       {},
       false,
       Provenance::UnreadableMark},
      {"a mark that cannot be read", kFile, {}, {}, {}, true, Provenance::UnreadableMark},
      {"a stream of the file named",
       std::string(kFile) + "::$DATA",
       {},
       {},
       {},
       false,
       Provenance::HiddenByName},
      {"a trailing dot", std::string(kFile) + ".", {}, {}, {}, false, Provenance::HiddenByName},
      {"a share", "\\\\host\\share\\tools.rcf", {}, {}, {}, false, Provenance::OnTheNetwork},
      {"a WebDAV folder", "\\\\host@SSL\\DavWWWRoot\\tools.rcf", {}, {}, {}, false, Provenance::OnTheNetwork},
      {"a mapped drive", kFile, {}, {'C'}, {}, false, Provenance::OnTheNetwork},
      {"the Internet zone", kFile, {}, {}, {{kFile, 3}}, false, Provenance::UntrustedZone},
      {"the trusted sites' zone", kFile, {}, {}, {{kFile, 2}}, false, Provenance::UntrustedZone},
      {"a zone of the system's own", kFile, {}, {}, {{kFile, 1000}}, false, Provenance::UntrustedZone},
      {"no zone told", kFile, {}, {}, {{kFile, std::nullopt}}, false, Provenance::UnknownZone},
      // The mark is asked first: it says the most.
      {"a mark on a mapped drive",
       kFile,
       {{mark, "[ZoneTransfer]\r\nZoneId=3\r\n"}},
       {'C'},
       {},
       false,
       Provenance::Downloaded},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fakes::MemoryFileSystem files;
    files.streams = c.streams;
    if (c.markUnreachable) files.unreachable[mark] = "Access is denied";
    fakes::FixedFileOrigin origin;
    origin.networkDrives = c.networkDrives;
    origin.zones = c.zones;
    EXPECT_EQ(ProvenanceOf(c.path, files, origin), c.provenance);
  }
}

}  // namespace
}  // namespace vandrel
