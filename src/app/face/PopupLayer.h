#pragma once

#include "app/Prelude.h"
#include "engine/scene/Layer.h"
#include "engine/widget/Panel.h"

namespace korvane {

/// The z-order of a pop-up on its scene.
inline constexpr int kPopupZ = 99999;
/// Where the pop-ups' level begins: a screen keeps its own layers (its top bar, a panel that it lifts, a mask over its
/// parts, an effect over its cells) below it, and what stands at it or above is a pop-up, which the router places.
inline constexpr int kPopupLevelZ = kPopupZ / 2;
/// The frontmost of a screen's own layers, for a panel or mask that must cover the rest of its screen: below every
/// pop-up, which still comes over it.
inline constexpr int kFrontLayerZ = kPopupLevelZ - 1;

struct PopupOptions {
    /// Of the black mask, up to 255.
    int opacity = 120;
    /// A tap on the mask closes the pop-up.
    bool closable = false;
    /// Tells the outcome of the player's action: the floating power figures give way to it (see `helper::pop`).
    bool result = false;
};

/// The base of every modal pop-up: it dims the screen and keeps all touches from what lies beneath, and, when a tap
/// has just closed it, the rest of a double tap too.
class PopupLayer : public Layer {
public:
    explicit PopupLayer(PopupOptions options = {});

    /// At once, without a fade.
    void setModelOpacity(int opacity);
    /// For a pop-up inside another: no second dimming and no closing by the mask, but touches are still kept.
    void disableMask();

protected:
    void onEnter() override;
    void onExit() override;
    /// How the pop-up closes when its mask is tapped.
    virtual void onPopClose() { removeFromParent(); }
    TouchClaim claimTouch(const Touch&) override { return TouchClaim::Swallow; }

    /// The mask.
    Ref<Panel> model_obj;

private:
    void makeMask(int opacity);
    void onMaskClick(const TouchEvent& event);
    void guardBeneath();

    bool mask_closable;
    bool result;
    double created_at;
};

}  // namespace korvane
