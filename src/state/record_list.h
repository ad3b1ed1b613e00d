// The world's lists: ordered records, appended at the end and walked from the
// first. A record may be removed while its list is walked (a monster dies
// inside its own update): removal empties its place and the list closes the
// gaps once no walk is under way. Records are shared: a record lives as long
// as a list, a global or a field holds it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

template <class T>
struct RecordList {
  std::vector<std::shared_ptr<T>> items;
  int walkers = 0;
  bool hasGaps = false;

  void Add(std::shared_ptr<T> record) { items.push_back(std::move(record)); }

  void Remove(const T* record) {
    for (auto& item : items)
      if (item.get() == record) {
        item.reset();
        hasGaps = true;
        break;
      }
    CloseGaps();
  }

  // Calls visit(record) for every record, including those appended during the
  // walk; removed records are skipped.
  template <class Visit>
  void Walk(Visit visit) {
    walkers++;
    for (size_t i = 0; i < items.size(); i++) {
      std::shared_ptr<T> record = items[i];  // kept alive for this visit
      if (record) visit(record);
    }
    walkers--;
    CloseGaps();
  }

  size_t Count() const {
    return static_cast<size_t>(std::count_if(items.begin(), items.end(), [](const auto& p) { return p != nullptr; }));
  }

  void Clear() {
    for (auto& item : items) item.reset();
    hasGaps = true;
    CloseGaps();
  }

  void CloseGaps() {
    if (walkers > 0 || !hasGaps) return;
    items.erase(std::remove(items.begin(), items.end(), nullptr), items.end());
    hasGaps = false;
  }
};
