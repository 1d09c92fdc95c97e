#include "platform/ui/AccessibleObject.h"

#include <oleacc.h>

#include <string>
#include <vector>

#include "platform/ui/AccessibleSource.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/Window.h"
#include "platform/win32/DebugTrace.h"
#include "platform/win32/Utf16.h"

namespace vandrel::ui {

namespace {

// The few functions of oleacc.dll and oleaut32.dll used here, from the system folder, loaded once.
struct AccessibilityLibrary {
  decltype(&::LresultFromObject) lresultFromObject = nullptr;
  decltype(&::CreateStdAccessibleObject) createStdAccessibleObject = nullptr;
  decltype(&::SysAllocString) sysAllocString = nullptr;

  static const AccessibilityLibrary* Loaded() {
    static const AccessibilityLibrary library = Load();
    return library.lresultFromObject && library.createStdAccessibleObject && library.sysAllocString ? &library
                                                                                                    : nullptr;
  }

 private:
  static HMODULE SystemModule(const wchar_t* name) {
    wchar_t folder[MAX_PATH];
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) {
      win32::traceFailure(L"GetSystemDirectoryW", GetLastError());
      return nullptr;
    }
    HMODULE module = LoadLibraryW((std::wstring(folder) + L"\\" + name).c_str());
    if (!module) win32::traceFailure(L"LoadLibraryW", GetLastError());
    return module;
  }
  template <class F>
  static void Find(HMODULE module, const char* name, F& function) {
    if (module) function = reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module, name)));
    if (!function) win32::traceFailure(L"GetProcAddress", GetLastError());
  }
  static AccessibilityLibrary Load() {
    AccessibilityLibrary library;
    HMODULE oleacc = SystemModule(L"oleacc.dll"), oleaut = SystemModule(L"oleaut32.dll");
    Find(oleacc, "LresultFromObject", library.lresultFromObject);
    Find(oleacc, "CreateStdAccessibleObject", library.createStdAccessibleObject);
    Find(oleaut, "SysAllocString", library.sysAllocString);
    return library;
  }
};

LONG RoleCode(AccessibleRole role) {
  switch (role) {
    case AccessibleRole::PushButton:
      return ROLE_SYSTEM_PUSHBUTTON;
    case AccessibleRole::Link:
      return ROLE_SYSTEM_LINK;
    case AccessibleRole::CheckButton:
      return ROLE_SYSTEM_CHECKBUTTON;
    case AccessibleRole::EditableText:
      return ROLE_SYSTEM_TEXT;
    case AccessibleRole::List:
      return ROLE_SYSTEM_LIST;
    case AccessibleRole::ListItem:
      return ROLE_SYSTEM_LISTITEM;
    case AccessibleRole::Graphic:
      return ROLE_SYSTEM_GRAPHIC;
    case AccessibleRole::Alert:
      return ROLE_SYSTEM_ALERT;
    case AccessibleRole::Dialog:
      return ROLE_SYSTEM_DIALOG;
  }
  return ROLE_SYSTEM_CLIENT;
}

