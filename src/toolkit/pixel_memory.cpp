#include "toolkit/pixel_memory.h"

#include <cstdint>
#include <cstdlib>

#if !defined(__EMSCRIPTEN__) && __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

// Under the address sanitizer pictures stay on its heap, where it sees every
// read past a picture's end.
#if defined(__SANITIZE_ADDRESS__)
#define KZ_PIXEL_POOLS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KZ_PIXEL_POOLS 0
#endif
#endif
#if !defined(KZ_PIXEL_POOLS) && defined(MADV_HUGEPAGE)
#define KZ_PIXEL_POOLS 1
#endif

#if KZ_PIXEL_POOLS
#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <vector>
#endif

namespace kz {

#if KZ_PIXEL_POOLS
namespace {

constexpr std::size_t kPage = 4096;
constexpr std::size_t kBigPage = std::size_t{2} << 20;
// Pictures this large or larger go to the pools; below it a picture shares
// its pages with others anyway.
constexpr std::size_t kPooled = std::size_t{64} << 10;
// A pool's size: the pictures of a scene fit in a few.
constexpr std::size_t kPoolSize = std::size_t{32} << 20;

std::size_t roundUp(std::size_t n, std::size_t to) { return (n + to - 1) / to * to; }

// Anonymous memory of `size` bytes starting on a big page, advised to lie on
// big pages; 0 when the system has no more.
std::uintptr_t mapAligned(std::size_t size) {
  void* m = mmap(nullptr, size + kBigPage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (m == MAP_FAILED) return 0;
  const auto start = reinterpret_cast<std::uintptr_t>(m);
  const std::uintptr_t at = roundUp(start, kBigPage);
  if (at > start) munmap(m, at - start);
  const std::uintptr_t end = start + size + kBigPage;
  if (end > at + size) munmap(reinterpret_cast<void*>(at + size), end - (at + size));
  // Advice only: where the system has no big pages the memory works as it is.
  madvise(reinterpret_cast<void*>(at), size, MADV_HUGEPAGE);
  return at;
}

// A pool: one mapping cut into pieces of whole pages, first fit. Its free
// pieces are kept by address, so that neighbours join again when freed.
struct Pool {
  std::uintptr_t base;
  std::size_t size;
  std::map<std::uintptr_t, std::size_t> free;  // start -> length
  std::size_t used = 0;

  std::uintptr_t take(std::size_t n) {
    for (auto it = free.begin(); it != free.end(); ++it) {
      if (it->second < n) continue;
      const std::uintptr_t at = it->first;
      const std::size_t left = it->second - n;
      free.erase(it);
      if (left) free.emplace(at + n, left);
      used += n;
      return at;
    }
    return 0;
  }
  void give(std::uintptr_t at, std::size_t n) {
    used -= n;
    // The pages go back to the system; the addresses stay the pool's.
    madvise(reinterpret_cast<void*>(at), n, MADV_DONTNEED);
    auto next = free.lower_bound(at);
    if (next != free.end() && at + n == next->first) {
      n += next->second;
      next = free.erase(next);
    }
    if (next != free.begin()) {
      auto prev = std::prev(next);
      if (prev->first + prev->second == at) {
        prev->second += n;
        return;
      }
    }
    free.emplace(at, n);
  }
};

struct Pools {
  std::mutex m;
  std::vector<std::unique_ptr<Pool>> pools;
  std::size_t mapped = 0, used = 0;
};

Pools& pools() {
  static Pools* p = new Pools;  // never destroyed: pictures may outlive main's statics
  return *p;
}

}  // namespace

void* allocatePixelMemory(std::size_t bytes) {
  if (bytes >= kPooled) {
    const std::size_t n = roundUp(bytes, kPage);
    Pools& ps = pools();
    std::lock_guard lock(ps.m);
    std::uintptr_t at = 0;
    for (auto& p : ps.pools)
      if ((at = p->take(n))) break;
    if (!at) {
      const std::size_t size = std::max(kPoolSize, roundUp(n, kBigPage));
      const std::uintptr_t base = mapAligned(size);
      if (!base) throw std::bad_alloc();
      auto& p = ps.pools.emplace_back(new Pool{base, size, {{base, size}}});
      ps.mapped += size;
      at = p->take(n);
    }
    ps.used += n;
    return reinterpret_cast<void*>(at);
  }
  if (void* p = std::malloc(bytes ? bytes : 1)) return p;
  throw std::bad_alloc();
}

void freePixelMemory(void* p, std::size_t bytes) noexcept {
  if (!p) return;
  if (bytes >= kPooled) {
    const std::size_t n = roundUp(bytes, kPage);
    const auto at = reinterpret_cast<std::uintptr_t>(p);
    Pools& ps = pools();
    std::lock_guard lock(ps.m);
    for (auto it = ps.pools.begin(); it != ps.pools.end(); ++it) {
      Pool& pool = **it;
      if (at < pool.base || at >= pool.base + pool.size) continue;
      pool.give(at, n);
      ps.used -= n;
      // An empty pool is unmapped, unless it is the only one.
      if (pool.used == 0 && ps.pools.size() > 1) {
        munmap(reinterpret_cast<void*>(pool.base), pool.size);
        ps.mapped -= pool.size;
        ps.pools.erase(it);
      }
      return;
    }
    return;
  }
  std::free(p);
}

PixelPoolUse pixelPoolUse() {
  Pools& ps = pools();
  std::lock_guard lock(ps.m);
  return {ps.used, ps.mapped};
}

#else

void* allocatePixelMemory(std::size_t bytes) {
  if (void* p = std::malloc(bytes ? bytes : 1)) return p;
  throw std::bad_alloc();
}

void freePixelMemory(void* p, std::size_t) noexcept { std::free(p); }

PixelPoolUse pixelPoolUse() { return {}; }

#endif

}  // namespace kz
