#pragma once

#include "core/Ergebnis.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace brax {

class Sitzung;
struct LigaDaten;
struct SystemKatalog;

// The settings of a league that the base-data and statistics options screens
// edit, by the record's field names ("TabSort", "Staffelleiter.Name",
// "Farben[2].Platz1"), with the screens' limits and enabling rules. The
// command line's `optionen` and the screens share them.

enum class OptionArt {
    Zahl,  // whole number in [min, max]
    Schalter,  // 0 or 1
    Text,  // at most max characters
    Dezimal,  // decimal number, "2,4" or "2.4"
    Systeme,  // a list of system numbers, "1,2,5"
};

using OptionWert = std::variant<long long, double, std::string, std::vector<int>>;

struct LigaOption {
    std::string name;
    OptionArt art;
    long long min = 0;
    long long max = 0;  // Text: characters
    std::function<OptionWert(const LigaDaten&)> lesen;
    std::function<void(LigaDaten&, const OptionWert&)> schreiben;
    // Why the screen does not let the user change it now; nullopt when it does.
    std::function<std::optional<std::string>(const LigaDaten&)> gesperrt;
    // Further rules on a value (a used catalogue entry, a place in the list).
    std::function<std::optional<std::string>(const LigaDaten&, const SystemKatalog&, const OptionWert&)> pruefen;
};

// Every option in the order of the screens' tabs.
const std::vector<LigaOption>& ligaOptionen();
const LigaOption* ligaOption(std::string_view name);

// The value typed as text, checked against the option's rules in the league
// as it stands; the reason in German when refused.
Ergebnis<OptionWert> optionLesen(
    const LigaDaten& liga, const SystemKatalog& katalog, const LigaOption& option, std::string_view text);

// Sets the fields in order (a later one sees the earlier ones, so
// "ExtraQuotient=11" then "QuotErfolg=2,5" works) as one edit "Stammdaten
// geändert". The first refused value leaves the league unchanged. Changing
// the season or, with fixtures present, the game system shows the screens'
// warning.
inline constexpr const char* kSaisonWarnung
    = "Achtung ! Durch das Ändern des Saisonjahres müssen sie auch\rdas Datum bei allen Paarungen anpassen !";
inline constexpr const char* kSystemWarnung
    = "Achtung ! Bei Änderung des Spielsystems kommt es zu Fehlern bei vorhandenen Paarungen !";

// The first fixture slot of either half holds a fixture: changing the system then harms them.
bool paarungenVorhanden(const LigaDaten& liga);

// The screens give these warnings when the arrow or the box is used, not on closing.
enum class Warnungen { Zeigen, Nicht };
Ergebnis<void> OptionenSetzen(Sitzung& sitzung, const std::vector<std::pair<std::string, std::string>>& werte,
    Warnungen warnungen = Warnungen::Zeigen);

}  // namespace brax
