/*
 * Builds the overview pages over all included leagues: Week<n>.htm with each league's fixtures in
 * one seven-day span, and Tabellen.htm (plus Tabellen<g>.htm per group) with each league's season
 * table. frameworkWochen yields the week starts. frameworkWochenSeiten builds one WochenLiga per
 * league (statistics, context and date-sorted fixtures) once, and reuses it for every week page.
 * Sections come from frameworkAbschnitte and are grouped only when WochenJeGruppe is 1. Each
 * writer keeps going after a failed page, which is recorded in in.fehler, and reports false at the
 * end.
 */
#include "output/framework/FrameworkUebersicht.h"

#include "core/DateiSchreiben.h"
#include "core/LigaDaten.h"
#include "output/basis/PaarungsZellen.h"
#include "output/html/HtmlPaarung.h"
#include "output/html/HtmlRahmen.h"
#include "output/html/HtmlSpielplan.h"
#include "output/html/HtmlTabelle.h"
#include "stats/Statistik.h"
#include "systems/SystemKatalog.h"

#include <algorithm>
#include <memory>

namespace brax {

namespace fs = std::filesystem;

namespace {

// Overview pages report their failures together, after all are written.
bool stillSchreiben(const FrameworkInhalt& in, const fs::path& pfad, const HtmlSeite& s)
{
    const Ergebnis<void> geschrieben = htmlSeiteSchreiben(pfad, s);
    if (!geschrieben)
        in.fehler.fehlschlag(pfad, geschrieben.grund());
    return static_cast<bool>(geschrieben);
}

void gruppenKopf(HtmlSeite& s, int gruppe)
{
    // Group 0 is the section holding all leagues, so it gets no heading.
    if (gruppe != 0)
        s.zeile("<br><div align=\"center\" class=\"Uberschrift2\">Gruppe " + std::to_string(gruppe) + "</div>");
}

void zelle(HtmlSeite& s, const std::string& inhalt, const char* klasse = "TabelleFelder")
{
    // inhalt is inserted raw, so callers escape it; an empty cell gets "&nbsp;".
    s.zeile(std::string("       <td class=\"") + klasse + "\">" + (inhalt.empty() ? "&nbsp;" : inhalt) + "</td>");
}

bool istTeam(int team)
{
    // A team number outside 1..kTeams means there is no team in that slot.
    return team >= 1 && team <= kTeams;
}

// ---- weekly overview

struct Termin {
    // tag is reduced to the day; half is 1 or 2, and m is the fixture's index within that half of
    // Paarungen.
    Datum tag;
    int half;
    int m;
};

// A league with its dated fixtures in date order.
struct WochenLiga {
    // The WochenLiga refers to the FrameworkLiga, so it must not outlive in.ligen.
    const FrameworkLiga& liga;
    Statistik statistik;
    // k is declared after statistik, so statistik is already constructed when k is initialised
    // with it; reordering these members would break that.
    HtmlKontext k;
    std::vector<Termin> termine;

