/*
 * Hands out fixed-size objects from blocks that a size class never gives back while it lives.
 * Sizes and counts are registered in one table, and vmPoolInit then gives each size a class with
 * its first block. From there on vmObjectNew and vmObjectDelete find the class by exact size and
 * pop or push a pointer on its free list. Each class has its own lock; the table has none, so
 * set-up must be over before other threads use the pool.
 */
#include "common/util/VMemPool.h"

#include <cstdint>
#include <new>

namespace
{

constexpr std::int64_t PAGE_BYTES = 4096;
constexpr std::int64_t MAX_CLASS_BYTES = 100 * 1024 * 1024;

// Rounds up to whole pages: 50 objects of 100 bytes need 5000 bytes and get 8192, which AllocVMem
// then counts as 81 objects.
std::int64_t BlockSize(int objectSize, int count)
{
    return (std::int64_t{objectSize} * count + PAGE_BYTES - 1) / PAGE_BYTES * PAGE_BYTES;
}

CVMemTable g_table;

} // namespace

bool CVMem::AllocVMem(int objectSize, int count)
{
    const std::scoped_lock lock(m_lock);
    if (objectSize <= 0 || count <= 0)
        return false;
    m_objectSize = objectSize;
    m_objectsPerBlock = static_cast<int>(BlockSize(objectSize, count) / objectSize);
    return AddBlock();
}

bool CVMem::AddBlock()
{
    std::unique_ptr<std::byte[]> block(new (std::nothrow) std::byte[BlockSize(m_objectSize, m_objectsPerBlock)]);
    if (!block)
        return false;

    // Room for every object there is, so that returning one never allocates.
    m_free.reserve((m_blocks.size() + 2) * m_objectsPerBlock);
    for (int i = 0; i < m_objectsPerBlock; ++i)
        m_free.push_back(&block[i * m_objectSize]);
    m_blocks.push_back(std::move(block));
    return true;
}

void* CVMem::PopFree()
{
    const std::scoped_lock lock(m_lock);
    return PopFreeUnlocked();
}

void* CVMem::PopFreeUnlocked()
{
    // A count of 0 per block means that AllocVMem has not set the class up, so it cannot grow.
    if (m_free.empty() && (m_objectsPerBlock == 0 || !AddBlock()))
        return nullptr;
    void* object = m_free.back();
    m_free.pop_back();
    ++m_objectsInUse;
    return object;
}

// The object must come from this class and go back only once; it is the next one handed out.
void CVMem::PushFree(void* object)
{
    const std::scoped_lock lock(m_lock);
    m_free.push_back(object);
    --m_objectsInUse;
}

int CVMem::GetObjectsInUse() const
{
    const std::scoped_lock lock(m_lock);
    return m_objectsInUse;
}

std::size_t CVMem::GetBlockCount() const
{
    const std::scoped_lock lock(m_lock);
    return m_blocks.size();
}

bool CVMemTable::Add(int objectSize, int count)
{
    const auto known = m_countBySize.find(objectSize);
    const bool isNew = known == m_countBySize.end();
    const std::int64_t total = std::int64_t{count} + (isNew ? 0 : known->second);
    // Counts for one size add up, and the limit holds for their sum: of 1024 bytes, 102400 objects
    // are just allowed.
    if (objectSize % 4 != 0 || total * objectSize > MAX_CLASS_BYTES || (isNew && m_countBySize.size() == MAX_CLASSES))
        return false;
    m_countBySize[objectSize] += count;
    return true;
}

bool CVMemTable::Init()
{
    if (m_classesInUse != 0 || m_countBySize.empty())
        return false;
    std::size_t index = 0;
    for (const auto& [objectSize, count] : m_countBySize)
        if (!m_classes[index++].AllocVMem(objectSize, count))
            return false;
    // Set last, so Find sees no class until every one has its block.
    m_classesInUse = index;
    return true;
}

CVMem* CVMemTable::Find(int objectSize)
{
    for (std::size_t i = 0; i < m_classesInUse; ++i)
        if (m_classes[i].GetObjectSize() == objectSize)
            return &m_classes[i];
    return nullptr;
}

bool CVMemPool::vmPoolAddObject(int objectSize, int count)
{
    return g_table.Add(objectSize, count);
}

bool CVMemPool::vmPoolInit()
{
    return g_table.Init();
}

void* CVMemPool::vmObjectNew(int objectSize)
{
    CVMem* sizeClass = vmSearchValidVMem(objectSize);
    return sizeClass ? sizeClass->PopFree() : nullptr;
}

void CVMemPool::vmObjectDelete(void* object, int objectSize)
{
    if (CVMem* sizeClass = vmSearchValidVMem(objectSize))
        sizeClass->PushFree(object);
}

CVMem* CVMemPool::vmSearchValidVMem(int objectSize)
{
    return g_table.Find(objectSize);
}
