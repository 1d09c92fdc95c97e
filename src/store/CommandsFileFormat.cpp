#include "store/CommandsFileFormat.h"

#include "platform/MemoryFailure.h"

namespace vandrel::store {

xml::Document ParseCommandsFile(const std::string& path, std::string bytes) {
  return WithMemoryFailureNamed(path, [&] {
    return xml::Document::parse(std::move(bytes), {.dropWhitespaceText = true,
                                                   .keepComments = true,
                                                   .maxTextBytes = kTextSizeLimit,
                                                   .releaseSourceBytes = true});
  });
}

}  // namespace vandrel::store
