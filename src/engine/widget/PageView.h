#pragma once

#include "engine/widget/ListView.h"
#include "engine/widget/Paged.h"

namespace engine {

/// A horizontal list whose items are pages as large as the view, and which comes to rest on one of them.
class PageView : public Paged<ListView> {
protected:
    int pageCount() const override { return itemCount(); }
    void arrange() override;
    Ref<Node> copy() const override { return copyOf(*this); }
};

}  // namespace engine
