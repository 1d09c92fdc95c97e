#pragma once
// The manager panel over the fakes (FakeServices.h), with the data folder set as start-up sets it.

#include <gtest/gtest.h>

#include <memory>

#include "WindowTesting.h"
#include "fakes/FakeServices.h"
#include "panel/window/TForm1.h"

namespace vandrel::testing {

struct PanelPorts : fakes::FakeServices {
  PanelPorts() {
    paths.DataDir = "C:\\data\\";
    paths.ProgramDir = "C:\\vandrel\\";
  }
  PanelServices services() { return PanelServicesOf(FakeServices::services()); }
};

// A test with the panel made over those ports on the locked desktop.
class PanelTest : public ::testing::Test {
 protected:
  DesktopLock desktop;
  PanelPorts ports;
  std::unique_ptr<TForm1> panelWindow = Made(TForm1::Create(nullptr, ports.services()));
  TForm1& panel = *panelWindow;
};

}  // namespace vandrel::testing
