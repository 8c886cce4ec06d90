/*
 * Picks the tutorial step to run, keeps the steps' statuses and tells the server of each change it
 * makes to them. A check first closes the current step if it is over or out of place, then takes
 * the first candidate whose level, status, trigger and modules allow it, and starts it. Screens
 * then call makeMask() with a control, which is passed on to one overlay that is created on demand
 * and moved into each entered scene except the login. The current step, the last step with a
 * spotlight and the scene flag carry over from call to call.
 */
#include "app/hints/guide/GuideManager.h"

#include <algorithm>

#include "app/comm/Bits.h"
#include "app/config/Config.h"
#include "app/csv/rows/GuideRow.h"
#include "app/face/Router.h"
#include "app/global/GlobalObj.h"
#include "app/global/PlayerManager.h"
#include "app/hints/guide/GuideLayer.h"
#include "app/hints/guide/GuideRules.h"
#include "app/hints/guide/GuideSteps.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/logic/Player.pb.h"

namespace korvane {
namespace {

constexpr int kOpeningStep = 101;

}  // namespace

GuideManager::GuideManager() {
    Router::enteringScene().connect(this, [this](const Router::NamedScene& entered) {
        if (entered.name != "LoginScene") addGuideLayer(entered.scene);
    });
}

GuideManager::~GuideManager() {
    // A login can replace the session under a running scene, where the overlay would go on blocking.
    cleanGuideLayer();
}

std::optional<LogicMsg_pb::GuideStatus> GuideManager::getGuideInfoById(int id) const {
    const auto found = std::ranges::find(status_list->list(), id, &LogicMsg_pb::GuideStatus::guide_id);
    if (found == status_list->list().end()) return std::nullopt;
    return *found;
}

void GuideManager::setGuideInfoById(int id, GuideStatusCode status) {
    status_list.edit([&](LogicMsg_pb::GuideStatusList& list) {
        auto& entries = *list.mutable_list();
        const auto found = std::ranges::find(entries, id, &LogicMsg_pb::GuideStatus::guide_id);
        // A step that has no entry yet gets a new one, so there is one entry for an id written
        // here.
        auto& entry = found == entries.end() ? *entries.Add() : *found;
        entry.set_guide_id(id);
        entry.set_guide_status(static_cast<int>(status));
    });
}

void GuideManager::sendGuide(int id, GuideStatusCode status) {
    // The status is stored before the message goes out, so a check made right afterwards already
    // sees it.
    setGuideInfoById(id, status);
    LogicMsg_pb::GuideStatus request;
    request.set_guide_id(id);
    request.set_guide_status(static_cast<int>(status));
    global().hooks.tell(GameCmd_pb::GUIDE_SET, request);
}

GuideStatusCode GuideManager::statusOf(int id) const {
    const auto info = getGuideInfoById(id);
    // A step that the list does not mention counts as not opened.
    return info ? static_cast<GuideStatusCode>(info->guide_status()) : GuideStatusCode::UnOpen;
}

bool GuideManager::isGuideEndById(int id) const {
    return config().game.IS_SKIP_GUIDE || statusOf(id) == GuideStatusCode::End;
}

bool GuideManager::isGuideStartById(int id) const {
    const auto status = statusOf(id);
    return status == GuideStatusCode::IsOpen || status == GuideStatusCode::End;
}

std::vector<int> GuideManager::allSteps() {
    auto rows = csvAll<GuideRow>();
    // Steps with equal sort_number keep the table's order, which makes the choice between them
    // repeatable.
    std::ranges::stable_sort(rows, {}, &GuideRow::sort_number);
    std::vector<int> ids;
    for (const auto& row : rows) ids.push_back(row->guide_id());
    return ids;
}

std::optional<int> GuideManager::check(const std::vector<int>& candidates, bool any_scene) {
    // This has to be set before closeCurrentStepIfOver(), which reads it through
    // checkGuideSceneById().
    is_cheakScene = any_scene;
    if (config().game.IS_SKIP_GUIDE) return kAllSkipped;
    if (state::player().flag_skip_guide() == 1) return std::nullopt;

    closeCurrentStepIfOver();
    // Read after the closing, which may have cleared it. A step that survived is kept and the
    // candidates are not looked at.
    auto step = cur_guide;
    if (!step) {
        const auto due = std::ranges::find_if(candidates, [this](int id) { return checkGuideById(id); });
        if (due != candidates.end()) step = *due;
    }
    // A kept step passes through here too, so its IsOpen status is sent again at each check.
    if (step) startGuideById(*step);
    return step;
}

void GuideManager::closeCurrentStepIfOver() {
    if (!cur_guide) return;
    const auto row = csv<GuideRow>(*cur_guide);
    if (guide::isFulfilled(row)) return stopGuide();
    // A repeating step does not stay current from one check to the next, even in its own scene; it
    // has to be found due again.
    if (row->is_repeat() != 1 && checkGuideSceneById(*cur_guide)) return;
    // A compulsory step that is left counts as done, while an optional one goes back to UnOpen and
    // can come up again.
    sendGuide(*cur_guide, row->is_compulsory() == 1 ? GuideStatusCode::End : GuideStatusCode::UnOpen);
    cur_guide.reset();
    // Its spotlight came along with the overlay from a screen that the player has left, and points at nothing here.
    if (const auto layer = guide_layer.as<GuideLayer>()) layer->removeMask();
}

bool GuideManager::checkGuideById(int id) {
    const auto row = csv<GuideRow>(id);
    const int level = state::player().level();
    if (!row || row->appear_level() > level) return false;
    // An ended step returns only if it repeats and its end level is not passed: with end_level 30
    // it can still come at level 30, but not at 31.
    if (isGuideEndById(id) && (row->is_repeat() == 0 || row->end_level() < level)) return false;
    return guide::isTriggered(row) && checkGuideConditionById(id);
}

bool GuideManager::checkGuideConditionById(int id) {
    const int closed = state::player().game_module_close();
    // A step that names no modules passes, since none of an empty list is closed.
    return std::ranges::none_of(guide::modulesOf(id), [closed](int bit) { return hasBit(closed, bit); });
}

bool GuideManager::checkGuideSceneById(int id) const {
    return is_cheakScene || std::ranges::count(guide::scenesOf(id), Router::getCurScene().name) > 0;
}

void GuideManager::startGuideById(int id) {
    if (!csv<GuideRow>(id)) return;
    cur_guide = id;
    sendGuide(id, GuideStatusCode::IsOpen);
    // The opening step ends as soon as it starts, before the change of scene, so the city is
    // entered with no current step.
    if (id == kOpeningStep) {
        stopGuide(id);
        Router::enterScene(guide::kCity, {.kind = Transition::Kind::ShrinkGrow, .seconds = 0.3, .color = kBlack});
    }
}

void GuideManager::stopGuide(std::optional<int> id) {
    // A given id is ended in place of the current step, yet the current step is cleared as well,
    // without a status of its own being sent.
    if (const auto step = id ? id : cur_guide) sendGuide(*step, GuideStatusCode::End);
    cur_guide.reset();
}

bool GuideManager::checkOnlyDialog(std::optional<int> id) {
    return id && guide::isDialogOnly(*id);
}

std::optional<std::string_view> GuideManager::checkNextScene(std::optional<int> id) {
    const auto scenes = guide::scenesOf(id.value_or(0));
    // The list must start with the city and go on: city then store gives the store, while the city
    // alone gives nothing.
    if (scenes.size() < 2 || scenes[0] != guide::kCity) return std::nullopt;
    return scenes[1];
}

void GuideManager::makeMask(Node& parent, Ref<Node> target, const MaskOptions& options) {
    if (!target && !options.allow_nil) return;
    getGuideLayer()->makeMask(parent, std::move(target), options);
    // Written after the overlay's call, which compares the step with the previous value to decide
    // on the dialogue. Without a target the step has been ended by now, and this becomes empty.
    last_id = cur_guide;
}

bool GuideManager::isGuideNow() {
    // Asking creates the overlay if there is none.
    return getGuideLayer()->isGuide();
}

Ref<GuideLayer> GuideManager::getGuideLayer() {
    if (!guide_layer) {
        guide_layer = make<GuideLayer>();
        if (const auto scene = Router::getCurScene().scene) scene->addChild(guide_layer);
    }
    return guide_layer.as<GuideLayer>();
}

void GuideManager::addGuideLayer(Ref<Node> parent) {
    parent->addChild(getGuideLayer());
}

void GuideManager::cleanGuideLayer() {
    if (const auto layer = guide_layer.as<GuideLayer>()) {
        layer->removeMask();
        layer->removeFromParent();
    }
    guide_layer = {};
}

void GuideManager::callEndBack() {
    // Taken first, because the callback may leave another for the next dialogue.
    const auto callback = std::exchange(call_back, nullptr);
    // Outside the city the callback is dropped, not kept for later, because the exchange has
    // already emptied the field.
    if (callback && Router::getCurScene().name == guide::kCity) callback();
}

GuideManager& state::guide() {
    return global().guide();
}

}  // namespace korvane
