/*
 * The interfaces for the networks behind the advert and analytics managers, each with a base that
 * is a scene component as well. The analytics base also packs the separate arguments of `LogEvent`
 * into an event, so a concrete provider only handles the event form.
 */
#pragma once

#include "engine/scene/Component.h"
#include "framework/core/managers/IAdManager.h"
#include "framework/core/managers/IAnalyticsManager.h"

namespace Drune {

/// One network behind a platform module's manager.
class IProvider {
public:
    Event<> Initialized;

    virtual ~IProvider() = default;
    virtual void Initialize() = 0;
    virtual bool IsInitCompleted() const = 0;
};

class IAdProvider : public IProvider, public IAdverts {
public:
    virtual void FireRewardedClosedEvent(bool success) = 0;
    virtual void FireInterstitialClosedEvent(bool success) = 0;
};

class BaseAdProvider : public Component, public IAdProvider {};

class IAnalyticsProvider : public IProvider {
public:
    virtual void LogEvent(const DruneAnalyticsEvent& event) = 0;
    // Unlike in `IAnalyticsManager`, the value has no default and must be given.
    virtual void LogEvent(std::string eventId, DruneParams parameters, float value) = 0;
};

class BaseAnalyticsProvider : public Component, public IAnalyticsProvider {
public:
    using IAnalyticsProvider::LogEvent;
    void LogEvent(std::string eventId, DruneParams parameters, float value) override {
        LogEvent({std::move(eventId), value, std::move(parameters)});
    }
};

} // namespace Drune
