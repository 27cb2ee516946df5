/*
 * Supplies the in-cell editors for the fixture overview table. Number and time get length-capped
 * line edits, the date gets a German calendar picker, and home and guest get team boxes filled
 * from the session's league. setEditorData and setModelData move values between these editors and
 * the model's EditRole, telling the editors apart by widget type. Columns without a special editor
 * fall back to the base delegate. The event filter turns Return and Enter into commit-and-advance.
 */
#include "results/ui/UebersichtDelegate.h"

#include "core/Sitzung.h"
#include "results/UebersichtAktionen.h"
#include "results/ui/UebersichtModell.h"
#include "ui/Fensterhilfen.h"

#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>

namespace brax {

namespace {

// QLineEdit refuses typing beyond laenge characters, so the cap holds without any further check.
QLineEdit* textfeld(QWidget* eltern, int laenge, const QString& name)
{
    auto* feld = new QLineEdit(eltern);
    feld->setMaxLength(laenge);
    feld->setAccessibleName(name);
    return feld;
}

}  // namespace

UebersichtDelegate::UebersichtDelegate(const Sitzung& sitzung, QObject* eltern)
    : QStyledItemDelegate(eltern)
    , sitzung_(sitzung)
{
}

QWidget* UebersichtDelegate::createEditor(
    QWidget* eltern, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Suffix for the accessible names, taken from the row's number column. For row 12 the time
    // editor is named "Uhrzeit Spiel 12".
    const QString zeile = QStringLiteral(" Spiel ") + index.siblingAtColumn(UebersichtModell::Nummer).data().toString();
    switch (index.column()) {
    // The number field holds at most 3 characters and the time field at most 5, e.g. "19:30".
    case UebersichtModell::Nummer: return textfeld(eltern, 3, QStringLiteral("Spielnummer") + zeile);
    case UebersichtModell::Zeit: return textfeld(eltern, 5, QStringLiteral("Uhrzeit") + zeile);
    case UebersichtModell::Datum: {
        auto* feld = new QDateEdit(eltern);
        // This uses the same German locale and format string as the model's editor-mode date text,
        // so the open picker and the closed cell read alike.
        feld->setLocale(QLocale(QLocale::German));
        feld->setDisplayFormat(QStringLiteral("dddd, dd.MM.yy"));
        feld->setCalendarPopup(true);
        feld->setAccessibleName(QStringLiteral("Datum") + zeile);
        return feld;
    }
    case UebersichtModell::Heim:
    case UebersichtModell::Gast: {
        auto* box = new QComboBox(eltern);
        // Each item carries its team value as data, so setEditorData can find it with findData and
        // setModelData stores that value rather than the shown name.
        for (const auto& [team, name] : teamAuswahl(sitzung_.liga()))
            box->addItem(qt(name), team);
        box->setAccessibleName(
            (index.column() == UebersichtModell::Heim ? QStringLiteral("Heimverein") : QStringLiteral("Gastverein"))
            + zeile);
        return box;
    }
    default: return QStyledItemDelegate::createEditor(eltern, option, index);
    }
}

void UebersichtDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // The checks run combo box, then date edit, then line edit; any other editor goes to the base
    // class.
    const QVariant wert = index.data(Qt::EditRole);
    if (auto* box = qobject_cast<QComboBox*>(editor))
        box->setCurrentIndex(box->findData(wert));
    else if (auto* feld = qobject_cast<QDateEdit*>(editor))
        feld->setDate(wert.toDate());
    else if (auto* text = qobject_cast<QLineEdit*>(editor))
        text->setText(wert.toString());
    else
        QStyledItemDelegate::setEditorData(editor, index);
}

void UebersichtDelegate::setModelData(QWidget* editor, QAbstractItemModel* modell, const QModelIndex& index) const
{
    if (auto* box = qobject_cast<QComboBox*>(editor))
        modell->setData(index, box->currentData(), Qt::EditRole);
    else if (auto* feld = qobject_cast<QDateEdit*>(editor))
        modell->setData(index, feld->date(), Qt::EditRole);
    else if (auto* text = qobject_cast<QLineEdit*>(editor))
        modell->setData(index, text->text(), Qt::EditRole);
    else
        QStyledItemDelegate::setModelData(editor, modell, index);
}

// Enter stores the field and goes on to the next one, as Tab does.
bool UebersichtDelegate::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Only key presses are inspected here. Everything else, including Tab, Escape and focus loss,
    // is handled by the base filter.
    if (ereignis->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        auto* editor = qobject_cast<QWidget*>(objekt);
        if (editor && (taste == Qt::Key_Return || taste == Qt::Key_Enter)) {
            // The commit comes first, so the model has the value before the editor closes.
            // EditNextItem then opens the next cell.
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::EditNextItem);
            // Returning true swallows the key, so the editor never sees it as well.
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(objekt, ereignis);
}

}  // namespace brax
