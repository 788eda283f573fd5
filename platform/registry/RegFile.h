#pragma once
// Hive files in the text form of the registry editor's export. Read: "Windows
// Registry Editor Version 5.00" (UTF-16LE with a byte-order mark, or UTF-8),
// "REGEDIT4" (CP932) and Wine's "WINE REGISTRY Version 2", whose keys lie below
// HKEY_CURRENT_USER. Written: Version 5.00 in UTF-8.
#include "platform/registry/RegHive.h"

#include <string>
#include <string_view>

namespace platform {

constexpr std::string_view kCurrentUserRoot = "HKEY_CURRENT_USER";

// The hive that a file's bytes hold; an empty or blank file holds an empty hive.
// A file that cannot be understood raises ERegistryException naming fileName
// and the line.
RegHive ParseRegFile(std::string_view bytes, const std::string& fileName);

// The file that holds hive: deletion marks first, then the keys, parents first.
// Raises ERegistryException for a name that the format cannot hold.
std::string FormatRegFile(const RegHive& hive);

} // namespace platform
