#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The sound files of voice messages: 16-bit mono PCM in a RIFF "WAVE" file.
namespace korvane::wave {

/// What a voice message may last, in milliseconds.
inline constexpr int kLongestVoice = 60'000;

/// A soft tone of that length, as a recording that the microphone of a desktop would give.
std::string tone(int milliseconds);
/// The length of a sound file, from its data and format, and at most `kLongestVoice`; absent when it is no PCM file
/// that this can read, or its chunks do not fit it.
std::optional<int> milliseconds(std::string_view file);

}  // namespace korvane::wave
