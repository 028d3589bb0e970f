/*
 * Carries a finished text out of the program, either onto the clipboard or into a file chosen in
 * the system's save dialog. AskCsvPath only yields a path, and CopyTable builds its own text from
 * the rows. SaveWhole takes a path and ready bytes, passes them through a replaceable writer, by
 * default WriteAll, and returns nothing on success or a reason to show. Win32 error codes link the
 * steps: the writer leaves its code in GetLastError, and SaveReason turns it into a sentence after
 * looking at the disk again.
 */
#include "win32/schedule_files.h"

#include <commdlg.h>

#include <algorithm>
#include <cstring>

#include "form/schedule_table.h"
#include "form/texts.h"
#include "form/write_fault.h"
#include "win32/utf.h"

namespace win32 {
namespace {

// The reason a failed save gives for error: the program's own for a common cause.
// Replacing a read-only file or a folder is denied access as a missing
// permission is; the file at path tells them apart.
std::wstring SaveReason(DWORD error, const std::wstring& path, const std::wstring& folder) {
    form::WriteFault fault = form::WriteFault::Other;
    const DWORD existing = GetFileAttributesW(path.c_str());
    switch (error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: fault = form::WriteFault::DiskFull; break;
    case ERROR_ACCESS_DENIED:
        // A folder at path matches neither branch and stays Other, so the system's own text is
        // used for it.
        if (existing == INVALID_FILE_ATTRIBUTES)
            fault = form::WriteFault::NoPermission;
        else if ((existing & FILE_ATTRIBUTE_DIRECTORY) == 0)
            fault = (existing & FILE_ATTRIBUTE_READONLY) != 0 ? form::WriteFault::ReadOnlyFile : form::WriteFault::NoPermission;
        break;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_DIRECTORY: fault = form::WriteFault::MissingFolder; break;
    default: break;
    }
    // A folder that is not there, whatever the call that found it out says.
    const DWORD folderAttributes = GetFileAttributesW(folder.c_str());
    // The folder's state outranks the code in both directions: ERROR_PATH_NOT_FOUND with the
    // folder present falls back to Other.
    if (folderAttributes == INVALID_FILE_ATTRIBUTES || (folderAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
        fault = form::WriteFault::MissingFolder;
    else if (fault == form::WriteFault::MissingFolder)
        fault = form::WriteFault::Other;
    return Utf8ToWide(form::WriteFailureReason(fault, WideToUtf8(SystemReason(error))));
}

}  // namespace

std::optional<std::wstring> AskCsvPath(HWND owner) {
    // The dialog reads the suggested name from this buffer and writes the chosen path over it. The
    // zeros left after the copied name end it.
    std::wstring file(32768, L'\0');
    const std::wstring defaultName = Utf8ToWide(form::text::kCsvFileName);
    std::copy(defaultName.begin(), defaultName.end(), file.begin());
    const std::wstring title = Utf8ToWide(form::text::kSaveCsvTitle);
    // The filter: its name, then its pattern, each ending with a null, and one more at the end.
    const std::wstring filter = Utf8ToWide(form::text::kCsvFileType) + std::wstring(L"\0*.csv\0", 7);
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    // The literal's explicit length of 7 keeps its inner nulls: one null, the five characters of
    // *.csv, one null. c_str supplies the final one.
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = static_cast<DWORD>(file.size());
    dialog.lpstrTitle = title.c_str();
    dialog.lpstrDefExt = L"csv";
    dialog.Flags = OFN_EXPLORER | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOREADONLYRETURN |
                   OFN_NOCHANGEDIR;
    // A dialog that fails to open ends here too, just like a cancelled one.
    if (!GetSaveFileNameW(&dialog)) return std::nullopt;
    file.resize(wcslen(file.c_str()));
    return file;
}

bool CopyTable(HWND owner, const form::ScheduleRows& rows) {
    const std::wstring text = Utf8ToWide(form::TabSeparated(form::BuildTable(rows)));
    // Counts the closing null, which CF_UNICODETEXT needs: 3 characters take 8 bytes.
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    // SetClipboardData requires movable memory.
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (memory == nullptr) return false;
    if (void* target = GlobalLock(memory)) {
        std::memcpy(target, text.c_str(), bytes);
        GlobalUnlock(memory);
    } else {
        GlobalFree(memory);
        return false;
    }
    // Another program may hold the clipboard for a moment.
    bool open = false;
    // Ten tries, 20 ms apart, so a clipboard that stays held costs about 200 ms.
    for (int attempt = 0; attempt < 10 && !(open = OpenClipboard(owner)); ++attempt) Sleep(20);
    if (!open) {
        GlobalFree(memory);
        return false;
    }
    EmptyClipboard();
    const bool placed = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    if (!placed) GlobalFree(memory);  // the clipboard owns it only once placed
    CloseClipboard();
    return placed;
}

bool WriteAll(HANDLE file, std::string_view bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        // WriteFile counts in a DWORD, so the bytes go in pieces of at most 16 MiB: 40 MiB goes as
        // 16, 16 and 8.
        const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - written, 1u << 24));
        DWORD done = 0;
        if (!WriteFile(file, bytes.data() + written, chunk, &done, nullptr)) return false;
        // A successful write of nothing would repeat this loop forever, so it counts as a failure
        // with a code of its own.
        if (done == 0) {
            SetLastError(ERROR_WRITE_FAULT);
            return false;
        }
        written += done;
    }
    return true;
}

