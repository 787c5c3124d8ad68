#pragma once

#include <algorithm>
#include <vector>

#include "platform/ref.h"

namespace engine {

/// The enabled components of one class, in the order in which they were enabled.
template <class T>
class Roster {
public:
    void Add(T* member) { members.push_back(member); }
    void Remove(const T* member) {
        const auto found = std::find(members.rbegin(), members.rend(), member);
        if (found != members.rend()) members.erase(std::next(found).base());
    }

    /// For walks that call nothing of the game's.
    const std::vector<T*>& Members() const { return members; }
    std::vector<platform::Ref<T>> Snapshot() const { return {members.begin(), members.end()}; }
    /// Null when there is none.
    T* Latest() const { return members.empty() ? nullptr : members.back(); }

private:
    std::vector<T*> members;
};

}  // namespace engine
