/*
 * Reads the support mail settings from Setting.ini in the program folder, starting from the
 * defaults of SupportEinstellungen and replacing each one whose key in section Support holds a
 * usable value.
 */
#include "online/SupportEinstellungen.h"

#include "core/IniDatei.h"
#include "core/Ordner.h"

#include <charconv>

namespace brax {

SupportEinstellungen supportEinstellungen(const Ordner& ordner)
{
    SupportEinstellungen e;
    const IniDatei ini = IniDatei::lesen(ordner.ProgrammPfad / "Setting.ini");
    // An empty Server or Empfaenger keeps the default, while Benutzer below takes even an empty
    // value.
    if (auto wert = ini.wert("Support", "Server"); wert && !wert->empty())
        e.server = *wert;
    if (auto wert = ini.wert("Support", "Port")) {
        int port = 0;
        // The port must be the whole value as a decimal number in 1..65535: 587 is taken, while
        // 25x, 0 or 70000 keep the default.
        const auto [p, ec] = std::from_chars(wert->data(), wert->data() + wert->size(), port);
        if (ec == std::errc{} && p == wert->data() + wert->size() && port > 0 && port < 65536)
            e.port = port;
    }
    if (auto wert = ini.wert("Support", "Benutzer"))
        e.benutzer = *wert;
    if (auto wert = ini.wert("Support", "Empfaenger"); wert && !wert->empty())
        e.empfaenger = *wert;
    return e;
}

}  // namespace brax
