/*
 * Tests the online league sync in both directions, download (Holen) and upload (Schicken), against
 * the web-service stub provided by SyncUmgebung. SetUp logs in and snapshots the local league
 * record. It builds a server copy by XOR-ing every byte with 0x5A, so each byte differs and every
 * offset shows whether it was taken over or kept. Each test sets stub replies with setzen, queues
 * a dialog answer and runs abgleichen. It then checks the dialog texts, the requests the stub saw,
 * the record, the saved flag and the working files in Temp.
 */
#include "SyncUmgebung.h"
#include "online/ZipArchiv.h"

#include <cstddef>
#include <gtest/gtest.h>

namespace brax::test {
namespace {

namespace fs = std::filesystem;
using Art = SkriptDialoge::Art;

// Dialog texts are compared verbatim, with "\r" as the line break, so any change to the wording
// must be mirrored here.
constexpr const char* kFrageHolen = "Achtung ! Ihre Daten werden jetzt durch die Scorbex-Daten überschrieben!\r\r"
                                    "Die Online-Staffel wird zum Schutz vor Datenverlust für 1 Stunde gesperrt.\r"
                                    "Sie können sie Sperre durch einen Abgleich ZUM Server wieder aufheben.";
constexpr const char* kFrageSchicken = "Achtung ! Die Server-Daten werden jetzt durch die BRAX-Daten überschrieben !";
constexpr const char* kNichtAusgefuehrt
    = "Achtung der Webservice konnte nicht ausgeführt werden !\r\r1.) Haben sie eine Internetverbundung hergestellt ?\r"
      "2.) Ist Port 80 an ihrer Firewall freigegeben ?";
constexpr const char* kFalschesFormat
    = "Der Abgleich konnte nicht durchgeführt werden\rDie Server-Lga-Datei ist nicht im richtigen Format.";

// The byte ranges a download takes from the service; all others stay local.
struct Bereich {
    // Byte offset into LigaDaten.
    std::size_t von;
    // Number of bytes taken from that offset.
    std::size_t groesse;
};
// Expands to the offset and full size of one LigaDaten member.
#define BEREICH(feld)                                                                                                  \
    Bereich                                                                                                            \
    {                                                                                                                  \
        offsetof(LigaDaten, feld), sizeof(LigaDaten::feld)                                                             \
    }
// The leading block covers the first 227648 bytes. PersHTML and SplNummern are taken over only in
// their first 7 and 5 bytes, so the rest of those fields must stay local.
const Bereich kUebernommen[] = {
    {0, 227648},  // teams, players, fixtures
    BEREICH(Staffelleiter),
    BEREICH(Region),
    BEREICH(Liga),
    BEREICH(Saison),
    BEREICH(MinEinzel),
    BEREICH(MinDoppel),
    BEREICH(SpielSystem),
    BEREICH(LigaByte228079),
    BEREICH(SystemVariabel),
    BEREICH(VarSysteme),
    BEREICH(AutoVollStandard),
    BEREICH(FreiReihenfolgeStandard),
    BEREICH(Homepage),
    BEREICH(GebDatPflicht),
    BEREICH(Paarungsmatrix),
    Bereich{offsetof(LigaDaten, PersHTML), 7},
    BEREICH(QuotientBasis),
    Bereich{offsetof(LigaDaten, SplNummern), 5},
    BEREICH(SplNummerPrefix),
    BEREICH(SpielNrPrefix),
    BEREICH(Gebuehr),
    BEREICH(MySQLStaffelId),
    BEREICH(IstLive),
    BEREICH(LiveStaffelId),
};
#undef BEREICH

// Linear search over half-open ranges: with {0, 227648}, offset 227647 is taken over, while 227648
// is taken over only if another range starts there.
bool uebernommen(std::size_t offset)
{
    for (const Bereich& b : kUebernommen)
        if (offset >= b.von && offset < b.von + b.groesse)
            return true;
    return false;
}

class SyncAbgleich : public SyncUmgebung {
protected:
    void SetUp() override
    {
        SyncUmgebung::SetUp();
        // Stops if the base setup already failed fatally, so the login is never attempted without
        // an environment.
        if (HasFatalFailure())
            return;
        anmelden();
        lokal = bytesVon(t.sitzung.liga());
        server = lokal;
        // x ^ 0x5A never equals x, so every server byte differs from the local one.
        for (char& c : server)
            c = static_cast<char>(c ^ 0x5A);
    }

