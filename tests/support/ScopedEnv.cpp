/*
 * The constructor saves a variable's current value, then sets or unsets it. The destructor writes
 * the saved value back, unsetting the variable if it had none.
 */
#include "tests/support/ScopedEnv.h"

#include <cstdlib>

namespace testsupport {
namespace {

void Set(const std::string& name, const std::optional<std::string>& value)
{
    if (value)
        ::setenv(name.c_str(), value->c_str(), 1);
    else
        ::unsetenv(name.c_str());
}

} // namespace

ScopedEnv::ScopedEnv(std::string name, const std::optional<std::string>& value) : name_(std::move(name))
{
    // A variable that was unset leaves old_ as none.
    if (const char* old = std::getenv(name_.c_str()))
        old_ = old;
    Set(name_, value);
}

ScopedEnv::~ScopedEnv() { Set(name_, old_); }

} // namespace testsupport
