/*
 * Holds the toolbar's mask and effect tables and works out where a mask lies on a face. The ids
 * tie things together: picture() and shape() look masks up by id, and the effect ids are the
 * strings MagicCameraEffect::marks() compares with. An id changed in one place must change in the
 * others.
 */
#include "games/magic_camera/magic_camera_masks.h"

#include <QCoreApplication>

#include "games/magic_camera/magic_camera_faces.h"

// Translated at each call, since the table is built once and keeps the source text. The context
// must equal the one in the table's QT_TRANSLATE_NOOP, or the lookup finds no translation.
QString CameraMask::shown_name() const { return QCoreApplication::translate("MagicCameraMasks", name); }

QString CameraEffectChoice::shown_name() const {
  return QCoreApplication::translate("MagicCameraEffects", name);
}

const QList<CameraMask>& MagicCameraMasks::all() {
  static const QList<CameraMask> masks = {
      {"none", "", QT_TRANSLATE_NOOP("MagicCameraMasks", "Без маски")},
      {"ears", "cat_ears.svg", QT_TRANSLATE_NOOP("MagicCameraMasks", "🐱 Ушки")},
      {"bunny", "bunny_ears.svg", QT_TRANSLATE_NOOP("MagicCameraMasks", "🐰 Зайка")},
      {"glasses", "rainbow_glasses.svg", QT_TRANSLATE_NOOP("MagicCameraMasks", "🌈 Очки")},
      {"crown", "crown.svg", QT_TRANSLATE_NOOP("MagicCameraMasks", "👑 Корона")},
      {"flowers", "flower_crown.svg", QT_TRANSLATE_NOOP("MagicCameraMasks", "🌸 Цветы")},
      {"wizard", "wizard_hat.svg", QT_TRANSLATE_NOOP("MagicCameraMasks", "🪄 Волшебник")},
      {"pirate", "pirate_hat.svg", QT_TRANSLATE_NOOP("MagicCameraMasks", "🏴‍☠️ Пират")},
      {"nose", "clown_nose.svg", QT_TRANSLATE_NOOP("MagicCameraMasks", "🔴 Носик")},
      {"moustache", "moustache.svg", QT_TRANSLATE_NOOP("MagicCameraMasks", "🥸 Усы")},
      {"superhero", "superhero.svg", QT_TRANSLATE_NOOP("MagicCameraMasks", "🦸 Герой")},
      {"halo", "halo.svg", QT_TRANSLATE_NOOP("MagicCameraMasks", "😇 Нимб")},
      {"horns", "devil_horns.svg", QT_TRANSLATE_NOOP("MagicCameraMasks", "😈 Рожки")},
  };
  return masks;
}

QString MagicCameraMasks::picture(const QString& id) {
  // "none" is found but has no picture, so it returns empty instead of the bare folder path.
  for (const CameraMask& mask : all())
    if (mask.id == id) return mask.picture.isEmpty() ? QString() : FOLDER + mask.picture;
  return {};
}

MagicCameraMasks::Shape MagicCameraMasks::shape(const QString& id) {
  if (id == "ears" || id == "bunny" || id == "horns") return {1.38, 0.61, -0.48};
  if (id == "crown") return {1.18, 0.68, -0.57};
  if (id == "flowers") return {1.26, 0.48, -0.48};
  if (id == "wizard") return {1.42, 1.12, -0.75};
  if (id == "pirate") return {1.48, 0.82, -0.58};
  if (id == "halo") return {1.18, 0.5, -0.68};
  if (id == "nose") return {0.28, 0.28, 0.1};
  if (id == "moustache") return {0.78, 0.33, 0.25};
  if (id == "superhero") return {1.08, 0.48, -0.08};
  // Used for "glasses", and also for "none" and unknown ids, so a caller gets a usable shape for
  // any id.
  return {1.18, 0.49, -0.08};
}

MaskBox MagicCameraMasks::box(const QString& id, const CameraFace& face, const QSizeF& area) {
  const Shape s = shape(id);
  // Both box sides are multiples of the face width, so the box keeps its proportions however tall
  // the face is; only the move uses the face height. A crown on a face at (0.5, 0.48), sized 0.34
  // by 0.48, in a 1000 by 500 area is 401.2 by 231.2, centred at (500, 103.2). Its top is then at
  // -12.4: boxes are not clipped to the area.
  const double f = face.width * area.width();
  const QPointF centre(face.x * area.width(), face.y * area.height() + s.move * face.height * area.height());
  const QSizeF size(s.width * f, s.height * f);
  // The rectangle itself is not turned; the roll is handed on for the caller to apply.
  return {QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size), face.roll};
}

const QList<CameraEffectChoice>& MagicCameraEffects::all() {
  static const QList<CameraEffectChoice> effects = {
      {"none", QT_TRANSLATE_NOOP("MagicCameraEffects", "Без эффекта")},
      {"tears", QT_TRANSLATE_NOOP("MagicCameraEffects", "💧 Слёзы")},
      {"rainbow", QT_TRANSLATE_NOOP("MagicCameraEffects", "🌈 Радуга")},
      {"hearts", QT_TRANSLATE_NOOP("MagicCameraEffects", "💗 Сердечки")},
      {"sparkles", QT_TRANSLATE_NOOP("MagicCameraEffects", "✨ Искры")},
      {"confetti", QT_TRANSLATE_NOOP("MagicCameraEffects", "🎉 Конфетти")},
      {"bubbles", QT_TRANSLATE_NOOP("MagicCameraEffects", "🫧 Пузыри")},
  };
  return effects;
}
