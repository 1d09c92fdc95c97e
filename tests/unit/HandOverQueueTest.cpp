#include <gtest/gtest.h>

#include "session/HandOverQueue.h"

namespace vandrel {
namespace {

using Arguments = std::vector<std::string>;

TEST(HandOverQueue, WhatComesBeforeTheStartWaitsForItThenGoesInOrder) {
  std::vector<Arguments> acted;
  HandOverQueue queue([&](const Arguments& arguments) { acted.push_back(arguments); });
  queue.received({"C:\\a.rcf"});
  queue.received({"\\x"});
  EXPECT_TRUE(acted.empty());
  queue.started();
  EXPECT_EQ(acted, (std::vector<Arguments>{{"C:\\a.rcf"}, {"\\x"}}));
  queue.received({"C:\\b.rcf"});
  EXPECT_EQ(acted.back(), Arguments{"C:\\b.rcf"});
  // Each waiting one was acted on once.
  queue.started();
  EXPECT_EQ(acted.size(), 3u);
}

TEST(HandOverQueue, OneArrivingWhileAWaitingOneIsActedOnIsActedOnAtOnce) {
  std::vector<Arguments> acted;
  HandOverQueue* self = nullptr;
  HandOverQueue queue([&](const Arguments& arguments) {
    acted.push_back(arguments);
    if (arguments == Arguments{"C:\\a.rcf"}) self->received({"\\x"});
  });
  self = &queue;
  queue.received({"C:\\a.rcf"});
  queue.received({"C:\\b.rcf"});
  queue.started();
  EXPECT_EQ(acted, (std::vector<Arguments>{{"C:\\a.rcf"}, {"\\x"}, {"C:\\b.rcf"}}));
}

}  // namespace
}  // namespace vandrel
