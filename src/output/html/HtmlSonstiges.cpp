/*
 * Writes the miscellaneous pages Sonstige1..8.htm and their index page Sonst.htm. htmlSonstiges
 * collects the chosen rows into one drop-down list and builds the season league table and player
 * balances in k.statistik. It then writes each chosen page: player lists through SpielerListe
 * (rows 1 to 3 from rosters, 6 and 7 from birth dates), league statistics and pair-cross tables
 * through the functions of HtmlSonstigesSeiten.h, and the average-age page here. sonstigesKopf and
 * sonstigesEnde frame every page and must be used as a pair, so that a form opened at the head is
 * closed before the footer.
 */
#include "output/html/HtmlSonstiges.h"
#include "output/html/HtmlSonstigesSeiten.h"

#include "core/Dialoge.h"
#include "core/Ergebniscodes.h"
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "output/html/HtmlRahmen.h"
#include "output/html/HtmlSpielerText.h"
#include "output/text/TextRangliste.h"
#include "output/text/TextSonstiges.h"
#include "stats/Altersstatistik.h"
#include "stats/Statistik.h"
#include "systems/SystemKatalog.h"

#include <algorithm>
#include <array>
#include <vector>

namespace brax {

namespace {

// Indexed by row number 1 to 8; entry 0 is unused, so kLabels[n] needs no offset.
constexpr std::array<const char*, 9> kLabels{
    "",
    "Liste der Jugendspieler (JFG/JES)",
    "Liste der Ersatzspieler",
    "Liste der Spieler mit Sperrvermerk",
    "Allgemeine Statistiken zur Liga",
    "Tabellen nach Paarkreuzergebnissen",
    "Geburtstagsliste (Nach Alter sortiert)",
    "Geburtstagsliste (Jahresübersicht)",
    "Durchschnittsalter",
};

bool gewaehlt(const HtmlKontext& k, int n)
{
    if (!k.auswahl(5, n))
        return false;
    // Rows 6 to 8 need birth dates, so they count only when GebDatPflicht is 1; rows 1 to 5 count
    // whenever they are chosen.
    return n <= 5 || k.liga().GebDatPflicht == 1;
}

}  // namespace

const char* sonstigesLabel(int n)
{
    // There is no range check, so n must lie in 0..8.
    return kLabels[static_cast<std::size_t>(n)];
}

std::string sonstigesDatei(int n)
{
    // Row 4 gives Sonstige4.htm.
    return "Sonstige" + std::to_string(n) + ".htm";
}

std::string sonstigesZelle(const std::string& klasse, const std::string& inhalt)
{
    return "       <td class=\"" + klasse + "\">" + inhalt + "</td>";
}

// Head, back link, drop-down and heading; true when a form was opened.
bool sonstigesKopf(const HtmlKontext& k, HtmlSeite& s, int n, const std::vector<HtmlEintrag>& eintraege,
    const std::string& ueberschrift)
{
    const bool mehrere = eintraege.size() > 1;
    seitenAnfang(k, s, "", sonstigesLabel(n), true, mehrere ? &eintraege : nullptr, sonstigesDatei(n));
    s.zeile("  <div align=\"center\" class=\"Uberschrift\">" + ueberschrift + "</div>");
    s.zeile("  <br>");
    return mehrere;
}

void sonstigesEnde(const HtmlKontext& k, HtmlSeite& s, bool form)
{
    // Uses the flag returned by sonstigesKopf; passing any other value would leave an opened form
    // unclosed or close one that was never opened.
    if (form)
        s.zeile("</form>");
    fusszeile(k, s);
}

namespace {

// One line of a player list: the player, the team shown and the roster whose
// matches give a substitute's balance (0: league-wide balance).
struct ListenEintrag {
    int spieler;
    // 0 leaves the team cell blank.
    int team;
    // Non-zero only on the substitutes page, where it holds the roster's own team.
    int bilanzTeam;
};

class SpielerListe {
public:
    SpielerListe(HtmlKontext& k, int seite)
        : k_(k)
        , liga_(k.liga())
        , seite_(seite)
    {
        // Balance columns follow the active number of pair crosses, clamped so that 0 still gives
        // one column and more than 4 gives four.
        gruppen_ = std::clamp<int>(k.sitzung.aktiv.Paarkreuze, 1, 4);
        // Birth dates show on the birthday pages (rows 6 and up), and on every list when the
        // league keeps birth dates.
        mitDatum_ = seite >= 6 || liga_.GebDatPflicht == 1;
    }

