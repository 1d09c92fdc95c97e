#include "session/CommandFileProvenance.h"

#include "session/DownloadMark.h"
#include "session/PathPlace.h"

namespace vandrel {

Provenance ProvenanceOf(const std::string& path, FileSystem& files, FileOrigin& origin) {
  const PathPlace place = PlaceOfPath(path);
  if (place.kind == PathPlace::Kind::Hidden) return Provenance::HiddenByName;
  if (place.kind == PathPlace::Kind::Network) return Provenance::OnTheNetwork;
  switch (
      DownloadMarkOf(files.readStream(path, std::string(kZoneIdentifierStream), kMaxZoneIdentifierBytes))) {
    case DownloadMark::Download:
      return Provenance::Downloaded;
    case DownloadMark::Unreadable:
      return Provenance::UnreadableMark;
    case DownloadMark::None:
      break;
  }
  if (origin.isNetworkDrive(place.drive)) return Provenance::OnTheNetwork;
  const std::optional<std::uint32_t> zone = origin.zoneOf(path);
  if (!zone) return Provenance::UnknownZone;
  if (*zone != kZoneThisComputer && *zone != kZoneLocalIntranet) return Provenance::UntrustedZone;
  return Provenance::ThisComputer;
}

}  // namespace vandrel