    // The archive is served under the name that the download path asks for.
    void liefern(const std::string& archiv) { stub.datei("Kreis Liga.zip", archiv); }
    std::string archivMit(const std::string& name, const std::string& inhalt) { return zipAus({{name, inhalt}}, tmp); }

    // Each sync must leave no .Lga, .ssy or .zip working file in Temp, whether it succeeded or
    // failed.
    void keineArbeitsdateien()
    {
        for (const char* endung : {".Lga", ".ssy", ".zip"})
            EXPECT_FALSE(fs::exists(temp(endung))) << endung;
    }
    // An empty ersterUnterschied means the record is byte-identical to the snapshot, and the
    // document must still count as saved.
    void unveraendert()
    {
        EXPECT_EQ(ersterUnterschied(bytesVon(t.sitzung.liga()), lokal), "");
        EXPECT_TRUE(t.sitzung.dokument().gesichert());
    }

    TempOrdner tmp;
    std::string lokal;
    std::string server;
};

TEST_F(SyncAbgleich, DownloadReplacesExactlyTheSharedFieldsAndLocksForAnHour)
{
    // The archive holds the XOR-ed league under the league's name plus an 1840-byte catalogue.
    liefern(zipAus({{"Kreis Liga.Lga", server}, {"Kreis Liga.ssy", std::string(1840, 'x')}}, tmp));
    // The group of the login counts, not what the field says later.
    abgleich->Gruppe = "Anders";
    t.dialoge.antworte(Antwort::Ja);
    const Sperranzeige anzeige = abgleich->abgleichen(Richtung::Holen);

    EXPECT_EQ(anzeige.aktion, Sperranzeige::Aktion::Zeigen);
    EXPECT_EQ(anzeige.text, "Die Online-Staffel ist bis 00:15 gesperrt !");
    const std::string jetzt = bytesVon(t.sitzung.liga());
    std::size_t falsch = 0;
    // The post-increment lets only the first five mismatches be reported while the count keeps
    // growing.
    for (std::size_t i = 0; i < jetzt.size(); ++i)
        if (jetzt[i] != (uebernommen(i) ? server[i] : lokal[i]) && falsch++ < 5)
            ADD_FAILURE() << "offset " << i << (uebernommen(i) ? " not taken from the service" : " overwritten");
    // The short name keeps its local value after the download.
    EXPECT_EQ(t.sitzung.liga().Kurzname.text(), kKurzname);
    // Taking over server data marks the document unsaved.
    EXPECT_FALSE(t.sitzung.dokument().gesichert());

    ASSERT_EQ(t.dialoge.meldungen.size(), 2u);
    EXPECT_EQ(t.dialoge.meldungen[0].text, kFrageHolen);
    EXPECT_EQ(t.dialoge.meldungen[1].art, Art::Information);
    EXPECT_EQ(t.dialoge.meldungen[1].text,
        "Der Abgleich wurde erfolgreich durchgeführt !\r\rBitte beachten sie, dass die Online Bearbeitung der "
        "Staffel\rfür 1 STUNDE gesperrt wird. Dies ermöglich Ihnen\rin dieser Zeit eine sichere Arbeit ohne "
        "Datenverlust.\r\rDie Sperre wird automatisch oder durch einen\rAbgleich ZUM Server aufgehoben.");
    EXPECT_TRUE(abgleich->bilderSichtbar());
    keineArbeitsdateien();

    // The blank of the league's name travels as "%20".
    EXPECT_EQ(stub.pfade(), "/XML/IServerInfo90.xml\n/wsdl/soap/IServerInfo\n/XML/IFileGenerator90.xml\n"
                            "/wsdl/soap/IFileGenerator\n/Download/Kreis%20Liga.zip\n");
    // The SOAP request carries the login token and the group from the login, "Baden", not the
    // "Anders" set in the field afterwards.
    EXPECT_NE(stub.koerper("/wsdl/soap/IFileGenerator")
                  .find("<NS1:FileGeneration xmlns:NS1=\"urn:FileGeneratorIntf-IFileGenerator\">"
                        "<Loggy xsi:type=\"xsd:string\">abcdefghijklmnop</Loggy>"
                        "<Group xsi:type=\"xsd:string\">Baden</Group>"
                        "<StaffelID xsi:type=\"xsd:string\">17</StaffelID>"
                        "<Filename xsi:type=\"xsd:string\">Kreis Liga</Filename>"
                        "<BRAXVersion xsi:type=\"xsd:string\">9.01</BRAXVersion>"),
        std::string::npos);
}

TEST_F(SyncAbgleich, FailedDownloadsKeepTheRecordAndRemoveTheWorkingFiles)
{
    struct Fall {
        const char* name;
        std::string generierung;
        std::string fault;
        std::string downloadStatus;
        std::string archiv;
        std::vector<std::string> meldungen;
    };
    // One byte below the accepted size.
    const std::string zuKlein = server.substr(0, 243999);
    // Passes the size check but is shorter than a full record, so it fails when read in rather
    // than with the format message.
    const std::string imFensterAberKurz = server.substr(0, 244100);
    const std::string ganz = archivMit("Kreis Liga.Lga", server);
    // Cuts the archive in half.
    const std::string abgeschnitten = ganz.substr(0, ganz.size() / 2);
    // Inverts bytes 100 to 199 of the archive.
    std::string beschaedigt = ganz;
    for (std::size_t i = 100; i < 200; ++i)
        beschaedigt[i] = static_cast<char>(~beschaedigt[i]);
    // Columns: the FileGeneration reply, the SOAP fault, the download HTTP status, the served
    // archive, and the messages expected after the question. Entries with a path, and files that
    // are too small or too big, all count as the wrong format.
    const Fall faelle[] = {
        {"not okay", "Staffel gesperrt", "", "200", archivMit("Kreis Liga.Lga", server),
            {"Es trat ein Fehler beim Datenabzug auf dem Server auf.\rStaffel gesperrt"}},
        {"download refused", "okay", "", "404", archivMit("Kreis Liga.Lga", server),
            {"Es trat ein Fehler beim Datendownload auf :\rDie Daten konnten nicht empfangen werden.\r\r"
             "Probieren Sie es bitte später noch einmal."}},
        {"download redirected", "okay", "", "302", archivMit("Kreis Liga.Lga", server),
            {"Es trat ein Fehler beim Datendownload auf :\rDie Daten konnten nicht empfangen werden.\r\r"
             "Probieren Sie es bitte später noch einmal."}},
        {"cut zip", "okay", "", "200", abgeschnitten, {kFalschesFormat}},
        {"damaged zip", "okay", "", "200", beschaedigt, {kFalschesFormat}},
        {"not a zip", "okay", "", "200", "Dies ist kein Archiv", {kFalschesFormat}},
        {"entry outside", "okay", "", "200", archivMit("../Kreis Liga.Lga", server), {kFalschesFormat}},
        {"entry in a folder", "okay", "", "200", archivMit("sub/Kreis Liga.Lga", server), {kFalschesFormat}},
        {"243,999 bytes", "okay", "", "200", archivMit("Kreis Liga.Lga", zuKlein), {kFalschesFormat}},
        {"too big", "okay", "", "200", archivMit("Kreis Liga.Lga", server + std::string(600, 'x')), {kFalschesFormat}},
        {"short record", "okay", "", "200", archivMit("Kreis Liga.Lga", imFensterAberKurz),
            {"Der Abgleich konnte nicht durchgeführt werden\rDie Server-Lga-Datei konnte nicht eingelesen werden."}},
        {"fault", "okay", "Datenbank gesperrt", "200", archivMit("Kreis Liga.Lga", server),
            {"Datenbank gesperrt", kNichtAusgefuehrt}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        stub.setzen("FileGeneration", f.generierung);
        stub.setzen("fault", f.fault);
        stub.setzen("download_status", f.downloadStatus);
        liefern(f.archiv);
        // Leftovers of an earlier run go first.
        fs::create_directories(t.sitzung.ordner.TempPfad);
        // A stale league file in Temp must also be removed, even though the sync fails.
        dateiSchreiben(temp(".Lga"), server);
        t.dialoge.leeren();
        t.dialoge.antworte(Antwort::Ja);

        // On every failure no lock notice is shown.
        EXPECT_EQ(abgleich->abgleichen(Richtung::Holen).aktion, Sperranzeige::Aktion::Keine);
        std::vector<std::string> erwartet{kFrageHolen};
        erwartet.insert(erwartet.end(), f.meldungen.begin(), f.meldungen.end());
        EXPECT_EQ(t.dialoge.texte(), erwartet);
        unveraendert();
        keineArbeitsdateien();
        EXPECT_TRUE(abgleich->bilderSichtbar());
        // No file named after the league may appear in the data folder.
        EXPECT_FALSE(fs::exists(t.ordner / "Kreis Liga.Lga"));
    }
}

TEST_F(SyncAbgleich, DownloadWithTheServiceGoneShowsTheErrorAndTheHint)
{
    // With the service stopped, the question is followed by the error text and then the hint.
    stub.beenden();
    t.dialoge.antworte(Antwort::Ja);
    EXPECT_EQ(abgleich->abgleichen(Richtung::Holen).aktion, Sperranzeige::Aktion::Keine);
    const auto texte = t.dialoge.texte();
    ASSERT_EQ(texte.size(), 3u);
    EXPECT_FALSE(texte[1].empty());
    EXPECT_EQ(texte[2], kNichtAusgefuehrt);
    unveraendert();
    keineArbeitsdateien();
}

TEST_F(SyncAbgleich, DeclinedQuestionSendsNothing)
{
    // The request log taken before the syncs must stay unchanged, because answering Nein sends
    // nothing.
    const std::string vorher = stub.pfade();
    for (const Richtung r : {Richtung::Holen, Richtung::Schicken}) {
        t.dialoge.antworte(Antwort::Nein);
        EXPECT_EQ(abgleich->abgleichen(r).aktion, Sperranzeige::Aktion::Keine);
        EXPECT_TRUE(abgleich->bilderSichtbar());
    }
    EXPECT_EQ(t.dialoge.texte(), (std::vector<std::string>{kFrageHolen, kFrageSchicken}));
    EXPECT_EQ(stub.pfade(), vorher);
    unveraendert();
}

TEST_F(SyncAbgleich, UploadPostsTheArchiveByteExactAndHandsItOver)
{
    t.dialoge.antworte(Antwort::Ja);
    const Sperranzeige anzeige = abgleich->abgleichen(Richtung::Schicken);
    // A successful upload hides the lock notice.
    EXPECT_EQ(anzeige.aktion, Sperranzeige::Aktion::Verbergen);
    EXPECT_EQ(
        t.dialoge.texte(), (std::vector<std::string>{kFrageSchicken, "Der Abgleich wurde erfolgreich durchgeführt !"}));
    unveraendert();
    keineArbeitsdateien();

    // The boundary is fixed, so the body can be checked byte for byte. The stored header lines end
    // in "\n", which is why the match includes it.
    const std::string grenze = "---------------------------121326231500000";
    EXPECT_NE(stub.kopf("/LgaUpload.dll/Upload").find("Content-Type: multipart/form-data; boundary=" + grenze + "\n"),
        std::string::npos);
    const std::string koerper = stub.koerper("/LgaUpload.dll/Upload");
    // A "dummy" field comes first, then the file part, whose filename is the full path of the Temp
    // zip.
    const std::string anfang = "--" + grenze + "\r\nContent-Disposition: form-data; name=\"dummy\"\r\n\r\ndummy\r\n--"
                               + grenze + "\r\nContent-Disposition: form-data; name=\"LgaFilename\"; filename=\""
                               + temp(".zip").string() + "\"\r\nContent-Type: application/x-zip-compressed\r\n\r\n";
    const std::string ende = "\r\n--" + grenze + "--\r\n";
    ASSERT_GT(koerper.size(), anfang.size() + ende.size());
    EXPECT_EQ(koerper.substr(0, anfang.size()), anfang);
    EXPECT_EQ(koerper.substr(koerper.size() - ende.size()), ende);

    // The archive between them carries the league and the catalogue under their bare names.
    dateiSchreiben(tmp / "hoch.zip", koerper.substr(anfang.size(), koerper.size() - anfang.size() - ende.size()));
    // 300000 is the largest entry size zipEintragHolen may extract.
    ASSERT_TRUE(zipEintragHolen(tmp / "hoch.zip", "Kreis Liga.Lga", tmp / "liga", 300000));
    ASSERT_TRUE(zipEintragHolen(tmp / "hoch.zip", "Kreis Liga.ssy", tmp / "ssy", 300000));
    EXPECT_EQ(ersterUnterschied(dateiLesen(tmp / "liga"), lokal), "");
    // The catalogue entry is the raw bytes of the in-memory SystemKatalog.
    EXPECT_EQ(
        dateiLesen(tmp / "ssy"), std::string(reinterpret_cast<const char*>(&t.sitzung.katalog), sizeof(SystemKatalog)));

    // After the HTTP upload the service is told through a FileUpload SOAP call.
    EXPECT_NE(stub.koerper("/wsdl/soap/IFileGenerator")
                  .find("<NS1:FileUpload xmlns:NS1=\"urn:FileGeneratorIntf-IFileGenerator\">"
                        "<Loggy xsi:type=\"xsd:string\">abcdefghijklmnop</Loggy>"),
        std::string::npos);
    EXPECT_NE(
        stub.kopf("/wsdl/soap/IFileGenerator").find("SOAPAction: \"urn:FileGeneratorIntf-IFileGenerator#FileUpload\""),
        std::string::npos);
}

TEST_F(SyncAbgleich, FailedUploadsShowTheirMessage)
{
    struct Fall {
        const char* name;
        std::string uploadStatus;
        std::string ergebnis;
        std::string fault;
        std::vector<std::string> meldungen;
        // After an HTTP error status the working files stay in Temp; after a rejection or fault
        // from the service they are removed.
        bool dateienBleiben;
    } faelle[] = {
        {"upload refused", "500", "okay", "",
            {"Es trat ein Fehler beim Datenupload auf :\rDer Server antwortete mit dem HTTP-Status 500.\r\r"
             "Probieren Sie es bitte später noch einmal."},
            true},
        {"upload redirected", "302", "okay", "",
            {"Es trat ein Fehler beim Datenupload auf :\rDer Server antwortete mit dem HTTP-Status 302.\r\r"
             "Probieren Sie es bitte später noch einmal."},
            true},
        {"not taken over", "200", "Staffel ist gesperrt", "",
            {"Es trat ein Fehler beim Abgleich auf dem Server auf.\rStaffel ist gesperrt"}, false},
        {"fault", "200", "okay", "Zugangscode falsch", {"Zugangscode falsch", kNichtAusgefuehrt}, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        stub.setzen("upload_status", f.uploadStatus);
        stub.setzen("FileUpload", f.ergebnis);
        stub.setzen("fault", f.fault);
        t.dialoge.leeren();
        t.dialoge.antworte(Antwort::Ja);
        EXPECT_EQ(abgleich->abgleichen(Richtung::Schicken).aktion, Sperranzeige::Aktion::Keine);
        std::vector<std::string> erwartet{kFrageSchicken};
        erwartet.insert(erwartet.end(), f.meldungen.begin(), f.meldungen.end());
        EXPECT_EQ(t.dialoge.texte(), erwartet);
        EXPECT_TRUE(abgleich->bilderSichtbar());
        unveraendert();
        for (const char* endung : {".Lga", ".ssy", ".zip"})
            EXPECT_EQ(fs::exists(temp(endung)), f.dateienBleiben) << endung;
    }
}

TEST_F(SyncAbgleich, UploadThatCannotWriteItsFilesSendsNothing)
{
    // A file where the Temp folder should be.
    fs::remove_all(t.sitzung.ordner.TempPfad);
    // A file where the Temp folder should be makes writing the working files fail before anything
    // is sent.
    dateiSchreiben(t.sitzung.ordner.TempPfad, "kein Ordner");
    const std::string vorher = stub.pfade();
    t.dialoge.antworte(Antwort::Ja);
    EXPECT_EQ(abgleich->abgleichen(Richtung::Schicken).aktion, Sperranzeige::Aktion::Keine);
    EXPECT_EQ(t.dialoge.texte(),
        (std::vector<std::string>{kFrageSchicken, "Es trat ein Fehler beim Speichern der aktuellen Daten auf !"}));
    EXPECT_EQ(stub.pfade(), vorher);
    EXPECT_TRUE(abgleich->bilderSichtbar());
}

TEST_F(SyncAbgleich, DownloadThatCannotKeepTheArchiveSaysSo)
{
    // A file where the Temp folder should be.
    fs::remove_all(t.sitzung.ordner.TempPfad);
    // The same blocked Temp folder on download leads to the generic download error instead of the
    // format message.
    dateiSchreiben(t.sitzung.ordner.TempPfad, "kein Ordner");
    liefern(archivMit("Kreis Liga.Lga", server));
    t.dialoge.antworte(Antwort::Ja);
    EXPECT_EQ(abgleich->abgleichen(Richtung::Holen).aktion, Sperranzeige::Aktion::Keine);
    EXPECT_EQ(t.dialoge.texte(),
        (std::vector<std::string>{kFrageHolen,
            "Es trat ein Fehler beim Datendownload auf :\rDie Daten konnten nicht empfangen werden.\r\r"
            "Probieren Sie es bitte später noch einmal."}));
    unveraendert();
    EXPECT_TRUE(abgleich->bilderSichtbar());
}

}  // namespace
}  // namespace brax::test
