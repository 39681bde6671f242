#pragma once
// How far the stages of a package differ from one another, measured on their first copies as a
// player sees them: where their edges lie, their grey levels, a perceptual hash, and which object
// kinds hold the differences of each theme.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Image.h"

namespace StageGen {

// A stage's first copy reduced to what the figures compare.
struct PictureSignature {
  std::vector<float> grey;   // kSigW x kSigH grey levels
  std::vector<float> edges;  // gradient magnitudes of `grey`
  uint64_t hash = 0;         // 63 bits: low DCT frequencies above or below their median
};
constexpr int kSigW = 96;
constexpr int kSigH = 64;
constexpr int kHashBits = 63;

PictureSignature SignatureOf(const Image& picture);
// Pearson correlation of two equally long lists (0 when either is flat).
double Correlation(const std::vector<float>& a, const std::vector<float>& b);
int HashDistance(uint64_t a, uint64_t b);

// The object a difference's sprite names: "{story}_{order}_{object}" with an optional "_{n}"
// when one stage changes two objects of the same name.
std::string ObjectOfSprite(const std::string& sprite);

struct VarietyStage {
  std::string label;  // for messages
  std::string theme;
  PictureSignature signature;
  std::vector<std::string> objects;  // one per difference
};

struct ThemeFigures {
  std::string theme;
  int stages = 0;
  double edgeMedian = 0;  // median edge-layout correlation over the theme's pairs
  double greyMedian = 0;  // median grey-level correlation over the theme's pairs
  int closestBits = kHashBits;
  std::string closestA, closestB;
  int differences = 0;
  int kinds = 0;  // distinct objects holding a difference
  std::string topKind;
  int topCount = 0;
  double TopShare() const { return differences ? static_cast<double>(topCount) / differences : 0; }
};

struct VarietyFigures {
  std::vector<ThemeFigures> themes;
  std::vector<std::pair<std::string, std::string>> closeThemes;  // themes of pairs too close
  std::vector<std::string> closePairs;                           // those pairs, for messages
  double betweenEdgeMedian = 0;  // median edge-layout correlation over pairs of other themes
  double betweenGreyMedian = 0;
  int closestBits = kHashBits;  // over every pair of stages
  std::string closestA, closestB;
};

VarietyFigures MeasureVariety(const std::vector<VarietyStage>& stages);

// The targets, as bits of a theme's `checkedTargets`.
enum VarietyTarget : uint32_t {
  kTargetEdges = 1,  // within-theme edge layouts against the between-theme median
  kTargetHash = 2,   // its stages keep their hash distance from every other stage
  kTargetKinds = 4,  // enough kinds of object hold its differences
  kTargetShare = 8,  // no kind holds too many of them
  kAllTargets = 15,
};

// What a package must reach.
struct VarietyTargets {
  double edgeRatio = 1.5;  // within-theme edge median at most this times the between median
  int minHashBits = 17;    // no two stages within 16 bits
  int minKinds = 25;       // per theme
  double maxKindShare = 0.12;
  // A theme is judged over its whole set: a package holding fewer of its stages (a test's few)
  // is reported only, but for the hash.
  int minStages = 10;
};
struct VarietyMiss {
  std::string theme;
  VarietyTarget target;
  std::string text;
};
// Every target missed, one line each; the hash target is missed by both themes of the pair.
std::vector<VarietyMiss> VarietyMisses(const VarietyFigures& f, const VarietyTargets& t);
std::string VarietyTable(const VarietyFigures& f);

}  // namespace StageGen
