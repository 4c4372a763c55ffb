// Test helper: writes the values <prefix>0 .. <prefix>N-1 into the settings file.
#include "settings/registry.h"
#include "ui/registryaccess.h"

#include <QCoreApplication>

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QString prefix = QString::fromLocal8Bit(argv[1]);
    const int count = QString::fromLocal8Bit(argv[2]).toInt();
    for (int i = 0; i < count; ++i)
        dvl::WriteValuestoRegistry(prefix + QString::number(i), i);
    return 0;
}
