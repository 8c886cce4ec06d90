/*
 * Lays out the board from the MonopolyRow table and plays each throw as a chain of timed steps. A
 * click on the dice sends start; its reply rolls the dice and shows the face, and then moveHero
 * walks grid by grid until showTreasure opens what the landing pays. The first throw waits for
 * both the hero's entrance and the end of the treasure_info request. Positions count from 0 and
 * grid ids from 1, and the heart maps are keyed by position. The grids must be laid before the
 * hero, since his position is limited by grid_count.
 */
#include "app/module/richman/RichmanLayer.h"

#include "app/comm/Bounds.h"
#include "app/comm/Fees.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/csv/rows/MercenaryRow.h"
#include "app/csv/rows/MonopolyRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/Router.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/ArmatureHelper.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/helper/ui/FileHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/MusicHelper.h"
#include "app/helper/ui/ParticleHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/hints/guide/GuideManager.h"
#include "app/module/richman/RichmanCard.h"
#include "app/module/richman/RichmanDialog.h"
#include "app/module/richman/RichmanTrack.h"
#include "app/net/MsgCenter.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/system/Hear.h"
#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;

constexpr int kTutorialStep = 139;
constexpr int kStartReward = 1;
constexpr double kHeroLower = 20;
// Within panel_icon the order from back to front is grids (200 less their row, from
// richman::gridZ), glows, dust, hero. The mask and the rolling dice are children of the layer
// itself, so their numbers do not compete with these.
constexpr int kHeroZ = 300;
constexpr int kPathZ = 200;
constexpr int kDustZ = 210;
constexpr int kMaskZ = 1000;
constexpr int kFaceZ = 1001;
constexpr int kShownHearts = 6;
constexpr double kHeartGap = 10;
constexpr double kHeartRise = 8;
constexpr double kIconScale = 0.6;
constexpr double kIconPulse = 0.7;
constexpr double kStepSeconds = 0.3;
constexpr double kPathSpeed = 200;
constexpr double kDustSpeed = 300;
constexpr double kHeroSpeed = 1.5;
constexpr auto kStand = "stand_090_01";
constexpr auto kIdle = "stand_090_02";
constexpr auto kRun = "run_090_01";
constexpr int kIdleChance = 10;

/// A run along points at a steady speed, for ever.
Action alongPoints(const std::vector<Vec2>& points, double speed) {
    std::vector<Action> steps;
    for (std::size_t i = 1; i < points.size(); ++i) {
        // Time follows distance, so long and short legs look equally fast: 100 points at a speed
        // of 200 take 0.5 s.
        steps.push_back(act::moveTo((points[i] - points[i - 1]).length() / speed, points[i]));
    }
    // Without the jump back to the start, the next lap would cut straight from the last point to
    // the second.
    steps.push_back(act::call([start = points.front()](Node& node) { node.pos(start); }));
    return act::forever(act::sequence(std::move(steps)));
}

/// Keeps a node as far from the screen's lower corner as the layout puts it from the design's, so that on a wider
/// screen it still stands in the corner.
void dockToCorner(Ref<Node> node, Size design, bool right) {
    const auto box = node->box();
    helper::layout::align(node, right ? "rb" : "lb", {right ? design.width - box.right() : box.x, box.y});
}

}  // namespace

