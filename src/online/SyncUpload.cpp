/*
 * Sends the local league to the service. The league and catalogue records are written raw to Temp,
 * zipped, and posted as a multipart form to the upload address. After that the SOAP service is
 * told to take the file over. The form boundary is built from the session's current time, and the
 * body carries the archive bytes unchanged between header and closing boundary.
 */
#include "online/SyncUpload.h"

#include "core/DateiSchreiben.h"
#include "core/Dialoge.h"
#include "core/Sitzung.h"
#include "online/OnlineEinstellungen.h"
#include "online/OnlineHttp.h"
#include "online/SyncDateien.h"
#include "online/ZipArchiv.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace brax {

namespace {

constexpr const char* kCrLf = "\r\n";

bool datenSpeichern(const Sitzung& sitzung, const SyncDateien& d)
{
    std::error_code ec;
    // A failed directory creation is not reported here; the writes below fail and report it.
    std::filesystem::create_directories(sitzung.ordner.TempPfad, ec);
    // The in-memory records are written byte for byte as file images, kLigaGroesse and
    // kKatalogGroesse bytes long. Both files must exist before zipPacken reads them, and the chain
    // stops at the first failure.
    const auto* liga = reinterpret_cast<const std::byte*>(&sitzung.liga());
    const auto* katalog = reinterpret_cast<const std::byte*>(&sitzung.katalog);
    return writeFileAtomically(d.lga, {liga, kLigaGroesse}, Sync::Nein)
           && writeFileAtomically(d.ssy, {katalog, kKatalogGroesse}, Sync::Nein) && zipPacken(d.zip, {d.lga, d.ssy});
}

bool dateiLesen(const std::filesystem::path& pfad, std::string& inhalt)
{
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei)
        return false;
    std::ostringstream puffer;
    puffer << datei.rdbuf();
    // Streaming an empty file inserts nothing and sets failbit on puffer, so an empty archive
    // counts as unreadable.
    if (datei.bad() || puffer.fail())
        return false;
    inhalt = std::move(puffer).str();
    return true;
}

// The file name inside its quotes, as browsers write it: a quote or a line
// break in a path must not end the header line.
std::string dateinameFeld(const std::string& name)
{
    std::string aus;
    for (const char c : name) {
        if (c == '"')
            aus += "%22";
        else if (c == '\r')
            aus += "%0D";
        else if (c == '\n')
            aus += "%0A";
        else
            aus += c;
    }
    return aus;
}

}  // namespace

std::string multipartGrenze(Datum jetzt)
{
    // Milliseconds since the Datum epoch, split with floor division so a negative time still gives
    // a time of day counted from 0. For example, ms = -1 gives tag -1 and imTag 86399999, which is
    // 23:59:59.999, while 1.5 days gives 12:00:00.000 on day 1.
    const long long ms = std::llround(jetzt.tage * 86400000.0);
    const long long tag = ms >= 0 ? ms / 86400000 : (ms - 86399999) / 86400000;
    const long long imTag = ms - tag * 86400000;
    const auto ymd = Datum{static_cast<double>(tag)}.tag();
    char zeit[48];
    std::snprintf(zeit, sizeof zeit, "%02u%02u%02d%02lld%02lld%02lld%03lld", static_cast<unsigned>(ymd.month()),
        static_cast<unsigned>(ymd.day()), static_cast<int>(ymd.year()) % 100, imTag / 3600000, imTag / 60000 % 60,
        imTag / 1000 % 60, imTag % 1000);
    // 27 dashes plus 15 digits; the delimiters in the body add two more dashes in front.
    return std::string(27, '-') + zeit;
}

std::string multipartKoerper(const std::string& grenze, const std::string& dateiname, std::string_view archiv)
{
    std::string k;
    // The extra 512 bytes make room for the fixed header text around the archive.
    k.reserve(archiv.size() + 512);
    k += "--" + grenze + kCrLf;
    k += "Content-Disposition: form-data; name=\"dummy\"";
    k += kCrLf;
    k += kCrLf;
    k += "dummy";
    k += kCrLf;
    k += "--" + grenze + kCrLf;
    k += "Content-Disposition: form-data; name=\"LgaFilename\"; filename=\"" + dateinameFeld(dateiname) + "\"";
    k += kCrLf;
    k += "Content-Type: application/x-zip-compressed\r\n\r\n";
    k += archiv;
    k += kCrLf;
    k += "--" + grenze + "--" + kCrLf;
    return k;
}

bool LgaToServer(
    Sitzung& sitzung, SoapDienst& dienst, const OnlineEinstellungen& einstellungen, const DateiAuftrag& auftrag)
{
    Dialoge& dialoge = sitzung.dialoge();
    const SyncDateien d = syncDateien(sitzung);
    std::string archiv;
    if (!datenSpeichern(sitzung, d) || !dateiLesen(d.zip, archiv)) {
        dialoge.fehler("Es trat ein Fehler beim Speichern der aktuellen Daten auf !");
        return false;
    }

    const std::string grenze = multipartGrenze(sitzung.jetzt());
    try {
        const HttpAntwort antwort = httpPost(einstellungen.UploadBasis + "/LgaUpload.dll/Upload",
            {"Content-Type: multipart/form-data; boundary=" + grenze},
            multipartKoerper(grenze, d.zip.string(), archiv));
        httpStatusPruefen(antwort);
    } catch (const OnlineFehler& e) {
        // The files stay until the next synchronisation.
        dialoge.fehler(std::string("Es trat ein Fehler beim Datenupload auf :\r") + e.what()
                       + "\r\rProbieren Sie es bitte später noch einmal.");
        return false;
    }
    // Temp files are removed only after the upload succeeded. FileUpload below reports its own
    // failure by message, and anything it throws goes on to the caller.
    syncDateienLoeschen(sitzung);

    const std::string ergebnis = dienst.FileUpload(auftrag);
    if (ergebnis != "okay") {
        dialoge.fehler("Es trat ein Fehler beim Abgleich auf dem Server auf.\r" + ergebnis);
        return false;
    }
    return true;
}

}  // namespace brax
