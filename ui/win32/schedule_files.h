#pragma once
// The schedule as text out of the program: "Kopírovať ako tabuľku" (the table on
// the clipboard) and "Uložiť ako CSV…" (the system's save dialog, then a file
// written whole or not at all, with the reason of a failure in Slovak).

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "form/schedule_rows.h"

namespace win32 {

// Asks where to save the CSV with the system's save dialog (default name
// sporenie.csv); nothing when the user cancels.
std::optional<std::wstring> AskCsvPath(HWND owner);

// Puts the table on the clipboard as text, CR LF after every row; false when the
// clipboard could not be had.
bool CopyTable(HWND owner, const form::ScheduleRows& rows);

// How a file's bytes are written to it: true when all are, otherwise false with
// GetLastError telling why (a full disk). Tests stand in a disk that fills up.
using WriteBytes = std::function<bool(HANDLE file, std::string_view bytes)>;
bool WriteAll(HANDLE file, std::string_view bytes);

// Writes bytes to a temporary file in path's folder and renames it to path at the
// end; if anything failed, returns the reason (form::WriteFailureReason), leaving
// nothing under path (and an existing file there as it was).
std::optional<std::wstring> SaveWhole(const std::wstring& path, std::string_view bytes, const WriteBytes& write = WriteAll);

// The system's text for an error code, without its closing line break.
std::wstring SystemReason(DWORD error);

}  // namespace win32
