#pragma once
// What the core's tests share: checking an error's kind and text, and table rows
// that print and name themselves.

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

// The four arithmetic faults, for tables of cases.
enum class Fault { DivByZero, InvalidOp, Overflow, InvalidArgument };

template <class Operation>
void ExpectFault(Fault fault, Operation&& operation) {
    switch (fault) {
        case Fault::DivByZero: ExpectError<core::EDivByZero>(operation, "Division by zero"); break;
        case Fault::InvalidOp: ExpectError<core::EInvalidOp>(operation, "Invalid floating point operation"); break;
        case Fault::Overflow: ExpectError<core::EOverflow>(operation, "Floating point overflow"); break;
        case Fault::InvalidArgument: ExpectError<core::EInvalidArgument>(operation, "Invalid argument"); break;
    }
}

// Names each test of a table after its row.
struct RowName {
    template <class Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
        return info.param.name;
    }
};

}  // namespace testing_support
