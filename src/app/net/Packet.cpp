/*
 * Writes and reads the packets of both directions. The encoders append the header fields in wire
 * order and then the body. `PacketReader` collects stream bytes, checks the frame at its read
 * position and moves past a packet only when it is whole, so the caller appends and then reads
 * until the status is no longer `Complete`.
 */
#include "app/net/Packet.h"

#include <cctype>

#include "app/Prelude.h"
#include "engine/base/Digest.h"

namespace korvane {
namespace {

constexpr std::size_t kFieldSize = 4;
constexpr std::size_t kReplyHeaderSize = 3 * kFieldSize;
constexpr std::size_t kRequestHeaderSize = 5 * kFieldSize;

// Positions within a header. Replies and requests share the first two fields and part at index 2,
// which is why two names have the same value.
enum Field { kCommand, kLength, kError = 2, kSequence = 2, kBodyChecksum, kHeaderChecksum };

void appendField(std::string& packet, std::uint32_t value) {
    // Lowest byte first: command 10'000, which is 0x2710, goes out as 10 27 00 00 in hexadecimal.
    for (std::size_t byte = 0; byte < kFieldSize; ++byte) packet += static_cast<char>(value >> (8 * byte));
}

std::uint32_t field(std::string_view header, Field index) {
    const auto byte = [&](std::size_t offset) -> std::uint32_t {
        // Without the cast to unsigned, a byte from 0x80 up could be sign-extended and set all the
        // higher bits of the joined value.
        return static_cast<unsigned char>(header[index * kFieldSize + offset]);
    };
    return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
}

int signedField(std::string_view header, Field index) {
    return static_cast<std::int32_t>(field(header, index));
}

std::uint32_t headerChecksum(std::string_view header, const ChannelKeys& keys) {
    // Cuts the input to the first 16 bytes, so it gives the same sum for a header still being
    // built and for one with its checksum and body behind it.
    return adler32(keys.header_seed, header.substr(0, kHeaderChecksum * kFieldSize));
}

}  // namespace

std::string encodeRequest(const RequestPacket& request, const ChannelKeys& keys) {
    std::string packet;
    appendField(packet, request.cmd);
    appendField(packet, request.body.size());
    appendField(packet, request.sequence);
    appendField(packet, adler32(keys.body_seed, request.body));
    // Must come after the other four fields, since it sums what the packet holds so far.
    appendField(packet, headerChecksum(packet, keys));
    return packet + request.body;
}

std::string encodeReply(const Reply& reply) {
    std::string packet;
    appendField(packet, reply.cmd);
    appendField(packet, reply.body.size());
    appendField(packet, reply.error);
    return packet + reply.body;
}

std::string loginSign(const ChannelKeys& keys, std::string_view account, std::int64_t timestamp_ms) {
    auto sign = md5Hex(fmt::format("{}{}{}{}", keys.login_key, keys.login_salt, account, timestamp_ms));
    for (char& digit : sign) digit = static_cast<char>(std::toupper(digit));
    return sign;
}

void PacketReader::append(std::string_view bytes) {
    // Bytes already read are dropped here, not after each packet, so reading many packets from one
    // chunk does not shift the buffer each time. Views from `unread` do not outlive this call.
    buffer.erase(0, std::exchange(position, 0));
    buffer += bytes;
}

void PacketReader::clear() {
    buffer.clear();
    position = 0;
}

int PacketReader::claimedLength() const {
    return signedField(unread(), kLength);
}

PacketStatus PacketReader::checkFrame(std::size_t header_size) const {
    const auto bytes = unread();
    if (bytes.size() < header_size) return PacketStatus::ShortHeader;
    const int length = claimedLength();
    // Checked before the length is added to an unsigned size, where a negative one would turn
    // huge. It also rejects an oversized claim at once instead of waiting for the body.
    if (length < 0 || length > kLongestBody) return PacketStatus::BadLength;
    // For a reply with a body of 5 bytes, 11 bytes give `ShortHeader`, 14 give `ShortBody` and 17
    // are enough. A bad command is reported only once the body is there.
    if (bytes.size() < header_size + length) return PacketStatus::ShortBody;
    const int cmd = signedField(bytes, kCommand);
    return cmd < kLowestCommand || cmd > kHighestCommand ? PacketStatus::BadCommand : PacketStatus::Complete;
}

PacketStatus PacketReader::read(Reply& reply) {
    if (const auto status = checkFrame(kReplyHeaderSize); status != PacketStatus::Complete) return status;
    const auto bytes = unread();
    reply.cmd = signedField(bytes, kCommand);
    reply.error = signedField(bytes, kError);
    reply.body = bytes.substr(kReplyHeaderSize, claimedLength());
    // Moves last, because `claimedLength` reads the header at the current position.
    position += kReplyHeaderSize + reply.body.size();
    return PacketStatus::Complete;
}

PacketStatus PacketReader::read(RequestPacket& request, const ChannelKeys& keys) {
    const auto bytes = unread();
    // Compared before the length is used, so a damaged header is reported as such and does not
    // cause a wait for a body that was never sent. A header still incomplete falls through to
    // `checkFrame`.
    if (bytes.size() >= kRequestHeaderSize && field(bytes, kHeaderChecksum) != headerChecksum(bytes, keys)) {
        return PacketStatus::BadHeaderChecksum;
    }
    if (const auto status = checkFrame(kRequestHeaderSize); status != PacketStatus::Complete) return status;
    const auto body = bytes.substr(kRequestHeaderSize, claimedLength());
    if (field(bytes, kBodyChecksum) != adler32(keys.body_seed, body)) return PacketStatus::BadBodyChecksum;
    request = {signedField(bytes, kCommand), std::string(body), signedField(bytes, kSequence)};
    position += kRequestHeaderSize + body.size();
    return PacketStatus::Complete;
}

}  // namespace korvane
