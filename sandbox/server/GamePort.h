#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/net/Link.h"

namespace sandbox {

inline constexpr auto kLoopback = "127.0.0.1";

/// The server's end of one TCP connection. It never blocks.
class Stream {
public:
    struct Socket;
    explicit Stream(std::unique_ptr<Socket> socket);
    ~Stream();

    /// The bytes that have arrived, up to `most`.
    std::string read(std::size_t most);
    /// Writes what it can of `unsent`, or one piece of it.
    void flush();
    /// The client has gone, or all was sent after `closing` was set.
    bool ended() const { return broken || (closing && unsent.empty()); }
    /// Ends the connection at once, with nothing more sent.
    void drop() {
        broken = true;
        unsent.clear();
    }
    /// What the client's own count says once nothing is on its way.
    engine::Traffic clientView() const;
    /// Whether the connection arrived where the sandbox listens on loopback, so that it comes from this machine.
    bool onLoopback() const { return loopback; }

    std::string unsent;
    /// While there are unsent bytes, the most that one flush writes; 0 for no limit.
    std::size_t piece = 0;
    bool closing = false;

private:
    std::unique_ptr<Socket> socket;
    engine::Traffic client;
    bool broken = false;
    bool loopback = false;
};

/// The loopback port on which the game's connections arrive.
class GamePort {
public:
    /// 0 picks a free port. Throws when the port is taken.
    explicit GamePort(int port);
    ~GamePort();

    int number() const { return port; }
    /// A port that is not open refuses connections, but stays ours.
    void setOpen(bool open);
    /// Null when nobody is waiting.
    std::unique_ptr<Stream> accept();

private:
    struct Acceptor;

    std::unique_ptr<Acceptor> acceptor;
    int port;
};

}  // namespace sandbox
