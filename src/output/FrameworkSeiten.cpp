/*
 * Writes a frameset website that gathers several leagues. index.htm splits into the navigation
 * frame Navi.htm and the main frame FrameworkMain, which shows Startseite.htm, one Week<n>.htm
 * page per week, or the table overviews. Each FrameworkLiga brings its own Sitzung, and links
 * reach into that league's folder, named after its encoded Kurzname. Leagues are grouped into
 * sections by their gruppe number, using one shared rule for navigation, weeks and tables.
 * Overview pages are written quietly and report failure only by return value, while the three
 * frame pages go through htmlSeiteSchreiben with the session's dialogs.
 */
#include "output/FrameworkSeiten.h"

#include "core/DateiSchreiben.h"
#include "core/LigaDaten.h"
#include "output/HtmlPaarung.h"
#include "output/HtmlRahmen.h"
#include "output/HtmlSpielplan.h"
#include "results/SpieldatenBericht.h"
#include "stats/Statistik.h"
#include "systems/SystemKatalog.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>

namespace brax {

namespace fs = std::filesystem;

namespace {

// A folder name as one segment of a link: all but "A-Za-z0-9-._~" percent-encoded.
std::string urlTeil(std::string_view name)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string aus;
    for (const unsigned char c : name) {
        const bool frei = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'
                          || c == '.' || c == '_' || c == '~';
        if (frei) {
            aus += static_cast<char>(c);
        } else {
            aus += '%';
            // The high nibble, then the low nibble; for example, "Liga A" becomes "Liga%20A".
            aus += hex[c >> 4];
            aus += hex[c & 15];
        }
    }
    return aus;
}

// The trailing slash lets callers append a file name inside the league's folder.
std::string ordnerPrefix(const FrameworkLiga& l) { return urlTeil(l.sitzung->liga().Kurzname.text()) + "/"; }

std::string ligaLink(const FrameworkLiga& l, const std::string& ziel)
{
    // ziel is raw attribute text placed after the href, such as a target; only the link name is
    // escaped.
    return "<a href=\"" + ordnerPrefix(l) + "index.htm\"" + ziel + ">" + htmlEscape(l.linkName) + "</a>";
}

// Overview pages report their failures together, after all are written.
bool stillSchreiben(const fs::path& pfad, const HtmlSeite& s)
{
    const std::string t = s.text();
    return writeFileAtomically(pfad, {reinterpret_cast<const std::byte*>(t.data()), t.size()}, Sync::Nein);
}

// The footer names the manager of the first league: the frame has no league of its own.
void fuss(const FrameworkInhalt& in, HtmlSeite& s)
{
    // With no leagues, the framework's own session supplies the footer.
    Sitzung& quelle = in.ligen.empty() ? in.sitzung : *in.ligen.front().sitzung;
    Statistik statistik(quelle);
    const HtmlKontext k{quelle, statistik, in.basis, {}, {}};
    fusszeile(k, s);
}

struct Abschnitt {
    int gruppe;  // 0: no heading
    std::vector<const FrameworkLiga*> ligen;
};

// A gruppe outside 1..kFrameworkGruppen, 0 for example, falls into group 1.
int gruppeVon(const FrameworkLiga& l) { return l.gruppe >= 1 && l.gruppe <= kFrameworkGruppen ? l.gruppe : 1; }

// Without groups there is one section 0 holding every league. With groups there are sections 1 to
// kFrameworkGruppen in order, and empty ones are dropped. The pointers refer into ligen and stay
// valid only while it lives unchanged.
std::vector<Abschnitt> abschnitte(const std::vector<FrameworkLiga>& ligen, bool jeGruppe)
{
    std::vector<Abschnitt> alle;
    for (int g = jeGruppe ? 1 : 0; g <= (jeGruppe ? kFrameworkGruppen : 0); ++g) {
        Abschnitt a{g, {}};
        for (const FrameworkLiga& l : ligen)
            if (g == 0 || gruppeVon(l) == g)
                a.ligen.push_back(&l);
        if (!a.ligen.empty())
            alle.push_back(std::move(a));
    }
    return alle;
}

void gruppenKopf(HtmlSeite& s, int gruppe)
{
    if (gruppe != 0)
        s.zeile("<br><div align=\"center\" class=\"Uberschrift2\">Gruppe " + std::to_string(gruppe) + "</div>");
}

void kopfZeile(HtmlSeite& s, const std::vector<std::pair<const char*, const char*>>& spalten)
{
    s.zeile("  <tr>");
    for (const auto& [breite, text] : spalten)
        s.zeile(std::string("       <td width=\"") + breite + "\" class=\"TabelleTop\">" + text + "</td>");
    s.zeile("  </tr>");
}

void zelle(HtmlSeite& s, const std::string& inhalt, const char* klasse = "TabelleFelder")
{
    // Empty content becomes a non-breaking space.
    s.zeile(std::string("       <td class=\"") + klasse + "\">" + (inhalt.empty() ? "&nbsp;" : inhalt) + "</td>");
}

bool istTeam(int team) { return team >= 1 && team <= kTeams; }

// ---- weekly overview

struct Termin {
    Datum tag;
    // Together with m, addresses a fixture: the half, 1 or 2, and the fixture number within it,
    // both used as indexes into Paarungen.
    int half;
    int m;
};

// A league with its dated fixtures in date order.
struct WochenLiga {
    const FrameworkLiga& liga;
    // Member order matters: statistik is built from the session before k is given it.
    Statistik statistik;
    HtmlKontext k;
    std::vector<Termin> termine;

