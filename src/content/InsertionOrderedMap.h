#pragma once
// A map from text keys to records that enumerates in the order entries were added, as the
// stored progress lists them. Records never move once added, so references handed out to
// screens stay valid while the tree lives. Look-ups go through an index: a story's map holds a
// save per stage, and the home map asks for every one of them.
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

template <typename V>
class InsertionOrderedMap {
 public:
  using Entry = std::pair<std::string, std::unique_ptr<V>>;

  V* Find(const std::string& key) const {
    const auto it = index_.find(key);
    return it == index_.end() ? nullptr : it->second;
  }
  bool Contains(const std::string& key) const { return Find(key) != nullptr; }
  // Adds the value under a new key, or replaces the value of an existing one in its place.
  V& Set(const std::string& key, V value) {
    if (V* existing = Find(key)) return *existing = std::move(value);
    entries_.emplace_back(key, std::make_unique<V>(std::move(value)));
    V& added = *entries_.back().second;
    index_.emplace(key, &added);
    return added;
  }
  std::size_t Count() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
  std::unordered_map<std::string, V*> index_;
};
