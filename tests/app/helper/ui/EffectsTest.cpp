/*
 * Runs shakes, number rolls, glows, frame animations and armature figures on a scene and checks
 * both their course and what they leave behind. Most checks come in pairs around a wait: one while
 * the effect runs, one after it should have ended, so the waits must fit the durations passed in.
 * A handle to a removed node tests false, which is how the tests see that an effect has cleared
 * itself away. The last test gathers several effects in one snapshot.
 */
#include <functional>
#include <vector>

#include "app/csv/rows/AnimationRow.h"
#include "app/csv/rows/GunRow.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/AnimationHelper.h"
#include "app/helper/ui/ArmatureHelper.h"
#include "app/helper/ui/ParticleHelper.h"
#include "app/helper/ui/UnitDisplay.h"
#include "engine/animation/ArmatureData.h"
#include "engine/render/Texture.h"
#include "engine/widget/Image.h"
#include "tests/support/kit/KitTest.h"

namespace korvane::helper {
namespace {

using EffectsTest = support::KitTest;

TEST_F(EffectsTest, ShakesEndWhereTheyBegan) {
    const auto node = scene->add<Node>();
    // The scale starts at 2 so that an effect which ends at 1, and not at the node's own scale, is
    // caught. Three effects run at once and must not spoil each other's end.
    node->scale(2).run(action::createShakeAction());
    action::shakeNode(node, 16);
    action::shakeNodeScale(node);
    wait(0.05);
    EXPECT_GT(node->pos().length(), 1);
    wait(0.4);
    EXPECT_NEAR(node->pos().length(), 0, 1e-6);
    EXPECT_DOUBLE_EQ(node->scale(), 2);
    EXPECT_FALSE(node->acting());
}

TEST_F(EffectsTest, AStarRowGlowsAtFiveStarsOnlyWithItsSwitchAndNotOnceItIsFilledWithFewer) {
    const auto row = scene->add<Node>();
    for (int k = 1; k <= unit::kStars; ++k) row->add<Image>()->name(fmt::format("star{}", k));
    const auto glowing = [&] {
        int count = 0;
        for (int k = 1; k <= unit::kStars; ++k)
            count += row->child(fmt::format("star{}", k))->child("star5_light") ? 1 : 0;
        // Counts the stars that carry a glow, not the glows themselves, so a star with two would
        // still count once.
        return count;
    };
    unit::fillStars(row, 5);
    EXPECT_EQ(glowing(), 0) << "the switch is off as shipped";
    config.game.SHOW_STAR5_EFFECT = true;
    // The row is refilled in place: 5 twice must keep the glow, and the step down to 3 must take
    // it off every star.
    for (const auto& [star, glows] : {std::pair(4, 0), {5, 5}, {5, 5}, {3, 0}}) {
        unit::fillStars(row, star);
        EXPECT_EQ(glowing(), glows) << star;
    }
}

TEST_F(EffectsTest, ARollReplacesTheOneBeforeItAndKeepsItsFloatingValue) {
    const auto label = scene->add<Text>();
    action::rollNum(label, 0, 1000, {.seconds = 5});
    wait(0.51);
    // An even count would stand at 102 after 0.51 seconds; the label still holds the 100 that
    // belongs to 0.5 seconds, so the number moves in steps.
    EXPECT_EQ(label->text(), "100");
    // 0.8 - 0.1 is not exactly 0.7 in floating point, so the gain that pops up has to be rounded
    // to the one decimal asked for.
    action::rollNum(label, 0.1, 0.8,
                    {.seconds = 1, .prefix = "<g>x", .rich = true, .pop = action::Side::Right, .decimals = 1});
    wait(0.2);
    EXPECT_EQ(player.text("pop_value"), "+0.7");
    wait(1);
    EXPECT_EQ(player.text("rich"), "x0.8");
    // The first roll would have run for 5 seconds. A label at rest after less than 2 shows that
    // the second roll stopped it.
    EXPECT_FALSE(label->acting() || label->child("pop_value"));
}

TEST_F(EffectsTest, AGlowLeavesTheTapsToItsButton) {
    const auto button = scene->add<Button>("ui/public/btn_primary.png");
    Ref<Widget> sender;
    button->onTouch([&](const TouchEvent& event) { sender = event.sender; }).pos(100, 100);
    // The glow is put on after the touch handler, and the tap must still report the button itself
    // as its sender.
    action::blinkScale(button);
    tap({100, 100});
    EXPECT_EQ(sender, button);
}

TEST_F(EffectsTest, AnAnimationRepeatsWithPausesAndThenRunsItsEndAction) {
    const auto row = animation::getConfig("netbusy");
    // Under another name than its frames have.
    const auto sprite = animation::createAnimationSpriteBase(
        {.name = "twin", .path = row->path(), .frames = row->frames(), .duration = 1, .repeat = 2},
        {.end_action = act::remove(), .pause = 0.5});
    scene->addChild(sprite);
    EXPECT_EQ(sprite->picture().name, "netbusy_1.png");
    // The first run ends at 1 second and the pause hides the sprite until 1.5. The checks fall at
    // 1.2 in the pause, at 1.7 in the second run and at 3.1, when the end action has removed the
    // sprite.
    wait(1.2);
    EXPECT_FALSE(sprite->visible());
    wait(0.5);
    EXPECT_TRUE(sprite->visible());
    wait(1.4);
    EXPECT_FALSE(sprite);
    // Asked for by the new name, the third frame still comes from the pictures of netbusy.
    EXPECT_EQ(animation::createAnimationFrameSprite("twin", 3)->picture().name, "netbusy_3.png");
    EXPECT_THROW(animation::createByName("nothing"), Error);
}

TEST_F(EffectsTest, AFigureTakesItsPlaceholdersPlaceAndChangesGuns) {
    // The placeholder gives its name, place and scale to the figure, which then stands in the
    // scene in its stead.
    const auto figure = armature::createHalf("hero1", scene->add<Node>()->name("hero").pos(200, 100).scale(2));
    EXPECT_EQ(scene->child("hero"), figure);
    EXPECT_TRUE(figure->playing() && figure->pos() == Vec2(200, 100) && figure->scale() == 2);

    const auto gun = csvAll<GunRow>().back();
    // An id without a gun yields no type; a real one returns the type of the gun now held.
    EXPECT_EQ(armature::changeWeapon(figure, -1), std::nullopt);
    EXPECT_EQ(armature::changeWeapon(figure, gun->id()), gun->type());
    Inspection seen;
    figure->inspect(seen);
    EXPECT_THAT(seen.pictures, testing::Contains("gun/" + gun->resource() + ".png"));
}

TEST_F(EffectsTest, AFigureWithoutARowIsAnErrorThatNamesIt) {
    const std::vector<std::function<void()>> uses{[] { armature::createByName("nothing"); },
                                                  [this] { armature::preload("nothing", scene, {}); },
                                                  [this] { armature::decodeAhead("nothing", scene); }};
    // All three ways to a figure must fail with the same message, which ends in the name that was
    // asked for.
    for (const auto& use : uses) {
        EXPECT_THAT(use, testing::ThrowsMessage<Error>(testing::HasSubstr("armature config is not exist:nothing")));
    }
}

TEST_F(EffectsTest, AFigureDecodedAheadBringsInAPictureAFrameButNoneThatItHidesOrForAnOwnerGone) {
    const auto gone = scene->add<Node>();
    armature::decodeAhead("hero2", gone);
    // The owner goes before a single frame has passed, so nothing of hero2 may be loaded, as the
    // last check confirms.
    gone->removeFromParent();
    armature::decodeAhead("hero1", scene);
    wait(kFrame);
    const auto figure = engine::findArmature("hero1");
    ASSERT_TRUE(figure);
    std::vector<const engine::Texture*> shown;
    std::vector<const engine::Texture*> hidden;
    for (const auto& bone : figure->bones) {
        // Bones without a picture are left out. Those with zero opacity are the hidden ones, whose
        // pictures must stay undecoded.
        if (bone.picture) (bone.opacity > 0 ? shown : hidden).push_back(bone.picture.texture.get());
    }
    ASSERT_FALSE(shown.empty() || hidden.empty());
    const auto decoded = [](const std::vector<const engine::Texture*>& textures) {
        return std::ranges::count_if(textures, &engine::Texture::decoded);
    };
    EXPECT_EQ(decoded(shown), 0) << "the files load first, in a frame of their own";
    // One picture is decoded per frame, so the count equals the frame number. This holds only
    // while each visible bone has a texture of its own; a shared one would raise the count by two
    // at once.
    for (std::size_t frame = 1; frame <= shown.size(); ++frame) {
        wait(kFrame);
        EXPECT_EQ(decoded(shown), static_cast<std::ptrdiff_t>(frame));
    }
    EXPECT_EQ(decoded(shown), std::ssize(shown));
    EXPECT_EQ(decoded(hidden), 0);
    EXPECT_FALSE(engine::findArmature("hero2"));
}

TEST_F(EffectsTest, Picture) {
    scene->add<Sprite>("ui/asset/comm_full_bg.jpg")->pos(screenSize().center());
    const auto cell = [&](double x, double y) -> Ref<Node> {
        return scene->add<Image>("ui/public/comm_item_bg.png")->pos(x, y);
    };
    for (int level = 0; level <= 4; ++level) {
        for (const bool strong : {false, true})
            particle::itemLight(cell(100 + 120 * level, strong ? 90 : 210), level, strong);
    }
    action::addStarEffect(cell(720, 210));
    action::blinkScale(cell(720, 90), {.particle = true});
    armature::createHalf("hero1", scene->add<Node>()->anchor(0.5, 0).pos(860, 60));
    const std::vector<std::string> stars(3, "#ui/public/hex_star.png");
    const auto words = action::createDownWords({.pictures = stars, .radius = 120});
    words->pos(480, 400).addTo(scene);
    player.wait(0.3).snapshot("effects");
    // The second of the three pictures has come to rest by now at a height equal to the radius.
    EXPECT_NEAR(words->children().at(1)->py(), 120, 1e-6);
    wait(3);
    EXPECT_THAT(words->children(), testing::IsEmpty());
}

}  // namespace
}  // namespace korvane::helper
