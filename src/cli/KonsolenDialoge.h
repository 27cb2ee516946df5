#pragma once

#include "core/Dialoge.h"

#include <iosfwd>

namespace brax {

// Dialogs of the command line: messages go to stderr (each "\r" a new line),
// questions are answered by the --ja / --nein flag, "Nein" without a flag so
// that no script changes a file by accident.
class KonsolenDialoge : public Dialoge {
public:
    KonsolenDialoge(std::ostream& aus, bool jaAntworten);

    void fehler(std::string_view text) override;
    void warnung(std::string_view text) override;
    void information(std::string_view text) override;
    bool frageJaNein(std::string_view text) override;
    bool frageOkAbbrechen(std::string_view text) override;
    Antwort frageJaNeinAbbrechen(std::string_view text) override;
    Antwort frageJaNeinAlle(std::string_view text) override;

private:
    void zeigen(std::string_view art, std::string_view text);
    std::ostream& aus_;
    bool ja_;
};

}  // namespace brax
