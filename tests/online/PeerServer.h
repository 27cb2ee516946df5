#pragma once

#include <string>
#include <vector>

namespace brax::test {

// A test peer: a Python server script started with the system Python in its
// own process group. The script prints its port once it listens; the server
// is stopped (the whole group) when this object goes.
class PeerServer {
public:
    // Throws std::runtime_error with the reason when the server does not come up.
    PeerServer(const std::string& skript, const std::vector<std::string>& argumente);
    ~PeerServer();
    PeerServer(const PeerServer&) = delete;
    PeerServer& operator=(const PeerServer&) = delete;

    int port() const { return port_; }

private:
    void stoppen();

    int pid_ = -1;
    int port_ = 0;
};

// The script's path in the source tree.
std::string peerSkript(const std::string& name);

}  // namespace brax::test
