#pragma once

#include "app/Prelude.h"
#include "engine/scene/Layer.h"

namespace engine {
class Shapes;
class StencilClip;
}  // namespace engine

namespace korvane {

struct MaskOptions;

/// The z-order of the tutorial's overlay and dialogue on their scene, above the pop-ups.
inline constexpr int kGuideZ = 999999;

/// The tutorial's overlay. It puts a finger on one control and, in a compulsory step, keeps touches from all others.
class GuideLayer : public Layer {
public:
    GuideLayer();

    /// As the manager's `makeMask`. Without a target it ends the current step.
    void makeMask(Node& parent, Ref<Node> control, const MaskOptions& options);
    void removeMask();
    /// The answer to a stray tap: the screen dims around a circle that shrinks onto the target.
    void openAnimation();

    /// A spotlight is up, or touches are blocked until one is.
    bool isGuide() const { return target_area || isAwaiting(); }
    /// Where a tap takes the spotlight away, in screen points; absent while none is up.
    std::optional<Rect> area() const { return target_area; }
    Ref<Node> spotlit() const { return target; }

    bool blocksTouch(Vec2 world) const override;

protected:
    TouchClaim claimTouch(const Touch& touch) override;
    void followTouch(const Touch& touch) override;
    bool takeWheel(Vec2, Vec2) override { return force || isBlocking(); }

private:
    Ref<StencilClip> addShade(Ref<Shapes> hole, int opacity);
    void scheduleDialog(Node& parent) const;
    void makeFullMask(Ref<Node> control);
    void place(Ref<Node> control, const MaskOptions& options);
    void drawCircle(double margin);
    bool isAwaiting() const;
    bool isBlocking() const { return isAwaiting() && awaited->onStage(); }
    bool isInside(Vec2 world) const { return target_area && target_area->contains(world); }

    Ref<Shapes> rect_hole;
    Ref<Shapes> circle_hole;
    Ref<StencilClip> rect_clip;
    Ref<StencilClip> circle_clip;
    Ref<Node> finger;
    Timer hint_timer;

    /// The control whose delayed spotlight the full block waits for.
    Ref<Node> awaited;
    Ref<Node> target;
    std::optional<Rect> target_area;
    bool force = false;
    bool is_last = false;
    bool touch_began_in = false;
};

}  // namespace korvane
