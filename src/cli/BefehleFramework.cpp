#include "cli/Befehle.h"
#include "cli/BefehleListe.h"
#include "cli/Umgebung.h"
#include "output/framework/FrameworkLauf.h"

#include <ostream>

namespace brax {

namespace fs = std::filesystem;

namespace {

// --von and --bis come together or not at all.
bool zeitraumLesen(const Aufruf& aufruf, FrameworkAuftrag& auftrag)
{
    const std::string* von = aufruf.option("--von");
    const std::string* bis = aufruf.option("--bis");
    if (!von && !bis)
        return true;
    if (!von || !bis)
        return false;
    auftrag.von = Datum::lesen(*von);
    auftrag.bis = Datum::lesen(*bis);
    return auftrag.von && auftrag.bis;
}

// The settings of Frame.wrk; without that file every league file is taken,
// under its own name, in group 1.
FrameworkStand standLesen(const fs::path& files, Dialoge& dialoge)
{
    std::error_code fehler;
    if (fs::exists(frameworkDatei(files), fehler))
        return frameworkOeffnen(files, dialoge);
    FrameworkStand stand;
    stand.zeilen = frameworkZeilenAufbauen(stand.daten, frameworkLigaDateien(files));
    for (FrameworkZeile& z : stand.zeilen)
        z.nehmen = true;
    stand.script = frameworkScriptLesen(frameworkScriptDatei(files));
    return stand;
}

}  // namespace

// framework --files DIR --out DIR: the frame over the league files of DIR
// into the HTML base folder; Frame.wrk is read, never written.
int befehlFramework(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus)
{
    const std::string* files = aufruf.option("--files");
    const std::string* ziel = aufruf.option("--out");
    FrameworkAuftrag auftrag;
    if (!aufruf.argumente.empty() || !files || files->empty() || !ziel || ziel->empty()
        || !zeitraumLesen(aufruf, auftrag))
        return kFalscherAufruf;

    Umgebung umgebung(aufruf, fehlerAus);
    if (!umgebung.katalogLaden(aufruf))
        return kFehler;
    Sitzung& sitzung = umgebung.sitzung;
    sitzung.ordner.FilesPfad = fs::absolute(*files);
    sitzung.ordner.HTMLPfad = fs::absolute(*ziel);

    FrameworkStand stand = standLesen(sitzung.ordner.FilesPfad, umgebung.dialoge);
    auftrag.daten = stand.daten;
    if (aufruf.option("--woche"))
        auftrag.daten.Wochen = 1;
    if (aufruf.option("--gruppen"))
        auftrag.daten.WochenJeGruppe = 1;
    auftrag.zeilen = std::move(stand.zeilen);
    auftrag.script = std::move(stand.script);
    auftrag.alleErstellen = aufruf.option("--regenerate") != nullptr;

    const FrameworkErgebnis ergebnis = frameErstellen(sitzung, auftrag);
    if (ergebnis.index)
        aus << ergebnis.index->string() << '\n';
    const bool ohneFehler = ergebnis.fehler.melden(umgebung.dialoge);
    return ergebnis.index && ergebnis.vollstaendig && ohneFehler ? kErfolg : kFehler;
}

}  // namespace brax
