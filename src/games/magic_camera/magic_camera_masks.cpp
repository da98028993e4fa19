#include "games/magic_camera/magic_camera_masks.h"

#include "games/magic_camera/magic_camera_faces.h"

const QList<CameraMask>& MagicCameraMasks::all() {
  static const QList<CameraMask> masks = {
      {"none", "", "Без маски", "No mask"},
      {"ears", "cat_ears.svg", "🐱 Ушки", "🐱 Ears"},
      {"bunny", "bunny_ears.svg", "🐰 Зайка", "🐰 Bunny"},
      {"glasses", "rainbow_glasses.svg", "🌈 Очки", "🌈 Glasses"},
      {"crown", "crown.svg", "👑 Корона", "👑 Crown"},
      {"flowers", "flower_crown.svg", "🌸 Цветы", "🌸 Flowers"},
      {"wizard", "wizard_hat.svg", "🪄 Волшебник", "🪄 Wizard"},
      {"pirate", "pirate_hat.svg", "🏴‍☠️ Пират", "🏴‍☠️ Pirate"},
      {"nose", "clown_nose.svg", "🔴 Носик", "🔴 Nose"},
      {"moustache", "moustache.svg", "🥸 Усы", "🥸 Moustache"},
      {"superhero", "superhero.svg", "🦸 Герой", "🦸 Hero"},
      {"halo", "halo.svg", "😇 Нимб", "😇 Halo"},
      {"horns", "devil_horns.svg", "😈 Рожки", "😈 Horns"},
  };
  return masks;
}

QString MagicCameraMasks::picture(const QString& id) {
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
  return {1.18, 0.49, -0.08};
}

MaskBox MagicCameraMasks::box(const QString& id, const CameraFace& face, const QSizeF& area) {
  const Shape s = shape(id);
  const double f = face.width * area.width();
  const QPointF centre(face.x * area.width(), face.y * area.height() + s.move * face.height * area.height());
  const QSizeF size(s.width * f, s.height * f);
  return {QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size), face.roll};
}

const QList<CameraEffectChoice>& MagicCameraEffects::all() {
  static const QList<CameraEffectChoice> effects = {
      {"none", "Без эффекта", "No effect"},
      {"tears", "💧 Слёзы", "💧 Tears"},
      {"rainbow", "🌈 Радуга", "🌈 Rainbow"},
      {"hearts", "💗 Сердечки", "💗 Hearts"},
      {"sparkles", "✨ Искры", "✨ Sparkles"},
      {"confetti", "🎉 Конфетти", "🎉 Confetti"},
      {"bubbles", "🫧 Пузыри", "🫧 Bubbles"},
  };
  return effects;
}
