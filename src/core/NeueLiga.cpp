/*
 * Checks and trims the name typed in the name dialog, then creates the new league. Its HTML folder
 * under HTMLPfad is filled from the "Vorlage" templates, the document is reset to an empty league
 * with that name, and the record is written under FilesPfad as NAME.Lga. Names are checked in
 * Windows-1252, where every character is one byte.
 */
#include "core/NeueLiga.h"

#include "core/Cp1252.h"
#include "core/Dialoge.h"
#include "core/LigaDatei.h"
#include "core/Sitzung.h"
#include "core/Zuruecksetzen.h"

#include <algorithm>

namespace brax {

namespace {

// Matched byte by byte against the name after its conversion to Windows-1252, so each escape here
// is one byte of that encoding, not UTF-8.
constexpr std::string_view kVerboten = " .,\xE4\xF6\xFC\xC4\xD6\xDC#:;%/\\&\"";  // Windows-1252

// Copies one template file; fails when the target exists.
bool vorlageKopieren(const std::filesystem::path& von, const std::filesystem::path& nach)
{
    std::error_code ec;
    // With copy_options::none, copy_file fails on an existing target; passing the error code turns
    // any failure into false instead of an exception.
    return std::filesystem::copy_file(von, nach, std::filesystem::copy_options::none, ec) && !ec;
}

}  // namespace

std::string ligaNameBereinigen(std::string_view eingabe)
{
    std::string name = utf8NachCp1252(eingabe);
    std::erase_if(name, [](char c) { return kVerboten.find(c) != std::string_view::npos; });
    // Each Windows-1252 character is one byte, so cutting to 20 bytes keeps 20 characters.
    if (name.size() > 20)
        name.resize(20);
    return cp1252NachUtf8(name);
}

bool ligaNameUebernehmbar(std::string_view name)
{
    // Counted in Windows-1252, so "Aßb" (four UTF-8 bytes) counts as three characters and is
    // accepted.
    return utf8NachCp1252(name).size() >= 3;
}

std::string ligaNameHilfetext()
{
    return "Unter diesem Namen werden die Daten abgespeichert.\r"
           "Wegen des Exports zum HTML Format darf der Projektname\r"
           "keine Leerzeichen und sonstige Umlaute enthalten.";
}

NeueLigaErgebnis NeueLigaAnlegen(Sitzung& sitzung, const std::string& name)
{
    namespace fs = std::filesystem;
    Dialoge& dialoge = sitzung.dialoge();
    const fs::path ordner = sitzung.ordner.HTMLPfad / name;
    const fs::path vorlage = sitzung.ordner.HTMLPfad / "Vorlage";

    std::error_code ec;
    // An error while checking makes exists return false, so the league is then treated as new.
    if (fs::exists(ordner, ec)) {
        dialoge.warnung("Verzeichnis \"" + ordner.string()
                        + "\" kann nicht angelegt werden!\r"
                          "Eventuell existiert bereits eine Liga mit diesem Namen !");
        return NeueLigaErgebnis::NameVergeben;
    }
    fs::create_directories(ordner, ec);
    // A failed create_directories leaves ec set, so neither template is copied; Style.css is
    // copied only when index.htm was.
    const bool kopiert = !ec && vorlageKopieren(vorlage / "index.htm", ordner / "index.htm")
                         && vorlageKopieren(vorlage / "Style.css", ordner / "Style.css");
    if (!kopiert) {
        dialoge.fehler("Fehler beim Erstellen der HTML-Dateien.\r"
                       "Eventuell existiert das \"Vorlagen\"-Verzeichniss nicht !");
        // Removes whatever was created, so a later attempt with the same name is not stopped by
        // the existing-folder check.
        fs::remove_all(ordner, ec);
        if (ec)
            dialoge.fehler("Verzeichnis " + ordner.string() + " konnte nicht wieder gelöschen werden !");
        return NeueLigaErgebnis::VorlagenFehlen;
    }

    sitzung.dokument().VorschlagDatum = sitzung.jetzt();
    sitzung.dokument().neuBeginnen([&](LigaDaten& liga) {
        liga.Kurzname.setzen(name);
        LigaLeeren(liga, sitzung.jetzt(), sitzung.ordner);
    });
    sitzung.dokument().LigaPfad = sitzung.ordner.FilesPfad / (name + ".Lga");
    sitzung.dokument().LigaDateiName = name + ".Lga";
    LigaSchreiben(sitzung, true);
    // neuBeginnen leaves the saved state to the caller, so the new league is marked saved only
    // after the write.
    sitzung.dokument().gesichertMarkieren();
    return NeueLigaErgebnis::Angelegt;
}

}  // namespace brax
