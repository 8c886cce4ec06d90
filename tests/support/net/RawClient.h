#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace support {

/// A client that writes what it is told, when it is told, on a loopback connection of its own, and reads only when it
/// is told to.
class RawClient {
public:
    /// From `from`, which may be any address of the loopback network, so that clients can come from several.
    explicit RawClient(int port, std::string_view from = "127.0.0.1");
    RawClient(RawClient&& other) noexcept;
    RawClient& operator=(RawClient&&) = delete;
    ~RawClient();

    bool send(std::string_view bytes) const;
    /// Whether the other side has closed, by the time given.
    bool closedWithin(std::chrono::milliseconds wait) const;
    /// What arrives until the other side closes, or for as long as a test may wait.
    std::string answer() const;
    /// What has arrived by now, without waiting.
    std::string arrived() const;

private:
    int descriptor;
};

}  // namespace support