    // Each league's game system is activated on its own session before its fixtures are put in
    // order.
    WochenLiga(const FrameworkLiga& l, const fs::path& basis)
        : liga(l)
        , statistik(*l.sitzung)
        , k{*l.sitzung, statistik, basis, {}, {}}
    {
        const LigaDaten& daten = l.sitzung->liga();
        activateSystem(*l.sitzung, daten.SpielSystem);
        statistik.sortFixturesByDate();
        for (int half = 1; half <= 2; ++half)
            for (int i = 1; i <= kPaarungen; ++i) {
                // Order entries outside 1..kPaarungen are skipped.
                const int m = statistik.FixtureOrder[static_cast<std::size_t>(half)][static_cast<std::size_t>(i)];
                if (m < 1 || m > kPaarungen)
                    continue;
                const PaarungEintrag& p = daten.Paarungen[static_cast<std::size_t>(half)][static_cast<std::size_t>(m)];
                const auto tag = Datum::lesen(p.Datum.roh());
                // Only fixtures with a valid home team and a readable date count. The time of day
                // is dropped so that comparisons work per day.
                if (istTeam(p.Heim) && tag)
                    termine.push_back({tag->nurTag(), half, m});
            }
        // The sort is stable, so fixtures on the same day keep the order the statistics gave them.
        std::ranges::stable_sort(termine, {}, [](const Termin& t) { return t.tag.tage; });
    }
};

std::string datumZelle(const Datum& d)
{
    char puffer[16];
    // The date as dd.mm.yy, after the weekday name.
    std::snprintf(puffer, sizeof puffer, "%02u.%02u.%02d", d.tagImMonat(), d.monat(), d.jahr() % 100);
    return std::string(wochentagName(d.wochentag())) + ", " + puffer;
}

std::string ergebnisZelle(const HtmlKontext& k, const std::string& prefix, const Termin& t)
{
    const PaarungEintrag& p = k.liga().Paarungen[static_cast<std::size_t>(t.half)][static_cast<std::size_t>(t.m)];
    std::string text = paarungsErgebnis(p, k.sitzung.aktiv.KampflosPunkte, false);
    // A result becomes a link only if it exists, was not awarded without play, and its fixture
    // page is due.
    if (!text.empty() && p.Kampflos == 0 && paarungsSeiteFaellig(k, t.half, t.m))
        text = "<a href=\"" + paarungsSeitenPfad(t.half, t.m, prefix) + "\">" + text + "</a>";
    // A moved fixture without a result shows "Verlegt"; one with a result gets " Vlg" appended.
    if (p.Verlegt == 1)
        text = text.empty() ? "Verlegt" : text + " Vlg";
    const auto bericht = berichtDatei(k.sitzung, t.half, t.m);
    std::error_code fehler;
    if (bericht && fs::is_regular_file(*bericht, fehler))
        text += " B";
    return text;
}

// The league's heading and its fixtures of the week starting at `start`.
void wochenTabelle(HtmlSeite& s, const WochenLiga& w, Datum start, bool& kampflos)
{
    const LigaDaten& liga = w.k.liga();
    const std::string prefix = ordnerPrefix(w.liga);
    s.zeile("<br>");
    s.zeile("<div class=\"NormalFett\">" + ligaLink(w.liga, "") + "</div>");
    s.zeile("<table cellpadding=\"1\" cellspacing=\"0\" border=\"1\">");
    kopfZeile(s, {{"25", "Nr."}, {"130", "Datum"}, {"50", "Zeit"}, {"150", "Heim"}, {"150", "Gast"}, {"50", "Spiele"}});
    for (const Termin& t : w.termine) {
        // The week window runs from start to six days later, both ends inclusive.
        if (t.tag < start || t.tag > start.plusTage(6))
            continue;
        const PaarungEintrag& p = liga.Paarungen[static_cast<std::size_t>(t.half)][static_cast<std::size_t>(t.m)];
        s.zeile("  <tr>");
        zelle(s, paarungsNummer(w.k, t.half, t.m), "TabelleFelderC");
        zelle(s, datumZelle(t.tag));
        zelle(s, htmlEscape(p.Zeit.text()), "TabelleFelderC");
        zelle(s, teamLink(liga, p.Heim, prefix));
        zelle(s, istTeam(p.Gast) ? teamLink(liga, p.Gast, prefix) : "");
        zelle(s, ergebnisZelle(w.k, prefix, t), "TabelleFelderC");
        s.zeile("  </tr>");
        // kampflos is shared across all leagues of the page, so the footnote appears at most once.
        kampflos = kampflos || p.Kampflos != 0;
    }
    s.zeile("</table>");
}

// Page numbers count from 1: week index 0 writes Week1.htm.
std::string wochenDatei(std::size_t n) { return "Week" + std::to_string(n + 1) + ".htm"; }

std::string wochenText(Datum start) { return start.text() + " - " + start.plusTage(6).text(); }

bool wochenSeite(const FrameworkInhalt& in, const std::vector<std::unique_ptr<WochenLiga>>& ligen,
                 const std::vector<HtmlEintrag>& eintraege, std::size_t n, Datum start)
{
    // The week selector and its script appear only when there is more than one week.
    const bool mitAuswahl = eintraege.size() > 1;
    const std::string titel = "Wochenübersicht " + wochenText(start);
    HtmlSeite s;
    kopfOhneScript(s, "", titel);
    if (mitAuswahl)
        navigationsScript(s);
    s.zeile("<body class=\"MainFrame\">");
    if (mitAuswahl)
        dropDown(s, eintraege, wochenDatei(n));
    s.zeile("<div align=\"center\" class=\"Uberschrift\">" + titel + "</div>");
    s.zeile("<div align=\"center\">");
    bool kampflos = false;
    for (const Abschnitt& a : abschnitte(in.ligen, in.daten.WochenJeGruppe == 1)) {
        gruppenKopf(s, a.gruppe);
        for (const FrameworkLiga* l : a.ligen) {
            // ligen was built from the same in.ligen the sections point into, so the address
            // comparison finds each league's WochenLiga.
            const auto w = std::ranges::find_if(ligen, [&](const auto& x) { return &x->liga == l; });
            wochenTabelle(s, **w, start, kampflos);
        }
    }
    s.zeile("</div>");
    if (kampflos)
        s.zeile("<br><div class=\"TabelleFelder\">* Das Spiel wurde vom Staffelleiter kampflos gewertet</div>");
    if (mitAuswahl)
        s.zeile("</form>");
    fuss(in, s);
    return stillSchreiben(in.basis / wochenDatei(n), s);
}

// ---- table overview

bool gleichAuf(const TeamBilanzEintrag& a, const TeamBilanzEintrag& b)
{
    // Compares matches played, sets, games and points, but not wins, draws or losses. Teams equal
    // in all of these share a place.
    return a.Spiele == b.Spiele && a.SaetzeGewonnen == b.SaetzeGewonnen && a.SaetzeVerloren == b.SaetzeVerloren
           && a.SpieleGewonnen == b.SpieleGewonnen && a.SpieleVerloren == b.SpieleVerloren
           && a.PlusPunkte == b.PlusPunkte && a.MinusPunkte == b.MinusPunkte;
}

void teamZeile(HtmlSeite& s, const LigaDaten& liga, const TeamBilanzEintrag& b, const std::string& platz,
               const std::string& team)
{
    s.zeile("  <tr>");
    zelle(s, platz, "TabelleFelderC");
    zelle(s, team);
    for (const int n : {b.Spiele, b.Siege, b.Unentschieden, b.Niederlagen})
        zelle(s, std::to_string(n), "TabelleFelderC");
    zelle(s, htmlVorzeichen(b.SaetzeGewonnen - b.SaetzeVerloren), "TabelleFelderC");
    zelle(s, std::to_string(b.SpieleGewonnen) + ":" + std::to_string(b.SpieleVerloren), "TabelleFelderC");
    zelle(s, htmlVorzeichen(b.SpieleGewonnen - b.SpieleVerloren), "TabelleFelderC");
    // When Punkte is 1, both plus and minus points are shown; any other value shows plus points
    // alone.
    zelle(s, liga.Punkte == 1 ? std::to_string(b.PlusPunkte) + ":" + std::to_string(b.MinusPunkte)
                              : std::to_string(b.PlusPunkte), "TabelleFelderC");
    s.zeile("  </tr>");
}

void ausgeschieden(HtmlSeite& s, const LigaDaten& liga, const Statistik& st, bool zurueckgezogen)
{
    for (int i = 1; i <= st.TabellenAnzahl; ++i) {
        const int team = st.Tabellenplatz[static_cast<std::size_t>(i)];
        if (!istTeam(team))
            continue;
        const TeamEintrag& t = liga.Teams[static_cast<std::size_t>(team)];
        // The first pass lists withdrawn teams; the second lists teams struck but not withdrawn.
        if (zurueckgezogen ? t.Zurueckgezogen != 1 : (t.Zurueckgezogen == 1 || t.Gestrichen != 1))
            continue;
        s.zeile("  <tr>");
        zelle(s, "--", "TabelleFelderC");
        zelle(s, teamLabelKurz(liga, team));
        s.zeile(std::string("  \t<td colspan=\"8\" class=\"TabelleFelder\">")
                + (zurueckgezogen ? "Zurückgezogen" : "Gestrichen") + "</td>");
        s.zeile("  </tr>");
    }
}

void tabellenBlock(HtmlSeite& s, const FrameworkLiga& l)
{
    Statistik st(*l.sitzung);
    // Fills the ranking and balances that the loop below reads.
    st.buildLeagueTable(0, 0);
    const LigaDaten& liga = l.sitzung->liga();
    s.zeile("<br>");
    s.zeile("<div class=\"NormalFett\">" + ligaLink(l, "") + "</div>");
    s.zeile("<table border=\"1\" cellpadding=\"2\" cellspacing=\"0\">");
    kopfZeile(s, {{"20", "Platz"}, {"200", "Team"}, {"40", "Spiele"}, {"20", "S"}, {"20", "U"}, {"20", "N"},
                  {"45", "Sätze"}, {"60", "Spiele"}, {"40", "+/-"}, {"50", "Punkte"}});
    int rang = 0;
    const TeamBilanzEintrag* vorher = nullptr;
    for (int i = 1; i <= st.TabellenAnzahl; ++i) {
        const int team = st.Tabellenplatz[static_cast<std::size_t>(i)];
        if (!istTeam(team))
            continue;
        const TeamEintrag& t = liga.Teams[static_cast<std::size_t>(team)];
        if (t.Zurueckgezogen == 1 || t.Gestrichen == 1)
            continue;
        const TeamBilanzEintrag& b = st.TeamBilanz[static_cast<std::size_t>(team)];
        ++rang;
        // Tied teams still use up a rank: three rows where the second equals the first show 1., a
        // blank, then 3.
        const bool gleich = vorher != nullptr && gleichAuf(b, *vorher);
        teamZeile(s, liga, b, gleich ? "&nbsp;" : std::to_string(rang) + ".", teamLink(liga, team, ordnerPrefix(l)));
        vorher = &b;
    }
    ausgeschieden(s, liga, st, true);
    ausgeschieden(s, liga, st, false);
    s.zeile("</table>");
}

bool tabellenSeite(const FrameworkInhalt& in, const std::string& datei, const std::vector<Abschnitt>& teile)
{
    HtmlSeite s;
    kopfOhneScript(s, "", "Tabellen");
    s.zeile("<body class=\"MainFrame\">");
    s.zeile("<div align=\"center\" class=\"Uberschrift\">Tabellenübersicht</div>");
    s.zeile("<div align=\"center\">");
    for (const Abschnitt& a : teile) {
        gruppenKopf(s, a.gruppe);
        for (const FrameworkLiga* l : a.ligen)
            tabellenBlock(s, *l);
    }
    s.zeile("</div>");
    fuss(in, s);
    return stillSchreiben(in.basis / datei, s);
}

// ---- frameset

bool indexSeite(const FrameworkInhalt& in)
{
    HtmlSeite s;
    s.zeile("<HTML>");
    s.zeile("<Head>");
    s.zeile("<meta charset=\"utf-8\">");
    s.zeile("\t<TITLE>" + htmlEscape(in.daten.Titel.text()) + "</TITLE>");
    s.zeile("   <meta name=\"author\" content=\"BRAX Master\">");
    s.zeile("   <meta name=\"keywords\" content=\"Tischtennis, Sport, Liga, Verwaltung\">");
    s.zeile("   <meta name=\"keywords\" lang=\"de\" content=\"Tischtennis, Sport, Liga\">");
    s.zeile("</Head>");
    // The frame names set here are the targets the navigation links use.
    s.zeile("<frameset cols=\"133,*\" border=0 frameborder=0 framespacing=0>");
    s.zeile("    <frame src=\"Navi.htm\" name=\"Framework\" frameborder=\"0\" framespacing=\"0\" noresize>");
    s.zeile("    <frame src=\"Startseite.htm\" name=\"FrameworkMain\" frameborder=\"0\" framespacing=\"0\" noresize>");
    s.zeile("</frameset>");
    s.zeile("<BODY>");
    s.zeile("Ihr Browser unterstützt leider keine Frames");
    s.zeile("");
    s.zeile("</BODY>");
    s.zeile("</HTML>");
    return htmlSeiteSchreiben(in.basis / "index.htm", s, in.sitzung.dialoge());
}

// The week to open from the navigation: today's, or the nearest end of the range.
std::size_t aktuelleWoche(const std::vector<Datum>& wochen, Datum heute)
{
    std::size_t n = 0;
    // Expects week starts in ascending order. For example, starts at days 0, 7 and 14 with today
    // on day 9 give index 1. A day before the first start gives 0, and one after the last gives
    // the last index.
    while (n + 1 < wochen.size() && wochen[n + 1] <= heute)
        ++n;
    return n;
}

// Only web addresses lead out of the navigation; anything else is read as a host name.
std::string webAdresse(const std::string& adresse)
{
    std::string klein = adresse;
    std::ranges::transform(klein, klein.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The scheme test ignores letter case, while the address itself keeps its own.
    const bool mitSchema = klein.starts_with("http://") || klein.starts_with("https://");
    return htmlEscape(mitSchema ? adresse : "http://" + adresse);
}

void naviLink(HtmlSeite& s, const std::string& ziel, const std::string& text)
{
    s.zeile("<a href=\"" + ziel + "\" target=\"FrameworkMain\">" + text + "</a><br>");
}

bool naviSeite(const FrameworkInhalt& in, const std::vector<Datum>& wochen)
{
    const FrameworkDaten& d = in.daten;
    HtmlSeite s;
    kopfOhneScript(s, "", "Navigation");
    s.zeile("<body class=\"MainFrame\" topmargin=\"4\">");
    s.zeile("<div class=\"normal\">");
    naviLink(s, "Startseite.htm", "Startseite");
    const auto teile = abschnitte(in.ligen, true);
    for (const Abschnitt& a : teile) {
        s.zeile("<br>");
        // Group headings appear only when there is more than one section.
        if (teile.size() > 1)
            s.zeile("<div class=\"NormalFett\">Gruppe " + std::to_string(a.gruppe) + "</div>");
        for (const FrameworkLiga* l : a.ligen)
            s.zeile(ligaLink(*l, " target=\"FrameworkMain\"") + "<br>");
    }
    s.zeile("<br>");
    if (!wochen.empty())
        naviLink(s, wochenDatei(aktuelleWoche(wochen, in.sitzung.jetzt().nurTag())), "Wochenübersicht");
    naviLink(s, "Tabellen.htm", "Tabellen");
    // Per-group table links follow the same setting that splits the week pages into groups.
    if (d.WochenJeGruppe == 1)
        for (const Abschnitt& a : teile)
            naviLink(s, "Tabellen" + std::to_string(a.gruppe) + ".htm", "Tabellen Gruppe " + std::to_string(a.gruppe));
    if (d.HomeLinkAn == 1 && !d.HomeAdresse.leer()) {
        const std::string titel = d.HomeTitel.leer() ? d.HomeAdresse.text() : d.HomeTitel.text();
        s.zeile("<br>");
        s.zeile("<a href=\"" + webAdresse(d.HomeAdresse.text()) + "\" target=\"_top\">" + htmlEscape(titel)
                + "</a><br>");
    }
    if (d.EmailAn == 1 && !d.EmailAdresse.leer()) {
        const std::string titel = d.EmailTitel.leer() ? d.EmailAdresse.text() : d.EmailTitel.text();
        s.zeile("<br>");
        s.zeile("<a href=\"mailto:" + htmlEscape(d.EmailAdresse.text()) + "\">" + htmlEscape(titel) + "</a><br>");
    }
    s.zeile("</div>");
    s.zeile("</body>");
    s.zeile("</html>");
    return htmlSeiteSchreiben(in.basis / "Navi.htm", s, in.sitzung.dialoge());
}

bool startSeite(const FrameworkInhalt& in, const std::string& script)
{
    const std::string titel = htmlEscape(in.daten.Titel.text());
    HtmlSeite s;
    kopfOhneScript(s, "", titel);
    s.zeile("<body class=\"MainFrame\">");
    s.zeile("<br>");
    s.zeile("<div align=\"center\" class=\"Uberschrift\">" + titel + "</div>");
    if (!script.empty()) {
        s.zeile("");
        s.zeile("<!-- Eingebettetes Benutzer-Script aus BRAX -->");
        for (std::size_t pos = 0; pos < script.size();) {
            // A last line without a newline ends at the script's end. A trailing "\r" is dropped
            // so that CRLF and LF scripts give the same lines. Each line is inserted exactly as
            // written.
            const std::size_t ende = std::min(script.find('\n', pos), script.size());
            std::string z = script.substr(pos, ende - pos);
            if (!z.empty() && z.back() == '\r')
                z.pop_back();
            s.zeile(std::move(z));
            pos = ende + 1;
        }
        s.zeile("");
    }
    fuss(in, s);
    return htmlSeiteSchreiben(in.basis / "Startseite.htm", s, in.sitzung.dialoge());
}

} // namespace

std::vector<Datum> frameworkWochen(Datum von, Datum bis)
{
    std::vector<Datum> wochen;
    const Datum ende = bis.nurTag();
    // Weeks start on von's day and every 7 days after it, while the start is not after bis, up to
    // kFrameworkWochen weeks. For example, bis on the 20th day after von gives starts at days 0, 7
    // and 14.
    for (Datum start = von.nurTag(); start <= ende && wochen.size() < kFrameworkWochen; start = start.plusTage(7))
        wochen.push_back(start);
    return wochen;
}

bool frameworkWochenSeiten(const FrameworkInhalt& in, const std::vector<Datum>& wochen)
{
    // With no weeks, nothing is written and the call counts as success.
    if (wochen.empty())
        return true;
    std::vector<std::unique_ptr<WochenLiga>> ligen;
    // Each league is prepared once and shared by all week pages.
    for (const FrameworkLiga& l : in.ligen)
        ligen.push_back(std::make_unique<WochenLiga>(l, in.basis));
    std::vector<HtmlEintrag> eintraege;
    for (std::size_t n = 0; n < wochen.size(); ++n)
        eintraege.emplace_back(wochenDatei(n), wochenText(wochen[n]));
    bool ok = true;
    for (std::size_t n = 0; n < wochen.size(); ++n)
        ok = wochenSeite(in, ligen, eintraege, n, wochen[n]) && ok;
    return ok;
}

bool frameworkTabellenSeiten(const FrameworkInhalt& in)
{
    const bool jeGruppe = in.daten.WochenJeGruppe == 1;
    // Tabellen.htm holds every league, split by group only when WochenJeGruppe is set. In that
    // case each group also gets its own Tabellen<g>.htm.
    bool ok = tabellenSeite(in, "Tabellen.htm", abschnitte(in.ligen, jeGruppe));
    if (jeGruppe)
        for (const Abschnitt& a : abschnitte(in.ligen, true))
            ok = tabellenSeite(in, "Tabellen" + std::to_string(a.gruppe) + ".htm", {a}) && ok;
    return ok;
}

bool frameworkRahmenSeiten(const FrameworkInhalt& in, const std::vector<Datum>& wochen, const std::string& script)
{
    // Navigation and start page are written before the frameset, so all three are attempted
    // whatever fails.
    const bool navi = naviSeite(in, wochen);
    const bool start = startSeite(in, script);
    return indexSeite(in) && navi && start;
}

} // namespace brax
