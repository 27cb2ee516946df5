/*
 * Builds the choice panels a statistics screen shows for each output kind and statistic kind, and
 * stores the HTML check-box choices in the league data. katalogPanel first asks knopfZustand
 * whether the kind is offered under that output, then fills heading, start-button caption and rows
 * through one filler per kind. Row numbers are fixed slots, so hidden rows leave gaps rather than
 * renumbering the rest. htmlAuswahlSetzen checks the requested rows against the HTML panel before
 * any box is written through htmlBoxSetzen. berichtZeitraum derives the month and week rows of the
 * report panel from today's date.
 */
#include "output/basis/Katalog.h"

#include "core/LigaDaten.h"

#include <algorithm>
#include <array>

namespace brax {

namespace {

using Zeilen = std::vector<KatalogZeile>;

// Numbers the texts 1, 2, 3... in list order, for panels whose rows have no gaps.
Zeilen nummeriert(std::initializer_list<const char*> texte)
{
    Zeilen z;
    int n = 0;
    for (const char* t : texte)
        z.push_back({++n, t});
    return z;
}

// Keeps at most `zeichen` UTF-8 characters. Bytes of the form 10xxxxxx are continuation bytes and
// are not counted, so the cut always lands before a lead byte and never splits a character; a
// string of exactly `zeichen` characters comes back whole.
std::string utf8Kuerzen(const std::string& s, std::size_t zeichen)
{
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && ++n > zeichen)
            return s.substr(0, i);
    return s;
}

void tabelle(KatalogPanel& p, Ausgabeart a)
{
    p.ueberschrift = "Tabellen";
    p.startKnopf = "Tabelle erstellen";
    p.zeilen = nummeriert({"Tabelle", "Tabelle (Heimspiele)", "Tabelle (Auswärtsspiele)", "Hinrundentabelle",
        "Hinrundentabelle (Heimspiele)", "Hinrundentabelle (Auswärtsspiele)", "Rückrundentabelle",
        "Rückrundentabelle (Heimspiele)", "Rückrundentabelle (Auswärtsspiele)", "Viererwertung der ersten 4",
        "Viererwertung der letzten 4"});
    // HTML drops rows 10 and 11, the two four-team tables.
    if (a == Ausgabeart::HTML)
        p.zeilen.resize(9);
}

void spielplan(KatalogPanel& p, Ausgabeart a)
{
    p.startKnopf = "Plan erstellen";
    p.ueberschrift = a == Ausgabeart::HTML ? "Spielplan / Spielberichte" : "Spielplan";
    if (a == Ausgabeart::HTML) {
        // Rows 3, 6 and 7 are left out. Row 5 carries mitBox false, so it is a note and not a
        // choice.
        p.zeilen = {{1, "Hinrunde"}, {2, "Rückrunde"}, {4, "Detailierte Spielberichte"},
            {5, "(Achtung, benötigt relativ viel Speicherplatz\rca. 8kb pro Spielbericht -> 100 Berichte = 0,8 MB)",
                false},
            {8, "Extra Übersicht für geschrieben Spielberichte"}, {9, "Spielplan nach Teams sortiert"}};
        return;
    }
    const bool intern = a == Ausgabeart::Intern;
    // Rows 3, 6 and 9 stay empty. Intern shortens the labels of rows 1 and 2, and below it also
    // lacks rows 10 and 11.
    p.zeilen = {{1, intern ? "Hinrunde" : "Spielplan (Hinrunde)"}, {2, intern ? "Rückrunde" : "Spielplan (Rückrunde)"},
        {4, "Rahmenplan (Hinrunde)"}, {5, "Rahmenplan (Rückrunde)"}, {7, "Hinrunde nach Teams sortiert"},
        {8, "Rückrunde nach Teams sortiert"}};
    if (!intern) {
        p.zeilen.push_back({10, "Teamspielpläne (Hinrunde)"});
        p.zeilen.push_back({11, "Teamspielpläne (Rückrunde)"});
    }
}

void anschriften(KatalogPanel& p, const LigaDaten& liga)
{
    p.ueberschrift = "Anschriftenverzeichnis";
    p.startKnopf = "Anschriften erstellen";
    p.zeilen = {{1, "Anschriften nach Verein sortiert"}};
    // Slots 1..6 of AnschriftArten map to rows 3..8, leaving row 2 free. An empty kind leaves out
    // only its own row, and the others keep their numbers.
    for (int k = 1; k <= 6; ++k) {
        const auto& art = liga.AnschriftArten[static_cast<std::size_t>(k)];
        if (!art.leer())
            p.zeilen.push_back({k + 2, utf8Kuerzen("Anschriften " + art.text(), 42)});
    }
}

void einzel(KatalogPanel& p, const LigaDaten& liga)
{
    p.ueberschrift = "Einzel Rangliste";
    p.startKnopf = "Rangliste erstellen";
    p.zeilen = nummeriert({"Gesamt", "Hinrunde", "Rückrunde", "Nicht nach Paarkreuz getrennt",
        "Nicht nach Paarkreuz getrennt (Hin)", "Nicht nach Paarkreuz getrennt (Rück)", "Nach Bilanzpunkten",
        "Nach Bilanzpunkten (Hin)", "Nach Bilanzpunkten (Rück)"});
    // Without an extra quotient, rows 7..9 (the "Nach Bilanzpunkten" variants) are cut off.
    if (liga.ExtraQuotient == 0)
        p.zeilen.resize(6);
}

void doppel(KatalogPanel& p, Ausgabeart a)
{
    p.ueberschrift = "Doppel Rangliste";
    p.startKnopf = "Rangliste erstellen";
    if (a == Ausgabeart::HTML)
        p.zeilen = {{1, "Gesamt"}, {2, "Hinrunde"}, {3, "Rückrunde"}, {5, "Nach Doppelpaarkreuz getrennt"}};
    else
        p.zeilen = nummeriert({"Gesamt", "Hinrunde", "Rückrunde", "Gesamt (Nach DoppelPK getrennt)",
            "Hinrunde (Nach DoppelPK getrennt)", "Rückrunde (Nach DoppelPK getrennt)"});
}

void bilanzen(KatalogPanel& p, Ausgabeart a, const LigaDaten& liga)
{
    p.ueberschrift = "Spielerbilanzen in den Mannschaften";
    p.startKnopf = "Bilanzen erstellen";
    if (a == Ausgabeart::HTML) {
        p.zeilen = {{1, "Standardteamstatistik"}, {2, "+ Adressdaten und Sporthalle"},
            {3, "+ Spielerbilanzen im Einzel und Doppel"}, {4, "Extra Seiten für Hin-/Rückrunde"},
            {5, "Seite mit besonderen Teamstatistiken"}, {6, "Übersicht Spiele zu gegenerischen Vereinen"},
            {8, "Übersichtsseite (alle Teams)"}, {9, "Anschriften aller Teams"},
            {11, "Detaillierte Spieler-/Doppelstatistiken"},
            {12, "(Achtung, benötigt relativ viel Speicherplatz\rca. 10kb pro Spieler -> 100 Spieler=1MB)", false}};
        return;
    }
    p.zeilen
        = nummeriert({"Spielerliste", "Spielerliste mit Spielerbilanzen", "Spielerliste mit Spielerbilanzen (Hinrunde)",
            "Spielerliste mit Spielerbilanzen (Rückrunde)", "Spielerliste mit Geburtsdatum",
            "Aufstellung Hinrunde (nur wenn eingetragen)", "Aufstellung Rückrunde (nur wenn eingetragen)"});
    // Index 4 is row 5, the birth-date list. Rows 6 and 7 keep their numbers after the erase
    // because each row carries its own.
    if (!liga.GebDatPflicht)
        p.zeilen.erase(p.zeilen.begin() + 4);
}

void sonstiges(KatalogPanel& p, Ausgabeart a, const LigaDaten& liga)
{
    p.ueberschrift = "Sonstige Statistiken";
    if (a == Ausgabeart::HTML) {
        p.startKnopf = "Listen erstellen";
        p.zeilen
            = nummeriert({"Liste der Jugendspieler", "Liste der Ersatzspieler", "Liste der Spieler mit Sperrvermerk",
                "Allgemeine Statistiken zur Liga", "Tabellen der Teams nach Paarkreuzergebnissen",
                "Geburtstagsliste (Nach Alter sortiert)", "Geburtstagsliste (Jahresübersicht)", "Altersdurchschnitt"});
        // Without mandatory birth dates, rows 6..8 (the birthday lists and the average age) are
        // dropped.
        if (!liga.GebDatPflicht)
            p.zeilen.resize(5);
        return;
    }
    p.startKnopf = "Liste erstellen";
    p.zeilen = nummeriert({"Liste der Jugendspieler (JFG/JES)", "Liste der Jugendspieler (mit Bilanzen)",
        "Liste der Ersatzspieler", "Liste der Ersatzspieler (mit Bilanzen)", "Liste der Spieler mit Sperrvermerk",
        "Liste der Spieler mit Sperrvermerk (mit Bilanzen)", "Geburtstagsliste (Nach Alter sortiert)",
        "Geburtstagsliste (Jahresübersichts)", "Altersdurchschnitt"});
    // Here the birth-date rows are 7..9; they are dropped the same way.
    if (!liga.GebDatPflicht)
        p.zeilen.resize(6);
}

void kreuz(KatalogPanel& p, Ausgabeart a)
{
    p.ueberschrift = "Kastentabelle (Ergebnisspiegel)";
    // Intern gets no rows and no start button, only the note text.
    if (a == Ausgabeart::Intern) {
        p.hinweis = "    Die Kastentabelle kann leider nicht als\r  BRAX-Interne Statistik dargestellt werden.\r"
                    "Sie können aber den Umweg über den HTML-\r    Export nehmen und die Seite aus dem\r"
                    "            Browser heraus ausdrucken.";
        return;
    }
    p.startKnopf = "Tabelle erstellen";
    if (a == Ausgabeart::HTML)
        p.zeilen = nummeriert({"Kastentabelle", "Kastentabelle (Hin-/Rückrunde)", "Kastentabelle zusammen addiert"});
    else
        p.zeilen = {{1, "Gesamtpunkte nach Heim/Ausw getrennt"}, {2, "Gesamtpunkte zusammen addiert"},
            {4, "Gesamtpunkte nach Hinrunde/Rückrunde"}};
}

void htmlFrame(KatalogPanel& p)
{
    p.ueberschrift = "HTML Frame (Navigationsbuttons)";
    p.startKnopf = "Nur Navigation erstellen";
    p.zeilen = nummeriert({"Allgemein mit Staffelleiteradresse", "Tabelle", "Spielplan",
        "Spielerbilanzen Einzel+Doppel", "Paarkreuzrangliste", "Doppelrangliste", "Viererwertung der besten 4 Teams",
        "Viererwertung der letzten 4 Teams", "Kastentabelle", "Sonstige Statistiken"});
}

void bericht(KatalogPanel& p, Datum heute)
{
    p.ueberschrift = "Saison Bericht";
    p.startKnopf = "Bilanzen erstellen";
    const BerichtZeitraum z = berichtZeitraum(heute);
    const Datum w = z.wochenStart;
    p.zeilen = nummeriert(
        {"Abschlussbericht (Gesamte Saison)", "Abschlussbericht (Hinrunde)", "Abschlussbericht (Rückrunde)"});
    // Rows 4 and 5 name the two months berichtZeitraum picks.
    p.zeilen.push_back({4, "Monatsbericht " + std::string(monatsName(z.monat1))});
    p.zeilen.push_back({5, "Monatsbericht " + std::string(monatsName(z.monat2))});
    // Row 6 is the week before, from w minus 7 days to w minus 1 day. If w is Monday the 15th, the
    // rows cover the 8th to the 14th and the 15th to the 21st.
    p.zeilen.push_back({6, "Wochenbericht (" + w.plusTage(-7).text() + " - " + w.plusTage(-1).text() + ")"});
    p.zeilen.push_back({7, "Wochenbericht (" + w.text() + " - " + w.plusTage(6).text() + ")"});
    // Row 8 stays empty.
    p.zeilen.push_back({9, ".. mit detaillierten Berichten (nur Woche/Monat)"});
}

}  // namespace

