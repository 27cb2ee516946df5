#pragma once

#include <string>
#include <system_error>

namespace brax {

// The reason the system gave for a failed file operation, in the user's words:
// "Datenträger voll", "keine Berechtigung", ...; the system's own text for rarer ones.
std::string systemGrund(std::error_code ec);
std::string systemGrund(int errnoWert);

}  // namespace brax
