// The launcher's New, Edit, Copy, Print and Delete reach the real KVO program.
#include "kvotable.h"
#include "sheetroad.h"

namespace {

// Adds nothing of its own; it gives the test its suite name.
class KvoRoadTest : public dvltest::SheetRoadFixture {};

TEST_F(KvoRoadTest, newEditCopyPrintAndDeleteFromTheLauncher) {
    // The whole road is driven by this one record. Lines and fields are paired by position, so
    // "Hafenweg 2" belongs to A2. The titles are patterns anchored at both ends, which keeps the
    // entry window and the print window from being taken for each other.
    walk({.program = QStringLiteral("roadwaybill"),
          .group = QStringLiteral("Versand"),
          .databaseFile = QStringLiteral("KVO.abs"),
          .table = &dvl::roadwaybill::kvoTable(),
          .numberField = QStringLiteral("BelegNr"),
          .dateField = QStringLiteral("Datum"),
          .entryTitle = QStringLiteral("^KVO - Frachtbrief$"),
          .printTitle = QStringLiteral("^KVO - Druck$"),
          .appTitle = QStringLiteral("^Dovaris Light - KVO-Frachtbrief$"),
          .settingsRow = dvl::roadwaybill::names::settingsRow,
          .prompt = QStringLiteral("Bitte Formular KVO in den Drucker einlegen !"),
          .lines = {QStringLiteral("Spedition Sued"), QStringLiteral("Hafenweg 2"), QStringLiteral("80331 Muenchen")},
          .fields = {QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A3")},
          .listsFirstLine = true});
}

} // namespace
