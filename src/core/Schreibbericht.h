#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace brax {

class Dialoge;

// The files a run that writes many of them could not write, with the reason
// for each, told to the user once at the end of the run.
class Schreibbericht {
public:
    struct Eintrag {
        std::filesystem::path datei;
        std::string grund;
    };

    void fehlschlag(std::filesystem::path datei, std::string grund);
    void uebernehmen(const Schreibbericht& anderer);

    bool leer() const { return eintraege_.empty(); }
    const std::vector<Eintrag>& eintraege() const { return eintraege_; }

    // "Fehler beim Schreiben in die Datei PATH (GRUND)" for each file, one per
    // line, at most `hoechstens` of them and then how many more there were.
    std::string meldung(std::size_t hoechstens = 10) const;
    // Shows the message as one error when anything failed; true when nothing did.
    bool melden(Dialoge& dialoge) const;

private:
    std::vector<Eintrag> eintraege_;
};

}  // namespace brax
