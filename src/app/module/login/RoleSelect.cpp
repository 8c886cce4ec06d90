/*
 * Lets the player pick a hero and asks the server to create the role. The constructor fills `bays`
 * with touch switched off, and `initShow` adds the figures and raises the doors, which opens the
 * bays and at last the start button. A choice lowers the chosen hero's door with the figure on it
 * and raises the previous one. The index in `bays` ties this together: `cur_index`, the touch
 * handlers and the numbered layout names all count by it.
 */
#include "app/module/login/RoleSelect.h"

#include "app/Ui.h"
#include "app/config/Config.h"
#include "app/config/GameConfig.h"
#include "app/csv/CSVTables.h"
#include "app/csv/rows/MercenaryRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/Net.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/AnimationHelper.h"
#include "app/helper/ui/ArmatureHelper.h"
#include "app/helper/ui/MusicHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/net/MsgCenter.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/logic/Login.pb.h"

namespace korvane {
namespace {

constexpr auto kIdle = "stand_090_01";
constexpr auto kFlourish = "stand_090_02";
constexpr auto kFire = "role_select_fire";
constexpr double kFlourishChance = 0.1;
constexpr double kFigureSpeed = 1.5;
constexpr double kFigureScale = 1.7;
constexpr double kDoorSeconds = 0.3;
constexpr int kPartnerId = 1;

// Keeps a figure moving by itself: a flourish that ends goes back to the looping idle, and an idle
// event other than a start has one chance in ten of beginning a flourish, which plays once.
void onHeroArmatureEnd(Armature& figure, MovementEvent event, const std::string& movement) {
    if (event == MovementEvent::Start) return;
    if (movement == kFlourish) {
        figure.play(kIdle, true);
    } else if (runtime().random.chance(kFlourishChance)) {
        figure.play(kFlourish, false);
    }
}

Ref<Armature> preloadArmature(const MercenaryRow& hero, Ref<Node> door) {
    const auto figure = helper::armature::createByName(hero.resource_name(), {.on_movement = onHeroArmatureEnd});
    figure->speed(figure->speed() * kFigureSpeed).play(kIdle, true);
    // Hidden and fixed to the door, the figure rides along with it, and `onRoleClick` only has to
    // show it.
    figure->name("figure").pos(door->size().width / 2 - 10, 75).scale(kFigureScale).hide().addTo(door, 10);
    helper::armature::changeWeapon(figure, hero.gun_lord());
    return figure;
}

/// The right-to-left edition's heroes answer the choice in one of two takes.
std::string doorSound(const std::string& name) {
    return ISLEFT() ? name : fmt::format("{}-{}", name, runtime().random.between(1, 2));
}

// Pictures count from 1 and bays from 0, so bay 0 has "#ui/roleselect/p1a.png" when chosen and
// "#ui/roleselect/p1b.png" when not.
std::string dockPicture(std::size_t index, bool chosen) {
    return fmt::format("#ui/roleselect/p{}{}.png", index + 1, chosen ? 'a' : 'b');
}

}  // namespace

RoleSelect::RoleSelect(std::string account, int zone_id) : account(std::move(account)), zone_id(zone_id) {
    name("RoleSelect");
    main_node = Layouts::loadJson(*this, "RoleSelect.csb");
    init();
    btn_start = main_node->child<Button>("btn_start");
    btn_start->onTouch(ClickServices::commClickHandler(this, &RoleSelect::onBtnStart, {.click_sound = "car-break"}));
    btn_start->touchable(false);
    helper::action::scalePop(main_node);
}

void RoleSelect::init() {
    for (const int hero_type : GameConfig::THREE_OPENS) {
        // The size before the push is this bay's index: with two bays stored it is 2, and the
        // names are "panel3", "dock3" and "name3".
        const auto index = bays.size();
        const auto numbered = [&](std::string_view stem) { return fmt::format("{}{}", stem, index + 1); };
        const auto hero = csv<MercenaryRow>(hero_type);
        const auto panel = main_node->child<Widget>(numbered("panel"));
        panel->child<Image>("half")->texture(fmt::format("half/{}.png", hero.pic()));
        panel->child<Image>("card/img_trait")->texture(fmt::format("ui/font/{}", hero.characteristic()));
        panel->child<Text>("card/label_profile")->setRich(hero.desc());
        // The name plate under the bay chooses its hero as the bay does.
        const auto dock = main_node->child<Image>(numbered("dock"));
        for (const auto& chooser : {panel, dock.as<Widget>()}) {
            chooser->onTouch([this, index](const TouchEvent& event) {
                if (event.phase == TouchPhase::Ended) onRoleClick(index);
            });
            chooser->touchable(false);
        }
        const auto name = main_node->child<Text>(numbered("name"));
        name->text(hero.name()).hide();
        bays.push_back({.hero_type = hero_type,
                        .panel = panel,
                        .door = panel->child("door"),
                        .dock = dock,
                        .name = name,
                        .lowered = panel->child("door")->pos()});
    }
}

void RoleSelect::onEnter() {
    helper::pop::waiting(false);
    perform([this] { initShow(); }, 0.3);
    // A failure takes back the signal that `onBtnStart` sent, and the layer stays up.
    create_player.onFailure([this](RequestEnd) { awaiting_server.emit(false); });
}

void RoleSelect::initShow() {
    // Made once in advance, so that its first use does not stall.
    helper::animation::createByName(kFire);
    for (std::size_t index = 0; index < bays.size(); ++index) {
        auto& bay = bays[index];
        bay.figure = preloadArmature(csv<MercenaryRow>(bay.hero_type), bay.door);
        bay.name->show();
        // Doors start 0.1 seconds apart: the bay at index 2 waits 0.2 and is up at 0.5. A bay
        // takes touches only once its door is up, and the last door also frees the start button.
        const auto on_raised = [this, index] {
            bays[index].panel->touchable(true);
            bays[index].dock->touchable(true);
            if (index + 1 == bays.size()) btn_start->touchable(true);
        };
        bay.door->run(act::sequence({act::delay(0.1 * static_cast<double>(index)),
                                     act::moveTo(kDoorSeconds, bay.raised()), act::call(on_raised)}));
    }
}

void RoleSelect::onRoleClick(std::size_t index) {
    if (cur_index == index) return;
    if (cur_index) {
        const auto& last = bays[*cur_index];
        last.dock->texture(dockPicture(*cur_index, false));
        // The stop also drops an `onDoorDown` still to come, so a bay left before its door lands
        // gives no fire or sound. The figure is hidden only after the door is up, as it is in view
        // until then.
        last.door->stop().run(act::sequence(
            {act::moveTo(kDoorSeconds, last.raised()), act::call([figure = last.figure] { figure->hide(); })}));
    } else {
        for (const auto& bay : bays) gray(bay.panel->child("half"));
    }

    cur_index = index;
    const auto& bay = bays[index];
    bay.dock->texture(dockPicture(index, true));
    // If this door is still rising from an earlier choice, the stop below also cancels the hiding
    // at its end, which would otherwise take the figure away.
    bay.figure->show();
    helper::music::playSound("door_draw");
    // A door that is still moving would add its motion to the new one.
    bay.door->stop().run(
        act::sequence({act::moveTo(kDoorSeconds, bay.lowered), act::call([this, index] { onDoorDown(bays[index]); })}));
}

void RoleSelect::onDoorDown(const Bay& bay) {
    constexpr Vec2 kInset{50, -10};
    for (const bool left : {true, false}) {
        // On a door 300 wide the fires stand at 50 and 250, the left one mirrored. They are added
        // to `main_node`, not to the door, so the point goes through world coordinates.
        const Vec2 corner{left ? kInset.x : bay.door->size().width - kInset.x, kInset.y};
        const auto fire = helper::animation::createByName(kFire, {.end_action = act::remove()});
        fire->flipX(left).pos(main_node->toLocal(bay.door->toWorld(corner))).addTo(main_node);
    }
    helper::music::playSound(doorSound(csv<MercenaryRow>(bay.hero_type).pic()));
}

void RoleSelect::onBtnStart() {
    // The button works before a hero is chosen, and the index is read just below, so an empty
    // choice has to leave here.
    if (!cur_index) return helper::pop::message(LANG("SELECT_HERO_FIRST"));
    LogicMsg_pb::CreatePlayer request;
    request.set_hero_id(bays[*cur_index].hero_type);
    request.set_account(account);
    request.set_partner_id(kPartnerId);
    request.set_name("");
    if (create_player.send(request)) awaiting_server.emit(true);
}

void RoleSelect::onCreatePlayerResp() {
    // The login comes before the removal, as it reads members of the layer.
    net().login(account, zone_id, false);
    removeFromParent();
}

}  // namespace korvane
