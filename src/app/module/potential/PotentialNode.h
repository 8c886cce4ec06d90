#pragma once

#include <cstdint>

#include "app/component/LongToucher.h"
#include "app/face/Request.h"
#include "app/module/potential/PotentialPayLayer.h"

namespace engine {
class Button;
}

namespace korvane {

/// What the potential pop-ups remember until the next login.
struct PotentialMemory {
    /// How often the hint that the button may be held has been shown.
    int potential_up_hints = 0;
};

/// Activates a normal node of the potential tree, or raises it a level; held, the button repeats the request. The
/// level counts only good replies, and the pop-up turns into its full form at the node's highest level.
class PotentialNode : public PotentialPayLayer {
public:
    struct Args {
        Answer<void(int node_id, int level)> on_level;
        Answer<void()> on_close;
        std::int64_t hero_id = 0;
        int potential_id = 0;
        /// Its place in the layer, from 1.
        int node_id = 0;
        /// Its `node`, which the request names.
        int node = 0;
        int level = 0;
        /// The board's tutorial check, told which node the pop-up showed.
        Answer<void(int node_id)> check_guide;
        /// Leads the tutorial back out of the board once the second node is full.
        Answer<void()> on_guide_back;
    };

    explicit PotentialNode(Args args);

    /// How often a login shows the hint that the button may be held.
    static constexpr int kHints = 5;

protected:
    void onEnter() override;
    void onExit() override;
    void onPopClose() override { close(); }
    /// The tutorial may have moved on meanwhile.
    void onWaysSwitched() override {
        if (args.check_guide) args.check_guide(args.node_id);
    }

private:
    void draw(bool levelled);
    void drawFull();
    void refreshPrice();
    bool sendStep();
    void onReply(const int& level);
    void onRefused();
    void close();
    /// The tutorial's steps on the first layer's two nodes: the button until the node is full, then the close button.
    void checkGuide();
    /// A node's level on the hero's first layer, counting this pop-up's own replies.
    int firstLayerLevel(int node_id) const;
    bool showsFirstLayer() const;

    Args args;
    /// Which of the two node steps this pop-up has led, 0 for neither.
    int guide_step = 0;
    bool guided = false;
    int max_up = 0;
    Ref<Panel> root;
    Ref<Button> btn_up;
    Request<void, int> activate;
    Request<void, int> level_up;
    LongToucher toucher;
    /// Keeps the long-press hint on the button while the pop-up moves.
    Timer hint_follow;
};

}  // namespace korvane
