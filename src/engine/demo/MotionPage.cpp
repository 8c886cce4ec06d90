/*
 * Brings skeletal figures, particle systems and looping frame animations to life on one page.
 * Button clicks start a movement on a group of figures, and the figures' own movement events send
 * them back to standing and report to the player. Armature and sheet files are loaded by name just
 * before the nodes that use them are made.
 */
#include "engine/action/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/animation/FrameAnimation.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/demo/Pages.h"
#include "engine/render/PictureCache.h"
#include "engine/render/Sprite.h"
#include "engine/widget/Button.h"
#include "engine/widget/CheckBox.h"

namespace engine::demo {
namespace {

constexpr int kFrames = 12;

Ref<Armature> addFigure(const Ref<Node>& page, std::string_view name, std::string_view movement) {
    loadArmature(fmt::format("demo/{}.ExportJson", name));
    return page->child("range")->child(name)->add<Armature>(name)->play(movement);
}

void setUpFigures(Ref<Node> page, Report report) {
    const auto trooper = addFigure(page, "trooper", "stand");
    // The chopper is left out, so the buttons and check boxes below do not reach it and it keeps
    // hovering.
    const std::vector figures{trooper, addFigure(page, "hound", "stand"), addFigure(page, "tank", "stand")};
    addFigure(page, "chopper", "hover");

    const auto play = [=](std::string_view movement) {
        // Unticked first, so that a new movement does not start while the box still says pause.
        page->child<CheckBox>("check_pause")->checked(false);
        for (const auto& figure : figures) figure->play(movement);
    };
    onClick(page->child<Button>("btn_run"), [=] { play("run"); });
    onClick(page->child<Button>("btn_attack"), [=] { play("attack"); });
    onClick(page->child<Button>("btn_swap"), [=] { trooper->bonePicture("gun_1", loadPicture("demo/gun.png")); });

    for (const auto& figure : figures) {
        page->child<CheckBox>("check_fast")->toggled.connect(figure, [=](bool on) { figure->speed(on ? 2 : 1); });
        page->child<CheckBox>("check_pause")->toggled.connect(figure, [=](bool on) {
            on ? figure->pause() : figure->resume();
        });
        figure->onMovement([=](Armature& self, MovementEvent event, const std::string& movement) {
            if (event == MovementEvent::Complete) {
                self.play("stand");
                // Every figure in the list gets this listener; the check on the trooper gives one
                // report instead of three.
                if (figure == trooper) report("The attack is complete");
            } else if (event == MovementEvent::LoopComplete && movement == "run" && figure == trooper) {
                report("Completed a round of running");
            }
        });
    }
}

Ref<ParticleSystem> addParticles(const Ref<Node>& page, const std::string& name) {
    const auto stage = page->child(name + "/stage");
    const auto particles = stage->add<ParticleSystem>("demo/" + name + ".plist");
    particles->autoRemove(true).pos(stage->size().center());
    return particles;
}

void addFrames(const Ref<Node>& page, const std::string& name) {
    loadSheet("demo/" + name + ".plist");
    const auto frames = std::make_shared<FrameAnimation>(FrameAnimation::numbered(name, kFrames, 1));
    const auto stage = page->child(name + "/stage");
    stage->add<Sprite>()->pos(stage->size().center()).run(act::forever(act::animate(frames)));
}

}  // namespace

void setUpMotion(Ref<Node> page, Report report) {
    setUpFigures(page, report);
    // Only the height changes; the centre that addParticles() gave stays for x.
    addParticles(page, "flame")->py(20);
    addParticles(page, "twinkle");
    // The widget that takes the clicks also holds the stage, and each click adds one more system
    // to it.
    onClick(page->child<Widget>("fireworks"), [=] { addParticles(page, "fireworks"); });
    addFrames(page, "burst");
    addFrames(page, "orbit");
}

}  // namespace engine::demo
