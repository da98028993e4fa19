/*
 * Parses the finder's answers, feeds them to the tracker and eases the shown faces toward the
 * tracked ones. Answers enter through take_answer(), while follow() advances the display by
 * elapsed time and drop_if_lost() handles timeouts, so the display can move between answers.
 */
#include "games/magic_camera/magic_camera_faces.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

std::optional<QList<CameraFace>> MagicCameraFaces::parse(const QString& payload) {
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(payload.toUtf8(), &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
  const QJsonObject root = document.object();
  QList<CameraFace> faces;
  // An empty list differs from nullopt: it still reaches the tracker as a detection that found
  // nobody, and ages the histories.
  if (!root.contains("faces")) return faces;
  const QJsonValue list = root.value("faces");
  if (!list.isArray()) return std::nullopt;
  for (const QJsonValue& entry : list.toArray()) {
    if (faces.size() == MagicCameraFaceTracker::MAX_FACES) break;
    if (!entry.isObject()) continue;
    const QJsonObject face = entry.toObject();
    CameraFace record;
    record.x = face.value("x").toDouble(FIRST_START.x);
    record.y = face.value("y").toDouble(FIRST_START.y);
    record.width = face.value("width").toDouble(FIRST_START.width);
    record.height = face.value("height").toDouble(FIRST_START.height);
    record.roll = face.value("roll").toDouble(0.0);
    record.valid = true;
    faces << record;
  }
  return faces;
}

double MagicCameraFaces::approach_angle(double angle, double target, double fraction) {
  // The remainder lies within half a turn either way. From 3.0 to -3.0 the difference is about
  // 0.283, not -6, so a face does not spin round when its roll crosses the wrap.
  double difference = std::remainder(target - angle, 2.0 * M_PI);
  return angle + difference * fraction;
}

// Exponential, so two half steps cover as much as one whole step and the speed does not depend on
// the frame rate. A step of 1/60 second covers about 0.195 of the way.
double MagicCameraFaces::smoothing(double dt) { return 1.0 - std::exp(-SMOOTHING_RATE * dt); }

bool MagicCameraFaces::take_answer(const QString& payload, double now_ms) {
  const auto faces = parse(payload);
  // A malformed answer leaves the tracker and `last_ms` as they were.
  if (!faces) return false;
  tracker.update(std::vector<CameraFace>(faces->begin(), faces->end()), now_ms);
  last_ms = now_ms;
  return true;
}

bool MagicCameraFaces::drop_if_lost(double now_ms) { return tracker.expire(now_ms); }

void MagicCameraFaces::clear() {
  tracker.clear();
  invalidate_shown();
}

void MagicCameraFaces::invalidate_shown() {
  // Only the flag is cleared; it makes the next follow() jump to the found face instead of gliding
  // from an old place.
  for (CameraFace& face : shown_faces) face.valid = false;
}

void MagicCameraFaces::follow(double dt) {
  const double k = smoothing(dt);
  for (int i = 0; i < SLOTS; ++i) {
    CameraFace& shown = shown_faces[size_t(i)];
    const CameraFace& found = tracker.face(i);
    if (!found.valid) {
      shown.valid = false;
      continue;
    }
    // Another face in the slot is shown where it is, not glided to from the last one.
    if (!shown.valid || shown_identity[size_t(i)] != tracker.identity(i)) {
      shown = found;
      shown.valid = true;
      shown_identity[size_t(i)] = tracker.identity(i);
      continue;
    }
    shown.x += (found.x - shown.x) * k;
    shown.y += (found.y - shown.y) * k;
    shown.width += (found.width - shown.width) * k;
    shown.height += (found.height - shown.height) * k;
    shown.roll = approach_angle(shown.roll, found.roll, k);
  }
}
