#include <gtest/gtest.h>

#include "app/system/Screens.h"
#include "engine/scene/Layer.h"
#include "tests/support/kit/KitTest.h"

namespace korvane {
namespace {

struct RenameArgs {
    static constexpr auto kScreen = "RenameBox";
    std::string name;
};

struct Renamer : Layer {
    explicit Renamer(RenameArgs args) : name(std::move(args.name)) {}
    std::string name;
};
struct RenamerByReference : Layer {
    explicit RenamerByReference(const RenameArgs& args) : name(args.name) {}
    std::string name;
};
/// Its constructor was meant to take `RenameArgs`, and would drop what the opener sent.
struct Mistyped : Layer {
    Mistyped() = default;
};
struct TakesOtherArgs : Layer {
    explicit TakesOtherArgs(int number) { tag(number); }
};
struct Either : Layer {
    Either() = default;
    explicit Either(RenameArgs) {}
};

// `add` accepts only a screen whose constructor takes its arguments...
static_assert(TakesArgs<Renamer, RenameArgs>);
static_assert(TakesArgs<RenamerByReference, RenameArgs>);
static_assert(!TakesArgs<Mistyped, RenameArgs>);
static_assert(!TakesArgs<TakesOtherArgs, RenameArgs>);
static_assert(!TakesArgs<std::string, RenameArgs>);
// ...and `addWithoutArgs` only one that says plainly that it needs none, and would not take them either.
static_assert(IgnoresArgs<Mistyped, RenameArgs>);
static_assert(!IgnoresArgs<Renamer, RenameArgs>);
static_assert(!IgnoresArgs<Either, RenameArgs>);
static_assert(!IgnoresArgs<TakesOtherArgs, RenameArgs>);

/// Builds a `Renamer` for a name and a `Mistyped` for none.
Ref<Node> makeRenamerOrNot(RenameArgs args) {
    if (args.name.empty()) return make<Mistyped>();
    return make<Renamer>(std::move(args));
}

using ScreensTest = support::KitTest;

TEST_F(ScreensTest, AScreenGetsWhatItsOpenerSentOrTheDefaultsForANameAlone) {
    Screens screens;
    screens.add<Renamer, RenameArgs>();
    EXPECT_EQ(screens.create(RenameArgs{.name = "Vega"}).as<Renamer>()->name, "Vega");
    const auto by_name = screens.create("RenameBox");
    EXPECT_EQ(by_name.as<Renamer>()->name, "");
    EXPECT_EQ(by_name->name(), "RenameBox");
}

TEST_F(ScreensTest, AScreenWithoutArgumentsIsBuiltForEitherWayOfOpening) {
    Screens screens;
    screens.addWithoutArgs<Mistyped, RenameArgs>();
    EXPECT_TRUE(screens.create(RenameArgs{.name = "Vega"}).as<Mistyped>());
    EXPECT_TRUE(screens.create("RenameBox").as<Mistyped>());
}

TEST_F(ScreensTest, ArgumentsThatChooseAScreenBuildTheOneThatTheyNameUnderTheRegisteredName) {
    Screens screens;
    screens.addChosen<RenameArgs, makeRenamerOrNot>();
    const auto named = screens.create(RenameArgs{.name = "Vega"});
    EXPECT_EQ(named.as<Renamer>()->name, "Vega");
    EXPECT_EQ(named->name(), "RenameBox");
    EXPECT_TRUE(screens.create("RenameBox").as<Mistyped>()) << "the defaults choose too";
}

}  // namespace
}  // namespace korvane
