/*
 * Describes an analytics event and the interface that takes it. The overload with separate
 * arguments packs them into an event and passes it to the other one, so an implementation only has
 * to write that one.
 */
#pragma once

#include "engine/core/OrderedMap.h"
#include "framework/core/managers/IManager.h"

#include <optional>
#include <string>

namespace Drune {

/// One analytics parameter's value, in the slot of its type.
struct DruneParam {
    DruneParam() = default;
    // Takes every integral type, `bool` included, so `true` is stored as the number 1.
    DruneParam(std::integral auto value) : longVal(value) {}
    DruneParam(double value) : doubleVal(value) {}
    DruneParam(std::string value) : stringVal(std::move(value)) {}
    // Lets a literal convert in one step; by way of `std::string` it would take two, which C++
    // does not do implicitly. Must not be null.
    DruneParam(const char* value) : stringVal(value) {}

    bool operator==(const DruneParam&) const = default;

    std::optional<std::int64_t> longVal;
    std::optional<double> doubleVal;
    std::optional<std::string> stringVal;
};

using DruneParams = OrderedMap<std::string, DruneParam>;

struct DruneAnalyticsEvent {
    std::string EventId;
    float Value = 0.f;
    DruneParams Parameters;
};

class IAnalyticsManager : public IManager {
public:
    virtual void LogEvent(const DruneAnalyticsEvent& event) = 0;
    virtual void LogEvent(std::string eventId, DruneParams parameters, float value = 0.f) {
        // The value moves from last argument to second field.
        LogEvent({std::move(eventId), value, std::move(parameters)});
    }
};

} // namespace Drune
