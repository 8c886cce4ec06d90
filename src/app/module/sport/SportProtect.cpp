/*
 * Builds one line-up popup for several kinds of battle, with target.kind deciding its texts and
 * buttons. The constructor loads the layout and settles what stays fixed for the popup's life;
 * draw fills in the titles, the units and their total power. The base class reaches the hero icons
 * through heroSlot.
 */
#include "app/module/sport/SportProtect.h"

#include "app/config/Lang.h"
#include "app/text/MyString.h"

namespace korvane {
namespace {

constexpr double kHeroScale = 0.8;
constexpr Vec2 kLoneCloseButton{283.5, 57};

}  // namespace

SportProtect::SportProtect(SportProtectArgs args) : LineUpPopup(args.target) {
    openLayout("SportProtect.csb", "img_bg/icon_4", {.confirm = "img_bg/bt_1", .cancel = "img_bg/bt_2"});
    for (int slot = 1; slot <= kHeroSlots; ++slot) {
        root->child("img_bg/icon_" + std::to_string(slot) + "/text")->visible(target.kind == LineUpKind::ApartGroup);
    }
    // These kinds have no use for the confirm button, so the remaining one moves to a place of its
    // own.
    if (defending() || target.kind == LineUpKind::WorldBoss) {
        confirm->hide();
        root->child("img_bg/bt_2")->pos(kLoneCloseButton);
    }
}

bool SportProtect::defending() const {
    return target.kind == LineUpKind::ArenaDefence || target.kind == LineUpKind::FactoryDefence;
}

Ref<Widget> SportProtect::heroSlot(int slot) const {
    return root->child<Widget>("img_bg/icon_" + std::to_string(slot));
}

void SportProtect::draw() {
    // Defence is tested first, then the apart group; every other kind, the world boss included,
    // falls through to the last pair. These are text keys, which LANG resolves below.
    const auto [title, label] = defending() ? std::pair("SPORT_PROTECT_TITLE", "SPORT_PROTECT_TITLE_2")
                                : target.kind == LineUpKind::ApartGroup
                                    ? std::pair("SPORT_BATTLE_TITLE2", "SPORT_BATTLE_TITLE3")
                                    : std::pair("SPORT_BATTLE_TITLE", "SPORT_BATTLE_TITLE_2");
    root->child<Text>("img_bg/img_title/Text_1")->text(LANG(title));
    root->child<Text>("img_bg/bt_1/bt_text_1")->text(LANG(label));

    const double power = drawLineUp(root->child<Widget>("img_bg/icon_4"), kHeroScale);
    root->child<Text>("img_bg/power_num")->text(numberText(power));
}

}  // namespace korvane
