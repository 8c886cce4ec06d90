/*
 * Builds the settings pop-up: volume sliders, the button to the control editor, one for the user
 * centre where the SDK offers it, and an assistant switch on iOS if the configuration asks for it.
 * The handlers of the volumes and of that switch take effect at once and write to the profile, so
 * there is no confirming step. The on and off states of music and sound are shared with the music
 * helper through its state.
 */
#include "app/module/setting/SettingLayer.h"

#include "app/component/SlideSwitch.h"
#include "app/config/Config.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/Profile.h"
#include "app/face/Router.h"
#include "app/global/profile/GameProfile.h"
#include "app/helper/links/SettingArgs.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/MusicHelper.h"
#include "app/system/sdk/SdkHelper.h"
#include "engine/base/Log.h"
#include "engine/widget/Button.h"
#include "engine/widget/Slider.h"
#include "native/NativePart.h"

namespace korvane {

namespace {

namespace music = helper::music;

void onSliderMusic(double percent) {
    audio().musicVolume(percent / 100);
    profile().setMusicVol(percent);
    const bool on = percent > 0;
    // The exchange stores the new state and returns the old one, so music starts or stops only
    // when the volume crosses zero. Going from 40 to 0 stops it and from 0 to 5 starts last_music
    // again, while 40 to 60 changes just the volume.
    if (std::exchange(music::state().MUSIC_ON, on) == on) return;
    profile().setMusicOn(on);
    if (on) {
        music::playMusic(music::state().last_music, true);
    } else {
        music::stopMusic();
    }
}

void onSliderEffect(double percent) {
    audio().effectsVolume(percent / 100);
    profile().setSoundVol(percent);
    const bool on = percent > 0;
    if (std::exchange(music::state().SOUND_ON, on) == on) return;
    profile().setSoundOn(on);
    // Reaching zero cuts off the sounds that are playing; unlike music, nothing is started again
    // when the volume comes back.
    if (!on) music::stopAllSounds();
}

void setUpVolume(Ref<Slider> slider, double stored, void (*apply)(double percent)) {
    apply(stored);
    slider->percent(stored);
    // Connected last, so that putting the slider at its stored place cannot run apply a second
    // time.
    slider->changed.connect(slider, apply);
}

void onSliderXiaoji(bool on) {
    profile().setXiaojiZhushouOn(on);
    native().cpp_XJZS_isOn(on);
}

void addAssistantSwitch(Node& panel) {
    const bool on = profile().getXiaojiZhushouOn();
    panel.show().add<SlideSwitch>(on, onSliderXiaoji)->name("slider_xiaoji").pos(125, 10);
    // The native side is told the stored state when the pop-up opens, not only when the switch is
    // moved.
    native().cpp_XJZS_isOn(on);
}

void omBtnUserCenter() {
    log::info("user center");
    helper::sdk::userCenterEnter();
}

}  // namespace

SettingLayer::SettingLayer() : PopupLayer({.closable = true}) {
    name("SettingLayer");
    const auto panel = Layouts::loadJson(*this, "SettingLayer.csb")->child("img_bg");
    setUpVolume(panel->child<Slider>("slider_music"), profile().getMusicVol(), onSliderMusic);
    setUpVolume(panel->child<Slider>("slider_effect"), profile().getSoundVol(), onSliderEffect);
    panel->child<Button>("btn_close")->onTouch(ClickServices::commCloseHandler(this));

    const auto oper = panel->child<Button>("btn_oper");
    const auto user_center = panel->child<Button>("btn_my");
    oper->onTouch(ClickServices::commClickHandler(this, &SettingLayer::onBtnOper));
    user_center->onTouch(ClickServices::commClickHandler(this, omBtnUserCenter)).visible(helper::sdk::userCenter());
    // The two buttons are laid out as a pair only when both show; otherwise the editor's button
    // keeps its place from the layout file.
    if (user_center->visible()) helper::layout::link(helper::layout::LinkMode::Center, 0, 30, {user_center, oper});

    helper::layout::addChildCenter(panel->child("panel_fire"), make<SlideSwitch>()->name("slider_fire"));
    if (config().game.SHOW_XIAOJI_SETTING && config().platform == Platform::Ios) {
        addAssistantSwitch(*panel->child("xiaojiPanel"));
    }
    helper::action::scalePop(panel);
}

void SettingLayer::onBtnOper() {
    // This pop-up goes first, so the editor does not open on top of it.
    removeFromParent();
    Router::openPopup(OperateSettingArgs{});
}

}  // namespace korvane
