/*
 * Writes the club index page and one page per team and half, and drives the extra team pages from
 * htmlTeams. TeamSeite collects one page in its own HtmlSeite in a fixed order: the head with the
 * team drop-down, then the homepage and withdrawal notes, the optional contact tables and the
 * player balances with the locked players and the doubles table, then the fixture list and, on the
 * season page only, the team note. Its schreiben then stores the page under Team/. The player
 * section rebuilds the player balances held by the shared Statistik of the context, and the
 * fixture list re-sorts its fixture order. htmlTeams creates the Team directory first and reports
 * one progress step per occupied slot.
 */
#include "output/html/HtmlTeam.h"

#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "output/basis/AusgabeZellen.h"
#include "output/basis/PaarungsZellen.h"
#include "output/html/HtmlAnschriften.h"
#include "output/html/HtmlPaarung.h"
#include "output/html/HtmlRahmen.h"
#include "output/html/HtmlSpielerText.h"
#include "output/html/HtmlSpielplan.h"
#include "output/html/HtmlTeamDoppel.h"
#include "output/html/HtmlTeamExtras.h"
#include "output/html/HtmlTeamMenue.h"
#include "output/html/HtmlUbersicht.h"
#include "output/html/HtmlWahl.h"
#include "output/text/TextAnschriften.h"
#include "stats/Quotienten.h"
#include "stats/Statistik.h"
#include "systems/SystemKatalog.h"
#include "teams/Kader.h"
#include "teams/Vermerke.h"

#include <sstream>

namespace brax {

namespace {

// An empty content is written as &nbsp;, so no cell is ever left without content.
std::string zelle(const std::string& inhalt, const char* klasse = "TabelleFelderC")
{
    return std::string("       <td class=\"") + klasse + "\">" + (inhalt.empty() ? "&nbsp;" : inhalt) + "</td>";
}

// Any half other than 1 or 2, including 0, adds nothing to the title.
const char* halbZusatz(int half)
{
    return half == 1 ? " (Ergebnisse Hinrunde)" : half == 2 ? " (Ergebnisse Rückrunde)" : "";
}

// Writes one page for one team and one half (0 season, 1 Hinrunde, 2 Rückrunde). It holds
// references into the context and the league, so it must not outlive them.
class TeamSeite {
public:
    // t_ is bound to Teams[team] without a range check, so team must be a valid slot index.
    TeamSeite(HtmlKontext& k, int team, int half)
        : k_(k)
        , liga_(k.liga())
        , t_(liga_.Teams[idx(team)])
        , team_(team)
        , half_(half)
    {
    }

    // The closing </form> is written only when the menu was non-empty, which matches the case
    // where seitenAnfang was given the menu.
    void schreiben()
    {
        const std::string nn = htmlNummer2(team_);
        const std::string titel = teamLabelLang(liga_, team_) + halbZusatz(half_);
        const std::vector<HtmlEintrag> eintraege = teamMenue(k_, team_);
        HtmlSeite& s = s_;
        // Half 0 gives "../Team/NN.htm", half 1 gives "NNH.htm" and half 2 gives "NNR.htm". This
        // name goes to seitenAnfang, and the file itself is always written into site/Team.
        const std::string datei = half_ == 0 ? "../Team/" + nn + ".htm" : nn + (half_ == 1 ? "H.htm" : "R.htm");
        seitenAnfang(k_, s, "../", titel, true, eintraege.empty() ? nullptr : &eintraege, datei);
        s.zeile("<div align=\"center\" class=\"Uberschrift\">" + titel + "</div>");
        // The addresses and the balances depend on the HTML choices, the fixtures are always
        // listed, and the note appears only on the season page.
        kopfangaben();
        if (k_.auswahl(html::kTeamAdressen))
            kontakte();
        if (k_.auswahl(html::kTeamBilanzen))
            spieler();
        paarungen();
        if (half_ == 0)
            notiz();
        if (!eintraege.empty())
            s.zeile("</form>");
        fusszeile(k_, s);
        // For half 0 the path uses the plain "NN.htm" rather than the "../Team/" form that was
        // given to seitenAnfang.
        k_.schreiben(k_.site / "Team" / (half_ == 0 ? nn + ".htm" : datei), s);
    }

private:
    static std::size_t idx(int i) { return static_cast<std::size_t>(i); }

