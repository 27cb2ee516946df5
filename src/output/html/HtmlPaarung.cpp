/*
 * Builds the per-fixture pages in the Paarung folder and the collected report page
 * SpielBerichte.htm. paarungsSeiteFaellig is the one test of which fixtures get pages:
 * faelligePaarungen, the confirmation dialog, the page writer and the report page's links all go
 * through it, so the report page links a fixture only when its page is due. Each PaarungsSeite
 * reads one fixture's report once and writes two views, game results and set results, which link
 * to each other. paarungsSeitenFreigeben is meant to run before htmlPaarungsSeiten, which creates
 * the folder and steps the progress once per fixture.
 */
#include "output/html/HtmlPaarung.h"

#include "core/Dialoge.h"
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "output/html/HtmlRahmen.h"
#include "output/html/HtmlSpielerText.h"
#include "output/html/HtmlSpielplan.h"
#include "output/html/HtmlWahl.h"
#include "results/SpieldatenBericht.h"
#include "results/Wertung.h"
#include "stats/Statistik.h"
#include "systems/SystemKatalog.h"

#include <array>

namespace brax {

namespace {

// Any value other than 1 in Zurueckgezogen or Gestrichen counts as still playing.
bool teamSpielt(const LigaDaten& liga, int team)
{
    const TeamEintrag& t = liga.Teams[static_cast<std::size_t>(team)];
    return t.Zurueckgezogen != 1 && t.Gestrichen != 1;
}

std::string zeilenMitBr(const std::vector<std::string>& zeilen)
{
    // Each line is escaped; the separator depends on text being non-empty, so leading empty lines
    // add nothing and an empty list gives an empty string.
    std::string text;
    for (const std::string& z : zeilen)
        text += (text.empty() ? "" : "<br>") + htmlEscape(z);
    return text;
}

std::string ergebnisCode(int code)
{
    // Codes 1 to 3 are home wins and 4 to 6 guest wins; slot 0 is unused, and any other code
    // yields an empty string.
    static constexpr std::array<const char*, 7> texte{"", "3:0", "3:1", "3:2", "2:3", "1:3", "0:3"};
    return code >= 1 && code <= 6 ? texte[static_cast<std::size_t>(code)] : "";
}

// The players of one side of game k: a single player or a pair joined by " / ".
std::string seite(const LigaDaten& liga, const PaarungEintrag& p, int code, bool heim)
{
    // Codes 1 to 6 are single positions in the fixture's line-up, 11 to 13 are doubles numbers 1
    // to 3 whose two players sit at indices 1 and 2; any other code leaves the cell blank.
    if (code >= 1 && code <= 6) {
        const auto& einzel = heim ? p.EinzelHeim : p.EinzelGast;
        return spielerLinkHtml(liga, einzel[static_cast<std::size_t>(code)], "../");
    }
    if (code >= 11 && code <= 13) {
        const auto& paar = (heim ? p.DoppelHeim : p.DoppelGast)[static_cast<std::size_t>(code - 10)];
        return spielerLinkHtml(liga, paar[1], "../") + " / " + spielerLinkHtml(liga, paar[2], "../");
    }
    return "&nbsp;";
}

std::string satzZelle(int wert)
{
    // A stored set value is offset by one so that 0 can mean no set: 12 shows as green +11, -1 as
    // red -0.
    if (wert == 0)
        return "&nbsp;";
    if (wert > 0)
        return "<font color=\"green\">+" + std::to_string(wert - 1) + "</font>";
    return "<font color=\"red\">-" + std::to_string(-wert - 1) + "</font>";
}

// "1_007.htm", the set view "1_007_s.htm".
std::string dateiName(int half, int m, bool saetze)
{
    return std::to_string(half) + "_" + htmlNummer3(m) + (saetze ? "_s.htm" : ".htm");
}

class PaarungsSeite {
public:
    // p_ refers into the league data, so a page must not outlive it; system_ holds the values
    // paarungsWerte picks for this fixture as its own copy.
    PaarungsSeite(HtmlKontext& k, int half, int m)
        : k_(k)
        , liga_(k.liga())
        , p_(paarung(liga_, half, m))
        , system_(paarungsWerte(k.sitzung.katalog, liga_, p_))
        , half_(half)
        , m_(m)
    {
        // The report is read once here and shared by both views, so schreiben(false) and
        // schreiben(true) show the same text and the same hint.
        bericht_ = berichtLesen(k.sitzung, half, m);
    }

