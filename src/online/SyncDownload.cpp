/*
 * Fetches a division's data from the service. ServerToLga has the SOAP service generate the
 * archive, downloads it over HTTP into the Temp folder and extracts the league file.
 * serverLigaLesen then checks the file's size and reads it, and CopyValuesToLga moves the shared
 * parts into the local league. The two size bounds tie extraction and checking together.
 */
#include "online/SyncDownload.h"

#include "core/DateiSchreiben.h"
#include "core/Dialoge.h"
#include "core/Grunddaten.h"
#include "core/LigaDatei.h"
#include "core/Sitzung.h"
#include "online/OnlineEinstellungen.h"
#include "online/OnlineHttp.h"
#include "online/SyncDateien.h"
#include "online/ZipArchiv.h"

namespace brax {

namespace {

// Byte window a server league file must fall in. Extraction stops one byte past the upper bound,
// so an oversized entry still fails this check.
constexpr std::uintmax_t kKleinsteServerLiga = 244000;
constexpr std::uintmax_t kGroessteServerLiga = 245000;

bool unreserviert(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.'
           || c == '_' || c == '~';
}

}  // namespace

std::string downloadAdresse(const std::string& downloadBasis, const std::string& kurzname)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string adresse = downloadBasis + "/";
    for (const unsigned char c : kurzname) {
        if (unreserviert(c)) {
            adresse += static_cast<char>(c);
        } else {
            adresse += '%';
            // The high nibble, then the low nibble, as hex digits; for example, a blank (0x20)
            // becomes "%20".
            adresse += kHex[c >> 4];
            adresse += kHex[c & 15];
        }
    }
    return adresse + ".zip";
}

bool ServerToLga(
    Sitzung& sitzung, SoapDienst& dienst, const OnlineEinstellungen& einstellungen, const DateiAuftrag& auftrag)
{
    Dialoge& dialoge = sitzung.dialoge();
    const std::string ergebnis = dienst.FileGeneration(auftrag);
    if (ergebnis != "okay") {
        dialoge.fehler("Es trat ein Fehler beim Datenabzug auf dem Server auf.\r" + ergebnis);
        return false;
    }

    const SyncDateien d = syncDateien(sitzung);
    bool gespeichert = false;
    try {
        const std::string archiv
            = httpGet(downloadAdresse(einstellungen.DownloadBasis, sitzung.liga().Kurzname.text()));
        // An archive that cannot be kept in Temp is as lost as one never received.
        gespeichert = static_cast<bool>(writeFileAtomically(d.zip, std::as_bytes(std::span(archiv)), Sync::Nein));
    } catch (const OnlineFehler&) {
        gespeichert = false;
    }
    // A network failure and a failed write end the same way: the message is shown and the Temp
    // files are removed.
    if (!gespeichert) {
        dialoge.fehler("Es trat ein Fehler beim Datendownload auf :\rDie Daten konnten nicht empfangen werden.\r\r"
                       "Probieren Sie es bitte später noch einmal.");
        syncDateienLoeschen(sitzung);
        return false;
    }

    // Only the league file is taken out, by its own name; the catalogue is not used.
    zipEintragHolen(d.zip, d.lga.filename().string(), d.lga, kGroessteServerLiga);
    // The archive is removed whether or not the entry came out. serverLigaLesen then rejects a
    // missing league file through its failed size lookup.
    std::error_code ec;
    std::filesystem::remove(d.zip, ec);
    return true;
}

std::unique_ptr<LigaDaten> serverLigaLesen(Sitzung& sitzung)
{
    const auto pfad = syncDateien(sitzung).lga;
    std::error_code ec;
    const std::uintmax_t groesse = std::filesystem::file_size(pfad, ec);
    // A missing file sets ec. A 245,001-byte extraction lies above the upper bound and is rejected
    // here.
    if (ec || groesse < kKleinsteServerLiga || groesse > kGroessteServerLiga) {
        sitzung.dialoge().fehler(
            "Der Abgleich konnte nicht durchgeführt werden\rDie Server-Lga-Datei ist nicht im richtigen Format.");
        return nullptr;
    }
    auto liga = ligaRecordLesen(pfad);
    if (!liga)
        sitzung.dialoge().fehler(
            "Der Abgleich konnte nicht durchgeführt werden\rDie Server-Lga-Datei konnte nicht eingelesen werden.");
    return liga;
}

// The three tables are replaced whole from the fetched record. The remaining league settings come
// over through grunddatenUebernehmen, and the online identifiers are copied last.
void CopyValuesToLga(LigaDaten& liga, const LigaDaten& s)
{
    liga.Teams = s.Teams;
    liga.Spieler = s.Spieler;
    liga.Paarungen = s.Paarungen;

    grunddatenUebernehmen(liga, s);
    liga.MySQLStaffelId = s.MySQLStaffelId;
    liga.IstLive = s.IstLive;
    liga.LiveStaffelId = s.LiveStaffelId;
}

}  // namespace brax
