/*
 * Reads the line-up part of the `spiel` JSON, side by side. Each side starts from what the screen
 * would show, and only the keys that are given replace it. The candidate list is read first,
 * because singles and doubles are checked against the list that results. A player may be given as
 * null, as a number, or as an object with "spieler" or "platz". Every problem throws through form
 * or ablehnen. aufstellungEingegeben_ records whether given singles or doubles name at least one
 * player.
 */
#include "cli/JsonWert.h"
#include "cli/SpielLeser.h"
#include "core/Sitzung.h"
#include "results/AufstellungDoppel.h"

#include <algorithm>

namespace brax {

namespace {

std::string seitenName(Seite seite)
{
    return seite == Seite::Heim ? "Heim" : "Gast";
}

std::string desTeams(Seite seite)
{
    return seite == Seite::Heim ? "des Heimteams" : "des Gastteams";
}

// Membership is tested on the id vector that kandidaten() builds from the list, so each call
// builds that vector again.
bool enthaelt(const Kandidatenliste& liste, int id)
{
    const std::vector<int> ids = kandidaten(liste);
    return std::ranges::find(ids, id) != ids.end();
}

std::string spielerText(const LigaDaten& liga, int id)
{
    return aufstellungsName(liga, id) + " (" + std::to_string(id) + ")";
}

}  // namespace

// Keys are checked only when the section exists; with w null both sides come back exactly as
// gezeigteSeite gives them.
Aufstellung SpielLeser::aufstellung(const JsonWert* w)
{
    if (w)
        schluesselPruefen(*w, {"Heim", "Gast"}, "Aufstellung");
    const SeitenAufstellung heim = seiteLesen(w ? w->feld("Heim") : nullptr, Seite::Heim);
    const SeitenAufstellung gast = seiteLesen(w ? w->feld("Gast") : nullptr, Seite::Gast);
    Aufstellung a;
    a.kandidatenHeim = heim.kandidaten;
    a.einzelHeim = heim.einzel;
    a.doppelHeim = heim.doppel;
    a.kandidatenGast = gast.kandidaten;
    a.einzelGast = gast.einzel;
    a.doppelGast = gast.doppel;
    return a;
}

SpielLeser::SeitenAufstellung SpielLeser::gezeigteSeite(Seite seite) const
{
    // Without a system change a side is what the fixture stores. After a change the candidate list
    // is built again, and singles and doubles come from what showLineUp selects under the new
    // system.
    if (!systemGewechselt_)
        return {gespeicherteKandidaten(paarung_, seite), gespeicherteEinzel(paarung_, seite),
            gespeicherteDoppel(paarung_, seite)};
    const Kandidatenliste liste = buildCandidateList(sitzung_, half_, paarung_, seite);
    const SeitenAnzeige a = showLineUp(sitzung_.liga(), paarung_, seite, liste, system_);
    return {liste, einzelAusAuswahl(liste, a.ausgewaehlt, system_), doppelAusBoxen(liste, a.doppelWahl)};
}

SpielLeser::SeitenAufstellung SpielLeser::seiteLesen(const JsonWert* w, Seite seite)
{
    // The shown side is the base for every key that is missing. If the side object is given
    // without "Kandidaten", the list is the freshly offered one from buildCandidateList, not the
    // stored one.
    SeitenAufstellung s = gezeigteSeite(seite);
    if (!w)
        return s;
    const std::string pfad = "Aufstellung." + seitenName(seite);
    schluesselPruefen(*w, {"Kandidaten", "Einzel", "Doppel"}, pfad);
    s.kandidaten = kandidatenLesen(w->feld("Kandidaten"), seite, pfad + ".Kandidaten");
    if (const JsonWert* e = w->feld("Einzel"))
        s.einzel = einzelLesen(*e, seite, s.kandidaten, pfad + ".Einzel");
    if (const JsonWert* d = w->feld("Doppel")) {
        s.doppel = doppelLesen(*d, seite, s.kandidaten, pfad + ".Doppel");
        // The doubles check runs only when doubles were given, and it uses the candidate list just
        // read.
        checkDoubles(sitzung_, system_, seitenTeam(paarung_, seite), s.kandidaten, s.doppel);
    }
    // What was kept as stored must still stand in a changed list.
    for (const Byte id : s.einzel)
        inListe(id, seite, s.kandidaten);
    for (const auto& paar : s.doppel)
        for (const Byte id : paar)
            inListe(id, seite, s.kandidaten);
    const auto besetzt = [](Byte id) { return id != 0; };
    // A key counts only if it is given and holds a player: a given key that is all null, or
    // players kept from storage, leave the flag as it was. The or keeps an entry made on the home
    // side when the guest side is read.
    const bool eingegeben = (w->feld("Einzel") && std::ranges::any_of(s.einzel, besetzt))
                            || (w->feld("Doppel") && std::ranges::any_of(s.doppel, [&](const auto& paar) {
                                   return std::ranges::any_of(paar, besetzt);
                               }));
    aufstellungEingegeben_ = aufstellungEingegeben_ || eingegeben;
    return s;
}

Kandidatenliste SpielLeser::kandidatenLesen(const JsonWert* w, Seite seite, const std::string& pfad)
{
    // The offered list is built even when candidates are given, because each given player must
    // appear either in it or in the stored candidates.
    const Kandidatenliste angeboten = buildCandidateList(sitzung_, half_, paarung_, seite);
    if (!w)
        return angeboten;
    if (w->art != JsonWert::Art::Liste)
        form(pfad + ": erwartet wird eine Liste von Spielern.");
    // JSON entry i fills slot i+1, so the number of entries is bounded by kKaderPlaetze.
    if (w->liste.size() > kKaderPlaetze)
        ablehnen("Die Kandidatenliste " + desTeams(seite) + " hat höchstens 40 Plätze.");
    const LigaDaten& liga = sitzung_.liga();
    Kandidatenliste liste{};
    for (std::size_t i = 0; i < w->liste.size(); ++i) {
        const int id = spielerLesen(w->liste[i], seite, pfad + "[" + std::to_string(i + 1) + "]");
        if (id == 0)
            ablehnen(pfad + "[" + std::to_string(i + 1) + "]: ein Kandidat muss ein Spieler sein.");
        if (enthaelt(liste, id))
            ablehnen("Der Spieler " + spielerText(liga, id) + " steht zweimal in der Kandidatenliste " + desTeams(seite)
                     + ".");
        // A player who is neither offered nor stored is always refused. A squad member who is not
        // eligible in this half gets the screen's eligibility message, and anyone else gets the
        // not-in-squad message. The second ablehnen is reached only when the first did not throw.
        if (!enthaelt(angeboten, id) && !enthaelt(gespeicherteKandidaten(paarung_, seite), id)) {
            const SpielerEintrag& sp = liga.Spieler[id];
            const bool imKader = std::ranges::any_of(
                liga.Teams[seitenTeam(paarung_, seite)].Kader, [&](const KaderPlatz& k) { return k.SpielerId == id; });
            if (imKader && !spielberechtigt(sp, half_))
                ablehnen("Achtung ! Der Spieler " + sp.Vorname.text() + " " + sp.Nachname.text()
                         + " ist nicht spielberechtigt !");
            ablehnen("Der Spieler " + spielerText(liga, id) + " gehört nicht zum Kader " + desTeams(seite) + ".");
        }
        liste[i + 1] = static_cast<Byte>(id);
    }
    return liste;
}

Feld<Byte, 6> SpielLeser::einzelLesen(
    const JsonWert& w, Seite seite, const Kandidatenliste& liste, const std::string& pfad)
{
    // The position count is the system's player count, capped at 6 because the field holds no
    // more.
    const std::size_t positionen = std::min<std::size_t>(system_.AnzahlSpieler, 6);
    if (w.art != JsonWert::Art::Liste)
        form(pfad + ": erwartet wird eine Liste der Einzelpositionen.");
    if (w.liste.size() > positionen)
        ablehnen("Das Spielsystem hat " + std::to_string(positionen) + " Einzelpositionen.");
    const LigaDaten& liga = sitzung_.liga();
    Feld<Byte, 6> einzel{};
    std::vector<int> zeilen;
    const std::vector<int> ids = kandidaten(liste);
    for (std::size_t p = 0; p < w.liste.size(); ++p) {
        const int id = spielerLesen(w.liste[p], seite, pfad + "[" + std::to_string(p + 1) + "]");
        inListe(id, seite, liste);
        // Several nulls may stand side by side; only real ids are checked for repeats.
        if (id != 0 && std::ranges::find(einzel, static_cast<Byte>(id)) != einzel.end())
            ablehnen("Der Spieler " + spielerText(liga, id) + " steht zweimal im Einzel " + desTeams(seite) + ".");
        einzel[p + 1] = static_cast<Byte>(id);
        if (id != 0)
            zeilen.push_back(static_cast<int>(std::ranges::find(ids, id) - ids.begin()));
    }
    // Position p is the p-th selected line of the list: the screen cannot
    // leave a gap nor put a player before one listed above him.
    const Feld<Byte, 6> folge = einzelAusAuswahl(liste, zeilen, system_);
    // With candidates A and B, Einzel [null, A] gives zeilen {0} and an order with A at position
    // 1, while position 1 was given as empty, so it is refused; [A, B] passes.
    for (std::size_t p = 1; p <= positionen; ++p)
        if (folge[p] != einzel[p])
            ablehnen("Das Einzel " + desTeams(seite) + " folgt der Kandidatenliste ohne Lücke: auf Position "
                     + std::to_string(p) + " gehört " + (folge[p] ? spielerText(liga, folge[p]) : "niemand") + ".");
    return einzel;
}

Doppelpaare SpielLeser::doppelLesen(
    const JsonWert& w, Seite seite, const Kandidatenliste& liste, const std::string& pfad)
{
    // The pair count is the system's doubles count, capped at 3.
    const std::size_t paare = std::min<std::size_t>(system_.AnzahlDoppel, 3);
    if (w.art != JsonWert::Art::Liste)
        form(pfad + ": erwartet wird eine Liste von Paaren.");
    if (w.liste.size() > paare)
        ablehnen("Das Spielsystem hat " + std::to_string(paare) + " Doppel.");
    Doppelpaare doppel{};
    std::vector<int> gesehen;
    for (std::size_t d = 0; d < w.liste.size(); ++d) {
        const std::string paarPfad = pfad + "[" + std::to_string(d + 1) + "]";
        const JsonWert& paar = w.liste[d];
        if (paar.art != JsonWert::Art::Liste || paar.liste.size() != 2)
            form(paarPfad + ": erwartet wird ein Paar [Spieler, Spieler].");
        for (std::size_t i = 0; i < 2; ++i) {
            const int id = spielerLesen(paar.liste[i], seite, paarPfad + "[" + std::to_string(i + 1) + "]");
            inListe(id, seite, liste);
            // The screen warns while the box is changed, before anything is
            // saved; a command has no such moment, so it stops here.
            if (id != 0 && std::ranges::find(gesehen, id) != gesehen.end())
                ablehnen(
                    "Der Spieler " + aufstellungsName(sitzung_.liga(), id) + " wurde 2 mal im Doppel aufgestellt !");
            // Nulls are recorded too, but the check above skips id 0, so two empty boxes never
            // clash.
            gesehen.push_back(id);
            // Pair d and member i fill slot [d+1][i+1], so JSON order maps directly to the boxes.
            doppel[d + 1][i + 1] = static_cast<Byte>(id);
        }
    }
    return doppel;
}

int SpielLeser::spielerLesen(const JsonWert& w, Seite seite, const std::string& pfad) const
{
    const LigaDaten& liga = sitzung_.liga();
    // Id 0 stands for no player and passes; any other id must be at most kSpieler and have a
    // surname in the league's player table.
    const auto pruefen = [&](long long id) {
        if (id != 0 && (id > kSpieler || liga.Spieler[static_cast<std::size_t>(id)].Nachname.leer()))
            ablehnen("Den Spieler " + std::to_string(id) + " gibt es nicht.");
        return static_cast<int>(id);
    };
    if (w.art == JsonWert::Art::Null)
        return 0;
    if (w.art == JsonWert::Art::Zahl)
        return pruefen(zahl(w, pfad, 0, kSpieler));
    schluesselPruefen(w, {"spieler", "name", "platz"}, pfad);
    const JsonWert* id = w.feld("spieler");
    const JsonWert* platz = w.feld("platz");
    // Exactly one of "spieler" and "platz" must be given, and giving both or neither is a shape
    // error. "name" is allowed as a key, but the player comes only from the other two.
    if ((id != nullptr) == (platz != nullptr))
        form(pfad + ": erwartet wird {\"spieler\": NR} oder {\"platz\": PLATZ}.");
    if (id)
        return pruefen(zahl(*id, pfad + ".spieler", 0, kSpieler));
    const auto p = static_cast<std::size_t>(zahl(*platz, pfad + ".platz", 1, kKaderPlaetze));
    // platz is a squad slot of this side's team, 1..kKaderPlaetze; an empty slot is refused rather
    // than read as no player.
    const int spieler = liga.Teams[seitenTeam(paarung_, seite)].Kader[p].SpielerId;
    if (spieler == 0)
        ablehnen("Auf Platz " + std::to_string(p) + " " + desTeams(seite) + " steht kein Spieler.");
    return spieler;
}

void SpielLeser::inListe(int id, Seite seite, const Kandidatenliste& liste) const
{
    // Id 0 always passes, so empty boxes need no place in the list.
    if (id != 0 && !enthaelt(liste, id))
        ablehnen("Der Spieler " + spielerText(sitzung_.liga(), id) + " steht nicht in der Kandidatenliste "
                 + desTeams(seite) + ".");
}

}  // namespace brax