    WochenLiga(const FrameworkLiga& l, const fs::path& basis)
        : liga(l)
        , statistik(*l.sitzung)
        , k{*l.sitzung, statistik, basis, {}, {}}
    {
        const LigaDaten& daten = l.sitzung->liga();
        statistik.sortFixturesByDate();
        for (int half = 1; half <= 2; ++half)
            for (int i = 1; i <= kPaarungen; ++i) {
                // FixtureOrder lists each half's fixture numbers in date order after
                // sortFixturesByDate. Numbers outside 1..kPaarungen are skipped, as are fixtures
                // without a valid home team or with an unreadable date.
                const int m = statistik.FixtureOrder[static_cast<std::size_t>(half)][static_cast<std::size_t>(i)];
                if (m < 1 || m > kPaarungen)
                    continue;
                const PaarungEintrag& p = daten.Paarungen[static_cast<std::size_t>(half)][static_cast<std::size_t>(m)];
                const auto tag = Datum::lesen(p.Datum.roh());
                if (istTeam(p.Heim) && tag)
                    termine.push_back({tag->nurTag(), half, m});
            }
        // The stable sort by day merges both halves. On the same day, first-half fixtures stay
        // before second-half ones, each in FixtureOrder order.
        std::ranges::stable_sort(termine, {}, [](const Termin& t) { return t.tag.tage; });
    }
};

// The league's heading and its fixtures of the week starting at `start`.
void wochenTabelle(HtmlSeite& s, const WochenLiga& w, Datum start, bool& kampflos)
{
    // Lists the fixtures from start through start + 6 inclusive; a start of 1 Sep covers 1 to 7
    // Sep. Links carry the league's folder prefix because the page lies in the base folder.
    // kampflos is only ever set, never cleared, so it collects across leagues.
    const LigaDaten& liga = w.k.liga();
    const std::string prefix = frameworkOrdner(w.liga);
    s.zeile("<br>");
    s.zeile("<div class=\"NormalFett\">" + frameworkLigaLink(w.liga, "") + "</div>");
    s.zeile("<table cellpadding=\"1\" cellspacing=\"0\" border=\"1\">");
    s.zeile("  <tr>");
    for (const auto& [breite, text] : {std::pair{"25", "Nr."}, std::pair{"130", "Datum"}, std::pair{"50", "Zeit"},
             std::pair{"150", "Heim"}, std::pair{"150", "Gast"}, std::pair{"50", "Spiele"}})
        s.zeile(std::string("       <td width=\"") + breite + "\" class=\"TabelleTop\">" + text + "</td>");
    s.zeile("  </tr>");
    for (const Termin& t : w.termine) {
        if (t.tag < start || t.tag > start.plusTage(6))
            continue;
        const PaarungEintrag& p = liga.Paarungen[static_cast<std::size_t>(t.half)][static_cast<std::size_t>(t.m)];
        s.zeile("  <tr>");
        zelle(s, paarungsNummer(w.k, t.half, t.m), "TabelleFelderC");
        zelle(s, spielplanDatum(t.tag));
        zelle(s, htmlEscape(p.Zeit.text()), "TabelleFelderC");
        zelle(s, teamLink(liga, p.Heim, prefix));
        // The guest cell stays empty ("&nbsp;") when the guest slot holds no valid team.
        zelle(s, istTeam(p.Gast) ? teamLink(liga, p.Gast, prefix) : "");
        zelle(s, spielplanErgebnis(w.k, t.half, t.m, prefix), "TabelleFelderC");
        s.zeile("  </tr>");
        kampflos = kampflos || p.Kampflos != 0;
    }
    s.zeile("</table>");
}

std::string wochenText(Datum start)
{
    return start.text() + " - " + start.plusTage(6).text();
}

bool wochenSeite(const FrameworkInhalt& in, const std::vector<std::unique_ptr<WochenLiga>>& ligen,
    const std::vector<HtmlEintrag>& eintraege, std::size_t n, Datum start)
{
    // The drop-down of weeks, its script and the closing </form> are written only when there is
    // more than one week.
    const bool mitAuswahl = eintraege.size() > 1;
    const std::string titel = "Wochenübersicht " + wochenText(start);
    HtmlSeite s;
    kopfOhneScript(s, "", titel);
    if (mitAuswahl)
        navigationsScript(s);
    s.zeile("<body class=\"MainFrame\">");
    if (mitAuswahl)
        dropDown(s, eintraege, frameworkWochenDatei(n));
    s.zeile("<div align=\"center\" class=\"Uberschrift\">" + titel + "</div>");
    s.zeile("<div align=\"center\">");
    bool kampflos = false;
    for (const FrameworkAbschnitt& a : frameworkAbschnitte(in.ligen, in.daten.WochenJeGruppe == 1)) {
        gruppenKopf(s, a.gruppe);
        for (const FrameworkLiga* l : a.ligen) {
            // frameworkWochenSeiten builds a WochenLiga for every entry of in.ligen, so this
            // lookup by address always finds one.
            const auto w = std::ranges::find_if(ligen, [&](const auto& x) { return &x->liga == l; });
            wochenTabelle(s, **w, start, kampflos);
        }
    }
    s.zeile("</div>");
    if (kampflos)
        s.zeile("<br><div class=\"TabelleFelder\">* Das Spiel wurde vom Staffelleiter kampflos gewertet</div>");
    if (mitAuswahl)
        s.zeile("</form>");
    frameworkFuss(in, s);
    return stillSchreiben(in, in.basis / frameworkWochenDatei(n), s);
}

// ---- table overview

void tabellenBlock(HtmlSeite& s, const FrameworkLiga& l)
{
    // A fresh Statistik per league builds the table for the whole season over all venues; team
    // links get the league's folder prefix.
    Statistik st(*l.sitzung);
    st.buildLeagueTable(Halbserie::Saison, Spielort::Alle);
    s.zeile("<br>");
    s.zeile("<div class=\"NormalFett\">" + frameworkLigaLink(l, "") + "</div>");
    s.zeile("<table border=\"1\" cellpadding=\"2\" cellspacing=\"0\">");
    htmlTabellenZeilen(s, l.sitzung->liga(), st, frameworkOrdner(l));
    s.zeile("</table>");
}

bool tabellenSeite(const FrameworkInhalt& in, const std::string& datei, const std::vector<FrameworkAbschnitt>& teile)
{
    HtmlSeite s;
    kopfOhneScript(s, "", "Tabellen");
    s.zeile("<body class=\"MainFrame\">");
    s.zeile("<div align=\"center\" class=\"Uberschrift\">Tabellenübersicht</div>");
    s.zeile("<div align=\"center\">");
    for (const FrameworkAbschnitt& a : teile) {
        gruppenKopf(s, a.gruppe);
        for (const FrameworkLiga* l : a.ligen)
            tabellenBlock(s, *l);
    }
    s.zeile("</div>");
    frameworkFuss(in, s);
    return stillSchreiben(in, in.basis / datei, s);
}

}  // namespace

// Weeks start on von's weekday, not on a fixed weekday. From Wed 3 Sep to 20 Sep this gives 3, 10
// and 17 Sep. The list is empty when von is after bis, and it is cut at kFrameworkWochen starts.
std::vector<Datum> frameworkWochen(Datum von, Datum bis)
{
    std::vector<Datum> wochen;
    const Datum ende = bis.nurTag();
    for (Datum start = von.nurTag(); start <= ende && wochen.size() < kFrameworkWochen; start = start.plusTage(7))
        wochen.push_back(start);
    return wochen;
}

bool frameworkWochenSeiten(const FrameworkInhalt& in, const std::vector<Datum>& wochen)
{
    // With no weeks, no page is written and the result counts as success.
    if (wochen.empty())
        return true;
    // Each WochenLiga is created in place behind a unique_ptr and never moved, and its k is
    // initialised from its own statistik member.
    std::vector<std::unique_ptr<WochenLiga>> ligen;
    for (const FrameworkLiga& l : in.ligen)
        ligen.push_back(std::make_unique<WochenLiga>(l, in.basis));
    std::vector<HtmlEintrag> eintraege;
    // The drop-down entries are built once and shared by every week page.
    for (std::size_t n = 0; n < wochen.size(); ++n)
        eintraege.emplace_back(frameworkWochenDatei(n), wochenText(wochen[n]));
    bool ok = true;
    for (std::size_t n = 0; n < wochen.size(); ++n)
        ok = wochenSeite(in, ligen, eintraege, n, wochen[n]) && ok;
    return ok;
}

bool frameworkTabellenSeiten(const FrameworkInhalt& in)
{
    // Tabellen.htm holds every league, in group sections when WochenJeGruppe is 1 and otherwise in
    // one section. Each Tabellen<g>.htm gets just its own section.
    const bool jeGruppe = in.daten.WochenJeGruppe == 1;
    bool ok = tabellenSeite(in, "Tabellen.htm", frameworkAbschnitte(in.ligen, jeGruppe));
    if (jeGruppe)
        for (const FrameworkAbschnitt& a : frameworkAbschnitte(in.ligen, true))
            ok = tabellenSeite(in, "Tabellen" + std::to_string(a.gruppe) + ".htm", {a}) && ok;
    return ok;
}

}  // namespace brax
