#include "tprintfrm.h"

#include "gelangendata.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace dvl::gelangen {

const print::PrintWindowDef &printWindowDef() {
    static const print::PrintWindowDef def{
        .caption = QStringLiteral("Gelangensbestätigung - DRUCK"),
        .pages = {{.settingsRow = SettingsRow,
                   .jobTitle = JobTitle,
                   .routine =
                       [](print::PageRun &run) {
                           const auto *window = qobject_cast<const TPrintFrm *>(&run.window);
                           const auto language = static_cast<Language>(window ? window->GetLanguage() : 0);
                           printSheet(run.canvas, run.document, language,
                                      run.progressCallback());
                       }}},
        // The language is chosen with the arrow keys; Enter then prints.
        .enterPrints = true,
    };
    return def;
}

TPrintFrm::TPrintFrm(module::ModuleContext &context, QWidget *parent)
    : PrintWindowBase(context, printWindowDef(), parent) {
    setObjectName(QStringLiteral("PrintFrm"));
    Sprache = new QGroupBox(QStringLiteral("Sprache"), this);
    Sprache->setObjectName(QStringLiteral("Sprache"));
    auto *column = new QVBoxLayout(Sprache);
    m_languages = new QButtonGroup(this);
    const QString names[] = {QStringLiteral("Deutsch"), QStringLiteral("Englisch"),
                             QStringLiteral("Französisch")};
    for (int i = 0; i < 3; ++i) {
        auto *item = new QRadioButton(names[i], Sprache);
        item->setObjectName(QStringLiteral("Sprache%1").arg(i));
        m_languages->addButton(item, i);
        column->addWidget(item);
    }
    // Not remembered: every opening starts on the first item.
    m_languages->button(0)->setChecked(true);
    optionsLayout()->addWidget(Sprache);
}

int TPrintFrm::GetLanguage() const {
    const int chosen = m_languages->checkedId();
    // checkedId() is -1 while no button is checked; that counts as 0.
    return chosen < 0 ? 0 : chosen;
}

} // namespace dvl::gelangen
