// Memory for the pixels of pictures. A frame of the scrolling
// scene reads rows of a dozen pictures of a megabyte or more; in 4 KiB pages
// each of those rows costs a miss of the processor's address cache, and after
// the loop's sleep between two frames that cache is cold. So pictures of
// 64 KiB or more are packed into pools laid on 2 MiB pages where the system
// offers them (Linux with transparent huge pages on "madvise" or "always").
// Smaller pictures, every other system and the address-sanitizer build use
// the ordinary heap.
#pragma once

#include <cstddef>
#include <new>

namespace kz {

void* allocatePixelMemory(std::size_t bytes);
void freePixelMemory(void* p, std::size_t bytes) noexcept;

// What the big-page pools hold now: bytes handed out, and bytes mapped.
struct PixelPoolUse {
  std::size_t used = 0, mapped = 0;
};
PixelPoolUse pixelPoolUse();

template <class T>
struct PixelAllocator {
  using value_type = T;
  PixelAllocator() = default;
  template <class U>
  PixelAllocator(const PixelAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) {
    if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
    return static_cast<T*>(allocatePixelMemory(n * sizeof(T)));
  }
  void deallocate(T* p, std::size_t n) noexcept { freePixelMemory(p, n * sizeof(T)); }
  friend bool operator==(const PixelAllocator&, const PixelAllocator&) noexcept { return true; }
};

}  // namespace kz
