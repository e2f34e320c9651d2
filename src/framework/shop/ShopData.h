#pragma once

#include "engine/core/DateTime.h"
#include "framework/shop/ShopOfferConfig.h"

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
    void Save() const;
    void AddTransaction(std::string offerID);
    /// Leaves out the entries whose offer no longer exists.
    std::vector<Transaction> GetAllTransactions() const;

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

    TransactionsContainer _container;
};

} // namespace Drune
