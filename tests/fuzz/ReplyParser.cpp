// Feeds the reply parser a stream in pieces. The input's first byte is the size of a piece.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/net/Packet.h"
#include "tests/fuzz/Fuzzing.h"

namespace {

using namespace korvane;

struct Outcome {
    bool operator==(const Outcome&) const = default;

    std::vector<Reply> replies;
    PacketStatus last = PacketStatus::ShortHeader;
};

Outcome parse(std::string_view stream, std::size_t piece) {
    PacketReader reader;
    Outcome outcome;
    for (std::size_t start = 0; start < stream.size(); start += piece) {
        reader.append(stream.substr(start, piece));
        Reply reply;
        while ((outcome.last = reader.read(reply)) == PacketStatus::Complete) outcome.replies.push_back(reply);
    }
    return outcome;
}

using fuzzing::require;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view stream(reinterpret_cast<const char*>(data) + 1, size - 1);
    const auto outcome = parse(stream, data[0] + 1);
    require(outcome == parse(stream, size));

    // The replies are the stream's own bytes: none lost, doubled or out of bounds.
    std::string consumed;
    for (const auto& reply : outcome.replies) {
        require(reply.cmd >= kLowestCommand && reply.cmd <= kHighestCommand && reply.body.size() <= kLongestBody);
        consumed += encodeReply(reply);
    }
    require(stream.starts_with(consumed));
    require((outcome.last == PacketStatus::ShortHeader) == (stream.size() - consumed.size() < encodeReply({}).size()));
    return 0;
}
