#pragma once

#include "module/entrywindow.h"

#include <QList>

class QLineEdit;
class QPlainTextEdit;
class QScrollArea;
class QTabWidget;

namespace dvl::ursprung {

/// Entry window of the certificate of origin: the front page as an on-screen
/// copy of the form, the back page as one memo, and the hops between them.
class Tfrmurspr : public module::EntryWindow {
    Q_OBJECT
public:
    explicit Tfrmurspr(module::ModuleContext &context, QWidget *parent = nullptr);

    QTabWidget *PageControl1 = nullptr;
    QScrollArea *ScrollBox1 = nullptr;
    QLineEdit *DBEdit64 = nullptr;     ///< quantity of goods row 30, the last edit of the front page
    QPlainTextEdit *DBMemo2 = nullptr; ///< free text of the back page
    QLineEdit *firstSenderLine = nullptr;

    /// The controls in the order Tab walks through them.
    QList<QWidget *> tabOrder() const { return m_tabOrder; }

    /// Leaving row 30's quantity: on to the back page and into the memo.
    void DBEdit64Exit();
    /// Leaving the memo: on to the next page (after the last the first) and
    /// into the first sender line.
    void DBMemo2Exit();

private:
    void buildFront(QWidget *sheet);
    QWidget *buildBack();

    QList<QWidget *> m_tabOrder;
};

} // namespace dvl::ursprung
