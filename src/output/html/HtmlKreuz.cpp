/*
 * Writes the chosen cross-table pages: Kreuz.htm, KreuzZus.htm and KreuzHR.htm. htmlKreuz first
 * collects the chosen pages for the drop-down and builds the season table once. KreuzTabelle then
 * fixes the team order and reads the walkover score. For each chosen page, in kSchreibfolge order,
 * htmlKreuz rebuilds the table (home and away separately for the home/away page, all games
 * otherwise) and stores the sums before schreiben renders the grid. The team order is shared by
 * all pages, while the sums and the kampflos_ flag are set again for each page.
 */
#include "output/html/HtmlKreuz.h"

#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "output/basis/KreuzZellen.h"
#include "output/html/HtmlPaarung.h"
#include "output/html/HtmlRahmen.h"
#include "output/html/HtmlWahl.h"
#include "stats/Statistik.h"
#include "systems/SystemKatalog.h"

#include <array>
#include <vector>

namespace brax {

namespace {

// Home/away shows each fixture once, from the row team's home game. Haelften stacks both halves in
// a cell. Zusammen adds the games up.
enum class Variante { HeimAuswaerts, Haelften, Zusammen };

struct KreuzSeite {
    Variante variante;
    const char* datei;
    const char* titel;
    const char* label;
};

// In drop-down order.
constexpr std::array<KreuzSeite, 3> kSeiten{{
    {Variante::HeimAuswaerts, "Kreuz.htm", "Kastentabelle (Heim/Auswärts)", "Kreuztabelle"},
    {Variante::Zusammen, "KreuzZus.htm", "Kastentabelle (Punkte zusammen)", "Kreuztab. zusammen"},
    {Variante::Haelften, "KreuzHR.htm", "Kastentabelle (nach Hinrunde/Rückrunde)", "Kreuztabelle (H/R)"},
}};

// Pages are written home/away, halves, added up; the last one written is shown.
constexpr std::array<std::size_t, 3> kSchreibfolge{0, 2, 1};

// Shown for a fixture that exists but has no result yet.
const char* const kNichtGespielt = "<font color=\"gray\">-:-</font>";

// If neither Kreuz nor the halves choice is on, Kreuz.htm is still written: HeimAuswaerts is true
// whenever kKreuzHalbserien is off.
bool gewaehlt(const HtmlKontext& k, Variante v)
{
    switch (v) {
    case Variante::HeimAuswaerts: return k.auswahl(html::kKreuz) || !k.auswahl(html::kKreuzHalbserien);
    case Variante::Haelften: return k.auswahl(html::kKreuzHalbserien);
    case Variante::Zusammen: return k.auswahl(html::kKreuzZusammen);
    }
    return false;
}

// Teams failing this are still listed, but get no rank and no team link.
bool gewertet(const TeamEintrag& t)
{
    return t.Zurueckgezogen != 1 && t.Gestrichen != 1;
}

class KreuzTabelle {
public:
    explicit KreuzTabelle(HtmlKontext& k)
        : k_(k)
        , liga_(k.liga())
        , n_(k.sitzung.aktiv.KampflosPunkte)
    {
    }

    // Appends to teams_, so it runs once per table.
    void reihenfolgeBestimmen()
    {
        const Statistik& st = k_.statistik;
        // Ranked teams first, then withdrawn, then struck, as on the table page.
        for (int gruppe = 0; gruppe < 3; ++gruppe)
            for (int i = 1; i <= st.TabellenAnzahl; ++i) {
                const int team = st.Tabellenplatz[static_cast<std::size_t>(i)];
                const TeamEintrag& t = liga_.Teams[static_cast<std::size_t>(team)];
                // A team that is both withdrawn and struck falls into group 1.
                const int g = gewertet(t) ? 0 : t.Zurueckgezogen == 1 ? 1 : 2;
                if (g == gruppe)
                    teams_.push_back(team);
            }
    }

