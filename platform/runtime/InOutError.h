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
    // An error that the run time's table has no text for: the system's own text for
    // it (its cause) and the file it befell name it.
    EInOutError(int errorCode, const std::string& cause, const std::string& file);
    int ErrorCode() const { return errorCode_; }
    // What went wrong, without the file: the table's text or the system's.
    const std::string& Cause() const { return cause_; }

    // The message the run time gives for an error code.
    static std::string MessageFor(int errorCode);

private:
    int errorCode_;
    std::string cause_;
};

// Raises the run time's error for the system error number errnoValue met on file.
[[noreturn]] void RaiseLastOSError(int errnoValue, const std::string& file);

} // namespace platform
