// The road a clerk takes with the import declaration from the launcher.
#include "declarationroad.h"
#include "einfuhrtable.h"

namespace {

class EinfuhrRoadTest : public dvltest::DeclarationRoadFixture {};

TEST_F(EinfuhrRoadTest, newEditCopyPrintAndDeleteFromTheLauncher) {
    walk({.program = QStringLiteral("Einfuhranmeldung"),
          .databaseFile = QStringLiteral("Einfuhr.abs"),
          .master = &dvl::einfuhr::einfuhrTable(),
          .items = &dvl::einfuhr::einfuhrAnlTable(),
          .goodsField = QStringLiteral("F31_1"),
          .entryTitle = QStringLiteral("^Einfuhranmeldung$"),
          .itemTitle = QStringLiteral("^Packstücke und Warenbezeichnung$"),
          .printTitle = QStringLiteral("^Einfuhranmeldung - Druck$"),
          .senderField = QStringLiteral("F2_0"),
          .tabsToGoods = 43, // box 2's number, then over the boxes up to 30
          .itemCountField = QStringLiteral("F5"),
          .tabsToConsignee = 10, // over box 2, box 1 and box 7
          .consigneeField = QStringLiteral("F8_1"),
          // The printer set-up dialog comes before the prompt.
          .printAnswers = {QStringLiteral("^(Drucken|Print)$"), QStringLiteral("^Dovaris Light - Einfuhrmeldung$")}});
}

} // namespace
