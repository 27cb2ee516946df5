#include "output/html/HtmlSonstigesSeiten.h"

#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "stats/Statistik.h"
#include "systems/SystemKatalog.h"

#include <algorithm>
#include <array>
#include <memory>

namespace brax {

// Sonstige5.htm ranks the teams once per singles pair cross and doubles
// number, and over all singles and all doubles: by the games their players won
// there ("Spiele" = games played, "Punkte" = won:lost), best difference first,
// then more games won, then slot order. Games decided by walkover are no
// player's games and stay out; withdrawn and struck teams are not ranked.

namespace {

std::size_t ix(int i)
{
    return static_cast<std::size_t>(i);
}

struct Bilanz {
    int gewonnen = 0;
    int verloren = 0;
};

// Index 0 is the total, 1..3 the pair crosses or doubles numbers.
struct TeamZahlen {
    int team = 0;
    std::array<Bilanz, 4> einzel{};
    std::array<Bilanz, 4> doppel{};
};

bool gewertet(const TeamEintrag& t)
{
    return !t.Name.leer() && t.Zurueckgezogen != 1 && t.Gestrichen != 1;
}

// Four single places are folded into two pair crosses, as the engine does
// with group mode 1; one group means no pair crosses at all.
int einzelGruppen(int paarkreuze)
{
    return paarkreuze == 4 ? 2 : std::clamp(paarkreuze, 1, 3);
}

TeamZahlen zaehlen(Statistik& st, int team, int positionen)
{
    TeamZahlen z;
    z.team = team;
    st.buildPlayerBalances(Halbserie::Saison, team, positionen, std::nullopt, false, 1);
    for (const SpielerBilanzEintrag& b : st.SpielerBilanz)
        for (int g = 1; g <= 3; ++g) {
            z.einzel[ix(g)].gewonnen += b.Siege[ix(g)];
            z.einzel[ix(g)].verloren += b.Niederlagen[ix(g)];
        }
    st.buildDoublesBalances(Halbserie::Saison, team, false, std::nullopt);
    for (const DoppelPaarEintrag& p : st.DoppelPaar)
        for (int n = 1; n <= 3; ++n) {
            z.doppel[ix(n)].gewonnen += p.Siege[ix(n)];
            z.doppel[ix(n)].verloren += p.Niederlagen[ix(n)];
        }
    for (auto* feld : {&z.einzel, &z.doppel})
        for (int i = 1; i <= 3; ++i) {
            (*feld)[0].gewonnen += (*feld)[ix(i)].gewonnen;
            (*feld)[0].verloren += (*feld)[ix(i)].verloren;
        }
    return z;
}

std::string zelle(const std::string& klasse, const std::string& inhalt, int breite = 0)
{
    const std::string b = breite > 0 ? " width=\"" + std::to_string(breite) + "\"" : "";
    return "       <td" + b + " class=\"" + klasse + "\">" + inhalt + "</td>";
}

using Auswahl = std::array<Bilanz, 4> TeamZahlen::*;

void tabelle(
    HtmlSeite& s, const LigaDaten& liga, std::vector<TeamZahlen> teams, Auswahl feld, int i, const std::string& titel)
{
    const auto wert = [&](const TeamZahlen& z) { return (z.*feld)[ix(i)]; };
    std::stable_sort(teams.begin(), teams.end(), [&](const TeamZahlen& a, const TeamZahlen& b) {
        const Bilanz x = wert(a);
        const Bilanz y = wert(b);
        if (x.gewonnen - x.verloren != y.gewonnen - y.verloren)
            return x.gewonnen - x.verloren > y.gewonnen - y.verloren;
        return x.gewonnen > y.gewonnen;
    });
    s.zeile("  <table border=\"1\" cellpadding=\"2\" cellspacing=\"0\">");
    s.zeile("  <tr><td colspan=\"4\" class=\"TabelleGros\">Wertung " + titel + "</td></tr>");
    s.zeile("  <tr>");
    s.zeile(zelle("TabelleTop", "Platz", 40));
    s.zeile(zelle("TabelleTop", "Team", 200));
    s.zeile(zelle("TabelleTop", "Spiele", 50));
    s.zeile(zelle("TabelleTop", "Punkte", 60));
    s.zeile("  </tr>");
    for (std::size_t r = 0; r < teams.size(); ++r) {
        const Bilanz b = wert(teams[r]);
        const bool gleich
            = r > 0 && wert(teams[r - 1]).gewonnen == b.gewonnen && wert(teams[r - 1]).verloren == b.verloren;
        s.zeile("  <tr>");
        s.zeile(zelle("TabelleFelderC", gleich ? "&nbsp;" : std::to_string(r + 1) + "."));
        s.zeile(zelle("TabelleFelder", teamLink(liga, teams[r].team, "")));
        s.zeile(zelle("TabelleFelderC", std::to_string(b.gewonnen + b.verloren)));
        s.zeile(zelle("TabelleFelderC", std::to_string(b.gewonnen) + ":" + std::to_string(b.verloren)));
        s.zeile("  </tr>");
    }
    s.zeile("  </table>");
    s.zeile("  <br>");
}

}  // namespace

void htmlPaarkreuzTabellen(HtmlKontext& k, const std::vector<HtmlEintrag>& auswahl)
{
    const LigaDaten& liga = k.liga();
    const AktivesSystem& aktiv = k.sitzung.aktiv;
    const int gruppen = einzelGruppen(aktiv.Paarkreuze);
    const int doppel = std::clamp<int>(aktiv.AnzahlDoppel, 0, 3);
    const int positionen = aktiv.AnzahlSpieler;
    // An engine of its own: the later birthday lists still read the
    // league-wide balances the run built before the pages.
    const auto statistik = std::make_unique<Statistik>(k.sitzung);
    std::vector<TeamZahlen> teams;
    for (int t = 1; t <= kTeams; ++t)
        if (gewertet(liga.Teams[ix(t)]))
            teams.push_back(zaehlen(*statistik, t, positionen));

    HtmlSeite s;
    const bool form = sonstigesKopf(k, s, 5, auswahl, "Tabellen der Teams nach Paarkreuzergebnissen");
    s.zeile("  <div align=\"center\">");
    for (int g = 1; gruppen > 1 && g <= gruppen; ++g)
        tabelle(s, liga, teams, &TeamZahlen::einzel, g, "Einzel " + std::to_string(g) + ". Paarkreuz");
    tabelle(s, liga, teams, &TeamZahlen::einzel, 0, "Einzel gesamt");
    for (int n = 1; doppel > 1 && n <= doppel; ++n)
        tabelle(s, liga, teams, &TeamZahlen::doppel, n, "Doppel " + std::to_string(n));
    if (doppel > 0)
        tabelle(s, liga, teams, &TeamZahlen::doppel, 0, "Doppel gesamt");
    s.zeile("  </div>");
    sonstigesEnde(k, s, form);
    k.schreiben(k.site / sonstigesDatei(5), s);
}

}  // namespace brax
