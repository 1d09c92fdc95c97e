#include "AccessibleTree.h"

#include <oleacc.h>

#include <stdexcept>
#include <string>

#include "platform/win32/Utf16.h"

namespace vandrel::testing {

namespace {

std::wstring Taken(BSTR text) {
  std::wstring taken = text ? text : L"";
  SysFreeString(text);
  return taken;
}

AccessibleNode Read(IAccessible& object, HWND window, long child) {
  wchar_t className[64] = L"";
  GetClassNameW(window, className, 64);
  AccessibleNode node{.window = window, .child = child, .className = className};
  VARIANT id{};
  id.vt = VT_I4;
  id.lVal = child;
  BSTR text = nullptr;
  if (object.get_accName(id, &text) == S_OK) node.name = Taken(text);
  text = nullptr;
  if (object.get_accValue(id, &text) == S_OK) node.value = Taken(text);
  text = nullptr;
  if (object.get_accDefaultAction(id, &text) == S_OK) node.defaultAction = Taken(text);
  VARIANT answer{};
  if (SUCCEEDED(object.get_accRole(id, &answer)) && answer.vt == VT_I4) node.role = answer.lVal;
  answer = {};
  if (SUCCEEDED(object.get_accState(id, &answer)) && answer.vt == VT_I4) node.state = answer.lVal;
  return node;
}

void Walk(HWND window, std::vector<AccessibleNode>& nodes) {
  IAccessible* object = nullptr;
  if (FAILED(AccessibleObjectFromWindow(window, OBJID_CLIENT, IID_IAccessible,
                                        reinterpret_cast<void**>(&object))))
    throw std::runtime_error("no accessible object for a window");
  nodes.push_back(Read(*object, window, CHILDID_SELF));
  long count = 0;
  object->get_accChildCount(&count);
  std::vector<VARIANT> children(static_cast<size_t>(count));
  LONG got = 0;
  if (count > 0) AccessibleChildren(object, 0, count, children.data(), &got);
  for (LONG i = 0; i < got; ++i) {
    VARIANT& child = children[static_cast<size_t>(i)];
    if (child.vt == VT_I4) {
      nodes.push_back(Read(*object, window, child.lVal));
    } else if (child.vt == VT_DISPATCH && child.pdispVal) {
      // A child window's own object: read through its client, as a screen reader goes on.
      IAccessible* childObject = nullptr;
      HWND childWindow = nullptr;
      if (SUCCEEDED(
              child.pdispVal->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(&childObject)))) {
        WindowFromAccessibleObject(childObject, &childWindow);
        childObject->Release();
      }
      child.pdispVal->Release();
      if (childWindow && childWindow != window) Walk(childWindow, nodes);
    }
  }
  object->Release();
}

bool Reachable(const AccessibleNode& node) {
  if (node.state & STATE_SYSTEM_INVISIBLE) return false;
  if (node.child == CHILDID_SELF) {
    if (!IsWindowVisible(node.window)) return false;
    // Frames, containers and captions: what they hold is reached, not they. A popup's own object is
    // what it says, and checked as such.
    if (!(GetWindowLongW(node.window, GWL_STYLE) & WS_CHILD)) return false;
    if (node.className == L"VandrelPanel" || node.className == L"Static") return false;
  }
  return true;
}

std::wstring ActionOf(long role, long state) {
  switch (role) {
    case ROLE_SYSTEM_PUSHBUTTON:
      return L"Press";
    case ROLE_SYSTEM_LINK:
      return L"Jump";
    case ROLE_SYSTEM_CHECKBUTTON:
      return state & STATE_SYSTEM_CHECKED ? L"Uncheck" : L"Check";
    case ROLE_SYSTEM_LISTITEM:
      return state & STATE_SYSTEM_SELECTABLE ? L"Select" : L"";
    default:
      return L"";
  }
}

}  // namespace

std::vector<AccessibleNode> WalkAccessibleTree(HWND top) {
  std::vector<AccessibleNode> nodes;
  Walk(top, nodes);
  return nodes;
}

std::vector<AccessibleNode> Unanswered(const std::vector<AccessibleNode>& nodes) {
  std::vector<AccessibleNode> unanswered;
  for (const AccessibleNode& node : nodes) {
    if (!Reachable(node)) continue;
    const bool ownRole = node.role != 0 && node.role != ROLE_SYSTEM_CLIENT && node.role != ROLE_SYSTEM_WINDOW;
    if (node.name.empty() || !ownRole || node.defaultAction != ActionOf(node.role, node.state))
      unanswered.push_back(node);
  }
  return unanswered;
}

std::vector<AccessibleNode> Named(const std::vector<AccessibleNode>& nodes, const std::wstring& name,
                                  long role) {
  std::vector<AccessibleNode> named;
  for (const AccessibleNode& node : nodes)
    if (node.name == name && node.role == role) named.push_back(node);
  return named;
}

std::string Described(const AccessibleNode& node) {
  return win32::toUtf8(node.className) + " #" + std::to_string(node.child) + " \"" +
         win32::toUtf8(node.name) + "\" role " + std::to_string(node.role) + " action \"" +
         win32::toUtf8(node.defaultAction) + "\"";
}

}  // namespace vandrel::testing
