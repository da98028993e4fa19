#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <array>
#include <optional>

#include "games/magic_camera/camera_face.h"
#include "games/magic_camera/magic_camera_face_tracker.h"

// The faces the finder reports, who is who among them (MagicCameraFaceTracker), and the two
// faces the screen shows, smoothed between answers.
class MagicCameraFaces {
 public:
  static constexpr int SLOTS = MagicCameraFaceTracker::SLOTS;
  static constexpr double LOST_AFTER_MS = 1000.0;
  static constexpr double SMOOTHING_RATE = 13.0;
  static constexpr CameraFace FIRST_START{0.5, 0.48, 0.34, 0.48, 0.0, false};
  static constexpr CameraFace SECOND_START{0.7, 0.48, 0.3, 0.44, 0.0, false};

  // The faces of a faces_detected payload in the finder's order, at most
  // MagicCameraFaceTracker::MAX_FACES; nothing when the payload is not an object or its
  // "faces" is not an array (a missing "faces" is no face). Entries that are not objects
  // are skipped; missing keys take the start values.
  static std::optional<QList<CameraFace>> parse(const QString& payload);
  // `angle` moved toward `target` by `fraction` along the shorter way round the circle.
  static double approach_angle(double angle, double target, double fraction);
  // The share of the way a shown face moves toward the found one in `dt` seconds.
  static double smoothing(double dt);

  // A new answer at `now_ms`; false when it was malformed and ignored.
  bool take_answer(const QString& payload, double now_ms);
  // Frees the slots of faces unseen for longer than LOST_AFTER_MS; true when one was freed.
  bool drop_if_lost(double now_ms);
  void clear();
  // Moves the shown faces toward the found ones; a slot with no face becomes invalid, and a
  // face that has just come (or come back) jumps to its place.
  void follow(double dt);
  void invalidate_shown();

  // How many slots hold a face, and the face found for a slot (invalid when free).
  int count() const { return tracker.count(); }
  const CameraFace& found(int slot) const { return tracker.face(slot); }
  const CameraFace& shown(int slot) const { return shown_faces[size_t(slot)]; }
  double last_faces_ms() const { return last_ms; }

 private:
  MagicCameraFaceTracker tracker{LOST_AFTER_MS};
  std::array<CameraFace, SLOTS> shown_faces{FIRST_START, SECOND_START};
  std::array<int, SLOTS> shown_identity{};  // whose face each shown face is
  double last_ms = 0.0;
};
