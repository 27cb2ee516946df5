#pragma once

#include "core/Sitzung.h"

#include <QObject>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace brax {

class Dialoge;
class THauptmenue;
class TIntro;

// The running desktop program: the session and the main window with its screens.
class Programm : public QObject {
    Q_OBJECT
public:
    struct Start {
        std::filesystem::path programmPfad;
        std::vector<std::string> argumente;  // without the program name
        Sitzung::Uhr uhr = &Datum::jetzt;
    };

    // Null when the program must end (Files folder or catalogue missing; the
    // messages have been shown).
    static std::unique_ptr<Programm> erstellen(const Start& start, Dialoge& dialoge);
    ~Programm() override;

    // The one-shot start timer of 10 ms.
    void starten();

    Sitzung& sitzung() const { return *sitzung_; }
    THauptmenue& hauptmenue() const { return *haupt_; }
    // The intro while it is shown, else null.
    TIntro* intro() const { return intro_; }

signals:
    // The first screen is up: the main window with a league, or the file screen.
    void bereit();
    void beendet();

private slots:
    void StartTimer();
    void IntroClose();

private:
    Programm(std::unique_ptr<Sitzung> sitzung, std::vector<std::string> argumente);

    std::unique_ptr<Sitzung> sitzung_;
    std::unique_ptr<THauptmenue> haupt_;
    std::vector<std::string> argumente_;
    TIntro* intro_ = nullptr;
};

}  // namespace brax
