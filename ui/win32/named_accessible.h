#pragma once
// A control's accessible name given outright. The system's standard object
// names a field by the label before it, its colon included; a field whose
// name is its caption without the colon answers with this one instead.

#include <windows.h>

#include <string>

namespace win32 {

// Makes control's accessible object the system's standard one with name as its
// name; everything else as the standard object says.
void NameAccessibly(HWND control, const std::wstring& name);

}  // namespace win32
