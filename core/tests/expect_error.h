#pragma once
// Checks that an operation raises exactly the expected kind with its message.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <typeinfo>

#include "core/errors.h"

namespace testing_support {

// Table rows print as their names, so that test lists and failures read well.
template <class Row>
    requires requires(const Row& row) { row.name; }
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

template <class Kind, class Operation>
void ExpectError(Operation&& operation, const std::string& message) {
    try {
        operation();
        ADD_FAILURE() << "no error raised, expected " << typeid(Kind).name() << ": " << message;
    } catch (const Kind& e) {
        EXPECT_EQ(typeid(e), typeid(Kind)) << "raised a descendant of the expected kind";
        EXPECT_EQ(e.Message(), message);
    } catch (const core::Exception& e) {
        ADD_FAILURE() << "raised " << typeid(e).name() << " (" << e.Message() << "), expected "
                      << typeid(Kind).name() << ": " << message;
    }
}

}  // namespace testing_support
