#include "tools/bake/stages/SoundStage.h"

#include <mutex>

#include <lame/lame.h>

#include "tools/bake/core/Recipes.h"
#include "tools/bake/sound/Score.h"

namespace bake {
namespace {

constexpr int kKilobitsPerSecond = 64;
/// The encoder's quick setting, which is good enough for pure tones.
constexpr int kQuality = 7;
/// What the encoder may write beyond two bytes for each sample.
constexpr std::size_t kSpareBytes = 16384;

std::string mp3(const std::vector<float>& samples) {
    // Starting an encoder fills tables that all encoders share.
    static std::mutex one_at_a_time;
    const std::scoped_lock lock(one_at_a_time);
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> encoder(lame_init(), lame_close);
    auto* lame = encoder.get();
    lame_set_num_channels(lame, 1);
    lame_set_in_samplerate(lame, kSampleRate);
    lame_set_out_samplerate(lame, kSampleRate);
    lame_set_brate(lame, kKilobitsPerSecond);
    lame_set_quality(lame, kQuality);
    if (lame_init_params(lame) < 0) throw std::runtime_error("the MP3 encoder did not start");

    std::vector<unsigned char> bytes(samples.size() * 2 + kSpareBytes);
    const auto room = static_cast<int>(bytes.size());
    const int body = lame_encode_buffer_ieee_float(lame, samples.data(), nullptr, static_cast<int>(samples.size()),
                                                   bytes.data(), room);
    const int tail = body < 0 ? body : lame_encode_flush(lame, bytes.data() + body, room - body);
    if (tail < 0) throw std::runtime_error("the MP3 encoder failed");
    // The first frame tells a player the exact length, so that a loop has no gap.
    lame_get_lametag_frame(lame, bytes.data(), bytes.size());
    return {bytes.begin(), bytes.begin() + body + tail};
}

}  // namespace

void SoundStage::plan(const Workshop& workshop, Plan& plan) const {
    for (const auto& sound : Recipes(workshop.sources, "sounds.xml", {"Sound"}).all("Sound")) {
        const Score score(sound);
        plan.add(sound.required("name") + ".mp3",
                 {sound.origin, score.fingerprint(), [score] { return mp3(score.play()); }});
    }
}

}  // namespace bake
