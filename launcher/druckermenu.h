#pragma once

class TfrmMain;

/// Makes the printer entries of the "&Dienste" menu live: "Drucker - &Justierung"
/// opens the printer-settings window over the shared database, "Alle Formulare
/// auf Standarddrucker setzen" points every settings row at the default printer.
void connectPrinterMenus(TfrmMain &main);
