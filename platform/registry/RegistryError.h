#pragma once
// The registry's error: a value that cannot be read or written, or a hive file
// that cannot be read, written or understood. what() is UTF-8.
#include <stdexcept>
#include <string>

namespace platform {

class ERegistryException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace platform
