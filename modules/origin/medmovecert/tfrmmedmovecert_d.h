#pragma once

#include "module/printwindowbase.h"

class QCheckBox;

namespace dvl::medmovecert {

/// The print window "EUR-MED - DRUCK": the front page always, the back page
/// when it holds data, and the option to print every field in bold, which
/// the window keeps in the registry for every later print.
class Tfrmmedmovecert_d : public print::PrintWindowBase {
    Q_OBJECT
public:
    Tfrmmedmovecert_d(module::ModuleContext &context, QWidget *parent = nullptr);

    /// The pages and texts of the window.
    static const print::PrintWindowDef &printDef();

    QCheckBox *chk_1 = nullptr; ///< "Felder Fett andrucken."
    bool printBold() const;

public Q_SLOTS:
    void chk_1Click(bool checked);
};

} // namespace dvl::medmovecert
