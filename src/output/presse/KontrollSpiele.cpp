/*
 * Collects the fixtures of every loaded league into rows of ready-made cells and builds three
 * lists from them: the result check, one plan per club and one plan per hall. alleSpiele walks
 * both halves and every fixture slot of each league once. kontrollErgebnisse sorts the rows into
 * four status sections. The two plan builders first order all rows by date and time, then file
 * them into a map keyed by a sort text, so groups come out in key order and each group's fixtures
 * in date order. Every builder returns the count for the question and a closure that writes the
 * document later.
 */
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "output/basis/PaarungsZellen.h"
#include "output/docx/DocxStart.h"
#include "output/presse/KontrollListen.h"
#include "results/Status.h"
#include "systems/SystemKatalog.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace brax {

namespace {

std::size_t idx(int i)
{
    return static_cast<std::size_t>(i);
}

// One fixture of one of the leagues, its cells ready.
struct SpielZeile {
    std::size_t liga;
    int half;
    int nr;
    double tag;  // for the order by date; fixtures without a date first
    std::string zeit;
    const PaarungEintrag* paarung;
    std::vector<std::string> zellen;  // "Liga", "Nr", "Datum", "Heimverein", "Gastverein", result
};

// "9:30" sorts as "09:30".
std::string zeitText(const PaarungEintrag& p)
{
    const std::string zeit = p.Zeit.text();
    // Without the padding, text comparison puts "9:30" after "10:00" because '9' > '1'; padded,
    // "09:30" < "10:00" as intended.
    return zeit.size() == 4 && zeit[1] == ':' ? "0" + zeit : zeit;
}

// Every fixture with a home team; `kompakt` gives the short result forms.
std::vector<SpielZeile> alleSpiele(std::vector<GeladeneLiga>& ligen, bool kompakt)
{
    std::vector<SpielZeile> spiele;
    for (std::size_t l = 0; l < ligen.size(); ++l) {
        Sitzung& sitzung = *ligen[l].sitzung;
        const LigaDaten& liga = sitzung.liga();
        for (int half = 1; half <= 2; ++half)
            for (int nr = 1; nr <= kPaarungen; ++nr) {
                const PaarungEintrag& p = liga.Paarungen[idx(half)][idx(nr)];
                // A team number beyond the slots (a damaged file) names no team to list it under.
                if (p.Heim == 0 || p.Heim > kTeams || p.Gast > kTeams)
                    continue;
                // A readable date is shown in Datum's own text form and sorts by its day. An
                // unreadable one is shown as stored and gets day 0 in the sort key.
                const std::optional<Datum> d = Datum::lesen(p.Datum.text());
                std::string datum = d ? d->text() : p.Datum.text();
                // The compact form, used by the club and hall plans, puts the time into the date
                // cell because their table has no time column.
                if (kompakt && !p.Zeit.leer())
                    datum += " " + p.Zeit.text();
                spiele.push_back({l, half, nr, d ? d->nurTag().tage : 0.0, zeitText(p), &p,
                    {ligen[l].titel(), wordSpielNummer(liga, half, nr), datum, wordTeamName(liga, p.Heim),
                        wordTeamName(liga, p.Gast),
                        paarungsErgebnis(p, kampflosPunkte(sitzung.katalog, sitzung.liga(), p), kompakt)}});
            }
    }
    return spiele;
}

void nachDatum(std::vector<SpielZeile>& spiele)
{
    // The last three key fields are unique per fixture, so the order is total and never depends on
    // input order.
    std::ranges::stable_sort(spiele, [](const SpielZeile& a, const SpielZeile& b) {
        return std::tie(a.tag, a.zeit, a.liga, a.half, a.nr) < std::tie(b.tag, b.zeit, b.liga, b.half, b.nr);
    });
}

void spielTabelle(DocxDokument& doc, const std::vector<SpielZeile>& spiele, const char* ergebnisKopf)
{
    using A = DocxAusrichtung;
    // Six fixed-width columns match the six cells of each row, with Nr right-aligned and the
    // result centred. The result heading is passed in so the check list and the plans can label it
    // differently.
    WordTabellenSchreiber t(doc, {{85}, {28, A::Rechts}, {84}, {118}, {118}, {45, A::Mitte}},
        {{"Liga"}, {"Nr"}, {"Datum"}, {"Heimverein"}, {"Gastverein"}, {ergebnisKopf}});
    for (const SpielZeile& s : spiele)
        t.zeile(s.zellen);
    // The paragraph after each table separates it from the next heading.
    doc.absatz();
}

// Fixtures grouped under a heading each, one group a page.
using Gruppen = std::map<std::string, std::pair<std::string, std::vector<SpielZeile>>>;

KontrollInhalt gruppenInhalt(int anzahl, const char* titel, Gruppen gruppen)
{
    // Only the pointer `titel` is captured, so it must outlive the closure; both callers pass
    // string literals.
    return {anzahl, [titel, gruppen = std::move(gruppen)](DocxDokument& doc) {
                wordTitel(doc, titel, 14);
                doc.absatz();
                bool erste = true;
                for (const auto& [schluessel, gruppe] : gruppen) {
                    // A page break comes before every group but the first, so the document does
                    // not open with an empty page.
                    if (!erste)
                        doc.seitenumbruch();
                    erste = false;
                    wordTitel(doc, gruppe.first);
                    doc.absatz();
                    spielTabelle(doc, gruppe.second, "Ergeb");
                }
            }};
}

// The hall of a home fixture: contact 2 of the home team; its club's name when it has none.
std::pair<std::string, std::string> halle(const LigaDaten& liga, int heim)
{
    const TeamEintrag& team = liga.Teams[idx(heim)];
    const Anschrift& a = team.Anschriften[2];
    std::string text;
    // Only non-empty parts are joined with commas. For example, "Sporthalle", an empty street and
    // "Ort" give "Sporthalle, Ort".
    for (const std::string& teil : {a.Name.text(), a.Strasse.text(), a.PlzOrt.text()})
        if (!teil.empty())
            text += (text.empty() ? "" : ", ") + teil;
    // '\x01' sorts below every printable byte. So halls known only by a club name come before all
    // addressed halls and can never share a key with an address text.
    if (text.empty())
        return {"\x01" + sortierText(team.Name.text()), team.Name.text()};
    return {sortierText(text), text};
}

}  // namespace

