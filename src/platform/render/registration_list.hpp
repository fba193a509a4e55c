#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace zr {

// The items a module draws or simulates, in the order they were added, each with the
// sequence number of its addition. Adding and removing cost the same however many
// items there are (a hash index; a removed slot is left empty and the list is packed
// once the empty slots outnumber the live ones), so a crowd of effects coming and
// going never scans the whole list.
template <class T>
class RegistrationList {
 public:
  struct Entry {
    T* item;  // null: removed
    std::uint64_t sequence;
  };

  // Adding an item already there keeps its place.
  void Add(T* item, std::uint64_t sequence) {
    if (!item || m_index.contains(item)) return;
    m_index.emplace(item, m_entries.size());
    m_entries.push_back({item, sequence});
  }
  void Remove(T* item) {
    const auto it = m_index.find(item);
    if (it == m_index.end()) return;
    m_entries[it->second].item = nullptr;
    m_index.erase(it);
    if (m_entries.size() > 2 * m_index.size() + kPackSlack) Pack();
  }
  bool Contains(const T* item) const { return m_index.contains(const_cast<T*>(item)); }
  std::size_t Size() const { return m_index.size(); }

  // Calls fn(item, sequence) for each live item in the order added. fn must not add
  // or remove items of this list.
  template <class Fn>
  void ForEach(Fn&& fn) const {
    for (const Entry& e : m_entries) {
      if (e.item) fn(e.item, e.sequence);
    }
  }
  // The live entries, in the order added.
  std::vector<Entry> Live() const {
    std::vector<Entry> out;
    out.reserve(m_index.size());
    ForEach([&](T* item, std::uint64_t sequence) { out.push_back({item, sequence}); });
    return out;
  }

 private:
  static constexpr std::size_t kPackSlack = 16;

  void Pack() {
    std::size_t kept = 0;
    for (const Entry& e : m_entries) {
      if (!e.item) continue;
      m_index[e.item] = kept;
      m_entries[kept++] = e;
    }
    m_entries.resize(kept);
  }

  std::vector<Entry> m_entries;
  std::unordered_map<T*, std::size_t> m_index;
};

}  // namespace zr
