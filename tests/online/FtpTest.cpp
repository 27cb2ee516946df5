/*
 * Runs the FTP client and the transfer logic against a real FTP server, started from a script on a
 * scratch folder. FtpServerTest starts the server with one user and builds an FtpTransfer on its
 * FtpClient and scripted dialogs. Each test logs in through anmelden and then compares the files
 * on both sides, the transfer's own log lines, its listing rows and the dialog texts. A second
 * server script, which stalls or floods its listing, checks that the client ends with an error
 * instead of hanging.
 */
#include "LigaFixtures.h"
#include "PeerServer.h"
#include "SkriptDialoge.h"
#include "TempOrdner.h"
#include "online/FtpClient.h"
#include "online/FtpTransfer.h"
#include "output/html/HtmlLauf.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace brax {
namespace {

namespace fs = std::filesystem;
using test::SkriptDialoge;
using test::TempOrdner;

// A real FTP server serving a scratch folder, and a client logged in to it.
class FtpServerTest : public ::testing::Test {
protected:
    // If the server cannot start, FAIL ends SetUp and googletest skips the test body.
    void SetUp() override
    {
        fs::create_directories(wurzel());
        try {
            server = std::make_unique<test::PeerServer>(
                test::peerSkript("ftp_server.py"), std::vector<std::string>{wurzel().string(), "web", "Ge heim!"});
        } catch (const std::exception& e) {
            FAIL() << e.what();
        }
        // The transfer is built only once the server is up. By member order, transfer and client
        // are destroyed before the server, and the server before the scratch folder it serves.
        transfer = std::make_unique<FtpTransfer>(client, dialoge);
    }

    fs::path wurzel() const { return tmp / "server"; }
    // Passive mode is the default, and ascii stays off.
    FtpProfil profil(const std::string& start = "", bool passiv = true) const
    {
        return {"web", "Ge heim!", "127.0.0.1", start, server->port(), passiv, false};
    }
    bool anmelden(const std::string& start = "", bool passiv = true)
    {
        return transfer->anmelden(profil(start, passiv));
    }

    // Returns the index of the non-parent row with that name, or the row count when no row has it,
    // so tests can check absence as well as position.
    std::size_t zeile(const std::string& name) const
    {
        const auto& z = transfer->zeilen();
        const auto it = std::ranges::find_if(z, [&](const FtpZeile& r) { return r.name == name && !r.eltern; });
        return static_cast<std::size_t>(it - z.begin());
    }
    // The lines of the screen itself, without the server's replies.
    std::vector<std::string> eigeneZeilen() const
    {
        std::vector<std::string> z;
        for (const auto& l : transfer->protokoll())
            if (l.starts_with("Verzeichnis") || l.starts_with("Upload") || l.starts_with("Transfer manuell"))
                z.push_back(l);
        return z;
    }

