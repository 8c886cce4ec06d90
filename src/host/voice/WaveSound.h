#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The sound files of voice messages: 16-bit mono PCM in a RIFF "WAVE" file.
namespace korvane::wave {

/// A soft tone of that length, as a recording that the microphone of a desktop would give.
std::string tone(int milliseconds);
/// The length of a sound file; absent when it is no PCM file that this can read.
std::optional<int> milliseconds(std::string_view file);

}  // namespace korvane::wave
