#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/component/RecordView.h"
#include "app/face/Click.h"

namespace korvane {

/// A card that leads the player somewhere on a tap.
struct Way {
    std::string icon;
    std::string title_key;
    ClickFunction go;
    /// For a title too long for the button's own size.
    std::optional<double> title_size;
    int tag = 0;
};

/// Shows the ways in copies of the list's "panel_way", where the layout has the list.
Ref<RecordView<Way>> showWays(Ref<ListView> list, std::vector<Way> ways);

}  // namespace korvane
