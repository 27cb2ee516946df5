/*
 * Builds Word press reports from chosen statistics of chosen leagues. presseberichte sorts and
 * de-duplicates the statistics, loads each league into its own session and asks plaene for the
 * documents, each with its ordered sections. dokumentSchreiben then writes each plan into one file
 * in the session folder, and every file written is shown. The presentation mode decides whether
 * leagues or statistics form the outer order, and whether each outer item gets a file of its own.
 * presseZeitraeume builds the period choices for a season, and presseZuruecksetzen clears the
 * saved rows.
 */
#include "output/presse/Presseberichte.h"

#include "core/Dialoge.h"
#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "output/basis/LigenLaden.h"
#include "output/docx/DocxZiel.h"
#include "output/docx/WordSchreiber.h"
#include "output/presse/PresseSpielplan.h"
#include "stats/Statistik.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <set>

namespace brax {

namespace fs = std::filesystem;

namespace {

using Art = PresseZeitraum::Art;

// One section of a document: an index into the loaded leagues and the statistic to write for that
// league.
struct Abschnitt {
    std::size_t liga;
    PresseStatistik statistik;
};

// A file stem and its sections in write order; dokumentSchreiben breaks pages and sets titles from
// this order.
struct Dokumentplan {
    std::string stamm;
    std::vector<Abschnitt> abschnitte;
};

// Gives the suffix of per-statistic file stems; "Statistik" covers a value outside the listed
// cases.
const char* statistikName(PresseStatistik s)
{
    switch (s) {
    case PresseStatistik::Tabelle: return "Tabelle";
    case PresseStatistik::Spielplan: return "Spielplan";
    case PresseStatistik::Einzel: return "Einzelrangliste";
    case PresseStatistik::Doppel: return "Doppelrangliste";
    case PresseStatistik::Adressen: return "Adressen";
    case PresseStatistik::Aufstellungen: return "Aufstellungen";
    }
    return "Statistik";
}

// Monat and Woche map to Saison, so their rankings cover the whole season; only the table gets the
// period's end as a cut-off.
Halbserie teil(const PresseZeitraum& z)
{
    return z.art == Art::Hinrunde     ? Halbserie::Hinrunde
           : z.art == Art::Rueckrunde ? Halbserie::Rueckrunde
                                      : Halbserie::Saison;
}

// Line-ups: the roster for the season, else the list of the half (a month
// or week from January to June lies in the Rückrunde).
int aufstellungsListe(const PresseZeitraum& z)
{
    // Only the first day decides: a week starting 29 June gives list 2 even though it ends in
    // July; one starting in September gives 1.
    if (z.mitDaten())
        return z.von.monat() <= 6 ? 2 : 1;
    return nummer(teil(z));
}

void statistikSchreiben(WordKontext& k, PresseStatistik s, const PresseZeitraum& z, PresseDetails d)
{
    // Both ReduzierteSpalten and Minimal count as reduced here.
    const bool reduziert = d != PresseDetails::WieStaffelleiter;
    switch (s) {
    case PresseStatistik::Tabelle:
        // A month or week cuts the table at the period's last day; the other periods pass no
        // cut-off.
        wordTabelle(k, teil(z), Spielort::Alle, reduziert, z.mitDaten() ? std::optional(z.bis) : std::nullopt);
        break;
    case PresseStatistik::Spielplan: presseSpielplan(k, z, d); break;
    case PresseStatistik::Einzel:
        wordEinzel(k, teil(z), d == PresseDetails::Minimal ? EinzelVariante::OhnePaarkreuz : EinzelVariante::Paarkreuz,
            Umfang::Top10);
        break;
    case PresseStatistik::Doppel: wordDoppel(k, teil(z), false, Umfang::Top10); break;
    // Minimal passes 3 and every other detail level passes 1.
    case PresseStatistik::Adressen: wordAnschriften(k, d == PresseDetails::Minimal ? 3 : 1); break;
    case PresseStatistik::Aufstellungen: wordAufstellungen(k, aufstellungsListe(z)); break;
    }
}

// Which documents, and in each which league's statistic in which order.
std::vector<Dokumentplan> plaene(
    PresseDarstellung darstellung, const std::vector<GeladeneLiga>& ligen, const std::vector<PresseStatistik>& arten)
{
    std::vector<Dokumentplan> p;
    const bool nachStaffeln = darstellung == PresseDarstellung::EinDokumentNachStaffeln
                              || darstellung == PresseDarstellung::DokumenteNachStaffeln;
    const bool mehrere = darstellung == PresseDarstellung::DokumenteNachStaffeln
                         || darstellung == PresseDarstellung::DokumenteNachStatistik;
    // Sorting by leagues loops over leagues outside and statistics inside, otherwise the reverse.
    // Example: 2 leagues and 3 statistics with DokumenteNachStatistik give 3 plans, each holding
    // (league 0, s) and (league 1, s).
    const std::size_t aussen = nachStaffeln ? ligen.size() : arten.size();
    const std::size_t innen = nachStaffeln ? arten.size() : ligen.size();
    std::set<std::string> staemme;
    for (std::size_t a = 0; a < aussen; ++a) {
        // With several documents each outer item opens a plan; with one document only the first
        // pass does, so every section lands in "Presseberichte".
        if (mehrere || p.empty()) {
            std::string stamm = !mehrere       ? "Presseberichte"
                                : nachStaffeln ? docxStamm("Presseberichte", ligen[a].liga().Kurzname.text())
                                               : std::string("Presseberichte_") + statistikName(arten[a]);
            // two files whose names cut to the same short name keep apart
            if (!staemme.insert(stamm).second)
                stamm += "_" + std::to_string(a + 1);
            p.push_back({stamm, {}});
        }
        for (std::size_t i = 0; i < innen; ++i)
            p.back().abschnitte.push_back(nachStaffeln ? Abschnitt{a, arten[i]} : Abschnitt{i, arten[a]});
    }
    return p;
}

fs::path dokumentSchreiben(
    Sitzung& sitzung, const std::vector<GeladeneLiga>& ligen, const Dokumentplan& plan, const PresseAuftrag& auftrag)
{
    const bool nachStaffeln = auftrag.darstellung == PresseDarstellung::EinDokumentNachStaffeln
                              || auftrag.darstellung == PresseDarstellung::DokumenteNachStaffeln;
    // The document frame comes from the first loaded league, whichever leagues the plan holds.
    DocxDokument doc = wordStart(ligen.front().liga(), false);
    std::optional<std::size_t> ligaVorher;
    std::optional<PresseStatistik> statistikVorher;
    for (const Abschnitt& a : plan.abschnitte) {
        // ligaVorher starts empty, so the first section always counts as a new league.
        const bool neueLiga = a.liga != ligaVorher;
        // each league, or each statistic, on a page of its own
        if (ligaVorher && (nachStaffeln ? neueLiga : a.statistik != statistikVorher))
            doc.seitenumbruch();
        const GeladeneLiga& liga = ligen[a.liga];
        // When sorted by statistics the league changes between most sections, so the league title
        // repeats above each of them.
        if (neueLiga) {
            wordTitel(doc, liga.titel(), 14);
            doc.absatz();
        }
        // A fresh Statistik is built on that league's own session for each section.
        Statistik stat(*liga.sitzung);
        WordKontext k{*liga.sitzung, stat, doc};
        statistikSchreiben(k, a.statistik, auftrag.zeitraum, auftrag.details);
        ligaVorher = a.liga;
        statistikVorher = a.statistik;
    }
    const fs::path ziel = docxZiel(sitzung.ordner, plan.stamm);
    doc.speichern(ziel);
    return ziel;
}

}  // namespace

std::vector<PresseZeitraum> presseZeitraeume(int saison)
{
    std::vector<PresseZeitraum> z{{Art::Saison, {}, {}, "Gesamte Saison"}, {Art::Hinrunde, {}, {}, "Hinrunde"},
        {Art::Rueckrunde, {}, {}, "Rückrunde"}};
    for (unsigned i = 0; i < 12; ++i) {
        // Example: i = 0 gives (0+6)%12+1 = 7 (July); i = 6 gives 12%12+1 = 1 (January), so the
        // months run July to June.
        const unsigned monat = (i + 6) % 12 + 1;
        // July to December fall in the season's year, January to June in the next.
        const int jahr = monat >= 7 ? saison : saison + 1;
        // chrono's last day handles month lengths, including February in leap years.
        const std::chrono::year_month_day_last letzter{
            std::chrono::year{jahr} / std::chrono::month{monat} / std::chrono::last};
        z.push_back({Art::Monat, Datum::ausTag(jahr, monat, 1), Datum::ausTag(std::chrono::year_month_day{letzter}),
            "Monat " + std::string(monatsName(monat))});
    }
    const Datum erster = Datum::ausTag(saison, 7, 1);
    const Datum letzter = Datum::ausTag(saison + 1, 6, 30);
    // Starts wochentag() days before 1 July, then steps 7 days while the start is not after 30
    // June, so the last week may reach into July.
    for (Datum montag = erster.plusTage(-erster.wochentag()); montag <= letzter; montag = montag.plusTage(7))
        z.push_back(
            {Art::Woche, montag, montag.plusTage(6), "Woche " + montag.text() + "-" + montag.plusTage(6).text()});
    return z;
}

std::vector<fs::path> angehakteLigen(const std::vector<FrameworkZeile>& zeilen)
{
    std::vector<fs::path> dateien;
    for (const FrameworkZeile& z : zeilen)
        if (z.nehmen)
            dateien.push_back(z.datei);
    return dateien;
}

std::vector<fs::path> presseberichte(Sitzung& sitzung, const PresseAuftrag& auftrag, const DokumentOeffnen& oeffnen)
{
    Dialoge& dialoge = sitzung.dialoge();
    std::vector<PresseStatistik> arten = auftrag.statistiken;
    // Sorting puts sections in enum order, whatever order they were ticked in, and unique drops
    // repeated entries.
    std::ranges::sort(arten);
    arten.erase(std::unique(arten.begin(), arten.end()), arten.end());
    if (arten.empty()) {
        dialoge.information("Bitte wählen Sie mindestens eine Statistik aus !");
        return {};
    }
    if (auftrag.ligen.empty()) {
        dialoge.information("Bitte wählen Sie mindestens eine Liga aus.");
        return {};
    }
    const std::vector<GeladeneLiga> ligen = ligenLaden(sitzung, auftrag.ligen, auftrag.fortschritt);
    // ligenLaden gave nothing, so return without a further message here.
    if (ligen.empty())
        return {};
    std::vector<fs::path> dateien;
    // An exception stops the remaining documents, but the files already written are still shown
    // and returned.
    try {
        for (const Dokumentplan& plan : plaene(auftrag.darstellung, ligen, arten))
            dateien.push_back(dokumentSchreiben(sitzung, ligen, plan, auftrag));
    } catch (const std::exception& e) {
        dialoge.fehler(std::string("Es trat ein Fehler beim Export auf : \r\r") + e.what());
    }
    for (const fs::path& datei : dateien)
        docxZeigen(dialoge, datei, oeffnen);
    return dateien;
}

bool presseZuruecksetzen(FrameworkStand& stand, const std::vector<fs::path>& dateien, Dialoge& dialoge)
{
    if (!dialoge.frageOkAbbrechen("Achtung ! Alle Daten werden zurück gesetzt. Wolle Sie das ?"))
        return false;
    // Stores an empty row list first, then rebuilds the rows from the given files.
    frameworkZeilenSpeichern({}, stand.daten);
    stand.zeilen = frameworkZeilenAufbauen(stand.daten, dateien);
    return true;
}

}  // namespace brax
