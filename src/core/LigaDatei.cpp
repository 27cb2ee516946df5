/*
 * Reads, writes and names league files. Loading reads the whole record aside and accepts it when
 * its Saison is not 0; otherwise it hands the file to the conversion. Either way the document ends
 * marked as saved. Writing sends the record's raw bytes through writeFileAtomically to the
 * document's LigaPfad. The save and autosave commands first set LigaPfad and LigaDateiName from
 * Kurzname and FilesPfad, so the write always goes to the path set last.
 */
#include "core/LigaDatei.h"

#include "core/DateiSchreiben.h"
#include "core/Dialoge.h"
#include "core/Konvertierung.h"
#include "core/Sitzung.h"
#include "core/Text.h"
#include "core/Zuruecksetzen.h"

#include <algorithm>
#include <cctype>
#include <fstream>

namespace brax {

namespace {

// Only the last extension is tested, so "Liga.Tmp.bak" does not count.
bool endetAufTmp(const std::filesystem::path& pfad)
{
    return endetAuf(pfad.extension().string(), ".tmp");
}

}  // namespace

// Reads straight into the record's bytes; a longer file is accepted, and its bytes past
// kLigaGroesse are ignored.
std::unique_ptr<LigaDaten> ligaRecordLesen(const std::filesystem::path& pfad)
{
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei)
        return nullptr;
    auto liga = std::make_unique<LigaDaten>();
    datei.read(reinterpret_cast<char*>(liga.get()), static_cast<std::streamsize>(kLigaGroesse));
    if (datei.gcount() != static_cast<std::streamsize>(kLigaGroesse))
        return nullptr;
    return liga;
}

bool istAktuelleLigaDatei(const std::filesystem::path& pfad)
{
    const auto liga = ligaRecordLesen(pfad);
    return liga && liga->Saison != 0;
}

// Converted to CP1252 first, so an umlaut counts as one character and the cut never splits one.
// For "Bezirksliga.Lga", 15 characters become "Bezirksliga"; a name of under 4 characters gives
// "".
std::string kurznameAusPfad(const std::filesystem::path& pfad)
{
    // Counted in characters of the record's single-byte encoding.
    std::string name = utf8NachCp1252(pfad.filename().string());
    name.resize(name.size() >= 4 ? name.size() - 4 : 0);
    if (name.size() > 20)
        name.resize(20);
    return cp1252NachUtf8(name);
}

// Only entries with Art 0 or 2 are changed; every other Art keeps its Bis.
void nachDemLaden(LigaDaten& liga)
{
    for (auto& termin : liga.Termine)
        if (termin.Art == 0 || termin.Art == 2)
            termin.Bis = termin.Von;
}

LadeErgebnis LigaLaden(Sitzung& sitzung, const std::filesystem::path& pfad, bool mitMeldung)
{
    LigaDokument& dokument = sitzung.dokument();
    // Set before anything else, so a conversion writes back over this file.
    dokument.LigaPfad = pfad;
    LadeErgebnis ergebnis = LadeErgebnis::NichtGeladen;
    // Read aside first: a file that turns out to be no league leaves nothing behind.
    auto gelesen = ligaRecordLesen(pfad);
    if (gelesen && gelesen->Saison != 0) {
        // The Kurzname always comes from the file name, replacing the one stored in the file.
        gelesen->Kurzname.setzen(kurznameAusPfad(pfad));
        nachDemLaden(*gelesen);
        dokument.neuBeginnen([&](LigaDaten& liga) { liga = *gelesen; });
        if (mitMeldung)
            sitzung.dialoge().information("Die Daten wurden geladen !");
        ergebnis = LadeErgebnis::Geladen;
    } else {
        // Either the conversion or LigaLeeren has replaced the record by now; nachDemLaden then
        // runs on whatever it holds.
        if (KonvertiereAlteDatei(sitzung, pfad)) {
            sitzung.dialoge().information("Die Datei wurde erfolgreich konvertiert !");
            ergebnis = LadeErgebnis::Konvertiert;
        } else {
            LigaLeeren(sitzung);
        }
        dokument.neuBeginnen(nachDemLaden);
    }
    // Even a failed load ends as saved, so the empty league it leaves raises no discard question.
    dokument.gesichertMarkieren();
    return ergebnis;
}

bool DatenVerwerfenBestaetigt(Sitzung& sitzung)
{
    return sitzung.dokument().gesichert()
           || sitzung.dialoge().frageJaNein("Sollen die aktuellen Daten verworfen werden ?");
}

LadeErgebnis LigaLadenBefehl(Sitzung& sitzung, const std::filesystem::path& pfad)
{
    const LadeErgebnis ergebnis = LigaLaden(sitzung, pfad, true);
    sitzung.dokument().gesichertMarkieren();
    // VorschlagDatum is set whatever the load result was.
    sitzung.dokument().VorschlagDatum = sitzung.jetzt();
    return ergebnis;
}

bool LigaSchreiben(Sitzung& sitzung, bool mitMeldung)
{
    // The record is written as its raw bytes; kLigaGroesse equals sizeof(LigaDaten), as
    // LigaDatenLayout.h checks.
    const auto* bytes = reinterpret_cast<const std::byte*>(&sitzung.liga());
    if (const Ergebnis<void> geschrieben = writeFileAtomically(sitzung.dokument().LigaPfad, {bytes, kLigaGroesse});
        !geschrieben) {
        sitzung.dialoge().fehler("FEHLER BEIM SPEICHERN\r(" + geschrieben.grund() + ")");
        return false;
    }
    if (mitMeldung)
        sitzung.dialoge().information(
            "Die Daten wurden unter \"" + sitzung.dokument().LigaDateiName + "\" gesichert !");
    return true;
}

bool LigaSpeichern(Sitzung& sitzung)
{
    const std::string kurzname = sitzung.liga().Kurzname.text();
    if (!sitzung.dialoge().frageJaNein("Liga-Daten unter \"" + kurzname + "\" speichern ?"))
        return false;
    // The path comes from Kurzname as it stands, with ".Lga" appended.
    sitzung.dokument().LigaPfad = sitzung.ordner.FilesPfad / (kurzname + ".Lga");
    sitzung.dokument().LigaDateiName = kurzname + ".Lga";
    // A failed write must not mark the data as saved, or the exit would not warn.
    if (!LigaSchreiben(sitzung, true))
        return false;
    sitzung.dokument().gesichertMarkieren();
    return true;
}

// Does not mark the data as saved. Because LigaPfad now names the .Tmp file, a later LigaSchreiben
// without a new path goes there too.
bool Zwischenspeichern(Sitzung& sitzung)
{
    const std::string kurzname = sitzung.liga().Kurzname.text();
    sitzung.dokument().LigaPfad = sitzung.ordner.FilesPfad / (kurzname + ".Tmp");
    sitzung.dokument().LigaDateiName = kurzname + ".Tmp";
    return LigaSchreiben(sitzung, false);
}

void TempDateienLoeschen(const Sitzung& sitzung)
{
    std::error_code ec;
    // The error_code overloads keep a missing folder or a file that cannot be removed from
    // throwing; such a file is simply left.
    for (const auto& eintrag : std::filesystem::directory_iterator(sitzung.ordner.FilesPfad, ec)) {
        std::error_code ignoriert;
        if (eintrag.is_regular_file(ignoriert) && endetAufTmp(eintrag.path()))
            std::filesystem::remove(eintrag.path(), ignoriert);
    }
}

}  // namespace brax
