#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/net/Reply.h"

// The wire format, for both ends. Every header field is a little-endian 32-bit integer.
//   request: command, body length, sequence, body checksum, checksum of these four; then the body
//   reply:   command, body length, error code; then the body

namespace korvane {

inline constexpr int kLowestCommand = 10'000;
inline constexpr int kHighestCommand = 1'000'000;
inline constexpr int kLongestBody = 163'480;

/// The secrets that client and server share. They are never logged.
struct ChannelKeys {
    std::uint32_t body_seed = 0;
    std::uint32_t header_seed = 0;
    std::string login_key;
    std::string login_salt;
};

struct RequestPacket {
    bool operator==(const RequestPacket&) const = default;

    int cmd = 0;
    std::string body;
    int sequence = 0;
};

std::string encodeRequest(const RequestPacket& request, const ChannelKeys& keys);
std::string encodeReply(const Reply& reply);

/// The sign of a login request: 32 upper-case hexadecimal digits.
std::string loginSign(const ChannelKeys& keys, std::string_view account, std::int64_t timestamp_ms);

enum class PacketStatus { Complete, ShortHeader, ShortBody, BadLength, BadCommand, BadHeaderChecksum, BadBodyChecksum };

/// Cuts a byte stream, which may be split anywhere, into packets. Only a complete packet is consumed, so after a
/// bad one the reader stays where it is.
class PacketReader {
public:
    void append(std::string_view bytes);
    void clear();
    bool empty() const { return position == buffer.size(); }

    PacketStatus read(Reply& reply);
    PacketStatus read(RequestPacket& request, const ChannelKeys& keys);
    /// The length that the next header claims; that header must have arrived.
    int claimedLength() const;

private:
    std::string_view unread() const { return std::string_view(buffer).substr(position); }
    PacketStatus checkFrame(std::size_t header_size) const;

    std::string buffer;
    std::size_t position = 0;
};

}  // namespace korvane