KontrollInhalt kontrollErgebnisse(std::vector<GeladeneLiga>& ligen)
{
    // the status the result overview would show
    for (GeladeneLiga& l : ligen)
        for (int half = 1; half <= 2; ++half)
            classifyAllFixtures(*l.sitzung, half);
    // Sections in print order are walkover, Meldekopf, faulty entry and open. Any other status is
    // left out of both the list and the count.
    std::vector<SpielZeile> gruppen[4];
    int anzahl = 0;
    for (SpielZeile& s : alleSpiele(ligen, false)) {
        const PaarungEintrag& p = *s.paarung;
        std::string& ergebnis = s.zellen.back();
        int g = -1;
        // The walkover check comes first, so a walkover fixture lands in section 0 whatever its
        // status.
        if (p.Kampflos != 0) {
            g = 0;
        } else if (p.Status == Meldekopf) {
            g = 1;
            ergebnis += " MK";
        } else if (p.Status == AufstellungUnvollstaendig || p.Status == ErgebnisUnvollstaendig
                   || p.Status == DatumAusserhalb) {
            g = 2;
            // The result cell is replaced by a short note naming the fault.
            ergebnis = p.Status == AufstellungUnvollstaendig ? "Teamfehler"
                       : p.Status == ErgebnisUnvollstaendig  ? "Erg.fehler"
                                                             : "Datum !";
        } else if (p.Status == OhneErgebnis) {
            g = 3;
        }
        if (g >= 0) {
            // Each row is visited once and the temporary vector is dropped after the loop, so
            // moving the row out does no harm.
            gruppen[g].push_back(std::move(s));
            ++anzahl;
        }
    }
    std::vector<std::pair<std::string, std::vector<SpielZeile>>> liste{{"Spiele mit Kampfloswertung", gruppen[0]},
        {"Spiele mit Meldekopfwertung", gruppen[1]}, {"Spiele mit fehlerhafter Erfassung", gruppen[2]},
        {"Offene Spiele", gruppen[3]}};
    // All four sections are written even when empty, one after another with no page breaks.
    return {anzahl, [liste = std::move(liste)](DocxDokument& doc) {
                wordTitel(doc, "Ergebnisüberprüfung (Kampflos/offen/MK)", 14);
                doc.absatz();
                for (const auto& [titel, spiele] : liste) {
                    wordTitel(doc, titel);
                    doc.absatz();
                    spielTabelle(doc, spiele, "Ergebnis");
                }
            }};
}

KontrollInhalt kontrollVereinsplaene(std::vector<GeladeneLiga>& ligen)
{
    // Sorting before grouping keeps each club's list in date order, since rows are only ever
    // appended.
    std::vector<SpielZeile> spiele = alleSpiele(ligen, true);
    nachDatum(spiele);
    Gruppen vereine;
    for (const SpielZeile& s : spiele) {
        const LigaDaten& liga = ligen[s.liga].liga();
        const std::string heim = liga.Teams[idx(s.paarung->Heim)].Name.text();
        // A fixture without a guest is filed under the home club twice; the derby check below
        // reduces that to one entry.
        const std::string gast = s.paarung->Gast != 0 ? liga.Teams[idx(s.paarung->Gast)].Name.text() : heim;
        for (const std::string& verein : {heim, gast}) {
            // The key is the sort text, then the raw name after '\x01'. So "Müller" and "Muller"
            // fold alike but stay separate groups, sitting next to each other.
            auto& gruppe = vereine[sortierText(verein) + '\x01' + verein];
            gruppe.first = verein;
            // a club's own derby once
            if (gruppe.second.empty() || gruppe.second.back().paarung != s.paarung)
                gruppe.second.push_back(s);
        }
    }
    // The count is the number of fixtures, not of entries: a fixture between two clubs appears in
    // both groups but counts once.
    return gruppenInhalt(static_cast<int>(spiele.size()), "Vereinsspielpläne", std::move(vereine));
}

KontrollInhalt kontrollHallenplaene(std::vector<GeladeneLiga>& ligen)
{
    std::vector<SpielZeile> spiele = alleSpiele(ligen, true);
    nachDatum(spiele);
    Gruppen hallen;
    for (const SpielZeile& s : spiele) {
        // Each fixture is filed exactly once, under the hall of its home team.
        const auto [schluessel, text] = halle(ligen[s.liga].liga(), s.paarung->Heim);
        auto& gruppe = hallen[schluessel];
        gruppe.first = text;
        gruppe.second.push_back(s);
    }
    return gruppenInhalt(static_cast<int>(spiele.size()), "Hallenbelegungspläne", std::move(hallen));
}

}  // namespace brax