    // Reads TeamBilanz as the last buildLeagueTable call left it, so the caller builds the table
    // for the wanted venue first.
    void summenMerken(std::array<KreuzSummen, kTeams + 1>& ziel)
    {
        for (int team : teams_)
            ziel[static_cast<std::size_t>(team)]
                = kreuzSummen(liga_, k_.statistik.TeamBilanz[static_cast<std::size_t>(team)]);
    }

    // Holds home figures on the home/away page and all games on the other pages.
    std::array<KreuzSummen, kTeams + 1> zeilenSummen{};
    std::array<KreuzSummen, kTeams + 1> spaltenSummen{};  // home/away only: the column team's away figures

    void schreiben(const KreuzSeite& seite, const std::vector<HtmlEintrag>& eintraege)
    {
        kampflos_ = false;
        // The page drop-down appears only when more than one page is chosen.
        const bool mehrere = eintraege.size() > 1;
        HtmlSeite s;
        seitenAnfang(k_, s, "", seite.titel, false, mehrere ? &eintraege : nullptr, seite.datei);
        s.zeile("  <div align=\"center\" class=\"Uberschrift\">" + std::string(seite.titel) + "</div>");
        s.zeile("  <br>");
        s.zeile("  <div align=\"center\">");
        s.zeile("  <table border=\"1\" cellpadding=\"2\" cellspacing=\"0\">");
        kopf(s);
        for (std::size_t r = 0; r < teams_.size(); ++r)
            zeile(s, seite.variante, r);
        // Only the home/away run fills spaltenSummen, so the column-sum footer rows are written
        // only there.
        if (seite.variante == Variante::HeimAuswaerts) {
            fussZeile(s, "Spiele", [](const KreuzSummen& x) { return x.spiele; });
            fussZeile(s, "Punkte", [](const KreuzSummen& x) { return x.punkte; });
        }
        s.zeile("  </table>");
        // The footnote appears only if a walkover cell was written on this page.
        if (kampflos_)
            s.zeile(
                "  <br><span class=\"TabelleFelderC\">* Das Spiel wurde vom Staffelleiter kampflos gewertet.</span>");
        s.zeile("  </div>");
        s.zeile("</form>");
        fusszeile(k_, s);
        k_.schreiben(k_.site / seite.datei, s);
    }

private:
    HtmlKontext& k_;
    const LigaDaten& liga_;
    int n_;
    std::vector<int> teams_;
    bool kampflos_ = false;

    static void zelle(HtmlSeite& s, const std::string& inhalt)
    {
        s.zeile("   <td width=\"35\" class=\"TabelleFelderC\">" + inhalt + "</td>");
    }

    void kopf(HtmlSeite& s) const
    {
        s.zeile("  <tr>");
        s.zeile("   <td class=\"TabelleTop\">&nbsp;</td>");
        s.zeile("   <td class=\"TabelleTop\">&nbsp;</td>");
        // Columns are numbered by list position, matching the rank at the start of each row.
        for (std::size_t c = 1; c <= teams_.size(); ++c)
            s.zeile("   <td width=\"35\" class=\"TabelleTop\">" + std::to_string(c) + ".</td>");
        s.zeile("   <td class=\"TabelleTop\">Spiele</td>");
        s.zeile("   <td class=\"TabelleTop\">Punkte</td>");
        s.zeile("  </tr>");
    }

    void zeile(HtmlSeite& s, Variante v, std::size_t r)
    {
        const int team = teams_[r];
        const bool wertung = gewertet(liga_.Teams[static_cast<std::size_t>(team)]);
        s.zeile("  <tr>");
        s.zeile(
            "   <td class=\"TabelleFelderC\">" + (wertung ? std::to_string(r + 1) + "." : std::string("--")) + "</td>");
        s.zeile("   <td class=\"TabelleFelder\">" + (wertung ? teamLink(liga_, team, "") : teamLabelKurz(liga_, team))
                + "</td>");
        for (std::size_t c = 0; c < teams_.size(); ++c) {
            // The diagonal, a team against itself, is shaded and left empty.
            if (c == r) {
                s.zeile("   <td width=\"35\" bgcolor=\"#DDDDDD\">&nbsp;</td>");
                continue;
            }
            zelle(s, inhalt(v, team, teams_[c]));
        }
        const KreuzSummen& sum = zeilenSummen[static_cast<std::size_t>(team)];
        zelle(s, sum.spiele);
        zelle(s, sum.punkte);
        s.zeile("  </tr>");
    }

