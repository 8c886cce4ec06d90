/*
 * Stores each recording as a numbered file and keeps an index of number, account and time in the
 * shared record. Uploads append to the index and drop its oldest entries past the limit; lookups
 * turn an address back into a number and trust the index, not the folder. Recordings from the old
 * record are moved over before an upload or a file lookup goes on.
 */
#include "sandbox/web/Voices.h"

#include "sandbox/core/State.pb.h"
#include "sandbox/web/Voices.pb.h"

namespace sandbox {
namespace {

const Record<VoiceFiles> kVoiceFiles{"voice_files"};
/// The recordings of old, each whole inside the shared record; the first upload moves them into files.
const Record<Voices> kOldVoices{"voices"};
constexpr std::string_view kVoiceFolder = "/voices/";
constexpr std::string_view kVoiceEnding = ".wav";
constexpr int kMinute = 60;

Path fileOf(const Path& folder, int number) {
    return folder / fmt::format("{}{}", number, kVoiceEnding);
}

/// The number that the path names, if it names one at all.
std::optional<int> numberIn(std::string_view path) {
    if (!path.starts_with(kVoiceFolder) || !path.ends_with(kVoiceEnding)) return std::nullopt;
    // For "/voices/12.wav", 14 characters less 8 and 4 leave the 2 of "12". The folder ends in a
    // slash and the ending starts with a dot, so they cannot overlap and the length cannot fall
    // below zero.
    const auto name = path.substr(kVoiceFolder.size(), path.size() - kVoiceFolder.size() - kVoiceEnding.size());
    // Digits only: "+1" or "01" would be a second address of the same recording.
    if (name.empty() || name.front() == '0' || name.find_first_not_of("0123456789") != name.npos) return std::nullopt;
    return parseNumber<int>(name);
}

// The pointer leads into the record's own list, so use it before the list changes. An absent
// number gives null.
const VoiceFile* findVoice(World& world, std::optional<int> number) {
    return number ? findBy(world.get(kVoiceFiles).list(), &VoiceFile::number, *number) : nullptr;
}

void add(World& world, const Path& folder, const std::string& account, const std::string& recording) {
    std::filesystem::create_directories(folder);
    auto& voices = world.get(kVoiceFiles);
    // The last number never goes down when old recordings are removed, so an address never comes
    // to mean another recording.
    const int number = voices.last() + 1;
    // Written before the index changes: if this throws, no entry names a file that was not
    // written.
    writeFileAtomically(fileOf(folder, number), recording, FileAccess::OwnerOnly);
    voices.set_last(number);
    auto& voice = *voices.add_list();
    voice.set_number(number);
    voice.set_account(account);
    voice.set_time(world.now());
    while (voices.list_size() > kMostVoices) {
        // A file that cannot be removed must not keep its entry in the index.
        std::error_code ignored;
        std::filesystem::remove(fileOf(folder, voices.list(0).number()), ignored);
        voices.mutable_list()->DeleteSubrange(0, 1);
    }
}

/// Their numbers stay, so that the lines that name them still play.
void moveOldVoices(World& world, const Path& folder) {
    auto& old = world.get(kOldVoices);
    if (old.list_size() == 0) return;
    for (const auto& bytes : old.list()) add(world, folder, "", bytes);
    old.Clear();
}

}  // namespace

std::string keepVoice(World& world, const Path& folder, const std::string& account, const std::string& recording) {
    const Words refused{"语音无法保存", "The voice message cannot be kept"};
    if (recording.empty() || recording.size() > kLongestVoiceFile) refuse(1, refused);
    const auto& kept = world.get(kVoiceFiles).list();
    const auto recent = std::ranges::count_if(kept, [&](const VoiceFile& voice) {
        // At time 1000 an upload at 941 counts and one at 940 does not. The sixth within the
        // minute passes, as it finds five; the seventh is refused.
        return voice.account() == account && voice.time() > world.now() - kMinute;
    });
    if (recent >= kVoiceUploadsPerMinute) refuse(1, Words{"语音发送太频繁", "Too many voice messages: wait a minute"});

    try {
        // Must come before the new recording is added, which would otherwise take the number 1
        // that belongs to the first old one.
        moveOldVoices(world, folder);
        add(world, folder, account, recording);
    } catch (const Error& error) {
        log::warning("sandbox: a voice message cannot be kept: {}", error.what());
        refuse(1, refused);
    }
    return fmt::format("{}{}{}{}", world.webAddress(), kVoiceFolder, world.get(kVoiceFiles).last(), kVoiceEnding);
}

std::optional<Path> voiceFile(World& world, const Path& folder, std::string_view path) {
    moveOldVoices(world, folder);
    const auto number = numberIn(path);
    return findVoice(world, number) ? std::optional(fileOf(folder, *number)) : std::nullopt;
}

bool isVoiceOf(World& world, std::string_view url, std::string_view account) {
    if (!url.starts_with(world.webAddress())) return false;
    const auto* voice = findVoice(world, numberIn(url.substr(world.webAddress().size())));
    return voice && voice->account() == account;
}

}  // namespace sandbox
