#include "platform/ui/StoredPictures.h"

#include "platform/win32/DebugTrace.h"

namespace vandrel::ui {

UniqueIcon LoadStoredIcon(int id, int size) {
  UniqueIcon icon(static_cast<HICON>(
      LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_ICON, size, size, LR_DEFAULTCOLOR)));
  if (!icon) win32::traceFailure(L"LoadImageW", GetLastError());
  return icon;
}

UniqueBitmap LoadStoredBitmap(int id) {
  UniqueBitmap bitmap(static_cast<HBITMAP>(
      LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR)));
  if (!bitmap) win32::traceFailure(L"LoadImageW", GetLastError());
  return bitmap;
}

}  // namespace vandrel::ui
