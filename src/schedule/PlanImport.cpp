/*
 * Imports one half's fixture list from delimited text. The text is split into lines, and each line
 * with the right number of separators becomes an ImportZeile according to the column roles in
 * ImportEinstellung. importPlanen then turns the rows into an ImportPlan by parsing dates, finding
 * teams and picking a target slot. The same plan drives the preview (importZusammenfassung,
 * importNummerText) and the write in PlanImportieren, which empties the half, asks, plans, stores
 * and then lists the rows left out. The Belegung used while planning starts all free, matching the
 * half after deletion.
 */
#include "schedule/PlanImport.h"

#include "core/Cp1252.h"
#include "core/Dialoge.h"
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "core/TeamAnzeige.h"
#include "core/Text.h"
#include "schedule/Paarungsliste.h"

#include <algorithm>
#include <set>

namespace brax {

namespace {

int feldAnzahl(const ImportEinstellung& e)
{
    // Columns 4 and 5 are optional: role Keine in column 4 means three fields, otherwise column 5
    // decides between four and five.
    if (e.spalten[3] == ImportRolle::Keine)
        return 3;
    return e.spalten[4] == ImportRolle::Keine ? 4 : 5;
}

void zuordnen(ImportZeile& zeile, ImportRolle rolle, std::string_view feld)
{
    std::string wert(ohneRand(feld));
    switch (rolle) {
    case ImportRolle::SpielNr: zeile.spielNr = std::move(wert); break;
    case ImportRolle::Datum: zeile.datum = std::move(wert); break;
    case ImportRolle::Zeit: zeile.zeit = std::move(wert); break;
    case ImportRolle::Heimteam: zeile.heim = std::move(wert); break;
    case ImportRolle::Gastteam: zeile.gast = std::move(wert); break;
    case ImportRolle::Keine: break;
    }
}

std::optional<ImportZeile> datenZeile(std::string_view zeile, const ImportEinstellung& e)
{
    // One separator at the end of a line is tolerated. After that, the line must hold exactly
    // fields-1 separators or it is skipped, which drops headers and blank lines. With ';' and five
    // fields, "12;3.9.;15:00;A;B;" is read.
    if (!zeile.empty() && zeile.back() == e.trenner)
        zeile.remove_suffix(1);
    const int felder = feldAnzahl(e);
    if (std::count(zeile.begin(), zeile.end(), e.trenner) != felder - 1)
        return std::nullopt;
    ImportZeile ergebnis;
    for (int k = 0; k < felder; ++k) {
        // The last field has no separator after it, so find gives npos and the rest of the line is
        // taken.
        const auto ende = std::min(zeile.find(e.trenner), zeile.size());
        zuordnen(ergebnis, e.spalten[static_cast<std::size_t>(k)], zeile.substr(0, ende));
        zeile.remove_prefix(std::min(ende + 1, zeile.size()));
    }
    return ergebnis;
}

// Windows-1252 lower case, as the comparison of team names ignores case.
std::string klein(std::string_view cp1252)
{
    std::string s(cp1252);
    for (char& c : s) {
        const auto b = static_cast<unsigned char>(c);
        // Upper-case letters of ASCII and of the 0xC0..0xDE block move up by 0x20, except 0xD7,
        // the multiplication sign.
        if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7))
            c = static_cast<char>(b + 0x20);
        else if (b == 0x8A || b == 0x8C || b == 0x8E)
            c = static_cast<char>(b + 0x10);
        else if (b == 0x9F)
            c = static_cast<char>(0xFF);
    }
    return s;
}

std::string zeilenNummer(int r)
{
    // Gives two-digit row numbers for the messages: 5 becomes "05".
    return (r < 10 ? "0" : "") + std::to_string(r);
}

// The half as the import fills it: empty after the deletion, then the stored rows.
using Belegung = std::array<bool, kPaarungen + 1>;

int freierPlatz(const Belegung& belegt)
{
    for (int m = 1; m <= kPaarungen; ++m)
        if (!belegt[static_cast<std::size_t>(m)])
            return m;
    return 0;
}

