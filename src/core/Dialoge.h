#pragma once

#include <string_view>

namespace brax {

enum class Antwort { Ok, Abbrechen, Ja, Nein, JaFuerAlle, NeinFuerAlle };

// How operations talk to the user: the GUI shows message boxes, the tests
// record and answer from a script, the command line prints and answers from
// its flags. Texts are UTF-8; "\r" is a line break.
class Dialoge {
public:
    virtual ~Dialoge() = default;

    virtual void fehler(std::string_view text) = 0;
    virtual void warnung(std::string_view text) = 0;
    virtual void information(std::string_view text) = 0;

    // Ja / Nein; true for "Ja".
    virtual bool frageJaNein(std::string_view text) = 0;
    // OK / Abbrechen; true for "OK".
    virtual bool frageOkAbbrechen(std::string_view text) = 0;
    // Ja / Nein / Abbrechen.
    virtual Antwort frageJaNeinAbbrechen(std::string_view text) = 0;
    // Ja / Nein / Ja für alle / Nein für alle.
    virtual Antwort frageJaNeinAlle(std::string_view text) = 0;
};

}  // namespace brax
