/*
 * Supplies two values a module definition may leave out: the document-number field, taken from the
 * master's key, and the manual-start message, built from a common text.
 */
#include "module/moduledef.h"

namespace dvl::module {

QString documentNumberField(const ModuleDef &def) {
    if (!def.numberField.isEmpty()) return def.numberField;
    const QStringList key = def.master.keyFields();
    // A master without key fields gives an empty name.
    return key.isEmpty() ? QString() : key.first();
}

QString manualStartText(const ModuleDef &def) {
    if (!def.manualStartMessage.isEmpty()) return def.manualStartMessage;
    return QStringLiteral("Sie haben dieses Programm manuell gestartet. Aus technischen Gründen\r\n"
                          "funktioniert dies leider nicht. Starten Sie bitte das Grundprogramm um\r\n") +
           def.manualStartLine;
}

} // namespace dvl::module
