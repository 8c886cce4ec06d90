/*
 * Queues the lines of a dialogue and owns the single layer that shows them. showDailog() adds a
 * hidden layer to the current scene and reveals it a moment later; from then on the layer reads
 * the front line, asks for a side and deletes the line when it is done. Entering another scene, or
 * destroying the manager, removes the layer.
 */
#include "app/hints/guide/DialogManager.h"

#include "app/face/Router.h"
#include "app/global/GlobalObj.h"
#include "app/hints/guide/DialogLayer.h"
#include "app/hints/guide/GuideLayer.h"

namespace korvane {
namespace {

constexpr double kShowDelay = 0.02;

}  // namespace

DialogManager::DialogManager() {
    // The new scene asks whether a dialogue is open before the old one has left the stage.
    Router::enteringScene().connect(this, [this](const Router::NamedScene&) { cleanDialogLayer(); });
}

DialogManager::~DialogManager() {
    cleanDialogLayer();
}

void DialogManager::showDailog() {
    const auto scene = Router::getCurScene().scene;
    if (half_say_list.empty() || !scene) return;
    const auto layer = getDialogLayer();
    layer->hide().addTo(scene);
    layer->perform(owned(this,
                         [this, layer] {
                             layer->show().zOrder(kGuideZ);
                             // takeSide() flips the side for a new speaker, so starting from
                             // Second puts that speaker on First.
                             last_pos = Side::Second;
                             is_dialoging = true;
                             layer->makeDialog();
                         }),
                   kShowDelay);
}

Ref<DialogLayer> DialogManager::getDialogLayer() {
    cleanDialogLayer();
    const auto layer = make<DialogLayer>();
    layer->events().connect(this, [this, layer](NodeEvent event) {
        // The cleanup of a layer that has already been replaced must not clear the state of its
        // successor.
        if (event != NodeEvent::Cleanup || layer != dialog_layer) return;
        dialog_layer = nullptr;
        is_dialoging = false;
    });
    dialog_layer = layer;
    return layer;
}

void DialogManager::cleanDialogLayer() {
    // The field is emptied before the removal, so the cleanup handler no longer matches and does
    // nothing.
    if (const auto layer = std::exchange(dialog_layer, nullptr)) layer->removeFromParent();
    is_dialoging = false;
}

std::optional<cells::Speech> DialogManager::cur_hero_content() const {
    if (half_say_list.empty()) return std::nullopt;
    return half_say_list.front();
}

void DialogManager::delete_cur_content() {
    if (!half_say_list.empty()) half_say_list.pop_front();
}

DialogManager::Side DialogManager::takeSide(int speaker_id) {
    // After a start on Second, the new speakers 7, 7, 9 get First, First, Second.
    if (speaker_id != last) last_pos = last_pos == Side::First ? Side::Second : Side::First;
    last = speaker_id;
    return last_pos;
}

DialogManager& state::dialog() {
    return global().dialog();
}

}  // namespace korvane
