#pragma once
// An environment variable set (or unset) for one scope, restored afterwards.
#include <optional>
#include <string>

namespace testsupport {

class ScopedEnv {
public:
    // value none unsets the variable.
    ScopedEnv(std::string name, const std::optional<std::string>& value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

} // namespace testsupport