// Searches by the fixed row number, not by position. The pointer points into zeilen, so it stays
// usable only while the panel lives and zeilen is unchanged.
const KatalogZeile* KatalogPanel::finden(int zeile) const
{
    for (const KatalogZeile& z : zeilen)
        if (z.zeile == zeile)
            return &z;
    return nullptr;
}

std::optional<Statistikart> statistikartLesen(std::string_view name)
{
    // The array index is cast to Statistikart, so this order must match the enumerators: "kreuz"
    // is index 7, which is Kreuz.
    static constexpr std::array<std::string_view, 9> namen
        = {"tabelle", "spielplan", "anschriften", "einzel", "doppel", "bilanzen", "sonstiges", "kreuz", "bericht"};
    for (std::size_t i = 0; i < namen.size(); ++i)
        if (namen[i] == name)
            return static_cast<Statistikart>(i);
    return std::nullopt;
}

KnopfZustand knopfZustand(Ausgabeart ausgabe, Statistikart art)
{
    switch (art) {
    case Statistikart::Tabelle: return {"Tabelle", true};
    case Statistikart::Spielplan: return {"Spielplan", true};
    case Statistikart::Anschriften: return {"Anschriften", ausgabe != Ausgabeart::HTML};
    case Statistikart::Einzel: return {"Einzel Rangliste", true};
    case Statistikart::Doppel: return {"Doppel Rangliste", true};
    case Statistikart::Bilanzen: return {ausgabe == Ausgabeart::HTML ? "Team Statistiken" : "Bilanzen", true};
    case Statistikart::Sonstiges:
        // Sonstiges has no button under PDF. Below, Bericht has one only under Word and HTML.
        return ausgabe == Ausgabeart::PDF ? KnopfZustand{"", false} : KnopfZustand{"Sonstiges", true};
    case Statistikart::Kreuz: return {"Kastentabelle", true};
    case Statistikart::Bericht:
        if (ausgabe == Ausgabeart::Word)
            return {"Bericht", true};
        if (ausgabe == Ausgabeart::HTML)
            return {"HTML Frame", true};
        return {"", false};
    }
    // A value outside the enumerators gives an inactive, unlabelled button.
    return {"", false};
}

