#include "platform/win32/ComApartment.h"

#include <windows.h>
#include <objbase.h>

#include "platform/Error.h"
#include "platform/win32/SystemMessage.h"

namespace vandrel::win32 {

ComApartment::ComApartment() {
  // S_FALSE (already initialised on this thread) also counts, and is balanced by CoUninitialize as well.
  const HRESULT result = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  if (FAILED(result))
    throw Error("Cannot initialise COM. " + systemMessage(static_cast<unsigned long>(result)));
}

ComApartment::~ComApartment() { CoUninitialize(); }

}  // namespace vandrel::win32