RichmanLayer::RichmanLayer(CardCallback callback)
    : card_callback(std::move(callback)),
      treasure_info(this, MONOPOLY_TREASURE_INFO,
                    [this](const ConfigMsg_pb::MissionRewardList& pick) { onMonopolyCardResp(pick); }),
      start(this, MONOPOLY_START,
            [this](const ConfigMsg_pb::MissionRewardList& rewards) { onMonopolyStartResp(rewards); }),
      buy(this, MONOPOLY_BUY, [this](const Base_pb::Int32Value&) { onMonopolyBuyResp(); }),
      hearts(this, MONOPOLY_INFO),
      give_up(this, MONOPOLY_TREASURE_SELECT) {
    name("RichmanLayer");
    root = Layouts::loadJson(*this, "Richman.csb");
    panel_icon = root->child<Node>("panel_icon");
    dice = root->child<Widget>("dice");
    dockToCorner(dice, root->size(), true);
    dockToCorner(root->child("img_times_bg"), root->size(), true);
    dockToCorner(root->child("img_time_bg"), root->size(), false);
    dice_pos = dice->pos();
    dice->touchable(false);
    dice->onTouch(ClickServices::commClickHandler(this, &RichmanLayer::onDiceClick));
    // A reply that never comes, or a refusal, still lets the board be played.
    treasure_info.onFailure([this](RequestEnd) { onMonopolyCardResp({}); });
    // A failed throw leads to no walk, whose end would otherwise unlock the dice.
    start.onFailure([this](RequestEnd) { resetDice(); });

    dice_mask = make<PopupLayer>();
    dice_mask->hide();
    addChild(dice_mask, kMaskZ);

    initGrids();
    initPlayer();
    showTimes(state::player().monopoly_remain_times());
    runtime().scheduler.every(this, 1, [this] {
        if (state::player().monopoly_remain_times() != last_set_times) {
            showTimes(state::player().monopoly_remain_times());
        }
    });
    const auto give_time = root->child<Text>("img_time_bg/remain_time");
    give_time->setRich(LANG("MONOPOLY_GIVE_TIME"));
    runtime().scheduler.every(this, 10, [give_time] {
        const auto flame = helper::particle::create("particle/ui/green_fire_right", {.auto_remove = false});
        const auto box = give_time->size();
        flame->pos(box.width, box.height / 2);
        give_time->addChild(flame);
        flame->run(act::sequence({act::moveTo(3, {-150, box.height / 2}), act::remove()}));
    });
    // By then the grids have popped in: the last of 26 starts at 0.3 + 0.03 * 25 = 1.05 s and is
    // done at 1.25 s.
    runtime().scheduler.after(this, 2, [this] { showPathEffect(); });
}

void RichmanLayer::onEnter() {
    Layer::onEnter();
    hear<Base_pb::Int32IDValueArray>(MONOPOLY_INFO, this, &RichmanLayer::onMonopolyInfoResp);
    hearts.send();
    treasure_info.send();
    if (state::guide().checkGuide(kTutorialStep) == kTutorialStep) {
        state::guide().makeMask(*this, dice, {.delay = 0.1, .is_last = true});
    }
}

// Rows without a cell on the track or a widget in the layout are passed over and not counted, so
// grid_count is the number of grids actually placed. The rest of the board takes it as the length
// of a lap.
void RichmanLayer::initGrids() {
    for (const auto& row : csvAll<MonopolyRow>()) {
        const auto cell = richman::cellOf(row.id());
        const auto grid = panel_icon->child<Widget>(fmt::format("grid{}", row.id()));
        if (!cell || !grid) continue;
        ++grid_count;
        grid->pos(richman::gridPoint(*cell));
        grid->zOrder(richman::gridZ(*cell));
        if (!row.description().empty()) bubble(grid, BubbleContent{.text = row.description()});
        grid->scale(0).run(act::sequence({act::delay(0.3 + 0.03 * (row.id() - 1)), act::scaleTo(0.2, 1)}));
        const auto size = grid->size();
        if (row.type() > 0) {
            // A positive type is the boss's full number of hearts. Both maps start with it, so he
            // counts as whole until the server says otherwise; grid 5 is stored under 4.
            boss_origin_hps[row.id() - 1] = boss_hps[row.id() - 1] = row.type();
            const auto width = make<Sprite>("ui/public/heart_pink.png")->size().width;
            // Centres the row: 3 hearts 40 wide with the gap of 10 start 2 * 50 / 2 = 50 left of
            // the middle.
            const double first = size.width / 2 - (row.type() - 1) * (width + kHeartGap) / 2;
            for (int heart = 1; heart <= row.type(); ++heart) {
                const auto picture = make<Image>("ui/public/heart_pink.png");
                // showHearts finds the pictures again by these names, which must run from 1
                // without a gap.
                picture->name(fmt::format("heart{}", heart));
                picture->anchor(0.5, 0).pos(first + (heart - 1) * (width + kHeartGap), size.height + kHeartRise);
                grid->addChild(picture);
            }
        } else if (const auto icon = row.icon() + ".png"; !row.icon().empty() && helper::file::isExist(icon)) {
            const auto picture = make<Sprite>(icon);
            picture->name("icon").scale(kIconScale).pos(size.width / 2, size.height / 2);
            grid->addChild(picture);
            picture->run(act::sequence({act::delay(1), act::forever(act::sequence({act::scaleTo(1.5, kIconPulse),
                                                                                   act::scaleTo(1.5, kIconScale)}))}));
        }
        if (config().platform == Platform::Desktop) {
            const auto id = make<Text>(std::to_string(row.id()));
            // Outlined as an icon's count, so that it reads on the start grid's orange too.
            id->fontSize(18).outline(Outline{COLOR_STROKE}).color(COLOR_GREEN);
            id->anchor(0, 0).pos(4, 2);
            grid->addChild(id);
        }
    }
}

