#pragma once

#include "core/Dialoge.h"

#include <deque>
#include <string>
#include <vector>

namespace brax::test {

// Records every message and answers questions from a queue. A question with no
// answer queued fails the running test.
class SkriptDialoge : public Dialoge {
public:
    enum class Art { Fehler, Warnung, Information, JaNein, OkAbbrechen, JaNeinAbbrechen, JaNeinAlle };
    struct Meldung {
        Art art;
        std::string text;
    };

    // Queues the answer to the next question.
    SkriptDialoge& antworte(Antwort a)
    {
        antworten.push_back(a);
        return *this;
    }
    // Answers every question that finds the queue empty with this (instead of failing).
    SkriptDialoge& immer(Antwort a)
    {
        standard = a;
        hatStandard = true;
        return *this;
    }

    void fehler(std::string_view text) override;
    void warnung(std::string_view text) override;
    void information(std::string_view text) override;
    bool frageJaNein(std::string_view text) override;
    bool frageOkAbbrechen(std::string_view text) override;
    Antwort frageJaNeinAbbrechen(std::string_view text) override;
    Antwort frageJaNeinAlle(std::string_view text) override;

    // The texts of all messages and questions, in order.
    std::vector<std::string> texte() const;
    void leeren() { meldungen.clear(); }

    std::vector<Meldung> meldungen;
    std::deque<Antwort> antworten;

private:
    Antwort naechsteAntwort(std::string_view frage);
    Antwort standard = Antwort::Nein;
    bool hatStandard = false;
};

}  // namespace brax::test
