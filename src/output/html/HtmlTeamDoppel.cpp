#include "output/html/HtmlTeamDoppel.h"

#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "core/TeamAnzeige.h"
#include "output/basis/AusgabeZellen.h"
#include "output/html/HtmlRahmen.h"
#include "stats/Statistik.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace brax {

namespace {

using Paare = Feld<DoppelPaarEintrag, kSpieler>;

constexpr int kNummern = 3;

std::size_t ix(int i)
{
    return static_cast<std::size_t>(i);
}

std::string zelle(const std::string& inhalt, const char* klasse = "TabelleFelderC")
{
    return std::string("       <td class=\"") + klasse + "\">" + (inhalt.empty() ? "&nbsp;" : inhalt) + "</td>";
}

// Doppel/nnn.htm is named by the pair's index in the whole season over all teams.
int seitenNummer(const Paare& saison, const DoppelPaarEintrag& p)
{
    for (int i = 1; i <= kSpieler && saison[ix(i)].SpielerA != 0; ++i) {
        const DoppelPaarEintrag& q = saison[ix(i)];
        if ((q.SpielerA == p.SpielerA && q.SpielerB == p.SpielerB)
            || (q.SpielerA == p.SpielerB && q.SpielerB == p.SpielerA))
            return i;
    }
    return 0;
}

// Columns per doubles number: those of the league's system, more when a
// fixture played in another system used a higher number.
int nummernSpalten(const Paare& paare, int anzahlDoppel)
{
    int n = std::clamp(anzahlDoppel, 0, kNummern);
    for (const DoppelPaarEintrag& p : paare)
        for (int d = n + 1; p.SpielerA != 0 && d <= kNummern; ++d)
            if (p.Siege[ix(d)] + p.Niederlagen[ix(d)] > 0)
                n = d;
    return n;
}

class TeamDoppel {
public:
    TeamDoppel(const HtmlKontext& k, HtmlSeite& s)
        : k_(k)
        , s_(s)
    {
    }

    void schreiben(const Paare& saison, const Paare& paare, const KampflosZaehler& kampflos)
    {
        const int nummern = nummernSpalten(paare, k_.sitzung.aktiv.AnzahlDoppel);
        if (nummern == 0)
            return;
        nummern_ = nummern;
        const int spalten = 3 + (einzeln() ? nummern : 0) + 1;
        s_.zeile("<table border=\"1\" cellpadding=\"2\" cellspacing=\"0\" width=\"90%\" align=\"center\">");
        s_.zeile("  <tr><td colspan=\"" + std::to_string(spalten) + "\" class=\"TabelleGros\">Doppel</td></tr>");
        s_.zeile("  <tr>");
        for (const char* kopf : {"Nr.", "Spieler", "Einsätze"})
            s_.zeile(zelle(kopf, "TabelleTop"));
        for (int d = 1; einzeln() && d <= nummern; ++d)
            s_.zeile(zelle("Doppel " + std::to_string(d), "TabelleTop"));
        s_.zeile(zelle("Gesamt", "TabelleTop"));
        s_.zeile("  </tr>");

        std::vector<int> siege(ix(kNummern) + 1), niederlagen(ix(kNummern) + 1);
        int nr = 0;
        for (const DoppelPaarEintrag& p : paare) {
            if (p.SpielerA == 0)
                break;
            for (int d = 1; d <= kNummern; ++d) {
                siege[ix(d)] += p.Siege[ix(d)];
                niederlagen[ix(d)] += p.Niederlagen[ix(d)];
            }
            paarZeile(++nr, p, seitenNummer(saison, p));
        }
        // Walkovers are kept per team only, not per doubles number.
        summenZeile("Kampflos", {}, {}, kampflos.Gewonnen, kampflos.Verloren);
        int sg = kampflos.Gewonnen, ng = kampflos.Verloren;
        for (int d = 1; d <= kNummern; ++d) {
            sg += siege[ix(d)];
            ng += niederlagen[ix(d)];
        }
        summenZeile("Gesamt", siege, niederlagen, sg, ng);
        s_.zeile("</table><br>");
    }

private:
    void paarZeile(int nr, const DoppelPaarEintrag& p, int seite)
    {
        const LigaDaten& liga = k_.liga();
        const std::string namen = htmlEscape(spielerName(liga, p.SpielerA) + " / " + spielerName(liga, p.SpielerB));
        // The pair's total of matches is only filled in by the ranking.
        const int einsaetze = p.Einsaetze[1] + p.Einsaetze[2] + p.Einsaetze[3];
        s_.zeile("  <tr>");
        s_.zeile(zelle(std::to_string(nr)));
        s_.zeile(zelle(seite == 0 ? namen : "<a href=\"../Doppel/" + htmlNummer3(seite) + ".htm\">" + namen + "</a>",
            "TabelleFelder"));
        s_.zeile(zelle(std::to_string(einsaetze)));
        for (int d = 1; einzeln() && d <= nummern_; ++d)
            s_.zeile(zelle(bilanzPaar(p.Siege[ix(d)], p.Niederlagen[ix(d)], " : ")));
        s_.zeile(zelle(bilanzPaar(p.SiegeGesamt, p.NiederlagenGesamt, " : ")));
        s_.zeile("  </tr>");
    }

    // Empty per-number figures leave those cells blank.
    void summenZeile(
        const char* name, const std::vector<int>& siege, const std::vector<int>& niederlagen, int sg, int ng)
    {
        s_.zeile("  <tr bgcolor=\"#D6D6D6\">");
        s_.zeile(zelle("&nbsp;"));
        s_.zeile(zelle(name, "TabelleFelder"));
        s_.zeile(zelle("&nbsp;"));
        for (int d = 1; einzeln() && d <= nummern_; ++d)
            s_.zeile(zelle(siege.empty() ? "&nbsp;" : bilanzPaar(siege[ix(d)], niederlagen[ix(d)], " : ")));
        s_.zeile(zelle(bilanzPaar(sg, ng, " : ")));
        s_.zeile("  </tr>");
    }

    // Per-number columns only when the pairs played more than one doubles number.
    bool einzeln() const { return nummern_ > 1; }

    const HtmlKontext& k_;
    HtmlSeite& s_;
    int nummern_ = 0;
};

}  // namespace

void htmlTeamDoppel(const HtmlKontext& k, HtmlSeite& s, int team, int half)
{
    // An engine of its own: later pages of the run read what the shared one holds.
    const auto st = std::make_unique<Statistik>(k.sitzung);
    st->buildDoublesBalances(Halbserie::Saison, 0, false, std::nullopt);
    const auto saison = std::make_unique<Paare>(st->DoppelPaar);
    st->buildDoublesBalances(halbserie(half), team, false, std::nullopt);
    // Built for the team only, every pair here is one of its own.
    TeamDoppel(k, s).schreiben(*saison, st->DoppelPaar, st->TeamDoppelKampflos[ix(team)]);
}

}  // namespace brax
