#include <fstream>

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "app/module/chat/ChatSend.h"
#include "engine/audio/Audio.h"
#include "engine/base/Digest.h"
#include "host/voice/WaveSound.h"
#include "host/voice/WebVoiceKit.h"
#include "tests/support/base/HostileVoice.h"
#include "tests/support/base/RuntimeTest.h"
#include "tests/support/net/RawServer.h"
#include "tests/support/stage/PlayingSound.h"
#include "tests/support/stage/StageTest.h"
#include "tests/support/tables/TableFixture.h"

namespace korvane::chat {
namespace {

using namespace LogicMsg_pb;

TEST(ChatSend, ALineGoesToItsTabsChannelAndTheSystemTabSpeaksToTheWorld) {
    const std::tuple<int, std::optional<std::string>, std::optional<Target>> cases[] = {
        {system_tab, {}, Target{CHAT_CHANNEL_WORLD, ""}},
        {world_tab, "Ann", Target{CHAT_CHANNEL_WORLD, ""}},
        {league_tab, {}, Target{CHAT_CHANNEL_GUILD, ""}},
        {team_tab, {}, Target{CHAT_CHANNEL_TEAM, ""}},
        {private_tab, "Ann", Target{CHAT_CHANNEL_PRIVATE, "Ann"}},
        {private_tab, {}, std::nullopt},
        {private_tab, "", std::nullopt},
    };
    for (const auto& [tab, partner, target] : cases) {
        const auto got = targetOf(tab, partner);
        ASSERT_EQ(got.has_value(), target.has_value()) << tab;
        if (!got) continue;
        EXPECT_EQ(got->channel, target->channel) << tab;
        EXPECT_EQ(got->partner, target->partner) << tab;
    }
    EXPECT_EQ(tabOf(CHAT_CHANNEL_SERVER), std::nullopt);
    EXPECT_EQ(tabOf(CHAT_CHANNEL_PRIVATE), private_tab);
}

TEST(ChatSend, NothingGoesOutWithoutWordsAndAVoiceNeedsAWholeSecond) {
    const Target world{CHAT_CHANNEL_WORLD, ""};
    EXPECT_FALSE(buildMessage(world, ""));
    EXPECT_FALSE(buildMessage(world, "hello", nullptr, Voice{999, "http://x/voices/1.wav"}));
    const auto voice = buildMessage(Target{CHAT_CHANNEL_PRIVATE, "Ann"}, "hi", nullptr, Voice{1000, "u"});
    ASSERT_TRUE(voice);
    EXPECT_EQ(voice->msg(), "hi");
    EXPECT_EQ(voice->target_name(), "Ann");
    EXPECT_EQ(voice->voice_msg().seconds(), 1000);
    EXPECT_FALSE(buildMessage(world, "hi")->has_target_name());
}

TEST(ChatSend, AnItemIsNamedInItsQualitysColourAfterTheWords) {
    support::TableFixture tables;
    tables.add("item", {{"item_id", 9000}, {"name", "Rifle"}, {"quality", 4}});
    tables.load();
    ItemInfo stack;
    stack.set_id(77);
    stack.set_item_id(9000);
    const auto shown = buildMessage(Target{CHAT_CHANNEL_WORLD, ""}, "", &stack);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->id_item(), 77);
    EXPECT_EQ(shown->quality(), 4);
    EXPECT_EQ(shown->msg(), " [<$>Rifle<w>]");
}

TEST(WaveSound, ARecordingLastsAsLongAsItWasHeld) {
    for (const int milliseconds : {0, 999, 2500, 60'000}) {
        EXPECT_EQ(wave::milliseconds(wave::tone(milliseconds)), milliseconds) << milliseconds;
    }
    EXPECT_EQ(wave::milliseconds(""), std::nullopt);
    EXPECT_EQ(wave::milliseconds("RIFF....WAVEfmt garbage that is long enough to pass the header"), std::nullopt);
    auto cut = wave::tone(1000);
    cut.resize(cut.size() / 2);
    EXPECT_LT(*wave::milliseconds(cut), 1000) << "a cut file plays what it holds";
}

/// A recording's header, with its format's fields and the chunks that follow it.
std::string wave(std::uint32_t format_size, std::uint16_t channels, std::uint32_t rate, std::uint32_t byte_rate,
                 std::uint16_t bits, std::string_view chunks) {
    const auto le = [](std::uint32_t value, int size) {
        std::string bytes;
        for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i) & 0xFF);
        return bytes;
    };
    const auto frame = static_cast<std::uint16_t>(channels * bits / 8);
    return "RIFF" + le(0, 4) + "WAVEfmt " + le(format_size, 4) + le(1, 2) + le(channels, 2) + le(rate, 4) +
           le(byte_rate, 4) + le(frame, 2) + le(bits, 2) + std::string(chunks);
}