std::optional<std::wstring> SaveWhole(const std::wstring& path, std::string_view bytes, const WriteBytes& write) {
    // The folder: the full path up to its file name.
    std::wstring full(MAX_PATH, L'\0');
    wchar_t* name = nullptr;
    for (;;) {
        const DWORD length = GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), &name);
        if (length == 0) return SystemReason(GetLastError());
        // When the path fits, the length excludes the null; otherwise it is the size needed, null
        // included. A 300-character path first gives 301, then 300 in the enlarged buffer.
        if (length < full.size()) {
            full.resize(length);
            break;
        }
        full.resize(length);
    }
    // A path ending in a backslash has no file name.
    if (name == nullptr || *name == L'\0') return SystemReason(ERROR_INVALID_NAME);
    const std::wstring folder = full.substr(0, static_cast<std::size_t>(name - full.data()));

    // Not replaced, as the system refuses to (Wine would replace it).
    const DWORD existing = GetFileAttributesW(full.c_str());
    if (existing != INVALID_FILE_ATTRIBUTES && (existing & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) == FILE_ATTRIBUTE_READONLY)
        return Utf8ToWide(form::WriteFailureReason(form::WriteFault::ReadOnlyFile, {}));

    wchar_t temporary[MAX_PATH] = {};
    // With 0 as its number, the call creates the file itself, hence TRUNCATE_EXISTING below. Being
    // in the target's folder, it can be renamed without copying.
    if (GetTempFileNameW(folder.c_str(), L"spo", 0, temporary) == 0) return SaveReason(GetLastError(), full, folder);
    // Call it only with the file closed: the handle shares nothing, so an open one would block the
    // deletion. The code is passed in because DeleteFileW may change GetLastError.
    const auto failed = [&](DWORD error) {
        DeleteFileW(temporary);
        return std::optional<std::wstring>(SaveReason(error, full, folder));
    };
    const HANDLE file = CreateFileW(temporary, GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return failed(GetLastError());
    // Cleared so that a writer failing without a code is not blamed on an older error; it gets
    // ERROR_WRITE_FAULT.
    SetLastError(ERROR_SUCCESS);
    if (!write(file, bytes)) {
        const DWORD error = GetLastError();
        CloseHandle(file);
        return failed(error != ERROR_SUCCESS ? error : ERROR_WRITE_FAULT);
    }
    // Flushed before the rename, so a late disk error shows while the old file is still in place.
    if (!FlushFileBuffers(file)) {
        const DWORD error = GetLastError();
        CloseHandle(file);
        return failed(error);
    }
    if (!CloseHandle(file)) return failed(GetLastError());
    if (!MoveFileExW(temporary, full.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return failed(GetLastError());
    return std::nullopt;
}

// The system's text for an error code, without its closing line break.
std::wstring SystemReason(DWORD error) {
    // The system allocates this buffer, so LocalFree releases it; it stays null if no text is
    // found.
    wchar_t* buffer = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text = length > 0 && buffer != nullptr ? std::wstring(buffer, length) : std::wstring();
    LocalFree(buffer);
    while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' ')) text.pop_back();
    if (text.empty()) text = Utf8ToWide(form::text::kErrorNumber) + std::to_wstring(error);
    return text;
}

}  // namespace win32