    TempOrdner tmp;
    std::unique_ptr<test::PeerServer> server;
    SkriptDialoge dialoge;
    FtpClient client;
    std::unique_ptr<FtpTransfer> transfer;
};

// Every file below a folder, as relative path -> content.
std::map<std::string, std::string> baum(const fs::path& ordner)
{
    std::map<std::string, std::string> inhalt;
    for (const auto& e : fs::recursive_directory_iterator(ordner))
        inhalt[fs::relative(e.path(), ordner).string()] = e.is_regular_file() ? test::dateiLesen(e.path()) : "<dir>";
    return inhalt;
}

TEST_F(FtpServerTest, DemoSiteArrivesByteIdenticalAndAnExistingFolderIsUsed)
{
    test::TestSitzung t;
    ligaEinrichten(t.sitzung).Kurzname.setzen("Demo");
    ASSERT_TRUE(test::demoLigaAusInstallation(t, BRAX_BUILD_DIR, 8, 7, 2025));
    // The HTML run may ask questions, and Ok answers all of them.
    t.dialoge.immer(Antwort::Ok);
    ASSERT_TRUE(htmlAllesErstellen(t.sitzung).anzeigen);
    const fs::path html = t.sitzung.ordner.HTMLPfad;
    ASSERT_EQ(html.filename(), "HTML");
    ASSERT_GT(baum(html).size(), 20u);

    ASSERT_TRUE(anmelden());
    // An empty start folder resolves to the root.
    EXPECT_EQ(transfer->startverzeichnis(), "/");
    EXPECT_EQ(transfer->verzeichnisHochladen(html), FtpUpload::Abgeschlossen);
    EXPECT_EQ(baum(wurzel() / "HTML"), baum(html));
    EXPECT_EQ(dialoge.texte(), std::vector<std::string>{"Der Upload ist abgeschlossen !"});
    const auto eigene = eigeneZeilen();
    ASSERT_GE(eigene.size(), 4u);
    // The first change logs the empty start folder as given, and the next one logs the resolved
    // root.
    EXPECT_EQ(eigene[0], "Verzeichnis gewechselt : ");
    EXPECT_EQ(eigene[1], "Verzeichnis gewechselt : /");
    EXPECT_EQ(eigene[2], "Verzeichnis erstellt : HTML");
    EXPECT_EQ(eigene[3], "Verzeichnis gewechselt : HTML");
    // Back in the start folder, whose listing now shows the new folder; the root has no "<..>".
    EXPECT_EQ(transfer->startverzeichnis(), "/");
    ASSERT_FALSE(transfer->zeilen().empty());
    EXPECT_FALSE(transfer->zeilen().front().eltern);
    ASSERT_LT(zeile("HTML"), transfer->zeilen().size());
    EXPECT_TRUE(transfer->zeilen()[zeile("HTML")].istOrdner);

    // Again, with one page changed: the folder exists, is used, and the page is replaced.
    test::dateiSchreiben(html / "Vorlage" / "index.htm", "neu");
    dialoge.leeren();
    EXPECT_EQ(transfer->verzeichnisHochladen(html), FtpUpload::Abgeschlossen);
    const auto zweite = eigeneZeilen();
    // The log keeps growing, so the search starts after the first upload's lines. The existing
    // folder is logged as not created and is then used.
    EXPECT_NE(std::ranges::find(
                  zweite.begin() + static_cast<long>(eigene.size()), zweite.end(), "Verzeichnis nicht erstellt : HTML"),
        zweite.end());
    EXPECT_EQ(baum(wurzel() / "HTML"), baum(html));
}

TEST_F(FtpServerTest, CopyLogsFilesBeforeFoldersAndEntersEachFolder)
{
    // Locally there are two files, an empty folder a and a nested folder b/tief, while the server
    // already has Seite/b. Both the created and the not-created paths therefore get logged.
    const fs::path lokal = tmp / "lokal" / "Seite";
    fs::create_directories(lokal / "b" / "tief");
    test::dateiSchreiben(lokal / "z.htm", "z");
    test::dateiSchreiben(lokal / "a.htm", "a");
    test::dateiSchreiben(lokal / "b" / "tief" / "x.css", "x");
    fs::create_directories(lokal / "a");
    fs::create_directories(wurzel() / "start" / "Seite" / "b");

    ASSERT_TRUE(anmelden("start", false));  // active mode
    const std::size_t vorher = eigeneZeilen().size();
    EXPECT_EQ(transfer->verzeichnisHochladen(lokal), FtpUpload::Abgeschlossen);
    const auto alle = eigeneZeilen();
    // Files come before folders, each group in name order, and each folder is entered once it has
    // been created or found. Going up between folders is not logged; only the final return to the
    // start folder is.
    EXPECT_EQ(std::vector<std::string>(alle.begin() + static_cast<long>(vorher), alle.end()),
        (std::vector<std::string>{"Verzeichnis nicht erstellt : Seite", "Verzeichnis gewechselt : Seite",
            "Upload : a.htm", "Upload : z.htm", "Verzeichnis erstellt : a", "Verzeichnis gewechselt : a",
            "Verzeichnis nicht erstellt : b", "Verzeichnis gewechselt : b", "Verzeichnis erstellt : tief",
            "Verzeichnis gewechselt : tief", "Upload : x.css", "Verzeichnis gewechselt : /start"}));
    EXPECT_EQ(baum(wurzel() / "start" / "Seite"), baum(lokal));
    EXPECT_EQ(transfer->startverzeichnis(), "/start");
    ASSERT_FALSE(transfer->zeilen().empty());
    EXPECT_TRUE(transfer->zeilen().front().eltern) << "below the root the first row is <..>";
}

TEST_F(FtpServerTest, FailedStartFolderAndLoginAreReportedAsFailures)
{
    // A missing start folder does not stop the login; only the failed change is logged.
    ASSERT_TRUE(anmelden("fehlt"));
    const auto zeilen = eigeneZeilen();
    EXPECT_EQ(zeilen, std::vector<std::string>{"Verzeichnis nicht gewechselt : fehlt"});
    transfer->abmelden();

    FtpProfil falsch = profil();
    falsch.passwort = "falsch";
    EXPECT_FALSE(transfer->anmelden(falsch));
    EXPECT_FALSE(transfer->verbunden());
    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    EXPECT_EQ(dialoge.meldungen[0].art, SkriptDialoge::Art::Fehler);
    // The error message carries the server's reply, which starts with code 530.
    EXPECT_TRUE(dialoge.meldungen[0].text.starts_with("530")) << dialoge.meldungen[0].text;

    dialoge.leeren();
    FtpProfil zu = profil();
    // The connection is refused, and the message only has to say something.
    zu.port = 1;  // nothing listens there
    EXPECT_FALSE(transfer->anmelden(zu));
    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    EXPECT_FALSE(dialoge.meldungen[0].text.empty());
}

TEST_F(FtpServerTest, BrowsingAndDeletingFollowTheLoopRules)
{
    fs::create_directories(wurzel() / "ordner" / "voll");
    fs::create_directories(wurzel() / "ordner" / "leer");
    test::dateiSchreiben(wurzel() / "ordner" / "voll" / "drin.txt", "x");
    for (const char* name : {"a.txt", "b.txt", "c.txt"})
        test::dateiSchreiben(wurzel() / "ordner" / name, name);

    ASSERT_TRUE(anmelden());
    transfer->zeileOeffnen(zeile("ordner"));
    EXPECT_EQ(transfer->startverzeichnis(), "/ordner");
    // The <..> row, two folders and three files.
    ASSERT_EQ(transfer->zeilen().size(), 6u);
    EXPECT_TRUE(transfer->zeilen()[0].eltern);
    // The parent row alone gives nothing to delete; with a file also selected, deleting is
    // possible.
    EXPECT_FALSE(transfer->loeschenMoeglich({0}));
    EXPECT_TRUE(transfer->loeschenMoeglich({0, zeile("a.txt")}));

    // "Nein" deletes nothing.
    dialoge.antworte(Antwort::Nein);
    transfer->dateienLoeschen({zeile("a.txt")});
    EXPECT_TRUE(fs::exists(wurzel() / "ordner" / "a.txt"));

    // A folder that cannot be removed is reported and the loop goes on.
    dialoge.leeren();
    dialoge.antworte(Antwort::Ja);
    // The parent row is skipped. The non-empty folder fails with a 550 reply shown as its own
    // message, and the loop still deletes a.txt and leer.
    transfer->dateienLoeschen({0, zeile("voll"), zeile("a.txt"), zeile("leer")});
    EXPECT_TRUE(fs::exists(wurzel() / "ordner" / "voll" / "drin.txt"));
    EXPECT_FALSE(fs::exists(wurzel() / "ordner" / "a.txt"));
    EXPECT_FALSE(fs::exists(wurzel() / "ordner" / "leer"));
    ASSERT_EQ(dialoge.meldungen.size(), 2u);
    EXPECT_EQ(dialoge.meldungen[0].text, "Sollen die Dateien wirklich gelöscht werden ?");
    EXPECT_TRUE(dialoge.meldungen[1].text.starts_with("Das Verzeichnis konnte nicht gelöscht werden :\r550"))
        << dialoge.meldungen[1].text;
    // The listing is read again after the deletes.
    EXPECT_EQ(zeile("a.txt"), transfer->zeilen().size()) << "listed again";

    // Any other failure ends the loop: the file removed behind the client's back stops it.
    const std::size_t b = zeile("b.txt"), c = zeile("c.txt");
    // Removing whichever of b.txt and c.txt is listed first makes the first delete fail with a
    // reply other than a folder error, so the loop stops before the second file.
    const std::string erste = b < c ? "b.txt" : "c.txt", zweite = b < c ? "c.txt" : "b.txt";
    fs::remove(wurzel() / "ordner" / erste);
    dialoge.leeren();
    dialoge.antworte(Antwort::Ja);
    transfer->dateienLoeschen({b, c});
    EXPECT_EQ(dialoge.texte().back(), "Es trat ein Fehler beim Löschen auf !");
    EXPECT_TRUE(fs::exists(wurzel() / "ordner" / zweite));

    // Up again: the root has no "<..>" row.
    transfer->zeileOeffnen(0);
    EXPECT_EQ(transfer->startverzeichnis(), "/");
    EXPECT_FALSE(transfer->zeilen().front().eltern);
}

TEST_F(FtpServerTest, AbortingALargeTransferLogsOutAndTheClientStaysUsable)
{
    const fs::path lokal = tmp / "lokal" / "gross";
    fs::create_directories(lokal);
    // Writes 48 MiB in 48 blocks of 1 MiB, large enough that progress reports arrive before the
    // upload ends.
    constexpr std::int64_t kGroesse = 48 << 20;
    {
        std::ofstream aus(lokal / "gross.bin", std::ios::binary);
        const std::string block(1 << 20, 'B');
        for (int i = 0; i < kGroesse / (1 << 20); ++i)
            aus << block;
    }
    test::dateiSchreiben(lokal / "nach.txt", "danach");

    ASSERT_TRUE(anmelden());
    std::int64_t gesamt = 0;
    // Records the size the client announces for the transfer.
    client.ereignisse.transferStart = [&](std::int64_t g) { gesamt = g; };
    // The screen's abort button, pressed while the window handles messages during the transfer.
    client.ereignisse.fortschritt = [&](std::int64_t erledigt) {
        // Aborts on the first report with bytes done; the check on verbunden stops later reports
        // from aborting again.
        if (erledigt > 0 && transfer->verbunden())
            transfer->transferAbbrechen();
    };
    EXPECT_EQ(transfer->verzeichnisHochladen(lokal), FtpUpload::Abgebrochen);
    EXPECT_EQ(gesamt, kGroesse);
    // Aborting logs out, clears the listing, leaves a partial file on the server and skips the
    // file that would have come next.
    EXPECT_FALSE(transfer->verbunden());
    EXPECT_TRUE(transfer->zeilen().empty());
    EXPECT_EQ(dialoge.texte(), std::vector<std::string>{"Der Upload wurde abgebrochen !"});
    EXPECT_NE(std::ranges::find(transfer->protokoll(), "Transfer manuell abgebrochen"), transfer->protokoll().end());
    EXPECT_LT(fs::file_size(wurzel() / "gross" / "gross.bin"), static_cast<std::uintmax_t>(kGroesse));
    EXPECT_FALSE(fs::exists(wurzel() / "gross" / "nach.txt")) << "nothing after the abort";

    // Without the callback, a new login works on the same client and lists the folder made before
    // the abort.
    client.ereignisse.fortschritt = nullptr;
    ASSERT_TRUE(anmelden());
    EXPECT_LT(zeile("gross"), transfer->zeilen().size());
}

TEST_F(FtpServerTest, UploadErrorsAreNotReportedAsComplete)
{
    const fs::path lokal = tmp / "lokal" / "Seite";
    fs::create_directories(lokal);
    test::dateiSchreiben(lokal / "index.htm", "i");
    // A folder of the same name on the server: the file cannot be stored.
    fs::create_directories(wurzel() / "Seite" / "index.htm");

    ASSERT_TRUE(anmelden());
    EXPECT_EQ(transfer->verzeichnisHochladen(lokal), FtpUpload::Abgebrochen);
    EXPECT_EQ(dialoge.texte(), std::vector<std::string>{"Der Upload wurde abgebrochen !"});
    EXPECT_EQ(transfer->startverzeichnis(), "/");
    EXPECT_EQ(client.aktuellerOrdner(), "/") << "the client is back where the listing shows";

    // A root or a bare name has no folder name to create.
    for (const fs::path& ohneName : {fs::path("/"), fs::path("Seite")}) {
        dialoge.leeren();
        EXPECT_EQ(transfer->verzeichnisHochladen(ohneName), FtpUpload::NichtMoeglich);
        EXPECT_EQ(dialoge.texte(), std::vector<std::string>{"Das Verzeichnis konnte nicht erstellt werden !"});
    }
}

TEST_F(FtpServerTest, NamesThatWouldInjectCommandsAreRefused)
{
    ASSERT_TRUE(anmelden());
    // Names holding CR or LF are refused, and nothing is created on the server; a space is
    // allowed.
    EXPECT_FALSE(client.ordnerErstellen("x\r\nDELE y"));
    EXPECT_FALSE(client.wechseln("a\nb"));
    EXPECT_TRUE(client.ordnerErstellen("mit Leerzeichen"));
    EXPECT_TRUE(fs::is_directory(wurzel() / "mit Leerzeichen"));

    // The login sends user name and password as they are.
    transfer->abmelden();
    FtpProfil eingeschleust = profil();
    eingeschleust.passwort = "Ge heim!\r\nMKD /boese";
    // The login fails and the embedded command is not run, so no folder boese appears.
    EXPECT_FALSE(transfer->anmelden(eingeschleust));
    EXPECT_FALSE(fs::exists(wurzel() / "boese"));
}

// A server that stops sending or never stops: the listing ends with an error
// instead of waiting for ever or filling the memory.
TEST(FtpStoerer, StalledOrEndlessListingEndsWithAnError)
{
    // stumm sends nothing and endlos never stops sending. With frist set to 2, the client has to
    // give up by itself. The leerlauf hook aborts only after 20 seconds as a backstop, and the
    // test fails if it was needed.
    for (const std::string modus : {"stumm", "endlos"}) {
        SCOPED_TRACE(modus);
        std::unique_ptr<test::PeerServer> server;
        try {
            server = std::make_unique<test::PeerServer>(test::peerSkript("ftp_stoerer.py"), std::vector{modus});
        } catch (const std::exception& e) {
            FAIL() << e.what();
        }
        FtpClient client;
        FtpZugang zugang;
        zugang.server = "127.0.0.1";
        zugang.port = server->port();
        zugang.benutzer = "u";
        zugang.passwort = "p";
        zugang.passiv = true;
        zugang.frist = 2;
        ASSERT_TRUE(client.verbinden(zugang));
        // The abort button, pressed only when the client would wait for ever.
        const auto anfang = std::chrono::steady_clock::now();
        bool abgebrochen = false;
        client.ereignisse.leerlauf = [&] {
            if (!abgebrochen && std::chrono::steady_clock::now() - anfang > std::chrono::seconds(20)) {
                abgebrochen = true;
                client.abbrechen();
            }
        };
        std::vector<FtpEintrag> eintraege;
        const FtpErgebnis e = client.auflisten(eintraege);
        EXPECT_FALSE(e);
        EXPECT_FALSE(abgebrochen) << "the listing only ended by the abort";
        EXPECT_TRUE(eintraege.empty());
        if (modus == "endlos") {
            // An endless listing fails on its size rather than on time.
            EXPECT_EQ(e.fehler, "Die Liste des Servers ist zu groß.");
        }
    }
}

}  // namespace
}  // namespace brax
