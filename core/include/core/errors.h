#pragma once
// Every fault the calculation core can raise, in one place. Each kind keeps its
// user-visible message with it; the window shows nothing of an error but that text.

#include <exception>
#include <string>

namespace core {

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const std::string& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// A text that is not a number ("\"%s\" is an invalid float" / "... invalid integer").
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Faults raised by arithmetic.
class EExternal : public Exception {
public:
    using Exception::Exception;
};
class EInterror : public EExternal {
public:
    using EExternal::EExternal;
};
class EMathError : public EExternal {
public:
    using EExternal::EExternal;
};

// A non-zero value divided by zero.
class EDivByZero : public EInterror {
public:
    EDivByZero() : EInterror("Division by zero") {}
};

// Zero divided by zero: the only invalid operation, since no infinity or NaN ever exists.
class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};

// A result beyond the extended range, or a value stored as a double beyond the double range.
class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Floating point overflow") {}
};

// Power outside its domain.
class EInvalidArgument : public EMathError {
public:
    EInvalidArgument() : EMathError("Invalid argument") {}
};

}  // namespace core
