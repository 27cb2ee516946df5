#include "cli/Befehle.h"

#include "cli/KonsolenDialoge.h"
#include "cli/LigaJson.h"
#include "core/LigaDatei.h"
#include "core/Sitzung.h"
#include "demo/DemoLiga.h"
#include "schedule/Paarungsmatrix.h"
#include "systems/SystemKatalog.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <ostream>
#include <set>

namespace brax {

namespace fs = std::filesystem;

namespace {

const std::set<std::string> kWertOptionen = {"--teams", "--seed",    "--season",  "--katalog", "--basis",
                                             "--half",  "--kind",    "--until",   "--four",    "--variant",
                                             "--min",   "--number",  "--state",   "--out",     "--staffel-id"};
const std::set<std::string> kSchalter = {"--ja", "--nein", "--all"};

fs::path programmOrdner(const Aufruf& aufruf)
{
    if (const auto* basis = aufruf.option("--basis"))
        return fs::absolute(*basis);
    std::error_code ec;
    const auto programm = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path() : programm.parent_path();
}

bool zahlLesen(const std::string& text, long long& wert)
{
    const auto* ende = text.data() + text.size();
    const auto [p, ec] = std::from_chars(text.data(), ende, wert);
    return ec == std::errc{} && p == ende;
}

// The session a command works in: folders from Setting.ini and the catalogue.
struct Umgebung {
    KonsolenDialoge dialoge;
    Sitzung sitzung;

    Umgebung(const Aufruf& aufruf, std::ostream& fehlerAus)
        : dialoge(fehlerAus, aufruf.ja)
        , sitzung(ordnerEinstellungenLesen(programmOrdner(aufruf)), dialoge)
    {
    }

    bool katalogLaden(const Aufruf& aufruf)
    {
        if (const auto* datei = aufruf.option("--katalog"))
            return loadSystemCatalogue(*datei, sitzung.katalog, dialoge) != KatalogStatus::Fehlt;
        return loadSystemCatalogue(sitzung) != KatalogStatus::Fehlt;
    }
};

// The matrix file named in the league, found in any letter case.
std::optional<Paarungsmatrix> matrixDerLiga(const Sitzung& sitzung)
{
    std::string gesucht = sitzung.liga().Paarungsmatrix.text() + ".par";
    std::ranges::transform(gesucht, gesucht.begin(), [](unsigned char c) { return std::tolower(c); });
    std::error_code ec;
    for (const auto& eintrag : fs::directory_iterator(sitzung.ordner.FilesPfad, ec)) {
        std::string name = eintrag.path().filename().string();
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
        if (name == gesucht)
            return paarungsmatrixLesen(eintrag.path());
    }
    return std::nullopt;
}

int demo(const Aufruf& aufruf, std::ostream&, std::ostream& fehlerAus)
{
    if (aufruf.argumente.size() != 1)
        return kFalscherAufruf;
    DemoOptionen optionen;
    long long wert = 0;
    if (const auto* t = aufruf.option("--teams"); t && zahlLesen(*t, wert))
        optionen.teams = static_cast<int>(wert);
    else if (t)
        return kFalscherAufruf;
    if (const auto* s = aufruf.option("--seed"); s && zahlLesen(*s, wert))
        optionen.seed = static_cast<std::uint64_t>(wert);
    else if (s)
        return kFalscherAufruf;
    if (const auto* j = aufruf.option("--season"); j && zahlLesen(*j, wert))
        optionen.saison = static_cast<int>(wert);
    else if (j)
        return kFalscherAufruf;
    if (const auto mangel = demoOptionenMangel(optionen); !mangel.empty()) {
        fehlerAus << mangel << '\n';
        return kFehler;
    }

    Umgebung umgebung(aufruf, fehlerAus);
    if (!umgebung.katalogLaden(aufruf))
        return kFehler;
    Sitzung& sitzung = umgebung.sitzung;
    const auto matrix = matrixDerLiga(sitzung);
    if (!matrix) {
        fehlerAus << "Die Paarungsmatrix \"" << sitzung.liga().Paarungsmatrix.text() << "\" wurde in "
                  << sitzung.ordner.FilesPfad << " nicht gefunden.\n";
        return kFehler;
    }
    demoLigaErzeugen(sitzung, optionen, *matrix);

    const fs::path ziel = fs::absolute(aufruf.argumente[0]);
    std::error_code ec;
    fs::create_directories(ziel.parent_path(), ec);
    sitzung.liga().Kurzname.setzen(kurznameAusPfad(ziel));
    sitzung.LigaPfad = ziel;
    sitzung.LigaDateiName = ziel.filename().string();
    return LigaSchreiben(sitzung, false) ? kErfolg : kFehler;
}

int info(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus)
{
    if (aufruf.argumente.size() != 1)
        return kFalscherAufruf;
    Umgebung umgebung(aufruf, fehlerAus);
    if (!umgebung.katalogLaden(aufruf))
        return kFehler;
    if (LigaLaden(umgebung.sitzung, aufruf.argumente[0], false) == LadeErgebnis::NichtGeladen)
        return kFehler;
    aus << ligaInfoJson(umgebung.sitzung.liga(), umgebung.sitzung.katalog) << '\n';
    return kErfolg;
}

using Befehl = std::function<int(const Aufruf&, std::ostream&, std::ostream&)>;

const std::map<std::string, Befehl>& befehle()
{
    static const std::map<std::string, Befehl> alle = {{"demo", demo}, {"info", info}};
    return alle;
}

} // namespace

const std::string* Aufruf::option(const std::string& name) const
{
    const auto it = optionen.find(name);
    return it == optionen.end() ? nullptr : &it->second;
}

bool aufrufLesen(int argc, const char* const* argv, Aufruf& aufruf, std::string& fehler)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (kSchalter.count(arg)) {
            aufruf.optionen[arg] = "";
            if (arg == "--ja")
                aufruf.ja = true;
        } else if (kWertOptionen.count(arg)) {
            if (i + 1 >= argc) {
                fehler = "Der Option " + arg + " fehlt ihr Wert.";
                return false;
            }
            aufruf.optionen[arg] = argv[++i];
        } else if (arg.starts_with("--")) {
            fehler = "Unbekannte Option " + arg + ".";
            return false;
        } else if (aufruf.befehl.empty()) {
            aufruf.befehl = arg;
        } else {
            aufruf.argumente.push_back(arg);
        }
    }
    if (aufruf.optionen.count("--ja") && aufruf.optionen.count("--nein")) {
        fehler = "--ja und --nein schließen einander aus.";
        return false;
    }
    if (aufruf.befehl.empty() || !befehle().count(aufruf.befehl)) {
        fehler = aufruf.befehl.empty() ? "Kein Befehl angegeben." : "Unbekannter Befehl " + aufruf.befehl + ".";
        return false;
    }
    return true;
}

int befehlAusfuehren(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus)
{
    const int status = befehle().at(aufruf.befehl)(aufruf, aus, fehlerAus);
    if (status == kFalscherAufruf)
        fehlerAus << "Falscher Aufruf von " << aufruf.befehl << ".\n\n" << nutzungText();
    return status;
}

std::string nutzungText()
{
    return "Aufruf: brax-cli BEFEHL ...\n"
           "  demo OUT.Lga [--teams N] [--seed S] [--season JAHR]   Demoliga schreiben\n"
           "  info LIGA.Lga                                          Zusammenfassung als JSON\n"
           "Gemeinsame Optionen: --katalog DATEI, --basis ORDNER, --ja / --nein\n";
}

} // namespace brax
