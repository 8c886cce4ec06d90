/*
 * Builds the versus screen from its layout: title, players, notices, then the entry animation. The
 * players come as a serialized message, and each gets a copy of the layout's model head in the
 * list of its side. The animation then starts from the places that the layout gives and brings
 * everything back to them.
 */
#include "app/component/loading/VSLoading.h"

#include "app/Ui.h"
#include "app/component/loading/LoadingParts.h"
#include "app/csv/rows/MercenaryRow.h"
#include "app/face/Layouts.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/ParticleHelper.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/battle/Notify.pb.h"
#include "engine/widget/ListView.h"

namespace korvane {
namespace {

constexpr int kLeftGroup = 1;
constexpr auto kLeftSide = "loading_vs_bg_1";
constexpr auto kRightSide = "loading_vs_bg_2";

void slideIn(Node& side, double from) {
    // The side is first shifted by `from` and then moved back by as much, so it ends where the
    // layout put it: with -700 it starts 700 to the left and moves 700 to the right.
    side.px(side.px() + from).run(act::ease(act::moveBy(0.3, {-from, 0}), easing::rateIn(6)));
}

void flash(Node& emblem) {
    const auto ghost = make<Sprite>("#ui/loading/loading_vs_icon.png");
    // Starts invisible, so the fades in and out make one flash of 0.2 seconds, after which the
    // ghost removes itself.
    ghost->greyFilter(GreyFilter{0.2F, 0.3F, 0.5F}).opacity(0).pos(emblem.size().center()).addTo(emblem, 9999);
    ghost->run(act::sequence({act::fadeIn(0.1), act::fadeOut(0.1), act::remove()}));
}

}  // namespace

VSLoading::VSLoading(const std::string& title, std::string_view desc, std::string_view info) {
    root = Layouts::loadJson(*this, "VSLoading.csb");
    root->child<Text>("label_title")->text(title);
    addPlayers(info);
    showNotices(*root, desc);
    playEntry();
}

void VSLoading::addPlayers(std::string_view info) {
    const auto model = root->child<Image>("img_head");
    const auto players = RESP<CommonBattle_pb::BattleHPlayerInfoList>(info);
    for (const auto& entry : players.list()) {
        const auto& player = entry.info();
        // Any group other than 1 goes to the right side.
        const bool left = player.group() == kLeftGroup;
        const auto head = clone(model);
        const auto hero = csv<MercenaryRow>(player.player_head_hero_id());
        // Without a row for the hero the head keeps the model's own frame, and the portrait path
        // is made from an empty name.
        if (hero) helper::logic::changeQualityBg(head, hero->quality());
        // The head of the left side faces the other: its frame and portrait are mirrored, its words are not.
        head->flipX(left);
        head->child<Image>("img_icon")->texture(helper::logic::getHeroPath(hero ? hero->pic() : "")).flipX(left);
        head->child<Text>("label_name")->text(player.team_name());
        head->child("label_lv")->hide();
        root->child(left ? kLeftSide : kRightSide)->child<ListView>("member_listView")->pushItem(head);
    }
    // The model can go only after the loop, since every head is cloned from it.
    model->removeFromParent();
}

void VSLoading::playEntry() {
    helper::layout::addChildCenter(root->child("comm_full_bg"), helper::particle::create("particle/ui/vs_bg_light"));
    const auto emblem = root->child("loading_vs_icon");
    // The emblem drops from three times its size to its own in 0.2 seconds, and only then flashes.
    emblem->scale(3).run(act::sequence({act::ease(act::scaleTo(0.2, 1), easing::rateIn(5)), act::call(flash)}));
    helper::particle::create("particle/ui/vs_smoke")->pos(emblem->size().center()).addTo(emblem, -1);
    slideIn(*root->child(kLeftSide), -700);
    slideIn(*root->child(kRightSide), 700);
}

}  // namespace korvane
