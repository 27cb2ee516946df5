#pragma once

#include "core/Datum.h"
#include "online/SoapDienst.h"

#include <string>
#include <string_view>

namespace brax {

class Sitzung;
struct OnlineEinstellungen;

// "---------------------------" and the time as month, day, two-digit year,
// hour, minute, second and millisecond.
std::string multipartGrenze(Datum jetzt);

// The upload body: a "dummy" field, then the archive as field "LgaFilename"
// with its local path as file name, then the closing boundary.
std::string multipartKoerper(const std::string& grenze, const std::string& dateiname, std::string_view archiv);

// Sends the league and the game-system catalogue as one archive to the
// service and has the service take it over. Shows its message and returns
// false on failure; a failed call throws OnlineFehler.
bool LgaToServer(
    Sitzung& sitzung, SoapDienst& dienst, const OnlineEinstellungen& einstellungen, const DateiAuftrag& auftrag);

}  // namespace brax
