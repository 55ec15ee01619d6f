/*
 * Replaces the global operator new and delete with malloc and free and counts allocations per
 * thread, so two readings of AllocationCount() differ by what the calling thread allocated in
 * between.
 */
#include "tests/support/AllocationCount.h"

#include <cstdlib>
#include <new>

namespace
{

thread_local std::size_t g_allocations = 0;

} // namespace

std::size_t AllocationCount()
{
    return g_allocations;
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    ++g_allocations;
    return std::malloc(size);
}

void* operator new(std::size_t size)
{
    // The nothrow form does the counting, so one allocation adds one here and not two.
    if (void* memory = operator new(size, std::nothrow))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
