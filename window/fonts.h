#pragma once

class QWidget;

// Fonts in the layout are given as designed, by two properties: the family
// ("fontFamily", Windows' "System" or "Courier New") and the character
// height in pixels ("fontPixelHeight"). This applies them below root, each
// family as the screen can show it: the designed one where it is installed,
// otherwise its metric-compatible stand-in that Debian ships.
void ApplyDesignedFonts(QWidget* root);

// The same for one widget, as soon as its properties are set.
void ApplyDesignedFont(QWidget* widget);
