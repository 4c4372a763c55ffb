// The road a clerk takes with the export declaration from the launcher.
#include "ausfuhrtable.h"
#include "declarationroad.h"

namespace {

class AusfuhrRoadTest : public dvltest::DeclarationRoadFixture {};

TEST_F(AusfuhrRoadTest, newEditCopyPrintAndDeleteFromTheLauncher) {
    walk({.program = QStringLiteral("Ausfuhranmeldung"),
          .databaseFile = QStringLiteral("AE.abs"),
          .master = &dvl::ausfuhr::einheitTable(),
          .items = &dvl::ausfuhr::einanlTable(),
          .goodsField = QStringLiteral("F31_1"),
          .entryTitle = QStringLiteral("^Ausfuhranmeldung$"),
          .itemTitle = QStringLiteral("^Packstücke und Warenbezeichnung$"),
          .printTitle = QStringLiteral("^Ausfuhranmeldung - DRUCK$"),
          .senderField = QStringLiteral("F2_1"),
          .tabsToGoods = 37, // box 2's first line, then over the boxes up to 29
          .itemCountField = QStringLiteral("F5_1"),
          .tabsToConsignee = 12, // over box 2, box 1, the stamp box and box 7
          .consigneeField = QStringLiteral("F8_2"),
          .printAnswers = {QStringLiteral("^Dovaris Light - Ausfuhrmeldung$"), QStringLiteral("^(Drucken|Print)$")}});
}

} // namespace
