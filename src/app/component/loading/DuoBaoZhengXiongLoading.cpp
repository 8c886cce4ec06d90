/*
 * Builds the overlay from its layout, fills the notices from `desc` and adds the percentage label
 * in code, which the base class then updates through `showPercent`.
 */
#include "app/component/loading/DuoBaoZhengXiongLoading.h"

#include "app/component/loading/LoadingParts.h"
#include "app/face/Layouts.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/ParticleHelper.h"

namespace korvane {

DuoBaoZhengXiongLoading::DuoBaoZhengXiongLoading(std::string_view desc) {
    const auto root = Layouts::loadJson(*this, "DuoBaoZhengXiongLoading.csb");
    showNotices(*root, desc);
    const auto middle = root->child("comm_full_bg")->size().center();
    helper::particle::create("particle/ui/dubao_loading")->pos(middle + Vec2{-100, 50}).addTo(root);

    label_percent = addPercentLabel(*root);
    helper::layout::align(label_percent->anchor(0, 0.5), "rb", {70, 25});
    // The caption takes its place from the label's, so this has to follow the alignment above.
    root->child("txt_loading")->pos(label_percent->pos() - Vec2{100, 0});
}

void DuoBaoZhengXiongLoading::showPercent(double percent) {
    label_percent->text(percentText(percent));
}

}  // namespace korvane
