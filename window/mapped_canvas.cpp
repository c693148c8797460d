#include "mapped_canvas.h"

#include <cstddef>

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

namespace {
constexpr QImage::Format kFormat = QImage::Format_RGB32;
// Beyond this, mapping everything at once could take a large share of the
// machine's memory before the first pixel is drawn: Qt's own image decides.
constexpr std::size_t kMostMappedAtOnce = std::size_t(64) << 20;

#ifdef MAP_POPULATE
void Unmap(void* info) {
  // The image's length travels in the cleanup's own argument.
  auto* const memory = static_cast<std::size_t*>(info);
  munmap(memory, *memory);
}
#endif
}  // namespace

QImage MappedCanvas(QSize size) {
#ifdef MAP_POPULATE
  // A header before the pixels holds the length to unmap; it keeps the
  // pixels 64-byte aligned as Qt's own images are.
  constexpr std::size_t kHeader = 64;
  const qsizetype bytesPerLine = qsizetype(size.width()) * 4;
  const std::size_t length =
      size.isEmpty() ? 0 : kHeader + std::size_t(bytesPerLine) * std::size_t(size.height());
  if (length > 0 && length <= kMostMappedAtOnce) {
    void* const memory =
        mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (memory != MAP_FAILED) {
      *static_cast<std::size_t*>(memory) = length;
      return QImage(static_cast<uchar*>(memory) + kHeader, size.width(), size.height(), bytesPerLine,
                    kFormat, Unmap, memory);
    }
  }
#endif
  return QImage(size, kFormat);
}
