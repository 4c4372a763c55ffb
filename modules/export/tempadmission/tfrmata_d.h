#pragma once

#include "atapages.h"
#include "module/printwindowbase.h"

namespace dvl::ata {

/// The print window of the carnet ("ATA-CARNET - DRUCK"): per copy the cover
/// and the five vouchers, each front followed by the goods list on its back,
/// every sheet a job of its own behind its own prompt.
class Tfrmata_d : public print::PrintWindowBase {
    Q_OBJECT
public:
    Tfrmata_d(module::ModuleContext &context, QWidget *parent = nullptr);

    static print::PrintWindowDef printDef();

    /// The goods rows of the document in row-number order.
    QVector<QVariantMap> goodsRows();
    /// The number check; false after its messages.
    bool PruefePositionen();

protected:
    bool printAll() override;

private:
    /// Page n of a copy (1 to 6): its front, then the reverse side.
    bool SeitenDruck(int AktuelleSeite);
};

} // namespace dvl::ata
