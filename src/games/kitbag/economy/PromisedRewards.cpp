/*
 * Stores one list of rewards as JSON under a single preference key, whose presence alone means
 * that something is owed. Promise writes the key, Withdraw deletes it, and PayOwed reads it,
 * deletes it and then credits the currencies.
 */
#include "games/kitbag/economy/PromisedRewards.h"

#include "engine/core/Log.h"
#include "framework/prefs/Prefs.h"
#include "games/kitbag/economy/QXCurrencyManager.h"

namespace Kitbag {
namespace {

constexpr std::string_view PromiseKey = "PromisedEndRewards";

struct Promised {
    std::string Level;
    std::vector<QXRewardAmountPair> Rewards;

    // These names are the keys in the stored JSON, so changing them affects promises already
    // saved.
    void Fields(Record& record) { record("Level", Level)("Rewards", Rewards); }
};

std::optional<Promised> ReadPromise() {
    const std::string text = Prefs::GetString(PromiseKey);
    if (text.empty())
        return std::nullopt;
    try {
        return FromJson<Promised>(text, PromiseKey);
    } catch (const RecordError& error) {
        Log::Warning("The promised rewards cannot be read, and are dropped: {}", error.what());
        return std::nullopt;
    }
}

} // namespace

void PromisedRewards::Promise(const std::vector<QXRewardAmountPair>& rewards, const std::string& level) {
    // There is room for one promise only. If 50 gold is still owed when 80 is promised, the 50 is
    // paid before the 80 overwrites it.
    PayOwed();
    Prefs::SetString(PromiseKey, ToJson(Promised{level, rewards}));
}

void PromisedRewards::Withdraw() {
    Prefs::DeleteKey(PromiseKey);
}

bool PromisedRewards::IsOwed() {
    return Prefs::HasKey(PromiseKey);
}

void PromisedRewards::PayOwed() {
    if (!IsOwed())
        return;
    const std::optional<Promised> promise = ReadPromise();
    // Deleted after reading but before paying, so no promise is paid twice. An unreadable one goes
    // too, and is not tried again.
    Withdraw();
    if (!promise)
        return;
    Log::Info("[EndUI] Paying the rewards of a run that ended before they were claimed.");
    for (const QXRewardAmountPair& reward : promise->Rewards)
        QXCurrencyManager::AddCurrency(reward.Reward, reward.Amount, promise->Level, QXCurrencyType::None,
                                       QXCurrencyPlacement::WorldEnd, "world_end_rewards");
}

} // namespace Kitbag
