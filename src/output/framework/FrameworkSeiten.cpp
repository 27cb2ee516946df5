/*
 * Writes the frameset's own pages (index.htm, Navi.htm and Startseite.htm) into the HTML base
 * folder, and provides the pieces the overview pages share: league sections by group, league
 * folder links, week file names and the footer. frameworkRahmenSeiten writes all three pages even
 * when one fails; each failure goes into in.fehler through rahmenSeiteSchreiben. Sections hold
 * pointers into in.ligen, so that vector must outlive them. League links lead to the folder named
 * by the percent-encoded Kurzname.
 */
#include "output/framework/FrameworkSeiten.h"

#include "output/html/HtmlRahmen.h"
#include "stats/Statistik.h"

#include <algorithm>
#include <cctype>

namespace brax {

namespace {

// Records a failed write with its path and reason in in.fehler and returns the success, so callers
// can combine the results of several pages.
bool rahmenSeiteSchreiben(const FrameworkInhalt& in, const std::filesystem::path& pfad, const HtmlSeite& s)
{
    const Ergebnis<void> geschrieben = htmlSeiteSchreiben(pfad, s);
    if (!geschrieben)
        in.fehler.fehlschlag(pfad, geschrieben.grund());
    return static_cast<bool>(geschrieben);
}

// A folder name as one segment of a link: all but "A-Za-z0-9-._~" percent-encoded.
std::string urlTeil(std::string_view name)
{
    // Each byte outside the unreserved set becomes '%' plus two upper-case hex digits: a space
    // (0x20) gives "%20", so "Bezirk 2025" becomes "Bezirk%202025". A multi-byte character is
    // encoded byte by byte.
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string aus;
    for (const unsigned char c : name) {
        const bool frei = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'
                          || c == '.' || c == '_' || c == '~';
        if (frei) {
            aus += static_cast<char>(c);
        } else {
            aus += '%';
            // c is unsigned char, so c >> 4 (the high nibble) and c & 15 (the low nibble) both
            // index 0..15 of hex.
            aus += hex[c >> 4];
            aus += hex[c & 15];
        }
    }
    return aus;
}

int gruppeVon(const FrameworkLiga& l)
{
    // A group outside 1..kFrameworkGruppen counts as group 1, so such a league still appears in a
    // section instead of vanishing.
    return l.gruppe >= 1 && l.gruppe <= kFrameworkGruppen ? l.gruppe : 1;
}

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
    // The frame names "Framework" and "FrameworkMain" must match the target attributes used by
    // naviLink and the league links in Navi.htm; the navigation column is a fixed 133 pixels.
    s.zeile("<frameset cols=\"133,*\" border=0 frameborder=0 framespacing=0>");
    s.zeile("    <frame src=\"Navi.htm\" name=\"Framework\" frameborder=\"0\" framespacing=\"0\" noresize>");
    s.zeile("    <frame src=\"Startseite.htm\" name=\"FrameworkMain\" frameborder=\"0\" framespacing=\"0\" noresize>");
    s.zeile("</frameset>");
    s.zeile("<BODY>");
    s.zeile("Ihr Browser unterstützt leider keine Frames");
    s.zeile("");
    s.zeile("</BODY>");
    s.zeile("</HTML>");
    return rahmenSeiteSchreiben(in, in.basis / "index.htm", s);
}

// The week to open from the navigation: today's, or the nearest end of the range.
std::size_t aktuelleWoche(const std::vector<Datum>& wochen, Datum heute)
{
    // Walks forward while the next week's start is not after today, which assumes wochen is
    // ascending. With starts 1, 8 and 15 Sep and today 10 Sep, n stops at 1 (Week2.htm). Before
    // the first start the result is 0, and after the last start it is the last index. An empty
    // vector also gives 0.
    std::size_t n = 0;
    while (n + 1 < wochen.size() && wochen[n + 1] <= heute)
        ++n;
    return n;
}

// Only web addresses lead out of the navigation; anything else is read as a host name.
std::string webAdresse(const std::string& adresse)
{
    std::string klein = adresse;
    std::ranges::transform(klein, klein.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const bool mitSchema = klein.starts_with("http://") || klein.starts_with("https://");
    return htmlEscape(mitSchema ? adresse : "http://" + adresse);
}

void naviLink(HtmlSeite& s, const std::string& ziel, const std::string& text)
{
    // ziel and text go into the tag exactly as passed, and the link opens in the main frame.
    s.zeile("<a href=\"" + ziel + "\" target=\"FrameworkMain\">" + text + "</a><br>");
}

// The home page and the e-mail address, each when switched on and given.
void naviAdressen(HtmlSeite& s, const FrameworkDaten& d)
{
    // Each link needs its switch to be exactly 1 and a non-empty address; when the title is empty,
    // the address is shown instead. target="_top" leaves the frameset.
    if (d.HomeLinkAn == 1 && !d.HomeAdresse.leer()) {
        const std::string titel = d.HomeTitel.leer() ? d.HomeAdresse.text() : d.HomeTitel.text();
        s.zeile("<br>");
        s.zeile(
            "<a href=\"" + webAdresse(d.HomeAdresse.text()) + "\" target=\"_top\">" + htmlEscape(titel) + "</a><br>");
    }
    if (d.EmailAn == 1 && !d.EmailAdresse.leer()) {
        const std::string titel = d.EmailTitel.leer() ? d.EmailAdresse.text() : d.EmailTitel.text();
        s.zeile("<br>");
        s.zeile("<a href=\"mailto:" + htmlEscape(d.EmailAdresse.text()) + "\">" + htmlEscape(titel) + "</a><br>");
    }
}

bool naviSeite(const FrameworkInhalt& in, const std::vector<Datum>& wochen)
{
    HtmlSeite s;
    kopfOhneScript(s, "", "Navigation");
    s.zeile("<body class=\"MainFrame\" topmargin=\"4\">");
    s.zeile("<div class=\"normal\">");
    naviLink(s, "Startseite.htm", "Startseite");
    // The navigation always groups by group, whatever WochenJeGruppe says; a group heading appears
    // only when more than one group is in use.
    const auto teile = frameworkAbschnitte(in.ligen, true);
    for (const FrameworkAbschnitt& a : teile) {
        s.zeile("<br>");
        if (teile.size() > 1)
            s.zeile("<div class=\"NormalFett\">Gruppe " + std::to_string(a.gruppe) + "</div>");
        for (const FrameworkLiga* l : a.ligen)
            s.zeile(frameworkLigaLink(*l, " target=\"FrameworkMain\"") + "<br>");
    }
    s.zeile("<br>");
    if (!wochen.empty())
        naviLink(s, frameworkWochenDatei(aktuelleWoche(wochen, in.sitzung.jetzt().nurTag())), "Wochenübersicht");
    naviLink(s, "Tabellen.htm", "Tabellen");
    // teile was built per group, so these Tabellen<g>.htm names match the per-group pages that
    // frameworkTabellenSeiten writes when WochenJeGruppe is 1.
    if (in.daten.WochenJeGruppe == 1)
        for (const FrameworkAbschnitt& a : teile)
            naviLink(s, "Tabellen" + std::to_string(a.gruppe) + ".htm", "Tabellen Gruppe " + std::to_string(a.gruppe));
    naviAdressen(s, in.daten);
    s.zeile("</div>");
    s.zeile("</body>");
    s.zeile("</html>");
    return rahmenSeiteSchreiben(in, in.basis / "Navi.htm", s);
}

bool startSeite(const FrameworkInhalt& in, const std::string& script)
{
    // The title is escaped once and used both for the head and for the visible heading.
    const std::string titel = htmlEscape(in.daten.Titel.text());
    HtmlSeite s;
    kopfOhneScript(s, "", titel);
    s.zeile("<body class=\"MainFrame\">");
    s.zeile("<br>");
    s.zeile("<div align=\"center\" class=\"Uberschrift\">" + titel + "</div>");
    if (!script.empty()) {
        s.zeile("");
        s.zeile("<!-- Eingebettetes Benutzer-Script aus BRAX -->");
        // Splits the script at '\n' and inserts each line raw, dropping a trailing '\r', so
        // "a\r\nb" gives the lines "a" and "b". When there is no further '\n', find returns npos,
        // which min limits to size. A final '\n' ends the loop without adding an empty line.
        for (std::size_t pos = 0; pos < script.size();) {
            const std::size_t ende = std::min(script.find('\n', pos), script.size());
            std::string z = script.substr(pos, ende - pos);
            if (!z.empty() && z.back() == '\r')
                z.pop_back();
            s.zeile(std::move(z));
            pos = ende + 1;
        }
        s.zeile("");
    }
    frameworkFuss(in, s);
    return rahmenSeiteSchreiben(in, in.basis / "Startseite.htm", s);
}

}  // namespace

// With jeGruppe false there is a single pass (g 0) that holds every league. With jeGruppe true,
// groups 1..kFrameworkGruppen are scanned and empty ones are dropped. For example, leagues in
// groups 2, 2 and 5 give sections 2 (two leagues) and 5 (one league), each in row order.
std::vector<FrameworkAbschnitt> frameworkAbschnitte(const std::vector<FrameworkLiga>& ligen, bool jeGruppe)
{
    std::vector<FrameworkAbschnitt> alle;
    for (int g = jeGruppe ? 1 : 0; g <= (jeGruppe ? kFrameworkGruppen : 0); ++g) {
        FrameworkAbschnitt a{g, {}};
        for (const FrameworkLiga& l : ligen)
            if (g == 0 || gruppeVon(l) == g)
                a.ligen.push_back(&l);
        if (!a.ligen.empty())
            alle.push_back(std::move(a));
    }
    return alle;
}

std::string frameworkOrdner(const FrameworkLiga& liga)
{
    // The trailing '/' lets callers append a file name, for example "index.htm", directly.
    return urlTeil(liga.sitzung->liga().Kurzname.text()) + "/";
}

std::string frameworkLigaLink(const FrameworkLiga& liga, const std::string& attribute)
{
    // The link name is escaped, while attribute is inserted raw after the href.
    return "<a href=\"" + frameworkOrdner(liga) + "index.htm\"" + attribute + ">" + htmlEscape(liga.linkName) + "</a>";
}

std::string frameworkWochenDatei(std::size_t n)
{
    // n is zero-based, so 0 gives "Week1.htm".
    return "Week" + std::to_string(n + 1) + ".htm";
}

void frameworkFuss(const FrameworkInhalt& in, HtmlSeite& s)
{
    // The frame has no league of its own, so the footer comes from the first league's session;
    // with no leagues, the program's session is used. A fresh Statistik is built just for this
    // context.
    Sitzung& quelle = in.ligen.empty() ? in.sitzung : *in.ligen.front().sitzung;
    Statistik statistik(quelle);
    const HtmlKontext k{quelle, statistik, in.basis, {}, {}};
    fusszeile(k, s);
}

bool frameworkRahmenSeiten(const FrameworkInhalt& in, const std::vector<Datum>& wochen, const std::string& script)
{
    // Navi.htm and Startseite.htm are written into variables first, so a failing page does not
    // short-circuit the writing of the others; index.htm is then written regardless.
    const bool navi = naviSeite(in, wochen);
    const bool start = startSeite(in, script);
    return indexSeite(in) && navi && start;
}

}  // namespace brax
