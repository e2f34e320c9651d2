#pragma once

#include "engine/core/DateTime.h"
#include "framework/shop/ShopOfferConfig.h"

#include <optional>
#include <unordered_set>

namespace Drune {
using namespace Engine;

/// The log of everything that the player has had from the shop.
class ShopData {
public:
    static constexpr std::string_view StoreKey = "drune-shop-data";
    /// Where a log that cannot be read is kept, since the next purchase writes over it.
    static constexpr std::string_view UnreadableKey = "drune-shop-data-unreadable";

    struct Transaction {
        /// Good until the shop is initialised again.
        const ShopOfferConfig* offer;
        DateTime CompletedAt;
    };

    void Load();
    void Save();
    void AddTransaction(std::string offerID);
    /// Leaves out the entries whose offer no longer exists.
    std::vector<Transaction> GetAllTransactions() const;
    /// Each offer that the log names, once, in the order of first purchase: the log itself may be long.
    const std::vector<std::string>& PurchasedOfferIds() const { return _purchasedOfferIds; }
    bool WasPurchased(const std::string& offerID) const { return _purchased.contains(offerID); }

private:
    struct TransactionData {
        std::string OfferID;
        /// Not stored.
        DateTime CompletedAt;

        void Fields(Record& record) { record("OfferID", OfferID); }
    };

    struct TransactionsContainer {
        std::vector<TransactionData> allTransactions;

        void Fields(Record& record) { record("allTransactions", allTransactions); }
    };

    void Parse();
    void Index(const std::string& offerID);

    TransactionsContainer _container;
    bool _isLoaded = false;
    /// What the container was read from or last written as.
    std::optional<std::string> _loadedText;
    std::vector<std::string> _purchasedOfferIds;
    std::unordered_set<std::string> _purchased;
};

} // namespace Drune
