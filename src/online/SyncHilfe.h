#pragma once

#include <string>

namespace brax {

enum class SyncSeite { Verbindungsdaten, Datenabgleich };

// The help text behind "?" on a page of the synchronisation screen.
std::string syncHilfe(SyncSeite seite);

}  // namespace brax
