#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

/// One size class of the pool: objects of one size, carved out of blocks that it keeps for its whole life.
class CVMem
{
public:
    /// Adds a block of at least `count` objects, stretched to whole pages.
    bool AllocVMem(int objectSize, int count);

    /// Grows by a block when no object is free. Null if that fails.
    void* PopFree();
    void PushFree(void* object);

    int GetObjectSize() const { return m_objectSize; }
    int GetObjectsInUse() const;
    std::size_t GetBlockCount() const;

private:
    bool AddBlock();
    void* PopFreeUnlocked();

    mutable std::mutex m_lock;
    int m_objectSize = 0;
    int m_objectsPerBlock = 0;
    int m_objectsInUse = 0;
    std::vector<std::unique_ptr<std::byte[]>> m_blocks;
    std::vector<void*> m_free;
};

/// A set of size classes: registered first, then initialised once, and only then used from any thread.
class CVMemTable
{
public:
    bool Add(int objectSize, int count);
    bool Init();
    CVMem* Find(int objectSize);

private:
    static constexpr std::size_t MAX_CLASSES = 11;

    std::map<int, int> m_countBySize;
    std::array<CVMem, MAX_CLASSES> m_classes;
    std::size_t m_classesInUse = 0;
};

/// The process's pool of fixed-size objects, which keeps the send path off the heap.
class CVMemPool
{
public:
    static bool vmPoolAddObject(int objectSize, int count);
    static bool vmPoolInit();
    /// Null before the pool is initialised, and for a size that has no class.
    static void* vmObjectNew(int objectSize);
    static void vmObjectDelete(void* object, int objectSize);
    static CVMem* vmSearchValidVMem(int objectSize);
};
