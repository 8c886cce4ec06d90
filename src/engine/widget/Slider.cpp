/*
 * Turns a touch into a whole percentage: the claim may first shift the touch onto the track, and
 * `react` then sets the value and signals it, both when the finger lands and as it moves.
 */
#include "engine/widget/Slider.h"

#include "engine/render/PictureCache.h"

namespace engine {

Slider::Slider() {
    // Without propagation, no scroll view around the slider can take its drag.
    percent(0).propagates(false).touchable(true);
}

Slider& Slider::thumb(std::string_view picture_name) {
    thumb_picture = loadPicture(picture_name);
    return *this;
}

void Slider::inspect(Inspection& inspection) const {
    Bar::inspect(inspection);
    thumb_picture.inspect(inspection);
}

TouchClaim Slider::claimTouch(const Touch& touch) {
    // The thumb stands out of the track, and can be taken there too.
    constexpr double kJustInside = 0.999;
    auto aimed = touch;
    if (!hitTest(touch.pos) && thumbBox().contains(toLocal(touch.pos))) {
        // With the tip at x = 160 in a width of 200 this gives 159.94.
        aimed.pos = toWorld(size().center() + (tip() - size().center()) * kJustInside);
    }
    return Bar::claimTouch(aimed);
}

void Slider::react(const TouchEvent& event) {
    if (event.phase != TouchPhase::Began && event.phase != TouchPhase::Moved) return;
    const double before = percent();
    percent(std::round(percentAt(toLocal(event.pos))));
    // Moves within the same whole percent stay silent.
    if (percent() != before) changed.emit(percent());
}

void Slider::draw(Canvas& canvas, const Paint& paint) {
    Bar::draw(canvas, paint);
    thumb_picture.draw(canvas, thumbBox(), holdsTouch() ? paint.tinted(kPressedTint) : paint);
}

}  // namespace engine
