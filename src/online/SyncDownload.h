#pragma once

#include "core/LigaDaten.h"
#include "online/SoapDienst.h"

#include <memory>
#include <string>

namespace brax {

class Sitzung;
struct OnlineEinstellungen;

// The download address of a league: every character outside letters, digits
// and "-._~" percent-encoded (a blank as "%20"), then ".zip".
std::string downloadAdresse(const std::string& downloadBasis, const std::string& kurzname);

// Has the service prepare the division's archive, fetches it into the Temp
// folder and takes the league file out of it. Shows its message and returns
// false on failure; a failed call throws OnlineFehler.
bool ServerToLga(
    Sitzung& sitzung, SoapDienst& dienst, const OnlineEinstellungen& einstellungen, const DateiAuftrag& auftrag);

// The fetched league file as a record aside; null with its message when its
// size is outside 244,000..245,000 bytes or it cannot be read.
std::unique_ptr<LigaDaten> serverLigaLesen(Sitzung& sitzung);

// Takes the teams, players, fixtures and the league's rules from the fetched
// record; the local output options, calendar, letterhead and Kurzname stay.
void CopyValuesToLga(LigaDaten& liga, const LigaDaten& server);

}  // namespace brax