std::string chunk(std::string_view name, std::uint32_t size, std::size_t present) {
    std::string bytes(name);
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>(size >> (8 * i) & 0xFF);
    return bytes + std::string(present, '\0');
}

TEST(WaveSound, AFileWhoseChunksDoNotFitItOrWhoseFormatLiesHasNoLength) {
    const auto data = chunk("data", 16'000, 16'000);
    const std::tuple<std::string, std::optional<int>, std::string_view> cases[] = {
        {*base64Decode("UklGRiQAAABXQVZFZm10IBAAAAABAAEAQB8AAIA+AAACABAATElTVPj///8="), {}, "a chunk of nearly 4 GB"},
        {wave(16, 1, 8000, 16'000, 16, chunk("LIST", 0xFFFFFFF7, 0) + data), {}, "a chunk that wraps to its start"},
        {wave(16, 1, 8000, 16'000, 16, chunk("LIST", 40, 4) + data), {}, "a chunk longer than the file"},
        {wave(0xFFFFFFF8, 1, 8000, 16'000, 16, data), {}, "a format that wraps to its start"},
        {wave(16, 1, 8000, 1, 16, data), {}, "a byte rate that does not match the format"},
        {wave(16, 1, 8000, 16'000, 16, chunk("LIST", 3, 4) + data), 1000, "an odd chunk and its pad byte"},
        {wave(16, 2, 8000, 32'000, 16, data), {}, "two channels"},
        {wave(16, 1, 8000, 8000, 8, data), {}, "eight bits"},
        {wave(16, 1, 44'100, 88'200, 16, data), {}, "another rate"},
        {wave(16, 1, 1000, 1000, 8, chunk("data", 1'000'000, 1'000'000)), {}, "a thousand seconds at 1 kHz"},
    };
    for (const auto& [file, length, what] : cases) {
        EXPECT_EQ(wave::milliseconds(file), length) << what;
        EXPECT_EQ(wave::playable(file).has_value(), length.has_value()) << what;
    }
}

TEST(WaveSound, OnlyTheRecordersFormatIsPlayedAndNoLongerThanAVoiceMayLast) {
    EXPECT_EQ(wave::playable(support::hostileVoice()), std::nullopt);

    const auto long_one = wave(16, 1, 8000, 16'000, 16, chunk("data", 1'600'000, 1'600'000));
    EXPECT_EQ(wave::milliseconds(long_one), wave::kLongestVoice);
    const auto played = wave::playable(long_one);
    ASSERT_TRUE(played);
    EXPECT_EQ(played->size(), wave::tone(wave::kLongestVoice).size());
    EXPECT_LE(std::ssize(*played), wave::kLargestFile);
    EXPECT_EQ(wave::playable(wave::tone(2500)), wave::tone(2500));
}

struct SilentClient : VoiceCallbacks {
    void CppStopRecord(int, std::string_view) override {}
    void CppFinishUploadRecord(std::string_view) override {}
    void CppFinishPlayRecord(std::string_view) override {}
};

// Whatever a chat line names, the kit plays only the recordings of the service that it uploads to, by any of the
// addresses that the client knows it by.
TEST(WebVoiceKit, PlaysOnlyTheServicesOwnRecordings) {
    SilentClient client;
    const WebVoiceKit kit(client, {"http://127.0.0.1:18080/", "http://localhost:18080"}, {});
    const std::pair<std::string_view, bool> cases[] = {
        {"http://127.0.0.1:18080/voices/12.wav", true},
        {"http://localhost:18080/voices/12.wav", true},
        {"http://127.0.0.1:18080.evil.example/voices/1.wav", false},
        {"http://127.0.0.1:18080@evil.example/voices/1.wav", false},
        {"http://127.0.0.1:18080/voices/greeting.wav", true},
        {"http://127.0.0.1:18080/voices/../accounts/veteran.wav", false},
        {"http://127.0.0.1:18080/voices/.wav", false},
        {"http://127.0.0.1:18080/api/v1/voice/upload", false},
        {"http://127.0.0.1:180800/voices/1.wav", false},
        {"http://evil.example/voices/1.wav", false},
        {"file:///etc/passwd", false},
        {"voice://veteran/1/2500", false},
        {"", false},
    };
    for (const auto& [url, plays] : cases) EXPECT_EQ(kit.plays(url), plays) << url;
}

/// A listener's kit with a sound device that plays to nowhere, and a service that the test plays.
class VoicePlayback : public support::StageTest, public SilentClient {
protected:
    VoicePlayback() {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        EXPECT_TRUE(engine::audio().openDevice());
        server.listen();
    }

    /// Plays the voice at that address with what the service gives for it, and the length of the sound played.
    std::uint32_t play(const std::string& path, const std::string& voice) {
        kit.SDKRegister_playRecord(service + path);
        server.accept();
        server.readThrough("\r\n\r\n");
        server.write(fmt::format("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: {}\r\n\r\n", voice.size()));
        server.write(voice);
        server.hangUp();
        support::awaitSound([this] { wait(kFrame); });
        return support::playingLength();
    }

    support::RawServer server;
    std::string service = fmt::format("http://127.0.0.1:{}", server.port());
    WebVoiceKit kit{*this, {service}, {}};
};

// Each download of a voice lands in the file named after its address, and the sound is the one just downloaded.
TEST_F(VoicePlayback, ALaterVoiceUnderTheSameNamePlaysItsOwnSound) {
    const auto first = play("/voices/7.wav", wave::tone(1000));
    const auto second = play("/voices/7.wav", wave::tone(3000));
    EXPECT_GT(first, 0u);
    EXPECT_GT(second, 2 * first);
    kit.SDKRegister_stopPlay();
    wait(kFrame);
    EXPECT_EQ(engine::audio().heldSounds(), 0u);
}

/// The memory that the process holds now.
std::int64_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::int64_t pages = 0;
    std::int64_t resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// A voice of legal size at 1 kHz and 8 bits once cost each listener some 350 MB, decoded in the download's callback
// and kept for good. Now its download stops at what a voice may weigh and none of it is played.
TEST_F(VoicePlayback, AHostileVoiceCostsTheListenerNoMemory) {
    constexpr std::int64_t kMostGrowth = 20 << 20;
    const auto voice = support::hostileVoice();
    const auto before = residentBytes();
    kit.SDKRegister_playRecord(service + "/voices/9.wav");
    server.accept();
    server.readThrough("\r\n\r\n");
    server.write(fmt::format("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: {}\r\n\r\n", voice.size()));
    EXPECT_LT(server.offer(voice), voice.size());
    server.hangUp();
    wait(1);
    EXPECT_EQ(support::playingLength(), 0u);
    EXPECT_EQ(engine::audio().heldSounds(), 0u);
    EXPECT_LT(residentBytes() - before, kMostGrowth);
}

class PlayedVoices : public support::RuntimeTest {};

TEST_F(PlayedVoices, OnlyTheNewestStayInTheDataFolder) {
    const auto folder = runtime.data_folder / "voice";
    const auto now = std::filesystem::file_time_type::clock::now();
    for (int i = 1; i <= 30; ++i) {
        const auto file = folder / fmt::format("play_{}.wav", i);
        writeFileAtomically(file, "RIFF");
        std::filesystem::last_write_time(file, now - std::chrono::minutes(60 - i));
    }
    writeFileAtomically(folder / "record_1.wav", "RIFF");
    WebVoiceKit::keepNewestPlays();
    std::set<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) left.insert(entry.path().filename());
    EXPECT_EQ(left.size(), WebVoiceKit::KEPT_PLAYS + 1);
    EXPECT_TRUE(left.contains("record_1.wav"));
    EXPECT_TRUE(left.contains("play_30.wav"));
    EXPECT_FALSE(left.contains("play_10.wav"));
}

}  // namespace
}  // namespace korvane::chat