// Two glows run round the track, one along each edge.
void RichmanLayer::showPathEffect() {
    // Grid 2 is where the way comes from, so the first cell outlined is grid 3; with 26 grids, 26
    // steps end on grid 2 again and close the lap.
    const auto outline = richman::createPath(2, grid_count);
    // The right edge is turned round, so the two glows run in opposite directions.
    for (auto edge : {outline.left, std::vector<Vec2>(outline.right.rbegin(), outline.right.rend())}) {
        if (edge.size() < 2) continue;
        const auto glow = helper::particle::create("particle/ui/richman_path", {.auto_remove = false});
        glow->pos(edge.front());
        panel_icon->addChild(glow, kPathZ);
        glow->run(alongPoints(edge, kPathSpeed));
    }
}

Ref<Node> RichmanLayer::gridAt(int position) const {
    return panel_icon->child<Node>(fmt::format("grid{}", position + 1));
}

Vec2 RichmanLayer::getGridPos(int position) const {
    return gridAt(position)->pos() - Vec2(0, kHeroLower);
}

void RichmanLayer::initPlayer() {
    // Keeps the stored position on the board: with 26 grids, 30 becomes 25. The inner max keeps
    // the upper bound from falling below 0 when no grid was placed, a range that std::clamp does
    // not allow.
    cur_hero_position = std::clamp(state::player().monopoly_position(), 0, std::max(0, grid_count - 1));
    hero = panel_icon->child("hero");
    const auto row = csv<MercenaryRow>(state::player().hero_id());
    // Each finished loop of the stand has a 1 in 10 chance of one round of the idle, whose end
    // brings back the stand. Both checks name their movement, so the loops of the run never break
    // off into the idle.
    hero_body =
        row ? helper::armature::createByName(row->resource_name(),
                                             {[this](Armature& body, MovementEvent event, const std::string& movement) {
                                                 if (event == MovementEvent::LoopComplete && movement == kStand &&
                                                     runtime().random.between(1, kIdleChance) == 1) {
                                                     body.play(kIdle, false);
                                                 } else if (event == MovementEvent::Complete && movement == kIdle) {
                                                     body.play(kStand, true);
                                                 }
                                             }})
            : Ref<Armature>();
    if (hero_body) {
        hero_body->speed(hero_body->speed() * kHeroSpeed).play(kStand, true);
        hero->addChild(hero_body);
    } else if (row) {
        // A hero without a figure still stands on the board, by his portrait.
        const auto portrait = make<Sprite>(helper::logic::getHeroPath(row->pic()));
        portrait->anchor(0.5, 0);
        hero->addChild(portrait);
    }
    hero->pos(getGridPos(cur_hero_position));
    hero->zOrder(kHeroZ);
    // The entrance stretches the figure the way it faces, so that it keeps the face of its place.
    const double face = richman::facesLeft(cur_hero_position) ? -1 : 1;
    hero->opacity(0).scale(0.2 * face, 1.6);
    // The entrance counts as done after 0.8 + 0.3 = 1.1 s; the blinking that follows does not hold
    // up the dice.
    hero->run(act::sequence({act::delay(0.8), act::spawn({act::scaleTo(0.3, face, 1), act::fadeIn(0.3)}),
                             act::call([this] { onHeroArmatureEnd(); }), act::blink(0.8, 4)}));
}

// One half of the gate for the first throw; onMonopolyCardResp is the other. Each sets its flag
// and unlocks the dice if the other's is already set, so either order works.
void RichmanLayer::onHeroArmatureEnd() {
    init_done = true;
    if (card_resp_done) resetDice();
}

// The running action is stopped and the place restored before a new bob begins, so repeated calls
// neither pile up bobs nor shift the dice.
void RichmanLayer::resetDice() {
    if (hero_body) hero_body->play(kStand, true);
    dice->stop().scale(1).pos(dice_pos).touchable(true);
    dice->run(act::bob(0.25, {0, 15}));
    dice_mask->hide();
}

void RichmanLayer::showTimes(int times) {
    last_set_times = times;
    root->child<Text>("img_times_bg/remain_times")->setRich(LANG("MONOPOLY_REMAIN_TIMES", {{"num", times}}));
}

