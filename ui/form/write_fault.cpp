/*
 * Sorts a C library error number into a few causes and gives each cause its wording. Numbers that
 * FaultOfErrno does not list, 0 included, become Other, for which WriteFailureReason returns the
 * caller's system text.
 */
#include "form/write_fault.h"

#include <cerrno>

#include "form/texts.h"

namespace form {

WriteFault FaultOfErrno(int error) {
    switch (error) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:  // the user's share of the disk is full
#endif
        return WriteFault::DiskFull;
    case EACCES:
    case EPERM: return WriteFault::NoPermission;
    case ENOENT:
    case ENOTDIR: return WriteFault::MissingFolder;
    default: return WriteFault::Other;
    }
}

std::string WriteFailureReason(WriteFault fault, std::string_view systemText) {
    switch (fault) {
    case WriteFault::DiskFull: return std::string(text::kDiskFull);
    case WriteFault::NoPermission: return std::string(text::kNoPermission);
    case WriteFault::MissingFolder: return std::string(text::kMissingFolder);
    // FaultOfErrno does not return this cause; a caller has to pass it itself.
    case WriteFault::ReadOnlyFile: return std::string(text::kReadOnlyFile);
    case WriteFault::Other: break;
    }
    return std::string(systemText);
}

}  // namespace form
