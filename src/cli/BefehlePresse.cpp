/*
 * Implements two commands that work over a folder of league files: presse makes press reports and
 * kontrolle makes one control list. Both check every option before touching the files. They then
 * load the catalog and set the files folder and the output folder on the session in ordnerLesen.
 * Next they collect the league files and hand a job to the output module. Each resulting document
 * path is printed, and no single league is opened through ligaLaden.
 */
#include "cli/BefehlePresse.h"

#include "cli/Umgebung.h"
#include "core/LigaDatei.h"
#include "output/presse/Kontrollexport.h"
#include "output/presse/Presseberichte.h"

#include <map>
#include <ostream>
#include <sstream>

namespace brax {

namespace fs = std::filesystem;

namespace {

// The ticked rows of Frame.wrk; without that file every league file.
std::vector<fs::path> presseLigen(const fs::path& files, Dialoge& dialoge)
{
    // The error_code overload makes an unreadable folder count as "no Frame.wrk" instead of
    // throwing.
    std::error_code fehler;
    if (fs::exists(frameworkDatei(files), fehler))
        return angehakteLigen(frameworkOeffnen(files, dialoge).zeilen);
    return frameworkLigaDateien(files);
}

bool statistikenLesen(const Aufruf& aufruf, std::vector<PresseStatistik>& arten)
{
    static const std::map<std::string, PresseStatistik> namen{{"tabelle", PresseStatistik::Tabelle},
        {"spielplan", PresseStatistik::Spielplan}, {"einzel", PresseStatistik::Einzel},
        {"doppel", PresseStatistik::Doppel}, {"adressen", PresseStatistik::Adressen},
        {"aufstellungen", PresseStatistik::Aufstellungen}};
    // The list is comma-separated and defaults to "tabelle,spielplan". Any name not in the map
    // rejects the call. That includes the empty piece in "tabelle,,einzel", while a trailing comma
    // adds nothing. Repeated names are kept as repeats.
    const std::string* liste = aufruf.option("--statistik");
    std::istringstream text(liste ? *liste : "tabelle,spielplan");
    for (std::string name; std::getline(text, name, ',');) {
        const auto it = namen.find(name);
        if (it == namen.end())
            return false;
        arten.push_back(it->second);
    }
    return !arten.empty();
}

bool zeitraumLesen(const Aufruf& aufruf, PresseZeitraum& zeitraum)
{
    const std::string* art = aufruf.option("--zeitraum");
    const std::string* von = aufruf.option("--von");
    const std::string* bis = aufruf.option("--bis");
    // Giving --von or --bis requires both, forbids --zeitraum, and rejects an end before the
    // start. The range is stored as Art::Monat with the day parts only, and its label is built
    // from the raw texts as typed.
    if (von || bis) {
        const auto v = von ? Datum::lesen(*von) : std::nullopt;
        const auto b = bis ? Datum::lesen(*bis) : std::nullopt;
        if (art || !v || !b || *b < *v)
            return false;
        zeitraum = {PresseZeitraum::Art::Monat, v->nurTag(), b->nurTag(), "Zeitraum " + *von + "-" + *bis};
        return true;
    }
    // Without --zeitraum the whole season is used, and names other than the three listed reject
    // the call.
    const std::string name = art ? *art : "saison";
    static const std::map<std::string, PresseZeitraum> arten{
        {"saison", {PresseZeitraum::Art::Saison, {}, {}, "Gesamte Saison"}},
        {"hinrunde", {PresseZeitraum::Art::Hinrunde, {}, {}, "Hinrunde"}},
        {"rueckrunde", {PresseZeitraum::Art::Rueckrunde, {}, {}, "Rückrunde"}}};
    const auto it = arten.find(name);
    if (it == arten.end())
        return false;
    zeitraum = it->second;
    return true;
}

bool ordnerLesen(const Aufruf& aufruf, Umgebung& umgebung)
{
    if (!umgebung.katalogLaden(aufruf))
        return false;
    // Both options are dereferenced here without a check, which relies on the callers having
    // passed ordnerAngegeben. Output goes to the folder stored as TempPfad.
    umgebung.sitzung.ordner.FilesPfad = fs::absolute(*aufruf.option("--files"));
    umgebung.sitzung.ordner.TempPfad = fs::absolute(*aufruf.option("--out"));
    return true;
}

bool ordnerAngegeben(const Aufruf& aufruf)
{
    const std::string* files = aufruf.option("--files");
    const std::string* ziel = aufruf.option("--out");
    return files && !files->empty() && ziel && !ziel->empty();
}

}  // namespace

int befehlPresse(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus)
{
    PresseAuftrag auftrag;
    std::optional<long long> darstellung, details;
    // presse takes no positional arguments. All of its settings come from options.
    if (!aufruf.argumente.empty() || !ordnerAngegeben(aufruf) || !statistikenLesen(aufruf, auftrag.statistiken)
        || !zeitraumLesen(aufruf, auftrag.zeitraum) || !ganzzahlOption(aufruf, "--darstellung", 0, 3, darstellung)
        || !ganzzahlOption(aufruf, "--details", 0, 2, details))
        return kFalscherAufruf;
    // Absent --darstellung and --details both fall back to 0.
    auftrag.darstellung = static_cast<PresseDarstellung>(darstellung.value_or(0));
    auftrag.details = static_cast<PresseDetails>(details.value_or(0));

    Umgebung umgebung(aufruf, fehlerAus);
    if (!ordnerLesen(aufruf, umgebung))
        return kFehler;
    auftrag.ligen = presseLigen(umgebung.sitzung.ordner.FilesPfad, umgebung.dialoge);
    const std::vector<fs::path> dateien = presseberichte(umgebung.sitzung, auftrag);
    for (const fs::path& datei : dateien)
        aus << datei.string() << '\n';
    // An empty list of documents counts as failure.
    return dateien.empty() ? kFehler : kErfolg;
}

int befehlKontrolle(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus)
{
    static const std::map<std::string, KontrollListe> listen{{"spieler", KontrollListe::Spieler},
        {"adressen", KontrollListe::Adressen}, {"ergebnisse", KontrollListe::Ergebnisse},
        {"teamstatistiken", KontrollListe::Teamstatistiken}, {"vereinsplaene", KontrollListe::Vereinsplaene},
        {"hallenplaene", KontrollListe::Hallenplaene}};
    std::optional<long long> sortierung;
    // kontrolle takes exactly one argument, the list name, which must be a key of listen.
    if (aufruf.argumente.size() != 1 || !ordnerAngegeben(aufruf) || !listen.contains(aufruf.argumente[0])
        || !ganzzahlOption(aufruf, "--sortierung", 0, 8, sortierung))
        return kFalscherAufruf;
    const KontrollListe liste = listen.at(aufruf.argumente[0]);
    KontrollAuftrag auftrag;
    if (liste == KontrollListe::Spieler) {
        // The player list only accepts sort indices 0..2, while the other lists keep the full
        // 0..8.
        if (sortierung.value_or(0) > 2)
            return kFalscherAufruf;
        auftrag.spielerSortierung = static_cast<SpielerSortierung>(sortierung.value_or(0));
    }
    // adressSortierung gets the sort value for every list, the player list included.
    auftrag.adressSortierung = static_cast<int>(sortierung.value_or(0));

    Umgebung umgebung(aufruf, fehlerAus);
    if (!ordnerLesen(aufruf, umgebung))
        return kFehler;
    // Unlike presse, kontrolle always takes every league file of the folder and ignores Frame.wrk.
    auftrag.ligen = frameworkLigaDateien(umgebung.sitzung.ordner.FilesPfad);
    const auto datei = kontrollexport(umgebung.sitzung, liste, auftrag);
    if (!datei)
        return kFehler;
    aus << datei->string() << '\n';
    return kErfolg;
}

}  // namespace brax