void RichmanLayer::onDiceClick() {
    const auto& player = state::player();
    if (player.monopoly_remain_times() > 0) {
        // Locked until resetDice, at the end of the walk or on failure, so that one throw is sent
        // at a time. The place is restored because the bob may stop midway.
        dice->stop().scale(1).pos(dice_pos).touchable(false);
        start.send();
        return;
    }
    const int price = Comm_MonopolyBuyPoint(nextOf(player.monopoly_buy_times()));
    helper::pop::alert(LANG("MONOPOLY_BUY_DICE", {{"num", price}}),
                       {owned(this, [this] { buy.send(); }), LANG("LEAGUE_SURE")}, {{}, LANG("LEAGUE_CANCEL")});
}

void RichmanLayer::onMonopolyBuyResp() {
    // Runs the click again with the new count: a throw now in hand is made at once, without a
    // second click, and with still none the offer comes back.
    onDiceClick();
}

// A list with entries is opened as a restored pick; an empty one, as on failure, just frees the
// dice. While the hero is still entering, the unlocking is left to onHeroArmatureEnd.
void RichmanLayer::onMonopolyCardResp(const ConfigMsg_pb::MissionRewardList& pick) {
    card_resp_done = true;
    if (pick.list_size() > 0) {
        if (init_done) resetDice();
        showCard(pick, true);
    }
    if (init_done) resetDice();
}

void RichmanLayer::onMonopolyStartResp(const ConfigMsg_pb::MissionRewardList& rewards) {
    helper::music::playSound("shaizi");
    const int to = std::clamp(state::player().monopoly_position(), 0, std::max(0, grid_count - 1));
    const int times = state::player().monopoly_remain_times();
    // The number thrown is not read from the reply but worked out from where the hero stands and
    // where the player's state puts him, so the state must already hold the new position.
    const int steps = richman::stepsBetween(cur_hero_position, to, grid_count);
    dice_mask->show();

    const auto center = Vec2(size().width / 2, size().height / 2);
    const auto rolling = helper::component::addAnimation(this, "dice", {.z = kFaceZ});
    rolling->name("dice_roll").pos(dice->pos());
    if (const auto sparks = helper::particle::create("particle/ui/richman_dice")) {
        sparks->pos(rolling->size().width / 2, rolling->size().height / 2);
        rolling->addChild(sparks);
    }
    // Moves for 0.1 s and shakes 9 times for 0.1 s, so the roll ends just as the timer below shows
    // the face at 1 s. Each shake is measured from the centre, which keeps the dice from wandering
    // off.
    rolling->run(act::sequence({act::moveTo(0.1, center),
                                act::repeat(act::sequence({act::delay(0.1), act::call([center](Node& node) {
                                                               node.pos(center +
                                                                        Vec2(runtime().random.between(-20, 20),
                                                                             runtime().random.between(-40, 40)));
                                                           })}),
                                            9),
                                act::remove()}));
    // The rewards are captured by value, since the reference passed in need not outlive this call.
    runtime().scheduler.after(this, 1, [this, steps, times, rewards, center] {
        const auto picture = fmt::format("ui/richman/dice_point_{}.png", steps);
        Ref<Node> face;
        if (helper::file::isExist(picture)) {
            face = make<Sprite>(picture);
        } else {
            face = make<Text>(std::to_string(steps));
            face.as<Text>()->fontSize(64);
        }
        face->name("dice_face").pos(center);
        addChild(face, kFaceZ);
        face->run(act::sequence({act::delay(0.5), act::remove()}));
        runtime().scheduler.after(this, 0.5, [this, steps, times, rewards] {
            dice_mask->hide();
            showTimes(times);
            // The dust must be laid before moveHero, which advances cur_hero_position at once;
            // after it the dust would start one grid too far.
            showPath(cur_hero_position, steps);
            if (hero_body) hero_body->play(kRun, true);
            moveHero(steps, rewards);
        });
    });
}

void RichmanLayer::showPath(int from, int steps) {
    if (steps <= 0) return;
    // The dust runs over the grids themselves, where the hero walks a little below them.
    const auto dust = helper::particle::create("particle/ui/richman_dust", {.auto_remove = false});
    dust->name("dust").pos(gridAt(from)->pos());
    panel_icon->addChild(dust, kDustZ);
    std::vector<Action> legs;
    auto at = from;
    auto point = dust->pos();
    for (int step = 0; step < steps; ++step) {
        at = richman::nextPosition(at, grid_count);
        const auto next = gridAt(at)->pos();
        // The dust keeps a steady speed where the hero takes 0.3 s for every grid: a cell width of
        // 107 costs it about 0.36 s, a cell height of 66 just 0.22 s.
        legs.push_back(act::moveTo((next - point).length() / kDustSpeed, next));
        point = next;
    }
    legs.push_back(act::remove());
    dust->run(act::sequence(std::move(legs)));
}

