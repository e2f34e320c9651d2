#pragma once

#include "engine/core/EnumNames.h"

namespace Publisher {

enum class InitializationState { Initializing, Initialized, Failed };
ENUM_NAMES(InitializationState, Initializing, Initialized, Failed)

struct StoreStatus {
    InitializationState State = InitializationState::Initializing;

    bool IsInitialized() const { return State == InitializationState::Initialized; }
};

struct PriceInfo {
    double Price = 0.0;
    std::string IsoCurrencyCode;
    /// As the player reads it: "$0.99".
    std::string Text;
};

struct ProductReceivedInfo {
    std::string ProductId;
};

enum class PurchaseValidation { Unchecked, Valid };

enum class PurchaseFailureReason { PurchasingUnavailable, ProductUnavailable, UserCancelled, PaymentDeclined };
ENUM_NAMES(PurchaseFailureReason, PurchasingUnavailable, ProductUnavailable, UserCancelled, PaymentDeclined)

enum class InitializationFailureReason { PurchasingUnavailable };
ENUM_NAMES(InitializationFailureReason, PurchasingUnavailable)

/// Hears from the store. Every purchase ends in exactly one of the first two calls.
class PurchaseDelegate {
public:
    virtual ~PurchaseDelegate() = default;

    /// Answers whether the game has handed out what was bought.
    virtual bool OnPurchaseComplete(const ProductReceivedInfo& product, PurchaseValidation validation) = 0;
    virtual void OnPurchaseFailure(PurchaseFailureReason reason, const ProductReceivedInfo& product,
                                   const std::string& description) = 0;
    virtual void OnInitializeSuccess() = 0;
    virtual void OnInitializeFailure(InitializationFailureReason reason) = 0;
};

} // namespace Publisher
