#pragma once

#include "declaration/declarationwindow.h"

namespace dvl::versand {

/// The entry window of the transit declaration: the first sheet of the
/// single administrative document in one scroll box, the goods items as a
/// grid with seven item buttons over the item window, and boxes 3 and 5 kept
/// with the items; after each item button the document is stored.
class TfrmEversand : public declaration::DeclarationWindow {
    Q_OBJECT
public:
    explicit TfrmEversand(module::ModuleContext &context, QWidget *parent = nullptr);
};

} // namespace dvl::versand
