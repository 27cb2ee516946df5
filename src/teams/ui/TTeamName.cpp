/*
 * Runs the dialog that both creates teams and renames one, depending on the team number passed to
 * zeigen. zeigen fills the four fields, either cleared or from the league's team entry. NameChange
 * then keeps the long name in step and enables saving. SpeichernClick hands the fields to
 * TeamUmbenennen or TeamAnlegen and emits gespeichert. Before that signal it records the created
 * team in neuesTeam_, so a receiver can read the new team from it. After a save that asks to
 * continue, the form is cleared for the next team without closing the dialog.
 */
#include "teams/ui/TTeamName.h"

#include "core/LigaDaten.h"
#include "core/Sitzung.h"
#include "teams/Teams.h"
#include "ui/Fensterhilfen.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace brax {

TTeamName::TTeamName(Sitzung& sitzung, QWidget* eltern)
    : QDialog(eltern)
    , sitzung_(sitzung)
{
    setObjectName(QStringLiteral("TeamNameForm"));
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(18, 16, 18, 14);
    auto* form = new QFormLayout;
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("Name"));
    // The length limits are 20 for the name, 35 for the long name and 10 for the extra field. The
    // number box offers 1 to 15, but because it is editable any other text can still be typed and
    // is saved as typed.
    name_->setMaxLength(20);
    nummer_ = new QComboBox(this);
    nummer_->setObjectName(QStringLiteral("Nr"));
    nummer_->setEditable(true);
    for (int nr = 1; nr <= 15; ++nr)
        nummer_->addItem(QString::number(nr));
    nummer_->setAccessibleName(QStringLiteral("Nr."));
    nameLang_ = new QLineEdit(this);
    nameLang_->setObjectName(QStringLiteral("NameLang"));
    nameLang_->setMaxLength(35);
    extra_ = new QLineEdit(this);
    extra_->setObjectName(QStringLiteral("Extra"));
    extra_->setMaxLength(10);
    form->addRow(QStringLiteral("&Name"), name_);
    form->addRow(QStringLiteral("N&r."), nummer_);
    form->addRow(QStringLiteral("&Langer Name"), nameLang_);
    form->addRow(QStringLiteral("&Extra"), extra_);
    spalte->addLayout(form);
    connect(name_, &QLineEdit::textEdited, this, &TTeamName::NameChange);
    // The combo box's own line edit has to be filtered too, because an editable combo box passes
    // key presses to that inner editor.
    for (QWidget* feld : std::initializer_list<QWidget*>{name_, nummer_, nummer_->lineEdit(), nameLang_, extra_})
        feld->installEventFilter(this);

    auto* knoepfe = new QHBoxLayout;
    speichern_ = abschlussKnoepfe(this, knoepfe);
    connect(speichern_, &QPushButton::clicked, this, &TTeamName::SpeichernClick);
    spalte->addLayout(knoepfe);
    setTabOrder(name_, nummer_);
    setTabOrder(nummer_, nameLang_);
    setTabOrder(nameLang_, extra_);
}

void TTeamName::zeigen(int team)
{
    team_ = team;
    neuesTeam_ = 0;
    // The number 0 means create mode, so the fields start cleared. Any other number loads that
    // slot's name, number, long name and extra text from the league.
    setWindowTitle(team == 0 ? QStringLiteral("Neues Team") : QStringLiteral("Vereinsname ändern"));
    if (team == 0) {
        leeren();
    } else {
        const TeamEintrag& t = sitzung_.liga().Teams[team];
        name_->setText(qt(t.Name.text()));
        nummer_->setCurrentText(QString::number(t.TeamNr));
        nameLang_->setText(qt(t.NameLang.text()));
        extra_->setText(qt(t.IndividNr.text()));
    }
    // bisherigerName_ is set to the current name before NameChange runs. That way a long name
    // equal to the name is seen as still following it, and the save button gets its state from the
    // loaded name.
    bisherigerName_ = name_->text();
    NameChange(name_->text());
    ueberOeffnen(this);
    name_->setFocus();
    name_->selectAll();
}

void TTeamName::leeren()
{
    for (QLineEdit* f : {name_, nameLang_, extra_})
        f->clear();
    // A cleared form offers team number 1, and an empty previous name, so the empty long name
    // counts as following the name.
    nummer_->setCurrentText(QStringLiteral("1"));
    bisherigerName_.clear();
}

// The long name follows the name while it is shorter or still the same.
void TTeamName::NameChange(const QString& text)
{
    // For example, with name "Abc" and long name "Abc", typing "Abcd" copies it over because the
    // long name matched the previous name. A long name "Verein Abc" stays, being longer and
    // different.
    if (nameLang_->text().size() < text.size() || nameLang_->text() == bisherigerName_)
        nameLang_->setText(text);
    bisherigerName_ = text;
    // Saving needs a name of at least 3 characters. SpeichernClick checks this button state
    // itself, because Enter in the number field calls it without going through the button.
    speichern_->setEnabled(text.size() >= 3);
}

void TTeamName::SpeichernClick()
{
    if (!speichern_->isEnabled())
        return;
    const TeamAngaben angaben{
        utf8(name_->text()), utf8(nummer_->currentText()), utf8(nameLang_->text()), utf8(extra_->text())};
    // In rename mode the dialog closes only when TeamUmbenennen reports success. Otherwise it
    // stays open with the entries intact.
    if (team_ != 0) {
        if (TeamUmbenennen(sitzung_, team_, angaben)) {
            emit gespeichert();
            accept();
        }
        return;
    }
    const TeamAufnahme aufnahme = TeamAnlegen(sitzung_, angaben);
    if (!aufnahme.gespeichert)
        return;
    neuesTeam_ = aufnahme.team;
    emit gespeichert();
    // When aufnahme.weiter is set, the dialog stays open. leeren and NameChange({}) reset the
    // fields and disable saving again, and the focus returns to the name.
    if (!aufnahme.weiter) {
        accept();
        return;
    }
    leeren();
    NameChange({});
    name_->setFocus();
}

// Enter moves to the next field; in "Nr." it saves.
bool TTeamName::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            if (objekt == nummer_ || objekt == nummer_->lineEdit())
                SpeichernClick();
            else
                focusNextChild();
            // Consuming Enter here keeps it from reaching the fields or the dialog's buttons.
            return true;
        }
    }
    return QDialog::eventFilter(objekt, ereignis);
}

}  // namespace brax
