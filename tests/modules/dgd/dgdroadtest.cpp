// The launcher's New, Edit, Copy, Print and Delete reach the real Dgd program.
#include "dgdtable.h"
#include "sheetroad.h"

namespace {

// The steps themselves are in the fixture's walk(); this test only supplies what is particular to
// Dgd.
class DgdRoadTest : public dvltest::SheetRoadFixture {};

TEST_F(DgdRoadTest, newEditCopyPrintAndDeleteFromTheLauncher) {
    // The titles are patterns anchored at both ends, so the entry window, the print window and the
    // message box cannot be taken for one another. lines and fields belong together by position:
    // "Reederei Nord" with ab1, "28195 Bremen" with ab3. Keep both lists equally long and in the
    // same order.
    walk({.program = QStringLiteral("Dgd"),
          .group = QStringLiteral("Versand"),
          .databaseFile = QStringLiteral("Dgd.abs"),
          .table = &dvl::dgd::dgdTable(),
          .numberField = QStringLiteral("belegnr"),
          .dateField = QStringLiteral("datum"),
          .entryTitle = QStringLiteral("^Dgd-Erklärung für gefährliche Güter$"),
          .printTitle = QStringLiteral("^Dgd - DRUCK$"),
          .appTitle = QStringLiteral("^Dovaris Light - Dgd-Erklärung$"),
          .settingsRow = dvl::dgd::names::settingsRow,
          .prompt = QStringLiteral("Bitte Formular Dgd-Erklärung in Drucker einlegen !"),
          .lines = {QStringLiteral("Reederei Nord"), QStringLiteral("Kaistr. 1"), QStringLiteral("28195 Bremen")},
          .fields = {QStringLiteral("ab1"), QStringLiteral("ab2"), QStringLiteral("ab3")}});
}

} // namespace
