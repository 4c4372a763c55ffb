#pragma once

#include <QString>
#include <QVariant>

namespace dvl {

/// The registry reads and writes of the programs: as readRegistryValue() and
/// writeRegistryValue(), and a key that cannot be opened shows the warning
/// "Dir Registry konnte nicht geöffnet werden!" once per call.
QVariant ReadValuesfromRegistry(const QString &name, const QVariant &defaultValue);
void WriteValuestoRegistry(const QString &name, const QVariant &value);

} // namespace dvl