// Child ids: 0 (CHILDID_SELF) the window, 1 to n its drawn items.
class AccessibleObject final : public IAccessible {
 public:
  AccessibleObject(const AccessibilityLibrary& library, HWND window, IAccessible* standard)
      : library_(library), window_(window), standard_(standard) {}

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (!object) return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IAccessible) {
      *object = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
  ULONG STDMETHODCALLTYPE Release() override {
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) delete this;
    return left;
  }

  // IDispatch: screen readers call the interface directly.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    if (count) *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                   UINT*) override {
    return E_NOTIMPL;
  }

  // IAccessible
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    return standard_->get_accParent(parent);
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
    return Reported([&]() -> HRESULT {
      const AccessibleSource* source = Source();
      if (!source) return CO_E_OBJNOTCONNECTED;
      if (!count) return E_POINTER;
      const int items = source->accessibleItemCount();
      *count = items > 0 ? items : static_cast<long>(ChildWindows().size());
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** dispatch) override {
    return Reported([&]() -> HRESULT {
      const AccessibleSource* source = Source();
      if (!source) return CO_E_OBJNOTCONNECTED;
      if (!dispatch) return E_POINTER;
      *dispatch = nullptr;
      if (source->accessibleItemCount() > 0)  // drawn items are simple elements, reached through their ids
        return Item(*source, child) ? S_FALSE : E_INVALIDARG;
      // Otherwise the children are the child windows, each the system's object of the whole window.
      const std::vector<HWND> windows = ChildWindows();
      if (child.vt != VT_I4 || child.lVal < 1 || child.lVal > static_cast<long>(windows.size()))
        return E_INVALIDARG;
      return library_.createStdAccessibleObject(windows[static_cast<size_t>(child.lVal - 1)], OBJID_WINDOW,
                                                IID_IDispatch, reinterpret_cast<void**>(dispatch));
    });
  }
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    return Reported([&]() -> HRESULT {
      const HRESULT answer = Answer(child, name, [](const AccessibleItem& item) {
        return item.name.empty() ? std::nullopt : std::optional(item.name);
      });
      // A window without a name of its own has the system's: an edit box's, that of the caption before it.
      return answer == S_FALSE && IsSelf(child) ? standard_->get_accName(child, name) : answer;
    });
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return Reported([&]() -> HRESULT {
      const HRESULT answer = Answer(child, value, [](const AccessibleItem& item) { return item.value; });
      // The system knows the value of a window it has its own description of, such as an edit box's text.
      return answer == S_FALSE && IsSelf(child) ? standard_->get_accValue(child, value) : answer;
    });
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    if (IsSelf(child)) return standard_->get_accDescription(child, description);
    if (description) *description = nullptr;
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    return Reported([&]() -> HRESULT {
      const AccessibleSource* source = Source();
      if (!source) return CO_E_OBJNOTCONNECTED;
      if (!role) return E_POINTER;
      const std::optional<AccessibleItem> item = Item(*source, child);
      if (!item) return E_INVALIDARG;
      role->vt = VT_I4;
      role->lVal = RoleCode(item->role);
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    return Reported([&]() -> HRESULT {
      const AccessibleSource* source = Source();
      if (!source) return CO_E_OBJNOTCONNECTED;
      if (!state) return E_POINTER;
      const std::optional<AccessibleItem> item = Item(*source, child);
      if (!item) return E_INVALIDARG;
      LONG bits = 0;
      if (IsSelf(child)) {
        // The window's own: focus, visibility, availability.
        VARIANT system{};
        if (SUCCEEDED(standard_->get_accState(child, &system)) && system.vt == VT_I4) bits = system.lVal;
      } else {
        const std::optional<RECT> bounds = source->accessibleItemBounds(child.lVal - 1);
        RECT client{}, shown{};
        GetClientRect(window_, &client);
        if (!bounds || !IntersectRect(&shown, &*bounds, &client)) bits |= STATE_SYSTEM_INVISIBLE;
        if (item->selectable) bits |= STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE;
        if (item->selected) {
          bits |= STATE_SYSTEM_SELECTED;
          if (GetFocus() == window_) bits |= STATE_SYSTEM_FOCUSED;
        }
      }
      if (item->checked) bits |= STATE_SYSTEM_CHECKED;
      state->vt = VT_I4;
      state->lVal = bits;
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR* help) override {
    if (help) *help = nullptr;
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT, long* topic) override {
    if (file) *file = nullptr;
    if (topic) *topic = 0;
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    if (IsSelf(child)) return standard_->get_accKeyboardShortcut(child, shortcut);
    if (shortcut) *shortcut = nullptr;
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
    return Reported([&]() -> HRESULT {
      const AccessibleSource* source = Source();
      if (!source) return CO_E_OBJNOTCONNECTED;
      if (!focus) return E_POINTER;
      if (GetFocus() == window_)
        if (const std::optional<long> selected = SelectedChild(*source)) {
          focus->vt = VT_I4;
          focus->lVal = *selected;
          return S_OK;
        }
      return standard_->get_accFocus(focus);
    });
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
    return Reported([&]() -> HRESULT {
      const AccessibleSource* source = Source();
      if (!source) return CO_E_OBJNOTCONNECTED;
      if (!selection) return E_POINTER;
      selection->vt = VT_EMPTY;
      const std::optional<long> selected = SelectedChild(*source);
      if (!selected) return S_FALSE;
      selection->vt = VT_I4;
      selection->lVal = *selected;
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    return Reported([&]() -> HRESULT {
      return Answer(child, action, [](const AccessibleItem& item) {
        const std::string words = item.defaultAction();
        return words.empty() ? std::nullopt : std::optional(words);
      });
    });
  }
  HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
    return Reported([&]() -> HRESULT {
      if (IsSelf(child)) return standard_->accSelect(flags, child);
      AccessibleSource* source = Source();
      if (!source) return CO_E_OBJNOTCONNECTED;
      const std::optional<AccessibleItem> item = Item(*source, child);
      if (!item) return E_INVALIDARG;
      if (!item->selectable || !(flags & (SELFLAG_TAKESELECTION | SELFLAG_TAKEFOCUS))) return S_FALSE;
      return source->doAccessibleAction(child.lVal - 1) ? S_OK : S_FALSE;
    });
  }
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                        VARIANT child) override {
    return Reported([&]() -> HRESULT {
      if (IsSelf(child)) return standard_->accLocation(left, top, width, height, child);
      const AccessibleSource* source = Source();
      if (!source) return CO_E_OBJNOTCONNECTED;
      if (!left || !top || !width || !height) return E_POINTER;
      if (!Item(*source, child)) return E_INVALIDARG;
      const std::optional<RECT> bounds = source->accessibleItemBounds(child.lVal - 1);
      if (!bounds) return S_FALSE;
      POINT origin{bounds->left, bounds->top};
      ClientToScreen(window_, &origin);
      *left = origin.x;
      *top = origin.y;
      *width = bounds->right - bounds->left;
      *height = bounds->bottom - bounds->top;
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
    return Reported([&]() -> HRESULT {
      const AccessibleSource* source = Source();
      if (!source) return CO_E_OBJNOTCONNECTED;
      const long count = source->accessibleItemCount();
      if (count == 0 || (IsSelf(start) && direction != NAVDIR_FIRSTCHILD && direction != NAVDIR_LASTCHILD))
        return standard_->accNavigate(direction, start, end);
      if (!end) return E_POINTER;
      if (!Item(*source, start)) return E_INVALIDARG;
      long to = 0;
      switch (direction) {
        case NAVDIR_FIRSTCHILD:
          to = 1;
          break;
        case NAVDIR_LASTCHILD:
          to = count;
          break;
        case NAVDIR_NEXT:
        case NAVDIR_DOWN:
          to = start.lVal + 1;
          break;
        case NAVDIR_PREVIOUS:
        case NAVDIR_UP:
          to = start.lVal - 1;
          break;
        default:
          break;
      }
      end->vt = VT_EMPTY;
      if (to < 1 || to > count) return S_FALSE;
      end->vt = VT_I4;
      end->lVal = to;
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* hit) override {
    return Reported([&]() -> HRESULT {
      const AccessibleSource* source = Source();
      if (!source) return CO_E_OBJNOTCONNECTED;
      const HRESULT system = standard_->accHitTest(x, y, hit);
      if (system != S_OK || hit->vt != VT_I4 || hit->lVal != CHILDID_SELF) return system;
      POINT at{x, y};
      ScreenToClient(window_, &at);
      for (int i = 0; i < source->accessibleItemCount(); ++i) {
        const std::optional<RECT> bounds = source->accessibleItemBounds(i);
        if (bounds && PtInRect(&*bounds, at)) {
          hit->lVal = i + 1;
          break;
        }
      }
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    return Reported([&]() -> HRESULT {
      AccessibleSource* source = Source();
      if (!source) return CO_E_OBJNOTCONNECTED;
      const std::optional<AccessibleItem> item = Item(*source, child);
      if (!item) return E_INVALIDARG;
      if (item->defaultAction().empty()) return DISP_E_MEMBERNOTFOUND;
      return source->doAccessibleAction(IsSelf(child) ? std::nullopt : std::optional<int>(child.lVal - 1))
                 ? S_OK
                 : DISP_E_MEMBERNOTFOUND;
    });
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

 private:
  ~AccessibleObject() { standard_->Release(); }

  // A screen reader's call that runs the program's own code (an item's text, a click's handler): what
  // that raises is told in the error box, as a message handler's is, and never thrown through COM.
  template <class Call>
  static HRESULT Reported(Call call) {
    return static_cast<HRESULT>(RunReportingErrors([&] { return static_cast<LRESULT>(call()); }, E_FAIL));
  }

  // Looked up at each call: a screen reader may hold the object after the window is gone.
  AccessibleSource* Source() const { return dynamic_cast<AccessibleSource*>(Window::FromHandle(window_)); }
  std::vector<HWND> ChildWindows() const {
    std::vector<HWND> windows;
    for (HWND child = GetWindow(window_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
      windows.push_back(child);
    return windows;
  }
  static bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }
  static std::optional<AccessibleItem> Item(const AccessibleSource& source, const VARIANT& child) {
    if (child.vt != VT_I4) return std::nullopt;
    if (child.lVal == CHILDID_SELF) return source.accessibleSelf();
    if (child.lVal < 1 || child.lVal > source.accessibleItemCount()) return std::nullopt;
    return source.accessibleItem(child.lVal - 1);
  }
  static std::optional<long> SelectedChild(const AccessibleSource& source) {
    for (int i = 0; i < source.accessibleItemCount(); ++i)
      if (source.accessibleItem(i).selected) return i + 1;
    return std::nullopt;
  }
  // A text of the window or of an item; S_FALSE when it has none.
  template <class Text>
  HRESULT Answer(const VARIANT& child, BSTR* out, Text text) const {
    const AccessibleSource* source = Source();
    if (!source) return CO_E_OBJNOTCONNECTED;
    if (!out) return E_POINTER;
    *out = nullptr;
    const std::optional<AccessibleItem> item = Item(*source, child);
    if (!item) return E_INVALIDARG;
    const std::optional<std::string> said = text(*item);
    if (!said) return S_FALSE;
    *out = library_.sysAllocString(win32::toUtf16(*said).c_str());
    return *out ? S_OK : E_OUTOFMEMORY;
  }

  const AccessibilityLibrary& library_;
  HWND window_;
  IAccessible* standard_;
  LONG references_ = 1;
};

}  // namespace

std::optional<LRESULT> AnswerAccessibleQuery(HWND window, WPARAM wParam, LPARAM lParam) {
  if (static_cast<LONG>(lParam) != OBJID_CLIENT) return std::nullopt;
  if (!dynamic_cast<AccessibleSource*>(Window::FromHandle(window))) return std::nullopt;
  const AccessibilityLibrary* library = AccessibilityLibrary::Loaded();
  if (!library) return std::nullopt;
  IAccessible* standard = nullptr;
  const HRESULT made = library->createStdAccessibleObject(window, OBJID_CLIENT, IID_IAccessible,
                                                          reinterpret_cast<void**>(&standard));
  if (FAILED(made)) {
    win32::traceFailure(L"CreateStdAccessibleObject", static_cast<unsigned long>(made));
    return std::nullopt;
  }
  auto* object = new AccessibleObject(*library, window, standard);
  const LRESULT answer = library->lresultFromObject(IID_IAccessible, wParam, object);
  object->Release();  // the answer holds its own reference
  if (answer < 0) {   // a failure's HRESULT
    win32::traceFailure(L"LresultFromObject", static_cast<unsigned long>(answer));
    return std::nullopt;
  }
  return answer;
}

void AnnounceAlert(HWND window) { NotifyWinEvent(EVENT_SYSTEM_ALERT, window, OBJID_CLIENT, CHILDID_SELF); }

}  // namespace vandrel::ui
