#pragma once
// A multi-line EDIT child with a vertical scroll bar, editable or read-only. Its text is UTF-16 with
// CR LF line ends, as the control keeps it.

#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/Handler.h"
#include "platform/ui/TextBox.h"

namespace vandrel::ui {

class Memo;

struct MemoArgs {
  HWND parent;
  RECT bounds;
  bool readOnly = false;
  bool tabStop = false;  // Tab stops on it, as on a list to be read in a dialog
  // A read-only memo asks for them with WM_CTLCOLORSTATIC, an editable one with WM_CTLCOLOREDIT.
  std::optional<Colours> colours = {};
  HFONT font = nullptr;
  // After the user changed its text; setText does not call it (a multi-line EDIT tells of no WM_SETTEXT).
  Handler<void(Memo&)> onChange = {};
  std::string accessibleName = {};
};

class Memo : public TextBox {
 public:
  static std::unique_ptr<Memo> Create(const MemoArgs& args);

  void setText(std::wstring_view text);
  void setReadOnly(bool readOnly);
  bool readOnly() const;

 protected:
  bool build() override;
  void textChanged() override;

 private:
  explicit Memo(const MemoArgs& args) : TextBox(args.colours), args_(args) {
    setAccessibleName(args.accessibleName);
  }
  MemoArgs args_;
};

}  // namespace vandrel::ui
