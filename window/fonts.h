#pragma once

class QWidget;

// The window was designed around Windows' "System" and "Courier New" fonts;
// these map them to the metric-compatible fonts that Debian ships.
void UseMetricCompatibleFonts();

// Fonts in the layout give their size as a character height in pixels (the
// "fontPixelHeight" property), as designed; this applies them below root.
void ApplyFontPixelHeights(QWidget* root);
