#pragma once

#include "module/entrywindow.h"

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
    void buildSheet(QWidget *sheet);
    QLabel *caption(QWidget *sheet, const QString &text, QPoint at, int width = 0, int lines = 1);
    QLineEdit *fieldEdit(QWidget *sheet, const QString &field, QPoint at, int width = 0);
    /// A caption with its fields one under another beneath it.
    void captionedColumn(QWidget *sheet, const QString &text, QPoint at, const QStringList &fields);
    QPlainTextEdit *note(QWidget *sheet, const QStringList &lines, const QRect &at);
    void buildGoods(QWidget *sheet, int top);
    void buildChecks(QWidget *sheet, QPoint at);
};

} // namespace dvl::dgd
