// Exit status 0 when HKEY_CURRENT_USER "\Software\Jw_cad" exists in the registry
// that Folioset reads (its own hive over Wine's), 1 when not, 2 when the registry
// cannot be read (with the reason on stderr).
#include "platform/registry/Registry.h"

#include <exception>
#include <iostream>

int main()
{
    try {
        return platform::TRegistry().KeyExists("\\Software\\Jw_cad") ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 2;
    }
}
