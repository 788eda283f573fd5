#pragma once
// Paths as the original platform writes them into files (CP932 text, "\" between
// folders, drive letters) and as this system uses them (UTF-8, "/"), and the path
// of a file relative to a folder, so that files that store paths move between
// systems unchanged.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Local form (UTF-8, "/") of a path in Windows form (CP932, "\").
std::string WinToLocalPath(std::string_view winPath);

// Windows form of a local path; nullopt when the Windows form cannot give the
// same path back (a character without a CP932 form, a "\" inside a name).
std::optional<std::string> LocalToWinPath(std::string_view localPath);

// True when a local path names its root: "/", or a drive such as "C:" kept from
// a Windows file.
bool IsFullLocalPath(std::string_view localPath);

// Path of file as seen from folder (both local; relative ones count from the
// current folder): one ".." for every folder component past the shared part,
// then the file's own remaining folders and its name; just the name in the same
// folder. Components compare case-sensitively, as the file system does.
// nullopt when the two have different roots (drives), so that no relative path exists.
std::optional<std::string> RelativeLocalPath(std::string_view file, std::string_view folder);

// Full local path of path: taken unchanged when it is full, else resolved against
// folder with "." and ".." applied.
std::string ExpandLocalPath(std::string_view path, std::string_view folder);

} // namespace platform
