/*
 * Writes a letter from the Staffelleiter asking one side of a fixture to pay the rescheduling fee.
 * wordGebuehrenbrief first checks that the chosen side has a team and picks the addressee among
 * that team's contacts. It then writes, in this order: the sender table, the sender line and
 * address, the title and request, the fixture table, the closing, the legal notice and the bank
 * table. The helpers name, kontaktZeilen, absender and spielTabelle only format their parts and
 * write into k.doc at the point where they are called, so moving a call moves that part in the
 * letter.
 */
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "core/TeamAnzeige.h"
#include "output/docx/WordSchreiber.h"

namespace brax {

namespace {

// Team contacts keep the whole name in Name; a first name stands before it
// only when one was imported.
std::string name(const Anschrift& a)
{
    const std::string vorname = a.Vorname.text();
    // The first name goes before the name only when it is non-empty, so no stray leading space
    // appears.
    return vorname.empty() ? a.Name.text() : vorname + " " + a.Name.text();
}

// The phone, fax and mail lines of the sender; mobile and office numbers only
// while fewer than three lines stand.
std::string kontaktZeilen(const Anschrift& a)
{
    std::vector<std::string> zeilen;
    // A line is added only when its value is non-empty, and lines marked nurBisDrei only while
    // fewer than three stand. Example: phone, fax and mail all set give three lines and drop
    // mobile and office. With only a phone set, mobile and office follow it if present.
    auto dazu = [&](const char* vor, const std::string& wert, bool nurBisDrei) {
        if (!wert.empty() && (!nurBisDrei || zeilen.size() < 3))
            zeilen.push_back(vor + wert);
    };
    dazu("Telefon : ", a.Telefon.text(), false);
    dazu("Fax : ", a.Fax.text(), false);
    dazu("Email : ", a.Email.text(), false);
    dazu("Mobil : ", a.Mobil.text(), true);
    dazu("Dienst : ", a.Dienst.text(), true);
    std::string text;
    // Lines are joined with newlines, without a trailing one.
    for (const std::string& z : zeilen)
        text += (text.empty() ? "" : "\n") + z;
    return text;
}

void absender(WordKontext& k)
{
    const Anschrift& s = k.liga().Staffelleiter;
    // One row with three borderless columns: the address, the contact lines and the current date,
    // right-aligned.
    DocxTabelle& t = k.doc.tabelle(1, 3);
    t.rahmen(false);
    t.breite(1, 190);
    t.breite(2, 190);
    t.breite(3, 100);
    t.text(1, 1, name(s) + "\n" + s.Strasse.text() + "\n" + s.PlzOrt.text());
    t.text(1, 2, kontaktZeilen(s));
    t.text(1, 3, k.sitzung.jetzt().text());
    t.ausrichtung(1, 3, DocxAusrichtung::Rechts);
}

void spielTabelle(WordKontext& k, const PaarungEintrag& p, int half, int nummer, int seite)
{
    const LigaDaten& liga = k.liga();
    const int team = seite == 1 ? p.Heim : p.Gast;
    const int gegner = seite == 1 ? p.Gast : p.Heim;
    auto label = [&](int t) {
        // Team numbers outside 1 to kTeams give an empty label.
        return t >= 1 && t <= kTeams ? teamListenName(liga.Teams[static_cast<std::size_t>(t)], liga.Nummerierung)
                                     : std::string{};
    };
    const std::string zeit = p.Zeit.text();
    // The time is appended only when its text is longer than two characters, e.g. 19:30 gives ",
    // 19:30 Uhr" after the date.
    const std::string termin = p.Datum.text() + (zeit.size() > 2 ? ", " + zeit + " Uhr" : "");
    // The game number counts on across halves: fixture 3 of half 2, with 45 fixtures a round, is
    // number 48.
    const std::vector<std::pair<std::string, std::string>> zeilen{
        {"Staffel", liga.Liga.text()},
        {"Spielnummer", std::to_string(nummer + (half == 2 ? liga.PaarungenJeRunde : 0))},
        {"Mannschaft", label(team)},
        {"Gegner", label(gegner)},
        {"Neuer Termin", termin},
    };
    DocxTabelle& t = k.doc.tabelle(5, 2);
    t.breite(1, 120);
    t.breite(2, 300);
    // Column 1 holds the bold label and column 2 its value, one of the five pairs above per row.
    for (int z = 1; z <= 5; ++z) {
        t.text(z, 1, zeilen[static_cast<std::size_t>(z - 1)].first);
        t.fett(z, 1, true);
        t.text(z, 2, zeilen[static_cast<std::size_t>(z - 1)].second);
    }
}

}  // namespace

void wordGebuehrenbrief(WordKontext& k, int half, int nummer, int seite, int adressat)
{
    const LigaDaten& liga = k.liga();
    const PaarungEintrag& p = liga.Paarungen[static_cast<std::size_t>(half)][static_cast<std::size_t>(nummer)];
    const int team = seite == 1 ? p.Heim : p.Gast;
    // Only the team on the chosen side is checked. A team number outside 1 to kTeams throws
    // DocxFehler before anything is written.
    if (team < 1 || team > kTeams)
        throw DocxFehler("Das Spiel " + std::to_string(nummer) + " hat keine Mannschaft auf dieser Seite.");
    // kind 1 is the team captain, kind 3 the head of department
    const Anschrift& an = liga.Teams[static_cast<std::size_t>(team)].Anschriften[adressat == 1 ? 3 : 1];
    const Anschrift& s = liga.Staffelleiter;
    DocxDokument& doc = k.doc;

    absender(k);
    doc.absatz();
    doc.schrift("Arial", 8);
    doc.zeile("Staffelleiter " + liga.Liga.text() + " / " + liga.Region.text());
    doc.schrift("Arial", 10);
    doc.zeile(name(an));
    doc.zeile(an.Strasse.text());
    doc.zeile(an.PlzOrt.text());
    doc.absatz();
    doc.absatz();
    wordTitel(doc, "Spielverlegungsgebühr");
    doc.absatz();
    doc.zeile("Sehr geehrte(r) " + name(an) + ",");
    doc.absatz();
    doc.zeile("gemäß Gebührenverordnung möchte ich Sie bitten den Betrag von " + liga.Gebuehr.text()
              + " Euro für die Verlegung von nachfolgend angegebenem Spiel innerhalb von 2 Wochen zu überweisen. Die "
                "Kontodaten sind unten angegeben.");
    doc.absatz();
    spielTabelle(k, p, half, nummer, seite);
    doc.absatz();
    doc.zeile("Mit freundlichem Gruß");
    doc.absatz();
    doc.zeile(name(s));
    doc.zeile("Staffelleiter " + liga.Region.text());
    doc.absatz();
    doc.schrift("Arial", 8, true);
    doc.zeile("Rechtsmittelbelehrung");
    doc.fett(false);
    doc.zeile("Gegen diesen Gebührenbescheid ist ein formloser schriftlicher begründeter Einspruch gemäß WO/AB, "
              "Abschnitt J, Ziffer 1 a ff.innerhalb von 14 Tagen nach Zugang dieses Bescheids möglich. Der Einspruch "
              "ist an den o. a. Absender zu richten. Das Ordnungsgeld ist auch bei Einlegung eines Einspruchs "
              "fristgerecht zu zahlen.");
    doc.zeile("Sofern das mit diesem Gebührenbescheid geahndete Fehlverhalten Einfluss auf die Wertung des o. a. "
              "Wettkampfes hat, wird dieses mittels eines gesonderten Wertungsbescheids mitgeteilt.");
    doc.absatz();
    doc.schrift("Arial", 9);
    DocxTabelle& bank = doc.tabelle(2, 4);
    const std::string werte[] = {"Kontonummer", "Bankleitzahl", "Bank", "Kontoinhaber", s.KontoNr.text(), s.BLZ.text(),
        s.Bank.text(), liga.Inhaber.text()};
    // The eight values fill the table row by row, with i / 4 + 1 giving the row and i % 4 + 1 the
    // column. For example, i = 5 places the bank code in row 2, column 2, and row 1 holds the
    // labels.
    for (int i = 0; i < 8; ++i) {
        bank.breite(i % 4 + 1, 120);
        bank.text(i / 4 + 1, i % 4 + 1, werte[i]);
    }
    bank.zeileFett(1);
    // The font goes back to Arial 10 after the 9-point bank table.
    doc.schrift("Arial", 10);
}

}  // namespace brax