KatalogPanel katalogPanel(Ausgabeart ausgabe, Statistikart art, const LigaDaten& liga, Datum heute)
{
    KatalogPanel p;
    // An inactive kind returns an empty panel with angeboten false.
    if (!knopfZustand(ausgabe, art).aktiv)
        return p;
    p.angeboten = true;
    switch (art) {
    case Statistikart::Tabelle: tabelle(p, ausgabe); break;
    case Statistikart::Spielplan: spielplan(p, ausgabe); break;
    case Statistikart::Anschriften: anschriften(p, liga); break;
    case Statistikart::Einzel: einzel(p, liga); break;
    case Statistikart::Doppel: doppel(p, ausgabe); break;
    case Statistikart::Bilanzen: bilanzen(p, ausgabe, liga); break;
    case Statistikart::Sonstiges: sonstiges(p, ausgabe, liga); break;
    case Statistikart::Kreuz: kreuz(p, ausgabe); break;
    case Statistikart::Bericht:
        if (ausgabe == Ausgabeart::HTML)
            htmlFrame(p);
        else
            bericht(p, heute);
        break;
    }
    // Set only after the filler has run. It uses the same exclusions as the pflicht test in
    // htmlBoxSetzen, so the screen and the stored choice agree on the locked first box.
    p.ersteBoxPflicht = ausgabe == Ausgabeart::HTML && art != Statistikart::Sonstiges && art != Statistikart::Bericht;
    return p;
}

