#pragma once

#include <QStyledItemDelegate>

namespace brax {

class Sitzung;

// The editors of the overview's editor mode: number (3 characters), date
// picker, time and the team boxes. Enter stores the field and moves on to the
// next one.
class UebersichtDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    UebersichtDelegate(const Sitzung& sitzung, QObject* eltern);

    QWidget* createEditor(QWidget* eltern, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* modell, const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    const Sitzung& sitzung_;
};

}  // namespace brax
