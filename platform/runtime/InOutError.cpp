/*
 * Builds the run time's I/O errors: a code alone takes the standard text for that code, while an
 * error given a cause and a file names the file in its message. RaiseLastOSError turns an errno
 * value into one of these.
 */
#include "platform/runtime/InOutError.h"

#include <cerrno>
#include <cstring>

namespace platform {

EInOutError::EInOutError(int errorCode)
    : std::runtime_error(MessageFor(errorCode)), errorCode_(errorCode), cause_(what())
{
}

EInOutError::EInOutError(int errorCode, const std::string& cause, const std::string& file)
    : std::runtime_error("ファイル '" + file + "': " + cause), errorCode_(errorCode), cause_(cause)
{
}

std::string EInOutError::MessageFor(int errorCode)
{
    switch (errorCode) {
    case kErrFileNotFound: return "ファイルが見つかりません";
    case kErrAccessDenied: return "ファイル アクセスが拒否されました";
    case kErrEndOfFile: return "ファイルの末尾以降を読み込みました";
    case kErrDiskFull: return "ディスクがいっぱいです";
    default: return "I/O エラー (" + std::to_string(errorCode) + ")";
    }
}

void RaiseLastOSError(int errnoValue, const std::string& file)
{
    // The run time reports the Windows codes; map the few that have a text.
    switch (errnoValue) {
    // The mapped codes carry no file name; any other errno keeps its value as the code, with the
    // system's text and the file.
    case ENOENT: throw EInOutError(kErrFileNotFound);
    case EACCES:
    case EPERM: throw EInOutError(kErrAccessDenied);
    case ENOSPC: throw EInOutError(kErrDiskFull);
    default: throw EInOutError(errnoValue, std::strerror(errnoValue), file);
    }
}

} // namespace platform
