/*
 * Holds what every page writer shares: the run context's league access, selection test, progress
 * callback and error-collecting write, plus the pieces that frame a page. A page is built in
 * order: seitenAnfang or kopfMitScript opens head and body, the writer adds its content, fusszeile
 * closes body and html, and HtmlKontext::schreiben writes the result. teamLabelLang, teamLabelKurz
 * and teamLink turn a team slot into escaped label text or a link to Team/nn.htm, and give an
 * empty string for slots outside 1..kTeams.
 */
#include "output/html/HtmlRahmen.h"

#include "core/EigenesSkript.h"
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "core/TeamAnzeige.h"
#include "core/Text.h"

#include <fstream>

namespace brax {

const LigaDaten& HtmlKontext::liga() const
{
    return sitzung.liga();
}

bool HtmlKontext::auswahl(int art, int zeile) const
{
    // The first index is shifted by one, so art 0 reads HTMLAuswahl[1]; only the value 1 counts as
    // on.
    return liga().HTMLAuswahl[static_cast<std::size_t>(art + 1)][static_cast<std::size_t>(zeile)] == 1;
}

void HtmlKontext::schritt(int position, int maximum) const
{
    // An empty callback simply skips progress reporting.
    if (fortschritt)
        fortschritt(position, maximum);
}

void HtmlKontext::schreiben(const std::filesystem::path& pfad, const HtmlSeite& seite) const
{
    // A failed write is recorded with its path and reason, and the run goes on.
    if (const Ergebnis<void> geschrieben = htmlSeiteSchreiben(pfad, seite); !geschrieben)
        fehler.fehlschlag(pfad, geschrieben.grund());
}

void kopfOhneScript(HtmlSeite& seite, const std::string& prefix, const std::string& titel)
{
    seite.zeile("<HTML>");
    seite.zeile("  <link rel=stylesheet type=\"text/css\" href=\"" + prefix + "Style.css\">");
    seite.zeile("<head>");
    // The pages are UTF-8 whatever the server announces.
    seite.zeile("<meta charset=\"utf-8\">");
    seite.zeile("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">");
    seite.zeile("<Title>" + titel + "</Title>");
    seite.zeile("</head>");
}

namespace {

std::vector<std::string> scriptZeilen(const HtmlKontext& k)
{
    const LigaDaten& liga = k.liga();
    // Returns nothing when scripts are off, and an empty list when the file cannot be read.
    if (liga.HTMLScript != 1)
        return {};
    return eigenesSkriptLesen(k.sitzung.ordner.FilesPfad, liga.Kurzname.text()).value_or(std::vector<std::string>{});
}

}  // namespace

void kopfMitScript(const HtmlKontext& k, HtmlSeite& seite, const std::string& prefix, const std::string& titel)
{
    kopfOhneScript(seite, prefix, titel);
    const LigaDaten& liga = k.liga();
    if (liga.HTMLScript != 1)
        return;
    const std::string kurzname = liga.Kurzname.text();
    const auto pfad = eigenesSkriptPfad(k.sitzung.ordner.FilesPfad, kurzname);
    std::error_code fehler;
    // The short name becomes part of a file path, so a name not usable as a file name, or a path
    // that is not a regular file, leaves the head without script.
    if (!taugtAlsDateiname(kurzname) || !std::filesystem::is_regular_file(pfad, fehler))
        return;
    seite.zeile("");
    seite.zeile("<!-- Eingebettetes Benutzer-Script aus BRAX -->");
    // The lines are embedded as read, between two blank lines.
    for (std::string& z : scriptZeilen(k))
        seite.zeile(std::move(z));
    seite.zeile("");
}

void navigationsScript(HtmlSeite& seite)
{
    seite.zeile("<SCRIPT LANGUAGE=\"javaScript\">");
    seite.zeile("<!--");
    seite.zeile("function Go(x)");
    seite.zeile("  { document.location.href = x; }");
    seite.zeile("//-->");
    seite.zeile("</SCRIPT>");
}

void dropDown(HtmlSeite& seite, const std::vector<HtmlEintrag>& eintraege, const std::string& aktuell)
{
    seite.zeile("<form>");
    seite.zeile("<div align=\"right\">");
    seite.zeile("   <select name=\"Auswahl\" size=1 "
                "onchange=\"Go(this.form.Auswahl.options[this.form.Auswahl.options.selectedIndex].value)\">");
    for (const auto& [datei, label] : eintraege)
        seite.zeile("       <option value=\"" + datei + "\"" + (datei == aktuell ? " Selected" : "") + ">" + label);
    seite.zeile("  </select>");
    seite.zeile("</div>");
}

void zurueckLink(HtmlSeite& seite)
{
    seite.zeile("<div class=\"klein\"><a href=\"JavaScript:history.back();\"><- Zur&uuml;ck</a></div>");
}

void seitenAnfang(const HtmlKontext& k, HtmlSeite& seite, const std::string& prefix, const std::string& titel,
    bool zurueck, const std::vector<HtmlEintrag>* auswahl, const std::string& aktuell)
{
    kopfMitScript(k, seite, prefix, titel);
    // The script defines Go, which the drop-down's onchange calls, so both are written only
    // together.
    if (auswahl)
        navigationsScript(seite);
    seite.zeile("<body class=\"MainFrame\">");
    if (zurueck)
        zurueckLink(seite);
    if (auswahl)
        dropDown(seite, *auswahl, aktuell);
}

void fusszeile(const HtmlKontext& k, HtmlSeite& seite)
{
    const Anschrift& sl = k.liga().Staffelleiter;
    std::string leiter = htmlEscape(sl.Vorname.text() + " " + sl.Name.text());
    // The name is escaped and becomes a mailto link only when an e-mail address is stored.
    if (!sl.Email.leer())
        leiter = "<a href=\"mailto:" + htmlEscape(sl.Email.text()) + "\">" + leiter + "</a>";
    seite.zeile("<br>");
    seite.zeile("<div align=\"right\" class=\"kleinBold\">");
    seite.zeile("Stand vom " + k.sitzung.jetzt().text() + " (" + leiter + ")<br>");
    seite.zeile(std::string("Statistiken erstellt mit <a href=\"http://") + kHerstellerSeite
                + "\" target=_Blank><font color=\"red\">BRAX</Font></a>");
    seite.zeile("</div>");
    seite.zeile("</body>");
    seite.zeile("</html>");
}

namespace {

std::string mitNummer(const std::string& name, const TeamEintrag& t, int nummerierung)
{
    // A TeamNr of 1 or less is passed to teamNumeral as 0.
    return htmlEscape(name + " " + teamNumeral(t.TeamNr > 1 ? t.TeamNr : 0, nummerierung));
}

}  // namespace

std::string teamLabelLang(const LigaDaten& liga, int team)
{
    // A fixture may lack its guest (or hold a damaged slot number): no team, no label.
    if (team < 1 || team > kTeams)
        return {};
    const TeamEintrag& t = liga.Teams[static_cast<std::size_t>(team)];
    // A team without a long name still needs a readable link text.
    return mitNummer(t.NameLang.leer() ? t.Name.text() : t.NameLang.text(), t, liga.Nummerierung);
}

std::string teamLabelKurz(const LigaDaten& liga, int team)
{
    if (team < 1 || team > kTeams)
        return {};
    const TeamEintrag& t = liga.Teams[static_cast<std::size_t>(team)];
    return mitNummer(t.Name.text(), t, liga.Nummerierung);
}

std::string teamLink(const LigaDaten& liga, int team, const std::string& prefix)
{
    if (team < 1 || team > kTeams)
        return {};
    // Team/ plus the two-digit slot number, so slot 3 gives Team/03.htm; prefix "../" reaches it
    // from sub-folders.
    return "<a href=\"" + prefix + "Team/" + htmlNummer2(team) + ".htm\">" + teamLabelLang(liga, team) + "</a>";
}

}  // namespace brax
