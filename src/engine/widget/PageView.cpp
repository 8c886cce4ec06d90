/*
 * Sizes the pages before ListView measures them, then keeps the current page in range.
 */
#include "engine/widget/PageView.h"

namespace engine {

void PageView::arrange() {
    for (int i = 0; i < itemCount(); ++i) item(i)->size(size());
    ListView::arrange();
    keepPage();
}

}  // namespace engine
