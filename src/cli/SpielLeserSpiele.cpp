/*
 * Reads the results part of the `spiel` JSON against the fixture copy. ergebnisse loads every game
 * as stored, applies the games the input lists, and then refuses any given game that lies after
 * the decided score unless the order is free. It also warns when a game the input marked as not
 * walkover must be one under the new line-up. A game may be a short text or an object, and sets
 * given without a result produce the result.
 */
#include "cli/JsonWert.h"
#include "cli/SpielJson.h"
#include "cli/SpielLeser.h"
#include "core/Dialoge.h"
#include "core/Ergebniscodes.h"
#include "core/Sitzung.h"
#include "results/Eingaberegeln.h"
#include "results/Wertung.h"

#include <algorithm>
#include <sstream>

namespace brax {

namespace {

bool hatInhalt(const SpielEingabe& s)
{
    return !s.ergebnis.empty() || std::ranges::any_of(s.saetze, [](const std::string& t) { return !t.empty(); });
}

SpielEingabe gespeichertesSpiel(const PaarungEintrag& p, std::size_t k)
{
    SpielEingabe s;
    s.ergebnis = ergebnisText(p.Ergebnis[k]);
    for (std::size_t i = 0; i < 5; ++i)
        s.saetze[i] = satzText(p.Saetze[k][i + 1]);
    s.kl = p.SpielKampflos[k] != 0;
    s.agg = p.SpielAufgegeben[k] != 0;
    return s;
}

}  // namespace

ErgebnisEingabe SpielLeser::ergebnisse(const JsonWert* spiele, const JsonWert* frei, const Aufstellung& aufstellung)
{
    ErgebnisEingabe e;
    // All 20 slots come from the fixture, so a game the input leaves out keeps its stored result,
    // sets and flags.
    for (std::size_t k = 1; k <= 20; ++k)
        e.spiele[k - 1] = gespeichertesSpiel(paarung_, k);
    // As the screen opens: the league's default, unless the stored games need more.
    e.freieReihenfolge = sitzung_.liga().FreiReihenfolgeStandard != 0 || freieReihenfolgeNoetig(system_, paarung_);
    // An explicit "freieReihenfolge" overrides the default, in either direction.
    if (frei)
        e.freieReihenfolge = wahrheit(*frei, "freieReihenfolge");
    std::vector<bool> beruehrt(20, false);
    if (spiele) {
        if (spiele->art != JsonWert::Art::Liste)
            form("Spiele: erwartet wird eine Liste von Spielen.");
        for (std::size_t i = 0; i < spiele->liste.size(); ++i)
            spielLesen(spiele->liste[i], i, e, beruehrt);
    }
    // The decision check runs after every game has been read, because the running score depends on
    // the whole sequence.
    spieleWerten(e, beruehrt);

    // The walkover flags come from a copy with the new line-up stored, so paarung_ stays as it
    // was. Only games the input set to KL false are warned about, and the warning does not stop
    // the reading.
    PaarungEintrag neu = paarung_;
    storeLineUp(neu, system_, aufstellung);
    const Feld<Flag, 20> kampflos = walkoverGameFlags(sitzung_.liga(), system_, neu);
    for (const auto& [k, kl] : klAusdruecklich_)
        if (!kl && kampflos[k] != 0)
            sitzung_.dialoge().warnung("Ein Spiel mit einem Kampflos-Spieler MUSS kampflos gewertet werden !");
    return e;
}

void SpielLeser::spielLesen(const JsonWert& w, std::size_t index, ErgebnisEingabe& e, std::vector<bool>& beruehrt)
{
    // A text with ':' is taken as the result and any other text as the sets; "3:1" becomes
    // {"Ergebnis": "3:1"}, and the wrapped object goes through the same checks.
    if (w.art == JsonWert::Art::Text) {
        // Short form: "3:1" is the result, "+4 -9 +7 +8" the sets.
        JsonWert spiel;
        spiel.art = JsonWert::Art::Objekt;
        spiel.namen.emplace_back(w.text.find(':') != std::string::npos ? "Ergebnis" : "Saetze");
        spiel.liste.push_back(w);
        spielLesen(spiel, index, e, beruehrt);
        return;
    }
    const std::string pfad = "Spiele[" + std::to_string(index + 1) + "]";
    schluesselPruefen(w, {"spiel", "Ergebnis", "Saetze", "KL", "Agg"}, pfad);
    const JsonWert* nr = w.feld("spiel");
    // Without "spiel" the position in the list gives the number, so the third entry is game 3.
    const auto k = static_cast<std::size_t>(nr ? zahl(*nr, pfad + ".spiel", 1, 20) : static_cast<long long>(index) + 1);
    if (k > system_.AnzahlSpiele)
        ablehnen("Das Spielsystem hat " + std::to_string(system_.AnzahlSpiele) + " Spiele, es gibt kein Spiel "
                 + std::to_string(k) + ".");
    // Each game may appear once, whether numbered or by position: ["3:0", {"spiel": 1}] names game
    // 1 twice and is refused.
    if (beruehrt[k - 1])
        ablehnen("Spiel " + std::to_string(k) + " steht zweimal in der Eingabe.");
    beruehrt[k - 1] = true;
    SpielEingabe& s = e.spiele[k - 1];
    const std::string spiel = "Spiel " + std::to_string(k);

    const JsonWert* ergebnis = w.feld("Ergebnis");
    const JsonWert* saetze = w.feld("Saetze");
    if (saetze)
        s.saetze = saetzeLesen(*saetze, static_cast<int>(k), pfad + ".Saetze");
    // Derived from the new sets if they were given, otherwise from the stored ones; it is compared
    // with a given result only when sets came in the same entry.
    const std::string ausSaetzen = satzZeileAuswerten(s.saetze).ergebnis;
    if (ergebnis) {
        const std::string text = this->text(*ergebnis, pfad + ".Ergebnis");
        // An empty text is accepted and clears the result.
        if (!text.empty() && ergebnisCode(text) == 0)
            ablehnen(spiel + ": \"" + text + "\" ist kein Ergebnis (3:0, 3:1, 3:2, 2:3, 1:3, 0:3).");
        if (saetze && !ausSaetzen.empty() && ausSaetzen != text)
            ablehnen(spiel + ": die Sätze ergeben " + ausSaetzen + ", als Ergebnis steht \"" + text + "\".");
        // A result typed over another one clears the game's set boxes.
        if (!saetze && text != s.ergebnis)
            s.saetze = {};
        s.ergebnis = text;
    } else if (saetze) {
        // Sets without a result set the result to whatever the sets yield.
        s.ergebnis = ausSaetzen;
    }
    if (const JsonWert* kl = w.feld("KL")) {
        s.kl = wahrheit(*kl, pfad + ".KL");
        // Remembered so that ergebnisse can warn if the line-up forces a walkover on this game.
        klAusdruecklich_.emplace_back(k, s.kl);
    }
    if (const JsonWert* agg = w.feld("Agg"))
        s.agg = wahrheit(*agg, pfad + ".Agg");
    // Only real content sets the flag; an entry that changes nothing but KL or Agg does not.
    spieleEingegeben_ = spieleEingegeben_ || hatInhalt(s);
}

std::array<std::string, 5> SpielLeser::saetzeLesen(const JsonWert& w, int spiel, const std::string& pfad) const
{
    std::vector<std::string> texte;
    // A text is split at whitespace, so "+4 -9 +7" gives three sets. Numbers in a list are limited
    // to -99..99 and turned into text before typing.
    if (w.art == JsonWert::Art::Text) {
        std::istringstream woerter(w.text);
        for (std::string wort; woerter >> wort;)
            texte.push_back(wort);
    } else if (w.art == JsonWert::Art::Liste) {
        for (const JsonWert& satz : w.liste) {
            if (satz.art == JsonWert::Art::Zahl)
                texte.push_back(std::to_string(zahl(satz, pfad, -99, 99)));
            else
                texte.push_back(text(satz, pfad));
        }
    } else {
        form(pfad + ": erwartet wird \"+4 -9 +7 +8\" oder eine Liste von Sätzen.");
    }
    const std::string name = "Spiel " + std::to_string(spiel);
    if (texte.size() > 5)
        ablehnen(name + ": ein Spiel hat höchstens 5 Sätze.");
    std::array<std::string, 5> saetze;
    for (std::size_t s = 0; s < texte.size(); ++s) {
        // An empty entry leaves its box empty but keeps its position, so ["", "+4"] fills only set
        // 2.
        if (texte[s].empty())
            continue;
        // Each entry is typed into an empty box; if what remains is empty or a bare sign, the
        // entry is refused.
        saetze[s] = satzFeldTippen("", texte[s]);
        if (saetze[s].empty() || saetze[s] == "+" || saetze[s] == "-")
            ablehnen(name + ", Satz " + std::to_string(s + 1) + ": \"" + texte[s]
                     + "\" ist kein Satzergebnis (+n gewonnen, -n verloren, n die Punkte des Verlierers).");
    }
    // Boxes after the deciding set are inactive, and any filled inactive box is refused.
    const SatzZeile zeile = satzZeileAuswerten(saetze);
    for (std::size_t s = 0; s < 5; ++s)
        if (!zeile.aktiv[s] && !saetze[s].empty())
            ablehnen(name + ": nach dem entscheidenden Satz folgt kein weiterer.");
    return saetze;
}

// Games after the decision cannot be typed on the screen (their fields are
// disabled) unless the input order is free.
void SpielLeser::spieleWerten(const ErgebnisEingabe& e, const std::vector<bool>& beruehrt) const
{
    int heim = 0, gast = 0;
    // The loop stops at the system's game count and never goes past the 20 slots.
    for (int k = 1; k <= system_.AnzahlSpiele && k <= 20; ++k) {
        const SpielEingabe& s = e.spiele[static_cast<std::size_t>(k - 1)];
        // Only games the input touched and filled are refused once the match is decided; stored
        // content past the decision stays as it is.
        if (!spielAusgewertet(system_, k, heim, gast, e.freieReihenfolge)) {
            if (beruehrt[static_cast<std::size_t>(k - 1)] && hatInhalt(s))
                ablehnen("Spiel " + std::to_string(k) + " wird nicht mehr gewertet: beim Stand " + std::to_string(heim)
                         + ":" + std::to_string(gast)
                         + " war die Begegnung entschieden (sonst \"freieReihenfolge\": true).");
            continue;
        }
        // The running score grows only from games that are still evaluated, so a game past the
        // decision does not move it.
        const int code = ergebnisCode(s.ergebnis);
        heim += heimSieg(code) ? 1 : 0;
        gast += gastSieg(code) ? 1 : 0;
    }
}

}  // namespace brax
