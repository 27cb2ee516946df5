/*
 * Starts a Python script as a child process in its own process group and reads the port the script
 * prints as its first stdout line through a pipe. It then waits until that port accepts TCP
 * connections on loopback. stoppen sends SIGTERM to the whole group and reaps the child. It is
 * shared by the failed-start path and the destructor, and pid_ = -1 marks that no child is
 * running.
 */
#include "PeerServer.h"

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace brax::test {

namespace {

// Upper bound for waiting on the port line.
constexpr int kStartFristMs = 15000;

// Returns true only if a TCP connect to the loopback port succeeds; the probe connection is closed
// at once.
bool nimmtAn(int port)
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_port = htons(static_cast<std::uint16_t>(port));
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = ::connect(s, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) == 0;
    ::close(s);
    return ok;
}

// The first line the script prints, within the start time.
std::string ersteZeile(int fd)
{
    // Reads 64-byte chunks until a newline arrives, the deadline passes, poll fails or times out,
    // or read reports EOF or an error. Everything before the first newline is returned, or all of
    // it if there is none: "41235\nready" gives "41235".
    std::string zeile;
    const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartFristMs);
    while (zeile.find('\n') == std::string::npos) {
        const auto rest
            = std::chrono::duration_cast<std::chrono::milliseconds>(ende - std::chrono::steady_clock::now());
        pollfd p{fd, POLLIN, 0};
        // The remaining time is recomputed on each pass, so the total wait never exceeds the
        // deadline.
        if (rest.count() <= 0 || ::poll(&p, 1, static_cast<int>(rest.count())) <= 0)
            break;
        char puffer[64];
        const ssize_t n = ::read(fd, puffer, sizeof puffer);
        if (n <= 0)
            break;
        zeile.append(puffer, static_cast<std::size_t>(n));
    }
    return zeile.substr(0, zeile.find('\n'));
}

}  // namespace

std::string peerSkript(const std::string& name)
{
    return std::string(BRAX_SOURCE_DIR) + "/tests/online/" + name;
}

PeerServer::PeerServer(const std::string& skript, const std::vector<std::string>& argumente)
{
    int rohr[2];
    if (::pipe(rohr) != 0)
        throw std::runtime_error("pipe failed");
    std::vector<std::string> teile = {"/usr/bin/python3", skript};
    teile.insert(teile.end(), argumente.begin(), argumente.end());
    // The pointers refer into teile, which stays alive until execv replaces the child image.
    std::vector<char*> argv;
    for (auto& t : teile)
        argv.push_back(t.data());
    argv.push_back(nullptr);

    pid_ = ::fork();
    if (pid_ < 0)
        throw std::runtime_error("fork failed");
    // The child moves into its own group so that kill(-pid_) also reaches processes the script
    // starts, and its stdout goes into the pipe. Exit code 127 means execv failed. The parent also
    // calls setpgid, so the group exists whichever process runs first.
    if (pid_ == 0) {
        ::setpgid(0, 0);
        ::dup2(rohr[1], STDOUT_FILENO);
        ::close(rohr[0]);
        ::close(rohr[1]);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::setpgid(pid_, pid_);
    ::close(rohr[1]);
    // The parent closed its write end just above, so a child that exits without printing gives EOF
    // and ends the wait early.
    const std::string zeile = ersteZeile(rohr[0]);
    ::close(rohr[0]);
    // Text that is not a number makes stoi throw, and port_ = 0 then marks the start as failed.
    try {
        port_ = std::stoi(zeile);
    } catch (const std::exception&) {
        port_ = 0;
    }
    // Once a port is known, it is retried up to 100 times at 50 ms, which adds at most about 5 s.
    for (int versuch = 0; port_ > 0 && !nimmtAn(port_) && versuch < 100; ++versuch)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (port_ <= 0 || !nimmtAn(port_)) {
        // A constructor that throws gets no destructor call, so the child must be stopped here.
        stoppen();
        throw std::runtime_error("the test server " + skript
                                 + " did not start (is python3-pyftpdlib / "
                                   "python3-aiosmtpd installed for /usr/bin/python3?)");
    }
}

PeerServer::~PeerServer()
{
    stoppen();
}

void PeerServer::stoppen()
{
    // Returning on pid_ <= 0 makes repeated calls harmless.
    if (pid_ <= 0)
        return;
    ::kill(-pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
}

}  // namespace brax::test
