#include <gtest/gtest.h>

#include "fakes/MemoryRegistry.h"
#include "settings/SearchHosts.h"

namespace vandrel {
namespace {

TEST(ReadSearchHosts, TakesStoredHostsAndThePublicOnesOtherwise) {
  fakes::MemoryRegistry registry;
  SearchHosts defaults = ReadSearchHosts(registry);
  EXPECT_EQ(defaults.google, "www.google.com");
  EXPECT_EQ(defaults.yahoo, "search.yahoo.com");

  registry.set("SOFTWARE\\Vandrel", "VandrelGoogleHost", "search.internal");
  registry.set("SOFTWARE\\Vandrel", "VandrelYahooHost", "");
  SearchHosts stored = ReadSearchHosts(registry);
  EXPECT_EQ(stored.google, "search.internal");
  EXPECT_EQ(stored.yahoo, "search.yahoo.com");
  EXPECT_TRUE(registry.writes.empty());
}

}  // namespace
}  // namespace vandrel
