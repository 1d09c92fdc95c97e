#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "StoreRig.h"
#include "platform/Error.h"
#include "session/StartupDocumentLoad.h"

namespace vandrel {
namespace {

using store::testing::commandsXml;
using store::testing::kCommandsPath;
using store::testing::StoreRig;

// The document is read on a thread of its own, which says so once it is done; what it read is the
// store's only once taken and opened, broken or whole.
TEST(StartupDocumentLoad, PreparesOnAThreadOfItsOwnWhatTheStoreOpens) {
  for (const bool broken : {false, true}) {
    SCOPED_TRACE(broken ? "broken" : "whole");
    StoreRig rig;
    rig.file() = broken ? "<vandel><shortcut>" : commandsXml({{"C:\\m.exe", "", {"mail"}}});
    std::atomic<int> told = 0;
    std::atomic<bool> elsewhere = false;
    const std::thread::id here = std::this_thread::get_id();
    StartupDocumentLoad load(rig.store, kCommandsPath, [&] {
      elsewhere = std::this_thread::get_id() != here;
      ++told;
    });
    store::PreparedDocument prepared = load.take();
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(elsewhere);
    load.whenPrepared([&] {
      elsewhere = std::this_thread::get_id() != here;
      ++told;
    });
    EXPECT_EQ(told, 2) << "told to wake once it was prepared: at once";
    EXPECT_FALSE(elsewhere);
    EXPECT_FALSE(rig.store.isOpen());
    EXPECT_EQ(prepared.failure.has_value(), broken);
    if (broken) {
      EXPECT_THROW(rig.store.open(kCommandsPath, std::move(prepared)), Error);
    } else {
      rig.store.open(kCommandsPath, std::move(prepared));
      EXPECT_EQ(rig.store.FindPathByCommand("mail").path, "C:\\m.exe");
    }
  }
}

}  // namespace
}  // namespace vandrel
