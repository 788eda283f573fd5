#pragma once
// The settings globals as the program starts: every one zero or empty.
#include <string>

void ResetSettingsGlobals();

// A Wine user hive (the file that holds Jw_cad's keys) of the given key blocks, each
// "[Software\\\\Jw_cad\\\\jw_win\\\\Pen] 0\n" and its value lines.
std::string WineHive(const std::string& keys);
// The program's own hive of the given key blocks, each "[HKEY_CURRENT_USER\\...]\n" and its lines.
std::string OwnHive(const std::string& keys);
