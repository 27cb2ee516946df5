/*
 * Asks for confirmation, lets the given chooser pick a league file starting in the session's files
 * folder, reads it and copies its base data into the current league as one named edit of the
 * base-data part. It returns false when the user declines, cancels the pick, or the file cannot be
 * read, the last with an error message.
 */
#include "stats/Stammdaten.h"

#include "core/Dialoge.h"
#include "core/Grunddaten.h"
#include "core/LigaDatei.h"
#include "core/Sitzung.h"

namespace brax {

bool StammdatenImportieren(Sitzung& sitzung, const LigaDateiWahl& dateiWaehlen)
{
    Dialoge& dialoge = sitzung.dialoge();
    if (!dialoge.frageJaNein("Wollen Sie die Stammdaten aus einer\randeren Liga importieren ?"))
        return false;
    const auto pfad = dateiWaehlen(sitzung.ordner.FilesPfad);
    if (!pfad)
        return false;
    const auto andere = ligaRecordLesen(*pfad);
    if (!andere) {
        dialoge.fehler("Die Datei konnte nicht geladen werden !");
        return false;
    }
    sitzung.bearbeiten("Stammdaten importiert", Aenderung::von(Ligateil::Grunddaten),
        [&](LigaDaten& liga) { grunddatenUebernehmen(liga, *andere); });
    dialoge.information("Die Daten wurden erfolgreich importiert !");
    return true;
}

}  // namespace brax
