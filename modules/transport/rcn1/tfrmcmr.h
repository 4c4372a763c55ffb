#pragma once

#include "module/entrywindow.h"
#include "module/positioneditor.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QScrollArea;

namespace dvl::rcn1 {

/// The entry window "CMR - Frachtbrief": a scroll box imitating the form, one
/// group box per box with its edits, the goods positions as a grid with a
/// navigator, the dangerous-goods line and the permit line with its four
/// check boxes ("J" ticked, "N" not).
class TfrmCMR : public module::EntryWindow {
    Q_OBJECT
public:
    explicit TfrmCMR(module::ModuleContext &context);

    module::PositionEditor &positionEditor() { return *m_items; }
    /// The edit of a field, nullptr when the window has none.
    QLineEdit *edit(const QString &field) const;
    /// The check box of a permit field, nullptr when there is none.
    QCheckBox *permitBox(const QString &field) const;
    /// The controls Tab walks, in their order.
    QList<QWidget *> tabOrder() const;

    QScrollArea *ScrollBox1 = nullptr;
    grid::TDBGridPlus *DBGrid1 = nullptr;
    module::PositionNavigator *DBNavigator1 = nullptr;

private:
    QGroupBox *groupBox(QWidget *sheet, const QString &title, const QRect &frame);
    /// Lines of edits in a group box, each with its caption before it where one is given.
    int lines(QGroupBox *box, const QStringList &fields, const QStringList &captions = {},
              int captionWidth = 0);
    QLineEdit *fieldEdit(QWidget *parent, const QString &field, QPoint at);

    module::PositionEditor *m_items = nullptr;
};

} // namespace dvl::rcn1
