/*
 * Reads the voices of a sound into a flat list of notes and renders them as samples. The
 * constructor resolves names, pitch and repeats, so that play and fingerprint work from plain
 * numbers. In play, each note is mixed into one shared buffer, then echoes are added and the whole
 * is brought to the wanted volume. Positions wrap around at the end of the buffer, which is what
 * closes a loop.
 */
#include "tools/bake/sound/Score.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "tools/bake/core/Recipes.h"

namespace bake {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kLongest = 120;
constexpr double kEchoDelay = 0.23;
constexpr int kEchoes = 4;
// In the order of `Wave`, because addVoice turns the position into the enum value.
constexpr std::array<std::string_view, 5> kWaveNames{"sine", "soft", "brass", "bell", "noise"};

/// An overtone, which dies away `damping` times faster than the note.
struct Partial {
    double ratio;
    double level;
    // The level falls by exp(-damping) over the note: 0 holds it, 1 leaves about 37% at the end.
    double damping;
};

const std::array<std::vector<Partial>, 4> kPartials{{
    {{1, 1, 0}},
    {{1, 0.7, 0}, {1.004, 0.3, 0}, {2, 0.22, 1}, {3, 0.08, 2}},
    {{1, 0.6, 0}, {2, 0.42, 0.5}, {3, 0.3, 1}, {4, 0.17, 1.5}, {5, 0.09, 2}},
    {{1, 0.8, 0}, {2.76, 0.3, 3}, {5.4, 0.12, 6}},
}};

std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

/// Of a note such as "A4" or "F#2".
double frequencyOf(std::string_view note, const Origin& origin) {
    // The position in the text is the semitone, so A is 9; the dots stand for the black keys and
    // are refused as names. "F#2" is 24 + 5 + 1 = 30, which is 27 below A4, or about 92.5 Hz.
    const auto semitone = note.empty() || note[0] == '.' ? note.npos : std::string_view("C.D.EF.G.A.B").find(note[0]);
    const bool sharp = note.size() == 3 && note[1] == '#';
    if (semitone == note.npos || note.size() != 2U + sharp || note.back() < '0' || note.back() > '9')
        origin.fail("'{}' is not a note like C4 or F#5", note);
    constexpr int kConcertA = 4 * 12 + 9;
    return 440 * std::exp2(((note.back() - '0') * 12 + static_cast<int>(semitone) + sharp - kConcertA) / 12.0);
}

}  // namespace

Score::Score(const Element& sound)
    : loop(numberOf(sound, "loop", 0, 0, kLongest)),
      echo(numberOf(sound, "echo", 0, 0, 0.6)),
      volume(numberOf(sound, "volume", 0.5, 0, 1)) {
    sound.allowOnly({"name", "loop", "echo", "volume", "pitch"});
    for (const auto& voice : sound.children) addVoice(voice, std::exp2(numberOf(sound, "pitch", 0, -36, 36) / 12));
    // Rests alone do not count, so a Score always has a note to play.
    if (notes.empty()) sound.origin.fail("the sound has no notes");
}

void Score::addVoice(const Element& voice, double pitch) {
    voice.allowOnly({"wave", "notes", "at", "step", "length", "attack", "slide", "gain", "repeat"});
    const auto wave = std::ranges::find(kWaveNames, voice.optional("wave", "sine"));
    if (wave == kWaveNames.end()) voice.origin.fail("'wave' is sine, soft, brass, bell or noise");
    const double step = numberOf(voice, "step", 0.1, 0.005, kLongest);
    // Serves as a template: only start and frequency change from note to note. A length above the
    // step makes notes overlap.
    Note note{.wave = static_cast<Wave>(wave - kWaveNames.begin()),
              .start = numberOf(voice, "at", 0, 0, kLongest),
              .length = numberOf(voice, "length", step, 0.005, kLongest),
              .attack = numberOf(voice, "attack", 0.004, 0.001, kLongest),
              .slide = std::exp2(numberOf(voice, "slide", 0, -60, 60) / 12),
              .gain = numberOf(voice, "gain", 1, 0, 10)};
    for (auto rounds = static_cast<int>(numberOf(voice, "repeat", 1, 1, 1000)); rounds > 0; --rounds) {
        for (const auto& chord : wordsOf(voice, "notes")) {
            // Checked at each step, so a long repeat stops here. Only the start is limited; the
            // last note may ring on.
            if (note.start > kLongest) voice.origin.fail("a sound lasts at most {} seconds", kLongest);
            for (const auto name : engine::split(chord, '+')) {
                // A rest adds nothing but still takes its step. With a step of 0.1, "A4+C5 - E5"
                // plays two notes at 0 and one at 0.2.
                if (name == "-") continue;
                note.frequency = frequencyOf(name, voice.origin) * pitch;
                notes.push_back(note);
            }
            note.start += step;
        }
    }
}

