/*
 * Resolves a typed file name to an existing file by appending the default extension, first as
 * given and then in lower case.
 */
#include "editor/dialogs/DefaultExt.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace {

bool Exists(const std::filesystem::path& path)
{
    std::error_code ec;
    // The error_code overload makes a path that cannot be checked count as missing instead of
    // throwing.
    return std::filesystem::exists(path, ec);
}

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

std::string WithDefaultExt(const std::string& Typed, const std::string& DefaultExt)
{
    const std::filesystem::path typed(Typed);
    // Returned unchanged for an empty default, an existing path, a name that already has an
    // extension, or a path ending in a separator.
    if (DefaultExt.empty() || Exists(typed) || typed.filename().has_extension() || !typed.has_filename())
        return Typed;
    // For "plan" with "ZOV", this tries plan.ZOV and then plan.zov.
    for (const std::string& ext : {DefaultExt, Lower(DefaultExt)}) {
        const std::string candidate = Typed + "." + ext;
        if (Exists(candidate))
            return candidate;
    }
    return Typed;
}
