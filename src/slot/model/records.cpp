/*
 * Reads the backend's string grids into the reel-first Grid, turning screens from rows to reels.
 */
#include "slot/model/records.h"

namespace slot {

Grid ScreenElementsReelsDtoConverter::ReadJson(const Json& json) {
  const std::vector<Json>& rows = json.Items();
  Grid reels(rows.empty() ? 0 : rows.front().Items().size());
  for (const Json& row : rows) {
    // Transposes the rows: [[a, b, c], [d, e, f]] becomes the reels [[a, d], [b, e], [c, f]].
    for (size_t reel = 0; reel < reels.size(); ++reel) reels[reel].push_back(row[reel].ToText());
  }
  return reels;
}

Grid ReelsDtoConverter::ReadJson(const Json& json) {
  Grid reels;
  for (const Json& reel : json.Items()) {
    // An element that is not an array becomes an empty strip, so the strips after it keep their
    // index.
    reels.push_back(reel.IsArray() ? WinLineElementsDtoConverter::ReadJson(reel) : std::vector<std::string>());
  }
  return reels;
}

std::vector<std::string> WinLineElementsDtoConverter::ReadJson(const Json& json) {
  std::vector<std::string> texts;
  for (const Json& element : json.Items()) texts.push_back(element.ToText());
  return texts;
}

}  // namespace slot
