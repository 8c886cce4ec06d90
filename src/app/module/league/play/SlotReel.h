#pragma once

#include <vector>

namespace korvane {

/// One reel of the guild slot machine: a strip of item icons that runs down, wraps round and comes to rest with the
/// spin's result on the line. It knows positions only; the scene moves its icons to them.
class SlotReel {
public:
    static constexpr double kRow = 135;
    static constexpr double kLine = 143.5;
    static constexpr double kX = 68;
    /// The step at which the result is brought onto the first icon.
    static constexpr int kSwapStep = 200;
    static constexpr int kTopSpeed = 40;
    static constexpr int kFirstStopStep = 320;

    enum class Step {
        Moved,
        /// The first icon and the result's icon exchanged what they show: both need drawing again.
        Swapped,
        Stopped,
    };

    /// The symbols turned so that `current` comes third, on the line; unturned when it is 0 or not among them.
    static std::vector<int> turned(const std::vector<int>& symbols, int current);
    /// Where icon k (from 1) starts.
    static double startY(int k) { return kLine + kRow * (3 - k); }

    SlotReel() = default;
    /// Reel number `reel` (from 1) showing `order`, icon k the k-th entry.
    SlotReel(int reel, std::vector<int> order);

    /// Starts a spin towards `result`. False when the reel cannot show it (no icons, or a symbol that the strip lacks):
    /// the reel then stays where it stands.
    bool start(int result);
    Step step();
    bool spinning() const { return is_spinning; }

    int size() const { return static_cast<int>(items.size()); }
    /// What icon k (from 1) shows, and where it stands.
    int item(int k) const { return items.at(k - 1); }
    double y(int k) const { return ys.at(k - 1); }
    /// The icon whose content changed places with the first one's at the swap.
    int resultIcon() const { return result_icon; }
    int stopStep() const;

private:
    void move(int speed);

    int reel = 1;
    std::vector<int> items;
    std::vector<double> ys;
    int result_icon = 0;
    int counter = 0;
    bool is_spinning = false;
};

}  // namespace korvane
