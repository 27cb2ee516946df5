/*
 * Runs the ftp command in process against a local FTP server script and checks its exit codes.
 * Status 0 means success, 1 means the upload itself failed, and 2 means wrong arguments or
 * options.
 */
#include "PeerServer.h"
#include "TempOrdner.h"
#include "cli/BefehleFtp.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

namespace brax {
namespace {

namespace fs = std::filesystem;

struct CliLauf {
    int status;
    std::string aus;
    std::string fehler;
};

// Builds the call as the command line would and captures both output streams for the checks.
CliLauf ftp(std::vector<std::string> argumente, std::map<std::string, std::string> optionen)
{
    Aufruf aufruf;
    aufruf.befehl = "ftp";
    aufruf.argumente = std::move(argumente);
    aufruf.optionen = std::move(optionen);
    std::ostringstream aus, fehler;
    const int status = befehlFtp(aufruf, aus, fehler);
    return {status, aus.str(), fehler.str()};
}

TEST(FtpCli, UploadsAFolderWithThePasswordFromTheEnvironmentOnly)
{
    test::TempOrdner tmp;
    fs::create_directories(tmp / "server");
    fs::create_directories(tmp / "server" / "www");
    fs::create_directories(tmp / "HTML" / "Liga");
    test::dateiSchreiben(tmp / "HTML" / "Liga" / "index.htm", "<html/>");
    test::PeerServer server(test::peerSkript("ftp_server.py"), {(tmp / "server").string(), "web", "s3cret"});
    const std::string port = std::to_string(server.port());
    const std::map<std::string, std::string> optionen
        = {{"--server", "127.0.0.1"}, {"--port", port}, {"--benutzer", "web"}, {"--passiv", ""}};
    const std::string ordner = (tmp / "HTML").string();

    ::unsetenv("BRAX_PASSWORT");
    EXPECT_EQ(ftp({"upload", ordner}, optionen).status, 1);
    ::setenv("BRAX_PASSWORT", "s3cret", 1);

    auto mitStart = optionen;
    mitStart["--start"] = "gibtsnicht";
    const CliLauf fehlt = ftp({"upload", ordner}, mitStart);
    EXPECT_EQ(fehlt.status, 1);
    // A start folder that is missing on the server fails the run before anything is written.
    EXPECT_FALSE(fs::exists(tmp / "server" / "HTML")) << "nothing is published elsewhere";

    mitStart["--start"] = "www";
    const CliLauf lauf = ftp({"upload", ordner}, mitStart);
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    // The local folder arrives under the start folder with its own name.
    EXPECT_EQ(test::dateiLesen(tmp / "server" / "www" / "HTML" / "Liga" / "index.htm"), "<html/>");
    EXPECT_NE(lauf.aus.find("Upload : index.htm\n"), std::string::npos) << lauf.aus;
    EXPECT_EQ(lauf.aus.find("s3cret"), std::string::npos);

    ::setenv("BRAX_PASSWORT", "falsch", 1);
    // A wrong password fails the run with status 1. The variable is cleared afterwards so that
    // later runs see none.
    EXPECT_EQ(ftp({"upload", ordner}, optionen).status, 1);
    ::unsetenv("BRAX_PASSWORT");

    // A missing folder argument, missing options and a port above 65535 are usage errors with
    // status 2.
    EXPECT_EQ(ftp({"upload"}, optionen).status, 2);
    EXPECT_EQ(ftp({"upload", ordner}, {{"--server", "127.0.0.1"}}).status, 2);
    auto falscherPort = optionen;
    falscherPort["--port"] = "70000";
    EXPECT_EQ(ftp({"upload", ordner}, falscherPort).status, 2);
}

}  // namespace
}  // namespace brax