std::string Score::fingerprint() const {
    auto text = fmt::format("{} {} {}", loop, echo, volume);
    // Names each field of Note, so a new field fails to compile until it is added here.
    for (const auto& [wave, start, length, attack, frequency, slide, gain] : notes)
        text +=
            fmt::format("\n{} {} {} {} {} {} {}", fmt::underlying(wave), start, length, attack, frequency, slide, gain);
    return text;
}

void Score::mix(const Note& note, std::vector<float>& samples) {
    const auto first = samplesIn(note.start);
    const auto count = samplesIn(note.length);
    // The factor for one sample; over `count` samples it multiplies up to `slide`. The lower limit
    // on lengths keeps `count` above 0.
    const double glide = std::pow(note.slide, 1.0 / count);
    const auto add = [&](double frequency, double level, double damping, auto next_sample) {
        const double decay = std::exp(-damping / count);
        // Stops at half the sample rate, above which a tone would fold back as a false lower one.
        for (std::size_t i = 0; i < count && frequency < kSampleRate / 2.0; ++i, frequency *= glide, level *= decay) {
            const double left = 1 - 1.0 * i / count;
            // A straight rise over the attack times a squared fall: halfway through, a quarter is
            // left, and the end fades to silence.
            const double envelope = std::min(1.0, i / (note.attack * kSampleRate)) * left * left;
            samples[(first + i) % samples.size()] += next_sample(frequency * kTurn / kSampleRate) * level * envelope;
        }
    };
    if (note.wave == Wave::Noise) {
        // The note is where a filter begins to cut the hiss off.
        add(note.frequency, note.gain, 0, [random = engine::Random(first), smooth = 0.0](double turn) mutable {
            const double share = turn / (1 + turn);
            smooth += (random.real(-1, 1) - smooth) * share;
            // Makes up for the loudness that a low cut-off takes away.
            return smooth / std::sqrt(share);
        });
        return;
    }
    for (const auto& [ratio, level, damping] : kPartials[static_cast<int>(note.wave)]) {
        add(note.frequency * ratio, note.gain * level, damping, [phase = 0.0](double turn) mutable {
            // Adding up the phase keeps the wave unbroken while the frequency slides. A turn stays
            // below half a circle, so one subtraction is enough.
            if ((phase += turn) > kTurn) phase -= kTurn;
            return std::sin(static_cast<float>(phase));
        });
    }
}

std::vector<float> Score::play() const {
    double end = 0;
    for (const auto& note : notes) end = std::max(end, note.start + note.length);
    if (echo > 0) end += kEchoes * kEchoDelay;
    // Start and length are rounded separately and may together come to one sample more than `end`;
    // the extra one also keeps the buffer from being empty.
    std::vector<float> samples(samplesIn(loop > 0 ? loop : end) + 1);
    for (const auto& note : notes) mix(note, samples);

    // Echoes are taken from this copy, so they are not echoed again. At 0.5 they have levels 0.5,
    // 0.25, 0.125 and 0.0625.
    const auto dry = samples;
    for (int round = 1; round <= kEchoes && echo > 0; ++round) {
        const auto delay = samplesIn(round * kEchoDelay);
        const double level = std::pow(echo, round);
        for (std::size_t i = 0; i < dry.size(); ++i) samples[(i + delay) % samples.size()] += dry[i] * level;
    }
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    // The loudest sample ends at `volume`, so gains only balance the voices against each other.
    // Silence is left at 0 instead of dividing by it.
    for (auto& sample : samples) sample *= peak > 0 ? volume / peak : 0;
    return samples;
}

}  // namespace bake
