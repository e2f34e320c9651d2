#pragma once

#include "engine/core/DateTime.h"

#include <optional>
#include <string>

namespace Drune {
using namespace Engine;

/// The shop counts whole seconds since 1970 on the device's local clock, and stores its deadlines as such.
namespace ShopClock {

std::int64_t Now();
/// Nothing when there is no deadline. A damaged one is logged and forgotten.
std::optional<std::int64_t> ReadEnd(const std::string& key);
/// Returns the deadline as it was stored.
std::int64_t WriteEnd(const std::string& key, DateTime end);
/// "1:02:05", or "2 DAYS".
std::string TimerText(double seconds);

} // namespace ShopClock

} // namespace Drune
