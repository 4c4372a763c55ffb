// Test helper: holds one connection to the database file named on its command
// line, says "ready" and waits until it is killed.
#include "db/database.h"

#include <QCoreApplication>
#include <cstdio>
#include <unistd.h>

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    dvl::db::Database db;
    if (!db.open(QString::fromLocal8Bit(argv[1]), dvl::db::Database::Mode::CreateIfMissing))
        return 3;
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;)
        ::pause();
}
