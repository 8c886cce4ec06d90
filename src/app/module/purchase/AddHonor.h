#pragma once

#include "app/helper/links/PurchaseArgs.h"
#include "app/module/purchase/ChainPurchaseBox.h"

namespace korvane {

/// Sells honour, which pays for medals, for diamonds.
class AddHonor : public ChainPurchaseBox {
public:
    explicit AddHonor(AddHonorArgs args);

protected:
    Terms terms() const override;
};

}  // namespace korvane
