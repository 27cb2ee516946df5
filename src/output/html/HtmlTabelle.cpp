/*
 * Writes the league table pages: up to nine variants of season, Hinrunde and Rückrunde crossed
 * with all, home and away games, plus comparison pages of the best and last four. For each page
 * htmlTabellen first has k.statistik build the table, and tabellenSeite then reads team order and
 * balances straight from it, so each build must precede its page. Rows list ranked teams with
 * place and colour mark, then withdrawn and then struck teams; htmlTabellenZeilen produces that
 * row set with a link prefix for the team links.
 */
#include "output/html/HtmlTabelle.h"

#include "core/LigaDaten.h"
#include "output/basis/TabellenZeilen.h"
#include "output/html/HtmlRahmen.h"
#include "output/html/HtmlWahl.h"
#include "stats/Statistik.h"

#include <array>

namespace brax {

namespace {

struct TabellenVariante {
    const char* datei;
    const char* titel;
    Halbserie half;
    Spielort ort;
};

// Index v is selection row v + 1; gewaehlt always treats row 1, Tabelle.htm, as chosen.
constexpr std::array<TabellenVariante, 9> kVarianten{{
    {"Tabelle.htm", "Tabelle", Halbserie::Saison, Spielort::Alle},
    {"TabelleHe.htm", "Tabelle (Heimspiele)", Halbserie::Saison, Spielort::Heim},
    {"TabelleAu.htm", "Tabelle (Auswärtsspiele)", Halbserie::Saison, Spielort::Auswaerts},
    {"TabelleHi.htm", "Hinrundentabelle", Halbserie::Hinrunde, Spielort::Alle},
    {"TabelleHiHe.htm", "Hinrundentabelle (Heimspiele)", Halbserie::Hinrunde, Spielort::Heim},
    {"TabelleHiAu.htm", "Hinrundentabelle (Auswärtsspiele)", Halbserie::Hinrunde, Spielort::Auswaerts},
    {"TabelleRu.htm", "Rückrundentabelle", Halbserie::Rueckrunde, Spielort::Alle},
    {"TabelleRuHe.htm", "Rückrundentabelle (Heimspiele)", Halbserie::Rueckrunde, Spielort::Heim},
    {"TabelleRuAu.htm", "Rückrundentabelle (Auswärtsspiele)", Halbserie::Rueckrunde, Spielort::Auswaerts},
}};

bool gewaehlt(const HtmlKontext& k, int zeile)
{
    return zeile == 1 || k.auswahl(0, zeile);
}

bool istGewertet(const TeamEintrag& t)
{
    return t.Zurueckgezogen != 1 && t.Gestrichen != 1;
}

// Zone 1 colours one exact table place; zones 2 to 5 colour a rank range Platz1..Platz2. The first
// match wins, zone 1 before the others, and a zone with Platz1 below 1 is off. Example: zone 3 set
// to 13..14 colours ranks 13 and 14.
std::string markierung(const LigaDaten& liga, int tabellenPlatz, int rang)
{
    const FarbZone& einzeln = liga.Farben[1];
    if (einzeln.Platz1 >= 1 && einzeln.Platz1 == tabellenPlatz)
        return " bgcolor=\"" + htmlFarbe(einzeln.Farbe) + "\"";
    for (std::size_t z = 2; z <= 5; ++z) {
        const FarbZone& f = liga.Farben[z];
        if (f.Platz1 >= 1 && rang >= f.Platz1 && rang <= f.Platz2)
            return " bgcolor=\"" + htmlFarbe(f.Farbe) + "\"";
    }
    return {};
}

void zelle(HtmlSeite& s, const std::string& klasse, const std::string& inhalt)
{
    s.zeile("       <td class=\"" + klasse + "\">" + inhalt + "</td>");
}

void kopfzeile(HtmlSeite& s, bool mitPlatz)
{
    s.zeile("  <tr>");
    if (mitPlatz)
        s.zeile("       <td width=\"20\" class=\"TabelleTop\">Platz</td>");
    // Sätze shows only the set difference, the second Spiele column shows won:lost games, and +/-
    // shows their difference, in the cell order of teamZeile.
    static constexpr std::array<std::pair<const char*, const char*>, 9> spalten{{
        {"200", "Team"},
        {"40", "Spiele"},
        {"20", "S"},
        {"20", "U"},
        {"20", "N"},
        {"45", "Sätze"},
        {"60", "Spiele"},
        {"40", "+/-"},
        {"50", "Punkte"},
    }};
    for (const auto& [breite, text] : spalten)
        s.zeile(std::string("       <td width=\"") + breite + "\" class=\"TabelleTop\">" + text + "</td>");
    s.zeile("  </tr>");
}

struct ZeilenArt {
    std::string prefix;  // before "Team/" in the team links
    bool mitPlatz;
};

void teamZeile(HtmlSeite& s, const LigaDaten& liga, const TeamBilanzEintrag& b, int team, const std::string& platz,
    const std::string& marke, const ZeilenArt& art)
{
    s.zeile("  <tr" + marke + ">");
    if (art.mitPlatz)
        zelle(s, "TabelleFelderC", platz);
    zelle(s, "TabelleFelder", teamLink(liga, team, art.prefix));
    zelle(s, "TabelleFelderC", std::to_string(b.Spiele));
    zelle(s, "TabelleFelderC", std::to_string(b.Siege));
    zelle(s, "TabelleFelderC", std::to_string(b.Unentschieden));
    zelle(s, "TabelleFelderC", std::to_string(b.Niederlagen));
    zelle(s, "TabelleFelderC", htmlVorzeichen(b.SaetzeGewonnen - b.SaetzeVerloren));
    zelle(s, "TabelleFelderC", std::to_string(b.SpieleGewonnen) + ":" + std::to_string(b.SpieleVerloren));
    zelle(s, "TabelleFelderC", htmlVorzeichen(b.SpieleGewonnen - b.SpieleVerloren));
    // With Punkte 1 the cell reads plus:minus, e.g. "12:4"; otherwise it shows plus points only.
    zelle(s, "TabelleFelderC",
        liga.Punkte == 1 ? std::to_string(b.PlusPunkte) + ":" + std::to_string(b.MinusPunkte)
                         : std::to_string(b.PlusPunkte));
    s.zeile("  </tr>");
}

// Lists teams of the table order that are withdrawn, or, when zurueckgezogen is false, struck but
// not withdrawn, so a team with both flags appears once, as withdrawn. The rank zones use
// letzterRang, the last rank of the ranked teams, for every such row, while zone 1 still tests the
// table place.
void ausgeschiedeneZeilen(
    HtmlSeite& s, const LigaDaten& liga, const Statistik& st, bool zurueckgezogen, int letzterRang)
{
    for (int i = 1; i <= st.TabellenAnzahl; ++i) {
        const int team = st.Tabellenplatz[static_cast<std::size_t>(i)];
        const TeamEintrag& t = liga.Teams[static_cast<std::size_t>(team)];
        const bool passt = zurueckgezogen ? t.Zurueckgezogen == 1 : (t.Zurueckgezogen != 1 && t.Gestrichen == 1);
        if (!passt)
            continue;
        s.zeile("  <tr" + markierung(liga, i, letzterRang) + ">");
        zelle(s, "TabelleFelderC", "--");
        zelle(s, "TabelleFelder", teamLabelKurz(liga, team));
        // colspan 8 covers the eight figure columns after Team.
        s.zeile(std::string("  \t<td colspan=\"8\" class=\"TabelleFelder\">")
                + (zurueckgezogen ? "Zurückgezogen" : "Gestrichen") + "</td>");
        s.zeile("  </tr>");
    }
}

// The ranked teams in table order, or the four teams of a comparison (no
// place, no marks); the last rank given.
int gewerteteZeilen(
    HtmlSeite& s, const LigaDaten& liga, const Statistik& st, const ZeilenArt& art, const std::array<int, 4>* vier)
{
    // Rank counts only ranked teams, so withdrawn and struck teams leave no gaps. A team level
    // with the one above by gleichAuf gets a blank place but still takes a rank: two teams level
    // at 3 show "3." and a blank, and the next team shows "5.".
    int rang = 0;
    int vorherTeam = 0;
    const int anzahl = vier ? 4 : st.TabellenAnzahl;
    for (int i = 1; i <= anzahl; ++i) {
        const int team
            = vier ? (*vier)[static_cast<std::size_t>(i - 1)] : st.Tabellenplatz[static_cast<std::size_t>(i)];
        // Ids outside 1..kTeams and unranked teams are skipped, in the four-team list as well.
        if (team < 1 || team > kTeams || !istGewertet(liga.Teams[static_cast<std::size_t>(team)]))
            continue;
        ++rang;
        const TeamBilanzEintrag& b = st.TeamBilanz[static_cast<std::size_t>(team)];
        const bool gleich = vorherTeam != 0 && gleichAuf(b, st.TeamBilanz[static_cast<std::size_t>(vorherTeam)]);
        teamZeile(s, liga, b, team, gleich ? "&nbsp;" : std::to_string(rang) + ".",
            vier ? std::string{} : markierung(liga, i, rang), art);
        vorherTeam = team;
    }
    return rang;
}

// One page from the table the engine holds; vier = the four teams of a comparison.
void tabellenSeite(HtmlKontext& k, const std::string& datei, const std::string& titel, bool mitDropDown,
    const std::array<int, 4>* vier)
{
    // Renders one page from the table the statistics currently hold.
    const LigaDaten& liga = k.liga();
    const Statistik& st = k.statistik;
    std::vector<HtmlEintrag> eintraege;
    // Every page of the family lists the same chosen variants. With more than one, the navigation
    // script is added even on a comparison page that shows no drop-down.
    for (std::size_t v = 0; v < kVarianten.size(); ++v)
        if (gewaehlt(k, static_cast<int>(v) + 1))
            eintraege.emplace_back(kVarianten[v].datei, kVarianten[v].titel);
    const bool mehrere = eintraege.size() > 1;

    HtmlSeite s;
    kopfMitScript(k, s, "", titel);
    if (mehrere)
        navigationsScript(s);
    s.zeile("<body class=\"MainFrame\">");
    if (mehrere && mitDropDown)
        dropDown(s, eintraege, datei);
    s.zeile("  <div align=\"center\" class=\"Uberschrift\">" + titel + "</div>");
    s.zeile("  <br>");
    s.zeile("  <div align=\"center\">");
    s.zeile("  <table border=\"1\" cellpadding=\"2\" cellspacing=\"0\">");
    // A comparison uses a header without the Platz column and lists no withdrawn or struck rows.
    if (vier) {
        kopfzeile(s, false);
        gewerteteZeilen(s, liga, st, {"", false}, vier);
    } else {
        htmlTabellenZeilen(s, liga, st, "");
    }
    s.zeile("  </table>");
    s.zeile("  </div>");
    s.zeile("</form>");
    fusszeile(k, s);
    k.schreiben(k.site / datei, s);
}

}  // namespace

void htmlTabellenZeilen(HtmlSeite& s, const LigaDaten& liga, const Statistik& st, const std::string& prefix)
{
    // Ranked teams come first, then withdrawn, then struck; the last rank feeds the marks of the
    // latter two.
    kopfzeile(s, true);
    const int rang = gewerteteZeilen(s, liga, st, {prefix, true}, nullptr);
    ausgeschiedeneZeilen(s, liga, st, true, rang);
    ausgeschiedeneZeilen(s, liga, st, false, rang);
}

void htmlTabellen(HtmlKontext& k)
{
    for (std::size_t v = 0; v < kVarianten.size(); ++v) {
        if (!gewaehlt(k, static_cast<int>(v) + 1))
            continue;
        // The table is rebuilt for each variant, because tabellenSeite reads only what the
        // statistics hold at that moment.
        k.statistik.buildLeagueTable(kVarianten[v].half, kVarianten[v].ort);
        tabellenSeite(k, kVarianten[v].datei, kVarianten[v].titel, true, nullptr);
    }
    if (k.auswahl(html::kFrameBesteVier)) {
        const auto vier = k.statistik.besteVier();
        // buildFourTeamTable fills the balances the comparison rows read; the row order passed to
        // tabellenSeite is vier itself.
        k.statistik.buildFourTeamTable(vier);
        tabellenSeite(k, "Besten4.htm", "Vergleich der besten 4", false, &vier);
    }
    if (k.auswahl(html::kFrameLetzteVier)) {
        const auto vier = k.statistik.letzteVier();
        k.statistik.buildFourTeamTable(vier);
        tabellenSeite(k, "Letzten4.htm", "Vergleich der letzten 4", false, &vier);
    }
    // Tabelle.htm is always written, because row 1 always counts as chosen, so it is recorded as
    // the last page.
    k.letzteSeite = k.site / "Tabelle.htm";
}

}  // namespace brax
