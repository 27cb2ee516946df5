/*
 * Runs a private mariadbd for the tests. The constructor finds the server, installer and client
 * programs on PATH or in the usual system folders. It initialises a data folder inside the
 * object's temporary folder, forks the daemon on a free loopback port and polls with SELECT 1
 * until the server answers or exits. Every query goes through the mariadb command-line client over
 * TCP, via std::system, with input and output passed through files in the same folder. sql and
 * skript reuse the same file names, so calls on one object must not overlap. fehler_ stays empty
 * on success and otherwise holds the reason. The destructor sends SIGTERM, waits up to 30 s, then
 * kills the daemon.
 */
#include "MariaDbServer.h"

#include "ShellWort.h"

#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace brax::test {

namespace fs = std::filesystem;

namespace {

// A program from PATH or the system folders that PATH of a normal user lacks.
std::string programm(const std::string& name)
{
    // Fallback folders. Each PATH entry is inserted in front of them, so PATH is searched before
    // these.
    std::vector<fs::path> ordner = {"/usr/sbin", "/usr/bin", "/usr/local/sbin", "/usr/local/bin"};
    if (const char* path = std::getenv("PATH")) {
        std::string p = path;
        // The loop condition admits a trailing empty entry after a final colon. The npos check
        // ends the loop after the last entry.
        for (std::size_t start = 0; start <= p.size();) {
            const std::size_t ende = p.find(':', start);
            ordner.insert(ordner.begin(), p.substr(start, ende - start));
            if (ende == std::string::npos)
                break;
            start = ende + 1;
        }
    }
    for (const fs::path& o : ordner) {
        std::error_code ec;
        // The error_code overload makes an unreadable folder count as a miss instead of throwing.
        if (fs::is_regular_file(o / name, ec))
            return (o / name).string();
    }
    return {};
}

// Binding to port 0 on loopback lets the kernel choose a port, which getsockname then reports. The
// socket is closed again, so the port is free but not reserved. The result is 0 if bind or
// getsockname fails.
int freierPort()
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t laenge = sizeof a;
    int port = 0;
    if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0
        && ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &laenge) == 0)
        port = ntohs(a.sin_port);
    ::close(s);
    return port;
}

}  // namespace

