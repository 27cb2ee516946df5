/*
 * Implements the spiel command, which selects one fixture by --half and --nr. Without --json it
 * loads the league and prints that fixture as JSON. With --json it reads JSON text from a file or
 * standard input and parses it first. Inside a single aendern call it then turns the JSON into
 * SpielAngaben and stores them through speichern. The return status separates a wrong call, faulty
 * JSON input and other failures.
 */
#include "cli/BefehleHilfen.h"
#include "cli/BefehleListe.h"
#include "cli/JsonWert.h"
#include "cli/SpielJson.h"
#include "cli/SpielJsonLesen.h"
#include "cli/Umgebung.h"
#include "core/Dialoge.h"
#include "results/MatchSpeichern.h"
#include "schedule/Paarungsliste.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <ostream>
#include <sstream>

namespace brax {

namespace {

struct PaarungsWahl {
    // half is 1 or 2, and nummer is in 1..kPaarungen, as enforced by paarungsWahl.
    int half, nummer;
};

std::optional<PaarungsWahl> paarungsWahl(const Aufruf& aufruf)
{
    std::optional<long long> half, nummer;
    if (aufruf.argumente.size() != 1 || !ganzzahlOption(aufruf, "--half", 1, 2, half)
        || !ganzzahlOption(aufruf, "--nr", 1, kPaarungen, nummer) || !half || !nummer)
        return std::nullopt;
    return PaarungsWahl{static_cast<int>(*half), static_cast<int>(*nummer)};
}

bool paarungDa(Sitzung& sitzung, const PaarungsWahl& w)
{
    // A Heim of 0 marks an empty fixture slot.
    if (sitzung.liga().Paarungen[w.half][w.nummer].Heim != 0)
        return true;
    sitzung.dialoge().fehler(
        "Die " + std::string(rundenName(w.half)) + " hat keine Paarung Nr. " + std::to_string(w.nummer) + ".");
    return false;
}

// The file, or standard input for "-"; nothing when it cannot be read.
std::optional<std::string> eingabeLesen(const std::string& datei)
{
    std::ostringstream text;
    if (datei == "-") {
        // "-" takes all of standard input up to its end.
        text << std::cin.rdbuf();
        return text.str();
    }
    // Binary mode leaves line endings untouched.
    std::ifstream ein(datei, std::ios::binary);
    if (!ein)
        return std::nullopt;
    text << ein.rdbuf();
    return text.str();
}

// The save of the match screen, with date, time and flags stored first, as one edit.
void speichern(Sitzung& sitzung, const PaarungsWahl& w, const SpielAngaben& a)
{
    const std::string name = "Ergebnis " + std::string(rundenName(w.half)) + " Nr. " + std::to_string(w.nummer);
    // Everything happens in one named edit limited to this fixture. Date, time, flags and report
    // are set before MatchSpeichern, so the save works on them.
    sitzung.bearbeiten(name, Aenderung::fuerPaarung(w.half, w.nummer), [&](LigaDaten& liga) {
        PaarungEintrag& f = liga.Paarungen[w.half][w.nummer];
        if (a.datum)
            f.Datum.setzen(a.datum->text());
        if (a.zeit)
            f.Zeit.setzen(*a.zeit);
        for (const auto& [feld, wert] : a.flags)
            f.*feld = wert ? 1 : 0;
        if (a.bericht)
            spielberichtSchreiben(f, *a.bericht, sitzung.jetzt());
        MatchSpeichern(sitzung, w.half, w.nummer, a.eingabe);
    });
}

int eintragen(const Aufruf& aufruf, const PaarungsWahl& w, const std::string& datei, std::ostream& fehlerAus)
{
    const auto text = eingabeLesen(datei);
    if (!text) {
        fehlerAus << "Die Datei \"" << datei << "\" konnte nicht gelesen werden.\n";
        return kFehler;
    }
    // Unparsable JSON is rejected before the league is loaded and is reported as faulty input.
    const Ergebnis<JsonWert> json = jsonLesen(*text);
    if (!json) {
        fehlerAus << "Die JSON-Eingabe ist fehlerhaft: " << json.grund() << '\n';
        return kFehlerhafteEingabe;
    }
    bool formFehler = false;
    const int status = aendern(
        aufruf, fehlerAus,
        [&](Sitzung& sitzung) {
            if (!paarungDa(sitzung, w))
                return false;
            auto angaben = spielAngabenLesen(sitzung, w.half, w.nummer, *json);
            if (const auto* fehler = std::get_if<SpielEingabeFehler>(&angaben)) {
                // Errors in the JSON's form are written to fehlerAus as faulty input. Errors in
                // its content go through the dialogs, as the screen would report them.
                formFehler = fehler->form;
                if (fehler->form)
                    fehlerAus << "Die JSON-Eingabe ist fehlerhaft: " << fehler->text << '\n';
                else
                    sitzung.dialoge().fehler(fehler->text);
                return false;
            }
            speichern(sitzung, w, std::get<SpielAngaben>(angaben));
            return true;
        },
        0);
    // A form error takes priority over the status that aendern returned.
    return formFehler ? kFehlerhafteEingabe : status;
}

}  // namespace

int befehlSpiel(const Aufruf& aufruf, std::ostream& aus, std::ostream& fehlerAus)
{
    const auto wahl = paarungsWahl(aufruf);
    if (!wahl)
        return kFalscherAufruf;
    if (const std::string* datei = aufruf.option("--json"))
        return eintragen(aufruf, *wahl, *datei, fehlerAus);
    Umgebung umgebung(aufruf, fehlerAus);
    if (!umgebung.ligaLaden(aufruf, aufruf.argumente[0]) || !paarungDa(umgebung.sitzung, *wahl))
        return kFehler;
    aus << spielJson(umgebung.sitzung.liga(), umgebung.sitzung.katalog, wahl->half, wahl->nummer) << '\n';
    return kErfolg;
}

}  // namespace brax
