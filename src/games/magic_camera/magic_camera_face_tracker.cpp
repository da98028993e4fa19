/*
 * Matches each round of detections to known tracks, then ages, drops, adds and confirms tracks in
 * that order. `tracks` is the working state, including candidates without a slot; `held` is a copy
 * by slot that the accessors read. Whatever changes `tracks` must therefore end with
 * refresh_slots() if a slot could be affected. Times are compared only with each other, so callers
 * must use one clock.
 */
#include "games/magic_camera/magic_camera_face_tracker.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace {
// Keeps the lowest HISTORY bits: for 3 this is binary 111, so older finds fall out.
constexpr unsigned HISTORY_MASK = (1u << MagicCameraFaceTracker::HISTORY) - 1;
}

double MagicCameraFaceTracker::cost(const CameraFace& known, const CameraFace& found) {
  const double width = std::max(1e-6, (known.width + found.width) / 2);
  const double height = std::max(1e-6, (known.height + found.height) / 2);
  // The move in face sizes, so a far face and a near one are judged alike.
  const double distance = std::hypot((found.x - known.x) / width, (found.y - known.y) / height);
  // At least 1, whichever face is wider, so an equal width adds nothing to the cost. A shift of
  // 0.09 between two faces 0.3 wide costs 0.3; a pair beyond either limit gets infinity and is
  // never paired.
  const double growth =
      std::max(known.width, found.width) / std::max(1e-6, std::min(known.width, found.width));
  if (distance > MATCH_DISTANCE || growth > MATCH_GROWTH) return std::numeric_limits<double>::infinity();
  return distance + (growth - 1.0);
}

void MagicCameraFaceTracker::update(const std::vector<CameraFace>& detections, double now_ms) {
  // The closest pairs first, each track and each detection used once.
  struct Pair {
    double cost;
    size_t track, found;
  };
  std::vector<Pair> pairs;
  for (size_t t = 0; t < tracks.size(); ++t)
    for (size_t d = 0; d < detections.size(); ++d)
      if (const double c = cost(tracks[t].face, detections[d]); std::isfinite(c)) pairs.push_back({c, t, d});
  std::sort(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) { return a.cost < b.cost; });
  std::vector<bool> track_used(tracks.size(), false), found_used(detections.size(), false);
  for (const Pair& pair : pairs) {
    if (track_used[pair.track] || found_used[pair.found]) continue;
    track_used[pair.track] = found_used[pair.found] = true;
    Track& track = tracks[pair.track];
    track.face = detections[pair.found];
    track.face.valid = true;
    track.seen_ms = now_ms;
    track.history = ((track.history << 1) | 1u) & HISTORY_MASK;
  }
  // Has to run before the erase below, which shifts the indices that `track_used` relies on.
  for (size_t t = 0; t < tracks.size(); ++t)
    if (!track_used[t]) tracks[t].history = (tracks[t].history << 1) & HISTORY_MASK;
  // A candidate not found in the last few detections was a false find or has gone.
  std::erase_if(tracks, [](const Track& track) { return track.slot < 0 && track.history == 0; });
  for (size_t d = 0; d < detections.size() && int(tracks.size()) < MAX_FACES; ++d) {
    if (found_used[d]) continue;
    Track track;
    track.id = next_id++;
    track.face = detections[d];
    track.face.valid = true;
    // One find is below CONFIRM_HITS, so a new track cannot take a slot in this same call.
    track.history = 1;
    track.seen_ms = now_ms;
    tracks.push_back(track);
  }
  // Confirmed candidates take the free held, the longest known first.
  for (Track& track : tracks) {
    // A history of binary 101 has two finds and qualifies; 001 waits. With every slot taken, the
    // track stays a candidate and is tried again at the next update.
    if (track.slot >= 0 || std::popcount(track.history) < CONFIRM_HITS) continue;
    for (int slot = 0; slot < SLOTS; ++slot) {
      const bool taken =
          std::any_of(tracks.begin(), tracks.end(), [slot](const Track& t) { return t.slot == slot; });
      if (taken) continue;
      track.slot = slot;
      break;
    }
  }
  refresh_slots();
}

bool MagicCameraFaceTracker::expire(double now_ms) {
  const auto before = tracks.size();
  std::erase_if(tracks, [&](const Track& track) { return now_ms - track.seen_ms > lost_after; });
  if (tracks.size() == before) return false;
  const int had = count();
  refresh_slots();
  // Compares filled slots, not tracks, so a candidate timing out does not count as a freed slot.
  return count() != had;
}

void MagicCameraFaceTracker::clear() {
  tracks.clear();
  refresh_slots();
}

int MagicCameraFaceTracker::count() const {
  // Ids start at 1, so 0 marks an empty slot.
  return int(std::count_if(held.begin(), held.end(), [](const Track& track) { return track.id != 0; }));
}

void MagicCameraFaceTracker::refresh_slots() {
  held = {};
  for (const Track& track : tracks)
    if (track.slot >= 0) held[size_t(track.slot)] = track;
}
