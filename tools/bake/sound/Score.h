#pragma once

#include <string>
#include <vector>

#include "tools/bake/core/Element.h"

namespace bake {

inline constexpr int kSampleRate = 32000;

/// The notes of a <Sound>, and a small synthesiser that plays them.
class Score {
public:
    explicit Score(const Element& sound);

    /// Changes whenever the samples would.
    std::string fingerprint() const;
    /// One channel, from -1 to 1. In a loop, what rings on past the end sounds at the beginning.
    std::vector<float> play() const;

private:
    enum class Wave { Sine, Soft, Brass, Bell, Noise };

    struct Note {
        Wave wave;
        double start;
        double length;
        double attack;
        double frequency;
        /// The frequency at the end, as a multiple of that at the start.
        double slide;
        double gain;
    };

    void addVoice(const Element& voice, double pitch);
    static void mix(const Note& note, std::vector<float>& samples);

    std::vector<Note> notes;
    /// In seconds; 0 for a sound that plays once.
    double loop;
    double echo;
    double volume;
};

}  // namespace bake
