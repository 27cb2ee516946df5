/*
 * Writes the frame site's shell and the league info page. index.htm holds three frames: the
 * Top.htm banner, the Navi.htm links and Start.htm in the Main frame. Allgemein.htm shows the
 * league manager's contact, the game system and an optional further link. htmlNavFrame writes the
 * team overview pages when chosen, then the four frame pages, then the info page when chosen. It
 * sets letzteSeite to index.htm at the very end.
 */
#include "output/html/HtmlNavigation.h"

#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "output/html/HtmlRahmen.h"
#include "output/html/HtmlUbersicht.h"
#include "output/html/HtmlWahl.h"

#include <array>

namespace brax {

namespace {

std::string regionLiga(const LigaDaten& liga)
{
    // Escaped once here and used both as the page title and as the banner text.
    return htmlEscape(liga.Region.text() + " - " + liga.Liga.text());
}

void navi(HtmlKontext& k)
{
    HtmlSeite s;
    s.zeile("<HTML>");
    s.zeile("  <link rel=stylesheet type=\"text/css\" href=\"Style.css\">");
    s.zeile("  <STYLE type=text/css>");
    s.zeile("\tA:link {color:Red; font-weight: bold; text-decoration:underline; font-family:arial;}");
    s.zeile("\tA:visited {color:Red; font-weight: bold; text-decoration:underline; font-family:arial;}");
    s.zeile("\tA:hover {color:blue; font-weight: bold; text-decoration:none; font-family:arial;}");
    s.zeile("      .Normal {font-size: 11pt; font-family:arial;}");
    s.zeile("  </STYLE>");
    s.zeile("");
    s.zeile(" <Head>");
    s.zeile("\t<meta charset=\"utf-8\">");
    s.zeile("\t<TITLE>Navigation</TITLE>");
    s.zeile("</Head>");
    s.zeile("");
    s.zeile("<BODY class=\"MainFrame\" topmargin=\"4\">");
    s.zeile("<div align=\"center\" class=\"normal\">");
    // Each link appears only when choice (art, zeile) is on in k.auswahl.
    struct Link {
        int art;
        int zeile;
        const char* datei;
        const char* text;
    };
    static constexpr std::array<Link, 11> links{{
        {7, 1, "Allgemein.htm", "Allgemein"},
        {4, 8, "Team/Ubersicht.htm", "Aufstellung"},
        {7, 4, "Vereine.htm", "Vereine"},
        {7, 3, "Spielplan.htm", "Spielplan"},
        {7, 2, "Tabelle.htm", "Tabelle"},
        {7, 5, "Einzel.htm", "Einzel"},
        {7, 6, "Doppel.htm", "Doppel"},
        {7, 7, "Besten4.htm", "Top4"},
        {7, 8, "Letzten4.htm", "Last4"},
        {7, 9, "Kreuz.htm", "Matrix"},
        {7, 10, "Sonst.htm", "Sonst"},
    }};
    // Links are written in array order, not in zeile order.
    for (const Link& l : links)
        if (k.auswahl(l.art, l.zeile))
            s.zeile(std::string("<a href=\"") + l.datei + "\" target=\"Main\">" + l.text + "</a>");
    s.zeile("</div>");
    s.zeile("");
    s.zeile("</BODY>");
    s.zeile("</HTML>");
    k.schreiben(k.site / "Navi.htm", s);
}

void top(HtmlKontext& k)
{
    HtmlSeite s;
    kopfOhneScript(s, "", regionLiga(k.liga()));
    s.zeile("");
    s.zeile("<body Class=\"TopFrame\">");
    s.zeile("<div align=\"center\" class=\"Uberschrift2\">" + regionLiga(k.liga()) + "</div>");
    s.zeile("</body>");
    s.zeile("</html>");
    k.schreiben(k.site / "Top.htm", s);
}

void start(HtmlKontext& k)
{
    const LigaDaten& liga = k.liga();
    HtmlSeite s;
    kopfMitScript(k, s, "", "Startseite");
    s.zeile("<STYLE type=text/css>");
    s.zeile("A:link {color:Black; font-weight: bold; text-decoration:underline; font-family:arial;}");
    s.zeile("A:visited {color:Black; font-weight: bold; text-decoration:underline; font-family:arial;}");
    s.zeile("A:hover {color:blue; font-weight: bold; text-decoration:none; font-family:arial;}");
    s.zeile("</STYLE>");
    s.zeile("");
    s.zeile("<body class=\"MainFrame\">");
    s.zeile("<br>");
    s.zeile("<DIV style=\"text-align:center; font-size: 17pt; font-family:arial; font-weight: bold;\">");
    s.zeile(htmlEscape(liga.Region.text()));
    s.zeile("<br>");
    s.zeile("<br>");
    // Saison n is shown as "n/n+1".
    s.zeile(htmlEscape(liga.Liga.text()) + " " + std::to_string(liga.Saison) + "/" + std::to_string(liga.Saison + 1));
    s.zeile("</div>");
    s.zeile("<div align=\"center\">");
    s.zeile("<br>");
    s.zeile("<br>");
    s.zeile("<table class=\"Titel\" width=\"350\" height=\"80\" border=\"1\">");
    s.zeile("<tr><td width=\"350\" height=\"80\" class=\"TabelleTop\">");
    s.zeile("<font color=\"Black\">Diese Statistiken wurden erstellt mit :<br><br>");
    s.zeile(std::string("<a href=\"http://") + kHerstellerSeite + "\" target=\"_blank\">Braxmoor</a>");
    s.zeile("</font>");
    s.zeile("</td></tr>");
    s.zeile("</table>");
    s.zeile("</div>");
    s.zeile("</body>");
    s.zeile("</html>");
    k.schreiben(k.site / "Start.htm", s);
}

void index(HtmlKontext& k)
{
    const LigaDaten& liga = k.liga();
    HtmlSeite s;
    s.zeile("<HTML>");
    s.zeile("<Head>");
    s.zeile("<meta charset=\"utf-8\">");
    s.zeile("<TITLE>" + regionLiga(liga) + "</TITLE>");
    s.zeile("   <meta name=\"author\" content=\"VRDX / " + htmlEscape(liga.Region.text()) + "\">");
    s.zeile("   <meta name=\"keywords\" content=\"Tischtennis, Sport, Liga, Verwaltung\">");
    s.zeile("   <meta name=\"keywords\" lang=\"de\" content=\"Tischtennis, Sport, Liga, Verwaltung\">");
    s.zeile("</Head>");
    s.zeile("");
    // The banner row is 40 pixels high and the navigation row 30; the main frame gets the rest.
    s.zeile("<frameset rows=\"40,30,*\" border=0 frameborder=0 framespacing=0>");
    s.zeile("    <frame src=\"Top.htm\" name=\"Top\" frameborder=\"0\" framespacing=\"0\" noresize scrolling=\"no\">");
    s.zeile(
        "    <frame src=\"Navi.htm\" name=\"Navi\" frameborder=\"0\" framespacing=\"0\" noresize scrolling=\"no\">");
    s.zeile("    <frame src=\"Start.htm\" name=\"Main\" frameborder=\"0\" framespacing=\"0\" noresize>");
    s.zeile("</frameset>");
    s.zeile("<BODY>");
    s.zeile("Ihr Browser unterstützt leider keine Frames");
    s.zeile("");
    s.zeile("</BODY>");
    s.zeile("</HTML>");
    k.schreiben(k.site / "index.htm", s);
}

void allgemein(HtmlKontext& k)
{
    const LigaDaten& liga = k.liga();
    const Anschrift& sl = liga.Staffelleiter;
    // PersHTML levels: address at 0 or 4, phone numbers at 0 or 3, email at every level but 1.
    const int pers = liga.PersHTML;
    HtmlSeite s;
    kopfMitScript(k, s, "", "Allgemein");
    s.zeile("<body class=\"MainFrame\">");
    s.zeile("  <div align=\"center\" class=\"Uberschrift\">Allgemeines zur Liga</div>");
    s.zeile("  <br>");
    s.zeile("  <table border=\"1\" cellpadding=\"2\" cellspacing=\"0\" class=\"TabelleGros\">");
    s.zeile("  <tr><td colspan=\"2\" class=\"TabelleTop\">Staffelleiter</td></tr>");
    std::string links = htmlEscape(sl.Vorname.text() + " " + sl.Name.text()) + "<br>";
    // At other levels, only the name is shown in the left cell.
    if (pers == 0 || pers == 4)
        links += htmlEscape(sl.Strasse.text()) + "<br>" + htmlEscape(sl.PlzOrt.text());
    std::string rechts = "&nbsp;";
    if (pers == 0 || pers == 3)
        rechts = "Tel. : " + htmlEscape(sl.Telefon.text()) + "<br>Fax : " + htmlEscape(sl.Fax.text())
                 + "<br>Mobil : " + htmlEscape(sl.Mobil.text()) + "<br>Dienst : " + htmlEscape(sl.Dienst.text());
    s.zeile("  <tr><td class=\"TabelleFelder\">" + links + "</td><td class=\"TabelleFelder\">" + rechts + "</td></tr>");
    if (pers != 1) {
        const std::string mail = htmlEscape(sl.Email.text());
        s.zeile("  <tr><td colspan=\"2\" class=\"TabelleFelder\">Email : <a href=\"mailto:" + mail + "\">" + mail
                + "</a></td></tr>");
    }
    s.zeile("  </table>");
    const int system = liga.SpielSystem;
    // Only system numbers 1..20 are looked up in the catalogue; any other value leaves the system
    // table out.
    if (system >= 1 && system <= 20) {
        const SystemEintrag& e = k.sitzung.katalog.Eintraege[static_cast<std::size_t>(system)];
        s.zeile("  <table border=\"1\" cellpadding=\"2\" cellspacing=\"0\" class=\"TabelleGros\">");
        s.zeile("  <tr><td class=\"TabelleTop\">Spielsystem</td></tr>");
        s.zeile("  <tr><td class=\"TabelleFelder\">" + htmlEscape(e.Name.text()) + "<br>"
                + htmlEscape(e.Kurzform.text()) + "</td></tr>");
        s.zeile("  </table>");
    }
    if (liga.HTMLLink == 1) {
        s.zeile("  <table border=\"1\" cellpadding=\"2\" cellspacing=\"0\" class=\"TabelleGros\">");
        s.zeile("  <tr><td class=\"TabelleTop\">Weitere Informationen zur Staffel :</td></tr>");
        s.zeile("  <tr><td class=\"TabelleFelder\"><a href=\"http://" + htmlEscape(liga.HTMLLinkAdresse.text())
                + "\" target=\"_blank\">" + htmlEscape(liga.HTMLLinkBezeichnung.text()) + "</a></td></tr>");
        s.zeile("  </table>");
    }
    fusszeile(k, s);
    k.schreiben(k.site / "Allgemein.htm", s);
}

}  // namespace

void htmlNavFrame(HtmlKontext& k)
{
    // Navi.htm links "Aufstellung" to Team/Ubersicht.htm.
    if (k.auswahl(html::kTeamUebersicht))
        for (int half = 0; half <= 2; ++half)
            htmlUbersicht(k, half);
    navi(k);
    top(k);
    start(k);
    index(k);
    if (k.auswahl(html::kFrameAllgemein))
        allgemein(k);
    // Set after every page is written, so index.htm is the page shown.
    k.letzteSeite = k.site / "index.htm";
}

}  // namespace brax
