#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/helper/links/ShopArgs.h"
#include "engine/widget/Text.h"
#include "engine/widget/Widget.h"

namespace korvane {

/// The reveal of a draw on a result pop-up, as one run of steps: the items fly into their slots one after the other;
/// a gun first spins in at the centre and stands with its name and stars, new or as the pieces that it turns into,
/// until a tap or a few seconds send it to its slot. Each step starts the next when it ends. A new draw starts a new
/// run, and the steps of an older one that are still under way end where they stand.
class RevealTimeline {
public:
    /// The nodes that the reveal plays on.
    struct Stage {
        /// The pop-up, which holds the timers.
        Ref<Node> owner;
        /// Where the icons stand.
        Ref<Widget> panel;
        Ref<Text> owned_text;
        Ref<Text> gun_name;
        Ref<Node> panel_star;
        Size display;
        /// Rows of six that take the same slots one after the other, as the premium box shows them; otherwise two
        /// rows of five, and no more.
        bool rows_of_six = false;
        /// Every icon stands, or the draw gave nothing.
        std::function<void()> on_end;
    };

    static constexpr int kMostIcons = 20;

    RevealTimeline() = default;
    explicit RevealTimeline(Stage stage);

    /// Takes a new draw and clears the slots; `play` shows it.
    void load(std::vector<DrawnItem> drawn);
    /// The kinds of gun that the player had before the draw, which come as their pieces.
    void ownedGuns(std::set<int> guns) { owned_guns = std::move(guns); }
    /// Clears the slots for a new run of the same draw, from its first entry.
    void rewind();
    void play();
    /// A tap on the pop-up: it sends a gun on show to its slot, or else has the rest of a row of six placed at once.
    void onLayerEvent();
    /// Before another draw: the guns owned now tell new ones from pieces, and no gun is new yet.
    void rearm();

    const std::vector<DrawnItem>& items() const { return drawn; }
    int count() const { return static_cast<int>(drawn.size()); }
    /// Every icon of the draw stands.
    bool done() const { return !drawn.empty() && placed == drawn.size(); }
    /// The guns that this run found new, in its order.
    const std::vector<int>& newGuns() const { return trueGunList; }
    Vec2 slotOf(int index) const;

private:
    bool current(int run_id) const { return run_id == run; }
    std::string slotName(int index) const;
    void next(int index);
    void flyIn(int index);
    void dropSingle();
    /// The single entry, after its gun has been on show, spins in at the centre.
    void onOnceAnimation();
    void spinGunIn(int index);
    void showGun(int index, int run_id);
    void sendGunToSlot();
    void stand(int index);
    Ref<Node> iconOf(const DrawnItem& item) const;

    Stage stage;
    std::vector<DrawnItem> drawn;
    std::set<int> owned_guns;
    std::vector<int> trueGunList;
    /// How many icons stand: they are placed in order, so the next entry is this one.
    std::size_t placed = 0;
    /// The entry whose gun has had its show; -1 for none.
    int index_id = -1;
    /// A gun stands at the centre and waits to be sent to its slot.
    bool gun_on_show = false;
    /// A tap asked for the rest of the row of six at once.
    bool close_animation = false;
    /// Counts the runs, so that a late step of an older one leaves a newer one alone.
    int run = 0;
};

}  // namespace korvane
