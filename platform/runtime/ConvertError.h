#pragma once
// The run time's number-conversion error; what() is the UTF-8 message the user sees.
#include <stdexcept>

namespace platform {

class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace platform
