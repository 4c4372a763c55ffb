#pragma once

#include "module/entrywindow.h"

#include <QVector>

class QLabel;
class QLineEdit;
class QScrollArea;

namespace dvl::gelangen {

/// Entry window of the certificate ("Gelangensbestätigung"): its wording with
/// the twelve boxes in place, top to bottom in one scroll box.
class TMainFrm : public module::EntryWindow {
    Q_OBJECT
public:
    explicit TMainFrm(module::ModuleContext &context);

    /// After "Maximiert": the focus goes to `NameAnschrift1`.
    void FormActivate() override;

    QScrollArea *ScrollBox1 = nullptr;
    /// The boxes in reading order, one per field of entryFields().
    QVector<QLineEdit *> boxes;
    QLineEdit *box(const QString &field) const;

private:
    void scrollToTop();
};

} // namespace dvl::gelangen
