/*
 * Adds one new fixture to a half. befehlPaarungNeu checks the numeric options and the date. Inside
 * the aendern callback it fills a NeuePaarung in two steps: neuePaarungLesen handles teams, date
 * and time, and wertungLesen handles the scoring extras. createFixture then stores the fixture.
 * Validation failures inside the callback go through the session's dialogs with the screen's
 * messages. On success the new fixture's number is printed.
 */
#include "cli/BefehleHilfen.h"
#include "cli/BefehleListe.h"
#include "cli/Umgebung.h"
#include "core/Cp1252.h"
#include "core/Dialoge.h"
#include "core/Text.h"
#include "results/SpieldatenDatum.h"
#include "results/SpieldatenNeu.h"
#include "schedule/Paarungsliste.h"
#include "systems/SystemKatalog.h"

#include <ostream>

namespace brax {

namespace {

// The team boxes, date picker and time field of the tab "Spieldaten"; false
// with the message the screen would give.
bool neuePaarungLesen(Sitzung& sitzung, int heim, int gast, Datum datum, const std::string* zeit, NeuePaarung& p)
{
    if (!teamDa(sitzung, heim) || !teamDa(sitzung, gast))
        return false;
    const LigaDaten& liga = sitzung.liga();
    // The date is also set here, before the teams are chosen. It is assigned again after the
    // checks, so the typed date is the one kept.
    p.datum = datum;
    heimteamWaehlen(liga, p, heim);
    gastteamWaehlen(p, gast);
    if (!speichernMoeglich(p)) {
        // The screen resets a box that names the other side's team.
        sitzung.dialoge().fehler("Heim- und Gastteam müssen verschieden sein.");
        return false;
    }
    const Datumsfenster fenster = datumsFenster(liga);
    // The window is inclusive: dates equal to fenster.von or fenster.bis are accepted.
    if (datum < fenster.von || fenster.bis < datum) {
        sitzung.dialoge().fehler(
            "Das Datum muss zwischen dem " + fenster.von.text() + " und dem " + fenster.bis.text() + " liegen.");
        return false;
    }
    // The date typed after the teams were chosen wins over the home team's match day.
    p.datum = datum;
    if (zeit) {
        // An empty --zeit is accepted and stores an empty time. Any other text must pass
        // spielbeginnNormalisieren, whose nullopt means it is invalid. Without --zeit, p.zeit is
        // left as it was.
        const auto normal = zeit->empty() ? std::optional<std::string>("") : spielbeginnNormalisieren(*zeit);
        if (!normal) {
            sitzung.dialoge().fehler("Die Uhrzeit ist nicht gültig !");
            return false;
        }
        p.zeit = *normal;
    }
    // A holiday only triggers a warning and does not stop the fixture. The label and the line are
    // joined by "\r".
    if (const auto feiertag = feiertagWarnung(liga, datum))
        sitzung.dialoge().warnung(feiertag->label + "\r" + feiertag->zeile);
    return true;
}

// "H:G" of the two header boxes, each 0..the walkover score of the system.
std::optional<std::pair<int, int>> meldekopfLesen(const std::string& text)
{
    // The text is split at the first ':', and each side is read by ziffernLesen with a limit of 3.
    // "9:3" gives {9, 3}. Text with no colon gives nothing. The check against the walkover score
    // is left to the caller.
    const auto doppelpunkt = text.find(':');
    if (doppelpunkt == std::string::npos)
        return std::nullopt;
    int h = 0, g = 0;
    if (!ziffernLesen(text.substr(0, doppelpunkt), 3, h) || !ziffernLesen(text.substr(doppelpunkt + 1), 3, g))
        return std::nullopt;
    return std::pair{h, g};
}

// The rest of the tab for a new fixture: moved flag, own number, the system in
// variable choice, walkover and header result; false with the screen's message.
bool wertungLesen(Sitzung& sitzung, const Aufruf& aufruf, NeuePaarung& p)
{
    const LigaDaten& liga = sitzung.liga();
    Dialoge& dialoge = sitzung.dialoge();
    p.verlegt = aufruf.option("--verlegt") != nullptr;
    if (const std::string* nr = aufruf.option("--spielnr")) {
        // A custom fixture number is accepted only when the league's SpielNummern is exactly 1.
        if (liga.SpielNummern != 1) {
            dialoge.fehler("Individuelle Spielnummern sind in dieser Liga nicht eingeschaltet.");
            return false;
        }
        // Length is counted in CP1252 bytes, so "Ä12" counts as 3 even though its UTF-8 form has 4
        // bytes.
        if (utf8NachCp1252(*nr).size() > 3) {
            dialoge.fehler("Die Spielnummer hat höchstens 3 Zeichen.");
            return false;
        }
        p.spielNr = *nr;
    }
    if (const std::string* system = aufruf.option("--system")) {
        const auto nummer = startwertLesen(*system);
        if (!nummer || !systemFuerPaarungErlaubt(sitzung.katalog, liga, *nummer)) {
            dialoge.fehler("Das Spielsystem " + *system + " ist für die Paarungen dieser Liga nicht freigegeben.");
            return false;
        }
        p.system = *nummer;
    }
    if (const std::string* k = aufruf.option("--kampflos"))
        p.kampflos = static_cast<Byte>(std::stoi(*k));
    if (const std::string* m = aufruf.option("--meldekopf")) {
        // The limit is the walkover points of the system chosen with --system, or of the league's
        // system when none was chosen (p.system 0). With a KampflosPunkte of 9, "9:3" passes and
        // "10:3" fails.
        const int punkte = systemWerte(sitzung.katalog, p.system != 0 ? p.system : liga.SpielSystem).KampflosPunkte;
        const auto wert = meldekopfLesen(*m);
        if (!wert || wert->first > punkte || wert->second > punkte) {
            dialoge.fehler("Der Meldekopf nimmt zwei Zahlen von 0 bis " + std::to_string(punkte) + ", etwa 9:3.");
            return false;
        }
        p.meldekopf = wert;
    }
    return true;
}

}  // namespace

int befehlPaarungNeu(const Aufruf& aufruf, int half, std::ostream& aus, std::ostream& fehlerAus)
{
    std::optional<long long> heim, gast, kampflos;
    const std::string* datumText = aufruf.option("--datum");
    // --heim, --gast and --datum are required, and both teams must be in 1..kTeams. The second
    // argument must be present as well.
    if (aufruf.argumente.size() != 2 || !ganzzahlOption(aufruf, "--heim", 1, kTeams, heim)
        || !ganzzahlOption(aufruf, "--gast", 1, kTeams, gast) || !ganzzahlOption(aufruf, "--kampflos", 0, 3, kampflos)
        || !heim || !gast || !datumText)
        return kFalscherAufruf;
    const auto datum = Datum::lesen(*datumText);
    if (!datum)
        return kFalscherAufruf;
    int nummer = 0;
    // nummer is captured by reference so that the number set inside the callback can be printed
    // afterwards.
    const int status = aendern(aufruf, fehlerAus, [&](Sitzung& sitzung) {
        NeuePaarung p;
        if (!neuePaarungLesen(
                sitzung, static_cast<int>(*heim), static_cast<int>(*gast), *datum, aufruf.option("--zeit"), p)
            || !wertungLesen(sitzung, aufruf, p))
            return false;
        nummer = createFixture(sitzung, half, p).nummer;
        // A fixture number of 0 from createFixture is treated as failure.
        return nummer != 0;
    });
    if (status == kErfolg)
        aus << nummer << '\n';
    return status;
}

}  // namespace brax
