#include "platform/LogPlace.h"

#include "platform/LocalFolder.h"

namespace vandrel {

LogPlace LogPlaceOf(KnownFolders& folders) {
  LogPlace place;
  place.folder = LocalFolderOf(folders);
  if (!place.folder.empty()) place.ownFolders.push_back(place.folder);
  if (std::string data = VandrelFolderIn(folders.roamingAppData()); !data.empty())
    place.ownFolders.push_back(std::move(data));
  return place;
}

}  // namespace vandrel
