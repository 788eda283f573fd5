/*
 * Builds the run time's input/output errors. Each code gets a fixed message, or a generic one with
 * the number. System error numbers are mapped onto the codes that have texts.
 */
#include "platform/InOutError.h"

#include <cerrno>

namespace platform {

EInOutError::EInOutError(int errorCode)
    : std::runtime_error(MessageFor(errorCode)), errorCode_(errorCode)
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

void RaiseLastOSError(int errnoValue)
{
    // The run time reports the Windows codes; map the few that have a text.
    switch (errnoValue) {
    case ENOENT: throw EInOutError(kErrFileNotFound);
    case EACCES:
    case EPERM: throw EInOutError(kErrAccessDenied);
    case ENOSPC: throw EInOutError(kErrDiskFull);
    // Any other errno is kept as the code itself, so errno 22 reads "I/O エラー (22)".
    default: throw EInOutError(errnoValue);
    }
}

} // namespace platform