    void schreiben(bool saetze)
    {
        HtmlSeite s;
        kopfMitScript(k_, s, "../", teamLabelLang(liga_, p_.Heim) + " - " + teamLabelLang(liga_, p_.Gast));
        s.zeile("<body class=\"MainFrame\">");
        zurueckLink(s);
        kopf(s);
        spieler(s);
        // The link targets the other view: the game view points to the _s page, the set view back
        // to the plain one.
        s.zeile("<div align=\"center\"><a href=\"" + dateiName(half_, m_, !saetze) + "\">"
                + (saetze ? "Zu den Spielergebnissen" : "Zu den Satzergebnissen") + "</a></div>");
        spiele(s, saetze);
        // Kampflos marks the whole fixture; single walkover games are starred in the sets column
        // instead.
        if (p_.Kampflos != 0)
            s.zeile("<div class=\"TabelleFelder\">* Das Spiel wurde kampflos gewertet.</div>");
        if (bericht_) {
            s.zeile("<br><table border=\"1\" cellpadding=\"2\" cellspacing=\"0\" class=\"TabelleGros\">");
            s.zeile("  <tr><td class=\"TabelleTop\">Spielbericht</td></tr>");
            s.zeile("  <tr><td class=\"TabelleFelder\">" + zeilenMitBr(*bericht_) + "</td></tr>");
            s.zeile("</table>");
        }
        fusszeile(k_, s);
        // The Paarung folder has to exist already; htmlPaarungsSeiten creates it before the first
        // page.
        k_.schreiben(k_.site / "Paarung" / dateiName(half_, m_, saetze), s);
    }

private:
    void kopf(HtmlSeite& s) const
    {
        s.zeile("<table width=\"100%\" border=\"0\">");
        s.zeile("  <tr><td width=\"45%\" align=\"right\" class=\"Uberschrift\">" + teamLink(liga_, p_.Heim, "../")
                + "</td><td align=\"center\" class=\"Uberschrift2\">vs.</td><td width=\"45%\" class=\"Uberschrift\">"
                + teamLink(liga_, p_.Gast, "../") + "</td></tr>");
        s.zeile("</table>");
        s.zeile("<div align=\"center\" class=\"kleinBold\">Spiel Nr. " + paarungsNummer(k_, half_, m_) + " ("
                + htmlEscape(p_.Datum.text()) + ")</div>");
        // The hint at the top appears exactly when schreiben adds the report box at the bottom.
        if (bericht_)
            s.zeile("<div class=\"kleinBold\"><font color=\"FF0000\">Es liegt ein Kommentar zum Spiel vor (siehe "
                    "unten) !</font></div>");
        s.zeile("<div align=\"center\" class=\"Uberschrift\">" + std::to_string(p_.PunkteHeim)
                + "&nbsp;&nbsp;&nbsp;:&nbsp;&nbsp;&nbsp;" + std::to_string(p_.PunkteGast) + "</div>");
    }

