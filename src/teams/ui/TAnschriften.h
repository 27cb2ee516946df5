#pragma once

#include <QDialog>

#include <filesystem>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace brax {

class Sitzung;
class TAdressArten;
class TEtiketten;
class TVereinWaehlen;
struct AnschriftFelder;

// "Adressen und Anschriften": the contacts of one team, one per address
// kind, and the club's home page. The fields are stored into their kind when
// another kind is chosen, before "Organisieren" and on closing.
class TAnschriften : public QDialog {
    Q_OBJECT
public:
    TAnschriften(Sitzung& sitzung, QWidget* eltern);

    void zeigen(int team);
    // The kind whose contact the fields show.
    int art() const { return art_; }

    TAdressArten& adressArten() const { return *adressArten_; }
    TVereinWaehlen& vereinWaehlen() const { return *vereinWaehlen_; }
    TEtiketten& etiketten() const { return *etiketten_; }

    // The league file to import contacts from; Qt's file dialog, nothing when cancelled.
    std::function<std::optional<std::filesystem::path>(QWidget*, const std::filesystem::path&)> dateiWahl;

signals:
    void geschlossen();

public slots:
    void ArtenClick();
    void KopierenChange(int zeile);
    void OrganisierenClick();
    void ImportierenClick();
    void EtikettenClick();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void done(int ergebnis) override;

private:
    QLineEdit* feld(const char* name, int laenge);
    // The kind list and the copy box from the captions; kind 1 shown.
    void artenFuellen();
    void anschriftZeigen(int art);
    void anschriftSpeichern();
    AnschriftFelder felder() const;

    Sitzung& sitzung_;
    int team_ = 0;
    int art_ = 1;
    QLabel* titel_;
    QListWidget* arten_;
    QComboBox* name_;
    QLineEdit* strasse_;
    QLineEdit* plzOrt_;
    QLineEdit* telefon_;
    QLineEdit* fax_;
    QLineEdit* mobil_;
    QLineEdit* email_;
    QLineEdit* dienst_;
    QLineEdit* sonst_;
    QComboBox* kopieren_;
    QLineEdit* internet_;
    TAdressArten* adressArten_;
    TVereinWaehlen* vereinWaehlen_;
    TEtiketten* etiketten_;
};

}  // namespace brax
