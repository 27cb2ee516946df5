#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace brax {

class Sitzung;

// The name dialog "Projektname definieren" of a new league. Accepted once the
// league has been created.
class TProjektname : public QDialog {
    Q_OBJECT
public:
    TProjektname(Sitzung& sitzung, QWidget* eltern);

    // Empty field, shown over the file screen.
    void oeffnen();
    QString name() const;

public slots:
    void NameEdited(const QString& text);
    void UebernehmenClick();
    void HilfeClick();

private:
    Sitzung& sitzung_;
    QLineEdit* name_;
    QPushButton* uebernehmen_;
};

}  // namespace brax