MariaDbServer::MariaDbServer()
{
    // A failed start can leave a daemon running, for example one that never answered. It is killed
    // and reaped here, and pid_ is reset so the destructor does nothing.
    if (!starten() && pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
}

MariaDbServer::~MariaDbServer()
{
    if (pid_ <= 0)
        return;
    ::kill(pid_, SIGTERM);
    // Polls 300 times at 100 ms, which is 30 s, before it escalates to SIGKILL.
    for (int i = 0; i < 300; ++i) {
        if (::waitpid(pid_, nullptr, WNOHANG) == pid_)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
}

bool MariaDbServer::starten()
{
    const std::string installDb = programm("mariadb-install-db");
    const std::string daemon = programm("mariadbd");
    // The client is required too, since all queries, including the start check, run through it.
    if (installDb.empty() || daemon.empty() || programm("mariadb").empty()) {
        fehler_ = "MariaDB is not installed (mariadb-server and mariadb-client are needed)";
        return false;
    }
    // Servers of tests that run side by side would otherwise share /tmp for their temporary tables and clash.
    const fs::path temp = ordner_ / "tmp";
    fs::create_directories(temp);
    // When the process runs as root, both the installer and the daemon are given --user=root.
    const std::string benutzer = ::geteuid() == 0 ? " --user=root" : "";
    // The command runs through the shell, so every path is quoted with shellWort. The installer's
    // output goes to install.log.
    const std::string install = installDb + " --no-defaults --datadir=" + shellWort((ordner_ / "daten").string())
                                + " --skip-test-db" + " --tmpdir=" + shellWort(temp.string()) + benutzer + " >"
                                + shellWort((ordner_ / "install.log").string()) + " 2>&1";
    if (std::system(install.c_str()) != 0) {
        fehler_ = "mariadb-install-db failed, see " + (ordner_ / "install.log").string();
        return false;
    }
    // The free port may be taken by another process before the server binds it: then try another one.
    for (int versuch = 0; versuch < 3; ++versuch) {
        // Clears the previous attempt's message, so success leaves fehler_ empty.
        fehler_.clear();
        if (serverStarten(daemon, temp))
            return true;
        if (pid_ > 0)
            return false;
    }
    return false;
}

bool MariaDbServer::serverStarten(const std::string& daemon, const fs::path& temp)
{
    const fs::path log = ordner_ / "server.log";
    // A new port on each attempt.
    port_ = freierPort();
    // Socket, pid file, data and temp folders all live in the object's folder. Together with the
    // chosen port, this keeps parallel servers apart.
    const std::vector<std::string> argumente = {daemon, "--no-defaults", "--datadir=" + (ordner_ / "daten").string(),
        "--socket=" + (ordner_ / "sock").string(), "--pid-file=" + (ordner_ / "pid").string(),
        "--tmpdir=" + temp.string(), "--port=" + std::to_string(port_), "--bind-address=127.0.0.1",
        "--skip-grant-tables", "--skip-log-bin", "--innodb-buffer-pool-size=16M", "--log-error=" + log.string()};
    pid_ = ::fork();
    if (pid_ == 0) {
        // A test process that is killed takes its server along.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // argv points into argumente, which stays alive until execv replaces the process. execv
        // needs the array terminated by a null pointer.
        std::vector<char*> argv;
        for (const std::string& a : argumente)
            argv.push_back(const_cast<char*>(a.c_str()));
        if (::geteuid() == 0)
            argv.push_back(const_cast<char*>("--user=root"));
        argv.push_back(nullptr);
        // The daemon's own output is discarded, and its errors go to the --log-error file instead.
        // If exec fails, exit code 127 makes the parent's waitpid report that the daemon ended at
        // start.
        const int null = ::open("/dev/null", O_RDWR);
        ::dup2(null, 1);
        ::dup2(null, 2);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    if (pid_ < 0) {
        fehler_ = "fork failed";
        return false;
    }
    for (int i = 0; i < 300; ++i) {
        bool ok = false;
        std::string meldung;
        // The client runs in batch mode without column names, so a live server prints exactly
        // "1\n".
        if (sql("", "SELECT 1", ok, meldung) == "1\n" && ok)
            return true;
        // WNOHANG returns the pid only when the daemon has already exited. This lets a crash end
        // the wait at once instead of after 30 s.
        if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
            pid_ = -1;
            fehler_ = "mariadbd ended at start, see " + log.string();
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    fehler_ = "mariadbd did not answer within 30 s, see " + log.string();
    return false;
}

std::string MariaDbServer::client(const std::string& datenbank) const
{
    // Batch mode gives tab-separated rows, and raw turns off escaping in the output. The database
    // argument is added only when it is not empty.
    return programm("mariadb") + " --no-defaults --protocol=TCP -h 127.0.0.1 -P " + std::to_string(port_)
           + " -u root --batch --raw --skip-column-names --connect-timeout=2 "
           + (datenbank.empty() ? "" : shellWort(datenbank));
}

// Writes the statements to anweisungen.sql and feeds that file to the client's stdin. stdout and
// stderr are read back from aus.txt and fehler.txt. If the input file cannot be opened, ok is
// false, the result is empty and meldung is left as it was.
std::string MariaDbServer::sql(
    const std::string& datenbank, const std::string& anweisungen, bool& ok, std::string& meldung)
{
    const fs::path ein = ordner_ / "anweisungen.sql";
    {
        FILE* f = std::fopen(ein.c_str(), "wb");
        if (!f) {
            ok = false;
            return {};
        }
        std::fwrite(anweisungen.data(), 1, anweisungen.size(), f);
        std::fclose(f);
    }
    const fs::path aus = ordner_ / "aus.txt";
    const fs::path fehler = ordner_ / "fehler.txt";
    const std::string befehl = client(datenbank) + " <" + shellWort(ein.string()) + " >" + shellWort(aus.string())
                               + " 2>" + shellWort(fehler.string());
    ok = std::system(befehl.c_str()) == 0;
    meldung = dateiLesen(fehler);
    return dateiLesen(aus);
}

// Like sql, but the client reads the given file, and its output is discarded. Only the exit status
// and stderr are kept.
bool MariaDbServer::skript(const std::string& datenbank, const fs::path& datei, std::string& meldung)
{
    const fs::path fehler = ordner_ / "fehler.txt";
    const std::string befehl
        = client(datenbank) + " <" + shellWort(datei.string()) + " >/dev/null 2>" + shellWort(fehler.string());
    const bool ok = std::system(befehl.c_str()) == 0;
    meldung = dateiLesen(fehler);
    return ok;
}

bool MariaDbServer::neueDatenbank(const std::string& name)
{
    bool ok = false;
    std::string meldung;
    // Dropping first makes the database empty even if an earlier test used the same name. The
    // result is the client's success.
    sql("", "DROP DATABASE IF EXISTS `" + name + "`; CREATE DATABASE `" + name + "`;", ok, meldung);
    return ok;
}

}  // namespace brax::test
