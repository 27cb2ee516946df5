/*
 * Runs the command-line sync tool as a child process against the stub service and checks download,
 * upload and refusals on a league file. SetUp writes a Setting.ini that points at the stub and
 * fills a league record with a known pattern as the local file. It also serves a zip whose league
 * copy differs in every byte, so a download shows which bytes come from the server. starte()
 * passes the password only through BRAX_PASSWORT in the environment.
 */
#include "CliLauf.h"
#include "SyncUmgebung.h"

#include <gtest/gtest.h>

namespace brax::test {
namespace {

namespace fs = std::filesystem;

class SyncCli : public testing::Test {
protected:
    void SetUp() override
    {
        // Without a running stub every later request would fail, so the test stops here with the
        // reason.
        ASSERT_TRUE(stub.fehler().empty()) << stub.fehler();
        dateiSchreiben(tmp / "Setting.ini", "[Online]\nSoapBasis=" + stub.basis() + "\nUploadBasis=" + stub.basis()
                                                + "\nDownloadBasis=" + stub.basis() + "/Download\n");
        auto liga = std::make_unique<LigaDaten>();
        musterFuellen(liga.get(), sizeof(LigaDaten), 0);
        liga->Saison = 2026;
        lokal = bytesVon(*liga);
        dateiSchreiben(ligaPfad, lokal);
        server = lokal;
        // XOR with a nonzero constant changes every byte, so any byte still equal to lokal after a
        // download was kept local.
        for (char& c : server)
            c = static_cast<char>(c ^ 0x5A);
        stub.setzen("CheckLogIn", kEineStaffel);
        stub.datei("Kreis Liga.zip", zipAus({{"Kreis Liga.Lga", server}}, tmp));
    }

    CliLauf starte(const std::string& argumente, const char* passwort = "geheim")
    {
        // The password is shell-quoted. A null password unsets the variable, so the tool finds no
        // password at all.
        const std::string umgebung
            = passwort ? "BRAX_PASSWORT=" + shellWort(passwort) + " " : std::string("unset BRAX_PASSWORT; ");
        return starteCli("sync " + argumente + " --basis " + shellWort(tmp.pfad().string()) + " --katalog "
                             + shellWort(std::string(BRAX_BUILD_DIR) + "/Files/SplSystem.ssy"),
            tmp, umgebung);
    }
    std::string liga() const { return shellWort(ligaPfad.string()); }

    StubDienst stub;
    TempOrdner tmp;
    fs::path ligaPfad = tmp / "Kreis Liga.Lga";
    std::string lokal;
    std::string server;
};

TEST_F(SyncCli, DownloadSavesTheFetchedLeagueIntoTheFile)
{
    const CliLauf lauf
        = starte("down " + liga() + " --gruppe Baden --benutzer u@example.org --staffel 'Kreisliga Nord' --ja");
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_TRUE(lauf.aus.starts_with("Die Online-Staffel ist bis ")) << lauf.aus;
    const std::string datei = dateiLesen(ligaPfad);
    ASSERT_EQ(datei.size(), kLigaGroesse);
    // The leading 227648 bytes of the saved file must equal the server copy.
    EXPECT_EQ(ersterUnterschied(datei.substr(0, 227648), server.substr(0, 227648)), "");
    // The letterhead and the quotient factors stay local.
    const std::size_t kopf = offsetof(LigaDaten, PDFKopf);
    const std::size_t bis = offsetof(LigaDaten, IstLive);
    EXPECT_EQ(ersterUnterschied(datei.substr(kopf, bis - kopf), lokal.substr(kopf, bis - kopf)), "");
    // The password from the environment reaches the SOAP login body unchanged.
    EXPECT_NE(stub.koerper("/wsdl/soap/IServerInfo").find("<Password xsi:type=\"xsd:string\">geheim</Password>"),
        std::string::npos);
    // The command-line run writes no Data.ini into the folder.
    EXPECT_FALSE(fs::exists(tmp / "Data.ini"));
}

TEST_F(SyncCli, UploadSendsTheLeague)
{
    const CliLauf lauf = starte("up " + liga() + " --gruppe Baden --benutzer u --staffel 'Kreisliga Nord' --ja");
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    // The upload goes to the upload endpoint, and the local file stays byte for byte as it was.
    EXPECT_NE(stub.pfade().find("/LgaUpload.dll/Upload\n"), std::string::npos);
    EXPECT_EQ(dateiLesen(ligaPfad), lokal);
}

TEST_F(SyncCli, RefusalsLeaveTheFileAlone)
{
    const std::string rest = " --gruppe Baden --benutzer u --staffel 'Kreisliga Nord'";
    // Cases: without --ja the question is answered No; no BRAX_PASSWORT; an unknown division; no
    // --staffel; an unknown verb. The last two exit with status 2, and their empty expected text
    // matches any error output.
    struct Fall {
        std::string argumente;
        const char* passwort;
        int status;
        std::string meldung;
    } faelle[] = {
        {"down " + liga() + rest, "geheim", 1, "Antwort: Nein"},
        {"down " + liga() + rest + " --ja", nullptr, 1, "BRAX_PASSWORT"},
        {"down " + liga() + " --gruppe Baden --benutzer u --staffel Bezirk --ja", "geheim", 1,
            "Die Staffel \"Bezirk\" ist für diesen Benutzer nicht vorhanden."},
        {"down " + liga() + " --gruppe Baden --benutzer u --ja", "geheim", 2, ""},
        {"sideways " + liga() + rest + " --ja", "geheim", 2, ""},
    };
    for (const Fall& f : faelle) {
        const CliLauf lauf = starte(f.argumente, f.passwort);
        EXPECT_EQ(lauf.status, f.status) << f.argumente << "\n" << lauf.fehler;
        EXPECT_NE(lauf.fehler.find(f.meldung), std::string::npos) << lauf.fehler;
        // No refusal may touch the league file.
        EXPECT_EQ(dateiLesen(ligaPfad), lokal) << f.argumente;
    }
    // A listed division whose file name differs only in case is refused as incompatible.
    stub.setzen("CheckLogIn", "#*#42#*#Kreisliga Nord#*#kreis liga#*#100#*#17#*#t#*#t");
    const CliLauf fremd = starte("down " + liga() + rest + " --ja");
    EXPECT_EQ(fremd.status, 1);
    EXPECT_NE(fremd.fehler.find("Die Scorbex-Staffel ist mit Ihrer BRAX-Staffel nicht kompatibel"), std::string::npos);
}

}  // namespace
}  // namespace brax::test