// The row's own number when the league has no individual numbers; a number
// outside 1..140 or one already taken goes to the lowest free slot instead
// of overwriting an imported fixture.
int zielPlatz(const LigaDaten& liga, const Belegung& belegt, const ImportZeile& zeile)
{
    // The row's own number is used only without individual numbers. startwertLesen parses it, so
    // "+7" counts as 7. For example, with two rows numbered 3, the first takes slot 3 and the
    // second the lowest free slot.
    if (liga.SpielNummern == 0) {
        const auto nr = startwertLesen(zeile.spielNr);
        if (nr && *nr >= 1 && *nr <= kPaarungen && !belegt[static_cast<std::size_t>(*nr)])
            return *nr;
    }
    return freierPlatz(belegt);
}

// Fills in one row that has both team texts; false when no slot is left.
bool zeilePlanen(const LigaDaten& liga, Belegung& belegt, int bezugsjahr, ImportPlanZeile& z)
{
    const std::string r = zeilenNummer(z.nummer);
    // The date is parsed before the slot is checked, so a date message is noted even for a row
    // that then finds no slot.
    z.datum = importDatumLesen(z.felder.datum, bezugsjahr);
    if (!z.datum)
        z.fehler.emplace_back("Das Datumsformat konnte nicht erkannt werden !");
    const int ziel = zielPlatz(liga, belegt, z.felder);
    // No free slot is left, so the row gets no target and the caller stops planning further rows.
    if (ziel == 0)
        return false;
    z.heim = importTeamSuchen(liga, z.felder.heim);
    z.gast = importTeamSuchen(liga, z.felder.gast);
    if (z.heim == 0)
        z.fehler.push_back("Spiel " + r + " - " + z.felder.heim);
    if (z.gast == 0)
        z.fehler.push_back("Spiel " + r + " - " + z.felder.gast);
    // A row missing a team or a date gets its messages but no target, and its slot stays free for
    // later rows.
    if (z.heim == 0 || z.gast == 0)
        return true;
    if (!z.datum) {
        z.fehler.push_back("Spiel " + r + " - Datumsformat konnte nicht erkannt werden !");
        return true;
    }
    z.ziel = ziel;
    belegt[static_cast<std::size_t>(ziel)] = true;
    return true;
}

std::string anzahlText(int n, const char* einzahl, const char* mehrzahl)
{
    return std::to_string(n) + " " + (n == 1 ? einzahl : mehrzahl);
}

std::string loeschText(const LigaDaten& liga, int half)
{
    // Counts the used slots of the half as it stands now, before the import deletes them.
    const int n = belegtePaarungen(liga, half);
    const std::string runde(rundenName(half));
    if (n == 0)
        return "";
    if (n == 1)
        return " Die bisherige Paarung der " + runde + " wird gelöscht.";
    return " Die " + std::to_string(n) + " bisherigen Paarungen der " + runde + " werden gelöscht.";
}

void planSchreiben(LigaDaten& liga, int half, const ImportPlan& plan)
{
    for (const ImportPlanZeile& z : plan.zeilen) {
        // Only rows with a target and a date are written. Rows without teams and failed rows leave
        // their slots as the deletion left them.
        if (z.ziel == 0 || !z.datum)
            continue;
        PaarungEintrag& p = liga.Paarungen[half][z.ziel];
        p.SpielNr.setzen(z.felder.spielNr);
        p.Heim = static_cast<Byte>(z.heim);
        p.Gast = static_cast<Byte>(z.gast);
        // The date is stored as the text of the parsed Datum, not as typed, while the time is
        // stored as typed.
        p.Datum.setzen(z.datum->text());
        p.Zeit.setzen(z.felder.zeit);
        p.Status = 3;
    }
}

void fehlerMelden(Dialoge& dialoge, const ImportPlan& plan)
{
    // Messages come deduplicated and sorted from ImportPlan::fehler, and nothing is shown when
    // there are none.
    const auto fehler = plan.fehler();
    if (fehler.empty())
        return;
    std::string meldung = "Folgende Fehler traten auf :\r\r";
    for (const auto& f : fehler)
        meldung += "- " + f + "\r";
    dialoge.warnung(meldung + "Achtung !! Diese Spiele wurden nicht aufgenommen !!");
}

}  // namespace

std::vector<std::string_view> importTextZeilen(std::string_view text)
{
    std::vector<std::string_view> zeilen;
    while (!text.empty()) {
        // A line ends at \r, \n or the pair \r\n, which counts as one break. So "a\r\nb" gives two
        // lines and "a\n\nb" gives three, the middle one empty. A final break adds no empty line.
        const auto ende = std::min(text.find_first_of("\r\n"), text.size());
        zeilen.push_back(text.substr(0, ende));
        std::size_t weiter = ende;
        if (weiter < text.size())
            weiter += text.compare(weiter, 2, "\r\n") == 0 ? 2 : 1;
        text.remove_prefix(weiter);
    }
    return zeilen;
}

