/*
 * Tells whether a page shows; without a frame, none does.
 */
#include "app/module/welfare/WelfarePage.h"

#include "app/module/welfare/WelfareLayer.h"

namespace korvane {

bool WelfarePage::shown(int page) const {
    return frame && frame->page() == page;
}

}  // namespace korvane