    void schreiben(const std::vector<ListenEintrag>& eintraege, const std::vector<HtmlEintrag>& auswahl)
    {
        HtmlSeite s;
        // The page heading is the row's label itself.
        const bool form = sonstigesKopf(k_, s, seite_, auswahl, kLabels[static_cast<std::size_t>(seite_)]);
        s.zeile("  <div align=\"center\">");
        s.zeile("  <table border=\"1\" cellpadding=\"2\" cellspacing=\"0\">");
        kopf(s);
        // Numbering runs 1, 2, 3 in the order given, so on the birthday pages the sort decides the
        // numbers.
        int nr = 0;
        for (const ListenEintrag& e : eintraege)
            zeile(s, ++nr, e);
        s.zeile("  </table>");
        // Only the list of players with a ban note (row 3) gets the per-team ban table below.
        if (seite_ == 3)
            sperrliste(s);
        s.zeile("  </div>");
        sonstigesEnde(k_, s, form);
        k_.schreiben(k_.site / sonstigesDatei(seite_), s);
    }

private:
    HtmlKontext& k_;
    const LigaDaten& liga_;
    int seite_;
    int gruppen_;
    bool mitDatum_;

    std::vector<std::string> gruppenKoepfe() const
    {
        switch (gruppen_) {
        case 1: return {"Ergebnis"};
        case 2: return {"Ob.Pk", "Un.Pk"};
        case 3: return {"Ob.Pk", "Mi.Pk", "Un.Pk"};
        // Four groups show as places 1 to 4 rather than as named pair crosses.
        default: return {"Platz 1", "Platz 2", "Platz 3", "Platz 4"};
        }
    }

    void kopf(HtmlSeite& s) const
    {
        s.zeile("  <tr>");
        s.zeile(sonstigesZelle("TabelleTop", "&nbsp;"));
        if (mitDatum_)
            s.zeile(sonstigesZelle("TabelleTop", "Geburtsdatum"));
        s.zeile(sonstigesZelle("TabelleTop", "Spieler"));
        s.zeile(sonstigesZelle("TabelleTop", "Team"));
        for (const std::string& g : gruppenKoepfe())
            s.zeile(sonstigesZelle("TabelleTop", g));
        s.zeile("  </tr>");
    }

    static std::string bilanz(int siege, int niederlagen)
    {
        // A player without a decided game shows a blank rather than 0 : 0.
        if (siege == 0 && niederlagen == 0)
            return "&nbsp;";
        return std::to_string(siege) + " : " + std::to_string(niederlagen);
    }

    void zeile(HtmlSeite& s, int nr, const ListenEintrag& e)
    {
        const SpielerEintrag& sp = liga_.Spieler[static_cast<std::size_t>(e.spieler)];
        s.zeile("  <tr>");
        s.zeile(sonstigesZelle("TabelleFelderC", std::to_string(nr) + "."));
        if (mitDatum_)
            s.zeile(sonstigesZelle("TabelleFelderC", sp.GebDatum.leer() ? "&nbsp;" : htmlEscape(sp.GebDatum.text())));
        s.zeile(sonstigesZelle("TabelleFelder", spielerLinkHtml(liga_, e.spieler, "")));
        s.zeile(sonstigesZelle("TabelleFelder", e.team == 0 ? std::string("&nbsp;") : teamLink(liga_, e.team, "")));
        Statistik& st = k_.statistik;
        // teamPlayerBalance fills the shared SpielerTeamBilanz for this one player and team, so it
        // must run for each row before the loop reads it; the next row overwrites it.
        if (e.bilanzTeam != 0)
            st.teamPlayerBalance(e.bilanzTeam, e.spieler);
        for (std::size_t g = 1; g <= static_cast<std::size_t>(gruppen_); ++g) {
            if (e.bilanzTeam != 0)
                s.zeile(sonstigesZelle(
                    "TabelleFelderC", bilanz(st.SpielerTeamBilanz.Siege[g], st.SpielerTeamBilanz.Niederlagen[g])));
            else {
                // Otherwise the league-wide balance is used, which htmlSonstiges builds before any
                // list is written.
                const SpielerBilanzEintrag& b = st.SpielerBilanz[static_cast<std::size_t>(e.spieler)];
                s.zeile(sonstigesZelle("TabelleFelderC", bilanz(b.Siege[g], b.Niederlagen[g])));
            }
        }
        s.zeile("  </tr>");
    }