std::optional<int> htmlAuswahlSatz(Statistikart art)
{
    switch (art) {
    // The sets follow the enumerator order but skip Anschriften, which has no button under HTML.
    case Statistikart::Tabelle: return 0;
    case Statistikart::Spielplan: return 1;
    case Statistikart::Einzel: return 2;
    case Statistikart::Doppel: return 3;
    case Statistikart::Bilanzen: return 4;
    case Statistikart::Sonstiges: return 5;
    case Statistikart::Kreuz: return 6;
    case Statistikart::Bericht: return 7;
    case Statistikart::Anschriften: return std::nullopt;
    }
    return std::nullopt;
}

bool htmlBoxSetzen(LigaDaten& liga, Statistikart art, int zeile, bool an)
{
    const std::optional<int> satz = htmlAuswahlSatz(art);
    // Only rows 1..12 exist. An out-of-range row, or Anschriften, stores nothing and reports the
    // box as cleared.
    if (!satz || zeile < 1 || zeile > 12)
        return false;
    // Row 1 of every kind except Sonstiges and Bericht is stored as set, whatever `an` says.
    const bool pflicht = zeile == 1 && art != Statistikart::Sonstiges && art != Statistikart::Bericht;
    const bool zustand = an || pflicht;
    // Sets 0..7 live at indices 1..8, and the row number is used as the index directly. For
    // example, Doppel (set 3), row 5 writes HTMLAuswahl[4][5].
    liga.HTMLAuswahl[static_cast<std::size_t>(*satz + 1)][static_cast<std::size_t>(zeile)] = zustand ? 1 : 0;
    return zustand;
}

