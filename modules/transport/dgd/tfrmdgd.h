#pragma once

#include "module/entrywindow.h"
#include "ui/formbuilder.h"

#include <QList>
#include <QPoint>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QScrollArea;

namespace dvl::dgd {

/// The entry window of the declaration: one scroll box with the face of the
/// form, every box an edit under its caption, the thirteen goods lines and
/// the five lines of masses below them, three notes of the form as read-only
/// memos and the five check boxes ("X" ticked, " " not).
class TfrmDgd : public module::EntryWindow {
    Q_OBJECT
public:
    explicit TfrmDgd(module::ModuleContext &context, QWidget *parent = nullptr);

    QScrollArea *ScrollBox1 = nullptr;
    /// Stückgut, Ladungseinheiten, Bulkverpakungnen, offen, geschlossen.
    QList<QCheckBox *> DBCheckBox;
    QList<QPlainTextEdit *> memos;

private:
    void buildSheet(ui::FormBuilder &f);
    QPlainTextEdit *note(QWidget *sheet, const QStringList &lines, const QRect &at);
    void buildGoods(ui::FormBuilder &f, int top);
    void buildChecks(ui::FormBuilder &f, QPoint at);
};

} // namespace dvl::dgd
