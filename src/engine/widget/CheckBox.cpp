/*
 * Flips a flag when a touch ends, reports it through a signal, and draws the mark over the box
 * while the flag is set.
 */
#include "engine/widget/CheckBox.h"

#include "engine/render/PictureCache.h"

namespace engine {

CheckBox::CheckBox() {
    touchable(true);
}

CheckBox& CheckBox::textures(std::string_view box_name, std::string_view mark_name) {
    box_picture = loadPicture(box_name);
    mark_picture = loadPicture(mark_name);
    adoptSize(box_picture.size());
    return *this;
}

// Emits nothing, so a handler of toggled may call it without setting itself off again.
CheckBox& CheckBox::checked(bool on) {
    is_checked = on;
    return *this;
}

void CheckBox::inspect(Inspection& inspection) const {
    box_picture.inspect(inspection);
    if (is_checked) mark_picture.inspect(inspection);
}

void CheckBox::react(const TouchEvent& event) {
    if (event.phase != TouchPhase::Ended) return;
    is_checked = !is_checked;
    toggled.emit(is_checked);
}

void CheckBox::draw(Canvas& canvas, const Paint& paint) {
    box_picture.draw(canvas, Rect(size()), pressed() ? paint.tinted(kPressedTint) : paint);
    if (!is_checked) return;
    // Scales the mark with the box: a box picture 40 high shown 80 high doubles a 30 by 20 mark to
    // 60 by 40.
    const double factor = box_picture ? size().height / box_picture.size().height : 1;
    mark_picture.draw(canvas, Rect::around(size().center(), mark_picture.size() * factor), paint);
}

}  // namespace engine
