#pragma once
// Reading windows as a screen reader does: through AccessibleObjectFromWindow and the accessible children
// of each object, down to the items drawn inside a control.

#include <windows.h>
#include <oleacc.h>  // the role and state constants

#include <string>
#include <vector>

namespace vandrel::testing {

struct AccessibleNode {
  HWND window = nullptr;
  long child = 0;  // 0: the window's own object; from 1: an item drawn inside it
  std::wstring className = {};
  std::wstring name = {}, value = {}, defaultAction = {};
  long role = 0, state = 0;
};

// The client object of `top` and of every window below it, each followed by its drawn items. The caller's
// thread holds COM.
std::vector<AccessibleNode> WalkAccessibleTree(HWND top);

// The nodes a user can reach (visible child controls other than containers and captions, and the items in
// them)
// that lack a name, a role of their own, or the default action that their role promises.
std::vector<AccessibleNode> Unanswered(const std::vector<AccessibleNode>& nodes);

// The nodes with this name and role.
std::vector<AccessibleNode> Named(const std::vector<AccessibleNode>& nodes, const std::wstring& name,
                                  long role);

// How a node prints in a failure: its class, name and role.
std::string Described(const AccessibleNode& node);

}  // namespace vandrel::testing
