// A library that does nothing: the Windows-side tests leave it in the current folder and see whether a
// load by its bare name finds it there.
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