    void kopfangaben()
    {
        if (!t_.Internet.leer()) {
            const std::string adresse = t_.Internet.text();
            const bool mitSchema = adresse.rfind("http://", 0) == 0 || adresse.rfind("https://", 0) == 0;
            const std::string ziel = htmlEscape((mitSchema ? "" : "http://") + adresse);
            s_.zeile("<div align=\"center\" class=\"kleinBold\">Homepage : <a href=\"" + ziel + "\" target=_Blank>"
                     + htmlEscape(adresse) + "</a></div>");
        }
        // When both flags are set, the withdrawn notice wins. Only the value 1 counts for either
        // flag.
        if (t_.Zurueckgezogen == 1)
            s_.zeile("<div class=\"NormalFett\"><font color=\"red\">Die Mannschaft wurde vom Spielberieb "
                     "zurückgezogen.</font></div>");
        else if (t_.Gestrichen == 1)
            s_.zeile("<div class=\"NormalFett\"><font color=\"red\">Die Mannschaft wurde vom Spielberieb "
                     "gestrichen.</font></div>");
        s_.zeile("<br>");
    }

    void kontakte()
    {
        // Entry 1 of Anschriften is used as the captain and entry 2 as the hall. Other entries are
        // not read here.
        const Anschrift& mf = t_.Anschriften[1];
        const Anschrift& halle = t_.Anschriften[2];
        auto e = [](const auto& feld) { return htmlEscape(feld.text()); };
        s_.zeile("<table border=\"1\" cellpadding=\"2\" cellspacing=\"0\" width=\"90%\" align=\"center\">");
        s_.zeile("  <tr><td colspan=\"2\" class=\"TabelleTop\">Mannschaftsf&uuml;hrer</td></tr>");
        s_.zeile("  <tr><td class=\"TabelleFelder\">" + e(mf.Vorname) + " " + e(mf.Name) + "<br>" + e(mf.Strasse)
                 + "<br>" + e(mf.PlzOrt) + "</td><td class=\"TabelleFelder\">Tel. : " + e(mf.Telefon)
                 + "<br>Fax : " + e(mf.Fax) + "<br>Dienst : " + e(mf.Dienst) + "</td></tr>");
        std::string mail = e(mf.Email);
        // The mailto link is made only for a non-empty address; an empty field leaves "Email : "
        // followed by nothing.
        if (!mf.Email.leer())
            mail = "<a href=\"mailto:" + mail + "\">" + mail + "</a>";
        s_.zeile("  <tr><td colspan=\"2\" class=\"TabelleFelder\">Email : " + mail + "<br>Mobil : " + e(mf.Mobil)
                 + "</td></tr>");
        s_.zeile("</table><br>");
        s_.zeile("<table border=\"1\" cellpadding=\"2\" cellspacing=\"0\" width=\"90%\" align=\"center\">");
        s_.zeile("  <tr><td class=\"TabelleTop\">Sporthalle</td></tr>");
        s_.zeile("  <tr><td class=\"TabelleFelder\">" + e(halle.Name) + "<br>" + e(halle.Strasse) + "<br>"
                 + e(halle.PlzOrt) + ", Tel. : " + e(halle.Telefon) + "</td></tr>");
        s_.zeile("</table>");
        s_.zeile("<div align=\"center\" class=\"kleinBold\">" + htmlEscape(spieltagZeile(t_)) + "</div><br>");
    }

    // Balance groups of the active system: 4 single places or 1..3 pair crosses.
    std::vector<std::string> gruppenKoepfe() const
    {
        // Any Paarkreuze value other than 2, 3 or 4 gives no group columns, so only Gesamt is
        // shown.
        const int pk = k_.sitzung.aktiv.Paarkreuze;
        if (pk == 4)
            return {"Platz 1", "Platz 2", "Platz 3", "Platz 4"};
        if (pk == 3)
            return {"Ob. Pk", "Mit. Pk", "Unt. Pk"};
        if (pk == 2)
            return {"Ob. Pk", "Unt. Pk"};
        return {};
    }

