#pragma once
// The large tables whose entries start as all-zero bytes (connection
// records, free stacks, the compiler's way and net tables). Their memory
// comes from calloc, whose fresh pages the system maps on first touch, so a
// table costs memory only as far as a drawing uses it. Only for types whose
// value-initialised state is all-zero bytes, and for tables made at their
// full size and never grown.

#include <cstddef>
#include <cstdlib>
#include <new>
#include <utility>
#include <vector>

namespace veltro {

template <class T> struct ZeroedAllocator {
    using value_type = T;
    ZeroedAllocator() = default;
    template <class U> ZeroedAllocator(const ZeroedAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        void* p = std::calloc(n, sizeof(T));
        if (p == nullptr) throw std::bad_alloc();
        return static_cast<T*>(p);
    }
    void deallocate(T* p, std::size_t) noexcept { std::free(p); }
    // A value-initialised entry is the zero bytes calloc gave.
    template <class U> void construct(U*) noexcept {}
    template <class U, class A, class... Args> void construct(U* p, A&& a, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<A>(a), std::forward<Args>(args)...);
    }
    friend bool operator==(const ZeroedAllocator&, const ZeroedAllocator&) { return true; }
};

template <class T> using ZeroedTable = std::vector<T, ZeroedAllocator<T>>;

} // namespace veltro
