/*
 * Builds a closable card from one short-term target's row: two pictures, the title and the
 * details, all filled once in the constructor.
 */
#include "app/module/target/TargetLayer.h"

#include <algorithm>

#include "app/face/Layouts.h"
#include "app/helper/ui/TargetPictures.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

namespace korvane {

TargetLayer::TargetLayer(TargetArgs args) : PopupLayer({.closable = true}) {
    // Ids below 1 fall back to the first target: 0 and -5 both read row 1, while 3 reads row 3.
    const auto target = csv<ShortrunContentRow>(std::max(args.target_id, 1));
    const auto card = Layouts::loadJson(*this, "Target.csb")->child("Image_1");
    card->child<Image>("Image_3")->texture(helper::target::icon(target));
    card->child<Image>("Image_4")->texture(helper::target::artWord(target));
    card->child<Text>("Text_1")->setRich(std::string(target->title()));
    card->child<Text>("Text_2")->setRich(std::string(target->details()));
}

void TargetLayer::onExit() {
    log::info("TargetLayer:onExit ...");
}

}  // namespace korvane
