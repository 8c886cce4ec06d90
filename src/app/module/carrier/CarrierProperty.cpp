#include "app/module/carrier/CarrierProperty.h"

#include <algorithm>
#include <cctype>

#include "app/MyApp.h"
#include "app/comm/Quality.h"
#include "app/component/PropertyView.h"
#include "app/config/Lang.h"
#include "app/global/CarrierManager.h"
#include "app/global/GlobalObj.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/UnitDisplay.h"
#include "engine/widget/DigitStrip.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr int kFirstStar = 1;
constexpr int kFirstQuality = 10;
constexpr int kTopQuality = 40;
constexpr double kFigureScale = 0.9;
constexpr double kColumnSize = 20;

std::string upper(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

std::string cell(std::string_view colour, std::string_view key, double value) {
    return fmt::format("<{}>{} : <g>{}", colour, LANG(key), static_cast<std::int64_t>(value));
}

}  // namespace

CarrierProperty::CarrierProperty(CarrierPropertyArgs args) : PopupLayer({.closable = true}) {
    const bool owned = !args.unit.preview;
    LogicMsg_pb::CarrierInfo carrier;
    if (owned) {
        if (const auto found = global().carrier().getCarrierInfo(args.unit.id, args.unit.other)) carrier = *found;
    } else {
        carrier.set_carrier_id(static_cast<int>(args.unit.id));
        carrier.set_star(kFirstStar);
        carrier.set_quality(kFirstQuality);
    }
    const auto row = csv<CarrierRow>(carrier.carrier_id(), carrier.star(), carrier.quality());
    const auto root = app().loadJson(*this, "CarrierProperty.csb");
    if (!row) return;

    const auto half = root->child("panel_half");
    helper::unit::figureLater(this, row->resource_name(), [half](Ref<Node> body) {
        body->scale(kFigureScale).pos(half->size().width / 2, half->size().height / 4);
        half->addChild(body);
    });
    const auto power = root->child("panel_power");
    power->child("power_pre")->visible(owned);
    power->child("atlas_power")->visible(owned);
    if (owned) {
        power->child<DigitStrip>("atlas_power")
            ->text(std::to_string(static_cast<std::int64_t>(carrier.total_attrs().power())));
        helper::unit::linkPower(power->child("power_pre"), power->child("atlas_power"));
        for (int star = 1; star <= std::min(carrier.star(), helper::unit::kStars); ++star)
            root->child<Image>(fmt::format("star{}", star))->texture("#ui/public/hex_star.png");
    }
    power->child<Image>("img_name")->texture(fmt::format("icon/quality/hero_quality_bg_{}.png", row->quality()));
    helper::logic::setQualityName(power->child<Text>("label_name"), row->name(), row->quality(),
                                  {.level = owned ? std::optional<int>(carrier.level()) : std::nullopt});
    fillDetail(*PropertyView::replace(root->child("panel_detail")), carrier, row, owned);
}

void CarrierProperty::fillDetail(PropertyView& view, const LogicMsg_pb::CarrierInfo& carrier, const CarrierRow& row,
                                 bool owned) {
    view.pushText(LANG("CARRIER_DESC"), {.marker = true});
    view.pushText(LANG("CARRIER_RANK",
                       {{"tag", helper::logic::getQualityRichTag(row->quality())}, {"name", upper(row->aptitude())}}));
    CarrierRow best;
    for (int quality = kFirstQuality + 10; quality <= kTopQuality; quality += 10) {
        const auto found = csv<CarrierRow>(carrier.carrier_id(), kFirstStar, quality);
        if (!found) break;
        best = found;
    }
    if (best) {
        view.pushText(LANG("CARRIER_MAX_QUALITY", {{"tag", helper::logic::getQualityRichTag(best->quality())},
                                                   {"name", LANG(fmt::format("QUALITY_NAME_{}", best->quality()))}}));
        view.pushText(LANG("CARRIER_MAX_LEVEL", {{"level", best->intensify_lv()}}));
    }
    view.pushText(row->desc());
    view.pushSpace();
    if (owned) {
        const auto& attrs = carrier.total_attrs();
        view.pushText(LANG("BASE_ATTRS"), {.marker = true});
        view.pushSubText({{cell("j", "PHY_ATK", attrs.phy_atk()), kColumnSize},
                          {cell("j", "PHY_DEF", attrs.phy_def()), kColumnSize}});
        view.pushSubText({{cell("j", "ENG_ATK", attrs.eng_atk()), kColumnSize},
                          {cell("j", "ENG_DEF", attrs.eng_def()), kColumnSize}});
        view.pushSubText(
            {{cell("j", "MAX_HP", attrs.max_hp()), kColumnSize}, {cell("j", "CRIT", attrs.crit()), kColumnSize}});
        view.pushSubText({{cell("j", "ANTI_CRIT", attrs.anti_crit()), kColumnSize}});
        view.pushSpace();
    }
    view.pushText(LANG("GROWTH"), {.marker = true});
    view.pushSubText({{cell("r", "GROWTH_PHY_ATK", row->growth_p_atk()), kColumnSize},
                      {cell("r", "GROWTH_PHY_DEF", row->growth_p_def()), kColumnSize}});
    view.pushSubText({{cell("r", "GROWTH_ENG_ATK", row->growth_e_atk()), kColumnSize},
                      {cell("r", "GROWTH_ENG_DEF", row->growth_e_def()), kColumnSize}});
    view.pushSubText({{cell("r", "GROWTH_MAX_HP", row->growth_hp()), kColumnSize},
                      {cell("r", "GROWTH_CRIT", row->growth_crit()), kColumnSize}});
    view.pushSubText({{cell("r", "GROWTH_ANTI_CRIT", row->growth_anti_crit()), kColumnSize}});
    view.pushSpace();
}

}  // namespace korvane
