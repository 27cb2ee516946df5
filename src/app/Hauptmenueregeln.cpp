#include "app/Hauptmenueregeln.h"

#include "core/Dialoge.h"
#include "core/Sitzung.h"

#include <cmath>

namespace brax {

// Months 1 to 6 preselect the second half, so June gives 2 and July gives 1.
int ergebnisRundeVorwahl(const Datum& heute)
{
    return heute.monat() < 7 ? 2 : 1;
}

// Holds the small rules of the main menu: the preselected results half, the exit question, the
// live flag, the update address, the large-font check and the start position of the window.
std::string beendenFrage(bool gesichert)
{
    return gesichert ? "Wollen sie BRAX wirklich beenden ?"
                     : "Wollen sie BRAX wirklich beenden ?\rHaben sie alle Daten gespeichert ?";
}

bool BeendenFragen(Sitzung& sitzung)
{
    // A "Nein" answer leaves BeendenBestaetigt as it was.
    if (!sitzung.dialoge().frageJaNein(beendenFrage(sitzung.dokument().gesichert())))
        return false;
    sitzung.BeendenBestaetigt = true;
    return true;
}

void liveSetzen(LigaDaten& liga, bool live)
{
    liga.IstLive = live ? 1 : 0;
}

std::string onlineSperreHinweis()
{
    return "Die Staffel ist online gerade gesperrt.\r\r"
           "Diese Sperre ist zu Ihrem Schutz, damit Sie in Ruhe mit der\r"
           "Staffel arbeiten können, ohne das Nutzer in dieser Zeit\r"
           "unbemerkt Daten ändern können.\r"
           "\r\r"
           "Sie können die Sperre bereits früher durch einen\r"
           "Datenabgleich ZUM Server wieder aufheben.\r";
}

std::string updateAdresse(const std::string& herstellerSeite)
{
    std::string basis = herstellerSeite;
    // Adds the slash only when it is missing: "x" becomes "x/". An empty base stays empty, so only
    // the relative page is returned.
    if (!basis.empty() && basis.back() != '/')
        basis += '/';
    return basis + "Projekte.asp?Bereich=BRAX&Page=Update&Lang=";
}

bool grosseSchriften(double logischeDpi)
{
    // Rounding first makes 96.4 count as 96. A value of 120 reports large fonts.
    return std::lround(logischeDpi) != 96;
}

Fensterlage hauptfensterLage(int bildBreite, int bildHoehe, int breite, int hoehe)
{
    const auto mitte = [](int platz, int groesse) { return static_cast<int>(std::lround((platz - groesse) / 2.0)); };
    // On a 1920×1080 screen an 800×570 window gets left (1920−800)/2 = 560 and top (1080−570)/2 −
    // 15 = 240. A window larger than the screen gets negative values.
    return {mitte(bildBreite, breite), mitte(bildHoehe, hoehe) - 15};
}

}  // namespace brax
