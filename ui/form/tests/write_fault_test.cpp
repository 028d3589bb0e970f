// Why a file could not be written, from the C library's error: the program's
// own words for the common causes, the system's text for any other.

#include <gtest/gtest.h>

#include <cerrno>
#include <ostream>
#include <string>

#include "form/write_fault.h"

namespace {

struct ErrnoCase {
    const char* name;
    int error;
    const char* reason;  // none: the system's text
};

void PrintTo(const ErrnoCase& c, std::ostream* os) { *os << c.name; }

const ErrnoCase kErrnoCases[] = {
    {"full_disk", ENOSPC, "Na disku nie je dosť miesta"},
#ifdef EDQUOT
    {"quota_used_up", EDQUOT, "Na disku nie je dosť miesta"},
#endif
    {"access_denied", EACCES, "Nemáte oprávnenie zapisovať do tohto priečinka"},
    {"not_permitted", EPERM, "Nemáte oprávnenie zapisovať do tohto priečinka"},
    {"no_such_folder", ENOENT, "Priečinok neexistuje"},
    {"a_file_on_the_way", ENOTDIR, "Priečinok neexistuje"},
    {"input_output", EIO, nullptr},
    {"read_only_file_system", EROFS, nullptr},
    {"none", 0, nullptr},
};

class WriteFaults : public testing::TestWithParam<ErrnoCase> {};

TEST_P(WriteFaults, GiveTheProgramsReasonOrTheSystemsText) {
    const std::string reason = form::WriteFailureReason(form::FaultOfErrno(GetParam().error), "the system's text");
    EXPECT_EQ(reason, GetParam().reason ? GetParam().reason : "the system's text");
}

INSTANTIATE_TEST_SUITE_P(Errors, WriteFaults, testing::ValuesIn(kErrnoCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(WriteFault, AReadOnlyFileHasItsOwnReason) {
    EXPECT_EQ(form::WriteFailureReason(form::WriteFault::ReadOnlyFile, "Permission denied"), "Súbor je len na čítanie");
}

}  // namespace
