#pragma once
// The run time's input/output error, with the run time's own message texts.
#include <stdexcept>
#include <string>

namespace platform {

// Error codes of the run time that have a text of their own.
constexpr int kErrFileNotFound = 2;
constexpr int kErrAccessDenied = 5;
constexpr int kErrEndOfFile = 100; // read past the end of the file
constexpr int kErrDiskFull = 101;

class EInOutError : public std::runtime_error {
public:
    explicit EInOutError(int errorCode);
    int ErrorCode() const { return errorCode_; }

    // The message the run time gives for an error code.
    static std::string MessageFor(int errorCode);

private:
    int errorCode_;
};

// Raises the run time's error for the system error number errnoValue.
[[noreturn]] void RaiseLastOSError(int errnoValue);

} // namespace platform
