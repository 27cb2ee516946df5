#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace brax {

class Sitzung;

// The naming dialog of a team: create mode ("Neues Team") takes the lowest free
// slot and may stay open for the next team; rename mode edits one slot.
class TTeamName : public QDialog {
    Q_OBJECT
public:
    TTeamName(Sitzung& sitzung, QWidget* eltern);

    // team 0: create mode.
    void zeigen(int team);
    // The team created last (0 when none), the new current team.
    int neuesTeam() const { return neuesTeam_; }

signals:
    void gespeichert();

public slots:
    void NameChange(const QString& text);
    void SpeichernClick();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void leeren();

    Sitzung& sitzung_;
    int team_ = 0;
    int neuesTeam_ = 0;
    QString bisherigerName_;
    QLineEdit* name_;
    QComboBox* nummer_;
    QLineEdit* nameLang_;
    QLineEdit* extra_;
    QPushButton* speichern_;
};

}  // namespace brax
