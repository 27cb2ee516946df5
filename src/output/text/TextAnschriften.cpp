/*
 * Writes the address directory as text: the league head, a heading naming either the complete
 * directory or one contact kind, the Staffelleiter's contact, then a block for each named team. A
 * team block holds its contacts of kinds 1 to 6, or only the chosen kind, followed by an Internet
 * line when set and the match-day line from spieltagZeile. Catalogue rows 3 to 8 choose kind zeile
 * - 2; any other row gives every kind.
 */
#include "output/text/TextAnschriften.h"

#include "core/Datum.h"
#include "core/LigaDaten.h"
#include "core/Sitzung.h"

namespace brax {

namespace {

constexpr const char* kEinzug = "    ";

// An empty value writes no line, so a missing number never leaves a bare "Tel: " prefix.
void zeileWennGesetzt(TextBlatt& blatt, const char* vor, const std::string& wert)
{
    if (!wert.empty())
        blatt.zeile(std::string(kEinzug) + vor + wert);
}

// Name, street, town and the numbers of one contact.
void anschriftBlock(TextBlatt& blatt, const Anschrift& a)
{
    std::string name = a.Vorname.text();
    // The blank goes in only when both first name and surname are present.
    if (!name.empty() && !a.Name.leer())
        name += " ";
    name += a.Name.text();
    zeileWennGesetzt(blatt, "", name);
    zeileWennGesetzt(blatt, "", a.Strasse.text());
    zeileWennGesetzt(blatt, "", a.PlzOrt.text());
    zeileWennGesetzt(blatt, "Tel: ", a.Telefon.text());
    zeileWennGesetzt(blatt, "Mobil: ", a.Mobil.text());
    zeileWennGesetzt(blatt, "Fax: ", a.Fax.text());
    zeileWennGesetzt(blatt, "Dienst: ", a.Dienst.text());
    zeileWennGesetzt(blatt, "Email: ", a.Email.text());
}

// A contact with only phone, fax or email set still counts as empty and is skipped.
bool leer(const Anschrift& a)
{
    return a.Name.leer() && a.Vorname.leer() && a.Strasse.leer() && a.PlzOrt.leer();
}

void teamBlock(TextBlatt& blatt, const LigaDaten& liga, int team, int nurArt)
{
    const TeamEintrag& t = liga.Teams[static_cast<std::size_t>(team)];
    blatt.schrift("Arial", 12, true);
    blatt.leer();
    blatt.zeile(textTeamName(liga, team));
    // Contact kinds are indexed 1 to 6; index 0 is never read.
    for (int k = 1; k <= 6; ++k) {
        if (nurArt != 0 && k != nurArt)
            continue;
        const Anschrift& a = t.Anschriften[static_cast<std::size_t>(k)];
        const PStr<30>& art = liga.AnschriftArten[static_cast<std::size_t>(k)];
        // Kinds without a label are skipped as well as empty contacts.
        if (art.leer() || leer(a))
            continue;
        // the complete directory names the kind above each contact
        if (nurArt == 0) {
            blatt.schrift("Courier New", 10, true);
            blatt.zeile(std::string(kEinzug) + art.text() + ":");
        }
        blatt.schrift("Courier New", 10);
        anschriftBlock(blatt, a);
    }
    blatt.schrift("Courier New", 10);
    if (!t.Internet.leer())
        blatt.zeile("    (Internet : " + t.Internet.text() + ")");
    blatt.zeile(std::string(kEinzug) + spieltagZeile(t));
}

}  // namespace

std::string spieltagZeile(const TeamEintrag& t)
{
    std::string s = "Spieltag : " + std::string(wochentagName(t.Spieltag)) + ", " + t.Zeit.text();
    // The second day counts from 1 (0 means none), the first from 0.
    if (t.Spieltag2 >= 1 && t.Spieltag2 <= 7)
        s += " (alternativ " + std::string(wochentagName(t.Spieltag2 - 1)) + ", " + t.Zeit2.text() + ")";
    return s + " - Ballfarbe " + t.Ballfarbe.text();
}

void textAnschriften(TextBlatt& blatt, const Sitzung& sitzung, int zeile)
{
    const LigaDaten& liga = sitzung.liga();
    // Example: row 3 gives kind 1 and row 8 gives kind 6; rows 1 and 2 give 0, meaning all kinds.
    const int art = zeile >= 3 && zeile <= 8 ? zeile - 2 : 0;
    ligaKopf(blatt, liga);
    blatt.schrift("Arial", 12, true);
    blatt.leer();
    blatt.zeile(art == 0 ? std::string("Komplettes Anschriftenverzeichnis")
                         : "Anschriftenverzeichnis - " + liga.AnschriftArten[static_cast<std::size_t>(art)].text());
    blatt.leer();
    blatt.schrift("Courier New", 10, true);
    blatt.zeile("    Staffelleiter ");
    blatt.schrift("Courier New", 10);
    anschriftBlock(blatt, liga.Staffelleiter);
    // Teams are indexed 1 to kTeams; slots without a name are skipped.
    for (int t = 1; t <= kTeams; ++t)
        if (!liga.Teams[static_cast<std::size_t>(t)].Name.leer())
            teamBlock(blatt, liga, t, art);
}

}  // namespace brax
