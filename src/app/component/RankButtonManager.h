#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/Prelude.h"
#include "engine/widget/Button.h"
#include "engine/widget/ListView.h"

namespace korvane {

/// A button of the column, with the values that it was added with.
struct RankButton {
    Ref<Button> button;
    std::int64_t data = 0;
    int index = 0;
};

struct RankButtonOptions {
    std::optional<double> font_size;
    double margin = 5;
    /// Asked whether the button may be selected.
    std::function<bool(const RankButton&)> check_callback;
};

/// A scrolling column of selectable buttons at the side of a screen. It is as wide as they are; give it its height
/// before adding them.
class RankButtonManager : public ListView {
public:
    /// The callback comes a moment after a selection, also of the button that was selected already.
    explicit RankButtonManager(Answer<void(const RankButton&)> click_callback, RankButtonOptions options = {});

    /// The button is named "btn" and its place, from 1, which is also its index unless one is given.
    Ref<Button> addButton(const std::string& text, std::int64_t data = 0, std::optional<int> index = {});
    // A place without a button does nothing.
    void selectButton(int place) { selectAt(place, false); }
    /// Without the click callback.
    void selectButtonSilently(int place) { selectAt(place, true); }
    /// Its button is empty while there is no selection.
    const RankButton& current() const { return cur_btn; }
    void showDownArrow();

private:
    void selectAt(int place, bool silent);
    void onBtnClick(const RankButton& chosen, bool silent);

    Answer<void(const RankButton&)> click_callback;
    std::function<bool(const RankButton&)> check_callback;
    RankButton cur_btn;
};

}  // namespace korvane
