#include "platform/LogPlace.h"

namespace vandrel {
namespace {

std::string VandrelFolderIn(const std::string& folder) {
  return folder.empty() ? "" : folder + "\\Vandrel1.0\\";
}

}  // namespace

LogPlace LogPlaceOf(KnownFolders& folders) {
  LogPlace place;
  place.folder = VandrelFolderIn(folders.localAppData());
  if (!place.folder.empty()) place.ownFolders.push_back(place.folder);
  if (std::string data = VandrelFolderIn(folders.roamingAppData()); !data.empty())
    place.ownFolders.push_back(std::move(data));
  return place;
}

}  // namespace vandrel
