#include "framework/shop/ShopData.h"

#include "engine/core/Log.h"
#include "engine/store/Store.h"
#include "framework/shop/ShopController.h"

namespace Drune {

void ShopData::Load() {
    _container = {};
    if (!Store::HasKey(StoreKey))
        return;
    const std::string text = Store::GetString(StoreKey);
    try {
        _container = FromJson<TransactionsContainer>(text, StoreKey);
    } catch (const RecordError& error) {
        Log::Warning("[Shop] The transaction log cannot be read and starts empty. {}", error.what());
        Store::SetString(UnreadableKey, text);
    }
}

void ShopData::Save() const {
    Store::SetString(StoreKey, ToJson(_container));
}

void ShopData::AddTransaction(std::string offerID) {
    _container.allTransactions.push_back({std::move(offerID), DateTime::Now()});
    Save();
}

std::vector<ShopData::Transaction> ShopData::GetAllTransactions() const {
    std::vector<Transaction> transactions;
    // A copy, since the first look-up may initialise the shop and so load this log again.
    for (const TransactionData& entry : std::vector(_container.allTransactions))
        if (const ShopOfferConfig* offer = ShopController::GetOffer(entry.OfferID))
            transactions.push_back({offer, entry.CompletedAt});
    return transactions;
}

} // namespace Drune
