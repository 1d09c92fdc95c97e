#include <gtest/gtest.h>

#include "commandbar/FocusHandBack.h"

namespace vandrel {
namespace {

TEST(ClosingAfter, OnlyAWindowOpenedKeepsTheFocusAway) {
  struct Case {
    CommandAction action;
    bool started;
    BarClosing closing;
  };
  const Case cases[] = {
      {CommandAction::Launch, true, BarClosing::WindowOpened},
      {CommandAction::Launch, false, BarClosing::NothingOpened},  // the shell could not start it
      {CommandAction::OpenEditPage, true, BarClosing::WindowOpened},
      {CommandAction::OpenHelpPage, true, BarClosing::WindowOpened},
      {CommandAction::ShowAboutBox, true, BarClosing::WindowOpened},
      {CommandAction::RefusePath, true, BarClosing::NothingOpened},
      {CommandAction::RunAtLogon, true, BarClosing::NothingOpened},
      {CommandAction::SetHotKey, true, BarClosing::NothingOpened},
      {CommandAction::UpdateCheck, true, BarClosing::NothingOpened},
      {CommandAction::TurnOff, true, BarClosing::NothingOpened},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ClosingAfter(c.action, c.started), c.closing) << "action " << static_cast<int>(c.action);
}

TEST(FocusHandBack, GivesTheFocusBackOnceAndOnlyWhenNothingOpened) {
  FocusHandBack focus;
  focus.barOpened(7);
  EXPECT_EQ(focus.barClosed(BarClosing::NothingOpened), 7u);
  EXPECT_EQ(focus.barClosed(BarClosing::NothingOpened), 0u);  // told once

  // A window opened: it keeps the focus, and the one before is forgotten.
  focus.barOpened(7);
  EXPECT_EQ(focus.barClosed(BarClosing::WindowOpened), 0u);
  focus.barOpened(0);
  EXPECT_EQ(focus.barClosed(BarClosing::NothingOpened), 0u);

  // Opened again over itself (the hot key, a click on the open bar): the window before stays; another
  // window focused in between takes its place.
  focus.barOpened(7);
  focus.barOpened(0);
  EXPECT_EQ(focus.barClosed(BarClosing::NothingOpened), 7u);
  focus.barOpened(7);
  focus.barOpened(9);
  EXPECT_EQ(focus.barClosed(BarClosing::NothingOpened), 9u);
}

}  // namespace
}  // namespace vandrel
