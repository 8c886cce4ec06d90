/*
 * Models one reel as a ring of symbols with their heights, free of any widgets. After start, each
 * step speeds the strip up, swaps the result into the first place at kSwapStep, and from stopStep
 * on brakes until that first symbol rests on kLine. Places count from 1 outside and from 0 in the
 * vectors.
 */
#include "app/module/league/play/SlotReel.h"

#include <algorithm>
#include <cmath>

namespace korvane {
namespace {

int ceilDiv(double value, double by) {
    return static_cast<int>(std::ceil(value / by));
}

/// A strip too short to wrap through the line would run for ever; past this many further steps it is set down.
constexpr int kStopGrace = 2000;

}  // namespace

std::vector<int> SlotReel::turned(const std::vector<int>& symbols, int current) {
    const auto found = std::ranges::find(symbols, current);
    if (current == 0 || found == symbols.end()) return symbols;
    const auto count = static_cast<int>(symbols.size());
    const auto at = static_cast<int>(found - symbols.begin());
    std::vector<int> order;
    // Puts the current symbol third. Adding count keeps the index from going negative: for A B C D
    // E and current A, the order becomes D E A B C.
    for (int i = 0; i < count; ++i) order.push_back(symbols[((at - 2 + i) % count + count) % count]);
    return order;
}

SlotReel::SlotReel(int reel, std::vector<int> order) : reel(reel), items(std::move(order)) {
    for (int k = 1; k <= size(); ++k) ys.push_back(startY(k));
}

int SlotReel::stopStep() const {
    // Each reel begins to stop one full turn at top speed after the one before. Were the strip
    // 1200 long and the top speed 50, that would be 24 steps, so reel 3 would follow reel 1 by 48.
    return kFirstStopStep + ceilDiv(kRow * size(), kTopSpeed) * (reel - 1);
}

bool SlotReel::start(int result) {
    const auto found = std::ranges::find(items, result);
    if (found == items.end()) return false;
    result_icon = static_cast<int>(found - items.begin()) + 1;
    counter = 1;
    is_spinning = true;
    return true;
}

SlotReel::Step SlotReel::step() {
    if (!is_spinning) return Step::Stopped;
    // Speed grows by one every five steps, 1 for steps 1 to 5 and 2 from step 6, up to kTopSpeed.
    int speed = std::min(ceilDiv(counter, 5), kTopSpeed);
    auto done = Step::Moved;
    if (counter == kSwapStep && result_icon != 1) {
        std::swap(items[0], items[result_icon - 1]);
        done = Step::Swapped;
    }
    if (counter >= stopStep()) {
        const double above = ys[0] - kLine;
        if (above == 0 || counter >= stopStep() + kStopGrace) {
            // Set down as it is, without wrapping round again.
            for (auto& y : ys) y -= above;
            is_spinning = false;
            return Step::Stopped;
        }
        // Brakes over the last row: 35 above the line moves 4, then 31 moves 4, then 27 moves 3.
        // Rounding up keeps it at 1 or more, so a whole distance ends at exactly 0, as the test
        // above requires.
        if (above > 0 && above <= kRow) speed = ceilDiv(above, 10);
    }
    move(speed);
    ++counter;
    return done;
}

void SlotReel::move(int speed) {
    const double lowest = startY(size());
    const double length = kRow * size();
    for (auto& y : ys) {
        y -= speed;
        // A symbol that drops out below re-enters on top, a full strip length higher.
        if (y < lowest) y += length;
    }
}

}  // namespace korvane