    std::string einzelListe(bool heim) const
    {
        const auto& einzel = heim ? p_.EinzelHeim : p_.EinzelGast;
        const int team = heim ? p_.Heim : p_.Gast;
        std::string text;
        // Positions run up to the system's player count, capped at 6; empty slots with id 0 are
        // skipped.
        for (int pos = 1; pos <= system_.AnzahlSpieler && pos <= 6; ++pos) {
            const int id = einzel[static_cast<std::size_t>(pos)];
            if (id == 0)
                continue;
            const std::string marken = spielerMarken(liga_, team, id, MarkenArt::Paarung);
            text += "\t   " + std::to_string(pos) + ". " + spielerLinkHtml(liga_, id, "../")
                    + (marken.empty() ? "" : " " + marken) + "<br>";
        }
        // A side with no players still gets a non-empty cell.
        return text.empty() ? "&nbsp;" : text;
    }

    void spieler(HtmlSeite& s) const
    {
        s.zeile("<br><div align=\"center\">");
        s.zeile("<table border=\"1\" cellpadding=\"2\" cellspacing=\"0\" width=\"90%\">");
        s.zeile("  <tr><td colspan=\"2\" class=\"TabelleTop\">Einzelspieler</td></tr>");
        s.zeile("  <tr><td width=\"50%\" class=\"TabelleFelder\">" + einzelListe(true)
                + "</td><td width=\"50%\" class=\"TabelleFelder\">" + einzelListe(false) + "</td></tr>");
        s.zeile("</table><br>");
        s.zeile("<table border=\"1\" cellpadding=\"2\" cellspacing=\"0\" width=\"90%\">");
        s.zeile("  <tr><td colspan=\"2\" class=\"TabelleTop\">Doppelspieler</td></tr>");
        // Doubles codes are 10 plus the doubles number, the same codes seite reads from the game
        // order.
        for (int d = 1; d <= system_.AnzahlDoppel && d <= 3; ++d) {
            const std::string nr = std::to_string(d) + ". ";
            s.zeile("  <tr><td width=\"50%\" class=\"TabelleFelder\">" + nr + seite(liga_, p_, 10 + d, true)
                    + "</td><td width=\"50%\" class=\"TabelleFelder\">" + nr + seite(liga_, p_, 10 + d, false)
                    + "</td></tr>");
        }
        s.zeile("</table><br>");
        s.zeile("</div>");
    }

    static void zelle(HtmlSeite& s, const std::string& inhalt, const char* klasse = "TabelleFelderC")
    {
        s.zeile(std::string("       <td class=\"") + klasse + "\">" + inhalt + "</td>");
    }

    void spiele(HtmlSeite& s, bool saetze) const
    {
        const AktivesSystem& sys = system_;
        s.zeile("<div align=\"center\">");
        s.zeile("<table border=\"1\" cellpadding=\"2\" cellspacing=\"0\">");
        s.zeile("  <tr>");
        zelle(s, "Nr", "TabelleTop");
        zelle(s, teamLabelLang(liga_, p_.Heim), "TabelleTop");
        zelle(s, teamLabelLang(liga_, p_.Gast), "TabelleTop");
        if (saetze)
            for (int i = 1; i <= 5; ++i)
                zelle(s, "S" + std::to_string(i), "TabelleTop");
        zelle(s, "S&auml;tze", "TabelleTop");
        zelle(s, "Punkte", "TabelleTop");
        s.zeile("  </tr>");
        // Each game's players come from the system's order for home and guest, looked up in the
        // fixture's line-up; at most 20 games are shown.
        for (int g = 1; g <= sys.AnzahlSpiele && g <= 20; ++g) {
            const auto gi = static_cast<std::size_t>(g);
            const int code = p_.Ergebnis[gi];
            s.zeile("  <tr>");
            zelle(s, std::to_string(g) + ".");
            zelle(s, seite(liga_, p_, sys.ReihenfolgeHeim[gi], true), "TabelleFelder");
            zelle(s, seite(liga_, p_, sys.ReihenfolgeGast[gi], false), "TabelleFelder");
            if (saetze)
                for (int i = 1; i <= 5; ++i)
                    zelle(s, satzZelle(p_.Saetze[gi][static_cast<std::size_t>(i)]));
            // A decided game scores one point, 1:0 for codes 1 to 3 and 0:1 for 4 to 6, and a star
            // marks a game given by walkover; any other code shows grey 0:0 in both columns.
            if (code >= 1 && code <= 6) {
                zelle(s, ergebnisCode(code) + (p_.SpielKampflos[gi] == 1 ? "*" : ""));
                zelle(s, code <= 3 ? "1:0" : "0:1");
            } else {
                zelle(s, "<font color=\"gray\">0:0</font>");
                zelle(s, "<font color=\"gray\">0:0</font>");
            }
            s.zeile("  </tr>");
        }
        s.zeile("  <tr>");
        // Nr and both team columns make 3, plus S1 to S5 in the set view make 8, so the totals sit
        // under the sets and points columns.
        s.zeile("       <td colspan=\"" + std::to_string(saetze ? 8 : 3) + "\" class=\"TabelleFelder\">Gesamt</td>");
        // Set totals come from satzSummen, while the points are the fixture's stored totals, not a
        // sum of the rows above.
        const Satzsummen summen = satzSummen(p_);
        zelle(s, std::to_string(summen.heim) + ":" + std::to_string(summen.gast));
        zelle(s, std::to_string(p_.PunkteHeim) + ":" + std::to_string(p_.PunkteGast));
        s.zeile("  </tr>");
        s.zeile("</table>");
        s.zeile("</div>");
    }

