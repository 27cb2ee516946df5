#pragma once

#include "core/LigaDokument.h"

#include <QDialog>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace brax {

class KaderModell;
class Sitzung;
class TAnschriften;
class TQuittungen;
class TSperrliste;
class TSpielerEdit;
class TSpielerNeu;
class TSpielerliste;
class TStatListen;
class TTeamName;
class TTeamcheck;
class TeamListeModell;

// "Braxmoor - Teams und Spieler": the teams of the division with their pages
// "Spieler" (the roster), "Teamdaten" and "Vermerke". Every action is one
// edit of the league; the lists follow the league document.
class TTeams : public QDialog {
    Q_OBJECT
public:
    TTeams(Sitzung& sitzung, QWidget* eltern);
    ~TTeams() override;

    // Opens with team 1 and the page "Spieler".
    void zeigen();
    // The current team (0 when none) and roster place (0 when the roster is empty).
    int team() const { return team_; }
    int platz() const { return platz_; }
    void teamWaehlen(int team);
    void platzWaehlen(int platz);

    TTeamName& teamName() const { return *teamName_; }
    TSperrliste& sperrliste() const { return *sperrliste_; }
    TSpielerNeu& spielerNeu() const { return *spielerNeu_; }
    TSpielerEdit& spielerEdit() const { return *spielerEdit_; }
    TSpielerliste& spielerliste() const { return *spielerliste_; }
    TStatListen& statListen() const { return *statListen_; }
    TTeamcheck& teamcheck() const { return *teamcheck_; }
    TAnschriften& anschriften() const { return *anschriften_; }
    TQuittungen& quittungen() const { return *quittungen_; }

    // The picker of "Importieren"; tests replace it.
    std::function<std::optional<std::filesystem::path>(QWidget* eltern, const std::filesystem::path& start)> dateiWahl;

signals:
    void geschlossen();

public slots:
    void NeuesTeamClick();
    void UmbenennenClick();
    void TeamHochClick();
    void TeamRunterClick();
    void TeamLoeschenClick();
    void ZurueckgezogenClick();
    void GestrichenClick();
    void BefreitClick();
    void KaderHochClick();
    void KaderRunterClick();
    void NeuerSpielerClick();
    void SpielerBearbeitenClick();
    void SpielerLoeschenClick();
    void KampflosClick();
    void SperrlisteClick();
    void ExportierenClick();
    void ImportierenClick();
    void ListeImportierenClick();
    void HinRueckrundeClick();
    void TeamcheckClick();
    void AnschriftenClick();
    void QuittungenClick();
    void VermerkSpeichernClick();
    void HilfeClick();
    void ZurueckClick();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void changeEvent(QEvent* ereignis) override;
    void reject() override;

private:
    QWidget* teamSpalte();
    QWidget* spielerSeite();
    QWidget* teamdatenSeite();
    QWidget* vermerkSeite();
    QPushButton* knopf(const QString& text, const char* name, void (TTeams::*slot)());
    QToolButton* pfeil(Qt::ArrowType richtung, const QString& name, void (TTeams::*slot)());
    // Lists, header, pages and buttons from the league; the selection from team_ and platz_.
    void auffrischen();
    void teamdatenZeigen();
    void vermerkeLaden();
    // Unsaved memos are offered for saving before the team changes or the screen closes.
    void vermerkeSichern();
    void teamFeldVerlassen(QLineEdit* feld);
    void handeln(const std::function<void()>& aktion);
    void teamVerschieben(bool hoch);
    void kaderVerschieben(bool hoch);
    void aktivieren();

    Sitzung& sitzung_;
    Abo abo_;
    int team_ = 0;
    int platz_ = 0;
    int vermerkTeam_ = 0;
    bool fuellt_ = false;
    int handelt_ = 0;
    TeamListeModell* teamModell_;
    KaderModell* kaderModell_;
    QListView* teams_;
    QListView* kader_;
    QLabel* kopf_;
    QTabWidget* seiten_;
    QLabel* sperrText_;
    QLabel* kontakte_;
    QCheckBox* zurueckgezogen_;
    QCheckBox* gestrichen_;
    QCheckBox* befreit_;
    QComboBox* spieltag_;
    QComboBox* spieltag2_;
    QLineEdit* zeit_;
    QLineEdit* zeit2_;
    QLineEdit* ballfarbe_;
    QPlainTextEdit* intern_;
    QPlainTextEdit* offiziell_;
    QPushButton* vermerkSpeichern_;
    std::map<std::string, QWidget*> steuer_;
    TTeamName* teamName_;
    TSperrliste* sperrliste_;
    TSpielerNeu* spielerNeu_;
    TSpielerEdit* spielerEdit_;
    TSpielerliste* spielerliste_;
    TStatListen* statListen_;
    TTeamcheck* teamcheck_;
    TAnschriften* anschriften_;
    TQuittungen* quittungen_;
};

}  // namespace brax
