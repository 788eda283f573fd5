#pragma once
// The class library's list error: an index outside a list.
#include <cstdint>
#include <stdexcept>

namespace platform {

class EListError : public std::out_of_range {
public:
    // "List index out of bounds (index)", the class library's text.
    explicit EListError(int64_t index);
};

} // namespace platform
