#include "framework/shop/ShopData.h"

#include "engine/core/Log.h"
#include "engine/store/Store.h"
#include "framework/shop/ShopController.h"

namespace Drune {

/// A long log takes a while to parse, and every opening of the shop loads it: it is parsed only when it has changed.
void ShopData::Load() {
    std::optional<std::string> text;
    if (Store::HasKey(StoreKey))
        text = Store::GetString(StoreKey);
    if (_isLoaded && text == _loadedText)
        return;
    _loadedText = std::move(text);
    _isLoaded = true;
    Parse();
}

void ShopData::Parse() {
    _container = {};
    _purchasedOfferIds.clear();
    _purchased.clear();
    if (!_loadedText)
        return;
    try {
        _container = FromJson<TransactionsContainer>(*_loadedText, StoreKey);
    } catch (const RecordError& error) {
        Log::Warning("[Shop] The transaction log cannot be read and starts empty. {}", error.what());
        Store::SetString(UnreadableKey, *_loadedText);
    }
    for (const TransactionData& entry : _container.allTransactions)
        Index(entry.OfferID);
}

void ShopData::Index(const std::string& offerID) {
    if (_purchased.insert(offerID).second)
        _purchasedOfferIds.push_back(offerID);
}

void ShopData::Save() {
    _loadedText = ToJson(_container);
    Store::SetString(StoreKey, *_loadedText);
}

void ShopData::AddTransaction(std::string offerID) {
    Index(offerID);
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