int htmlAuswahlSetzen(LigaDaten& liga, Statistikart art, const std::vector<int>& zeilen, Datum heute)
{
    // The panel is built for HTML, so the row check follows the HTML layout and the current league
    // settings, such as GebDatPflicht and ExtraQuotient.
    const KatalogPanel panel = katalogPanel(Ausgabeart::HTML, art, liga, heute);
    for (const int z : zeilen) {
        const KatalogZeile* zeile = panel.finden(z);
        // All rows are checked before anything is written, so one bad row leaves every box
        // unchanged. Hidden rows, note rows, and any row of a kind that is not offered all count
        // as bad.
        if (!panel.angeboten || zeile == nullptr || !zeile->mitBox)
            return z;
    }
    // All twelve boxes are written, so unlisted rows are cleared, hidden ones included. Row 1
    // still ends up set where htmlBoxSetzen makes it mandatory.
    for (int z = 1; z <= 12; ++z)
        htmlBoxSetzen(liga, art, z, std::find(zeilen.begin(), zeilen.end(), z) != zeilen.end());
    return 0;
}

BerichtZeitraum berichtZeitraum(Datum heute)
{
    // Before the 15th, going back 20 days always lands in the previous month; for example, 10
    // March gives 18 February, so monat1 is 2. From the 15th on, monat1 is the current month.
    const unsigned m1 = heute.tagImMonat() < 15 ? heute.plusTage(-20).monat() : heute.monat();
    // m1 % 12 + 1 is the following month and wraps December to January (12 gives 1). Stepping back
    // by the weekday number reaches the week start.
    return {m1, m1 % 12 + 1, heute.plusTage(-heute.wochentag()).nurTag()};
}

}  // namespace brax