std::vector<ImportZeile> importZeilenLesen(std::string_view text, const ImportEinstellung& einstellung)
{
    std::vector<ImportZeile> zeilen;
    for (const auto zeile : importTextZeilen(text))
        if (auto daten = datenZeile(zeile, einstellung))
            zeilen.push_back(std::move(*daten));
    return zeilen;
}

std::string importFrage(const std::vector<ImportZeile>& zeilen)
{
    std::string text = "Folgende Daten wurden ermittelt :\r\r";
    // At most the first 29 rows are listed, while the count in the question covers all rows.
    for (std::size_t i = 0; i < zeilen.size() && i < 29; ++i) {
        const ImportZeile& z = zeilen[i];
        text += z.spielNr + " | " + z.datum + " | " + z.zeit + " | " + z.heim + " | " + z.gast + "\r";
    }
    if (zeilen.size() > 30)
        text += "......\r";
    return text + "\rSollen die " + std::to_string(zeilen.size()) + " Spiele jetzt aufgenommen werden ?";
}

std::optional<Datum> importDatumLesen(std::string_view text, int bezugsjahr)
{
    text = ohneRand(text);
    // Accepts day.month or day.month.year. Without a second dot, the year is bezugsjahr.
    const auto p1 = text.find('.');
    if (p1 == std::string_view::npos)
        return std::nullopt;
    const auto p2 = text.find('.', p1 + 1);
    int tag = 0, monat = 0, jahr = bezugsjahr;
    const auto monatText = text.substr(p1 + 1, p2 == std::string_view::npos ? std::string_view::npos : p2 - p1 - 1);
    if (!ziffernLesen(text.substr(0, p1), 2, tag) || !ziffernLesen(monatText, 2, monat))
        return std::nullopt;
    if (p2 != std::string_view::npos) {
        const auto jahrText = text.substr(p2 + 1);
        if (!ziffernLesen(jahrText, 4, jahr) || jahr == 0)
            return std::nullopt;
        // Years of one or two digits fall into the century window that starts 50 years before
        // bezugsjahr. With 2024 the window starts at 1974, so "12" gives 2012 and "80" gives 1980.
        if (jahrText.size() <= 2) {
            const int fenster = bezugsjahr - 50;
            jahr += fenster / 100 * 100;
            if (jahr < fenster)
                jahr += 100;
        }
    }
    const std::chrono::year_month_day ymd{std::chrono::year{jahr}, std::chrono::month{static_cast<unsigned>(monat)},
        std::chrono::day{static_cast<unsigned>(tag)}};
    // year_month_day::ok rejects impossible dates such as 31.2. or month 13.
    if (!ymd.ok())
        return std::nullopt;
    return Datum::ausTag(ymd);
}

int importTeamSuchen(const LigaDaten& liga, std::string_view text)
{
    // The typed name is trimmed, converted from UTF-8 to Windows-1252 and lowered so it compares
    // with the stored names. An empty text matches no team.
    const std::string gesucht = klein(utf8NachCp1252(ohneRand(text)));
    if (gesucht.empty())
        return 0;
    for (int t = 1; t <= kTeams; ++t) {
        const TeamEintrag& team = liga.Teams[t];
        if (team.Name.leer())
            continue;
        const std::string name(ohneRand(team.Name.roh()));
        // A team matches by its name alone or with either form of its team numeral appended. The
        // lowest matching team index wins.
        if (gesucht == klein(name) || gesucht == klein(name + " " + teamNumeral(team.TeamNr, 0))
            || gesucht == klein(name + " " + teamNumeral(team.TeamNr, 1)))
            return t;
    }
    return 0;
}

int ImportPlan::aufgenommen() const
{
    return static_cast<int>(std::count_if(zeilen.begin(), zeilen.end(), [](const auto& z) { return z.ziel != 0; }));
}

std::vector<std::string> ImportPlan::fehler() const
{
    // A set merges messages repeated across rows and returns them in byte order.
    std::set<std::string> alle;
    for (const ImportPlanZeile& z : zeilen)
        alle.insert(z.fehler.begin(), z.fehler.end());
    return {alle.begin(), alle.end()};
}

