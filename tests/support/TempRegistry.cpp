#include "tests/support/TempRegistry.h"

namespace testsupport {

// dir_ is declared first, so the folder exists before the variables name it, and both variables
// are restored before it is removed.
TempRegistry::TempRegistry()
    : own_("FOLIOSET_REGISTRY", dir_.File("own/registry.reg")), wine_("WINEPREFIX", dir_.File("wine"))
{
}

} // namespace testsupport
