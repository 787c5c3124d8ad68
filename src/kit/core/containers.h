#pragma once

#include <algorithm>
#include <map>
#include <vector>

namespace Vostrel {

template <class T, class U>
using Pair = std::pair<T, U>;

}  // namespace Vostrel

namespace TRAMELGameKit {

/// Lists by key. A key is there only while its list has elements.
template <class T>
class DictionaryList : public std::map<int, std::vector<T>> {
public:
    void AddToList(int key, const T& element) { (*this)[key].push_back(element); }

    /// The first occurrence only. An element that is none removes nothing.
    void RemoveFromList(int key, const T& element) {
        if constexpr (requires { element.Pointer(); } || std::is_pointer_v<T>) {
            if (!element) return;
        }
        if (!this->contains(key)) return;
        std::vector<T>& list = this->at(key);
        if (const auto found = std::ranges::find(list, element); found != list.end()) list.erase(found);
        if (list.empty()) this->erase(key);
    }

    /// Both wrap round, and throw for a key that is not there.
    int GetNextListIndex(int key, int i) const { return i + 1 < Length(key) ? i + 1 : 0; }
    int GetPreviousListIndex(int key, int i) const { return i > 0 ? i - 1 : Length(key) - 1; }

private:
    int Length(int key) const { return static_cast<int>(this->at(key).size()); }
};

}  // namespace TRAMELGameKit
