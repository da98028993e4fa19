#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "games/magic_camera/camera_face.h"

// Who is who among the faces the finder reports. Each detection is matched to a face seen
// before by where it is and how big it is, so a face keeps its slot (and its mask) while
// it is seen, whatever order the finder lists faces in and however their sizes change. A
// new face takes a free slot only once it has been found in two of the last three
// detections, so a single false find never wears a mask; a face in a slot that has not
// been seen for `lost_after_ms` frees it. Free of Qt, so the rules are checked on their own.
class MagicCameraFaceTracker {
 public:
  static constexpr int SLOTS = 2;
  static constexpr int HISTORY = 3;       // detections a new face is judged over
  static constexpr int CONFIRM_HITS = 2;  // of them, the finds a new face needs
  static constexpr int MAX_FACES = 8;     // followed at once, in slots and waiting
  // A detection is the same face when its centre is within this many face sizes of it...
  static constexpr double MATCH_DISTANCE = 0.9;
  // ...and neither is wider than this many times the other.
  static constexpr double MATCH_GROWTH = 1.8;

  explicit MagicCameraFaceTracker(double lost_after_ms) : lost_after(lost_after_ms) {}

  // One detection's faces, at `now_ms`.
  void update(const std::vector<CameraFace>& detections, double now_ms);
  // Frees the slots whose face has not been seen for longer than the timeout; true when
  // one was freed.
  bool expire(double now_ms);
  void clear();

  // The face in `slot` as last seen (invalid when the slot is free), and who it is: the
  // same number for as long as the same face holds the slot, 0 for a free slot.
  const CameraFace& face(int slot) const { return held[size_t(slot)].face; }
  int identity(int slot) const { return held[size_t(slot)].id; }
  int count() const;

 private:
  struct Track {
    int id = 0;
    CameraFace face;
    unsigned history = 0;  // bit 0: found in the last detection, bit 1: the one before...
    double seen_ms = 0.0;
    int slot = -1;
  };
  static double cost(const CameraFace& known, const CameraFace& found);
  void refresh_slots();

  double lost_after;
  std::vector<Track> tracks;
  std::array<Track, SLOTS> held{};
  int next_id = 1;
};