    void spieler()
    {
        Statistik& st = k_.statistik;
        // This overwrites the player balances in the shared k_.statistik for this team and half.
        // Quotients are computed only when the league has ExtraQuotient set.
        st.buildPlayerBalances(halbserie(half_), team_, k_.sitzung.aktiv.AnzahlSpieler, std::nullopt, false, 0);
        const bool quot = liga_.ExtraQuotient != 0;
        if (quot)
            st.computeQuotients(team_);
        const auto koepfe = gruppenKoepfe();
        // gruppen is at least 1, so group 1 is still summed when there are no group headings. The
        // column count is Nr., Spieler and Bemerkung, then one per group, then Gesamt, then an
        // optional Quotient. For example, three pair crosses with a quotient give 3+3+1+1 = 8.
        const int gruppen = std::max<int>(1, static_cast<int>(koepfe.size()));
        const int spalten = 3 + static_cast<int>(koepfe.size()) + 1 + (quot ? 1 : 0);
        s_.zeile("<table border=\"1\" cellpadding=\"2\" cellspacing=\"0\" width=\"90%\" align=\"center\">");
        s_.zeile("  <tr><td colspan=\"" + std::to_string(spalten) + "\" class=\"TabelleGros\">Spieler</td></tr>");
        s_.zeile("  <tr>");
        for (const std::string& kopf : {std::string("Nr."), std::string("Spieler"), std::string("Bemerkung")})
            s_.zeile(zelle(kopf, "TabelleTop"));
        for (const std::string& kopf : koepfe)
            s_.zeile(zelle(kopf, "TabelleTop"));
        s_.zeile(zelle("Gesamt", "TabelleTop"));
        if (quot)
            s_.zeile(zelle("Quotient", "TabelleTop"));
        s_.zeile("  </tr>");

        // Both vectors are indexed 1..gruppen, and index 0 stays unused.
        std::vector<int> siege(idx(gruppen) + 1), niederlagen(idx(gruppen) + 1);
        for (int platz = 1; platz <= kKaderPlaetze; ++platz) {
            const KaderPlatz& kp = t_.Kader[idx(platz)];
            // A SpielerId of 0 marks an empty roster slot, which gets no row.
            if (kp.SpielerId == 0)
                continue;
            const SpielerBilanzEintrag& b = st.SpielerBilanz[idx(kp.SpielerId)];
            std::vector<std::string> zellen;
            int sg = 0, ng = 0;
            // With no headings, only group 1 is read, and it feeds just the Gesamt cell.
            for (int g = 1; g <= gruppen; ++g) {
                const int sw = b.Siege[idx(g)];
                const int nw = b.Niederlagen[idx(g)];
                sg += sw;
                ng += nw;
                siege[idx(g)] += sw;
                niederlagen[idx(g)] += nw;
                if (!koepfe.empty())
                    zellen.push_back(bilanzPaar(sw, nw, " : "));
            }
            zellen.push_back(bilanzPaar(sg, ng, " : "));
            if (quot)
                zellen.push_back(quotientText(liga_.ExtraQuotient, liga_.QuotientBasis, b.Quotient));
            // The Nr. column shows the escaped Position text when one is set, and the slot number
            // otherwise.
            const std::string nr = kp.Position.leer() ? std::to_string(platz) : htmlEscape(kp.Position.text());
            s_.zeile("  <tr>");
            s_.zeile(zelle(nr));
            s_.zeile(zelle(spielerLinkHtml(liga_, kp.SpielerId, "../"), "TabelleFelder"));
            s_.zeile(zelle(spielerMarken(liga_, team_, kp.SpielerId, MarkenArt::Team)));
            for (const std::string& z : zellen)
                s_.zeile(zelle(z));
            s_.zeile("  </tr>");
        }
        // The Kampflos row shows the team's walkover counts for each group. The Gesamt row adds
        // them to the player sums; for example, players at 10 : 4 plus walkovers at 2 : 0 give 12
        // : 4.
        summenZeile("Kampflos", gruppen, koepfe.empty(), quot, [&](int g) {
            const KampflosZaehler& kz = st.TeamKampflos[idx(team_)][idx(g)];
            return std::pair<int, int>(kz.Gewonnen, kz.Verloren);
        });
        summenZeile("Gesamt", gruppen, koepfe.empty(), quot, [&](int g) {
            const KampflosZaehler& kz = st.TeamKampflos[idx(team_)][idx(g)];
            return std::pair<int, int>(siege[idx(g)] + kz.Gewonnen, niederlagen[idx(g)] + kz.Verloren);
        });
        s_.zeile("</table><br>");
        // The locked players and the doubles table belong to this section, so they appear only
        // when the balances are chosen.
        gesperrte();
        htmlTeamDoppel(k_, s_, team_, half_);
    }

