#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The sound files of voice messages: 16-bit mono PCM at 8 kHz in a RIFF "WAVE" file, as the recorder makes them.
namespace korvane::wave {

/// What a voice message may last, in milliseconds.
inline constexpr int kLongestVoice = 60'000;
/// What the file of a voice message may weigh: the samples of `kLongestVoice`, and room for the chunks beside them.
inline constexpr std::int64_t kLargestFile = 1'000'000;

/// A soft tone of that length, as a recording that the microphone of a desktop would give.
std::string tone(int milliseconds);
/// The sound file to play, in the recorder's format with no more than `kLongestVoice` of the file's samples; absent
/// when the file is in another format, or its chunks do not fit it. Its size is bound by its length.
std::optional<std::string> playable(std::string_view file);
/// The length of what `playable` gives.
std::optional<int> milliseconds(std::string_view file);

}  // namespace korvane::wave
