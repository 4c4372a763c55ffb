#include "ui/registryaccess.h"

#include "settings/registry.h"
#include "ui/messages.h"

namespace dvl {

QVariant ReadValuesfromRegistry(const QString &name, const QVariant &defaultValue) {
    RegistryRead read = readRegistryValue(name, defaultValue);
    if (!read.opened) showMessage(MsgKind::Warning, registryOpenFailedText());
    return read.value;
}

void WriteValuestoRegistry(const QString &name, const QVariant &value) {
    if (!writeRegistryValue(name, value)) showMessage(MsgKind::Warning, registryOpenFailedText());
}

} // namespace dvl