void RichmanLayer::changeHeroFace() {
    if (hero) hero->scaleX(richman::facesLeft(cur_hero_position) ? -1 : 1);
}

// Walks one grid per call and makes the next call when the move ends: with 3 steps it moves three
// times, and the fourth call, with 0, unlocks the dice and opens the rewards. The hero turns
// before the position advances, so during a move he faces as the grid he leaves demands.
void RichmanLayer::moveHero(int steps, const ConfigMsg_pb::MissionRewardList& rewards) {
    changeHeroFace();
    if (steps <= 0) {
        resetDice();
        return showTreasure(rewards);
    }
    // Advanced before the move is played, so heroPosition() already gives the grid he is heading
    // for.
    cur_hero_position = richman::nextPosition(cur_hero_position, grid_count);
    if (cur_hero_position == 0) {
        const auto start_grid = gridAt(0);
        // This happens in passing as well as on landing. One burst comes halfway through the 0.3 s
        // step, the other 0.15 s after it ends.
        for (const double at : {0.15, 0.45}) {
            runtime().scheduler.after(start_grid.get(), at, [start_grid] {
                if (const auto glow = helper::particle::create("particle/ui/richman_start")) {
                    glow->pos(start_grid->size().width / 2, start_grid->size().height / 2);
                    start_grid->addChild(glow);
                }
            });
        }
    }
    hero->run(act::sequence({act::moveTo(kStepSeconds, getGridPos(cur_hero_position)),
                             act::call([this, steps, rewards] { moveHero(steps - 1, rewards); })}));
}

void RichmanLayer::showTreasure(ConfigMsg_pb::MissionRewardList rewards) {
    const int p = cur_hero_position;
    const bool boss = boss_origin_hps.contains(p);
    // A boss opens his dialog even without rewards; an ordinary grid with nothing to pay opens
    // none.
    if (!boss && rewards.list_size() == 0) return;
    const auto row = csv<MonopolyRow>(p + 1);
    if (row && row->sequential_open() != 0) {
        // On a grid that opens the card pick, entries with rate 1 are shown in the dialog first
        // and the others become the cards. Rates 1, 5 and 5 give one entry in the dialog, then two
        // cards.
        ConfigMsg_pb::MissionRewardList passed;
        ConfigMsg_pb::MissionRewardList cards;
        for (const auto& entry : rewards.list()) *(entry.rate() == kStartReward ? passed : cards).add_list() = entry;
        if (passed.list_size() == 0) return showCard(cards, false);
        Router::openPopup<RichmanDialog>(passed, std::nullopt, 0,
                                         owned(this, [this, cards] { showCard(cards, false); }));
        return;
    }
    const auto full = boss ? std::optional(boss_origin_hps.at(p)) : std::nullopt;
    // Taken from the map as it stands; the dialog then asks for new counts through hearts, and
    // that reply updates the map.
    const int before = boss ? boss_hps.at(p) : 0;
    Router::openPopup<RichmanDialog>(rewards, full, before, Answer<void()>{}, hearts.through());
}

void RichmanLayer::showCard(const ConfigMsg_pb::MissionRewardList& cards, bool restore) {
    Router::openPopup<RichmanCard>(cards, restore, give_up.through(), owned(this, [this] {
                                       if (card_callback) card_callback(false);
                                   }));
    if (card_callback) card_callback(true);
}

void RichmanLayer::onMonopolyInfoResp(const Base_pb::Int32IDValueArray& list) {
    // An empty list puts every boss back at full. Otherwise just the bosses named change and the
    // others keep their last count: id 5 with value 2 sets the boss at position 4 to 2.
    if (list.array_size() == 0) {
        boss_hps = boss_origin_hps;
    } else {
        for (const auto& entry : list.array()) {
            // The grids count from 1; the server's id may be any number.
            if (entry.id() >= 1 && boss_hps.contains(entry.id() - 1)) boss_hps[entry.id() - 1] = entry.value();
        }
    }
    showHearts();
}

void RichmanLayer::showHearts() {
    for (const auto& [position, left] : boss_hps) {
        const auto grid = gridAt(position);
        // Grey is set both ways, so a boss who is full again gets his colour back: with 2 left of
        // 3, hearts 1 and 2 stay coloured and the third is greyed. The loop ends at the first
        // heart the grid lacks.
        for (int heart = 1; heart <= kShownHearts; ++heart) {
            const auto picture = grid->child(fmt::format("heart{}", heart));
            if (!picture) break;
            gray(picture, left < heart);
        }
    }
}

}  // namespace korvane