    HtmlKontext& k_;
    const LigaDaten& liga_;
    const PaarungEintrag& p_;
    // In variable mode each fixture's games follow its own system.
    const AktivesSystem system_;
    int half_;
    int m_;
    std::optional<std::vector<std::string>> bericht_;
};

// The fixtures whose pages this run writes, Hinrunde first.
std::vector<std::pair<int, int>> faelligePaarungen(const HtmlKontext& k)
{
    std::vector<std::pair<int, int>> faellig;
    for (int half = 1; half <= 2; ++half)
        for (int m = 1; m <= kPaarungen; ++m)
            if (paarungsSeiteFaellig(k, half, m))
                faellig.emplace_back(half, m);
    return faellig;
}

}  // namespace

bool paarungsSeiteFaellig(const HtmlKontext& k, int half, int m)
{
    // For half 2 with the Rückrunde row off, or any half other than 1 and 2, the test fails before
    // the fixture is looked up.
    if (!k.auswahl(html::kSpielberichte) || m < 1 || m > kPaarungen
        || (half != 1 && !(half == 2 && k.auswahl(html::kPlanRueckrunde))))
        return false;
    const LigaDaten& liga = k.liga();
    const PaarungEintrag& p = paarung(liga, half, m);
    // Checking both slot numbers first keeps teamSpielt from indexing outside the team array; a
    // fixture without a valid guest is never due.
    return p.Heim >= 1 && p.Heim <= kTeams && p.Gast >= 1 && p.Gast <= kTeams && p.Status == 0
           && teamSpielt(liga, p.Heim) && teamSpielt(liga, p.Gast);
}

std::string paarungsSeitenPfad(int half, int m, const std::string& prefix)
{
    return prefix + "Paarung/" + dateiName(half, m, false);
}

std::string paarungsNummer(const HtmlKontext& k, int half, int m)
{
    const LigaDaten& liga = k.liga();
    // With SpielNummern 1 the stored prefix and number are used as text; otherwise the Rückrunde
    // continues the count, so half 2, m 7 with 45 fixtures per round gives 52.
    if (liga.SpielNummern == 1)
        return htmlEscape(liga.SpielNrPrefix.text() + paarung(liga, half, m).SpielNr.text());
    return std::to_string(m + (half == 2 ? liga.PaarungenJeRunde : 0));
}

bool paarungsSeitenFreigeben(HtmlKontext& k)
{
    // With the row off no fixture list is built and n stays 0, so no dialog appears and true is
    // returned.
    const std::size_t n = k.auswahl(html::kSpielberichte) ? faelligePaarungen(k).size() : 0;
    return n == 0
           || k.sitzung.dialoge().frageOkAbbrechen(
               "Es werden jetzt " + std::to_string(n) + " Spielberichte generiert !");
}

void htmlPaarungsSeiten(HtmlKontext& k)
{
    if (!k.auswahl(html::kSpielberichte))
        return;
    const auto faellig = faelligePaarungen(k);
    if (faellig.empty())
        return;
    const int n = static_cast<int>(faellig.size());
    std::error_code fehler;
    // The error_code overload keeps a failure here from throwing.
    std::filesystem::create_directories(k.site / "Paarung", fehler);
    // Progress starts at 0 of n and advances once per fixture, after both of its views are
    // written.
    k.schritt(0, n);
    int position = 0;
    for (const auto& [half, m] : faellig) {
        PaarungsSeite seite(k, half, m);
        seite.schreiben(false);
        seite.schreiben(true);
        k.schritt(++position, n);
    }
}

void htmlSpielBerichte(HtmlKontext& k)
{
    const LigaDaten& liga = k.liga();
    // The drop-down of sibling schedule pages is passed only when there is more than one entry.
    const auto eintraege = spielplanEintraege(k);
    HtmlSeite s;
    seitenAnfang(
        k, s, "", "Spielberichte in Textform", false, eintraege.size() > 1 ? &eintraege : nullptr, "SpielBerichte.htm");
    s.zeile("<div align=\"center\" class=\"Uberschrift\">Spielberichte in Textform</div>");
    s.zeile("<br>");
    // FixtureOrder is read after sortFixturesByDate so that each half's fixtures come in date
    // order; entries outside 1..kPaarungen are skipped.
    k.statistik.sortFixturesByDate();
    for (int half = 1; half <= 2; ++half)
        for (int i = 1; i <= kPaarungen; ++i) {
            const int m = k.statistik.FixtureOrder[static_cast<std::size_t>(half)][static_cast<std::size_t>(i)];
            if (m < 1 || m > kPaarungen)
                continue;
            const PaarungEintrag& p = paarung(liga, half, m);
            if (p.Heim < 1 || p.Heim > kTeams || p.Gast < 1 || p.Gast > kTeams)
                continue;
            // Only fixtures with a report file appear; Status and withdrawn or struck teams are
            // not checked here, unlike for the fixture pages.
            const auto bericht = berichtLesen(k.sitzung, half, m);
            if (!bericht)
                continue;
            std::string nummer = "Spiel " + paarungsNummer(k, half, m);
            // The number links to the fixture page only when that page is due in this run, so the
            // link never points to a page this run does not write.
            if (paarungsSeiteFaellig(k, half, m))
                nummer = "<a href=\"" + paarungsSeitenPfad(half, m, "") + "\">" + nummer + "</a>";
            s.zeile("<table border=\"1\" cellpadding=\"2\" cellspacing=\"0\" width=\"90%\" align=\"center\">");
            s.zeile("  <tr>");
            s.zeile("       <td class=\"TabelleTop\">" + nummer + "</td>");
            s.zeile("       <td class=\"TabelleTop\">" + teamLabelLang(liga, p.Heim) + " - "
                    + teamLabelLang(liga, p.Gast) + "</td>");
            s.zeile("       <td class=\"TabelleTop\">" + std::to_string(p.PunkteHeim) + " : "
                    + std::to_string(p.PunkteGast) + "</td>");
            s.zeile("       <td class=\"TabelleTop\">" + htmlEscape(p.Datum.text()) + "</td>");
            s.zeile("  </tr>");
            s.zeile("  <tr><td colspan=\"4\" class=\"TabelleFelder\">" + zeilenMitBr(*bericht) + "</td></tr>");
            s.zeile("</table><br>");
        }
    s.zeile("</form>");
    fusszeile(k, s);
    k.schreiben(k.site / "SpielBerichte.htm", s);
}

}  // namespace brax
