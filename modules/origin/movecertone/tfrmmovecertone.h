#pragma once

#include "module/entrywindow.h"

class QLineEdit;
class QScrollArea;
class QTabWidget;

namespace dvl::movecertone {

/// The entry window of the EUR.1: the front of the form (boxes 1 to 12) and
/// the exporter's declaration of its back, each page a scroll box with the
/// form's boxes. Leaving the last edit of a page moves on to the other page.
class Tfrmmovecertone : public module::EntryWindow {
    Q_OBJECT
public:
    explicit Tfrmmovecertone(module::ModuleContext &context);

    QTabWidget *PageControl1 = nullptr;
    QScrollArea *ScrollBox1 = nullptr; ///< "Warenverkehrsbescheinigung"
    QScrollArea *ScrollBox2 = nullptr; ///< "Erklärung des Ausführers"

public Q_SLOTS:
    /// Leaving `we12_2`, the last box of the front: on to the back page, into `We14_5`.
    void DBEdit105Exit();
    /// Leaving `we15_2`, the last edit of the back: round to the front, into `we1_1`.
    void DBEdit117Exit();

private:
    void buildFront(QWidget *page);
    void buildBack(QWidget *page);
    /// The builder of a page's edits: black text, each edit as wide as its field.
    ui::FormBuilder builder(QWidget *page);
    void caption(QWidget *page, const QString &text, const QRect &geometry, bool bold = false);
};

} // namespace dvl::movecertone
