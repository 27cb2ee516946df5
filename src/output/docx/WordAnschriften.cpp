/*
 * Writes the address directory. It starts with the Staffelleiter's address, then gives each named
 * team a bold name line, a one-row table with one column per contact kind, an optional internet
 * line and spieltagZeile. wordAnschriften takes one contact kind or all of them from its `zeile`
 * argument and passes the same kind list to teamBlock for every team.
 */
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "output/docx/WordSchreiber.h"
#include "output/text/TextAnschriften.h"

namespace brax {

namespace {

void zeileWennGesetzt(std::string& text, const char* vor, const std::string& wert)
{
    // Empty values add nothing, and a line feed goes in only after an earlier line, so the text
    // never starts or ends with a blank line.
    if (wert.empty())
        return;
    if (!text.empty())
        text += "\n";
    text += vor + wert;
}

// The contact kinds listed: one, or every kind up to the last with a caption.
std::vector<int> arten(const LigaDaten& liga, int nurArt)
{
    if (nurArt != 0)
        return {nurArt};
    // Kinds 1 to 6 with an empty caption are skipped: captions set for 1, 2 and 4 give {1, 2, 4}.
    int letzte = 0;
    for (int a = 1; a <= 6; ++a)
        if (!liga.AnschriftArten[static_cast<std::size_t>(a)].leer())
            letzte = a;
    std::vector<int> liste;
    for (int a = 1; a <= letzte; ++a)
        if (!liga.AnschriftArten[static_cast<std::size_t>(a)].leer())
            liste.push_back(a);
    return liste;
}

void teamBlock(WordKontext& k, int team, const std::vector<int>& liste)
{
    const LigaDaten& liga = k.liga();
    const TeamEintrag& t = liga.Teams[static_cast<std::size_t>(team)];
    k.doc.schrift("Arial", 11, true);
    k.doc.zeile(wordTeamName(liga, team));
    k.doc.schrift("Arial", 10);
    if (!liste.empty()) {
        // The 480 points are split evenly: three kinds give three columns of 160 points each.
        const double breite = 480.0 / static_cast<double>(liste.size());
        std::vector<WordSpalte> spalten(liste.size(), WordSpalte{breite});
        std::vector<WordKopfZelle> kopf;
        std::vector<std::string> kontakte;
        for (const int a : liste) {
            kopf.push_back({liga.AnschriftArten[static_cast<std::size_t>(a)].text()});
            kontakte.push_back(wordAnschriftText(t.Anschriften[static_cast<std::size_t>(a)]));
        }
        // The captions form the header row, and one data row follows with each contact's
        // multi-line text.
        WordTabellenSchreiber tabelle(k.doc, spalten, kopf);
        tabelle.zeile(kontakte);
    }
    if (!t.Internet.leer())
        k.doc.zeile("    (Internet : " + t.Internet.text() + ")");
    k.doc.zeile(spieltagZeile(t));
    k.doc.absatz();
}

}  // namespace

std::string wordAnschriftText(const Anschrift& a)
{
    std::string name = a.Vorname.text();
    // The blank goes in only when both first name and surname are present.
    if (!name.empty() && !a.Name.leer())
        name += " ";
    name += a.Name.text();
    std::string text;
    zeileWennGesetzt(text, "", name);
    zeileWennGesetzt(text, "", a.Strasse.text());
    zeileWennGesetzt(text, "", a.PlzOrt.text());
    zeileWennGesetzt(text, "Tel. : ", a.Telefon.text());
    zeileWennGesetzt(text, "Mobil : ", a.Mobil.text());
    zeileWennGesetzt(text, "Fax : ", a.Fax.text());
    zeileWennGesetzt(text, "Dienst : ", a.Dienst.text());
    zeileWennGesetzt(text, "Email : ", a.Email.text());
    return text;
}

void wordAnschriften(WordKontext& k, int zeile)
{
    const LigaDaten& liga = k.liga();
    // zeile 3 to 8 selects kind 1 to 6, so zeile 5 gives kind 3; any other value lists all kinds.
    const int nurArt = zeile >= 3 && zeile <= 8 ? zeile - 2 : 0;
    wordTitel(k.doc, nurArt == 0
                         ? std::string("Komplettes Anschriftenverzeichnis")
                         : "Anschriftenverzeichnis - " + liga.AnschriftArten[static_cast<std::size_t>(nurArt)].text());
    k.doc.absatz();
    k.doc.schrift("Arial", 11, true);
    k.doc.zeile("Staffelleiter");
    k.doc.schrift("Arial", 10);
    k.doc.zeile(wordAnschriftText(liga.Staffelleiter));
    k.doc.absatz();
    const std::vector<int> liste = arten(liga, nurArt);
    // Teams with an empty name are skipped.
    for (int t = 1; t <= kTeams; ++t)
        if (!liga.Teams[static_cast<std::size_t>(t)].Name.leer())
            teamBlock(k, t, liste);
}

}  // namespace brax
