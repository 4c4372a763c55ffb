// The road a clerk takes with the transit declaration from the launcher.
#include "declarationroad.h"
#include "versandtable.h"

namespace {

class VersandRoadTest : public dvltest::DeclarationRoadFixture {};

TEST_F(VersandRoadTest, newEditCopyPrintAndDeleteFromTheLauncher) {
    walk({.program = QStringLiteral("Versandanmeldung"),
          .databaseFile = QStringLiteral("Ausfuhr.abs"),
          .master = &dvl::versand::ausfuhrTable(),
          .items = &dvl::versand::ausfolgTable(),
          .goodsField = QStringLiteral("f31_1"),
          .entryTitle = QStringLiteral("^Versandanmeldung$"),
          .itemTitle = QStringLiteral("^Packstücke und Warenbezeichnung$"),
          .printTitle = QStringLiteral("^EINHEITSPAPIER - DRUCK$"),
          .senderField = QStringLiteral("f2_0"),
          .tabsToGoods = 44, // box 2's number, then over the boxes up to 28
          .itemCountField = QStringLiteral("F5"),
          .tabsToConsignee = 15, // over boxes 2, 1, 4 and A
          .consigneeField = QStringLiteral("f8_1"),
          // The prompt comes before the printer set-up dialog.
          .printAnswers = {QStringLiteral("^Dovaris Light - Versandmeldung$"), QStringLiteral("^(Drucken|Print)$")}});
}

} // namespace
