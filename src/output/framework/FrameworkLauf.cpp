/*
 * Builds the multi-league frame site. fortfahrenErlaubt first saves the script, may ask about
 * regenerating, requires a selected row and may ask about unsaved data. Then each selected league
 * is read aside and, when regenerating, made the open league and all its HTML pages are rebuilt.
 * After that the base folder is prepared and the week, table and frame pages are written. Progress
 * counts one step per selected row plus a final one; the result holds the index page only when the
 * frame pages were written, and vollstaendig is false when any step failed.
 */
#include "output/framework/FrameworkLauf.h"

#include "core/Dialoge.h"
#include "core/LigaDatei.h"
#include "core/Sitzung.h"
#include "core/Text.h"
#include "output/basis/LigenLaden.h"
#include "output/framework/FrameworkSeiten.h"
#include "output/framework/FrameworkUebersicht.h"
#include "output/html/HtmlLauf.h"

#include <algorithm>
#include <optional>

namespace brax {

namespace fs = std::filesystem;

namespace {

// A league file read aside; none when it is no current league file or its
// name cannot name the league's folder. Both are reported.
std::optional<GeladeneLiga> ligaLesen(Sitzung& sitzung, const fs::path& datei)
{
    // The short name is checked before loading; a name that cannot serve as a file name rejects
    // the file with a hint that it may be an old version.
    if (!taugtAlsDateiname(kurznameAusPfad(datei))) {
        sitzung.dialoge().fehler(
            "!! FEHLER BEIM LADEN DER DATEI " + datei.string() + "!!\rMöglichweise ist dies eine alte Version.");
        return std::nullopt;
    }
    // One file in, so an empty result means it could not be loaded.
    auto geladen = ligenLaden(sitzung, {datei});
    if (geladen.empty())
        return std::nullopt;
    return std::move(geladen.front());
}

void alsOffeneLiga(Sitzung& sitzung, const LigaDaten& liga, const fs::path& datei)
{
    // The open document is replaced by a copy of the league and marked as saved; whatever was open
    // before is dropped, which is why fortfahrenErlaubt asks about unsaved data when regenerating.
    sitzung.dokument().neuBeginnen([&](LigaDaten& offen) { offen = liga; });
    sitzung.dokument().LigaPfad = datei;
    sitzung.dokument().LigaDateiName = datei.filename().string();
    sitzung.dokument().gesichertMarkieren();
}

FrameworkLiga frameworkLiga(GeladeneLiga&& liga, const FrameworkZeile& zeile)
{
    // An empty link name would leave the league without a visible link.
    return {zeile.linkName.empty() ? zeile.name : zeile.linkName, zeile.gruppe, std::move(liga.sitzung)};
}

// The first and the last fixture date over the leagues.
std::optional<std::pair<Datum, Datum>> spielzeitraum(const std::vector<FrameworkLiga>& ligen)
{
    // Fixtures without a home team or with an unreadable date are skipped, and nurTag drops any
    // time of day; with no such fixture at all the result is empty.
    std::optional<std::pair<Datum, Datum>> raum;
    for (const FrameworkLiga& l : ligen)
        for (const auto& halb : l.sitzung->liga().Paarungen)
            for (const PaarungEintrag& p : halb) {
                const auto tag = Datum::lesen(p.Datum.roh());
                if (p.Heim == 0 || !tag)
                    continue;
                const Datum d = tag->nurTag();
                // The first date found sets both ends; each later one can only widen the range.
                raum = raum ? std::pair{std::min(raum->first, d), std::max(raum->second, d)} : std::pair{d, d};
            }
    return raum;
}

// The base folder with the style sheet its pages link; an existing sheet stays.
bool basisVorbereiten(Sitzung& sitzung)
{
    const fs::path& basis = sitzung.ordner.HTMLPfad;
    std::error_code fehler;
    // A failure to create is not checked here; the directory test that follows decides.
    fs::create_directories(basis, fehler);
    if (!fs::is_directory(basis, fehler)) {
        sitzung.dialoge().fehler("Das Verzeichnis " + basis.string() + " konnte nicht angelegt werden !");
        return false;
    }
    // The template in the base folder is tried first, then the program's. The loop stops as soon
    // as Style.css exists, so the first source that copies wins, and a failed copy does not fail
    // the call.
    for (const fs::path& quelle :
        {basis / "Vorlage" / "Style.css", sitzung.ordner.ProgrammPfad / "HTML" / "Vorlage" / "Style.css"}) {
        std::error_code f;
        if (fs::exists(basis / "Style.css", f))
            break;
        if (fs::is_regular_file(quelle, f))
            fs::copy_file(quelle, basis / "Style.css", fs::copy_options::skip_existing, f);
    }
    return true;
}

bool fortfahrenErlaubt(Sitzung& sitzung, const FrameworkAuftrag& auftrag, bool& regenerieren)
{
    Dialoge& d = sitzung.dialoge();
    // The script is saved before any other check, so it is kept even when the run stops later; a
    // write failure is reported but does not stop the run.
    if (!auftrag.script.empty())
        frameworkScriptSchreiben(frameworkScriptDatei(sitzung.ordner.FilesPfad), auftrag.script, d);
    // The regenerate question is asked only when alleErstellen is set, and it comes before the
    // check for a selected row.
    regenerieren = auftrag.alleErstellen
                   && d.frageJaNein("Sollen wirklich alle Staffel-Statistiken miterstellt werden ?\r"
                                    "Bei vielen Staffeln kann dies entsprechend lange dauern.");
    if (std::ranges::none_of(auftrag.zeilen, &FrameworkZeile::nehmen)) {
        d.information("Bitte wählen Sie mindestens eine Liga aus.");
        return false;
    }
    // The saved-data question comes only when regenerating with an unsaved open document;
    // cancelling it stops the run.
    return !regenerieren || sitzung.dokument().gesichert()
           || d.frageOkAbbrechen("Haben Sie den aktuellen Datenstand gesichert ?\r"
                                 "Sonst werden die Änderungen verworfen");
}

}  // namespace

FrameworkErgebnis frameErstellen(Sitzung& sitzung, const FrameworkAuftrag& auftrag, const HtmlFortschritt& fortschritt)
{
    bool regenerieren = false;
    if (!fortfahrenErlaubt(sitzung, auftrag, regenerieren))
        return {};
    // With anzahl selected rows there are anzahl + 1 steps, the last one after all pages are
    // written.
    const auto anzahl = static_cast<int>(std::ranges::count_if(auftrag.zeilen, &FrameworkZeile::nehmen));
    // The result starts complete and without an index; each failure below clears vollstaendig.
    FrameworkErgebnis ergebnis{std::nullopt, true, {}};
    std::vector<FrameworkLiga> ligen;
    int schritt = 0;
    for (const FrameworkZeile& zeile : auftrag.zeilen) {
        if (!zeile.nehmen)
            continue;
        if (fortschritt)
            fortschritt(++schritt, anzahl + 1);
        auto liga = ligaLesen(sitzung, zeile.datei);
        // A league that fails to load marks the result incomplete, but the other leagues still go
        // on.
        if (!liga) {
            ergebnis.vollstaendig = false;
            continue;
        }
        if (regenerieren) {
            alsOffeneLiga(sitzung, liga->liga(), zeile.datei);
            const HtmlLauf lauf = htmlAllesErstellen(sitzung);
            // A regeneration run that is not shown or reports errors marks the result incomplete;
            // its errors are gathered either way.
            if (!lauf.anzeigen || !lauf.fehler.leer())
                ergebnis.vollstaendig = false;
            ergebnis.fehler.uebernehmen(lauf.fehler);
        }
        ligen.push_back(frameworkLiga(std::move(*liga), zeile));
    }
    // With no league loaded or no usable base folder there is no index, and the result is
    // incomplete but keeps the gathered errors.
    if (ligen.empty() || !basisVorbereiten(sitzung))
        return {std::nullopt, false, std::move(ergebnis.fehler)};

    const FrameworkInhalt inhalt{sitzung, sitzung.ordner.HTMLPfad, auftrag.daten, ligen, ergebnis.fehler};
    std::vector<Datum> wochen;
    // Week pages only when Wochen is 1. A given von or bis replaces that end of the fixture range,
    // and if either end is still unknown the week list stays empty.
    if (auftrag.daten.Wochen == 1) {
        const auto raum = spielzeitraum(ligen);
        const auto von = auftrag.von ? auftrag.von : (raum ? std::optional(raum->first) : std::nullopt);
        const auto bis = auftrag.bis ? auftrag.bis : (raum ? std::optional(raum->second) : std::nullopt);
        if (von && bis)
            wochen = frameworkWochen(*von, *bis);
    }
    // The week pages are written first and the table pages are written regardless, so one failure
    // does not skip the other; either one gives the same message.
    const bool wochenOk = frameworkWochenSeiten(inhalt, wochen);
    if (!frameworkTabellenSeiten(inhalt) || !wochenOk) {
        sitzung.dialoge().fehler("Es trat ein Fehler bei der Übersicht auf !");
        ergebnis.vollstaendig = false;
    }
    // The index path is set only when the frame pages were written.
    if (frameworkRahmenSeiten(inhalt, wochen, auftrag.script))
        ergebnis.index = sitzung.ordner.HTMLPfad / "index.htm";
    else
        ergebnis.vollstaendig = false;
    if (fortschritt)
        fortschritt(anzahl + 1, anzahl + 1);
    return ergebnis;
}

}  // namespace brax