    void sperrliste(HtmlSeite& s) const
    {
        s.zeile("  <br><br>");
        s.zeile("  <div class=\"NormalFett\">Für diese Liga gesperrte Spieler</div>");
        s.zeile("  <table border=\"1\" cellpadding=\"2\" cellspacing=\"0\">");
        s.zeile("  <tr>");
        for (const char* kopf : {"Spieler", "Verein", "Team"})
            s.zeile(sonstigesZelle("TabelleTop", kopf));
        s.zeile("  </tr>");
        for (int t = 1; t <= kTeams; ++t) {
            const TeamEintrag& team = liga_.Teams[static_cast<std::size_t>(t)];
            if (team.Name.leer())
                continue;
            // Each team holds ban slots 1 to 10; empty slots are skipped.
            for (std::size_t i = 1; i <= 10; ++i) {
                if (team.Sperrliste[i].leer())
                    continue;
                s.zeile("  <tr>");
                s.zeile(sonstigesZelle("TabelleFelder", htmlEscape(team.Sperrliste[i].text())));
                s.zeile(sonstigesZelle("TabelleFelder", teamLabelLang(liga_, t)));
                s.zeile(sonstigesZelle("TabelleFelderC",
                    team.SperrlisteNr[i].leer() ? "&nbsp;" : htmlEscape(team.SperrlisteNr[i].text())));
                s.zeile("  </tr>");
            }
        }
        s.zeile("  </table>");
    }
};

bool passt(const SpielerEintrag& s, const KaderPlatz& platz, int seite)
{
    switch (seite) {
    // Page 1 takes youth or JES players whose slot is not Ersatz 2. Page 2 takes any slot with
    // Ersatz other than 0. Any other page takes players with Sperrvermerk 1.
    case 1: return platz.Ersatz != 2 && (s.Jugend == 1 || s.JES == 1);
    case 2: return platz.Ersatz != 0;
    default: return s.Sperrvermerk == 1;
    }
}

std::vector<ListenEintrag> kaderListe(const LigaDaten& liga, int seite)
{
    std::vector<ListenEintrag> liste;
    for (int t = 1; t <= kTeams; ++t) {
        const TeamEintrag& team = liga.Teams[static_cast<std::size_t>(t)];
        if (team.Name.leer())
            continue;
        for (const KaderPlatz& platz : team.Kader) {
            const int id = platz.SpielerId;
            // Ids outside 1..kSpieler and the walkover player are skipped; a player in several
            // rosters appears once per roster.
            if (id < 1 || id > kSpieler || istKampflosSpieler(liga, id))
                continue;
            if (passt(liga.Spieler[static_cast<std::size_t>(id)], platz, seite))
                liste.push_back({id, t, seite == 2 ? t : 0});
        }
    }
    return liste;
}

std::vector<ListenEintrag> geburtstagsListe(HtmlKontext& k, int seite)
{
    const LigaDaten& liga = k.liga();
    std::vector<Geburtstag> daten = collectBirthDates(liga, k.sitzung.dialoge());
    // Row 6 sorts by age, row 7 by birthday within the year.
    daten = seite == 6 ? sortByAge(std::move(daten)) : sortByBirthday(std::move(daten));
    std::vector<ListenEintrag> liste;
    for (const Geburtstag& g : daten)
        liste.push_back({g.spieler, ranglistenTeam(liga, g.spieler), 0});
    return liste;
}

void durchschnittsalter(HtmlKontext& k, const std::vector<HtmlEintrag>& auswahl)
{
    const LigaDaten& liga = k.liga();
    // The Aeltester and Juengster values are shown divided by 12 with integer division, so 437
    // shows as 36.
    const Feld<TeamAlter, kTeams> alter = teamAgeStatistics(k.sitzung);
    const Statistik& st = k.statistik;
    HtmlSeite s;
    const bool form = sonstigesKopf(k, s, 8, auswahl, "Durchschnittsalter");
    s.zeile("  <div align=\"center\">");
    s.zeile("  <table border=\"1\" cellpadding=\"2\" cellspacing=\"0\">");
    s.zeile("  <tr>");
    for (const char* kopf : {"Verein", "Durchschnitt", "Ältester", "Jüngster"})
        s.zeile(sonstigesZelle("TabelleTop", kopf));
    s.zeile("  </tr>");
    double summe = 0.0;
    int teams = 0;
    int aeltester = 0;
    int juengster = 0;
    // Teams come in league-table order, which needs buildLeagueTable to have run first;
    // htmlSonstiges does that.
    for (int i = 1; i <= st.TabellenAnzahl; ++i) {
        const int team = st.Tabellenplatz[static_cast<std::size_t>(i)];
        if (team < 1 || team > kTeams || liga.Teams[static_cast<std::size_t>(team)].Name.leer())
            continue;
        const TeamAlter& a = alter[static_cast<std::size_t>(team)];
        s.zeile("  <tr>");
        s.zeile(sonstigesZelle("TabelleFelder", teamLink(liga, team, "")));
        // Teams without counted players get three blank cells and stay out of the league totals.
        if (a.Anzahl > 0) {
            s.zeile(sonstigesZelle("TabelleFelderC", alterInJahren(a.Schnitt)));
            s.zeile(sonstigesZelle("TabelleFelderC", std::to_string(a.Aeltester / 12)));
            s.zeile(sonstigesZelle("TabelleFelderC", std::to_string(a.Juengster / 12)));
            // The league average is the mean of the team averages, not of the players: team
            // averages of 30 and 40 give 35 whatever the team sizes.
            summe += a.Schnitt;
            // The first counted team seeds the extremes; after that, max and min keep the oldest
            // and youngest values.
            aeltester = teams == 0 ? a.Aeltester : std::max(aeltester, a.Aeltester);
            juengster = teams == 0 ? a.Juengster : std::min(juengster, a.Juengster);
            ++teams;
        } else {
            for (int z = 0; z < 3; ++z)
                s.zeile(sonstigesZelle("TabelleFelderC", "&nbsp;"));
        }
        s.zeile("  </tr>");
    }
    s.zeile("  <tr>");
    s.zeile(sonstigesZelle("TabelleFelder", "Gesamte Liga"));
    if (teams > 0) {
        s.zeile(sonstigesZelle("TabelleFelderC", alterInJahren(summe / teams)));
        s.zeile(sonstigesZelle("TabelleFelderC", std::to_string(aeltester / 12)));
        s.zeile(sonstigesZelle("TabelleFelderC", std::to_string(juengster / 12)));
    } else {
        for (int z = 0; z < 3; ++z)
            s.zeile(sonstigesZelle("TabelleFelderC", "&nbsp;"));
    }
    s.zeile("  </tr>");
    s.zeile("  </table>");
    // The ages are relative to the session's current date, which is printed for reference.
    s.zeile("  <div class=\"kleinBold\">Werte wurden in Bezug auf das Erstellungsdatum berechnet ("
            + k.sitzung.jetzt().text() + ")</div>");
    s.zeile("  </div>");
    sonstigesEnde(k, s, form);
    k.schreiben(k.site / sonstigesDatei(8), s);
}

void uebersicht(HtmlKontext& k)
{
    HtmlSeite s;
    kopfMitScript(k, s, "", "Sonstige Statistiken - Übersicht");
    s.zeile("<body class=\"MainFrame\">");
    s.zeile("<div align=\"center\" class=\"Uberschrift\">Sonstige Statistiken</div>");
    s.zeile("<br>");
    s.zeile("<div align=\"center\">");
    s.zeile("<table border=\"5\" cellpadding=\"8\" class=\"TabelleGros\"><tr><td>");
    s.zeile("<ul>");
    // The index links all eight pages, whether or not they were written this time.
    for (int n = 1; n <= 8; ++n) {
        // Row 5 uses a singular wording here instead of its label.
        const std::string label = n == 5 ? "Tabelle nach Paarkreuzergebnissen" : kLabels[static_cast<std::size_t>(n)];
        s.zeile("<li><a href=\"" + sonstigesDatei(n) + "\">" + label + "</a></li>");
    }
    s.zeile("</ul>");
    s.zeile("</td></tr></table>");
    s.zeile("</div>");
    fusszeile(k, s);
    k.schreiben(k.site / "Sonst.htm", s);
}

}  // namespace

bool htmlSonstiges(HtmlKontext& k)
{
    const LigaDaten& liga = k.liga();
    std::vector<HtmlEintrag> auswahl;
    // The drop-down lists only the chosen rows, in row order 1 to 8.
    for (int n = 1; n <= 8; ++n)
        if (gewaehlt(k, n))
            auswahl.emplace_back(sonstigesDatei(n), kLabels[static_cast<std::size_t>(n)]);
    // With nothing chosen there is a message and false, no page is written and letzteSeite stays
    // unchanged.
    if (auswahl.empty()) {
        k.sitzung.dialoge().information("Bitte wählen Sie mindestens eine Statistik aus !");
        return false;
    }

    // Both builds run before any page: the age page reads the table order, and player lists
    // without a roster team read SpielerBilanz.
    k.statistik.buildLeagueTable(Halbserie::Saison, Spielort::Alle);
    k.statistik.buildPlayerBalances(Halbserie::Saison, 0, k.sitzung.aktiv.AnzahlSpieler, std::nullopt, false, 0);
    // Pages are written in row order: the roster lists 1 to 3, then pages 4 and 5, then the
    // birthday lists 6 and 7, then 8.
    for (int n : {1, 2, 3})
        if (gewaehlt(k, n))
            SpielerListe(k, n).schreiben(kaderListe(liga, n), auswahl);
    if (gewaehlt(k, 4))
        htmlLigaStatistik(k, auswahl);
    if (gewaehlt(k, 5))
        htmlPaarkreuzTabellen(k, auswahl);
    for (int n : {6, 7})
        if (gewaehlt(k, n))
            SpielerListe(k, n).schreiben(geburtstagsListe(k, n), auswahl);
    if (gewaehlt(k, 8))
        durchschnittsalter(k, auswahl);
    // The index page is written last, after every chosen page.
    uebersicht(k);
    k.letzteSeite = k.site / "Sonst.htm";
    return true;
}

}  // namespace brax
