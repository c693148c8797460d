#pragma once

#include <QImage>
#include <QSize>

// A fresh RGB32 image of SIZE whose memory is all mapped before it is
// returned. The kernel otherwise maps fresh memory one page at a time, on the
// first touch of each, at many times the cost a page of mapping it in bulk.
// The board's canvas is filled whole as soon as it is made, so nothing is
// mapped in vain. Where bulk mapping is not available, a plain image.
QImage MappedCanvas(QSize size);