ImportPlan importPlanen(const LigaDaten& liga, const std::vector<ImportZeile>& zeilen, int bezugsjahr)
{
    ImportPlan plan;
    Belegung belegt{};
    // Once a row finds no free slot, voll ends the loop. That row stays in the plan without a
    // target.
    for (std::size_t i = 0; i < zeilen.size() && !plan.voll; ++i) {
        ImportPlanZeile& z = plan.zeilen.emplace_back();
        z.nummer = static_cast<int>(i) + 1;
        z.felder = zeilen[i];
        // Rows missing either team text are kept for the preview and the counts, but they are
        // neither planned nor reported as errors.
        z.ohneTeams = z.felder.heim.empty() || z.felder.gast.empty();
        if (!z.ohneTeams)
            plan.voll = !zeilePlanen(liga, belegt, bezugsjahr, z);
    }
    return plan;
}

std::string importNummerText(const LigaDaten& liga, int half, const ImportPlanZeile& zeile)
{
    if (zeile.ziel == 0)
        return "";
    // As the overview numbers the slot once the row is stored there.
    const int laufend = half == 2 ? liga.PaarungenJeRunde + zeile.ziel : zeile.ziel;
    if (liga.SpielNummern != 1)
        return std::to_string(laufend);
    PStr<3> nr;  // cut as SpielNr stores it
    nr.setzen(zeile.felder.spielNr);
    if (nr.leer())
        return std::to_string(laufend) + "*";
    return liga.SpielNrPrefix.text() + nr.text();
}

std::string importZusammenfassung(const LigaDaten& liga, int half, std::string_view text, const ImportPlan& plan)
{
    // Counts the raw lines, blank ones included, matching the limit that PlanImportieren checks.
    const auto zeilenAnzahl = importTextZeilen(text).size();
    if (zeilenAnzahl == 0)
        return "";
    if (zeilenAnzahl > kMaxImportZeilen)
        return "Es können maximal 140 Spiele aufgenommen werden !";
    if (plan.zeilen.empty())
        return "Es wurde kein Spiel zum Importieren gefunden." + loeschText(liga, half);
    const int neu = plan.aufgenommen();
    // Rows not taken include rows without team texts. For example, 10 rows of which 8 get a slot
    // read "8 Paarungen werden angelegt, 2 Zeilen werden nicht aufgenommen."
    const int aus = static_cast<int>(plan.zeilen.size()) - neu;
    std::string satz = anzahlText(neu, "Paarung wird", "Paarungen werden") + " angelegt";
    if (aus > 0)
        satz += ", " + anzahlText(aus, "Zeile wird", "Zeilen werden") + " nicht aufgenommen";
    return satz + "." + loeschText(liga, half);
}

bool PlanImportieren(Sitzung& sitzung, int half, std::string_view text, const ImportEinstellung& einstellung)
{
    return sitzung.bearbeiten("Spielplan " + std::string(rundenName(half)) + " importiert",
        Aenderung{Ligateil::Paarungen, 0, 0, half}, [&](LigaDaten& liga) -> bool {
            Dialoge& dialoge = sitzung.dialoge();
            // The line limit is tested on raw lines before any question, so an oversized text
            // changes nothing.
            const auto zeilenAnzahl = importTextZeilen(text).size();
            if (zeilenAnzahl > kMaxImportZeilen) {
                dialoge.fehler("Es können maximal 140 Spiele aufgenommen werden !");
                return false;
            }
            if (zeilenAnzahl == 0)
                return false;
            // Asked whenever the half that is replaced holds a fixture.
            if (hatPaarungen(liga, half)
                && !dialoge.frageJaNein("Sollen die bisherigen Spiele wirklich überschrieben werden ?"))
                return false;
            // The half is emptied before the rows are read, so planning can start from an all-free
            // Belegung.
            AllePaarungenLoeschen(sitzung, half);

            const auto zeilen = importZeilenLesen(text, einstellung);
            if (zeilen.empty()) {
                dialoge.information("Es wurde kein Spiel zum Importieren gefunden.");
                return false;
            }
            if (!dialoge.frageJaNein(importFrage(zeilen)))
                return false;

            // Two-digit years are resolved against the session's current year.
            const ImportPlan plan = importPlanen(liga, zeilen, sitzung.jetzt().jahr());
            planSchreiben(liga, half, plan);
            // Reported after writing, so the rows listed are the ones left out of the stored half.
            fehlerMelden(dialoge, plan);
            return true;
        });
}

}  // namespace brax
