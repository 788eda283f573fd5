/*
 * Builds the list error, whose message carries the bad index.
 */
#include "platform/ListError.h"

#include <string>

namespace platform {

EListError::EListError(int64_t index)
    : std::out_of_range("List index out of bounds (" + std::to_string(index) + ")")
{
}

} // namespace platform
