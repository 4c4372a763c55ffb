#pragma once

#include "gelangensheet.h"
#include "module/printwindowbase.h"

class QButtonGroup;
class QGroupBox;

namespace dvl::gelangen {

/// The spooler's name of a printed certificate.
inline const QString JobTitle = QStringLiteral("Gelangenserklärung");

/// The print window as data: one page without check box and without prompt,
/// one job per copy of the settings row.
const print::PrintWindowDef &printWindowDef();

/// Print window of the certificate ("Gelangensbestätigung - DRUCK") with the
/// language choice "Sprache"; every opening starts on "Deutsch".
class TPrintFrm : public print::PrintWindowBase {
    Q_OBJECT
public:
    TPrintFrm(module::ModuleContext &context, QWidget *parent = nullptr);

    /// The chosen language: 0 German, 1 English, 2 French.
    int GetLanguage() const;

    QGroupBox *Sprache = nullptr;

private:
    QButtonGroup *m_languages = nullptr;
};

} // namespace dvl::gelangen
