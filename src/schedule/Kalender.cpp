/*
 * Keeps a league's calendar of holidays, school holidays and events in an array of entries, where
 * a non-empty name marks an entry as used. The screen helpers count and format entries.
 * terminSpeichern writes one entry and then re-sorts, so callers must find the entry again through
 * the index it returns. The functions that take a Sitzung ask the user through its dialogs and
 * wrap each change in sitzung.bearbeiten, marking the calendar as the changed part.
 * feiertagWarnung reads the same entries to warn when a fixture falls on one of them.
 */
#include "schedule/Kalender.h"

#include "core/Cp1252.h"
#include "core/Dialoge.h"
#include "core/LigaDatei.h"
#include "core/Sitzung.h"

#include <algorithm>
#include <utility>

namespace brax {

namespace {

// Returns the lowest entry index without a name, scanning 1..kTermine. A return of 0 means the
// calendar is full, which terminSpeichern treats as nothing saved.
int ersterFreierTermin(const LigaDaten& liga)
{
    for (int i = 1; i <= kTermine; ++i)
        if (!terminBelegt(liga.Termine[i]))
            return i;
    return 0;
}

// Holidays and events cover a single day, so on save their Bis is forced to Von. Only Ferien keep
// their own end date.
bool eintaegig(Byte art)
{
    return art == kArtFeiertag || art == kArtVeranstaltung;
}

}  // namespace

bool terminBelegt(const TerminEintrag& termin)
{
    return !termin.Bezeichnung.leer();
}

int belegteTermine(const LigaDaten& liga)
{
    return static_cast<int>(std::count_if(liga.Termine.begin(), liga.Termine.end(), terminBelegt));
}

std::string termineAnzeige(const LigaDaten& liga)
{
    const int n = belegteTermine(liga);
    if (n == 0)
        return "- Keine Einträge vorhanden -";
    return std::to_string(n) + " Einträge vorhanden";
}

// An unknown Art gets no prefix, and only Ferien show their end date after the name.
std::string terminZeile(const TerminEintrag& termin)
{
    std::string zeile;
    switch (termin.Art) {
    case kArtFeiertag: zeile = "FT "; break;
    case kArtFerien: zeile = "Fe "; break;
    case kArtVeranstaltung: zeile = "Ve "; break;
    default: break;
    }
    zeile += termin.Von.text() + " - " + termin.Bezeichnung.text();
    if (termin.Art == kArtFerien)
        zeile += " - " + termin.Bis.text();
    return zeile;
}

void terminLeeren(TerminEintrag& termin)
{
    termin.Art = kArtFeiertag;
    termin.Von = Datum{0};
    termin.Bis = Datum{0};
    termin.Bezeichnung.leeren();
}

void alleTermineLeeren(LigaDaten& liga)
{
    for (auto& termin : liga.Termine)
        terminLeeren(termin);
}

void termineSortieren(LigaDaten& liga)
{
    std::stable_partition(liga.Termine.begin(), liga.Termine.end(), terminBelegt);
    // Exchange sort: only a strictly later Von moves down, so equal days keep
    // their order, and a damaged (NaN) date cannot upset the loop.
    const int n = belegteTermine(liga);
    // Bubble passes over entries 1..n. Each pass carries the latest Von of the unsorted part up to
    // position ende, so that part shrinks by one per pass.
    for (int ende = n; ende > 1; --ende)
        for (int i = 1; i < ende; ++i)
            if (liga.Termine[i].Von.tage > liga.Termine[i + 1].Von.tage)
                std::swap(liga.Termine[i], liga.Termine[i + 1]);
}

bool neuerTerminMoeglich(const LigaDaten& liga)
{
    return belegteTermine(liga) < kTermine;
}

bool terminSpeichernMoeglich(const LigaDaten& liga, int index, std::string_view name)
{
    // Length is counted in Windows-1252 bytes, so an umlaut counts once: "Öko" is 4 UTF-8 bytes
    // but 3 here, so it passes.
    if (utf8NachCp1252(name).size() < 3)
        return false;
    return index != 0 || neuerTerminMoeglich(liga);
}

int terminSpeichern(LigaDaten& liga, int index, const TerminEingabe& eingabe)
{
    // Index 0 means a new entry. An out-of-range index, an unknown kind or a name that fails the
    // save check saves nothing and returns 0.
    if (index < 0 || index > kTermine || eingabe.art > kArtVeranstaltung
        || !terminSpeichernMoeglich(liga, index, eingabe.name))
        return 0;
    if (index == 0)
        index = ersterFreierTermin(liga);
    if (index == 0)
        return 0;

    TerminEintrag& termin = liga.Termine[index];
    termin.Bezeichnung.setzen(eingabe.name);
    termin.Art = eingabe.art;
    termin.Von = eingabe.von;
    termin.Bis = eintaegig(eingabe.art) ? eingabe.von : eingabe.bis;
    // Name and start are kept because sorting moves the entry. The loop after sorting finds it
    // again as the first used entry with the same raw name and Von, so an earlier entry with both
    // the same is returned instead.
    const std::string name{termin.Bezeichnung.roh()};
    const double von = termin.Von.tage;

    termineSortieren(liga);
    for (int i = 1; i <= kTermine; ++i)
        if (terminBelegt(liga.Termine[i]) && liga.Termine[i].Bezeichnung.roh() == name
            && liga.Termine[i].Von.tage == von)
            return i;
    return 0;
}

int TerminSpeichern(Sitzung& sitzung, int index, const TerminEingabe& eingabe)
{
    return sitzung.bearbeiten("Termin gespeichert", Aenderung::von(Ligateil::Kalender),
        [&](LigaDaten& liga) { return terminSpeichern(liga, index, eingabe); });
}

bool terminLoeschen(Sitzung& sitzung, int index)
{
    return sitzung.bearbeiten("Termin gelöscht", Aenderung::von(Ligateil::Kalender), [&](LigaDaten& liga) -> bool {
        // Checked inside the edit, so an empty or out-of-range index, or a refused question,
        // returns false without touching the entries.
        if (index < 1 || index > kTermine || !terminBelegt(liga.Termine[index]))
            return false;
        if (!sitzung.dialoge().frageJaNein("Sollen der Eintrag wirklich gelöscht werden ?"))
            return false;
        // Every later entry moves up one place and the last is emptied, so used entries stay
        // together without re-sorting.
        for (int i = index; i < kTermine; ++i)
            liga.Termine[i] = liga.Termine[i + 1];
        terminLeeren(liga.Termine[kTermine]);
        return true;
    });
}

bool alleTermineLoeschen(Sitzung& sitzung)
{
    // The question comes before the edit. Once it is answered yes, the edit's result is not
    // checked and true is returned.
    if (!sitzung.dialoge().frageJaNein("Sollen wirklich alle Einträge gelöscht werden ?"))
        return false;
    sitzung.bearbeiten("Alle Termine gelöscht", Aenderung::von(Ligateil::Kalender), alleTermineLeeren);
    return true;
}

bool termineImportieren(Sitzung& sitzung, const LigaDateiWahl& dateiWaehlen)
{
    Dialoge& dialoge = sitzung.dialoge();
    if (!dialoge.frageJaNein("Wollen Sie die Feiertage aus einer\randeren Liga importieren ?"))
        return false;
    // The picker starts in the program's Files folder. A nullopt from it counts as cancel and
    // changes nothing.
    const auto pfad = dateiWaehlen(sitzung.ordner.ProgrammPfad / "Files");
    if (!pfad)
        return false;
    const auto quelle = ligaRecordLesen(*pfad);
    if (!quelle) {
        dialoge.fehler("Die Datei konnte nicht geladen werden !");
        return false;
    }
    // The other file never went through a load, so its single days are set right here.
    nachDemLaden(*quelle);
    // All entries are replaced, free ones included, so the current calendar is dropped even where
    // the source holds fewer entries.
    sitzung.bearbeiten("Termine importiert", Aenderung::von(Ligateil::Kalender),
        [&](LigaDaten& liga) { liga.Termine = quelle->Termine; });
    dialoge.information("Die Daten wurden erfolgreich importiert !");
    return true;
}

std::optional<FeiertagWarnung> feiertagWarnung(const LigaDaten& liga, Datum datum)
{
    if (!datum.gueltig())
        return std::nullopt;
    // Both sides are reduced to whole days, so a kick-off time within the day still matches. The
    // range Von..Bis is inclusive at both ends.
    const double tag = datum.nurTag().tage;
    for (const auto& termin : liga.Termine) {
        // Entries with an unusable Von or Bis never match rather than being compared.
        if (!terminBelegt(termin) || !termin.Von.gueltig() || !termin.Bis.gueltig())
            continue;
        if (tag < termin.Von.nurTag().tage || tag > termin.Bis.nurTag().tage)
            continue;
        const char* label = nullptr;
        switch (termin.Art) {
        case kArtFeiertag: label = "Achtung Feiertag !"; break;
        case kArtFerien: label = "Achtung Ferien !"; break;
        case kArtVeranstaltung: label = "Achtung Veranstaltung !"; break;
        // This continue leaves the switch and goes on to the next entry, so an unknown kind gives
        // no warning.
        default: continue;
        }
        // The first match in array order wins. For example, in a sorted calendar an event inside a
        // Ferien block that starts earlier is reported as Ferien.
        return FeiertagWarnung{label, "Diese Paarung und " + termin.Bezeichnung.text() + " liegen auf einem Tag !"};
    }
    return std::nullopt;
}

}  // namespace brax
