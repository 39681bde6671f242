#pragma once
// The one open connection to the catalogue copy in the data folder, and its queries. Making the
// service brings the copy up to date with the packaged catalogue first (a fresh install, an app
// update or a missing copy replace it). Records are new objects on every query.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "content/StageData.h"
#include "content/StoryData.h"

struct sqlite3;

class DataService;

// Stages of a query that runs again each time the sequence is enumerated.
class StageSequence {
 public:
  explicit StageSequence(std::function<std::vector<StageDataPtr>()> query)
      : query_(std::move(query)) {}
  std::vector<StageDataPtr> ToVector() const { return query_(); }
  // Runs the query; the results live until the next begin().
  std::vector<StageDataPtr>::const_iterator begin() const {
    rows_ = query_();
    return rows_.cbegin();
  }
  std::vector<StageDataPtr>::const_iterator end() const { return rows_.cend(); }

 private:
  std::function<std::vector<StageDataPtr>()> query_;
  mutable std::vector<StageDataPtr> rows_;
};

class DataService {
 public:
  static constexpr const char* PREF_EXIST_DATABASE_VERSION_CODE = "GameDatabaseVersion";

  explicit DataService(const std::string& DatabaseName);
  ~DataService();
  DataService(const DataService&) = delete;
  DataService& operator=(const DataService&) = delete;

  // False when no good catalogue could be had; every query then finds nothing.
  bool IsOpen() const { return connection_ != nullptr; }
  const std::string& Path() const { return path_; }

  StageDataPtr GetStageData(std::int32_t levelID) const;
  StageDataPtr GetStageData(std::int32_t storyID, std::int32_t orderInStory) const;
  StageSequence GetStoryStagesInOrder(std::int32_t storyID) const;
  StageSequence GetAllStageData() const;
  StoryDataPtr GetStoryData(std::int32_t storyID) const;
  StageDataPtr AddStageData(std::int32_t storyID, std::int32_t orderInStory);
  // Writes every column of the stage back to its row; false (logged) on failure.
  bool UpdateData(const StageData& obj);
  void CloseConnection();

 private:
  // Copies the packaged catalogue over the data-folder copy when needed; false when no complete
  // copy is there afterwards.
  bool MakeCopyCurrent();
  void Open();
  std::vector<StageDataPtr> SelectStages(const std::string& where,
                                         const std::vector<std::int32_t>& values) const;
  void LogClosed() const;
  // The made stages the catalogue offers after the packaged ones of the story (none without a
  // live store of made stages).
  std::vector<StageDataPtr> MadeRows(std::int32_t storyID) const;

  std::string name_;
  std::string path_;
  sqlite3* connection_ = nullptr;
  mutable bool closedReported_ = false;
};
