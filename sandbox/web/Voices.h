#pragma once

// The players' voice messages: each recording a file of its own in the data folder, the newest of them kept, and an
// index of who uploaded which in the shared record.

#include <optional>
#include <string>
#include <string_view>

#include "sandbox/core/World.h"

namespace sandbox {

/// The recordings kept; an upload past these removes the oldest.
inline constexpr int kMostVoices = 500;
/// The uploads that one account may make in a minute.
inline constexpr int kVoiceUploadsPerMinute = 6;
/// The largest recording: a minute of the recorder's sound, with room to spare.
inline constexpr std::size_t kLongestVoiceFile = 2'000'000;

/// Keeps the account's recording in `folder` and gives its address. Refuses a recording that is empty or too long,
/// and an account that has uploaded too often.
std::string keepVoice(World& world, const Path& folder, const std::string& account, const std::string& recording);
/// The file of the recording at that path of the web service, such as "/voices/12.wav"; absent when there is none.
std::optional<Path> voiceFile(World& world, const Path& folder, std::string_view path);
/// Whether the url is the sandbox's own address of a recording that the account uploaded.
bool isVoiceOf(World& world, std::string_view url, std::string_view account);

}  // namespace sandbox
