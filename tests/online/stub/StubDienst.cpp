/*
 * Runs the Python stub service as a child process for the lifetime of a StubDienst and talks to it
 * over HTTP. starten forks, puts the child in its own process group and makes it exec the script
 * with stdout on a pipe. The parent reads the first line, which holds the port, and builds basis_
 * from it. Control calls post to /_stub/ paths, queries fetch recorded paths, bodies and headers,
 * and beenden kills the whole group.
 */
#include "StubDienst.h"

#include "online/OnlineHttp.h"

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace brax::test {

StubDienst::StubDienst()
{
    // If the start fails after the fork, the child is killed and reaped here, leaving fehler_ set
    // and pid_ at -1, so beenden later does nothing.
    if (!starten() && pid_ > 0) {
        ::kill(-pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
}

StubDienst::~StubDienst()
{
    beenden();
}

void StubDienst::beenden()
{
    // After the first stop pid_ is -1, so the destructor's call after an explicit beenden does
    // nothing.
    if (pid_ <= 0)
        return;
    ::kill(-pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

bool StubDienst::starten()
{
    const std::string skript = std::string(BRAX_SOURCE_DIR) + "/tests/online/stub/scorbex_stub.py";
    int rohr[2];
    if (::pipe(rohr) != 0) {
        fehler_ = "pipe failed";
        return false;
    }
    pid_ = ::fork();
    // In the child: its own process group lets kill(-pid_) reach the script and anything it
    // starts, and stdout becomes the pipe's write end. It exits with 127 if exec fails.
    if (pid_ == 0) {
        ::setpgid(0, 0);
        // A test process that is killed takes its stub along.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::dup2(rohr[1], 1);
        ::close(rohr[0]);
        ::close(rohr[1]);
        ::execl("/usr/bin/python3", "python3", skript.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(rohr[1]);
    if (pid_ < 0) {
        ::close(rohr[0]);
        fehler_ = "fork failed";
        return false;
    }
    ::setpgid(pid_, pid_);
    // setpgid in the parent as well as in the child makes the group exist before any kill(-pid_),
    // whichever process runs first.
    std::string zeile;
    pollfd p{rohr[0], POLLIN, 0};
    // Reads until a newline arrives, the pipe closes, or a wait of 15 s brings no data.
    while (zeile.find('\n') == std::string::npos && ::poll(&p, 1, 15000) == 1) {
        char c[64];
        const ssize_t n = ::read(rohr[0], c, sizeof c);
        if (n <= 0)
            break;
        zeile.append(c, static_cast<std::size_t>(n));
    }
    ::close(rohr[0]);
    if (zeile.find('\n') == std::string::npos) {
        fehler_ = "the stub service " + skript + " did not start within 15 s (is /usr/bin/python3 there?)";
        return false;
    }
    // Only the text before the first newline is used, as the port.
    basis_ = "http://127.0.0.1:" + zeile.substr(0, zeile.find('\n'));
    return true;
}

void StubDienst::steuern(const std::string& pfad, const std::string& koerper)
{
    // Any status other than 200 throws, so a test stops instead of running against a stub that was
    // set up wrongly.
    const HttpAntwort a = httpPost(basis_ + pfad, {"Content-Type: application/octet-stream"}, koerper);
    if (a.status != 200)
        throw std::runtime_error("stub control " + pfad + " failed");
}

void StubDienst::setzen(const std::string& schluessel, const std::string& wert)
{
    steuern("/_stub/set/" + schluessel, wert);
}

void StubDienst::datei(const std::string& name, const std::string& inhalt)
{
    std::string pfad;
    // Spaces become %20, so names such as "Kreis Liga.zip" form a valid request path; all other
    // characters pass as they are.
    for (const char c : name)
        pfad += c == ' ' ? std::string("%20") : std::string(1, c);
    steuern("/_stub/datei/" + pfad, inhalt);
}

std::string StubDienst::pfade()
{
    return httpGet(basis_ + "/_stub/pfade");
}

std::string StubDienst::koerper(const std::string& pfad)
{
    return httpGet(basis_ + "/_stub/koerper" + pfad);
}

std::string StubDienst::kopf(const std::string& pfad)
{
    return httpGet(basis_ + "/_stub/kopf" + pfad);
}

}  // namespace brax::test
