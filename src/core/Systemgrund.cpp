/*
 * Maps system error codes to short German reasons for failure messages; codes not in the table
 * fall back to the standard library's text for the code.
 */
#include "core/Systemgrund.h"

#include <cerrno>

namespace brax {

std::string systemGrund(int errnoWert)
{
    switch (errnoWert) {
    case ENOSPC:
    case EDQUOT: return "Datenträger voll";
    case EACCES:
    case EPERM: return "keine Berechtigung";
    case EROFS: return "Datenträger schreibgeschützt";
    case ENOENT: return "Ordner nicht vorhanden";
    case ENOTDIR: return "kein Ordner";
    case EISDIR: return "ein Ordner dieses Namens ist im Weg";
    case EFBIG: return "Datei zu groß";
    case ENAMETOOLONG: return "Name zu lang";
    case EIO: return "Lese- oder Schreibfehler des Datenträgers";
    case EMFILE:
    case ENFILE: return "zu viele offene Dateien";
    case EBUSY: return "Datei in Benutzung";
    default: return std::error_code(errnoWert, std::generic_category()).message();
    }
}

std::string systemGrund(std::error_code ec)
{
    // Codes of the generic and system categories are looked up by value; codes of other categories
    // keep their own message.
    if (ec.category() == std::generic_category() || ec.category() == std::system_category())
        return systemGrund(ec.value());
    return ec.message();
}

}  // namespace brax
