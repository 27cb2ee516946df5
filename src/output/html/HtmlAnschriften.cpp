/*
 * Writes one page Team/Anschriften<art>.htm for each address kind that has a caption, listing
 * every team with a name and that team's contact of this kind. PersHTML decides which parts
 * appear. htmlAnschriften collects the kinds, builds the shared drop-down entries and creates the
 * Team folder before seite writes each page.
 */
#include "output/html/HtmlAnschriften.h"

#include "core/LigaDaten.h"
#include "output/html/HtmlRahmen.h"
#include "teams/Kontakte.h"

#include <vector>

namespace brax {

PersFreigabe persFreigabe(int persHtml)
{
    // Three grants: true for 0 or 4, true for 0 or 3, and true unless 1. So 0 grants all three and
    // 1 grants none.
    return {persHtml == 0 || persHtml == 4, persHtml == 0 || persHtml == 3, persHtml != 1};
}

namespace {

std::size_t ix(int i)
{
    return static_cast<std::size_t>(i);
}

std::string datei(int art)
{
    return "Anschriften" + std::to_string(art) + ".htm";
}

std::string zelle(const std::string& inhalt)
{
    return "       <td class=\"TabelleFelder\">" + (inhalt.empty() ? std::string("&nbsp;") : inhalt) + "</td>";
}

// Joins the non-empty parts with line breaks.
void anhaengen(std::string& text, const std::string& teil)
{
    if (teil.empty())
        return;
    if (!text.empty())
        text += "<br>";
    text += teil;
}

template <std::size_t N>
void mitWert(std::string& text, const char* vor, const PStr<N>& wert)
{
    // Only a non-empty value is added, its prefix kept raw and the value escaped, for example "Tel
    // : 0123".
    if (!wert.leer())
        anhaengen(text, vor + htmlEscape(wert.text()));
}

std::string name(const Anschrift& a)
{
    // The space goes in only when both first name and surname are present; the joined name is
    // escaped as a whole.
    std::string n = a.Vorname.text();
    if (!n.empty() && !a.Name.leer())
        n += " ";
    return htmlEscape(n + a.Name.text());
}

void teamZeile(HtmlSeite& s, const LigaDaten& liga, int team, const Anschrift& a, PersFreigabe frei)
{
    // The name always appears; street and place only with the address grant. The same grants hold
    // for every row, so each row has the same number of cells. Team links get "../" because the
    // page lies in the Team subfolder.
    std::string anschrift = name(a);
    if (frei.anschrift) {
        mitWert(anschrift, "", a.Strasse);
        mitWert(anschrift, "", a.PlzOrt);
    }
    s.zeile("  <tr>");
    s.zeile(zelle(teamLink(liga, team, "../")));
    s.zeile(zelle(anschrift));
    if (frei.telefon) {
        std::string nummern;
        mitWert(nummern, "Tel : ", a.Telefon);
        mitWert(nummern, "Mobil : ", a.Mobil);
        mitWert(nummern, "Fax : ", a.Fax);
        mitWert(nummern, "Dienst : ", a.Dienst);
        s.zeile(zelle(nummern));
    }
    if (frei.email) {
        const std::string mail = htmlEscape(a.Email.text());
        s.zeile(zelle(a.Email.leer() ? "" : "Email : <a href=\"mailto:" + mail + "\">" + mail + "</a>"));
    }
    s.zeile("  </tr>");
}

void seite(HtmlKontext& k, int art, const std::vector<HtmlEintrag>& eintraege)
{
    const LigaDaten& liga = k.liga();
    const std::string titel = "Anschriften und Adressen - " + htmlEscape(liga.AnschriftArten[ix(art)].text());
    const bool mehrere = eintraege.size() > 1;
    HtmlSeite s;
    // The drop-down is passed only with more than one kind, and the closing </form> follows the
    // same condition.
    seitenAnfang(k, s, "../", titel, true, mehrere ? &eintraege : nullptr, datei(art));
    s.zeile("<div align=\"center\" class=\"Uberschrift\">" + titel + "</div>");
    s.zeile("<br>");
    s.zeile("<table border=\"1\" cellpadding=\"2\" cellspacing=\"0\" width=\"90%\" align=\"center\">");
    const PersFreigabe frei = persFreigabe(liga.PersHTML);
    // Teams with an empty name are skipped.
    for (int t = 1; t <= kTeams; ++t) {
        const TeamEintrag& team = liga.Teams[ix(t)];
        if (!team.Name.leer())
            teamZeile(s, liga, t, team.Anschriften[ix(art)], frei);
    }
    s.zeile("</table>");
    if (mehrere)
        s.zeile("</form>");
    fusszeile(k, s);
    k.schreiben(k.site / "Team" / datei(art), s);
}

}  // namespace

// Returns 0 when no address kind has a caption.
int ersteAnschriftenArt(const LigaDaten& liga)
{
    for (int art = 1; art <= kAdressArten; ++art)
        if (!liga.AnschriftArten[ix(art)].leer())
            return art;
    return 0;
}

void htmlAnschriften(HtmlKontext& k)
{
    const LigaDaten& liga = k.liga();
    std::vector<int> arten;
    std::vector<HtmlEintrag> eintraege;
    for (int art = 1; art <= kAdressArten; ++art) {
        const PStr<30>& caption = liga.AnschriftArten[ix(art)];
        if (caption.leer())
            continue;
        arten.push_back(art);
        eintraege.emplace_back(datei(art), htmlEscape(caption.text()));
    }
    std::error_code fehler;
    // Errors creating the Team folder are not reported here.
    std::filesystem::create_directories(k.site / "Team", fehler);
    for (int art : arten)
        seite(k, art, eintraege);
}

}  // namespace brax
