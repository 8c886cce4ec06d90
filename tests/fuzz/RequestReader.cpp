// Frames requests from any bytes, may change one byte of the stream, and reads it back in pieces: every request
// before the changed byte arrives as written, and the change itself is always caught.
// The input's first byte is the size of a piece, the next two place the change, and the rest are the bodies, each
// after a byte with its length.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/net/Packet.h"
#include "tests/fuzz/Fuzzing.h"

namespace {

using namespace korvane;

const ChannelKeys kKeys{0x12345678, 0x0badcafe, "key", "SALT"};
constexpr std::size_t kPrefix = 3;

using fuzzing::require;

struct Outcome {
    std::vector<RequestPacket> requests;
    PacketStatus last = PacketStatus::ShortHeader;
};

Outcome read(std::string_view stream, std::size_t piece) {
    PacketReader reader;
    Outcome outcome;
    for (std::size_t start = 0; start < stream.size(); start += piece) {
        reader.append(stream.substr(start, piece));
        RequestPacket request;
        while ((outcome.last = reader.read(request, kKeys)) == PacketStatus::Complete) {
            outcome.requests.push_back(request);
        }
        if (outcome.last != PacketStatus::ShortHeader && outcome.last != PacketStatus::ShortBody) break;
    }
    return outcome;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < kPrefix) return 0;
    const std::size_t piece = data[0] + 1;
    const std::size_t change_at = data[1] | data[2] << 8;

    std::vector<RequestPacket> written;
    std::vector<std::size_t> ends;
    std::string stream;
    for (std::size_t at = kPrefix; at < size;) {
        const std::size_t length = data[at++];
        const std::string body(reinterpret_cast<const char*>(data) + at, std::min(length, size - at));
        at += body.size();
        const int cmd = kLowestCommand + static_cast<int>(written.size() * 7919 % (kHighestCommand - kLowestCommand));
        written.push_back({cmd, body, static_cast<int>(written.size()) + 1});
        stream += encodeRequest(written.back(), kKeys);
        ends.push_back(stream.size());
    }

    const bool changed = change_at < stream.size();
    if (changed) stream[change_at] = static_cast<char>(stream[change_at] ^ (1 + data[0] % 255));
    const auto outcome = read(stream, piece);

    std::size_t whole = 0;
    while (whole < ends.size() && (!changed || ends[whole] <= change_at)) ++whole;
    require(outcome.requests.size() == whole);
    for (std::size_t i = 0; i < whole; ++i) require(outcome.requests[i] == written[i]);
    require(changed ? outcome.last == PacketStatus::BadHeaderChecksum || outcome.last == PacketStatus::BadBodyChecksum
                    : outcome.last == PacketStatus::ShortHeader);
    return 0;
}
