#pragma once

#include "lobby/IAPHelper.h"

// The one purchase manager of the run. The application registers it with the
// payment queue at launch, before any screen is shown.
class StorePurchaseManager final : public IAPHelper {
public:
    static StorePurchaseManager& sharedHelper();

private:
    StorePurchaseManager() = default;
};
