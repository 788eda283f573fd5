#pragma once
// The default extension of an open dialog: a name typed without an extension
// opens NAME.EXT when NAME itself does not exist. File names on Linux tell letter
// cases apart, so the extension is tried as given and in lower case.
#include <string>

// The file that Typed (a local path) names: Typed itself when it exists or has an
// extension, else the first of Typed + "." + DefaultExt in either case that exists,
// else Typed unchanged (the dialog then reports it missing).
std::string WithDefaultExt(const std::string& Typed, const std::string& DefaultExt);