    template <typename Wert>
    void fussZeile(HtmlSeite& s, const char* name, Wert wert) const
    {
        s.zeile("  <tr>");
        s.zeile("   <td class=\"TabelleFelderC\">&nbsp;</td>");
        s.zeile(std::string("   <td class=\"TabelleFelder\">") + name + "</td>");
        for (int team : teams_)
            zelle(s, wert(spaltenSummen[static_cast<std::size_t>(team)]));
        zelle(s, "&nbsp;");
        zelle(s, "&nbsp;");
        s.zeile("  </tr>");
    }

    std::string inhalt(Variante v, int zeilenTeam, int spaltenTeam)
    {
        switch (v) {
        case Variante::HeimAuswaerts: return zellenText(kreuzHeimspiel(liga_, zeilenTeam, spaltenTeam, n_));
        // The first-half result sits above the second-half result in one cell.
        case Variante::Haelften:
            return zellenText(kreuzSpiel(liga_, 1, zeilenTeam, spaltenTeam, false, n_)) + "<br>"
                   + zellenText(kreuzSpiel(liga_, 2, zeilenTeam, spaltenTeam, false, n_));
        case Variante::Zusammen: return zellenText(kreuzZusammen(liga_, zeilenTeam, spaltenTeam, n_));
        }
        return "&nbsp;";
    }

    // A cell's text; a played fixture's result links to its page when that exists.
    std::string zellenText(const KreuzZelle& z)
    {
        switch (z.stand) {
        case KreuzZelle::Stand::KeinSpiel: return "&nbsp;";
        case KreuzZelle::Stand::Offen: return kNichtGespielt;
        case KreuzZelle::Stand::Ergebnis: break;
        }
        // Walkover results are never linked; they switch on the footnote for this page.
        if (z.kampflos) {
            kampflos_ = true;
            return z.text;
        }
        // Only a cell that carries a half gets a link, and only when that fixture's page is due to
        // be written.
        if (z.half != 0 && paarungsSeiteFaellig(k_, z.half, z.nummer))
            return "<a href=\"" + paarungsSeitenPfad(z.half, z.nummer, "") + "\">" + z.text + "</a>";
        return z.text;
    }
};

}  // namespace

void htmlKreuz(HtmlKontext& k)
{
    std::vector<HtmlEintrag> eintraege;
    for (const KreuzSeite& seite : kSeiten)
        if (gewaehlt(k, seite.variante))
            eintraege.emplace_back(seite.datei, seite.label);

    // The build activates the league's system, whose walkover score the grid shows.
    k.statistik.buildLeagueTable(Halbserie::Saison, Spielort::Alle);
    KreuzTabelle tabelle(k);
    tabelle.reihenfolgeBestimmen();
    // k.letzteSeite is overwritten for each page written.
    for (const std::size_t i : kSchreibfolge) {
        const KreuzSeite& seite = kSeiten[i];
        if (!gewaehlt(k, seite.variante))
            continue;
        if (seite.variante == Variante::HeimAuswaerts) {
            // Row sums come from home games and column sums from away games, so the footer shows
            // each column team's away record.
            k.statistik.buildLeagueTable(Halbserie::Saison, Spielort::Heim);
            tabelle.summenMerken(tabelle.zeilenSummen);
            k.statistik.buildLeagueTable(Halbserie::Saison, Spielort::Auswaerts);
            tabelle.summenMerken(tabelle.spaltenSummen);
        } else {
            k.statistik.buildLeagueTable(Halbserie::Saison, Spielort::Alle);
            tabelle.summenMerken(tabelle.zeilenSummen);
        }
        tabelle.schreiben(seite, eintraege);
        k.letzteSeite = k.site / seite.datei;
    }
}

}  // namespace brax
