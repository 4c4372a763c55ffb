#pragma once

#include "db/table.h"
#include "print/canvas.h"

#include <functional>

namespace dvl::ursprung {

/// Reports how far a page routine is: value out of maximum.
using PageProgress = std::function<void(int value, int maximum)>;

/// Front page of the certificate: sender, consignee, country of origin,
/// transport, remarks and goods rows 4 to 30, in sheet positions.
void seite1(print::Canvas &canvas, const db::Table &doc, const PageProgress &progress = {});

/// Back page: every line of the memo We9, one below the other from the top.
void seite2(print::Canvas &canvas, const db::Table &doc, const PageProgress &progress = {});

} // namespace dvl::ursprung
