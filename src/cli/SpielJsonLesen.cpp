/*
 * Reads the JSON of one fixture, in the form spielJson writes, into SpielAngaben.
 * spielAngabenLesen checks things in a fixed order: system choice, object shape and allowed keys,
 * the header that must match the fixture, date, time and flags, report sheet, scoring, line-up and
 * games. A rejection through SpielLeser arrives as a SpielEingabeFehler, which the entry point
 * catches and returns, so reading stops at the first one. Keys missing from the input keep the
 * stored values.
 */
#include "cli/SpielJsonLesen.h"

#include "cli/JsonWert.h"
#include "cli/SpielJson.h"
#include "cli/SpielLeser.h"
#include "core/Cp1252.h"
#include "core/Dialoge.h"
#include "core/Paarungsstatus.h"
#include "core/Sitzung.h"
#include "results/SpieldatenDatum.h"
#include "schedule/Kalender.h"
#include "systems/SystemKatalog.h"

#include <algorithm>
#include <cstdio>

namespace brax {

namespace {

// The accepted top-level keys mirror what spielJson writes. They include keys such as Spielnummer
// and the totals, which this file does not read.
const std::vector<std::string> kSchluessel = {"half", "nr", "Spielnummer", "Heim", "Gast", "Datum", "Zeit", "Status",
    "System", "Verlegt", "VerlegtOhneDatum", "HeimrechtGetauscht", "HalleGewechselt", "NichtAngetreten", "Umgewertet",
    "Kampflos", "Meldekopf", "Abgebrochen", "freieReihenfolge", "Aufstellung", "Spiele", "PunkteHeim", "PunkteGast",
    "SaetzeHeim", "SaetzeGast", "Spielbericht"};

bool ohneSpieler(const LigaDaten& liga, int team)
{
    // A team number outside 1 to kTeams counts as having no players.
    if (team < 1 || team > kTeams)
        return true;
    return std::ranges::none_of(liga.Teams[team].Kader, [](const KaderPlatz& k) { return k.SpielerId != 0; });
}

void teamPruefen(SpielLeser& l, const JsonWert* w, const char* name, int team)
{
    if (!w)
        return;
    const std::string pfad = name;
    l.schluesselPruefen(*w, {"team", "name"}, pfad);
    // The team may be sent back but not changed: a number other than the fixture's rejects the
    // input, and name is not compared.
    if (const JsonWert* t = w->feld("team"); t && l.zahl(*t, pfad + ".team", 0, kTeams) != team)
        l.ablehnen("Heim- und Gastteam lassen sich nur bei einer neuen Paarung wählen.");
}

void kopfPruefen(SpielLeser& l, const JsonWert& json, int half, int nummer)
{
    const PaarungEintrag& p = l.paarung();
    if (const JsonWert* h = json.feld("half"); h && l.zahl(*h, "half", 1, 2) != half)
        l.ablehnen("Die Eingabe gehört zur anderen Halbserie.");
    if (const JsonWert* n = json.feld("nr"); n && l.zahl(*n, "nr", 1, kPaarungen) != nummer)
        l.ablehnen("Die Eingabe gehört zur Paarung Nr. " + std::to_string(*n->ganzzahl()) + ".");
    teamPruefen(l, json.feld("Heim"), "Heim", p.Heim);
    teamPruefen(l, json.feld("Gast"), "Gast", p.Gast);
}

// "System" names another system than the fixture's: allowed only in variable
// choice and among the systems the league allows. 0 keeps the fixture's.
int systemWahl(Sitzung& sitzung, int half, int nummer, const JsonWert& json)
{
    // This runs before SpielLeser is built, because the reader needs the chosen system. For input
    // that is not an object it returns 0, and the shape error is raised afterwards.
    const JsonWert* w = json.art == JsonWert::Art::Objekt ? json.feld("System") : nullptr;
    if (!w)
        return 0;
    const LigaDaten& liga = sitzung.liga();
    // Uses the static forms of zahl and ablehnen because no SpielLeser exists yet.
    const int gewaehlt = static_cast<int>(SpielLeser::zahl(*w, "System", 1, 20));
    // Naming the current system again also gives 0, so only a real change is checked.
    if (gewaehlt == paarungsSystem(liga, liga.Paarungen[half][nummer]))
        return 0;
    if (liga.SystemVariabel == 0)
        SpielLeser::ablehnen(
            "Die Liga spielt ein festes System: das Spielsystem einer Paarung lässt sich nicht ändern.");
    if (!systemFuerPaarungErlaubt(sitzung.katalog, liga, gewaehlt))
        SpielLeser::ablehnen(
            "System " + std::to_string(gewaehlt) + " ist für die Paarungen dieser Liga nicht freigegeben.");
    return gewaehlt;
}

void datumLesen(SpielLeser& l, Sitzung& sitzung, const JsonWert& json, SpielAngaben& a)
{
    const JsonWert* w = json.feld("Datum");
    if (!w)
        return;
    const std::string text = l.text(*w, "Datum");
    // Sending back the stored text skips validation, so a stored date outside the window stays
    // accepted.
    if (text == l.paarung().Datum.text())
        return;
    const auto datum = Datum::lesen(text);
    if (!datum)
        l.ablehnen("\"" + text + "\" ist kein gültiges Datum (TT.MM.JJJJ).");
    const Datumsfenster fenster = datumsFenster(sitzung.liga());
    // A date outside the league's window rejects the input. A date on a holiday is accepted with a
    // warning whose \r starts a second line on the console.
    if (*datum < fenster.von || fenster.bis < *datum)
        l.ablehnen("Das Datum muss zwischen dem " + fenster.von.text() + " und dem " + fenster.bis.text() + " liegen.");
    a.datum = *datum;
    if (const auto feiertag = feiertagWarnung(sitzung.liga(), *datum))
        sitzung.dialoge().warnung(feiertag->label + "\r" + feiertag->zeile);
}

void zeitLesen(SpielLeser& l, const JsonWert& json, SpielAngaben& a)
{
    const JsonWert* w = json.feld("Zeit");
    if (!w)
        return;
    const std::string text = l.text(*w, "Zeit");
    if (text == l.paarung().Zeit.text())
        return;
    // An empty time clears the stored time without normalising it.
    if (text.empty()) {
        a.zeit = text;
        return;
    }
    const auto zeit = spielbeginnNormalisieren(text);
    if (!zeit)
        l.ablehnen("Die Uhrzeit ist nicht gültig !");
    a.zeit = *zeit;
}

void spieldatenLesen(SpielLeser& l, Sitzung& sitzung, const JsonWert& json, SpielAngaben& a)
{
    datumLesen(l, sitzung, json, a);
    zeitLesen(l, json, a);
    for (const PaarungsFlag& f : paarungsFlags())
        if (const JsonWert* w = json.feld(f.name))
            a.flags.emplace_back(f.feld, l.wahrheit(*w, f.name));
}

// "hh:mm" of a report-sheet time picker as seconds of the day; "" leaves the time unset.
std::optional<int> uhrzeitLesen(SpielLeser& l, const std::string& text, const std::string& pfad)
{
    int h = 0, m = 0;
    char rest = 0;
    // sscanf must fill exactly two fields. A trailing character fills rest and makes the count 3,
    // so "18:30x" is rejected, and "123:00" stops after 12. "18:30" gives (18·60+30)·60 = 66600.
    if (std::sscanf(text.c_str(), "%2d:%2d%c", &h, &m, &rest) != 2 || h < 0 || h > 23 || m < 0 || m > 59)
        l.ablehnen(pfad + ": \"" + text + "\" ist keine Uhrzeit (hh:mm).");
    return (h * 60 + m) * 60;
}

Datum berichtsZeit(SpielLeser& l, const JsonWert* w, const std::string& pfad, Datum gespeichert, Datum tag)
{
    if (!w)
        return gespeichert;
    const std::string text = l.text(*w, pfad);
    // Text equal to the stored time, as uhrzeitText shows it, keeps the stored value unchanged.
    if (text == uhrzeitText(gespeichert))
        return gespeichert;
    if (text.empty())
        return Datum{};
    return mitUhrzeit(tag, *uhrzeitLesen(l, text, pfad), Datum{1});
}

std::string unterschrift(SpielLeser& l, const JsonWert* w, const std::string& pfad, const std::string& gespeichert)
{
    if (!w)
        return gespeichert;
    std::string text = l.text(*w, pfad);
    // The limit counts the CP1252 bytes the text becomes, not its UTF-8 bytes.
    if (utf8NachCp1252(text).size() > 30)
        l.ablehnen(pfad + ": höchstens 30 Zeichen.");
    return text;
}

// "Spielbericht": the report-sheet data of the tab "Spieldaten"; the online confirmations are only shown.
void berichtLesen(SpielLeser& l, const JsonWert& json, SpielAngaben& a)
{
    const JsonWert* w = json.feld("Spielbericht");
    if (!w)
        return;
    l.schluesselPruefen(*w,
        {"Beginn", "Ende", "TrikotsHeim", "TrikotsGast", "Banden", "Zaehlgeraete", "UnterschriftHeim",
            "UnterschriftGast", "UnterschriftSR", "AkzeptiertHeim", "AkzeptiertGast", "Bestaetigt"},
        "Spielbericht");
    const PaarungEintrag& p = l.paarung();
    // The two confirmations may be sent back as stored but not changed.
    for (const auto& [name, feld] : {std::pair{"AkzeptiertHeim", &PaarungEintrag::AkzeptiertHeim},
             std::pair{"AkzeptiertGast", &PaarungEintrag::AkzeptiertGast}})
        if (const JsonWert* v = w->feld(name); v && l.text(*v, std::string("Spielbericht.") + name) != (p.*feld).text())
            l.ablehnen("Die Bestätigungen für den Online-Bericht füllt nur die Online-Synchronisation.");
    // The day for the times is the new date from datumLesen if there is one, else the stored date,
    // else an empty Datum. This is why berichtLesen runs after spieldatenLesen.
    const Datum tag = a.datum.value_or(Datum::lesen(p.Datum.text()).value_or(Datum{}));
    // Starts from the stored report data, so keys missing from the input keep their values.
    Spieldaten d = brax::spieldatenLesen(p, tag);
    d.spielbeginn = berichtsZeit(l, w->feld("Beginn"), "Spielbericht.Beginn", p.Spielbeginn, tag);
    d.spielende = berichtsZeit(l, w->feld("Ende"), "Spielbericht.Ende", p.Spielende, tag);
    for (const auto& [name, wert] : {std::pair{"TrikotsHeim", &d.trikotsHeim}, std::pair{"TrikotsGast", &d.trikotsGast},
             std::pair{"Banden", &d.banden}, std::pair{"Zaehlgeraete", &d.zaehlgeraete},
             std::pair{"Bestaetigt", &d.bestaetigt}})
        if (const JsonWert* v = w->feld(name))
            *wert = l.wahrheit(*v, std::string("Spielbericht.") + name);
    d.unterschriftHeim
        = unterschrift(l, w->feld("UnterschriftHeim"), "Spielbericht.UnterschriftHeim", d.unterschriftHeim);
    d.unterschriftGast
        = unterschrift(l, w->feld("UnterschriftGast"), "Spielbericht.UnterschriftGast", d.unterschriftGast);
    d.unterschriftSR = unterschrift(l, w->feld("UnterschriftSR"), "Spielbericht.UnterschriftSR", d.unterschriftSR);
    a.bericht = d;
}

void wertungLesen(SpielLeser& l, Sitzung& sitzung, const JsonWert& json, MatchEingabe& e)
{
    const PaarungEintrag& p = l.paarung();
    // Each value starts as stored and is replaced only when its key is present.
    e.kampflos = p.Kampflos;
    if (const JsonWert* w = json.feld("Kampflos"))
        e.kampflos = static_cast<Byte>(l.zahl(*w, "Kampflos", 0, 3));
    if (p.Status == Meldekopf)
        e.meldekopf = std::pair{int{p.PunkteHeim}, int{p.PunkteGast}};
    if (const JsonWert* w = json.feld("Meldekopf")) {
        e.meldekopf = l.meldekopf(*w);
        // The information message appears only when the header result is new or different from the
        // stored one.
        const bool neu
            = e.meldekopf && (p.Status != Meldekopf || *e.meldekopf != std::pair{int{p.PunkteHeim}, int{p.PunkteGast}});
        if (neu)
            sitzung.dialoge().information("Das Ergebnis wurde auf " + std::to_string(e.meldekopf->first) + ":"
                                          + std::to_string(e.meldekopf->second) + " gesetzt");
    }
    e.abgebrochen = p.Abgebrochen != 0;
    if (const JsonWert* w = json.feld("Abgebrochen")) {
        e.abgebrochen = l.wahrheit(*w, "Abgebrochen");
        // Only a switch from not aborted to aborted shows the message.
        if (e.abgebrochen && p.Abgebrochen == 0)
            sitzung.dialoge().information("Das Spiel wird hiermit mit dem aktuellen Stand gewertet !");
    }
}

}  // namespace

std::variant<SpielAngaben, SpielEingabeFehler> spielAngabenLesen(
    Sitzung& sitzung, int half, int nummer, const JsonWert& json)
{
    SpielAngaben a;
    try {
        // The system is chosen first because SpielLeser is built with it.
        const int system = systemWahl(sitzung, half, nummer, json);
        SpielLeser l(sitzung, half, nummer, system);
        if (json.art != JsonWert::Art::Objekt)
            l.form("Die Eingabe muss ein JSON-Objekt sein.");
        l.schluesselPruefen(json, kSchluessel, "");
        kopfPruefen(l, json, half, nummer);
        spieldatenLesen(l, sitzung, json, a);
        berichtLesen(l, json, a);
        // 0 when the fixture keeps its own system.
        a.eingabe.system = system;
        wertungLesen(l, sitzung, json, a.eingabe);
        a.eingabe.aufstellung = l.aufstellung(json.feld("Aufstellung"));
        // The games are read after the line-up and receive it.
        a.eingabe.ergebnisse = l.ergebnisse(json.feld("Spiele"), json.feld("freieReihenfolge"), a.eingabe.aufstellung);
        const LigaDaten& liga = sitzung.liga();
        a.eingabe.teamOhneSpieler = ohneSpieler(liga, l.paarung().Heim) || ohneSpieler(liga, l.paarung().Gast);
        // A team without players rejects the input only when a line-up or games were entered.
        if (a.eingabe.teamOhneSpieler && l.aufstellungOderSpieleEingegeben())
            l.ablehnen("Bei mindestens einem der Vereine sind noch keine Spieler eingetragen !");
    } catch (const SpielEingabeFehler& f) {
        return f;
    }
    return a;
}

}  // namespace brax
