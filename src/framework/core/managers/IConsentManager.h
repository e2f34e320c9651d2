#pragma once

#include "framework/core/managers/IManager.h"

namespace Drune {

/// The answer to the platform's question about tracking.
enum class ATTResponseStatus { Authorized, DeniedOrRestricted, NotDetermined, Incompatible, Other };

class IConsentManager : public IManager {
public:
    Event<ATTResponseStatus> ATTResponse;

    virtual ATTResponseStatus ATTStatus() const = 0;
};

} // namespace Drune
