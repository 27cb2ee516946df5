/*
 * Implements the optionen and kalender commands. Each command checks the shape of the call before
 * the league is loaded through Umgebung, then applies any change through the engine and writes the
 * league back with zurueckschreiben. On success it prints the resulting state as JSON: the options
 * object, or the calendar list. befehlKalender chooses its subcommand by the first argument. A
 * call with a single argument is a plain listing whose argument is the league path. For every
 * subcommand the league path is the second argument.
 */
#include "cli/BefehleListe.h"
#include "cli/Json.h"
#include "cli/Umgebung.h"
#include "core/LigaDatei.h"
#include "schedule/Feiertage.h"
#include "schedule/Kalender.h"
#include "stats/LigaOptionen.h"

#include <ostream>

namespace brax {

namespace {

// Writes one key per entry of ligaOptionen(), in that order. The alternative held by the value
// picks the JSON type: long long, double and string become scalars. Anything else is taken as
// std::vector<int> and written as a list of numbers.
std::string optionenJson(const LigaDaten& liga)
{
    Json j;
    j.objektAnfang();
    for (const LigaOption& option : ligaOptionen()) {
        j.schluessel(option.name);
        const OptionWert wert = option.lesen(liga);
        if (const auto* zahl = std::get_if<long long>(&wert))
            j.wert(*zahl);
        else if (const auto* dezimal = std::get_if<double>(&wert))
            j.wert(*dezimal);
        else if (const auto* text = std::get_if<std::string>(&wert))
            j.wert(*text);
        else {
            j.listeAnfang();
            for (const int nummer : std::get<std::vector<int>>(wert))
                j.wert(nummer);
            j.listeEnde();
        }
    }
    j.objektEnde();
    return j.text();
}

// Writes the league back after a change; the saved state follows.
bool zurueckschreiben(Sitzung& sitzung)
{
    // The document is marked as saved only after LigaSchreiben succeeds, so a failed write does
    // not mark it saved.
    if (!LigaSchreiben(sitzung, false))
        return false;
    sitzung.dokument().gesichertMarkieren();
    return true;
}

std::string kalenderJson(const LigaDaten& liga)
{
    Json j;
    j.listeAnfang();
    // Entries are read from index 1 upward, and the list ends at the first unoccupied one, so only
    // the leading run of occupied entries is printed.
    for (int nr = 1; nr <= kTermine; ++nr) {
        const TerminEintrag& t = liga.Termine[static_cast<std::size_t>(nr)];
        if (!terminBelegt(t))
            break;
        j.objektAnfang()
            .feld("Nr", nr)
            .feld("Art", static_cast<int>(t.Art))
            .feld("Von", t.Von.text())
            .feld("Bis", t.Bis.text())
            .feld("Bezeichnung", t.Bezeichnung.text())
            .objektEnde();
    }
    j.listeEnde();
    return j.text();
}

// Gives nullopt both when the option is absent and when its text does not parse. Callers that must
// tell these cases apart check aufruf.option first, as kalenderAdd does for --bis.
std::optional<Datum> datumOption(const Aufruf& aufruf, const std::string& name)
{
    const std::string* text = aufruf.option(name);
    return text ? Datum::lesen(*text) : std::nullopt;
}

int kalenderAdd(const Aufruf& aufruf, Sitzung& sitzung, std::ostream& fehlerAus)
{
    std::optional<long long> art;
    const auto von = datumOption(aufruf, "--von");
    // --von must parse, --art is optional but limited to 0..2, and a given --bis must parse.
    // --name and --von are already known to be present from kalenderAufrufStimmt.
    if (!von || !ganzzahlOption(aufruf, "--art", 0, 2, art)
        || (aufruf.option("--bis") && !datumOption(aufruf, "--bis")))
        return kFalscherAufruf;
    // Without --art the entry is a kArtFeiertag, and without --bis it ends on its start date, so
    // --von alone makes a one-day entry.
    TerminEingabe eingabe{*aufruf.option("--name"), static_cast<Byte>(art.value_or(kArtFeiertag)), *von,
        datumOption(aufruf, "--bis").value_or(*von)};
    // Only kArtFerien entries have an end before the start moved up to the start. Other kinds keep
    // the dates as given.
    if (eingabe.art == kArtFerien && eingabe.bis.tage < eingabe.von.tage)
        eingabe.bis = eingabe.von;  // the screen moves the end date along
    // Index 0 stands for a new entry. If neuerTerminMoeglich still allows a new entry, the failure
    // is blamed on the name; otherwise the calendar is full.
    if (!terminSpeichernMoeglich(sitzung.liga(), 0, eingabe.name)) {
        fehlerAus << (neuerTerminMoeglich(sitzung.liga()) ? "Der Name braucht mindestens 3 Zeichen.\n"
                                                          : "Der Kalender ist voll (60 Einträge).\n");
        return kFehler;
    }
    // TerminSpeichern signals success with a nonzero result, and only then is the league written
    // back.
    return TerminSpeichern(sitzung, 0, eingabe) != 0 && zurueckschreiben(sitzung) ? kErfolg : kFehler;
}

int kalenderDelete(const Aufruf& aufruf, Sitzung& sitzung, std::ostream& fehlerAus)
{
    if (aufruf.option("--all"))
        return alleTermineLoeschen(sitzung) && zurueckschreiben(sitzung) ? kErfolg : kFehler;
    const std::string& nummer = aufruf.argumente[2];
    // kalenderAufrufStimmt has already required digits here. Any text longer than two characters
    // maps to kTermine + 1 before std::stoi runs, so a long digit string cannot overflow. Such a
    // number is always above the occupied count and takes the error path. For example, "07" gives
    // 7, while "123" gives kTermine + 1.
    const int nr = nummer.size() > 2 ? kTermine + 1 : std::stoi(nummer);
    // Entries are numbered from 1 up to the count of occupied ones, so any higher number is
    // reported as missing.
    if (nr > belegteTermine(sitzung.liga())) {
        fehlerAus << "Es gibt keinen Eintrag " << nr << " im Kalender.\n";
        return kFehler;
    }
    return terminLoeschen(sitzung, nr) && zurueckschreiben(sitzung) ? kErfolg : kFehler;
}

int kalenderGenerate(const Aufruf& aufruf, Sitzung& sitzung, std::ostream& fehlerAus)
{
    std::optional<long long> land, saison;
    // --land is required and limited to 0..16. --saison is optional and limited to 0..9999.
    if (!ganzzahlOption(aufruf, "--land", 0, 16, land) || !land || !ganzzahlOption(aufruf, "--saison", 0, 9999, saison))
        return kFalscherAufruf;
    // The holidays are those of the league's season: a script naming another one is stopped.
    if (saison && *saison != sitzung.liga().Saison) {
        // The season is shown as a pair of years: a Saison of 2024 prints "2024/2025".
        fehlerAus << "Die Liga gehört zur Saison " << sitzung.liga().Saison << "/" << sitzung.liga().Saison + 1
                  << ", nicht zu " << *saison << ".\n";
        return kFehler;
    }
    return FeiertageGenerieren(sitzung, static_cast<int>(*land)) && zurueckschreiben(sitzung) ? kErfolg : kFehler;
}

int kalenderImport(const Aufruf& aufruf, Sitzung& sitzung)
{
    const std::filesystem::path quelle = aufruf.argumente[2];
    // The callback ignores the path it is handed and always answers with the file named by the
    // third argument, so the import reads that file directly.
    const bool importiert
        = termineImportieren(sitzung, [&](const std::filesystem::path&) { return std::optional(quelle); });
    return importiert && zurueckschreiben(sitzung) ? kErfolg : kFehler;
}

}  // namespace

// Takes only the league path as argument. Every assignment in aufruf.setzen is checked by name
// before the league is loaded, and one bad assignment rejects the whole call. All values go to
// OptionenSetzen together. If there are no assignments, the command only reads, and the league is
// not written back.
int befehlOptionen(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus)
{
    if (aufruf.argumente.size() != 1)
        return kFalscherAufruf;
    std::vector<std::pair<std::string, std::string>> werte;
    for (const std::string& zuweisung : aufruf.setzen) {
        const std::size_t gleich = zuweisung.find('=');
        // When there is no '=', substr(0, npos) yields the whole assignment, which then appears in
        // the message.
        const std::string name = zuweisung.substr(0, gleich);
        if (gleich == std::string::npos || !ligaOption(name)) {
            fehlerAus << "Unbekanntes Feld: " << name << " (brax-cli optionen LIGA.Lga nennt alle).\n";
            return kFalscherAufruf;
        }
        // The value is everything after the first '='. "A=B=C" gives name "A" and value "B=C",
        // while "A=" gives an empty value.
        werte.emplace_back(name, zuweisung.substr(gleich + 1));
    }
    Umgebung umgebung(aufruf, fehlerAus);
    if (!umgebung.ligaLaden(aufruf, aufruf.argumente[0]))
        return kFehler;
    Sitzung& sitzung = umgebung.sitzung;
    if (!werte.empty()) {
        if (const auto gesetzt = OptionenSetzen(sitzung, werte); !gesetzt) {
            fehlerAus << gesetzt.grund() << '\n';
            return kFehler;
        }
        if (!zurueckschreiben(sitzung))
            return kFehler;
    }
    aus << optionenJson(sitzung.liga()) << '\n';
    return kErfolg;
}

// The shape of a calendar call, checked before the league is read.
bool kalenderAufrufStimmt(const Aufruf& aufruf)
{
    // befehlKalender has already ensured the argument list is not empty. add needs the league and
    // both --name and --von. delete takes either --all, or a third argument made only of digits
    // and not "0". generate needs --land, and import needs a source file as its third argument.
    // Any other first word is valid only on its own, as the league path of a listing.
    const auto& a = aufruf.argumente;
    const std::string& was = a[0];
    if (was == "add")
        return a.size() == 2 && aufruf.option("--name") && aufruf.option("--von");
    if (was == "delete")
        return aufruf.option("--all")
                   ? a.size() == 2
                   : a.size() == 3 && a[2].find_first_not_of("0123456789") == std::string::npos && a[2] != "0";
    if (was == "generate")
        return a.size() == 2 && aufruf.option("--land");
    if (was == "import")
        return a.size() == 3;
    return a.size() == 1;
}

int befehlKalender(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus)
{
    if (aufruf.argumente.empty() || !kalenderAufrufStimmt(aufruf))
        return kFalscherAufruf;
    const std::string& was = aufruf.argumente[0];
    // A single argument means a listing, so argument 0 is then the league itself rather than a
    // subcommand word.
    const bool liste = aufruf.argumente.size() == 1;
    Umgebung umgebung(aufruf, fehlerAus);
    if (!umgebung.ligaLaden(aufruf, aufruf.argumente[liste ? 0 : 1]))
        return kFehler;
    Sitzung& sitzung = umgebung.sitzung;
    int status = kErfolg;
    if (was == "add")
        status = kalenderAdd(aufruf, sitzung, fehlerAus);
    else if (was == "delete")
        status = kalenderDelete(aufruf, sitzung, fehlerAus);
    else if (was == "generate")
        status = kalenderGenerate(aufruf, sitzung, fehlerAus);
    else if (was == "import")
        status = kalenderImport(aufruf, sitzung);
    // The printed calendar is the one after the change, and nothing is printed when the subcommand
    // fails.
    if (status == kErfolg)
        aus << kalenderJson(sitzung.liga()) << '\n';
    return status;
}

}  // namespace brax
