#pragma once

#include "engine/core/Log.h"

#include <stdexcept>

namespace Playtest {

using namespace Engine;

/// Why a script cannot go on.
struct Failure : std::runtime_error {
    using runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw Failure(fmt::format(format, std::forward<Args>(args)...));
}

} // namespace Playtest