    template <typename Wert>
    void summenZeile(const char* name, int gruppen, bool nurGesamt, bool quot, Wert wert)
    {
        s_.zeile("  <tr bgcolor=\"#D6D6D6\">");
        s_.zeile(zelle("&nbsp;"));
        s_.zeile(zelle(name, "TabelleFelder"));
        s_.zeile(zelle("&nbsp;"));
        int sg = 0, ng = 0;
        for (int g = 1; g <= gruppen; ++g) {
            const auto [sw, nw] = wert(g);
            sg += sw;
            ng += nw;
            if (!nurGesamt)
                s_.zeile(zelle(bilanzPaar(sw, nw, " : ")));
        }
        s_.zeile(zelle(bilanzPaar(sg, ng, " : ")));
        if (quot)
            s_.zeile(zelle("&nbsp;"));
        s_.zeile("  </tr>");
    }

    void gesperrte()
    {
        std::vector<std::string> namen;
        // Empty names in Sperrliste are skipped. When no names remain, no table is written.
        for (const auto& name : t_.Sperrliste)
            if (!name.leer())
                namen.push_back(htmlEscape(name.text()));
        if (namen.empty())
            return;
        s_.zeile("<table border=\"1\" cellpadding=\"2\" cellspacing=\"0\" width=\"90%\" align=\"center\">");
        s_.zeile("  <tr><td class=\"TabelleGros\">Gesperrte Spieler</td></tr>");
        for (const std::string& n : namen)
            s_.zeile("  <tr>" + zelle(n, "TabelleFelder") + "</tr>");
        s_.zeile("</table><br>");
    }

    void paarungen()
    {
        // The sort refills FixtureOrder, which the loop below reads.
        k_.statistik.sortFixturesByDate();
        s_.zeile("<table cellpadding=\"1\" cellspacing=\"0\" border=\"1\" align=\"center\">");
        s_.zeile("  <tr><td colspan=\"6\" class=\"TabelleGros\">Paarungen</td></tr>");
        s_.zeile("  <tr>");
        for (const char* kopf : {"Nr.", "Datum", "Zeit", "Heim", "Gast", "Spiele"})
            s_.zeile(zelle(kopf, "TabelleTop"));
        s_.zeile("  </tr>");
        // Half 0 lists both halves one after the other; half 1 or 2 lists only that half.
        for (int half = 1; half <= 2; ++half) {
            if (half_ != 0 && half != half_)
                continue;
            for (int i = 1; i <= kPaarungen; ++i) {
                const int m = k_.statistik.FixtureOrder[idx(half)][idx(i)];
                // An entry outside 1..kPaarungen is skipped, and the scan carries on with the next
                // index.
                if (m < 1 || m > kPaarungen)
                    continue;
                const PaarungEintrag& p = liga_.Paarungen[idx(half)][idx(m)];
                // Heim 0 marks an unused fixture slot. Only matches where this team is home or
                // guest are listed.
                if (p.Heim == 0 || (p.Heim != team_ && p.Gast != team_))
                    continue;
                const auto datum = Datum::lesen(p.Datum.roh());
                s_.zeile("  <tr>");
                s_.zeile(zelle(paarungsNummer(k_, half, m)));
                // A date that parses is formatted with spielplanDatum; otherwise the stored text
                // is shown, escaped.
                s_.zeile(zelle(datum ? spielplanDatum(*datum) : htmlEscape(p.Datum.text()), "TabelleFelder"));
                s_.zeile(zelle(htmlEscape(p.Zeit.text())));
                s_.zeile(zelle(teamLink(liga_, p.Heim, "../"), "TabelleFelder"));
                s_.zeile(zelle(teamLink(liga_, p.Gast, "../"), "TabelleFelder"));
                s_.zeile(zelle(spielplanErgebnis(k_, half, m, "../")));
                s_.zeile("  </tr>");
            }
        }
        s_.zeile("</table>");
    }

