#pragma once

// Qt 6 paints no widget smaller than one device pixel per logical pixel, yet
// at a scale factor below 1 it maps the pointer, the window's size and the
// areas to repaint by that factor: the window shows only its top-left part,
// clicks land beside what they aim at and repaints leave stale pixels behind.
// A scale factor asked for below 1 (QT_SCALE_FACTOR) is taken as 1 instead.
// Call before the application object exists.
void KeepScaleFactorAtLeastOne();

// The teacher's window size: the whole window, its boxes and its help drawn
// `times` as large, sharp, by the same means as a denser screen. 1 leaves the
// system's scale as it is. Call before the application object exists.
void ScaleWindowBy(double times);
