#pragma once

#include <string_view>

namespace Drune {

class IAnalyticsManager;

/// Reports on which days after the first login the player came back.
class Retention {
public:
    static constexpr std::string_view FirstLoginKey = "drune-first-login";

    /// Keeps a first login that is stored already.
    static void RecordFirstLogin();
    /// Each of the days 0, 1, 3 and 7 is reported once.
    static void ReportLogin(IAnalyticsManager& analytics);

private:
    static int LoginDay();
};

} // namespace Drune
