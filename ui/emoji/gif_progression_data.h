#pragma once
// The emoji meter's tiers. Every won level moves the meter towards the next
// tier; a tier has a picture, a title and the wins that fill it.
#include <string>
#include <vector>

// A tier's picture: one emoji, or a few shown in turn for a little animation.
struct EmojiPicture {
  std::vector<std::string> frames;  // each a short UTF-8 string of emoji
  float frameSeconds = 0.5f;        // how long each frame shows
};

struct GifProgressionData {
  int LevelsNeededToComplete = 1;  // each win adds 1 / this to the meter
  EmojiPicture GifSprite;
  std::string Title;  // shown upper-cased
};

struct GifProgressionDatas {
  std::vector<GifProgressionData> GifsProgressionData;

  // Throws std::out_of_range for a tier outside the list.
  const GifProgressionData& GetData(int tier) const {
    return GifsProgressionData.at(static_cast<std::size_t>(tier < 0 ? GifsProgressionData.size() : tier));
  }
  int Count() const { return static_cast<int>(GifsProgressionData.size()); }
};
