/*
 * Stores the time of the first login and, at later logins, sends an analytics event if the number
 * of days since then is one of those to report. RecordFirstLogin belongs before ReportLogin, which
 * reads the stored time. A stored marker for each reported day prevents a second report.
 */
#include "framework/core/Retention.h"

#include "engine/core/Log.h"
#include "engine/store/Store.h"
#include "framework/core/managers/IAnalyticsManager.h"
#include "framework/utils/TimeExtensions.h"

namespace Drune {
namespace {

constexpr int RetentionDaysToReport[] = {0, 1, 3, 7};

} // namespace

void Retention::RecordFirstLogin() {
    if (!Store::HasKey(FirstLoginKey))
        Store::SetString(FirstLoginKey, TimeExtensions::ToPrefString(DateTime::UtcNow()));
}

void Retention::ReportLogin(IAnalyticsManager& analytics) {
    const int day = LoginDay();
    Log::Info("[Drune][Core] Login at d{}", day);
    const std::string reportedKey = fmt::format("drune-retention-d{}-reported", day);
    // Only an exact match counts: a player who returns on day 4 reports nothing, and day 3 is not
    // made up for.
    if (std::ranges::count(RetentionDaysToReport, day) == 0 || Store::HasKey(reportedKey))
        return;
    Log::Info("[Drune][Core] Reporting d{} retention", day);
    analytics.LogEvent({fmt::format("retention_{}", day)});
    Store::SetInt(reportedKey, 1);
}

int Retention::LoginDay() {
    const std::string stored = Store::GetString(FirstLoginKey);
    // Compares UTC calendar dates, not elapsed hours: a first login at 23:50 and another at 00:10
    // are one day apart.
    if (const std::optional<DateTime> firstLogin = DateTime::ParseBinary(stored))
        return (DateTime::UtcNow().Date() - firstLogin->Date()).Days();
    Log::Info("[Drune][Core] Can not parse the first login date: {}", stored);
    // An unreadable date counts as day 0, so the day 0 event can still be sent.
    return 0;
}

} // namespace Drune
