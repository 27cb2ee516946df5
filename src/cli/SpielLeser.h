#pragma once

// Reads the parts of the `spiel` JSON against one fixture; every problem
// ends the reading with a SpielEingabeFehler.

#include "cli/SpielJsonLesen.h"
#include "core/Spielsysteme.h"
#include "results/AufstellungKandidaten.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace brax {

class SpielLeser {
public:
    // systemNummer: another system chosen for the fixture (variable choice), 0 keeps its own.
    SpielLeser(Sitzung& sitzung, int half, int nummer, int systemNummer = 0);

    const PaarungEintrag& paarung() const { return paarung_; }
    const AktivesSystem& system() const { return system_; }

    [[noreturn]] static void form(const std::string& text);
    [[noreturn]] static void ablehnen(const std::string& text);

    // An object whose keys are all among `erlaubt`.
    void schluesselPruefen(const JsonWert& w, const std::vector<std::string>& erlaubt, const std::string& pfad) const;
    // An integer; outside [von, bis] is refused.
    static long long zahl(const JsonWert& w, const std::string& pfad, long long von, long long bis);
    static bool wahrheit(const JsonWert& w, const std::string& pfad);
    static std::string text(const JsonWert& w, const std::string& pfad);
    // null or [home, guest], each 0..KampflosPunkte as the header boxes offer.
    std::optional<std::pair<int, int>> meldekopf(const JsonWert& w) const;

    // The line-up tab; a side left out keeps its stored line-up.
    Aufstellung aufstellung(const JsonWert* w);
    // The results tab; games left out keep what is stored.
    ErgebnisEingabe ergebnisse(const JsonWert* spiele, const JsonWert* frei, const Aufstellung& aufstellung);
    bool aufstellungOderSpieleEingegeben() const { return aufstellungEingegeben_ || spieleEingegeben_; }

private:
    struct SeitenAufstellung {
        Kandidatenliste kandidaten{};
        Feld<Byte, 6> einzel{};
        Doppelpaare doppel{};
    };
    SeitenAufstellung seiteLesen(const JsonWert* w, Seite seite);
    // A side the input leaves out: as stored, or after a system change as the screen reads it again.
    SeitenAufstellung gezeigteSeite(Seite seite) const;
    Kandidatenliste kandidatenLesen(const JsonWert* w, Seite seite, const std::string& pfad);
    Feld<Byte, 6> einzelLesen(const JsonWert& w, Seite seite, const Kandidatenliste& liste, const std::string& pfad);
    Doppelpaare doppelLesen(const JsonWert& w, Seite seite, const Kandidatenliste& liste, const std::string& pfad);
    int spielerLesen(const JsonWert& w, Seite seite, const std::string& pfad) const;
    void inListe(int id, Seite seite, const Kandidatenliste& liste) const;

    void spielLesen(const JsonWert& w, std::size_t index, ErgebnisEingabe& e, std::vector<bool>& beruehrt);
    void spieleWerten(const ErgebnisEingabe& e, const std::vector<bool>& beruehrt) const;
    std::array<std::string, 5> saetzeLesen(const JsonWert& w, int spiel, const std::string& pfad) const;

    Sitzung& sitzung_;
    int half_, nummer_;
    PaarungEintrag paarung_;
    AktivesSystem system_;
    bool systemGewechselt_;
    bool aufstellungEingegeben_ = false, spieleEingegeben_ = false;
    std::vector<std::pair<std::size_t, bool>> klAusdruecklich_;  // games whose "KL" the input set
};

}  // namespace brax
