#include "app/face/Net.h"
#include "app/global/PlayerManager.h"
#include "app/net/MsgCenter.h"
#include "tests/support/base/HostileFiles.h"
#include "tests/support/journey/Journey.h"

namespace korvane {
namespace {

using testing::HasSubstr;

/// A picture of the title screen, replaced among the resources.
struct Replaced {
    const char* label;
    std::string name;
    std::string (*make)();
    /// What the client reports; empty for a picture that it shows.
    std::string refusal;
};

const Replaced kReplaced[] = {
    {"bmp", "ui/asset/login_screen_bg.jpg", [] { return support::bmpHeader(30'000, 30'000); },
     "login_screen_bg.jpg: not a PNG or JPEG"},
    {"gif", "ui/asset/login_screen_light.jpg", [] { return support::gifHeader(65'535, 65'535); },
     "login_screen_light.jpg: not a PNG or JPEG"},
    {"zeros", "ui/asset/logoqtrv.png", [] { return support::pngOfZeros(16'384, 16'384); },
     "logoqtrv.png: a picture cannot be 16384 x 16384"},
    {"largest", "ui/asset/login_screen_bg.jpg", [] { return support::pngOfZeros(4096, 2048); }, ""},
};

using Case = std::tuple<const char*, int>;

class HostilePictures : public testing::WithParamInterface<Case>, public Journey {
protected:
    HostilePictures() : Journey(optionsFor(GetParam())) { stop_at_error = false; }

    static const Replaced& replaced() { return kReplaced[std::get<1>(GetParam())]; }

private:
    static support::GameOptions optionsFor(const Case& param) {
        const auto& [language, index] = param;
        return {
            .language = language, .files = {{kReplaced[index].name, kReplaced[index].make()}}, .check_layouts = true};
    }
};
INSTANTIATE_TEST_SUITE_P(, HostilePictures, testing::Combine(support::kBothLanguages, testing::Range(0, 4)),
                         [](const testing::TestParamInfo<Case>& info) {
                             return fmt::format("{}_{}", kReplaced[std::get<1>(info.param)].label,
                                                std::get<0>(info.param));
                         });

// The refusal comes from the picture's header, so that a file of a few bytes no longer costs gigabytes and seconds
// of decoding; the screen that wanted it reports it as it does any broken picture.
TEST_P(HostilePictures, AreRefusedByTheirHeaderAndOneOfTheLargestSizeIsShown) {
    if (!replaced().refusal.empty()) {
        player.waitFor("the refusal", [this] { return !errors.reports.empty(); });
        EXPECT_THAT(errors.take().front(), HasSubstr(replaced().refusal));
        return;
    }
    player.signIn("veteran").snapshot(fmt::format("title-largest-picture-{}", std::get<0>(GetParam())));
    player.tap("btn_login").waitFor("the session", [] { return net().is_running; });
    EXPECT_EQ(state::player().level(), 80);
}

}  // namespace
}  // namespace korvane
