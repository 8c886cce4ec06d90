#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace support {

/// A loopback port on which a test plays the server, byte by byte. While it waits, it polls the client's links.
class RawServer {
public:
    /// Holds a free port, and refuses connections until `listen`.
    RawServer();
    ~RawServer();

    int port() const;
    void listen(int backlog = 16);
    /// Takes the next connection in place of the last.
    void accept();
    bool hasCaller();
    std::string read(std::size_t count);
    std::string readThrough(std::string_view ending);
    /// Whatever comes until the client closes the connection.
    std::string readToEnd();
    void write(std::string_view bytes);
    /// Writes as much as the client takes before it closes the connection, and says how much that was.
    std::size_t offer(std::string_view bytes);
    void hangUp();

private:
    struct Sockets;
    std::unique_ptr<Sockets> sockets;
};

}  // namespace support
