#pragma once
// Why a file could not be written, as far as the program tells the causes apart,
// and the reason a message gives for it. Each window layer finds the cause in its
// system's error (errno here, GetLastError on Windows) and shows
// text::kSaveFailed or text::kPrintFailed followed by the reason.

#include <string>
#include <string_view>

namespace form {

enum class WriteFault { DiskFull, NoPermission, MissingFolder, ReadOnlyFile, Other };

// The cause of a C library error number (ENOSPC, EACCES, ENOENT, ...).
WriteFault FaultOfErrno(int error);

// The program's own Slovak reason for a common cause; systemText for another
// (or where the program has none).
std::string WriteFailureReason(WriteFault fault, std::string_view systemText);

}  // namespace form
