#pragma once

#include <QUrl>
#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;

namespace brax {

class TErgebnisse;
class TStatistiken;
class TGrunddaten;
class TTeams;
class Sitzung;
class TBildKnopf;
class TCredits;
class TDateiVerwaltung;
class TServicemenue;

// The screens the main menu opens that come with later versions.
enum class Menuepunkt { Grunddaten, Teams, Ergebnisse, Statistik, Abgleich };

// The main window "Braxmoor" with the version.
class THauptmenue : public QWidget {
    Q_OBJECT
public:
    explicit THauptmenue(Sitzung& sitzung);
    ~THauptmenue() override;

    TDateiVerwaltung& dateiVerwaltung() const { return *datei_; }
    TCredits& credits() const { return *credits_; }
    TServicemenue& servicemenue() const { return *service_; }
    TGrunddaten& grunddaten();
    TTeams& teams();
    TErgebnisse& ergebnisse();
    TStatistiken& statistiken();

    // Opens a later screen; `runde` is the preselected results half (the
    // results screen) and 0 otherwise. Enables the menu button.
    using Oeffner = std::function<void(int runde)>;
    void bildschirmAnmelden(Menuepunkt punkt, Oeffner oeffner);

    void ligaBeschriftungSetzen(const QString& text);
    QString ligaBeschriftung() const;
    // The "IsAdmin" box and the live label from the record.
    void ligaAnzeigen();
    void onlineSperreZeigen(const QString& text);
    void onlineSperreVerbergen();
    void zentrieren();

    // Opens web addresses and folders; replaceable so that tests open nothing.
    std::function<void(const QUrl&)> adresseOeffnen;

signals:
    // The exit was confirmed and the window closed.
    void beendet();

public slots:
    void DateiClick();
    void GrunddatenClick();
    void TeamsClick();
    void ErgebnisseClick();
    void StatistikClick();
    void LigaLabelClick();
    void HerstellerClick();
    void AbgleichClick();
    void OnlineSperreClick();
    void IsAdminClick();
    void KontaktClick();
    void UpdateClick();

protected:
    void closeEvent(QCloseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QWidget* kopfBauen();
    QWidget* menueBauen();
    QWidget* fussBauen();
    void oeffnen(Menuepunkt punkt, int runde);
    TBildKnopf* knopf(Menuepunkt punkt) const;

    Sitzung& sitzung_;
    TDateiVerwaltung* datei_;
    TCredits* credits_;
    TGrunddaten* grunddaten_ = nullptr;
    TTeams* teams_ = nullptr;
    TErgebnisse* ergebnisse_ = nullptr;
    TStatistiken* statistiken_ = nullptr;
    TServicemenue* service_ = nullptr;
    TBildKnopf* hilfeKnopf_ = nullptr;
    TBildKnopf* knoepfe_[5] = {};  // by Menuepunkt
    QPushButton* ligaLabel_ = nullptr;
    QPushButton* onlineSperre_ = nullptr;
    QLabel* liveLabel_ = nullptr;
    QCheckBox* isAdmin_ = nullptr;
    Oeffner oeffner_[5];
};

}  // namespace brax