    void notiz()
    {
        // An empty note produces no table.
        const std::string text = vermerkLesen(teamVermerkPfad(k_.sitzung, team_, true));
        if (text.empty())
            return;
        std::istringstream ein(text);
        std::string zeile, inhalt;
        while (std::getline(ein, zeile)) {
            // A trailing carriage return is removed so files with CRLF line ends do not leave a
            // stray \r. The lines are joined with <br>, and each line is escaped on its own.
            if (!zeile.empty() && zeile.back() == '\r')
                zeile.pop_back();
            inhalt += (inhalt.empty() ? "" : "<br>") + htmlEscape(zeile);
        }
        s_.zeile("<br><table border=\"1\" cellpadding=\"2\" cellspacing=\"0\" width=\"90%\" align=\"center\">");
        s_.zeile("  <tr><td class=\"TabelleFelder\">" + inhalt + "</td></tr>");
        s_.zeile("</table>");
    }

    HtmlKontext& k_;
    const LigaDaten& liga_;
    const TeamEintrag& t_;
    int team_;
    int half_;
    HtmlSeite s_;
};

}  // namespace

// Writes Vereine.htm with optional links to the overview and address pages, followed by one link
// per occupied team slot.
void htmlVereine(HtmlKontext& k)
{
    const LigaDaten& liga = k.liga();
    HtmlSeite s;
    kopfMitScript(k, s, "", "Die Teams");
    s.zeile("<body class=\"MainFrame\">");
    s.zeile("<div align=\"center\" class=\"Uberschrift\">Vereine</div>");
    s.zeile("<br>");
    s.zeile("<div align=\"center\">");
    s.zeile("<table border=\"5\" cellpadding=\"8\" class=\"TabelleGros\"><tr><td>");
    s.zeile("<ul>");
    if (k.auswahl(html::kTeamUebersicht))
        s.zeile("<li><a href=\"Team/Ubersicht.htm\">Mannschaftsaufstellungen</a></li>");
    // Only kinds with a caption get a page; a record may have none for kind 1.
    if (const int art = ersteAnschriftenArt(liga); k.auswahl(html::kTeamAnschriften) && art != 0)
        s.zeile("<li><a href=\"Team/Anschriften" + std::to_string(art) + ".htm\">Anschriften und Adressen</a></li>");
    // Only slots for which teamBenutzt is true get a link, so the list matches the pages that
    // htmlTeams writes.
    for (int t = 1; t <= kTeams; ++t)
        if (teamBenutzt(liga, t))
            s.zeile("<li><a href=\"Team/" + htmlNummer2(t) + ".htm\">" + teamLabelLang(liga, t) + "</a></li>");
    s.zeile("</ul>");
    s.zeile("</td></tr></table>");
    s.zeile("</div>");
    fusszeile(k, s);
    k.schreiben(k.site / "Vereine.htm", s);
}

void htmlTeamSeite(HtmlKontext& k, int team, int half)
{
    TeamSeite(k, team, half).schreiben();
}

void htmlTeams(HtmlKontext& k)
{
    const LigaDaten& liga = k.liga();
    htmlVereine(k);
    // This records Vereine.htm as the page to show after the run.
    k.letzteSeite = k.site / "Vereine.htm";
    std::error_code fehler;
    // The error_code overload does not throw, so a failure here does not stop the run; the later
    // writes go through k.schreiben.
    std::filesystem::create_directories(k.site / "Team", fehler);
    // The occupied slots are counted first, so the progress runs from 0 to that count.
    int anzahl = 0;
    for (int t = 1; t <= kTeams; ++t)
        anzahl += teamBenutzt(liga, t) ? 1 : 0;
    int position = 0;
    k.schritt(0, anzahl);
    for (int t = 1; t <= kTeams; ++t) {
        if (!teamBenutzt(liga, t))
            continue;
        htmlTeamSeite(k, t, 0);
        if (k.auswahl(html::kTeamHalbserien)) {
            htmlTeamSeite(k, t, 1);
            htmlTeamSeite(k, t, 2);
        }
        if (k.auswahl(html::kTeamBesonderes))
            htmlTeamSonst(k, t);
        if (k.auswahl(html::kTeamGegner))
            htmlTeamVergleich(k, t);
        // The progress advances once per team, after all of that team's pages have been written.
        k.schritt(++position, anzahl);
    }
    if (k.auswahl(html::kTeamUebersicht))
        for (int half = 0; half <= 2; ++half)
            htmlUbersicht(k, half);
    if (k.auswahl(html::kTeamAnschriften))
        htmlAnschriften(k);
}

}  // namespace brax
