#pragma once

#include <mutex>
#include <utility>
#include <vector>

/// A list of records with a lock of its own. Whoever shares one between threads takes the lock; the list never does.
template <class Record>
class CLockedVector : public std::vector<Record>
{
public:
    CLockedVector() = default;

    CLockedVector& operator=(std::vector<Record> records)
    {
        std::vector<Record>::operator=(std::move(records));
        return *this;
    }

    [[nodiscard]] std::unique_lock<std::mutex> Lock() const { return std::unique_lock(m_lock); }

private:
    mutable std::mutex m_lock;
};
